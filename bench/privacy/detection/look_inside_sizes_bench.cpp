// How the look inside's time grows with the text: the numeric detectors
// with their list of recovered values on 1, 8 and 16 MiB of each hostile
// text it works on, and of chat. Each size is timed three times in the
// thread's CPU time and the fastest run counts. After the benchmarks one
// table gives the times and time(16 MiB) / time(8 MiB), about 2 for linear
// time.
//
// Usage: look_inside_sizes_bench [--benchmark_filter=<text>/<MiB>]
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "corpus.h"
#include "look_inside_shapes.h"

namespace {

using namespace orvik_runtime::privacy;

constexpr int kSizesMiB[] = {1, 8, 16};
constexpr int kRuns = 3;

// Seconds by text name, then size in MiB.
std::map<std::string, std::map<int, double>>& table() {
  static std::map<std::string, std::map<int, double>> t;
  return t;
}

void measure(benchmark::State& state, const std::string& name, std::string (*make)(std::size_t), int mib) {
  const std::string text = make(static_cast<std::size_t>(mib) << 20);
  std::vector<DetectorResult> out, recovered;
  detection_bench::numeric_detectors(detection_bench::chat_text(1 << 10), out, &recovered);  // patterns built once
  double best = 1e300;
  for (auto _ : state) {
    for (int run = 0; run < kRuns; ++run) {
      out.clear();
      recovered.clear();
      const double start = detection_bench::thread_seconds();
      detection_bench::numeric_detectors(text, out, &recovered);
      best = std::min(best, detection_bench::thread_seconds() - start);
      benchmark::DoNotOptimize(out.data());
    }
  }
  state.counters["seconds"] = best;
  state.counters["MB_per_s"] = static_cast<double>(text.size()) / 1e6 / best;
  table()[name][mib] = best;
}

void print_table() {
  if (table().empty()) return;
  std::printf("\nnumeric detectors with the look inside, seconds (best of %d)\n", kRuns);
  std::printf("%-18s %9s %9s %9s %11s\n", "text", "1 MiB", "8 MiB", "16 MiB", "16/8 MiB");
  double worst = 0;
  std::string worst_at;
  for (const auto& [name, sizes] : table()) {
    std::printf("%-18s", name.c_str());
    for (int mib : kSizesMiB) {
      const auto cell = sizes.find(mib);
      if (cell == sizes.end())
        std::printf(" %9s", "-");
      else
        std::printf(" %9.4f", cell->second);
    }
    if (sizes.contains(8) && sizes.contains(16)) {
      const double ratio = sizes.at(16) / sizes.at(8);
      std::printf(" %11.2f", ratio);
      if (ratio > worst) {
        worst = ratio;
        worst_at = name;
      }
    }
    std::printf("\n");
  }
  if (!worst_at.empty()) std::printf("largest time(16 MiB) / time(8 MiB): %.2f (%s)\n", worst, worst_at.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  static std::vector<std::pair<std::string, std::string (*)(std::size_t)>> texts;
  for (std::string_view name : detection_bench::kLookInsideShapes)
    for (const auto& hostile : detection_bench::hostile_texts())
      if (hostile.name == name) texts.emplace_back(std::string(name), hostile.make);
  texts.emplace_back("chat", detection_bench::chat_text);
  texts.emplace_back("mixed_chat", detection_bench::mixed_chat);
  for (const auto& [name, make] : texts)
    for (int mib : kSizesMiB)
      benchmark::RegisterBenchmark((name + "/" + std::to_string(mib)).c_str(),
                                   [&name, make, mib](benchmark::State& s) { measure(s, name, make, mib); })
          ->Iterations(1)
          ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  print_table();
  benchmark::Shutdown();
  return 0;
}
