/*
 * Reads, checks, replaces and updates a run's workflow graph and its checkpoints, always through a
 * connection the caller supplies. save_workflow_graph checks the graph with
 * validate_workflow_acyclic before touching the database, then rewrites all of the run's node and
 * edge rows inside one transaction. ensure_workflow_for_run builds on load and save so that a run
 * without node rows gets a one-node graph. Node state updates and checkpoint inserts are single
 * statements that open no transaction, so a caller needing them atomic with other writes must wrap
 * them itself. List order survives storage through the `position` columns.
 */
#include "sessions/workflow.h"

#include <deque>
#include <unordered_map>
#include <unordered_set>

#include "common/random.h"
#include "common/sqlite.h"
#include "sessions/json_text.h"

namespace orvik_runtime::sessions {

using common::fail;
using common::Result;
using nlohmann::json;

Result<void> validate_workflow_acyclic(const WorkflowGraph& graph) {
  // Maps each node id to its count of incoming edges. Keys are views into graph.nodes, so the map
  // is only valid while the graph is. A node id listed twice becomes a single key, because emplace
  // keeps the first.
  std::unordered_map<std::string_view, size_t> incoming;
  for (const auto& node : graph.nodes) incoming.emplace(node.node_id, 0);

  std::unordered_map<std::string_view, std::vector<std::string_view>> successors;
  for (const auto& edge : graph.edges) {
    // Edges are checked before any counting, so an edge naming an unknown node fails with the edge
    // error even when the graph also holds a cycle.
    if (!incoming.contains(edge.from_node) || !incoming.contains(edge.to_node)) {
      return fail(std::string(kInvalidWorkflowEdge));
    }
    // A repeated edge raises the count twice and is also lowered twice below, so the counts still
    // balance.
    ++incoming[edge.to_node];
    successors[edge.from_node].push_back(edge.to_node);
  }

  // Kahn's algorithm: every node is visited exactly when no cycle holds it.
  std::deque<std::string_view> ready;
  for (const auto& [id, count] : incoming) {
    if (count == 0) ready.push_back(id);
  }
  size_t visited = 0;
  while (!ready.empty()) {
    const std::string_view id = ready.front();
    ready.pop_front();
    ++visited;
    auto it = successors.find(id);
    if (it == successors.end()) continue;
    for (std::string_view next : it->second) {
      if (--incoming[next] == 0) ready.push_back(next);
    }
  }
  // Example: nodes a, b, c with edges a→b, b→c, c→b. Only a starts ready, and visiting it lowers b
  // from 2 to 1, so b and c are never reached. Visited is then 1 of 3 and the cycle error returns.
  // A self-edge a→a leaves a at 1, so a is never ready.
  if (visited != incoming.size()) return fail(std::string(kWorkflowCycleDetected));
  return {};
}

// Node rows are read first, and edges are queried only when some exist, so edge rows of a run
// without node rows are never returned.
Result<std::optional<WorkflowGraph>> load_workflow_graph(Connection& db, std::string_view run_id) {
  WorkflowGraph graph;
  graph.run_id = std::string(run_id);
  {
    auto stmt = db.prepare(
        "SELECT node_id, node_type, config_json, status, output_json, started_at, ended_at"
        " FROM workflow_nodes WHERE run_id = ?1 ORDER BY position ASC, node_id ASC");
    if (!stmt) return fail(stmt.error());
    if (auto r = stmt->bind(1, run_id); !r) return fail(r.error());
    while (true) {
      auto row = stmt->step();
      if (!row) return fail(row.error());
      if (!*row) break;
      WorkflowNode node;
      node.node_id = stmt->column_text(0);
      node.node_type = stmt->column_text(1);
      node.config = detail::parse_json_text(stmt->column_text(2)).value_or(json::object());
      node.status = stmt->column_text(3);
      if (auto out = stmt->column_optional_text(4)) node.output = detail::parse_json_text(*out);
      node.started_at = stmt->column_optional_text(5);
      node.ended_at = stmt->column_optional_text(6);
      graph.nodes.push_back(std::move(node));
    }
  }
  // An empty optional, not an error, tells callers such as ensure_workflow_for_run that no graph
  // is stored yet.
  if (graph.nodes.empty()) return std::optional<WorkflowGraph>();

  auto stmt = db.prepare(
      "SELECT edge_id, from_node, to_node, condition_expr FROM workflow_edges"
      " WHERE run_id = ?1 ORDER BY position ASC, edge_id ASC");
  if (!stmt) return fail(stmt.error());
  if (auto r = stmt->bind(1, run_id); !r) return fail(r.error());
  while (true) {
    auto row = stmt->step();
    if (!row) return fail(row.error());
    if (!*row) break;
    WorkflowEdge edge;
    edge.edge_id = stmt->column_text(0);
    edge.from_node = stmt->column_text(1);
    edge.to_node = stmt->column_text(2);
    edge.condition_expr = stmt->column_optional_text(3);
    graph.edges.push_back(std::move(edge));
  }
  return std::optional<WorkflowGraph>(std::move(graph));
}

Result<void> save_workflow_graph(Connection& db, std::string_view run_id, const WorkflowGraph& graph) {
  // Checking before the transaction means an invalid graph opens no transaction and leaves the
  // stored rows untouched.
  if (auto r = validate_workflow_acyclic(graph); !r) return r;

  // Rolled back by the guard on any early return, so the earlier graph stays.
  auto tx = common::sqlite::Transaction::begin(db, common::sqlite::TransactionKind::Deferred);
  if (!tx) return fail(tx.error());
  // Deleting all of the run's rows before inserting makes the save a full replacement: nodes or
  // edges absent from the new graph disappear.
  for (const char* sql : {"DELETE FROM workflow_nodes WHERE run_id = ?1",
                          "DELETE FROM workflow_edges WHERE run_id = ?1"}) {
    auto stmt = db.prepare(sql);
    if (!stmt) return fail(stmt.error());
    if (auto r = stmt->bind(1, run_id); !r) return fail(r.error());
    if (auto r = stmt->run(); !r) return fail(r.error());
  }

  {
    auto stmt = db.prepare(
        "INSERT INTO workflow_nodes (run_id, node_id, node_type, config_json, status, output_json,"
        " started_at, ended_at, position) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
    if (!stmt) return fail(stmt.error());
    // Positions count from 0 in list order. load_workflow_graph sorts by position first, so the
    // graph reads back in the order it was saved.
    int64_t position = 0;
    for (const auto& node : graph.nodes) {
      auto config = detail::to_json_text(node.config);
      if (!config) return fail(config.error());
      std::optional<std::string> output;
      if (node.output) {
        auto text = detail::to_json_text(*node.output);
        if (!text) return fail(text.error());
        output = std::move(*text);
      }
      // The one prepared statement is reused for every row, so it must be reset before the next
      // row's values are bound and run.
      stmt->reset();
      if (auto r = stmt->bind_all(run_id, node.node_id, node.node_type, *config, node.status, output,
                                  node.started_at, node.ended_at, position++);
          !r) {
        return fail(r.error());
      }
      if (auto r = stmt->run(); !r) return fail(r.error());
    }
  }
  {
    auto stmt = db.prepare(
        "INSERT INTO workflow_edges (run_id, edge_id, from_node, to_node, condition_expr, position)"
        " VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    if (!stmt) return fail(stmt.error());
    int64_t position = 0;
    for (const auto& edge : graph.edges) {
      stmt->reset();
      if (auto r = stmt->bind_all(run_id, edge.edge_id, edge.from_node, edge.to_node,
                                  edge.condition_expr, position++);
          !r) {
        return fail(r.error());
      }
      if (auto r = stmt->run(); !r) return fail(r.error());
    }
  }
  // Nothing written above is visible to other connections until this commit succeeds. A failed
  // commit is returned as the save's error.
  return tx->commit();
}

Result<WorkflowGraph> ensure_workflow_for_run(Connection& db, std::string_view run_id,
                                              std::optional<std::string_view> goal) {
  auto stored = load_workflow_graph(db, run_id);
  if (!stored) return fail(stored.error());
  // A stored graph is returned as it is; `goal` is then ignored, even when it differs from the
  // stored prompt.
  if (*stored) return std::move(**stored);

  WorkflowGraph graph;
  graph.run_id = std::string(run_id);
  WorkflowNode node;
  node.node_id = std::string(kDefaultTaskNodeId);
  node.node_type = "task";
  // An absent goal gives {"prompt": ""}, so the node always has a prompt key.
  node.config = json{{"prompt", std::string(goal.value_or(""))}};
  node.status = "pending";
  graph.nodes.push_back(std::move(node));
  // The default graph has one node and no edges, so the validation inside save always passes. Only
  // a database failure returns here.
  if (auto r = save_workflow_graph(db, run_id, graph); !r) return fail(r.error());
  return graph;
}

Result<void> update_workflow_node_state(Connection& db, std::string_view run_id,
                                        std::string_view node_id, std::string_view status,
                                        const std::optional<json>& output,
                                        std::optional<std::string_view> started_at,
                                        std::optional<std::string_view> ended_at) {
  std::optional<std::string> output_text;
  if (output) {
    auto text = detail::to_json_text(*output);
    if (!text) return fail(text.error());
    output_text = std::move(*text);
  }
  // COALESCE keeps the stored start time when none is given, while output_json and ended_at are
  // always overwritten. Example: a call with status "running" and a start time, then one with
  // "completed", an output and an end time but no start time. The node keeps its start time.
  auto stmt = db.prepare(
      "UPDATE workflow_nodes SET status = ?1, output_json = ?2,"
      " started_at = COALESCE(?3, started_at), ended_at = ?4"
      " WHERE run_id = ?5 AND node_id = ?6");
  if (!stmt) return fail(stmt.error());
  if (auto r = stmt->bind_all(status, output_text, started_at, ended_at, run_id, node_id); !r) {
    return fail(r.error());
  }
  return stmt->run();
}

Result<std::string> insert_run_checkpoint(Connection& db, std::string_view run_id,
                                          std::string_view node_id, const json& snapshot,
                                          std::string_view created_at) {
  auto text = detail::to_json_text(snapshot);
  if (!text) return fail(text.error());
  // The id is made before the insert so that the same value is both stored and returned. The
  // caller never needs to read it back.
  std::string id = common::new_uuid_v4();
  auto stmt = db.prepare(
      "INSERT INTO run_checkpoints (id, run_id, node_id, state_snapshot_json, created_at)"
      " VALUES (?1, ?2, ?3, ?4, ?5)");
  if (!stmt) return fail(stmt.error());
  // `created_at` is stored as given. load_run_checkpoints sorts on this text, so callers must use
  // one format for the oldest-first order to hold.
  if (auto r = stmt->bind_all(id, run_id, node_id, *text, created_at); !r) return fail(r.error());
  if (auto r = stmt->run(); !r) return fail(r.error());
  return id;
}

Result<std::vector<RunCheckpoint>> load_run_checkpoints(Connection& db, std::string_view run_id) {
  // Times have whole seconds, so several checkpoints of one run often share
  // one. The random ids say nothing about order; the rowid grows with every
  // insert, so it keeps the order in which they were written and the last
  // checkpoint of a node is the one written last (a node's completed
  // snapshot after its running one).
  auto stmt = db.prepare(
      "SELECT id, run_id, node_id, state_snapshot_json, created_at FROM run_checkpoints"
      " WHERE run_id = ?1 ORDER BY created_at ASC, rowid ASC");
  if (!stmt) return fail(stmt.error());
  if (auto r = stmt->bind(1, run_id); !r) return fail(r.error());
  std::vector<RunCheckpoint> out;
  while (true) {
    auto row = stmt->step();
    if (!row) return fail(row.error());
    if (!*row) break;
    RunCheckpoint cp;
    cp.id = stmt->column_text(0);
    cp.run_id = stmt->column_text(1);
    cp.node_id = stmt->column_text(2);
    cp.state_snapshot = detail::parse_json_text(stmt->column_text(3)).value_or(json::object());
    cp.created_at = stmt->column_text(4);
    out.push_back(std::move(cp));
  }
  return out;
}

}  // namespace orvik_runtime::sessions
