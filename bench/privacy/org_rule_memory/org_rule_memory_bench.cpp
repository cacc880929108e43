// Memory of compiled organisation rules against the regex crate's own: for
// each family of rules, the bytes in use after compiling every rule, and
// after one search of 64 KB of Hangul chat with each (every match walked,
// as the detector does), per rule, for the rules as the detector keeps them
// (UnicodeRegex::compile) and for Regex::new of the crate with its defaults
// (reference-engine-memory, a child process counting the same way: the C
// allocator's bytes in use). The ratio is ours over the crate's.
//
// Usage: org_rule_memory_bench [--benchmark_filter=<family>]
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>
#include <string>
#include <vector>

#include "../detection/corpus.h"
#include "common/process.h"
#include "privacy/unicode_regex.h"

namespace {

using namespace orvik_runtime::privacy;

struct Family {
  std::string name;
  std::vector<std::string> patterns;
};

std::vector<Family> families() {
  auto numbered = [](int count, auto make) {
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) out.push_back(make(i));
    return out;
  };
  return {
      // Large Unicode classes, repeated: the heaviest rules, no assertion.
      {"word_runs", numbered(256, [](int i) {
         return "\\w{" + std::to_string(2 + i % 3) + "}\\s\\p{L}{2}X" + std::to_string(i);
       })},
      // The usual shape of an identifier rule: Unicode word boundaries.
      {"word_boundaries", numbered(128, [](int i) { return "\\bEMP" + std::to_string(i) + "-\\d{6}\\b"; })},
      // Multi-line line starts.
      {"line_starts", numbered(64, [](int i) { return "(?m)^ID" + std::to_string(i) + ":\\s*\\w+"; })},
      // Anchored at the start of the text.
      {"text_starts", numbered(32, [](int i) { return "^(?:\\w+\\s?){1,3}K" + std::to_string(i) + "$"; })},
      // The start of the text in one alternative only: kept twice.
      {"text_start_or_comma", numbered(32, [](int i) { return "(?:^|,)\\s*ID" + std::to_string(i) + "=\\w+"; })},
  };
}

std::size_t bytes_in_use() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

struct Figures {
  double compiled_per_rule = 0;
  double searched_per_rule = 0;
};

Figures ours(const Family& f, const std::string& text) {
  const std::size_t before = bytes_in_use();
  std::vector<UnicodeRegex> rules;
  rules.reserve(f.patterns.size());
  for (const auto& p : f.patterns) rules.push_back(*UnicodeRegex::compile(p));
  const std::size_t compiled = bytes_in_use();
  std::size_t matches = 0;
  for (const auto& re : rules)
    for (RegexMatches it(re, text, 0, RegexMatches::Groups::WholeMatchOnly); it.next();) ++matches;
  const std::size_t searched = bytes_in_use();
  benchmark::DoNotOptimize(matches);
  const double n = static_cast<double>(f.patterns.size());
  return {static_cast<double>(compiled - before) / n, static_cast<double>(searched - before) / n};
}

Figures reference(const Family& f, const std::string& text) {
  orvik_runtime::common::ProcessSpec spec;
  spec.argv = {REFERENCE_ENGINE_MEMORY};
  spec.stdin_data = std::to_string(f.patterns.size()) + "\n";
  for (const auto& p : f.patterns) spec.stdin_data += p + "\n";
  spec.stdin_data += text;
  auto out = orvik_runtime::common::run_process(spec);
  std::size_t compiled = 0, searched = 0, matches = 0;
  if (!out || out->exit_code != 0 ||
      std::sscanf(out->stdout_data.c_str(), "%zu %zu %zu", &compiled, &searched, &matches) != 3)
    return {};
  const double n = static_cast<double>(f.patterns.size());
  return {static_cast<double>(compiled) / n, static_cast<double>(searched) / n};
}

struct Row {
  std::string name;
  std::size_t rules;
  Figures ours, reference;
};
std::vector<Row> rows;

void measure(benchmark::State& state, const Family& f) {
  const std::string text = detection_bench::hangul_chat(64 << 10);
  Row row{f.name, f.patterns.size(), {}, reference(f, text)};
  if (row.reference.compiled_per_rule == 0) {
    state.SkipWithError("reference-engine-memory did not run");
    return;
  }
  for (auto _ : state) row.ours = ours(f, text);
  state.counters["ours_KiB_per_rule"] = row.ours.searched_per_rule / 1024;
  state.counters["crate_KiB_per_rule"] = row.reference.searched_per_rule / 1024;
  state.counters["ratio"] = row.ours.searched_per_rule / row.reference.searched_per_rule;
  rows.push_back(row);
}

void print_table() {
  std::printf("\n%-20s %6s | %14s %14s %6s | %14s %14s %6s\n", "family", "rules", "compiled ours",
              "crate", "ratio", "searched ours", "crate", "ratio");
  for (const auto& r : rows) {
    std::printf("%-20s %6zu | %10.1f KiB %10.1f KiB %6.2f | %10.1f KiB %10.1f KiB %6.2f\n", r.name.c_str(), r.rules,
                r.ours.compiled_per_rule / 1024, r.reference.compiled_per_rule / 1024,
                r.ours.compiled_per_rule / r.reference.compiled_per_rule, r.ours.searched_per_rule / 1024,
                r.reference.searched_per_rule / 1024,
                r.ours.searched_per_rule / r.reference.searched_per_rule);
  }
}

}  // namespace

int main(int argc, char** argv) {
  static const std::vector<Family> all = families();
  for (const auto& f : all)
    benchmark::RegisterBenchmark(f.name.c_str(), [&f](benchmark::State& s) { measure(s, f); })
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  print_table();
  benchmark::Shutdown();
  return 0;
}
