// Workflow graphs of runs and their checkpoints.
//
// A run's graph is a list of nodes and directed, optionally conditional
// edges; it is stored in list order (the `position` columns) and must be
// acyclic with every edge naming known nodes. Conditions are opaque text
// here. A checkpoint is a JSON snapshot of the run's state after a node step;
// checkpoints list oldest first, and two written within the same second keep
// the order in which they were written.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/result.h"
#include "sessions/store.h"

namespace orvik_runtime::sessions {

inline constexpr std::string_view kDefaultTaskNodeId = "task_main";
inline constexpr std::string_view kInvalidWorkflowEdge =
    "INVALID_WORKFLOW_EDGE: unknown node reference";
inline constexpr std::string_view kWorkflowCycleDetected = "WORKFLOW_CYCLE_DETECTED";

struct WorkflowNode {
  std::string node_id;
  std::string node_type;  // for example "task"
  nlohmann::json config = nlohmann::json::object();
  std::string status = "pending";
  std::optional<nlohmann::json> output;
  std::optional<std::string> started_at;
  std::optional<std::string> ended_at;
};

struct WorkflowEdge {
  std::string edge_id;
  std::string from_node;
  std::string to_node;
  std::optional<std::string> condition_expr;
};

struct WorkflowGraph {
  std::string run_id;
  std::vector<WorkflowNode> nodes;
  std::vector<WorkflowEdge> edges;
};

struct RunCheckpoint {
  std::string id;
  std::string run_id;
  std::string node_id;
  nlohmann::json state_snapshot;
  std::string created_at;
};

// The run's graph in stored order, or nothing when it has no node rows.
// A `config_json` that does not parse reads as {}, an `output_json` that does
// not parse as no output.
common::Result<std::optional<WorkflowGraph>> load_workflow_graph(Connection& db,
                                                                 std::string_view run_id);

// Validates, then replaces the run's stored graph in one transaction; on any
// failure the earlier graph stays. Rows carry `run_id`, whatever graph.run_id
// holds.
common::Result<void> save_workflow_graph(Connection& db, std::string_view run_id,
                                         const WorkflowGraph& graph);

// "INVALID_WORKFLOW_EDGE: unknown node reference" when an edge names a node
// that is not in the graph; "WORKFLOW_CYCLE_DETECTED" when the edges form a
// cycle (a self-edge included). Touches no database.
common::Result<void> validate_workflow_acyclic(const WorkflowGraph& graph);

// The stored graph; when there is none, stores and returns the default graph:
// one "task" node "task_main" with config {"prompt": goal or ""}.
common::Result<WorkflowGraph> ensure_workflow_for_run(Connection& db, std::string_view run_id,
                                                      std::optional<std::string_view> goal);

// Sets the node's status, output (NULL when none) and end time (NULL when
// none); the start time only when given. A missing node is not an error.
common::Result<void> update_workflow_node_state(Connection& db, std::string_view run_id,
                                                std::string_view node_id,
                                                std::string_view status,
                                                const std::optional<nlohmann::json>& output,
                                                std::optional<std::string_view> started_at,
                                                std::optional<std::string_view> ended_at);

// Stores a checkpoint with a fresh UUID v4 id and returns the id.
common::Result<std::string> insert_run_checkpoint(Connection& db, std::string_view run_id,
                                                  std::string_view node_id,
                                                  const nlohmann::json& snapshot,
                                                  std::string_view created_at);

// The run's checkpoints oldest first: by `created_at`, then by insertion order
// (so the last one of a node is the one written last, even within a second).
// A snapshot that does not parse reads as {}.
common::Result<std::vector<RunCheckpoint>> load_run_checkpoints(Connection& db,
                                                                std::string_view run_id);

}  // namespace orvik_runtime::sessions
