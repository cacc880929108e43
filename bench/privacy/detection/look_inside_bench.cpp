// What the look inside rejected numbers costs: the numeric detectors
// (telephone, card, Korean identifier and account numbers) on 1 MiB of
// number-only hostile text, rows of figures and chat, run with their list of
// recovered values and without it, side by side in every iteration. The
// counter `ratio` is time(with) / time(without); `with_MBps` and
// `without_MBps` are the throughputs. How the time grows with the size is in
// look_inside_sizes_bench; time(2 MB) / time(1 MB) of the whole pipeline on
// these texts is in detection_ratio_bench.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "corpus.h"
#include "look_inside_shapes.h"

namespace {

using namespace orvik_runtime::privacy;
using detection_bench::numeric_detectors;
using detection_bench::thread_seconds;

void BM_LookInside(benchmark::State& state, std::string (*make)(std::size_t)) {
  const std::string text = make(1 << 20);
  std::vector<DetectorResult> out, recovered;
  numeric_detectors(text, out, &recovered);  // patterns built once
  double with = 0, without = 0;
  for (auto _ : state) {
    out.clear();
    recovered.clear();
    const double t0 = thread_seconds();
    numeric_detectors(text, out, nullptr);
    const double t1 = thread_seconds();
    out.clear();
    numeric_detectors(text, out, &recovered);
    const double t2 = thread_seconds();
    without += t1 - t0;
    with += t2 - t1;
    benchmark::DoNotOptimize(out.data());
  }
  const double mb = static_cast<double>(text.size()) / 1e6 * static_cast<double>(state.iterations());
  state.counters["ratio"] = with / without;
  state.counters["with_MBps"] = mb / with;
  state.counters["without_MBps"] = mb / without;
  state.counters["recovered"] = static_cast<double>(recovered.size());
}

const bool kRegistered = [] {
  auto add = [](std::string_view name, std::string (*make)(std::size_t)) {
    benchmark::RegisterBenchmark((std::string("BM_LookInside/") + std::string(name)).c_str(), BM_LookInside, make)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(1.0);
  };
  for (std::string_view name : detection_bench::kLookInsideShapes)
    for (const auto& hostile : detection_bench::hostile_texts())
      if (hostile.name == name) add(name, hostile.make);
  add("mixed_chat", detection_bench::mixed_chat);
  return true;
}();

}  // namespace
