// The lock policy of the store steps of a leased schedule: another client's
// lock on the store is waited for while the schedule's lease lasts, and is
// not the run's failure. Every process that leases schedules follows it.
#pragma once

#include "common/time.h"
#include "sessions/schedules.h"
#include "sessions/store.h"

namespace orvik_runtime::sessions {

// The end of a schedule's lease by `clock`'s reckoning: the lease still
// counts in the very second of `lease_until`, so it ends a second after the
// time written. The lease wrote that time itself; were it not to read as
// one, the lease counts as ended.
common::SysNanos lease_end(const DueSchedule& leased, const common::Clock& clock);

// A step of a leased schedule that goes on trying until `deadline` (by
// `clock`). One that begins after the lease's end (its run outlived the
// lease for its own reasons) waits for another client's lock as any writer
// does, SQLite's busy time-out, whatever the deadline: the lease no longer
// keeps another worker from its due time, so a lock there changes nothing of
// that, and giving up at once would lose the step's work to a lock of a
// moment. `gave_up_on_lock`, when set, is raised when the step gives up on a
// lock.
LockWait leased_step_wait(const DueSchedule& leased, common::SysNanos deadline, const common::Clock& clock,
                          bool* gave_up_on_lock = nullptr);

// How long a store step of a leased schedule goes on trying while another
// client holds the store's lock: while the lease lasts, and never past its
// end (the last attempt waits only for what is left of it). A lock that ends
// within it costs neither the run nor its record, and no other worker can
// lease the schedule meanwhile; a step that has not committed by then never
// commits later, so a lock never makes a due time run twice.
LockWait lease_wait(const DueSchedule& leased, const common::Clock& clock, bool* gave_up_on_lock = nullptr);

}  // namespace orvik_runtime::sessions
