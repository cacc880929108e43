/*
 * Formats UTC time points as text and supplies the real clock behind the Clock interface. Both
 * forms share one writer for whole seconds: creation stamps add a fraction of 3, 6 or 9 digits and
 * "+00:00", and the other form adds "Z". The now_* helpers and unix_seconds read whichever Clock
 * they are given, so a ManualClock yields fixed text.
 */
#include "common/time.h"

#include <cstdio>

namespace orvik_runtime::common {
namespace {

std::string format_date_time(SysSeconds secs) {
  using namespace std::chrono;
  // floor, not a cast, so a time before 1970 falls on the previous day with a non-negative time of
  // day: -1 s gives 1969-12-31T23:59:59.
  const auto day = floor<days>(secs);
  const year_month_day ymd{day};
  const hh_mm_ss<seconds> hms{secs - day};
  char buf[40];
  std::snprintf(buf, sizeof buf, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                static_cast<int>(hms.hours().count()), static_cast<int>(hms.minutes().count()),
                static_cast<int>(hms.seconds().count()));
  return buf;
}

}  // namespace

std::string format_utc_seconds(SysNanos t) {
  return format_date_time(std::chrono::floor<std::chrono::seconds>(t)) + "Z";
}

std::string format_creation_stamp(SysNanos t) {
  using namespace std::chrono;
  const auto secs = floor<seconds>(t);
  // Because secs was floored, nanos is always in [0, 1e9), even before 1970.
  const auto nanos = static_cast<long long>((t - secs).count());
  std::string out = format_date_time(secs);
  if (nanos != 0) {
    char frac[32];
    // The fewest exact digits: 500000000 ns gives ".500", 1500000 ns gives ".001500", and 1500 ns
    // gives ".000001500".
    if (nanos % 1000000 == 0) {
      std::snprintf(frac, sizeof frac, ".%03lld", nanos / 1000000);
    } else if (nanos % 1000 == 0) {
      std::snprintf(frac, sizeof frac, ".%06lld", nanos / 1000);
    } else {
      std::snprintf(frac, sizeof frac, ".%09lld", nanos);
    }
    out += frac;
  }
  out += "+00:00";
  return out;
}

namespace {
class RealClock final : public Clock {
 public:
  SysNanos now() const override {
    return std::chrono::time_point_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now());
  }
};
}  // namespace

const Clock& system_clock() {
  // A function-local static is built once, and its initialization is thread-safe, so every caller
  // gets the same clock.
  static const RealClock clock;
  return clock;
}

std::string now_utc_seconds(const Clock& clock) { return format_utc_seconds(clock.now()); }
std::string now_creation_stamp(const Clock& clock) { return format_creation_stamp(clock.now()); }
int64_t unix_seconds(const Clock& clock) {
  // Floors, so 1.9 s before the epoch gives -2, not -1.
  return std::chrono::floor<std::chrono::seconds>(clock.now()).time_since_epoch().count();
}

}  // namespace orvik_runtime::common
