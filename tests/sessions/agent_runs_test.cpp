/*
 * Tests the store's agent runs: creating runs, numbering their events, reading stored values back,
 * deciding whether a session has a live run, and finishing runs, including how an open plan is
 * closed. The fixture opens one connection and creates one chat session, and each test adds runs
 * to that session through sessions:: calls. The tests then change rows directly through cli to
 * stand for other clients or for damaged stored text, and check what the store functions answer
 * afterwards. Expected cli output uses one line per row, with columns separated by '|'.
 */
#include "sessions/agent_runs.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "sessions/session_core.h"
#include "store_fixture.h"

using namespace orvik_runtime;
using nlohmann::json;
using store_test::q;

namespace {

// Each test starts with a newly opened connection and one session of kind "chat". The helpers
// below create runs in that session.
class AgentRuns : public store_test::Workspace {
 protected:
  void SetUp() override {
    // db_ is emplaced here, so every test body finds an opened connection before SetUp creates the
    // session.
    db_.emplace(open());
    auto s = sessions::create_session_with_kind(*db_, "t", "chat");
    // A fatal failure in SetUp stops gtest from running the test body, so session_ is always set
    // when a test runs.
    ASSERT_TRUE(s);
    session_ = s->id;
  }
  // run() creates a run with goal "goal", model info {"m":1} and user turn "turn-1". On failure it
  // records the error and returns "", so later queries by that id match no row.
  std::string run(std::string_view status = "running") {
    auto r = sessions::create_agent_run_with_status(*db_, session_, "goal", "{\"m\":1}", status, "turn-1");
    EXPECT_TRUE(r) << r.error();
    return r ? r->id : "";
  }
  // quote() prints NULL as NULL and text in single quotes, so a NULL and an empty string give
  // different output. updated_at is left unquoted.
  std::string row(const std::string& id) {
    return cli("SELECT status, quote(ended_at), updated_at, quote(last_error), quote(active_plan_json)"
               " FROM agent_runs WHERE id = " + q(id) + ";");
  }

  std::optional<sessions::Connection> db_;
  std::string session_;
};

}  // namespace

TEST_F(AgentRuns, CreationNormalisesTheStatusAndStartsRunningRuns) {
  // 1714557600 seconds after the epoch is 2024-05-01T10:00:00+00:00. Every timestamp of this run
  // therefore equals that value.
  common::ManualClock clock(common::SysNanos(std::chrono::seconds(1714557600)));
  // The status "  Running " is trimmed and lowercased to "running". Only a running run gets
  // started_at.
  auto running = sessions::create_agent_run_with_status(*db_, session_, "g", std::nullopt, "  Running ",
                                                        std::nullopt, clock);
  ASSERT_TRUE(running) << running.error();
  EXPECT_EQ(running->status, "running");
  EXPECT_EQ(running->started_at, "2024-05-01T10:00:00+00:00");
  // Goal and status are given, but user turn, model info and trust metadata are not, so those
  // three columns are NULL.
  EXPECT_EQ(cli("SELECT status, goal, quote(user_turn_id), created_at, updated_at, started_at,"
                " quote(model_info_json), quote(trust_meta_json) FROM agent_runs;"),
            "running|g|NULL|2024-05-01T10:00:00+00:00|2024-05-01T10:00:00+00:00|"
            "2024-05-01T10:00:00+00:00|NULL|NULL\n");

  // The arguments are goal (absent), model info "info", status "queued" and user turn "u". A
  // queued run has no start time.
  auto queued = sessions::create_agent_run_with_status(*db_, session_, std::nullopt, "info", "queued", "u");
  ASSERT_TRUE(queued);
  EXPECT_EQ(cli("SELECT quote(started_at), model_info_json, user_turn_id FROM agent_runs WHERE id = " +
                q(queued->id) + ";"),
            "NULL|info|u\n");

  // An unknown status is refused with the text as given. The count stays at 2, so nothing was
  // inserted.
  auto bad = sessions::create_agent_run_with_status(*db_, session_, "g", std::nullopt, "Started", std::nullopt);
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error(), "INVALID_RUN_STATE: Started");
  EXPECT_EQ(cli("SELECT count(*) FROM agent_runs;"), "2\n");
}

TEST_F(AgentRuns, EventsAreNumberedPerRunAndTouchTheRun) {
  const std::string a = run();
  const std::string b = run();
  // Numbers are kept per run: run b gets 1 even though run a already has 1. Run a then gets 2 and
  // 3.
  EXPECT_EQ(sessions::insert_agent_event(*db_, a, "agent.state", {{"s", 1}}, "2024-01-01T00:00:01Z"), 1);
  EXPECT_EQ(sessions::insert_agent_event(*db_, b, "agent.state", json::object(), "2024-01-01T00:00:02Z"), 1);
  EXPECT_EQ(sessions::insert_agent_event(*db_, a, "agent.model.selected", {{"z", 1}, {"a", "é"}},
                                         "2024-01-01T00:00:03Z"),
            2);
  EXPECT_EQ(sessions::insert_agent_event(*db_, a, "x.y", json::array(), "2024-01-01T00:00:04Z"), 3);
  // Inserting an event sets the run's updated_at to that event's time, here the latest, 04Z.
  EXPECT_EQ(cli("SELECT updated_at FROM agent_runs WHERE id = " + q(a) + ";"), "2024-01-01T00:00:04Z\n");
  // The keys are stored in sorted order, "a" before "z", and é is stored as raw UTF-8 rather than
  // escaped.
  EXPECT_EQ(cli("SELECT payload_json FROM agent_events WHERE run_id = " + q(a) + " AND seq = 2;"),
            "{\"a\":\"é\",\"z\":1}\n");

  // The third payload is damaged on purpose. Loading events after 1 returns sequence numbers 2 and
  // 3, and the unreadable payload comes back as an empty object.
  cli("UPDATE agent_events SET payload_json = 'not json' WHERE run_id = " + q(a) + " AND seq = 3;");
  auto since = sessions::load_agent_run_events_since(*db_, a, 1);
  ASSERT_TRUE(since);
  ASSERT_EQ(since->size(), 2u);
  EXPECT_EQ((*since)[0].seq, 2);
  EXPECT_EQ((*since)[0].event_type, "agent.model.selected");
  EXPECT_EQ((*since)[0].payload, json({{"a", "é"}, {"z", 1}}));
  EXPECT_EQ((*since)[1].seq, 3);
  EXPECT_EQ((*since)[1].payload, json::object());
  EXPECT_EQ((*since)[1].created_at, "2024-01-01T00:00:04Z");

  // A payload the JSON writer refuses fails with the writer's text.
  auto bad = sessions::insert_agent_event(*db_, a, "x", json("\xff"), "t");
  // A string holding the lone byte 0xff is not valid UTF-8. nlohmann's dump refuses it, and that
  // message becomes the store's error.
  ASSERT_FALSE(bad);
  EXPECT_NE(bad.error().find("invalid UTF-8"), std::string::npos) << bad.error();
}

// Another client deletes events of the run: the numbers still in use are
// not a count, so the next event takes the highest number plus one.
TEST_F(AgentRuns, AfterAnotherClientDeletesAnEventTheNextTakesTheHighestNumberPlusOne) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("sqlite3", "Debian package sqlite3"));
  const std::string id = run();
  // The number an event got, or the store's error.
  const auto append = [&](const char* type) {
    auto seq = sessions::insert_agent_event(*db_, id, type, json::object(), "2024-01-01T00:00:01Z");
    return seq ? std::to_string(*seq) : seq.error();
  };
  // The first three events get 1, 2 and 3. After 2 is deleted, {1, 3} remain: the count, 2, would
  // hand out 3 a second time, while the maximum plus one gives 4. After 1 and 3 are deleted, {4}
  // remains and the next number is 5.
  for (const char* n : {"1", "2", "3"}) EXPECT_EQ(append("x"), n);
  cli("DELETE FROM agent_events WHERE run_id = " + q(id) + " AND seq = 2;");
  EXPECT_EQ(append("after.middle"), "4");
  cli("DELETE FROM agent_events WHERE run_id = " + q(id) + " AND seq IN (1, 3);");
  EXPECT_EQ(append("after.first"), "5");
  EXPECT_EQ(cli("SELECT seq, type FROM agent_events WHERE run_id = " + q(id) + " ORDER BY seq;"),
            "4|after.middle\n5|after.first\n");
}

TEST_F(AgentRuns, LoadingReadsStoredValuesLeniently) {
  // An unknown id is an error, not an empty result.
  EXPECT_EQ(sessions::load_agent_run(*db_, "missing").error(), "Run not found");
  const std::string id = run();
  ASSERT_TRUE(sessions::insert_agent_event(*db_, id, "agent.state", {{"k", "v"}}, "2024-01-01T00:00:01Z"));
  // The stored status, plan and trust metadata are overwritten directly, so loading must cope with
  // values the store itself would not write.
  cli("UPDATE agent_runs SET status = 'Weird', active_plan_json = '{bad', trust_meta_json = '{\"hiddenWorker\":true}'"
      " WHERE id = " + q(id) + ";");
  auto loaded = sessions::load_agent_run(*db_, id);
  ASSERT_TRUE(loaded) << loaded.error();
  EXPECT_EQ(loaded->run.id, id);
  EXPECT_EQ(loaded->run.session_id, session_);
  // Unrecognised status text is passed back exactly as stored. The broken plan reads as absent.
  EXPECT_EQ(loaded->run.status, "Weird");
  EXPECT_EQ(loaded->run.goal, "goal");
  EXPECT_EQ(loaded->run.user_turn_id, "turn-1");
  EXPECT_FALSE(loaded->run.active_plan);
  EXPECT_EQ(loaded->run.trust_meta, json({{"hiddenWorker", true}}));
  ASSERT_EQ(loaded->events.size(), 1u);
  EXPECT_EQ(loaded->events[0].payload, json({{"k", "v"}}));

  // The alias "DONE" is read back as "completed".
  cli("UPDATE agent_runs SET status = 'DONE' WHERE id = " + q(id) + ";");
  EXPECT_EQ(sessions::load_agent_run(*db_, id)->run.status, "completed");
}

TEST_F(AgentRuns, OnlyUnhiddenRunningRunsMakeASessionBusy) {
  // Each case pairs stored trust metadata with the expected busy answer. Only an object whose
  // hiddenWorker is the boolean true hides the run. Strings, numbers, false, other keys, arrays,
  // unreadable text and NULL all leave the session busy.
  const std::pair<std::optional<std::string>, bool> cases[] = {
      {std::nullopt, true},
      {R"({"hiddenWorker":true})", false},
      {R"({"hiddenWorker":"true"})", true},
      {R"({"hiddenWorker":1})", true},
      {R"({"hiddenWorker":false})", true},
      {R"({"other":true})", true},
      {R"([true])", true},
      {"not json", true},
  };
  for (const auto& [meta, busy] : cases) {
    // Each case starts from an empty table, which first shows the answer with no run at all.
    cli("DELETE FROM agent_runs;");
    EXPECT_EQ(sessions::session_has_live_run(*db_, session_), false);
    const std::string id = run();
    cli("UPDATE agent_runs SET trust_meta_json = " + (meta ? q(*meta) : std::string("NULL")) + ";");
    EXPECT_EQ(sessions::session_has_live_run(*db_, session_), busy) << meta.value_or("NULL");
    // Only the exact stored text "running" counts.
    cli("UPDATE agent_runs SET status = 'Running';");
    EXPECT_EQ(sessions::session_has_live_run(*db_, session_), false);
  }
  // A hidden run does not hide a visible one beside it.
  cli("DELETE FROM agent_runs;");
  run();
  run();
  // The run with the lowest rowid, the first one created, is hidden. The second run still makes
  // the session busy.
  cli("UPDATE agent_runs SET trust_meta_json = '{\"hiddenWorker\":true}' WHERE rowid = (SELECT min(rowid) FROM agent_runs);");
  EXPECT_EQ(sessions::session_has_live_run(*db_, session_), true);
}

TEST_F(AgentRuns, FinishingChecksTheTransitionAndChangesNothingWhenRefused) {
  // An unknown run is reported before any status is checked.
  EXPECT_EQ(sessions::update_agent_run_finished(*db_, "missing", "done", "t", std::nullopt).error(),
            "Run not found");
  const std::string id = run();
  // "finished" is not an accepted status, and the refusal names it.
  EXPECT_EQ(sessions::update_agent_run_finished(*db_, id, "finished", "t", std::nullopt).error(),
            "INVALID_RUN_STATE: finished");
  // "done" becomes "completed". ended_at and updated_at both take the given time, and an absent
  // error leaves last_error NULL.
  ASSERT_TRUE(sessions::update_agent_run_finished(*db_, id, "done", "2024-01-01T00:00:09Z", std::nullopt));
  EXPECT_EQ(row(id), "completed|'2024-01-01T00:00:09Z'|2024-01-01T00:00:09Z|NULL|NULL\n");

  // Dumping the whole database before and after shows that a refused transition writes nothing
  // anywhere, not only in this row.
  const std::string before = cli(".dump");
  auto refused = sessions::update_agent_run_finished(*db_, id, "failed", "2024-01-01T00:00:10Z", "boom");
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error(), "INVALID_STATE_TRANSITION: completed -> failed");
  EXPECT_EQ(cli(".dump"), before);

  const std::string failing = run();
  // "error" becomes "failed", and the message is stored as last_error.
  ASSERT_TRUE(sessions::update_agent_run_finished(*db_, failing, "error", "2024-01-01T00:00:11Z", "LLM_CONFIG_ERROR: x"));
  EXPECT_EQ(row(failing), "failed|'2024-01-01T00:00:11Z'|2024-01-01T00:00:11Z|'LLM_CONFIG_ERROR: x'|NULL\n");

  // When the stored current state is unknown, the error names that state rather than the requested
  // one.
  cli("UPDATE agent_runs SET status = 'weird' WHERE id = " + q(failing) + ";");
  EXPECT_EQ(sessions::update_agent_run_finished(*db_, failing, "queued", "t", std::nullopt).error(),
            "INVALID_RUN_STATE: unknown current state 'weird'");
}

TEST_F(AgentRuns, FinishingClosesTheOpenItemsOfThePlan) {
  // The plan mixes pending, in-progress and completed items with a non-object entry. Its stats
  // carry an out-of-date total of 99.
  const json plan = {{"title", "keep me"},
                     {"plan", json::array({{{"step", "a"}, {"status", "pending"}},
                                           {{"step", "b"}, {"status", "in_progress"}},
                                           {{"step", "c"}, {"status", "completed"}},
                                           "not an item"})},
                     {"stats", {{"total", 99}}}};
  struct Case {
    std::string status;
    std::vector<std::string> items;
    json stats;
  };
  // "completed" turns every open item completed, giving 3 completed. "failed" and "canceled"
  // cancel only the in-progress item and leave the pending one alone, giving 1 completed. The
  // total is 4 in every case because the non-object entry is counted too.
  const Case cases[] = {
      {"completed", {"completed", "completed", "completed"},
       {{"completed", 3}, {"inProgress", 0}, {"total", 4}}},
      {"failed", {"pending", "canceled", "completed"}, {{"completed", 1}, {"inProgress", 0}, {"total", 4}}},
      {"canceled", {"pending", "canceled", "completed"}, {{"completed", 1}, {"inProgress", 0}, {"total", 4}}},
  };
  for (const auto& c : cases) {
    const std::string id = run();
    cli("UPDATE agent_runs SET active_plan_json = " + q(plan.dump()) + " WHERE id = " + q(id) + ";");
    ASSERT_TRUE(sessions::update_agent_run_finished(*db_, id, c.status, "2024-01-01T00:00:05Z", std::nullopt));
    auto loaded = sessions::load_agent_run(*db_, id);
    ASSERT_TRUE(loaded);
    const json& stored = *loaded->run.active_plan;
    for (size_t i = 0; i < c.items.size(); ++i) EXPECT_EQ(stored["plan"][i]["status"], c.items[i]) << c.status;
    EXPECT_EQ(stored["plan"][3], "not an item");
    EXPECT_EQ(stored["title"], "keep me");
    EXPECT_EQ(stored["stats"], c.stats);
    // Rewriting the plan adds one "agent.plan" event, numbered 1, whose payload equals the stored
    // plan.
    ASSERT_EQ(loaded->events.size(), 1u);
    EXPECT_EQ(loaded->events[0].event_type, "agent.plan");
    EXPECT_EQ(loaded->events[0].payload, stored);
    EXPECT_EQ(loaded->events[0].seq, 1);
    // The stats keys are stored in the order completed, inProgress, total.
    EXPECT_EQ(cli("SELECT active_plan_json LIKE '%\"stats\":{\"completed\":%,\"inProgress\":%,\"total\":4}%' FROM agent_runs WHERE id = " + q(id) + ";"),
              "1\n");
  }
}

TEST_F(AgentRuns, APlanWithNothingOpenIsNotRewritten) {
  // None of these plans is changed by a "failed" finish. The first has only a pending item, the
  // second has no "plan" key, the third has a "plan" that is not an array, and the fourth cannot
  // be read.
  const std::string unchanged_plans[] = {
      R"({"plan":[{"status":"completed"},{"status":"pending"}],"stats":{"total":7}})",
      R"({"steps":[{"status":"pending"}]})",
      R"({"plan":"not a list"})",
      "{broken",
  };
  for (const auto& plan : unchanged_plans) {
    const std::string id = run();
    cli("UPDATE agent_runs SET active_plan_json = " + q(plan) + " WHERE id = " + q(id) + ";");
    // "failed" leaves pending items alone, so the first plan has nothing to close.
    ASSERT_TRUE(sessions::update_agent_run_finished(*db_, id, "failed", "2024-01-01T00:00:05Z", "e"));
    // The stored text must come back byte for byte, and no event is added.
    EXPECT_EQ(cli("SELECT active_plan_json FROM agent_runs WHERE id = " + q(id) + ";"), plan + "\n");
    EXPECT_EQ(cli("SELECT count(*) FROM agent_events WHERE run_id = " + q(id) + ";"), "0\n");
  }
}

// A plan with one item still in progress, with `depth` levels of arrays and
// objects in all: the plan object, and in it one member of `depth - 1`
// arrays inside one another.
static std::string plan_nested(size_t depth) {
  // For example, depth 3 gives {"plan":[{"status":"in_progress"}],"notes":[[]]}: the object plus
  // two nested arrays.
  return R"({"plan":[{"status":"in_progress"}],"notes":)" + std::string(depth - 1, '[') +
         std::string(depth - 1, ']') + "}";
}

TEST_F(AgentRuns, APlanNestedTooDeeplyCountsAsNoPlanAndStaysAsStored) {
  struct Case {
    size_t depth;
    bool closed;
  };
  // 127 levels are read like any plan; from 128 on the plan cannot be read
  // and, as everywhere else, counts as absent: the run is finished all the
  // same, up to a depth that would exhaust the stack of a recursive reader.
  for (const Case& c : {Case{127, true}, Case{128, false}, Case{100'000, false}}) {
    SCOPED_TRACE(c.depth);
    const std::string id = run();
    const std::string plan = plan_nested(c.depth);
    cli("UPDATE agent_runs SET active_plan_json = " + q(plan) + " WHERE id = " + q(id) + ";");
    // The finish succeeds at every depth. Only the plan's handling differs.
    auto finished = sessions::update_agent_run_finished(*db_, id, "completed", "2024-01-01T00:00:05Z", std::nullopt);
    ASSERT_TRUE(finished) << finished.error();
    EXPECT_EQ(cli("SELECT status, ended_at FROM agent_runs WHERE id = " + q(id) + ";"),
              "completed|2024-01-01T00:00:05Z\n");
    if (c.closed) {
      EXPECT_EQ(cli("SELECT json_extract(active_plan_json, '$.plan[0].status') FROM agent_runs WHERE id = " +
                    q(id) + ";"),
                "completed\n");
      EXPECT_EQ(cli("SELECT type FROM agent_events WHERE run_id = " + q(id) + ";"), "agent.plan\n");
      continue;
    }
    // A plan too deep to read is left byte for byte as stored, and no event is added.
    EXPECT_EQ(cli("SELECT active_plan_json = " + q(plan) + " FROM agent_runs WHERE id = " + q(id) + ";"), "1\n");
    EXPECT_EQ(cli("SELECT count(*) FROM agent_events WHERE run_id = " + q(id) + ";"), "0\n");
    // Reading the run back treats such a plan as no plan.
    auto loaded = sessions::load_agent_run(*db_, id);
    ASSERT_TRUE(loaded) << loaded.error();
    EXPECT_FALSE(loaded->run.active_plan);
  }
}

TEST_F(AgentRuns, AnotherWriterOfTheSameRunNeverTakesAnEventsNumber) {
  // The sqlite3 program appends to the same run every 2 ms, taking its own
  // numbers inside its INSERT, while this connection appends 400 events.
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("sqlite3", "Debian package sqlite3"));
  const std::string id = run();
  // The peer is an interactive sqlite3 session on the same database file, fed SQL through its
  // standard input. PATH is fixed so env can find sqlite3.
  orvik_test::BackgroundProgram peer({"/usr/bin/env", "sqlite3", "-batch", file().string()},
                                     {"PATH=/usr/local/bin:/usr/bin:/bin"});
  ASSERT_TRUE(peer.started());
  // Its commits do not wait for the disk, so it holds the write lock only
  // for moments, however slow the disk; and it waits for the lock as long
  // as a commit of the run may take on a slow disk, not SQLite's usual 5
  // seconds, so that a busy disk never fails it.
  ASSERT_TRUE(peer.write(".timeout 60000\nPRAGMA synchronous=NORMAL;\n"));
  // done stops the writer thread. peer_events counts the statements written to the peer.
  std::atomic<bool> done = false;
  std::atomic<int> peer_events = 0;
  std::thread writer([&] {
    // The peer computes its number as the maximum plus one inside its own INSERT, so reading and
    // writing happen in one statement.
    const std::string insert =
        "INSERT INTO agent_events (run_id, seq, type, payload_json, created_at)"
        " SELECT " + q(id) + ", COALESCE(MAX(seq), 0) + 1, 'desktop.note', '{}', 't'"
        " FROM agent_events WHERE run_id = " + q(id) + ";\n";
    while (!done) {
      if (!peer.write(insert)) break;
      ++peer_events;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  });
  std::vector<int64_t> numbers;
  std::string error;
  // The loop stops at the first error so that the error is reported once.
  for (int i = 0; i < 400 && error.empty(); ++i) {
    auto seq = sessions::insert_agent_event(*db_, id, "workflow.node.started", {{"i", i}}, "2024-01-01T00:00:01Z");
    if (seq) {
      numbers.push_back(*seq);
    } else {
      error = seq.error();
    }
  }
  done = true;
  writer.join();
  // Closing the peer's input ends its session. An empty stderr means none of the peer's inserts
  // reported an error.
  peer.close_input();
  ASSERT_TRUE(peer.wait(std::chrono::seconds(30)));
  EXPECT_EQ(peer.stderr_text(), "");
  ASSERT_EQ(error, "");
  // More than 20 peer inserts means both writers really ran side by side.
  EXPECT_GT(peer_events.load(), 20);

  // Every number once, 1 to the count, each of ours where it said.
  const std::string count = cli("SELECT count(*) FROM agent_events WHERE run_id = " + q(id) + ";");
  // count ends in a newline, so substr strips it for the middle column. Matching distinct count,
  // minimum 1 and maximum count means the numbers run 1 to count with no gap and no repeat.
  EXPECT_EQ(cli("SELECT count(DISTINCT seq), min(seq), max(seq) FROM agent_events WHERE run_id = " + q(id) + ";"),
            count.substr(0, count.size() - 1) + "|1|" + count);
  // Every 37th of our events is checked: the event stored under the number it was given carries
  // our payload i.
  for (size_t i = 0; i < numbers.size(); i += 37) {
    EXPECT_EQ(cli("SELECT json_extract(payload_json, '$.i') FROM agent_events WHERE run_id = " + q(id) +
                  " AND seq = " + std::to_string(numbers[i]) + ";"),
              std::to_string(i) + "\n");
  }
}

TEST_F(AgentRuns, DeeplyNestedStoredJsonReadsAsAbsent) {
  const std::string id = run();
  // 100,000 nested arrays go into both the event payload and the trust metadata.
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  ASSERT_TRUE(sessions::insert_agent_event(*db_, id, "agent.state", {{"k", "v"}}, "2024-01-01T00:00:01Z"));
  cli("UPDATE agent_events SET payload_json = " + q(deep) + ";"
      "UPDATE agent_runs SET trust_meta_json = " + q(deep) + " WHERE id = " + q(id) + ";");
  auto loaded = sessions::load_agent_run(*db_, id);
  ASSERT_TRUE(loaded) << loaded.error();
  // Loading still succeeds: the trust metadata reads as absent and the payload as an empty object.
  EXPECT_FALSE(loaded->run.trust_meta);
  ASSERT_EQ(loaded->events.size(), 1u);
  EXPECT_EQ(loaded->events[0].payload, json::object());
  // Unreadable trust metadata never hides a running run.
  EXPECT_EQ(sessions::session_has_live_run(*db_, session_), true);
}

TEST(ReconcilePlan, LeavesOtherFinalStatesAndNonTextStatusesAlone) {
  json plan = {{"plan", json::array({{{"status", "in_progress"}}, {{"status", 3}}})}};
  const json original = plan;
  // Statuses that are not final change nothing and return false.
  EXPECT_FALSE(sessions::reconcile_finished_plan(plan, "paused"));
  EXPECT_FALSE(sessions::reconcile_finished_plan(plan, "queued"));
  EXPECT_EQ(plan, original);
  EXPECT_TRUE(sessions::reconcile_finished_plan(plan, "completed"));
  // A status that is not text is left as it is. It counts toward the total of 2 but not toward the
  // completed count of 1.
  EXPECT_EQ(plan["plan"][1]["status"], 3);
  EXPECT_EQ(plan["stats"], json({{"completed", 1}, {"inProgress", 0}, {"total", 2}}));
  json not_object = json::array();
  // A plan that is not an object cannot be reconciled and returns false.
  EXPECT_FALSE(sessions::reconcile_finished_plan(not_object, "completed"));
}
