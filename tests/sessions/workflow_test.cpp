/*
 * Tests the workflow store against a real database opened by the shared store fixture: graph
 * validation, saving and loading a graph under an agent run, creating the default single-task
 * graph, node state updates and run checkpoints. The Workflow fixture opens one connection and
 * creates a chat session with one running agent run, and every store call uses that run's id as
 * its key, so rows satisfy the run foreign key. Results are checked through the API and also by
 * querying the tables with cli. Many tests compare a full .dump taken before and after a call to
 * show that nothing changed.
 */
#include "sessions/workflow.h"

#include <gtest/gtest.h>

#include "sessions/agent_runs.h"
#include "sessions/session_core.h"
#include "store_fixture.h"

using namespace orvik_runtime;
using nlohmann::json;
using sessions::WorkflowEdge;
using sessions::WorkflowGraph;
using sessions::WorkflowNode;
using store_test::q;

namespace {

// Builds a graph of pending task nodes, each with config {"prompt": <its id>}, and unconditional
// edges numbered e0, e1, and so on in the given order; repeated ids in either list are kept as
// given.
WorkflowGraph graph_of(std::vector<std::string> nodes,
                       std::vector<std::pair<std::string, std::string>> edges) {
  WorkflowGraph g;
  // No real run has this id; the round-trip test checks that the stored and loaded graph carries
  // the run passed to the store call, not this value.
  g.run_id = "ignored";
  for (auto& id : nodes) g.nodes.push_back(WorkflowNode{id, "task", {{"prompt", id}}, "pending", {}, {}, {}});
  int n = 0;
  for (auto& [from, to] : edges) {
    g.edges.push_back(WorkflowEdge{"e" + std::to_string(n++), from, to, std::nullopt});
  }
  return g;
}

class Workflow : public store_test::Workspace {
 protected:
  // Each test gets a fresh connection, one session and one running agent run; a failed create
  // stops SetUp before run_ is set.
  void SetUp() override {
    db_.emplace(open());
    auto s = sessions::create_session_with_kind(*db_, "t", "chat");
    ASSERT_TRUE(s);
    auto r = sessions::create_agent_run_with_status(*db_, s->id, "goal", std::nullopt, "running", std::nullopt);
    ASSERT_TRUE(r);
    run_ = r->id;
  }
  std::optional<sessions::Connection> db_;
  std::string run_;
};

}  // namespace

// Parallel edges, diamonds and even repeated node ids pass. Any cycle is reported, including a
// self edge or a loop entered only through a root. An unknown node reference is reported ahead of
// a cycle in the same graph.
TEST(WorkflowValidation, EdgesMustNameNodesAndFormNoCycle) {
  struct Case {
    const char* name;
    WorkflowGraph graph;
    std::optional<std::string> error;
  };
  const std::string cycle = "WORKFLOW_CYCLE_DETECTED";
  const std::string unknown = "INVALID_WORKFLOW_EDGE: unknown node reference";
  const Case cases[] = {
      {"empty", graph_of({}, {}), std::nullopt},
      {"chain", graph_of({"A", "B", "C"}, {{"A", "B"}, {"B", "C"}}), std::nullopt},
      {"parallel edges", graph_of({"A", "B"}, {{"A", "B"}, {"A", "B"}}), std::nullopt},
      {"diamond", graph_of({"A", "B", "C", "D"}, {{"A", "B"}, {"A", "C"}, {"B", "D"}, {"C", "D"}}), std::nullopt},
      {"repeated node id", graph_of({"A", "A", "B"}, {{"A", "B"}}), std::nullopt},
      {"two-cycle", graph_of({"A", "B"}, {{"A", "B"}, {"B", "A"}}), cycle},
      {"self edge", graph_of({"A"}, {{"A", "A"}}), cycle},
      {"cycle behind a root", graph_of({"R", "A", "B", "C"}, {{"R", "A"}, {"A", "B"}, {"B", "C"}, {"C", "A"}}), cycle},
      {"unknown target", graph_of({"A"}, {{"A", "Z"}}), unknown},
      {"unknown source", graph_of({"A"}, {{"Z", "A"}}), unknown},
      {"edges without nodes", graph_of({}, {{"A", "B"}}), unknown},
      {"unknown beats cycle", graph_of({"A"}, {{"A", "A"}, {"A", "Z"}}), unknown},
  };
  for (const auto& c : cases) {
    auto r = sessions::validate_workflow_acyclic(c.graph);
    if (c.error) {
      ASSERT_FALSE(r) << c.name;
      EXPECT_EQ(r.error(), *c.error) << c.name;
    } else {
      // gtest streams the message, and so calls r.error(), only when the expectation fails, so
      // error() is never read from a successful result.
      EXPECT_TRUE(r) << c.name << ": " << r.error();
    }
  }
}

TEST_F(Workflow, GraphsRoundTripInOrderUnderTheGivenRun) {
  // The nodes are given out of alphabetical order, so stored position order can be told apart from
  // any sorting by id.
  WorkflowGraph g = graph_of({"C", "A", "B"}, {{"C", "A"}, {"A", "B"}});
  g.nodes[1].output = json{{"text", "done"}};
  g.nodes[1].status = "completed";
  g.nodes[1].started_at = "2024-01-01T00:00:01Z";
  g.nodes[1].ended_at = "2024-01-01T00:00:02Z";
  g.edges[1].condition_expr = "output.ok == true";
  ASSERT_TRUE(sessions::save_workflow_graph(*db_, run_, g));

  // The load returns a result that holds an optional graph; both layers must be set, because the
  // inner one is empty when the run has no graph.
  auto loaded = sessions::load_workflow_graph(*db_, run_);
  ASSERT_TRUE(loaded && *loaded);
  const WorkflowGraph& back = **loaded;
  // The run id carried inside the saved graph is replaced by the run it was saved under.
  EXPECT_EQ(back.run_id, run_);
  ASSERT_EQ(back.nodes.size(), 3u);
  EXPECT_EQ(back.nodes[0].node_id, "C");
  EXPECT_EQ(back.nodes[1].node_id, "A");
  EXPECT_EQ(back.nodes[1].output, json({{"text", "done"}}));
  EXPECT_EQ(back.nodes[1].started_at, "2024-01-01T00:00:01Z");
  EXPECT_EQ(back.nodes[2].config, json({{"prompt", "B"}}));
  // Node B was saved without output and reads back with none.
  EXPECT_FALSE(back.nodes[2].output);
  ASSERT_EQ(back.edges.size(), 2u);
  EXPECT_EQ(back.edges[0].from_node, "C");
  EXPECT_EQ(back.edges[1].condition_expr, "output.ok == true");
  EXPECT_FALSE(back.edges[0].condition_expr);
  // Positions follow the given node order (C=0, A=1, B=2), and configs are stored as compact JSON
  // text.
  EXPECT_EQ(cli("SELECT node_id, position, config_json FROM workflow_nodes WHERE run_id = " + q(run_) + " ORDER BY position;"),
            "C|0|{\"prompt\":\"C\"}\nA|1|{\"prompt\":\"A\"}\nB|2|{\"prompt\":\"B\"}\n");
  // Nothing is written under the run id carried inside the graph.
  EXPECT_EQ(cli("SELECT count(*) FROM workflow_nodes WHERE run_id = 'ignored';"), "0\n");

  // Lenient reads of damaged JSON.
  cli("UPDATE workflow_nodes SET config_json = 'nope', output_json = '{' WHERE node_id = 'A';");
  // A config that is not JSON reads as an empty object and an unparsable output reads as no
  // output; the load still succeeds.
  auto damaged = sessions::load_workflow_graph(*db_, run_);
  ASSERT_TRUE(damaged && *damaged);
  EXPECT_EQ((*damaged)->nodes[1].config, json::object());
  EXPECT_FALSE((*damaged)->nodes[1].output);
}

TEST_F(Workflow, ARefusedOrFailingSaveKeepsTheStoredGraph) {
  ASSERT_TRUE(sessions::save_workflow_graph(*db_, run_, graph_of({"A", "B"}, {{"A", "B"}})));
  // This dump is the baseline that every refused or failed save below must leave byte for byte
  // unchanged.
  const std::string before = cli(".dump");

  // A cyclic or dangling graph is refused with the validator's error text, and the stored A→B
  // graph survives.
  auto cyclic = sessions::save_workflow_graph(*db_, run_, graph_of({"A", "B"}, {{"A", "B"}, {"B", "A"}}));
  ASSERT_FALSE(cyclic);
  EXPECT_EQ(cyclic.error(), "WORKFLOW_CYCLE_DETECTED");
  EXPECT_EQ(cli(".dump"), before);

  auto unknown = sessions::save_workflow_graph(*db_, run_, graph_of({"A"}, {{"A", "X"}}));
  ASSERT_FALSE(unknown);
  EXPECT_EQ(unknown.error(), "INVALID_WORKFLOW_EDGE: unknown node reference");
  EXPECT_EQ(cli(".dump"), before);

  // Duplicate edge ids pass validation but not the primary key: rolled back.
  WorkflowGraph dup = graph_of({"X", "Y"}, {{"X", "Y"}, {"X", "Y"}});
  // Both edges now share id e0. The error is the database's own UNIQUE message, and the nodes X
  // and Y, which are valid on their own, do not replace A and B either.
  dup.edges[1].edge_id = dup.edges[0].edge_id;
  auto failed = sessions::save_workflow_graph(*db_, run_, dup);
  ASSERT_FALSE(failed);
  EXPECT_NE(failed.error().find("UNIQUE constraint failed"), std::string::npos) << failed.error();
  EXPECT_EQ(cli(".dump"), before);

  // A node output the JSON writer refuses: its text, nothing changed.
  WorkflowGraph bad = graph_of({"X"}, {});
  // Serialising this output fails inside the save; the error carries the JSON writer's text, which
  // mentions UTF-8.
  bad.nodes[0].output = json("\xc3");
  auto unwritable = sessions::save_workflow_graph(*db_, run_, bad);
  ASSERT_FALSE(unwritable);
  EXPECT_NE(unwritable.error().find("UTF-8"), std::string::npos) << unwritable.error();
  EXPECT_EQ(cli(".dump"), before);
}

TEST_F(Workflow, EnsureStoresTheDefaultTaskOnceAndThenReturnsTheStoredGraph) {
  // .value() requires the load itself to succeed; a run with no stored graph gives an empty
  // optional, not an error.
  EXPECT_EQ(sessions::load_workflow_graph(*db_, run_).value(), std::nullopt);
  auto first = sessions::ensure_workflow_for_run(*db_, run_, "Write the weekly report");
  ASSERT_TRUE(first) << first.error();
  ASSERT_EQ(first->nodes.size(), 1u);
  EXPECT_EQ(first->nodes[0].node_id, "task_main");
  EXPECT_EQ(first->nodes[0].node_type, "task");
  EXPECT_EQ(first->nodes[0].config, json({{"prompt", "Write the weekly report"}}));
  EXPECT_EQ(first->nodes[0].status, "pending");
  EXPECT_TRUE(first->edges.empty());
  // The default node sits at position 0 with NULL output and start time; quote() makes the NULLs
  // visible in the CLI output.
  EXPECT_EQ(cli("SELECT node_id, node_type, config_json, status, quote(output_json), quote(started_at), position FROM workflow_nodes;"),
            "task_main|task|{\"prompt\":\"Write the weekly report\"}|pending|NULL|NULL|0\n");

  // A second ensure with a different goal returns the stored graph as it is, so the prompt still
  // holds the first goal.
  auto again = sessions::ensure_workflow_for_run(*db_, run_, "another goal");
  ASSERT_TRUE(again);
  EXPECT_EQ(again->nodes[0].config, json({{"prompt", "Write the weekly report"}}));

  // A second run is created without a goal; ensure then stores an empty prompt string instead of
  // failing.
  const std::string other = sessions::create_agent_run_with_status(*db_, sessions::create_session_with_kind(*db_, "u", "chat")->id,
                                                                   std::nullopt, std::nullopt, "running", std::nullopt)->id;
  auto no_goal = sessions::ensure_workflow_for_run(*db_, other, std::nullopt);
  ASSERT_TRUE(no_goal);
  EXPECT_EQ(no_goal->nodes[0].config, json({{"prompt", ""}}));
}

TEST_F(Workflow, NodeUpdatesKeepTheStartTimeButClearOutputAndEnd) {
  ASSERT_TRUE(sessions::ensure_workflow_for_run(*db_, run_, "g"));
  ASSERT_TRUE(sessions::update_workflow_node_state(*db_, run_, "task_main", "running", std::nullopt,
                                                   "2024-01-01T00:00:01Z", std::nullopt));
  ASSERT_TRUE(sessions::update_workflow_node_state(*db_, run_, "task_main", "completed", json{{"text", "a"}},
                                                   std::nullopt, "2024-01-01T00:00:05Z"));
  // The start time from the first update survives the second update, which passed none, while
  // status, output and end time take the second update's values.
  EXPECT_EQ(cli("SELECT status, output_json, started_at, ended_at FROM workflow_nodes;"),
            "completed|{\"text\":\"a\"}|2024-01-01T00:00:01Z|2024-01-01T00:00:05Z\n");
  // An update without output or end time sets both to NULL, unlike started_at, and any status
  // string is accepted.
  ASSERT_TRUE(sessions::update_workflow_node_state(*db_, run_, "task_main", "anything", std::nullopt,
                                                   std::nullopt, std::nullopt));
  EXPECT_EQ(cli("SELECT status, quote(output_json), started_at, quote(ended_at) FROM workflow_nodes;"),
            "anything|NULL|2024-01-01T00:00:01Z|NULL\n");
  const std::string before = cli(".dump");
  // Updating a node that does not exist still reports success and changes no row.
  EXPECT_TRUE(sessions::update_workflow_node_state(*db_, run_, "no_such_node", "x", std::nullopt, "t", "t"));
  EXPECT_EQ(cli(".dump"), before);
}

TEST_F(Workflow, CheckpointsOfOneSecondKeepTheOrderTheyWereWrittenIn) {
  // Several snapshots of one node within the same second: the last written
  // must come last whatever the random ids are, or a run's final answer is
  // read from its "running" snapshot.
  const std::string t = "2024-01-01T00:00:05Z";
  std::vector<std::string> ids;
  for (int i = 0; i < 40; ++i) {
    auto id = sessions::insert_run_checkpoint(*db_, run_, "task_main", {{"step", i}}, t);
    ASSERT_TRUE(id) << id.error();
    ids.push_back(*id);
  }
  // This checkpoint for another node is written after the 40 but is one second older; it must sort
  // first, so ordering is by created_at before write order.
  auto earlier = sessions::insert_run_checkpoint(*db_, run_, "other", {{"step", -1}}, "2024-01-01T00:00:04Z");
  ASSERT_TRUE(earlier);
  // This row is inserted directly, with a later time and a snapshot that is not JSON; it must land
  // last.
  cli("INSERT INTO run_checkpoints (id, run_id, node_id, state_snapshot_json, created_at) VALUES"
      " ('zz', " + q(run_) + ", 'other', 'not json', '2024-01-01T00:00:06Z');");

  auto list = sessions::load_run_checkpoints(*db_, run_);
  ASSERT_TRUE(list) << list.error();
  // The 40 same-second rows, the earlier row and the raw row make 42.
  ASSERT_EQ(list->size(), 42u);
  EXPECT_EQ((*list)[0].id, *earlier);
  for (int i = 0; i < 40; ++i) {
    EXPECT_EQ((*list)[i + 1].id, ids[i]);
    EXPECT_EQ((*list)[i + 1].state_snapshot, json({{"step", i}}));
    EXPECT_EQ((*list)[i + 1].created_at, t);
    EXPECT_EQ((*list)[i + 1].node_id, "task_main");
    EXPECT_EQ((*list)[i + 1].run_id, run_);
  }
  // The unparsable snapshot reads back as an empty object instead of failing the whole list.
  EXPECT_EQ((*list)[41].state_snapshot, json::object());
  // Snapshots are stored as compact JSON text.
  EXPECT_EQ(cli("SELECT state_snapshot_json FROM run_checkpoints WHERE id = " + q(ids[3]) + ";"), "{\"step\":3}\n");
}

TEST_F(Workflow, CheckpointsNeedAnExistingRun) {
  // No agent run has the id "no-run", so the insert breaks the run foreign key and the error is
  // the database's own message.
  auto r = sessions::insert_run_checkpoint(*db_, "no-run", "n", json::object(), "t");
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), "FOREIGN KEY constraint failed");
}
