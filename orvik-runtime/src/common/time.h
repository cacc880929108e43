// The two UTC time forms that the system stores, and an injectable clock.
//
// - Creation stamps ("2025-01-02T03:04:05.5+00:00" style): RFC 3339 in UTC
//   ending in "+00:00", with the fraction of a second in 3, 6 or 9 digits
//   (the fewest that show it exactly) and no fraction when it is zero.
// - Every other stored time: whole seconds ending in "Z".
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace orvik_runtime::common {

using SysNanos = std::chrono::sys_time<std::chrono::nanoseconds>;
using SysSeconds = std::chrono::sys_seconds;

// "YYYY-MM-DDTHH:MM:SSZ"; the fraction of a second is dropped.
std::string format_utc_seconds(SysNanos t);
// "YYYY-MM-DDTHH:MM:SS[.fff|.ffffff|.fffffffff]+00:00".
std::string format_creation_stamp(SysNanos t);

// A source of the current time. Production code uses system_clock();
// tests pass a ManualClock so that expiry and back-off are checked without
// sleeping.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual SysNanos now() const = 0;
};

// The process-wide real clock.
const Clock& system_clock();

class ManualClock final : public Clock {
 public:
  explicit ManualClock(SysNanos start) : now_(start) {}
  SysNanos now() const override { return now_; }
  void set(SysNanos t) { now_ = t; }
  void advance(std::chrono::nanoseconds d) { now_ += d; }

 private:
  SysNanos now_;
};

// Convenience: the current time in the two stored forms.
std::string now_utc_seconds(const Clock& clock = system_clock());
std::string now_creation_stamp(const Clock& clock = system_clock());
// Whole seconds since the Unix epoch.
int64_t unix_seconds(const Clock& clock = system_clock());

}  // namespace orvik_runtime::common
