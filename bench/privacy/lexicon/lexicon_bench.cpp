// Time of the word-list scan and the attribute, affiliation, address and
// person-name detectors on hostile inputs of growing size. Each benchmark
// reports its fitted complexity; the per-byte time should stay flat (a ratio
// near 1 between the largest and the smallest input), never grow with n.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include <optional>
#include <string>
#include <vector>

#include "privacy/aho_corasick.h"
#include "privacy/detectors/address.h"
#include "privacy/detectors/affiliation.h"
#include "privacy/detectors/lexicon_scan.h"
#include "privacy/detectors/person.h"
#include "privacy/detectors/semantic.h"

namespace {

using namespace orvik_runtime::privacy;
using namespace orvik_runtime::privacy::detectors;

std::string repeat(std::string_view unit, std::size_t bytes) {
  std::string s;
  while (s.size() + unit.size() <= bytes) s += unit;
  return s;
}

void set_rate(benchmark::State& state, std::size_t bytes) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
  state.SetComplexityN(static_cast<int64_t>(bytes));
}

// Patterns a^k b for k up to 64 over a text of a's: every position is a
// long partial match, which a naive search pays for k times over.
void BM_AhoCorasickNearMisses(benchmark::State& state) {
  std::vector<std::string> patterns;
  for (int k = 1; k <= 64; ++k) patterns.push_back(std::string(k, 'a') + "b");
  AhoCorasick ac{std::span<const std::string>(patterns)};
  std::string text(static_cast<std::size_t>(state.range(0)), 'a');
  for (auto _ : state) {
    std::size_t n = 0;
    ac.for_each_overlapping(text, [&](const LiteralMatch&) { ++n; });
    benchmark::DoNotOptimize(n);
  }
  set_rate(state, text.size());
}
BENCHMARK(BM_AhoCorasickNearMisses)->RangeMultiplier(4)->Range(1 << 12, 1 << 20)->Complexity();

// Prefixes of long words (대한민, 커뮤니케이) repeated without completing them,
// plus words that do complete, so hits and near misses alternate.
void BM_LexiconScanHostile(benchmark::State& state) {
  std::string text = repeat("대한민커뮤니케이해병대스위스위", static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(lexicon_scan::scan(text));
  set_rate(state, text.size());
}
BENCHMARK(BM_LexiconScanHostile)->RangeMultiplier(4)->Range(1 << 12, 1 << 20)->Complexity();

PrivacyPolicy all_rules() {
  PrivacyPolicy p;
  for (std::string_view id : builtin_rule_ids()) p.enabled_rules.insert(std::string(id));
  return p;
}

// Every step of the four detectors, all rules on, over texts made to keep
// the patterns busy: long Hangul runs, address pieces chained for the whole
// text, digit runs and honorific-like endings.
void run_all(benchmark::State& state, std::string_view unit) {
  const PrivacyPolicy policy = all_rules();
  std::string text = repeat(unit, static_cast<std::size_t>(state.range(0)));
  std::vector<DetectorResult> out;
  // The patterns are compiled on first use; keep that out of the timing.
  {
    std::string warm(unit);
    auto hits = lexicon_scan::scan_if_enabled(warm, policy);
    semantic::detect_semantic(warm, policy, hits, out);
    affiliation::detect_affiliation(warm, policy, hits, out);
    address::detect_addresses(warm, policy, hits, out);
    person::detect_persons(warm, policy, out);
  }
  for (auto _ : state) {
    out.clear();
    std::optional<lexicon_scan::LexiconHits> hits = lexicon_scan::scan_if_enabled(text, policy);
    semantic::detect_semantic(text, policy, hits, out);
    affiliation::detect_affiliation(text, policy, hits, out);
    address::detect_addresses(text, policy, hits, out);
    person::detect_persons(text, policy, out);
    benchmark::DoNotOptimize(out.data());
  }
  set_rate(state, text.size());
}

void BM_DetectorsHangulRun(benchmark::State& state) { run_all(state, "가"); }
BENCHMARK(BM_DetectorsHangulRun)->RangeMultiplier(4)->Range(1 << 12, 1 << 18)->Complexity();

void BM_DetectorsAddressChain(benchmark::State& state) { run_all(state, "1호 역삼동 5, "); }
BENCHMARK(BM_DetectorsAddressChain)->RangeMultiplier(4)->Range(1 << 12, 1 << 18)->Complexity();

void BM_DetectorsDigits(benchmark::State& state) { run_all(state, "1"); }
BENCHMARK(BM_DetectorsDigits)->RangeMultiplier(4)->Range(1 << 12, 1 << 18)->Complexity();

void BM_DetectorsNamesAndPlaces(benchmark::State& state) {
  run_all(state, "김민수님 롯데백화점 삼성전자 저는 ");
}
BENCHMARK(BM_DetectorsNamesAndPlaces)->RangeMultiplier(4)->Range(1 << 12, 1 << 18)->Complexity();

// The same work on n and on 8n bytes of each hostile input, fastest of five
// runs each: "per_byte_ratio" is the time per byte at 8n over the time per
// byte at n (1 for linear time; 8 would mean quadratic).
double seconds_for(const std::string& text, const PrivacyPolicy& policy) {
  double best = 1e9;
  std::vector<DetectorResult> out;
  for (int rep = 0; rep < 5; ++rep) {
    out.clear();
    auto t0 = std::chrono::steady_clock::now();
    auto hits = lexicon_scan::scan_if_enabled(text, policy);
    semantic::detect_semantic(text, policy, hits, out);
    affiliation::detect_affiliation(text, policy, hits, out);
    address::detect_addresses(text, policy, hits, out);
    person::detect_persons(text, policy, out);
    benchmark::DoNotOptimize(out.data());
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
  }
  return best;
}

void BM_LinearityRatio(benchmark::State& state) {
  static const std::string_view kUnits[] = {"가", "1호 역삼동 5, ", "1", "김민수님 롯데백화점 삼성전자 저는 ",
                                            "대한민커뮤니케이해병대스위스위"};
  const std::string_view unit = kUnits[state.range(0)];
  const PrivacyPolicy policy = all_rules();
  const std::string small = repeat(unit, 1 << 15);
  const std::string large = repeat(unit, 1 << 18);
  seconds_for(std::string(unit), policy);  // first use compiles the patterns
  double ratio = 0;
  for (auto _ : state) {
    double a = seconds_for(small, policy) / static_cast<double>(small.size());
    double b = seconds_for(large, policy) / static_cast<double>(large.size());
    ratio = b / a;
  }
  state.counters["per_byte_ratio"] = ratio;
}
BENCHMARK(BM_LinearityRatio)->DenseRange(0, 4)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
