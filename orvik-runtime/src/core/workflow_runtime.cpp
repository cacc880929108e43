/*
 * Drives a run's workflow graph to its end. The graph is loaded or created in one retried read and
 * checked for cycles. It is then walked in topological order with a FIFO queue: each ready node
 * runs through run_single_node, and its outgoing edges either release their targets or are logged
 * as skipped. Nodes completed by an earlier execution are neither rerun nor counted, and edges
 * from them do not hold their targets back. Every store write opens its own transaction with the
 * caller's LockWait, and any failed step ends the execution at once, without the closing event.
 */
#include "core/workflow_runtime.h"

#include <unordered_map>
#include <unordered_set>

#include "common/text.h"
#include "common/time.h"
#include "core/workflow_node_executor.h"
#include "llm/chat_config.h"
#include "sessions/agent_runs.h"
#include "sessions/store.h"
#include "sessions/workflow.h"

namespace orvik_runtime::core::workflow_runtime {
namespace {

using nlohmann::json;

// Compact JSON with sorted keys and JSON escapes, the text that "contains:"
// conditions search.
std::string render_compact(const json& value) {
  // Indent -1 gives one line with no spaces; error_handler_t::replace substitutes invalid UTF-8 in
  // strings with U+FFFD instead of throwing, so rendering an output for a condition cannot throw
  // on its bytes.
  return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

// The edge's condition as written into the skipped-edge event, null when the edge has none.
json condition_value(const sessions::WorkflowEdge& edge) {
  return edge.condition_expr ? json(*edge.condition_expr) : json(nullptr);
}

}  // namespace

std::string now_iso() { return common::now_utc_seconds(); }

bool evaluate_edge_condition(const sessions::WorkflowEdge& edge, const json& output) {
  if (!edge.condition_expr) return true;
  const std::string_view condition = common::trim(*edge.condition_expr);
  if (condition.empty()) return true;
  // The size test makes "never" exact after trimming: "  NEVER " does not fire, while "never!" or
  // "nevermore" fall through and fire.
  if (condition.size() == 5 && common::equals_ignore_ascii_case(condition, "never")) return false;
  constexpr std::string_view kContains = "contains:";
  // The prefix is case sensitive: "Contains:x" is not recognised and fires like any other text.
  if (condition.size() >= kContains.size() && condition.substr(0, kContains.size()) == kContains) {
    const std::string_view needle = common::trim(condition.substr(kContains.size()));
    // The whole rendering, keys included, is searched. With output {"text":"ok"}, "contains:text"
    // fires as well as "contains:ok", and a needle with quotes or special characters must match
    // the JSON escaping.
    return render_compact(output).find(needle) != std::string::npos;
  }
  return true;
}

Result<void> emit_parallel_snapshot(const std::filesystem::path& workspace_root,
                                    std::string_view run_id,
                                    const std::deque<std::string>& ready_queue,
                                    const sessions::LockWait& wait) {
  if (ready_queue.size() < 2) return {};
  const std::string at = now_iso();
  json ids = json::array();
  for (const auto& id : ready_queue) ids.push_back(id);
  const json payload{{"readyNodeIds", std::move(ids)}};
  // The timestamp and payload are built outside the transaction, so every retry writes the same
  // event.
  return sessions::write_in_transaction(workspace_root, wait, [&](sessions::Connection& db) -> Result<void> {
    auto written = sessions::insert_agent_event(db, run_id, "workflow.parallel.snapshot", payload, at);
    if (!written) return fail(written.error());
    return {};
  });
}

std::optional<json> restore_latest_checkpoint_snapshot(
    const std::vector<sessions::RunCheckpoint>& checkpoints, std::string_view node_id) {
  // Reverse scan, so the last matching element in vector order wins: checkpoints for node a, first
  // running and then completed, yield the completed one's snapshot.
  for (auto it = checkpoints.rbegin(); it != checkpoints.rend(); ++it) {
    if (it->node_id == node_id) return it->state_snapshot;
  }
  return std::nullopt;
}

Result<std::optional<json>> load_restore_snapshot_for_node(
    const std::filesystem::path& workspace_root, std::string_view run_id,
    std::string_view node_id, const sessions::LockWait& wait) {
  std::optional<json> snapshot;
  // Each attempt opens a fresh connection with that attempt's lock_wait_end; snapshot is set only
  // as the attempt's last step, so a failed attempt leaves it unchanged.
  auto read = sessions::retry_while_locked(wait, [&](sessions::LockWaitEnd lock_wait_end) -> Result<void> {
    auto db = sessions::open_session_db(workspace_root, lock_wait_end);
    if (!db) return fail(db.error());
    auto checkpoints = sessions::load_run_checkpoints(*db, run_id);
    if (!checkpoints) return fail(checkpoints.error());
    snapshot = restore_latest_checkpoint_snapshot(*checkpoints, node_id);
    return {};
  });
  if (!read) return fail(read.error());
  // Success with an empty optional means the run has no checkpoint for this node.
  return snapshot;
}

Result<uint64_t> execute_workflow_for_run_with_options(const std::filesystem::path& workspace_root,
                                                       std::string_view run_id,
                                                       std::string_view goal,
                                                       const llm::LlmChatConfig& config,
                                                       const common::CancellationToken& cancel,
                                                       const sessions::LockWait& wait) {
  sessions::WorkflowGraph graph;
  // Default-constructed until the load succeeds; after that it carries the run's session, user
  // turn and run ids into every model call.
  llm::UniversalRequestCorrelation correlation;
  // Storing the default graph is a transaction of its own, rolled back when
  // it finds the store locked.
  auto loaded = sessions::retry_while_locked(wait, [&](sessions::LockWaitEnd lock_wait_end) -> Result<void> {
    // The graph and correlation are assigned only after the graph is ensured and the run is
    // loaded, so a retried attempt starts from untouched values.
    auto db = sessions::open_session_db(workspace_root, lock_wait_end);
    if (!db) return fail(db.error());
    auto stored = sessions::ensure_workflow_for_run(*db, run_id, goal);
    if (!stored) return fail(stored.error());
    auto run = sessions::load_agent_run(*db, run_id);
    if (!run) return fail(run.error());
    graph = std::move(*stored);
    correlation = llm::UniversalRequestCorrelation::from_parts(run->run.session_id,
                                                               run->run.user_turn_id, run->run.id);
    return {};
  });
  if (!loaded) return fail(loaded.error());
  // Checked before any node runs, so a cyclic or invalid graph runs no node.
  if (auto valid = sessions::validate_workflow_acyclic(graph); !valid) return fail(valid.error());

  // Both maps and out_edges hold pointers into graph.nodes and graph.edges, so the graph must stay
  // unmodified while the walk runs.
  std::unordered_map<std::string, const sessions::WorkflowNode*> nodes;
  std::unordered_set<std::string> completed;
  for (const auto& node : graph.nodes) {
    nodes.emplace(node.node_id, &node);
    if (node.status == "completed") completed.insert(node.node_id);
  }
  std::unordered_map<std::string, uint64_t> in_degree;
  for (const auto& node : graph.nodes) in_degree.emplace(node.node_id, 0);
  std::unordered_map<std::string, std::vector<const sessions::WorkflowEdge*>> out_edges;
  for (const auto& edge : graph.edges) {
    // Only edges from nodes not yet completed count. If node a was completed earlier and edge a->b
    // exists, b starts at in-degree 0 and is ready at once. operator[] also creates an entry for
    // an edge target that is not among the nodes.
    if (!completed.contains(edge.from_node)) ++in_degree[edge.to_node];
    out_edges[edge.from_node].push_back(&edge);
  }

  // The first ready nodes are taken in stored node order.
  std::deque<std::string> ready;
  for (const auto& node : graph.nodes) {
    if (in_degree[node.node_id] == 0 && !completed.contains(node.node_id)) {
      ready.push_back(node.node_id);
    }
  }

  // Counts only the nodes run in this execution, not those completed before it.
  uint64_t completed_count = 0;
  while (!ready.empty()) {
    const std::string node_id = std::move(ready.front());
    ready.pop_front();
    if (completed.contains(node_id)) continue;
    auto found = nodes.find(node_id);
    // An edge to an id with no node can still queue that id; it is dropped here without being run
    // or counted.
    if (found == nodes.end()) continue;
    const sessions::WorkflowNode& node = *found->second;

    // Taken after the pop, so the snapshot names the nodes still waiting behind this one, and it
    // is written only when two or more are.
    if (auto snap = emit_parallel_snapshot(workspace_root, run_id, ready, wait); !snap) {
      return fail(snap.error());
    }
    // test_mode is fixed to false here, so task nodes reached through this walk make real model
    // calls.
    auto output = workflow_node_executor::run_single_node(correlation, workspace_root, run_id,
                                                          node, goal, config, false, cancel, wait);
    // The first node error ends the walk: later nodes keep their stored state and no
    // workflow.completed event is written.
    if (!output) return fail(output.error());
    completed.insert(node_id);
    ++completed_count;

    auto edges = out_edges.find(node_id);
    if (edges == out_edges.end()) continue;
    for (const sessions::WorkflowEdge* edge : edges->second) {
      // A skipped edge never lowers its target's count. With a->b conditioned "never" as b's only
      // incoming edge, b is never queued, does not run and is not counted.
      if (!evaluate_edge_condition(*edge, *output)) {
        const std::string at = now_iso();
        const json skipped{{"from", edge->from_node}, {"to", edge->to_node}, {"condition", condition_value(*edge)}};
        // The event alone may be lost; the step's failure, a lock that
        // outlasted the wait among them, fails the execution like any
        // other step's.
        auto written = sessions::write_in_transaction(workspace_root, wait, [&](sessions::Connection& db) -> Result<void> {
          (void)sessions::insert_agent_event(db, run_id, "workflow.edge.skipped", skipped, at);
          return {};
        });
        if (!written) return fail(written.error());
        continue;
      }
      auto degree = in_degree.find(edge->to_node);
      if (degree == in_degree.end()) continue;
      const uint64_t before = degree->second;
      if (degree->second > 0) --degree->second;
      // Queues the target when this edge was its last pending one, the count going from 1 to 0;
      // the count is never taken below zero.
      if (before <= 1 && !completed.contains(edge->to_node)) ready.push_back(edge->to_node);
    }
  }

  // Reached only when the queue empties with no failed step; nodes that never became ready are not
  // reported as errors.
  const std::string at = now_iso();
  // The closing event of the workflow: a run must not look finished
  // without it, so a failure to store it fails the execution.
  auto written = sessions::write_in_transaction(workspace_root, wait, [&](sessions::Connection& db) -> Result<void> {
    auto event = sessions::insert_agent_event(db, run_id, "workflow.completed",
                                              json{{"completedNodes", completed_count}}, at);
    if (!event) return fail(event.error());
    return {};
  });
  if (!written) return fail(written.error());
  // Example: fresh nodes a->b->c with no conditions return 3. A second execution after all of them
  // completed returns 0 and writes workflow.completed with completedNodes 0.
  return completed_count;
}

}  // namespace orvik_runtime::core::workflow_runtime
