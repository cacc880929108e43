// Dispatch of due schedules: leases at most four due schedules of one
// workspace, runs each one's goal as a headless goal run in a new session,
// and records each outcome on its schedule run and its schedule.
#pragma once

#include <string>

#include "common/cancel.h"
#include "common/result.h"
#include "engine/worker/ipc.h"

namespace orvik_lib::engine::worker::service {

using orvik_runtime::Result;
using orvik_runtime::fail;

inline constexpr int64_t kDispatchLimit = 4;

// Returns the counts, run ids and per-schedule errors; a store failure ends
// the dispatch with the store's text (what was written stays written, and the
// schedules not yet handled keep their leases until they run out). A root
// that is empty or holds a NUL character is refused before anything else.
//
// A schedule whose texts are not valid UTF-8, and an exception that escapes
// the handling of a schedule ("INTERNAL_ERROR: {}"), end as a failed
// schedule run with the schedule's lease released; the dispatch goes on.
//
// Cancelling `cancel` cancels the run in progress (it ends "cancelled" and
// is recorded like any failed run) and gives the leases of the schedules not
// yet started back without running them.
Result<ipc::DispatchDueData> dispatch_due_for_workspace_headless(
    const std::string& root_path, const std::string& lease_owner,
    const orvik_runtime::common::CancellationToken& cancel = orvik_runtime::common::CancellationToken{});

}  // namespace orvik_lib::engine::worker::service
