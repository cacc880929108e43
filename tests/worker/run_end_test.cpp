// The end of a scheduled run while another client works on the same store:
// the desktop application edits the schedule at each moment of its turn, or
// the real sqlite3 program holds the store's write lock for longer than
// SQLite's 5-second wait, right where the dispatch writes next. The dispatch
// runs in this process, so that a hook on its own connections can tell the
// exact moment (a commit it has just made); the backend is the stand-in on
// 127.0.0.1.
#include <sqlite3.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "auth/mod.h"
#include "common/cancel.h"
#include "common/env.h"
#include "engine/worker/service.h"
#include "privacy_egress/config.h"
#include "privacy_egress/session/refresh.h"
#include "worker_fixture.h"

namespace {

using nlohmann::json;
using orvik_runtime::common::env::ScopedVar;
namespace service = orvik_lib::engine::worker::service;

// A moment in the dispatch's own writes: the first commit after a statement
// that `arms` it. `action` runs once, right after that commit, while the
// dispatch waits for it.
struct CommitHook {
  std::function<bool(std::string_view sql)> arms;
  std::function<void()> action;
  bool armed = false;
  bool fired = false;
};

std::mutex g_hook_mutex;
CommitHook* g_hook = nullptr;

int on_statement_end(unsigned, void*, void* statement, void*) {
  auto* stmt = static_cast<sqlite3_stmt*>(statement);
  std::function<void()> action;
  {
    std::lock_guard lock(g_hook_mutex);
    if (g_hook == nullptr || g_hook->fired) return 0;
    const char* sql = sqlite3_sql(stmt);
    if (g_hook->armed && sql != nullptr && std::string_view(sql) == "COMMIT") {
      g_hook->fired = true;
      action = g_hook->action;
    } else if (char* expanded = sqlite3_expanded_sql(stmt); expanded != nullptr) {
      if (g_hook->arms(expanded)) g_hook->armed = true;
      sqlite3_free(expanded);
    }
  }
  if (action) action();
  return 0;
}

// Installed on every connection this process opens from now on.
int trace_connection(sqlite3* db, const char**, const sqlite3_api_routines*) {
  sqlite3_trace_v2(db, SQLITE_TRACE_PROFILE, on_statement_end, nullptr);
  return SQLITE_OK;
}

// Right after a successful run's record: the first schedule has moved on,
// the next one's turn comes next.
bool after_a_runs_record(std::string_view sql) {
  return sql.starts_with("UPDATE schedule_definitions SET last_run_at = ");
}
// Right after the turn transaction: the session and the schedule run exist,
// the agent run does not yet.
bool after_the_turn(std::string_view sql) { return sql.starts_with("INSERT INTO schedule_runs"); }
// Right after the agent run ended: its final status and closing event are
// stored, its schedule run and schedule are not yet updated.
bool after_the_run_ends(std::string_view sql) {
  return sql.starts_with("INSERT INTO agent_events") && sql.find("'agent.run.finished'") != std::string_view::npos;
}

class RunEnd : public worker_test::WorkerTest {
 protected:
  void SetUp() override {
    WorkerTest::SetUp();
    for (const char* name : {"VITE_WEB_API_URL", "ORVIK_WEB_URL", "VITE_WEB_URL", "ORVIK_API_BASE_URL",
                             orvik_runtime::privacy_egress::kReceiptSecretVar,
                             orvik_runtime::privacy_egress::kOrganizationIdVar}) {
      vars_.push_back(std::make_unique<ScopedVar>(name, std::nullopt));
    }
    vars_.push_back(std::make_unique<ScopedVar>("HOME", home().string()));
    vars_.push_back(std::make_unique<ScopedVar>("ORVIK_CONFIG_DIR", config().string()));
    vars_.push_back(std::make_unique<ScopedVar>("ORVIK_WEB_API_URL", backend_.base_url()));
    vars_.push_back(std::make_unique<ScopedVar>("ORVIK_MACHINE_SECRET", "worker-test-machine-secret"));
    reset_process_state();
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(trace_connection));
  }

  void TearDown() override {
    sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(trace_connection));
    {
      std::lock_guard lock(g_hook_mutex);
      g_hook = nullptr;
    }
    if (lock_release_.joinable()) lock_release_.join();
    reset_process_state();
    vars_.clear();
  }

  static void reset_process_state() {
    orvik_runtime::auth::update_cache(std::nullopt);
    orvik_runtime::privacy_egress::reset_for_testing();
    orvik_runtime::privacy_egress::session::reset_refresh_record_for_testing();
  }

  // Runs `action` right after the first commit that follows a statement for
  // which `arms` holds.
  void at_commit_after(std::function<bool(std::string_view)> arms, std::function<void()> action) {
    std::lock_guard lock(g_hook_mutex);
    hook_ = CommitHook{std::move(arms), std::move(action)};
    g_hook = &hook_;
  }
  bool hook_fired() {
    std::lock_guard lock(g_hook_mutex);
    return hook_.fired;
  }

  // The real sqlite3 program takes the store's write lock; this returns once
  // the lock is held.
  void take_the_lock() {
    holder_ = std::make_unique<orvik_test::BackgroundProgram>(
        std::vector<std::string>{"/usr/bin/env", "sqlite3", "-bail", "-batch",
                                 (ws() / ".orvik/sessions.sqlite").string()},
        std::vector<std::string>{"PATH=" + path_});
    ASSERT_TRUE(holder_->write("BEGIN IMMEDIATE;\nSELECT 'locked';\n"));
    ASSERT_EQ(holder_->read_line(std::chrono::seconds(30)), "locked") << holder_->stderr_text();
  }
  void let_go_of_the_lock() {
    holder_->write("COMMIT;\n");
    holder_->close_input();
  }
  // Lets go of the lock once `now` is cancelled, or after `at_most`.
  void let_go_of_the_lock_when(orvik_runtime::common::CancellationToken now, std::chrono::milliseconds at_most) {
    lock_release_ = std::thread([this, now, at_most] {
      now.wait_for(at_most);
      let_go_of_the_lock();
    });
  }
  // The lock kept for 6.5 seconds, longer than SQLite's 5-second wait.
  void hold_the_lock_for_6_5_seconds() {
    take_the_lock();
    let_go_of_the_lock_when(orvik_runtime::common::CancellationToken{}, std::chrono::milliseconds(6500));
  }
  void expect_the_lock_was_held_and_let_go() {
    if (lock_release_.joinable()) lock_release_.join();
    ASSERT_TRUE(holder_);
    EXPECT_TRUE(holder_->wait(std::chrono::seconds(30)));
    EXPECT_EQ(holder_->stderr_text(), "");
  }

  // One dispatch in this process, as `dispatch-once` runs it.
  json dispatch(const orvik_runtime::common::CancellationToken& stop = orvik_runtime::common::CancellationToken{}) {
    auto result = service::dispatch_due_for_workspace_headless(ws().string(), "agentd:once", stop);
    EXPECT_TRUE(result) << (result ? "" : result.error());
    if (!result) return nullptr;
    return json{{"errors", result->errors},
                {"runIds", result->run_ids},
                {"schedulesDispatched", result->schedules_dispatched}};
  }

  // A dispatch that is stopped right after the commit that `arms` points
  // at, while another client takes the store's lock for 6.5 seconds.
  json dispatch_stopped_while_locked_after(bool (*arms)(std::string_view)) {
    orvik_runtime::common::CancellationToken stop;
    at_commit_after(arms, [&] {
      hold_the_lock_for_6_5_seconds();
      stop.cancel();
    });
    const json result = dispatch(stop);
    EXPECT_TRUE(hook_fired());
    expect_the_lock_was_held_and_let_go();
    return result;
  }

  // An answer whose head goes out at once and whose body waits for `during`.
  void answer_after(const std::function<void()>& during) {
    orvik_test::ScriptedAnswer answer;
    answer.body = R"({"id":"gen-1","model":"m","provider":"p","output":{"message":null,"text":"done"}})";
    backend_.push_answer(orvik_test::kGenerationPath, answer, during);
  }

 private:
  std::vector<std::unique_ptr<ScopedVar>> vars_;
  CommitHook hook_;
  std::unique_ptr<orvik_test::BackgroundProgram> holder_;
  std::thread lock_release_;
};

// When another client changes a schedule while the dispatch has it, the
// success keeps that client's kind, expression, zone, run time, next run
// and `enabled`, and writes only the run's own outcome.
struct Edit {
  const char* name;
  const char* start;  // SET clause making the schedule what it is when leased
  const char* edit;   // the desktop application's SET clause
  const char* after;  // cron_expr|run_at|timezone|enabled|next_run_at afterwards
};

void PrintTo(const Edit& edit, std::ostream* os) { *os << edit.name; }

enum class Moment { BeforeItsTurn, DuringItsRun, BetweenItsEndAndItsRecord };

void PrintTo(Moment moment, std::ostream* os) {
  *os << (moment == Moment::BeforeItsTurn  ? "BeforeItsTurn"
          : moment == Moment::DuringItsRun ? "DuringItsRun"
                                           : "BetweenItsEndAndItsRecord");
}

class EditWhileLeased : public RunEnd, public ::testing::WithParamInterface<std::tuple<Edit, Moment>> {};

TEST_P(EditWhileLeased, KeepsTheDesktopsChange) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("sqlite3", "Debian package sqlite3"));
  const auto& [edit, moment] = GetParam();
  seed({"--root", ws().string(), "--schedules", "2", "--prompt", "Digest"});
  const auto ids = rows("SELECT id FROM schedule_definitions ORDER BY next_run_at");
  ASSERT_EQ(ids.size(), 2u);
  // Before its turn: while the first schedule runs, the second is edited.
  const std::string target = moment == Moment::BeforeItsTurn ? ids[1] : ids[0];
  cli(std::string("UPDATE schedule_definitions SET ") + edit.start + " WHERE id = '" + target + "';");
  const std::string change = std::string("UPDATE schedule_definitions SET ") + edit.edit +
                             ", updated_at = strftime('%Y-%m-%dT%H:%M:%SZ', 'now') WHERE id = '" + target + "';";
  if (moment == Moment::BetweenItsEndAndItsRecord) {
    at_commit_after(after_the_run_ends, [&] { cli(change); });
  } else {
    answer_after([&] { cli(change); });
  }

  const json result = dispatch();
  EXPECT_EQ(result["errors"], json::array()) << result.dump();
  EXPECT_EQ(result["schedulesDispatched"], 2) << result.dump();
  if (moment == Moment::BetweenItsEndAndItsRecord) {
    EXPECT_TRUE(hook_fired());
  }
  EXPECT_EQ(rows("SELECT status FROM schedule_runs WHERE schedule_id = '" + target + "'"),
            std::vector<std::string>{"completed"});
  EXPECT_EQ(rows("SELECT cron_expr, run_at, timezone, enabled, next_run_at FROM schedule_definitions WHERE id = '" +
                 target + "'"),
            std::vector<std::string>{edit.after});
  EXPECT_EQ(rows("SELECT last_run_at IS NOT NULL, last_error, failure_count, lease_owner FROM schedule_definitions"
                 " WHERE id = '" + target + "'"),
            std::vector<std::string>{"1|NULL|0|NULL"});
  // Neither schedule is due again: the edited one waits for the next run
  // that the desktop application set.
  const json again = dispatch();
  EXPECT_EQ(again["schedulesDispatched"], 0) << again.dump();
  EXPECT_EQ(backend_.count(orvik_test::kGenerationPath), 2u);
}

const Edit kEdits[] = {
    {"ExpressionZoneAndNextRun", "cron_expr = '0 0 0 * * *', timezone = 'Asia/Seoul'",
     "cron_expr = '0 0 12 * * *', timezone = 'UTC', next_run_at = '2027-03-03T12:00:00Z'",
     "0 0 12 * * *|NULL|UTC|1|2027-03-03T12:00:00Z"},
    {"OneTimeToDaily", "cron_expr = NULL, run_at = next_run_at",
     "cron_expr = '0 0 9 * * *', run_at = NULL, next_run_at = '2027-03-04T09:00:00Z'",
     "0 0 9 * * *|NULL|UTC|1|2027-03-04T09:00:00Z"},
    {"DailyToOneTime", "cron_expr = '0 0 9 * * *'",
     "cron_expr = NULL, run_at = '2027-05-05T09:00:00Z', next_run_at = '2027-05-05T09:00:00Z'",
     "NULL|2027-05-05T09:00:00Z|UTC|1|2027-05-05T09:00:00Z"},
};

INSTANTIATE_TEST_SUITE_P(
    Worker, EditWhileLeased,
    ::testing::Combine(::testing::ValuesIn(kEdits),
                       ::testing::Values(Moment::BeforeItsTurn, Moment::DuringItsRun,
                                         Moment::BetweenItsEndAndItsRecord)),
    [](const ::testing::TestParamInfo<std::tuple<Edit, Moment>>& info) {
      std::ostringstream moment;
      PrintTo(std::get<1>(info.param), &moment);
      return std::string(std::get<0>(info.param).name) + moment.str();
    });

// Another client holds the store's write lock for 6.5 seconds right where
// the dispatch writes next (on the first of two schedules). The step waits
// for it: no run is lost or counted as failed, and no due time runs again.
struct LockedMoment {
  const char* name;
  bool (*arms)(std::string_view);
};

void PrintTo(const LockedMoment& moment, std::ostream* os) { *os << moment.name; }

class LockedAt : public RunEnd, public ::testing::WithParamInterface<LockedMoment> {};

TEST_P(LockedAt, CostsNeitherARunNorASecondRunOfItsDueTime) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("sqlite3", "Debian package sqlite3"));
  seed({"--root", ws().string(), "--schedules", "2", "--prompt", "Digest"});
  at_commit_after(GetParam().arms, [this] { hold_the_lock_for_6_5_seconds(); });

  const json result = dispatch();
  ASSERT_TRUE(hook_fired());
  expect_the_lock_was_held_and_let_go();
  ASSERT_TRUE(result.is_object());
  EXPECT_EQ(result["errors"], json::array()) << result.dump();
  EXPECT_EQ(result["schedulesDispatched"], 2);
  const auto run_ids = rows("SELECT id FROM agent_runs ORDER BY created_at");
  ASSERT_EQ(run_ids.size(), 2u);
  EXPECT_EQ(result["runIds"], json(run_ids));
  EXPECT_EQ(rows("SELECT status, last_error FROM agent_runs"),
            (std::vector<std::string>{"completed|NULL", "completed|NULL"}));
  EXPECT_EQ(rows("SELECT r.status, r.error_message FROM schedule_runs r JOIN schedule_definitions d"
                 " ON d.id = r.schedule_id ORDER BY d.name"),
            (std::vector<std::string>{"completed|NULL", "completed|NULL"}));
  EXPECT_EQ(rows("SELECT count(*) FROM schedule_runs r JOIN agent_runs a ON a.id = r.run_id"),
            std::vector<std::string>{"2"});
  EXPECT_EQ(rows("SELECT failure_count, last_error, backoff_until, lease_owner, lease_until, next_run_at > last_run_at"
                 " FROM schedule_definitions"),
            (std::vector<std::string>{"0|NULL|NULL|NULL|NULL|1", "0|NULL|NULL|NULL|NULL|1"}));
  const json again = dispatch();
  EXPECT_EQ(again["schedulesDispatched"], 0) << again.dump();
  EXPECT_EQ(backend_.count(orvik_test::kGenerationPath), 2u);
}

INSTANTIATE_TEST_SUITE_P(Worker, LockedAt,
                         ::testing::Values(LockedMoment{"AfterTheTurn", after_the_turn},
                                           LockedMoment{"AfterTheRunEnds", after_the_run_ends},
                                           LockedMoment{"BeforeTheNextTurn", after_a_runs_record}),
                         [](const ::testing::TestParamInfo<LockedMoment>& info) { return info.param.name; });

// A stop comes while the dispatch waits for another client's lock to record
// a failed run: once the lock is gone, the schedule is left exactly as it
// was before the dispatch, as after any stop, and the result is returned.
TEST_F(RunEnd, AStopWhileTheStoreIsLockedAtARunsEndLeavesTheScheduleAsItWas) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("sqlite3", "Debian package sqlite3"));
  seed({"--root", ws().string(), "--prompt", "Digest"});
  const std::string id = rows("SELECT id FROM schedule_definitions").at(0);
  const std::string schedule = ".mode quote\nSELECT * FROM schedule_definitions;";
  const std::string before = cli(schedule);
  backend_.push_answer(orvik_test::kGenerationPath,
                       orvik_test::ScriptedAnswer::error(400, "MODEL_NOT_ALLOWED", "model is not enabled"));
  const json result = dispatch_stopped_while_locked_after(after_the_run_ends);
  ASSERT_TRUE(result.is_object());
  const std::string error = rows("SELECT last_error FROM agent_runs").at(0);
  EXPECT_NE(error.find("MODEL_NOT_ALLOWED"), std::string::npos) << error;
  EXPECT_EQ(result["errors"], json::array({"schedule:" + id + ":" + error}));
  EXPECT_EQ(rows("SELECT status, error_message FROM schedule_runs"), std::vector<std::string>{"failed|" + error});
  EXPECT_EQ(cli(schedule), before);
}

// A stop comes while another client holds the lock right after the first
// run was recorded: the schedule not yet started gets its lease back once
// the lock is gone, exactly as it was before the dispatch.
TEST_F(RunEnd, AStopWhileTheStoreIsLockedGivesTheOthersTheirLeasesBack) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("sqlite3", "Debian package sqlite3"));
  seed({"--root", ws().string(), "--schedules", "2", "--prompt", "Digest"});
  const auto ids = rows("SELECT id FROM schedule_definitions ORDER BY next_run_at");
  ASSERT_EQ(ids.size(), 2u);
  const std::string second = ".mode quote\nSELECT * FROM schedule_definitions WHERE id = '" + ids[1] + "';";
  const std::string before = cli(second);
  const json result = dispatch_stopped_while_locked_after(after_a_runs_record);
  ASSERT_TRUE(result.is_object());
  EXPECT_EQ(result["errors"], json::array()) << result.dump();
  EXPECT_EQ(result["schedulesDispatched"], 1);
  EXPECT_EQ(rows("SELECT schedule_id, status FROM schedule_runs"), std::vector<std::string>{ids[0] + "|completed"});
  EXPECT_EQ(cli(second), before);
  EXPECT_EQ(backend_.count(orvik_test::kGenerationPath), 1u);
}

// A lock that outlasts the schedule's lease is a store failure: the dispatch
// ends with it (`dispatch-once` writes it as its error), also after a stop,
// and writes nothing more. The schedule keeps the lease it can no longer
// use until the lease runs out, nothing counted; then it is due again. The
// lease is made to run out by the dispatch's own clock.
TEST_F(RunEnd, ALockThatOutlastsTheLeaseEndsTheDispatchWithItsError) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("sqlite3", "Debian package sqlite3"));
  seed({"--root", ws().string(), "--prompt", "Digest"});
  const std::string next_run = rows("SELECT next_run_at FROM schedule_definitions").at(0);
  orvik_runtime::common::ManualClock clock(orvik_runtime::common::system_clock().now());
  orvik_runtime::common::CancellationToken stop;
  // Held until the dispatch has given up, but not forever: a dispatch that
  // went on waiting would get the lock after 30 seconds and succeed.
  orvik_runtime::common::CancellationToken given_up;
  at_commit_after(after_the_run_ends, [&] {
    take_the_lock();
    let_go_of_the_lock_when(given_up, std::chrono::seconds(30));
    clock.advance(std::chrono::seconds(121));
    stop.cancel();
  });

  auto result = service::dispatch_due_for_workspace_headless(ws().string(), "agentd:once", stop, clock);
  given_up.cancel();
  ASSERT_TRUE(hook_fired());
  expect_the_lock_was_held_and_let_go();
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error(), "database is locked");
  EXPECT_EQ(rows("SELECT status FROM agent_runs"), std::vector<std::string>{"completed"});
  EXPECT_EQ(rows("SELECT status FROM schedule_runs"), std::vector<std::string>{"running"});
  EXPECT_EQ(rows("SELECT lease_owner IS NOT NULL, failure_count, last_error, last_run_at, next_run_at"
                 " FROM schedule_definitions"),
            std::vector<std::string>{"1|0|NULL|NULL|" + next_run});
}

}  // namespace
