// Linear time of detect_text, rule by rule: every built-in rule alone, a few
// organisation rules alone, the default policy and every rule on, each on
// 1 MB and 2 MB of one-line hostile texts and of realistic chat. The figure
// is time(2 MB) / time(1 MB), about 2 for linear time and 4 for quadratic;
// each size is timed five times in the thread's CPU time and the fastest
// run counts (a ratio above 2.5 is measured again, see kRecheckAbove).
// After the benchmarks the ratios are printed as one table (rows: policies,
// columns: texts).
//
// Usage: detection_ratio_bench [--benchmark_filter=<policy>/<text>]
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "corpus.h"
#include "privacy/detect.h"

namespace {

using namespace orvik_runtime::privacy;

struct NamedPolicy {
  std::string name;
  PrivacyPolicy policy;
};

struct NamedText {
  std::string name;
  std::string one_mb, two_mb;
};

const std::vector<OrgRule>& org_rules() {
  static const std::vector<OrgRule> rules = {
      {"org.employee_id", R"(\bEMP-\d{6}\b)", 800, 32, false},
      {"org.word_run", R"(^(\w+\s?)*$)", 600, 1 << 30, true},
      {"org.nested", R"((a+)+$)", 600, 1 << 30, true},
      {"org.mail_like", R"((?i)\b[\p{L}\p{N}._%+\-]+@[\p{L}\p{N}.\-]+\.[\p{L}]{2,63}\b)", 600, 256, true},
  };
  return rules;
}

std::vector<NamedPolicy> policies() {
  std::vector<NamedPolicy> out;
  out.push_back({"default", PrivacyPolicy{}});
  PrivacyPolicy all;
  for (auto id : builtin_rule_ids()) all.enabled_rules.emplace(id);
  for (const auto& rule : org_rules()) {
    all.enabled_rules.emplace(rule.id);
    all.org_rules.push_back(rule);
  }
  out.push_back({"all_rules", all});
  for (auto id : builtin_rule_ids()) {
    PrivacyPolicy alone;
    alone.enabled_rules.emplace(id);
    out.push_back({std::string(id), alone});
  }
  for (const auto& rule : org_rules()) {
    PrivacyPolicy alone;
    alone.enabled_rules.emplace(rule.id);
    alone.org_rules.push_back(rule);
    out.push_back({rule.id, alone});
  }
  return out;
}

const std::vector<NamedText>& texts() {
  static const std::vector<NamedText> all = [] {
    std::vector<NamedText> out;
    for (const auto& h : detection_bench::hostile_texts())
      out.push_back({h.name, h.make(1 << 20), h.make(2 << 20)});
    out.push_back({"chat", detection_bench::chat_text(1 << 20), detection_bench::chat_text(2 << 20)});
    out.push_back({"mixed_chat", detection_bench::mixed_chat(1 << 20), detection_bench::mixed_chat(2 << 20)});
    return out;
  }();
  return all;
}

// ratio by policy name, then text name
std::map<std::string, std::map<std::string, double>>& table() {
  static std::map<std::string, std::map<std::string, double>> t;
  return t;
}

// CPU time of this thread: other work on the machine does not count.
double thread_seconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

double seconds(const std::string& text, const PrivacyPolicy& policy, bool& ok) {
  const double start = thread_seconds();
  auto r = detect_text(text, policy);
  const double stop = thread_seconds();
  ok = ok && r.has_value();
  benchmark::DoNotOptimize(r);
  return stop - start;
}

// A ratio above this is measured again, up to kMaxRounds rounds in all,
// and the lowest counts: on a shared machine a round now and then runs
// slower throughout, while time that grows faster than the text does so in
// every round.
constexpr double kRecheckAbove = 2.5;
constexpr int kMaxRounds = 4;

void measure(benchmark::State& state, const NamedPolicy& p, const NamedText& t) {
  bool ok = true;
  (void)seconds(detection_bench::chat_text(1 << 10), p.policy, ok);  // patterns built once
  double ratio = 1e300, best_two = 1e300;
  int rounds = 0;
  for (auto _ : state) {
    do {
      double t1 = 1e300, t2 = 1e300;
      for (int rep = 0; rep < 5; ++rep) {
        t1 = std::min(t1, seconds(t.one_mb, p.policy, ok));
        t2 = std::min(t2, seconds(t.two_mb, p.policy, ok));
      }
      ratio = std::min(ratio, t2 / t1);
      best_two = std::min(best_two, t2);
    } while (++rounds < kMaxRounds && ratio > kRecheckAbove);
  }
  if (!ok) {
    state.SkipWithError("detection failed");
    return;
  }
  state.counters["ratio"] = ratio;
  state.counters["rounds"] = rounds;
  state.counters["MB_per_s_2MB"] = 2.0 / best_two;
  table()[p.name][t.name] = ratio;
}

void print_table() {
  if (table().empty()) return;
  const auto& names = texts();
  std::printf("\ntime(2 MB) / time(1 MB) of detect_text; rows: policies, columns: texts\n");
  std::printf("%-28s", "");
  for (const auto& t : names) std::printf(" %13.13s", t.name.c_str());
  std::printf(" %7s\n", "max");
  double worst = 0;
  std::string worst_at;
  for (const auto& p : policies()) {
    auto row = table().find(p.name);
    if (row == table().end()) continue;
    double row_max = 0;
    std::printf("%-28.28s", p.name.c_str());
    for (const auto& t : names) {
      auto cell = row->second.find(t.name);
      if (cell == row->second.end()) {
        std::printf(" %13s", "-");
        continue;
      }
      std::printf(" %13.2f", cell->second);
      row_max = std::max(row_max, cell->second);
      if (cell->second > worst) {
        worst = cell->second;
        worst_at = p.name + " on " + t.name;
      }
    }
    std::printf(" %7.2f\n", row_max);
  }
  std::printf("largest ratio: %.2f (%s)\n", worst, worst_at.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  static const std::vector<NamedPolicy> all_policies = policies();
  for (const auto& p : all_policies)
    for (const auto& t : texts())
      benchmark::RegisterBenchmark((p.name + "/" + t.name).c_str(),
                                   [&p, &t](benchmark::State& s) { measure(s, p, t); })
          ->Iterations(1)
          ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  print_table();
  benchmark::Shutdown();
  return 0;
}
