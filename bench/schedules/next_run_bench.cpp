// compute_next_run_at per call: typical expressions, zones with daylight-saving
// changes, and expressions that can never match again (the walk to the end of
// the last allowed year). Goals: under 20 us typical, under 5 ms worst case.
#include <benchmark/benchmark.h>

#include <string>

#include "sessions/schedule_retry.h"

namespace {

using orvik_runtime::sessions::compute_next_run_at;

// Only the calls in the loop are timed. The check after the loop accepts the "No next schedule
// occurrence" error, so the never-matching cases still report a time. Any other error, such as a
// rejected expression, zone or time, marks the benchmark as failed.
void run(benchmark::State& state, const char* expr, const char* tz, const char* after) {
  for (auto _ : state) {
    auto r = compute_next_run_at(expr, tz, after);
    // DoNotOptimize keeps each result alive, so the call cannot be dropped as unused.
    benchmark::DoNotOptimize(r);
  }
  if (!compute_next_run_at(expr, tz, after) &&
      compute_next_run_at(expr, tz, after).error() != "No next schedule occurrence") {
    state.SkipWithError(compute_next_run_at(expr, tz, after).error().c_str());
  }
}

// The expressions have six fields, with an optional seventh year field as in BM_PastYear.
void BM_DailyAt9Seoul(benchmark::State& s) { run(s, "0 0 9 * * *", "Asia/Seoul", "2025-01-02T00:30:00Z"); }
void BM_EveryFiveMinutesUtc(benchmark::State& s) { run(s, "0 */5 * * * *", "UTC", "2025-01-02T00:31:07Z"); }
void BM_WeekdaysBerlin(benchmark::State& s) { run(s, "0 30 8 * * MON-FRI", "Europe/Berlin", "2025-01-03T08:00:00Z"); }
void BM_MonthlyNewYork(benchmark::State& s) { run(s, "0 0 6 1 * *", "America/New_York", "2025-01-02T00:00:00Z"); }
// The next local 02:30 falls on the night Berlin's clocks skip that hour.
void BM_SpringForwardGapBerlin(benchmark::State& s) { run(s, "0 30 2 * * *", "Europe/Berlin", "2025-03-29T12:00:00Z"); }
// The start time lies where Lord Howe's clocks go back half an hour, so some local times occur
// twice.
void BM_RepeatedHourLordHowe(benchmark::State& s) { run(s, "0 */10 * * * *", "Australia/Lord_Howe", "2025-04-05T15:05:00Z"); }
// Kathmandu's offset is not a whole number of hours.
void BM_Friday13th(benchmark::State& s) { run(s, "0 0 0 13 * FRI", "Asia/Kathmandu", "2025-01-01T00:00:00Z"); }
void BM_RuleYearsBerlin(benchmark::State& s) { run(s, "0 30 2 * * *", "Europe/Berlin", "2060-03-27T12:00:00Z"); }
// 30 February never exists, so the search walks to the end of the last allowed year before
// reporting no occurrence.
void BM_NeverFeb30(benchmark::State& s) { run(s, "0 0 0 30 2 *", "UTC", "2025-01-02T00:00:00Z"); }
void BM_NeverFeb30Berlin(benchmark::State& s) { run(s, "0 0 0 30 2 *", "Europe/Berlin", "2025-01-02T00:00:00Z"); }
// Starting in 1970 with every seconds, minutes and hours field open makes this the longest walk.
void BM_NeverFeb31Mondays(benchmark::State& s) { run(s, "* * * 31 2 MON", "America/New_York", "1970-01-01T00:00:00Z"); }
// The only allowed year, 2024, is before the start time, so no occurrence can follow.
void BM_PastYear(benchmark::State& s) { run(s, "0 0 0 1 1 * 2024", "UTC", "2025-01-02T00:00:00Z"); }

// Unit sets only how the times are reported.
BENCHMARK(BM_DailyAt9Seoul)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EveryFiveMinutesUtc)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WeekdaysBerlin)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MonthlyNewYork)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpringForwardGapBerlin)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RepeatedHourLordHowe)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Friday13th)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RuleYearsBerlin)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NeverFeb30)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NeverFeb30Berlin)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NeverFeb31Mondays)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PastYear)->Unit(benchmark::kMicrosecond);

}  // namespace
