// parse_written_time on long texts another client may store as a next run:
// a fraction of a million digits and more, a long run of blanks and "T"s
// between date and time, long white space after the zone. The reading is
// linear: time(2 MB) / time(1 MB) stays near 2.
#include <benchmark/benchmark.h>

#include <string>

#include "sessions/schedule_retry.h"

namespace {

using orvik_runtime::sessions::parse_written_time;
using orvik_runtime::sessions::UtcInstant;

void run(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    auto r = parse_written_time(text, UtcInstant{});
    benchmark::DoNotOptimize(r);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

size_t megabytes(const benchmark::State& s) { return static_cast<size_t>(s.range(0)) << 20; }

void BM_LongFraction(benchmark::State& s) { run(s, "2026-12-15 04:31:05." + std::string(megabytes(s), '1') + "Z"); }
void BM_LongFractionNoZone(benchmark::State& s) {
  run(s, "2026-12-15 04:31:05." + std::string(megabytes(s), '9') + " ");
}
void BM_LongSeparator(benchmark::State& s) {
  std::string between;
  while (between.size() < megabytes(s)) between += "T ";
  run(s, "2026-12-15" + between + "04:31Z");
}
void BM_LongWhiteSpaceAfter(benchmark::State& s) {
  run(s, "2026-12-15T04:31:00+09:00" + std::string(megabytes(s), '\t'));
}
void BM_LongWhiteSpaceThenJunk(benchmark::State& s) {
  run(s, "2026-12-15T04:31:00+09:00" + std::string(megabytes(s), ' ') + "x");
}

}  // namespace

BENCHMARK(BM_LongFraction)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongFractionNoZone)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongSeparator)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongWhiteSpaceAfter)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongWhiteSpaceThenJunk)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
