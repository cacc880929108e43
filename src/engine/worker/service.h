// Dispatch of due schedules: leases at most four due schedules of one
// workspace, runs each one's goal as a headless goal run in a new session,
// and records each outcome on its schedule run and its schedule.
#pragma once

#include <chrono>
#include <string>

#include "common/cancel.h"
#include "common/result.h"
#include "common/time.h"
#include "engine/worker/ipc.h"

namespace orvik_lib::engine::worker::service {

using orvik_runtime::Result;
using orvik_runtime::fail;

inline constexpr int64_t kDispatchLimit = 4;

// A schedule's run starts only while at least this much of its 120-second
// lease is left when another client's lock has kept it waiting: enough for
// the privacy-session request (15 s at most), an answer of ordinary length
// and the run's records. A lock that lasts longer gives the lease back
// instead, so that the run never outlasts the lease for the lock's sake.
inline constexpr std::chrono::seconds kRunStartMargin{45};

// Returns the counts, run ids and per-schedule errors; a store failure ends
// the dispatch with the store's text (what was written stays written, the
// schedule in hand keeps its lease until it runs out, and the schedules not
// yet started get theirs back at once). A root that is empty or holds a NUL
// character is refused before anything else.
//
// A schedule whose row holds a value of the wrong type (the conversion text,
// such as "Invalid column type Blob at index: 2, name: name") or texts that
// are not valid UTF-8, and an exception that escapes the handling of a
// schedule ("INTERNAL_ERROR: {}"), end as a failed schedule run with the
// schedule's failure recorded and its lease released; the dispatch goes on.
// So does a schedule whose expression or time zone cannot be evaluated after
// its run (it is released with no next run, the error listed after its run's
// outcome), or whose row another client deleted meanwhile.
//
// Cancelling `cancel` (a stop) cancels the run in progress: the run ends
// "cancelled", its schedule run "failed" with the run's text, and its
// schedule only gets its lease back, exactly as it was before the dispatch
// (a stop is not a failure: nothing is counted, no back-off is set, a
// one-time schedule stays due). The schedules not yet started get their
// leases back the same way without running.
//
// Leasing makes one attempt, and its leases are one transaction: its waits
// for another client's lock add up to SQLite's busy time-out at most, and a
// longer lock (or any failure) fails the dispatch with nothing run and
// every schedule as it was. A stop ends that wait at once: nothing was
// leased, and the result says that nothing was dispatched. Every later
// store step of a schedule's turn and run (its session and schedule run,
// the agent run's creation and its messages, events, node states and
// checkpoints, the reading of its answer, the run's end with its record,
// the release of leases) waits for such a lock, trying again for as long as
// the schedule's lease lasts and never past its end: the last attempt waits
// only for what is left of the lease (a stop does not cut that short). A
// step that begins after the lease's end (its run outlived the lease for
// its own reasons) waits as any writer does, the busy time-out. A run's end
// and its record (the schedule run, the schedule's next run or retry, the
// lease's return) are one transaction. A lock is never counted as the
// schedule's failure:
//   - before the run exists, a lock that leaves less than `kRunStartMargin`
//     of the lease gives the lease back, with the schedule exactly as it
//     was, and so do the schedules after it; each is listed as
//     "schedule:<id>:database is locked" and not counted in
//     `schedulesDispatched`; a schedule run already written is "failed"
//     with that text;
//   - once the run exists, a step that a lock keeps past the lease's end
//     (any step, the end of a completed run too) ends the run there,
//     "failed" with that text: nothing of the run is done after it. That
//     end, with the schedule run ("failed", linked to the run) and the
//     lease's return (only while the lease is still this dispatch's), is
//     tried until one more lease length has passed after the lease's end,
//     and so is the record of an outcome without a run's end (a run not
//     created); once written, the dispatch goes on, nothing counted;
//   - a store still locked then leaves them as they are, says so on
//     standard error ("[orvik-agentd] schedule <id>: the store stayed
//     locked past the time for the run's record ...") and ends the dispatch
//     with the lock's text.
// The store file is set up (its creation sequence and repairs) at the
// dispatch's first open, and again only when it has been replaced or its
// schema changed (see sessions::StoreSetUpScope). A schedule whose
// `next_run_at` names no time is not due; standard error names it once per
// process ("[orvik-agentd] schedule <id>: its next_run_at "<text>" names no
// time, ...").
// `clock` gives every time the dispatch takes: the lease, the schedule runs'
// times and the end of those waits.
Result<ipc::DispatchDueData> dispatch_due_for_workspace_headless(
    const std::string& root_path, const std::string& lease_owner,
    const orvik_runtime::common::CancellationToken& cancel = orvik_runtime::common::CancellationToken{},
    const orvik_runtime::common::Clock& clock = orvik_runtime::common::system_clock());

}  // namespace orvik_lib::engine::worker::service
