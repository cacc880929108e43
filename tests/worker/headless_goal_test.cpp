// The headless goal run's own steps: model overrides, and how a failed or
// cancelled run is ended and recorded.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "common/env.h"
#include "core/headless_goal.h"
#include "sessions/agent_runs.h"
#include "sessions/session_core.h"
#include "sessions/store.h"
#include "sessions/workflow.h"
#include "support/child.h"
#include "support/temp_dir.h"

namespace {

namespace hg = orvik_runtime::core::headless_goal;
namespace sessions = orvik_runtime::sessions;

// Each case runs apply_chat_overrides on a base of "configured" and "low". A model override is
// trimmed, and only the trimmed text after its last colon is used, so " a:b: c " gives "c". An
// override that leaves nothing, such as "ends-with:" or "   ", keeps the configured model. The
// effort override is trimmed as well (" high " gives "high"), and a blank effort keeps "low".
TEST(HeadlessGoal, ModelAndEffortOverrides) {
  orvik_runtime::llm::LlmChatConfig base;
  base.model = "configured";
  base.reasoning_effort = "low";
  // A std::nullopt model or effort means the request carries no override; want_effort is optional
  // because it is compared with the optional reasoning_effort of the result.
  struct Case {
    std::optional<std::string> model;
    std::optional<std::string> effort;
    std::string want_model;
    std::optional<std::string> want_effort;
  } cases[] = {
      {std::nullopt, std::nullopt, "configured", "low"},
      {"provider:gpt-x", std::nullopt, "gpt-x", "low"},
      {" a:b: c ", " high ", "c", "high"},
      {"ends-with:", "   ", "configured", "low"},
      {"   ", std::nullopt, "configured", "low"},
      {"plain", "medium", "plain", "medium"},
  };
  for (const auto& c : cases) {
    hg::HeadlessGoalReq req;
    req.model = c.model;
    req.reasoning_effort = c.effort;
    auto out = hg::apply_chat_overrides(base, req);
    EXPECT_EQ(out.model, c.want_model) << c.model.value_or("<none>");
    EXPECT_EQ(out.reasoning_effort, c.want_effort);
  }
}

// Each test gets a fresh store in a temporary folder, with one session of kind "schedule_run" and
// a request aimed at it.
class Finalize : public ::testing::Test {
 protected:
  void SetUp() override {
    auto db = sessions::open_session_db(dir_.path());
    ASSERT_TRUE(db) << db.error();
    auto session = sessions::create_session_with_kind(*db, "t", "schedule_run");
    ASSERT_TRUE(session);
    req_.workspace_root = dir_.path();
    req_.session_id = session->id;
    req_.goal = "goal";
    req_.display_message = "[Schedule] x";
    req_.source = "worker_schedule";
  }
  orvik_test::TempDir dir_;
  // This member is declared after dir_ and initialized from it, so members must keep this order.
  // The settings are then read from and created in the temporary folder, not the user's.
  orvik_runtime::common::env::ScopedVar config_dir_{"ORVIK_CONFIG_DIR", (dir_ / "config").string()};
  hg::HeadlessGoalReq req_;
};

// Only the exact text "CANCELED" ends a run as cancelled. Lower case or surrounding spaces make it
// a failure. The output text uses the trimmed error, and a blank error gives "Automation failed.",
// while the result, the stored run and its closing event keep the error untrimmed.
TEST_F(Finalize, FailureAndCancellationTexts) {
  struct Case {
    std::string error;
    hg::RunStatus status;
    std::string stored_status;
    std::string text;
  } cases[] = {
      {"CANCELED", hg::RunStatus::Cancelled, "cancelled", "Automation cancelled."},
      {"canceled", hg::RunStatus::Failed, "failed", "Automation failed: canceled"},
      {" CANCELED", hg::RunStatus::Failed, "failed", "Automation failed: CANCELED"},
      {"  boom  ", hg::RunStatus::Failed, "failed", "Automation failed: boom"},
      {"   ", hg::RunStatus::Failed, "failed", "Automation failed."},
  };
  for (const auto& c : cases) {
    // A new run in the same session is possible on each pass only because the previous run was
    // finalized; a session with a live run is refused, as ABusySession shows.
    auto run = hg::create_run_and_seed_messages(req_);
    ASSERT_TRUE(run) << run.error();
    auto res = hg::finalize_failure(req_, run->id, c.error, std::string("m"));
    ASSERT_TRUE(res) << res.error();
    EXPECT_EQ(res->status, c.status) << c.error;
    EXPECT_EQ(res->output_text, c.text);
    EXPECT_EQ(res->error, c.error);
    auto db = sessions::open_session_db(dir_.path());
    auto stored = sessions::load_agent_run(*db, run->id);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->run.status, c.stored_status);
    EXPECT_EQ(stored->run.last_error, c.error);  // kept untrimmed
    // The closing event must be the last one stored, and it repeats the stored status and the
    // untrimmed error.
    const auto& last = stored->events.back();
    EXPECT_EQ(last.event_type, "agent.run.finished");
    EXPECT_EQ(last.payload["error"], c.error);
    EXPECT_EQ(last.payload["status"], c.stored_status);
  }
}

// The answer comes only from the latest checkpoint of the node task_main. A missing checkpoint,
// whitespace-only text or a non-string text all fall back to "Automation completed.", and a real
// answer is returned untrimmed (" done ").
TEST_F(Finalize, ACompletedRunWithoutAnAnswerSaysAutomationCompleted) {
  struct Case {
    const char* name;
    std::optional<nlohmann::json> task_main;  // the latest snapshot of task_main
    std::string text;
  } const cases[] = {
      {"no snapshot of task_main", std::nullopt, "Automation completed."},
      {"blank answer", nlohmann::json{{"output", {{"text", " \n\t"}}}}, "Automation completed."},
      {"answer not a text", nlohmann::json{{"output", {{"text", 3}}}}, "Automation completed."},
      {"an answer", nlohmann::json{{"output", {{"text", " done "}}}}, " done "},
  };
  for (const auto& c : cases) {
    auto run = hg::create_run_and_seed_messages(req_);
    ASSERT_TRUE(run) << run.error();
    auto db = sessions::open_session_db(dir_.path());
    ASSERT_TRUE(db);
    // Another node's answer never stands in for task_main's.
    ASSERT_TRUE(sessions::insert_run_checkpoint(*db, run->id, "other", nlohmann::json{{"output", {{"text", "no"}}}},
                                                "2030-01-01T00:00:00Z"));
    if (c.task_main) {
      ASSERT_TRUE(sessions::insert_run_checkpoint(*db, run->id, "task_main", *c.task_main, "2030-01-01T00:00:00Z"));
    }
    auto res = hg::finalize_run(req_, run->id, "m", orvik_runtime::Result<uint64_t>(1));
    ASSERT_TRUE(res) << res.error();
    EXPECT_EQ(res->status, hg::RunStatus::Completed) << c.name;
    EXPECT_EQ(res->output_text, c.text) << c.name;
    EXPECT_FALSE(res->error) << c.name;
    auto stored = sessions::load_agent_run(*db, run->id);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->run.status, "completed") << c.name;
  }
}

// Another client refuses the closing event (here with a trigger, as any
// client of the file could add): the run's end is not recorded at all, so
// no run ever shows a final status without its closing event.
TEST_F(Finalize, ARefusedClosingEventLeavesTheRunUnfinished) {
  // The trigger is created by the separate sqlite3 program on the same store file, outside this
  // process's connections.
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("sqlite3", "Debian package sqlite3"));
  const auto refused = orvik_test::run(
      {"sqlite3", "-batch", sessions::session_db_path(dir_.path()).string()},
      "CREATE TRIGGER refuse_closing_event BEFORE INSERT ON agent_events WHEN NEW.type = 'agent.run.finished'"
      " BEGIN SELECT RAISE(ABORT, 'closing events are refused here'); END;");
  // A zero exit is the only sign here that the trigger was created, so the cases below depend on
  // it.
  ASSERT_EQ(refused.exit_code, 0) << refused.stderr_data;
  struct Case {
    const char* name;
    std::function<orvik_runtime::Result<hg::HeadlessGoalRes>(const std::string&)> finish;
  };
  const Case cases[] = {
      {"completed", [&](const std::string& id) { return hg::finalize_run(req_, id, "m", orvik_runtime::Result<uint64_t>(1)); }},
      {"failed", [&](const std::string& id) { return hg::finalize_failure(req_, id, "boom", std::string("m")); }},
      {"cancelled", [&](const std::string& id) { return hg::finalize_failure(req_, id, "CANCELED", std::nullopt); }},
  };
  for (const Case& c : cases) {
    auto run = hg::create_run_and_seed_messages(req_);
    ASSERT_TRUE(run) << run.error();
    // Each ending must fail with the trigger's text and leave the run "running", with no end time,
    // no last error and no closing event: the status and the closing event are written together or
    // not at all.
    auto res = c.finish(run->id);
    ASSERT_FALSE(res) << c.name;
    EXPECT_EQ(res.error(), "closing events are refused here") << c.name;
    auto db = sessions::open_session_db(dir_.path());
    ASSERT_TRUE(db);
    auto stored = sessions::load_agent_run(*db, run->id);
    ASSERT_TRUE(stored) << stored.error();
    EXPECT_EQ(stored->run.status, "running") << c.name;
    EXPECT_FALSE(stored->run.ended_at) << c.name;
    EXPECT_FALSE(stored->run.last_error) << c.name;
    for (const auto& e : stored->events) EXPECT_NE(e.event_type, "agent.run.finished") << c.name;
    // The next case needs a session without a live run.
    auto session = sessions::create_session_with_kind(*db, "t", "schedule_run");
    ASSERT_TRUE(session);
    req_.session_id = session->id;
  }
}

// The busy check comes before any run is created. An unknown session id is refused with its own
// text.
TEST_F(Finalize, ABusySessionIsRefusedBeforeAnythingIsWritten) {
  auto first = hg::create_run_and_seed_messages(req_);
  ASSERT_TRUE(first);
  auto second = hg::create_run_and_seed_messages(req_);
  ASSERT_FALSE(second);
  EXPECT_EQ(second.error(), "SESSION_BUSY: the session already has a turn in flight");
  req_.session_id = "no-such-session";
  auto missing = hg::create_run_and_seed_messages(req_);
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error(), "Session not found");
}

// A missing model is not an error result. run_headless_goal returns a Failed run whose error and
// output text carry the configuration error.
TEST_F(Finalize, MissingModelIsAConfigurationError) {
  // No settings file: it is created with its defaults, which name no model.
  auto run = hg::run_headless_goal(req_);
  ASSERT_TRUE(run) << run.error();
  EXPECT_EQ(run->status, hg::RunStatus::Failed);
  EXPECT_EQ(run->error, "LLM_CONFIG_ERROR: LLM model not configured");
  EXPECT_EQ(run->output_text, "Automation failed: LLM_CONFIG_ERROR: LLM model not configured");
  // The settings file is created under dir_/"config", because the fixture points ORVIK_CONFIG_DIR
  // there.
  EXPECT_TRUE(std::filesystem::exists(dir_ / "config/global_llm_settings.json"));
  auto db = sessions::open_session_db(dir_.path());
  auto stored = sessions::load_agent_run(*db, run->run_id);
  // No model-selected event is stored, because selection fails before any model is chosen.
  for (const auto& e : stored->events) EXPECT_NE(e.event_type, "agent.model.selected");
}

TEST_F(Finalize, TextsThatAreNotUtf8AreRefusedBeforeAnythingIsWritten) {
  // The byte 0xff can never appear in valid UTF-8.
  const std::string invalid = std::string("Hel") + char(0xff) + "lo";
  struct Case {
    std::string field;
    std::function<void(hg::HeadlessGoalReq&)> set;
  };
  const Case cases[] = {
      {"goal", [&](hg::HeadlessGoalReq& r) { r.goal = invalid; }},
      {"display message", [&](hg::HeadlessGoalReq& r) { r.display_message = invalid; }},
      {"skill name", [&](hg::HeadlessGoalReq& r) { r.skill_name = invalid; }},
      {"model", [&](hg::HeadlessGoalReq& r) { r.model = invalid; }},
  };
  for (const Case& c : cases) {
    // Each case works on a copy of req_, so it changes only the one field it names.
    hg::HeadlessGoalReq req = req_;
    c.set(req);
    auto run = hg::run_headless_goal(req);
    ASSERT_FALSE(run) << c.field;
    // The error names the field, so each case checks which field was validated.
    EXPECT_EQ(run.error(), "The run's " + c.field + " is not valid UTF-8 text");
  }
  auto db = sessions::open_session_db(dir_.path());
  // No live run in the session after all four refusals shows that none of them created a run.
  auto busy = sessions::session_has_live_run(*db, req_.session_id);
  ASSERT_TRUE(busy);
  EXPECT_FALSE(*busy);
}

}  // namespace
