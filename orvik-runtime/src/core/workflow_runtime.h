// The workflow executor: runs the graph of one agent run to its end, one
// node at a time, following the edges whose conditions hold, and records
// every step in the session store as node states, checkpoints and events.
//
// No store connection is held across a model call: each group of writes
// opens its own connection and drops it before the next long wait.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/cancel.h"
#include "common/result.h"
#include "sessions/store.h"

namespace orvik_runtime::llm {
struct LlmChatConfig;
}
namespace orvik_runtime::sessions {
struct WorkflowEdge;
struct RunCheckpoint;
}  // namespace orvik_runtime::sessions

namespace orvik_runtime::core::workflow_runtime {

// The current UTC time with whole seconds and "Z".
std::string now_iso();

// Executes the run's graph (the stored one, or the default single task node
// "task_main" built from `goal`). Returns the number of nodes completed in
// this execution, or the first fatal error: a node's own error text, a store
// error (also when the closing "workflow.completed" event cannot be stored),
// "WORKFLOW_CYCLE_DETECTED" or "INVALID_WORKFLOW_EDGE: ...". The model calls
// of task nodes honour `cancel` ("CANCELED"). Every store step (the graph,
// node states with their checkpoints and events, the workflow's events) is
// one transaction, tried again as `wait` allows while another client holds
// the store's lock; a lock that outlasts that fails the execution with the
// lock's text at whichever step it is, so nothing of the run is done after
// the step's time. (The failure of a skipped edge's event write itself is
// ignored.)
Result<uint64_t> execute_workflow_for_run_with_options(
    const std::filesystem::path& workspace_root, std::string_view run_id, std::string_view goal,
    const llm::LlmChatConfig& config, const common::CancellationToken& cancel = common::CancellationToken{},
    const sessions::LockWait& wait = sessions::LockWait{});

// Whether an edge fires for its from node's output:
// - no condition, or a blank one: fires;
// - "never" (ASCII case folded, surrounding blanks ignored): does not fire;
// - "contains:<needle>": fires when the trimmed needle occurs in the output
//   rendered as compact JSON with sorted keys (an empty needle always does);
// - anything else fires.
bool evaluate_edge_condition(const sessions::WorkflowEdge& edge, const nlohmann::json& output);

// Writes "workflow.parallel.snapshot" naming the queued ids when at least
// two are waiting, tried again as `wait` allows while the store is locked.
// A failure to open the store or to write is returned.
Result<void> emit_parallel_snapshot(const std::filesystem::path& workspace_root,
                                    std::string_view run_id,
                                    const std::deque<std::string>& ready_queue,
                                    const sessions::LockWait& wait = sessions::LockWait{});

// The snapshot of the node's latest checkpoint, or nothing when it has none.
// Read again as `wait` allows while another client's lock keeps the read
// out (when the open must set the store up again, or that client keeps
// readers out).
Result<std::optional<nlohmann::json>> load_restore_snapshot_for_node(
    const std::filesystem::path& workspace_root, std::string_view run_id,
    std::string_view node_id, const sessions::LockWait& wait = sessions::LockWait{});

// Scans from the last checkpoint backwards for the node's snapshot.
std::optional<nlohmann::json> restore_latest_checkpoint_snapshot(
    const std::vector<sessions::RunCheckpoint>& checkpoints, std::string_view node_id);

}  // namespace orvik_runtime::core::workflow_runtime
