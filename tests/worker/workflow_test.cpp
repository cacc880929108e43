// The workflow executor on stored graphs of non-task nodes (no model call),
// and the edge conditions.
#include <gtest/gtest.h>

#include <chrono>
#include <string_view>

#include <nlohmann/json.hpp>

#include "common/env.h"
#include "common/time.h"
#include "core/workflow_runtime.h"
#include "llm/chat_config.h"
#include "sessions/agent_runs.h"
#include "sessions/session_core.h"
#include "sessions/store.h"
#include "sessions/workflow.h"
#include "commit_hook.h"
#include "support/child.h"
#include "support/temp_dir.h"

namespace {

using nlohmann::json;
namespace sessions = orvik_runtime::sessions;
namespace wf = orvik_runtime::core::workflow_runtime;

// Builds a stored node with only id and type set; the default type "note" is not a task, so the
// expected events show it completing at once with output {"status":"skipped-non-task"} and no
// model call.
sessions::WorkflowNode node(const std::string& id, const std::string& type = "note") {
  sessions::WorkflowNode n;
  n.node_id = id;
  n.node_type = type;
  return n;
}

// Builds an edge whose id joins both ends, e.g. edge("a", "b") gives "a->b"; leaving the condition
// out stores none, which the condition table expects to fire.
sessions::WorkflowEdge edge(const std::string& from, const std::string& to,
                            std::optional<std::string> condition = std::nullopt) {
  sessions::WorkflowEdge e;
  e.edge_id = from + "->" + to;
  e.from_node = from;
  e.to_node = to;
  e.condition_expr = std::move(condition);
  return e;
}

// Each test gets a fresh session store in a temporary folder with one chat session and one agent
// run already "running"; store, execute and events all act on that run through run_id_, each
// opening the store anew.
class Workflow : public ::testing::Test {
 protected:
  void SetUp() override {
    auto db = sessions::open_session_db(dir_.path());
    ASSERT_TRUE(db) << db.error();
    auto session = sessions::create_session_with_kind(*db, "t", "chat");
    ASSERT_TRUE(session);
    auto run = sessions::create_agent_run_with_status(*db, session->id, "goal", std::nullopt,
                                                      "running", std::nullopt);
    ASSERT_TRUE(run) << run.error();
    run_id_ = run->id;
  }

  // ASSERT inside this void helper ends only the helper, so a failed save lets the test go on and
  // fail at execute.
  void store(const sessions::WorkflowGraph& graph) {
    auto db = sessions::open_session_db(dir_.path());
    ASSERT_TRUE(sessions::save_workflow_graph(*db, run_id_, graph));
  }

  // The model endpoint is port 9 on the loopback address, so a node that did reach a model call
  // would fail with a connection error rather than succeed. The result counts the nodes completed
  // in this execution, e.g. 3 for a, b and d below.
  orvik_runtime::Result<uint64_t> execute(
      const orvik_runtime::common::CancellationToken& cancel = orvik_runtime::common::CancellationToken{},
      const sessions::LockWait& wait = sessions::LockWait{}) {
    orvik_runtime::llm::LlmChatConfig config;
    config.base_url = "http://127.0.0.1:9";
    config.model = "m";
    return wf::execute_workflow_for_run_with_options(dir_.path(), run_id_, "the goal", config, cancel, wait);
  }

  // "type payload" of every event, in order.
  std::vector<std::string> events() {
    // Payloads are dumped with nlohmann's default sorted keys, which is why "error" comes before
    // "nodeId" in the expected texts.
    auto db = sessions::open_session_db(dir_.path());
    auto run = sessions::load_agent_run(*db, run_id_);
    std::vector<std::string> out;
    for (const auto& e : run->events) out.push_back(e.event_type + " " + e.payload.dump());
    return out;
  }

  // dir_ is declared before config_dir_ so that it is already constructed when config_dir_'s
  // initializer reads its path.
  orvik_test::TempDir dir_;
  orvik_runtime::common::env::ScopedVar config_dir_{"ORVIK_CONFIG_DIR", (dir_ / "config").string()};
  std::string run_id_;
};

// The token is cancelled before execution starts, so the task node is marked started and then
// failed, and the run reports CANCELED with no further events.
TEST_F(Workflow, ACancelledRunFailsItsTaskNodeWithoutAModelCall) {
  sessions::WorkflowGraph graph;
  graph.nodes = {node("task_main", "task")};
  store(graph);
  orvik_runtime::common::CancellationToken cancel;
  cancel.cancel();
  // A call would be refused by port 9 with another text.
  auto result = execute(cancel);
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error(), "CANCELED");
  EXPECT_EQ(events(), (std::vector<std::string>{
                          R"(workflow.node.started {"nodeId":"task_main","type":"task"})",
                          R"(workflow.node.failed {"error":"CANCELED","nodeId":"task_main"})"}));
}

// Trace: a's output contains "skipped-non-task", so a->b fires; "  NEVER " skips c despite spaces
// and case; "Contains:zzz" is not the lowercase prefix and fires like any unknown text; b->e is
// unmet, so e never becomes ready even though d->e says always.
TEST_F(Workflow, ConditionsDecideWhichSuccessorsRun) {
  sessions::WorkflowGraph g;
  g.nodes = {node("a"), node("b"), node("c"), node("d", "Task"), node("e")};
  g.edges = {edge("a", "b", "contains:skipped-non-task"), edge("a", "c", "  NEVER "),
             edge("a", "d", "Contains:zzz"), edge("b", "e", "contains:no-such-text"),
             edge("d", "e", "always")};
  store(g);
  auto done = execute();
  ASSERT_TRUE(done) << done.error();
  EXPECT_EQ(*done, 3u);  // a, b, d; c is skipped, e keeps one unmet edge
  const std::string out = R"({"status":"skipped-non-task"})";
  const std::vector<std::string> expected = {
      R"(workflow.node.started {"nodeId":"a","type":"note"})",
      R"(workflow.node.completed {"nodeId":"a","output":)" + out + "}",
      R"(workflow.edge.skipped {"condition":"  NEVER ","from":"a","to":"c"})",
      R"(workflow.node.started {"nodeId":"b","type":"note"})",
      R"(workflow.node.completed {"nodeId":"b","output":)" + out + "}",
      R"(workflow.edge.skipped {"condition":"contains:no-such-text","from":"b","to":"e"})",
      R"(workflow.node.started {"nodeId":"d","type":"Task"})",
      R"(workflow.node.completed {"nodeId":"d","output":)" + out + "}",
      R"(workflow.completed {"completedNodes":3})",
  };
  EXPECT_EQ(events(), expected);

  auto db = sessions::open_session_db(dir_.path());
  auto graph = sessions::load_workflow_graph(*db, run_id_);
  ASSERT_TRUE(graph && *graph);
  // Only the three nodes that ran are stored as completed; c and e stay pending, which is what
  // lets the second execution pick them up.
  for (const auto& n : (*graph)->nodes) {
    const bool ran = n.node_id == "a" || n.node_id == "b" || n.node_id == "d";
    EXPECT_EQ(n.status, ran ? "completed" : "pending") << n.node_id;
  }
  // Running the same run again skips the completed nodes; their successors
  // are ready at once, whatever the conditions said before.
  auto again = execute();
  ASSERT_TRUE(again);
  // The second pass completes exactly the two nodes left pending.
  EXPECT_EQ(*again, 2u);  // c and e
  EXPECT_EQ(events().back(), R"(workflow.completed {"completedNodes":2})");
}

// A lock that outlasts the wait for a skipped edge's event fails the
// execution there, as a lock at any other step does: the wait is the run's
// time (a lease's), and nothing of the run is done after it, not even once
// the lock has gone. The wait here has run out already, so every step makes
// one attempt that does not wait; the real sqlite3 program takes the lock
// right after node "a" has ended and lets go right after the event's
// attempt found it.
TEST_F(Workflow, ALockThatOutlastsTheWaitForASkippedEdgesEventEndsTheExecution) {
  // The test is skipped when no sqlite3 program is installed.
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("sqlite3", "Debian package sqlite3"));
  sessions::WorkflowGraph g;
  g.nodes = {node("a"), node("b"), node("c")};
  g.edges = {edge("a", "c", "never"), edge("a", "b")};
  store(g);
  // A separate sqlite3 process on the same store file, driven through its standard input, holds
  // the write lock from outside this process.
  orvik_test::BackgroundProgram holder({"/usr/bin/env", "sqlite3", "-bail", "-batch",
                                        sessions::session_db_path(dir_.path()).string()},
                                       {"PATH=/usr/local/bin:/usr/bin:/bin"});
  ASSERT_TRUE(holder.started());
  worker_test::CommitHookScope hook;
  // Once the commit marking node "a" completed has happened, the holder opens a write transaction;
  // reading "locked" proves it holds the lock before the executor goes on. It then arms a second
  // hook on the next "BEGIN IMMEDIATE", the executor's attempt to write the skipped edge's event,
  // and releases the lock right after that attempt.
  hook.at_commit_after(
      [](std::string_view sql) {
        return sql.starts_with("UPDATE workflow_nodes SET status = 'completed'") &&
               sql.find("node_id = 'a'") != std::string_view::npos;
      },
      [&] {
        ASSERT_TRUE(holder.write("BEGIN IMMEDIATE;\nSELECT 'locked';\n"));
        ASSERT_EQ(holder.read_line(std::chrono::seconds(30)), "locked") << holder.stderr_text();
        hook.at_commit_after([](std::string_view sql) { return sql == "BEGIN IMMEDIATE"; }, [&] {
          ASSERT_TRUE(holder.write("COMMIT;\nSELECT 'released';\n"));
          ASSERT_EQ(holder.read_line(std::chrono::seconds(30)), "released");
        });
      });
  // The deadline equals the manual clock's time and the clock is never advanced, so every store
  // step gets a single attempt with no retry.
  orvik_runtime::common::ManualClock clock(orvik_runtime::common::system_clock().now());
  sessions::LockWait wait;
  wait.deadline = clock.now();
  wait.clock = &clock;
  auto done = execute({}, wait);
  ASSERT_TRUE(hook.fired());
  holder.close_input();
  EXPECT_TRUE(holder.wait(std::chrono::seconds(30)));
  // The failure is the lock error itself; the edge's skipped event and node b are absent even
  // though the lock was gone before execute returned.
  ASSERT_FALSE(done);
  EXPECT_EQ(done.error(), "database is locked");
  const std::string out = R"({"status":"skipped-non-task"})";
  EXPECT_EQ(events(), (std::vector<std::string>{
                          R"(workflow.node.started {"nodeId":"a","type":"note"})",
                          R"(workflow.node.completed {"nodeId":"a","output":)" + out + "}"}));
  auto db = sessions::open_session_db(dir_.path());
  ASSERT_TRUE(db) << db.error();
  auto graph = sessions::load_workflow_graph(*db, run_id_);
  ASSERT_TRUE(graph && *graph);
  for (const auto& n : (*graph)->nodes) EXPECT_EQ(n.status, n.node_id == "a" ? "completed" : "pending") << n.node_id;
}

// Three roots become ready together and all feed "join".
TEST_F(Workflow, ParallelReadyNodesAreSnapshotted) {
  sessions::WorkflowGraph g;
  g.nodes = {node("x"), node("y"), node("z"), node("join")};
  g.edges = {edge("x", "join"), edge("y", "join"), edge("z", "join")};
  store(g);
  auto done = execute();
  ASSERT_TRUE(done) << done.error();
  EXPECT_EQ(*done, 4u);
  const auto all = events();
  ASSERT_FALSE(all.empty());
  // The snapshot is the first event and lists y and z but not x, which is also ready.
  EXPECT_EQ(all[0], R"(workflow.parallel.snapshot {"readyNodeIds":["y","z"]})");
  size_t snapshots = 0;
  // rfind with position 0 only matches at the start, so this counts events that begin with the
  // snapshot type.
  for (const auto& e : all) snapshots += e.rfind("workflow.parallel.snapshot", 0) == 0;
  EXPECT_EQ(snapshots, 1u);
  // "join" runs only after its third incoming edge fired.
  EXPECT_EQ(all[all.size() - 3], R"(workflow.node.started {"nodeId":"join","type":"note"})");
}

// Two nodes p and q joined by edges p->q and q->p make a cycle, so the run must fail before any
// event is written.
TEST_F(Workflow, CyclesAreRefusedBeforeAnyNodeRuns) {
  auto db = sessions::open_session_db(dir_.path());
  // A cyclic graph cannot be stored through the store; write rows directly.
  auto nodes = db->prepare(
      "INSERT INTO workflow_nodes (run_id, node_id, node_type, config_json, status, position) "
      "VALUES (?1, ?2, 'note', '{}', 'pending', ?3)");
  ASSERT_TRUE(nodes);
  for (int i = 0; i < 2; ++i) {
    // reset lets the one prepared statement be bound and run again for the next row.
    nodes->reset();
    ASSERT_TRUE(nodes->bind_all(run_id_, std::string(i ? "q" : "p"), i));
    ASSERT_TRUE(nodes->run());
  }
  auto edges = db->prepare(
      "INSERT INTO workflow_edges (run_id, edge_id, from_node, to_node, position) "
      "VALUES (?1, ?2, ?3, ?4, ?5)");
  ASSERT_TRUE(edges);
  for (int i = 0; i < 2; ++i) {
    edges->reset();
    ASSERT_TRUE(edges->bind_all(run_id_, "e" + std::to_string(i), std::string(i ? "q" : "p"),
                                std::string(i ? "p" : "q"), i));
    ASSERT_TRUE(edges->run());
  }
  auto done = execute();
  ASSERT_FALSE(done);
  EXPECT_EQ(done.error(), "WORKFLOW_CYCLE_DETECTED");
  EXPECT_TRUE(events().empty());
}

// Each edge runs from a to b over a fixed output whose text holds quotes.
TEST(EdgeConditions, Table) {
  const json output = {{"text", "He said \"hi\""}, {"reasoningSummary", nullptr}, {"usage", nullptr}};
  struct Case {
    std::optional<std::string> condition;
    bool fires;
  } cases[] = {
      {std::nullopt, true},         {"", true},
      {"   ", true},                {"never", false},
      {" NeVeR ", false},           {"never!", true},
      {"contains:", true},          {"contains:   ", true},
      {"contains:text", true},      {"contains: said ", true},
      {"contains:\\\"hi\\\"", true}, {"contains:\"hi\"", false},
      {"Contains:absent", true},    {"contains:absent", false},
      {"always", true},             {"ALWAYS", true},
  };
  for (const auto& c : cases) {
    sessions::WorkflowEdge e = edge("a", "b", c.condition);
    EXPECT_EQ(wf::evaluate_edge_condition(e, output), c.fires) << c.condition.value_or("<none>");
  }
}

TEST(Checkpoints, LatestSnapshotOfANodeIsTheLastWritten) {
  std::vector<sessions::RunCheckpoint> cps(3);
  cps[0].node_id = "task_main";
  cps[0].state_snapshot = {{"status", "running"}};
  cps[1].node_id = "task_main";
  cps[1].state_snapshot = {{"status", "completed"}};
  cps[2].node_id = "other";
  cps[2].state_snapshot = {{"status", "running"}};
  // Of the two task_main checkpoints the later one, "completed", is returned; a node with no
  // checkpoint yields nothing.
  auto latest = wf::restore_latest_checkpoint_snapshot(cps, "task_main");
  ASSERT_TRUE(latest);
  EXPECT_EQ((*latest)["status"], "completed");
  EXPECT_FALSE(wf::restore_latest_checkpoint_snapshot(cps, "missing"));
}

}  // namespace
