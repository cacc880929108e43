/*
 * Turns a leased schedule's lease_until text into the moment its lease ends, and builds the
 * LockWait its store steps use. lease_wait is leased_step_wait with the deadline set to that same
 * end.
 */
#include "sessions/lease_wait.h"

#include "sessions/schedule_retry.h"

namespace orvik_runtime::sessions {

common::SysNanos lease_end(const DueSchedule& leased, const common::Clock& clock) {
  auto until = parse_utc_timestamp(leased.lease_until);
  if (!until) return clock.now();
  // For example, a lease_until at 12:00:05 gives an end of 12:00:06.
  return until->seconds + std::chrono::seconds(1);
}

LockWait leased_step_wait(const DueSchedule& leased, common::SysNanos deadline, const common::Clock& clock,
                          bool* gave_up_on_lock) {
  LockWait wait;
  wait.deadline = deadline;
  wait.late_from = lease_end(leased, clock);
  wait.clock = &clock;
  wait.gave_up_on_lock = gave_up_on_lock;
  return wait;
}

LockWait lease_wait(const DueSchedule& leased, const common::Clock& clock, bool* gave_up_on_lock) {
  return leased_step_wait(leased, lease_end(leased, clock), clock, gave_up_on_lock);
}

}  // namespace orvik_runtime::sessions
