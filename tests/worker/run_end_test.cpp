// The end of a scheduled run while another client works on the same store:
// the desktop application edits the schedule at each moment of its turn, or
// the real sqlite3 program holds the store's write lock for longer than
// SQLite's 5-second wait, right where the dispatch writes next. The dispatch
// runs in this process, so that a hook on its own connections can tell the
// exact moment (a commit it has just made); the backend is the stand-in on
// 127.0.0.1.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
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
#include "sessions/schedule_retry.h"
#include "commit_hook.h"
#include "lock_watch.h"
#include "support/moment.h"
#include "worker_fixture.h"

namespace {

using nlohmann::json;
using orvik_runtime::common::env::ScopedVar;
namespace service = orvik_lib::engine::worker::service;

// Right after a successful run's record: the first schedule has moved on,
// the next one's turn comes next.
bool after_a_runs_record(std::string_view sql) {
  return sql.starts_with("UPDATE schedule_definitions SET last_run_at = ");
}
// Right after the turn transaction: the session and the schedule run exist,
// the agent run does not yet.
bool after_the_turn(std::string_view sql) { return sql.starts_with("INSERT INTO schedule_runs"); }
// Right after the agent run ended: its final status and closing event are
// stored, with its schedule run and the schedule's update in the same
// transaction.
bool after_the_run_ends(std::string_view sql) {
  return sql.starts_with("INSERT INTO agent_events") && sql.find("'agent.run.finished'") != std::string_view::npos;
}

using worker_test::Arms;

// Right after a run event of type `type` was stored: the statement that
// follows its insert (the touch of the run's updated time) arms the hook.
Arms after_the_event(std::string type) {
  return [type = "'" + type + "'", seen = false](std::string_view sql) mutable {
    if (sql.starts_with("INSERT INTO agent_events")) seen = sql.find(type) != std::string_view::npos;
    return seen && sql.starts_with("UPDATE agent_runs SET updated_at");
  };
}
// Right after the run was created with its first messages: the model choice
// and the workflow's graph are stored next.
Arms after_the_run_is_created() { return after_the_event("agent.state"); }
// While the model call is in flight: the node's start is stored, its end
// with the answer comes next.
Arms while_the_model_answers() { return after_the_event("workflow.node.started"); }
// Right after the node ended: the workflow's closing event and the run's
// end come next.
Arms after_the_node_ends() { return after_the_event("workflow.node.completed"); }
// Right after the workflow's closing event: the run's end comes next.
Arms after_the_workflow_completes() { return after_the_event("workflow.completed"); }
// Right after the node failed: the run's failed end comes next.
Arms after_the_node_fails() { return after_the_event("workflow.node.failed"); }
Arms after_the_turn_is_written() { return after_the_turn; }
Arms after_the_run_is_recorded() { return after_a_runs_record; }
Arms after_the_run_has_ended() { return after_the_run_ends; }

// The statement with which a write step takes the store's lock.
bool begins_a_write(std::string_view sql) { return sql == "BEGIN IMMEDIATE"; }
// The statement with which an open of the store drops an index that an
// older version added, which needs the store's lock.
bool drops_an_index(std::string_view sql) { return sql.starts_with("DROP INDEX"); }

// When the other client lets go of the lock it took, counted from a moment
// of the dispatch that finds it: `hold` after the first try of a step that
// finds it taken (the step is then seen waiting for it), or, with
// `attempts` set, `hold` after that many attempts have given up on it, each
// seen at the end of a statement that `found` matches (with the lock held,
// such a statement can only end without it). Whatever comes, the lock goes
// once the dispatch has ended.
struct LetGo {
  std::chrono::milliseconds hold{0};
  int attempts = 0;
  bool (*found)(std::string_view sql) = begins_a_write;
};
LetGo a_while_after_a_step_waits(std::chrono::milliseconds hold) { return {hold}; }
LetGo once_attempts_gave_up(int attempts, bool (*found)(std::string_view sql) = begins_a_write,
                            std::chrono::milliseconds hold = std::chrono::milliseconds(0)) {
  return {hold, attempts, found};
}

// A clock that follows the real one at a distance, which the test may take
// away while the dispatch runs (from any thread): the dispatch's time then
// jumps, as a long wait would move it, while other processes keep real time.
class FollowingClock final : public orvik_runtime::common::Clock {
 public:
  explicit FollowingClock(std::chrono::seconds behind) : offset_ns_(-std::chrono::nanoseconds(behind).count()) {}
  orvik_runtime::common::SysNanos now() const override {
    return orvik_runtime::common::system_clock().now() + std::chrono::nanoseconds(offset_ns_.load());
  }
  void catch_up() { offset_ns_ = 0; }

 private:
  std::atomic<int64_t> offset_ns_;
};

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
    hook_.emplace();
    lock_watch_.emplace();
  }

  void TearDown() override {
    hook_.reset();
    lock_moment_came();
    lock_watch_.reset();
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
  void at_commit_after(worker_test::Arms arms, std::function<void()> action) {
    hook_->at_commit_after(std::move(arms), std::move(action));
  }
  bool hook_fired() { return hook_->fired(); }

  // The real sqlite3 program takes the store's write lock, after running
  // `first` (statements without output); this returns once the lock is held.
  void take_the_lock(const std::string& first = "") {
    holder_ = std::make_unique<orvik_test::BackgroundProgram>(
        std::vector<std::string>{"/usr/bin/env", "sqlite3", "-bail", "-batch",
                                 (ws() / ".orvik/sessions.sqlite").string()},
        std::vector<std::string>{"PATH=" + path_});
    ASSERT_TRUE(holder_->write(first + "BEGIN IMMEDIATE;\nSELECT 'locked';\n"));
    ASSERT_EQ(holder_->read_line(std::chrono::seconds(30)), "locked") << holder_->stderr_text();
  }
  void let_go_of_the_lock() {
    holder_->write("COMMIT;\n");
    holder_->close_input();
  }
  // Lets go of the lock and returns once the other client has committed. Its
  // connection stays open (as the desktop application's does), so that its
  // close, the last one, does not fold the journal back into the file (which
  // locks it for a moment) while the dispatch goes on.
  void let_go_of_the_lock_now() {
    ASSERT_TRUE(holder_->write("COMMIT;\nSELECT 'released';\n"));
    ASSERT_EQ(holder_->read_line(std::chrono::seconds(30)), "released");
  }

  // Arranges for the lock, held now, to go as `let_go` says; `given_up`,
  // when set, runs at each attempt that gave up on it (on the dispatch's
  // thread, with the count so far). Call lock_moment_came() once the
  // dispatch has ended. Should the moment not come, the lock goes after a
  // minute of real time all the same (and lock_moment_came() says so), so
  // that a test whose step waits for good fails instead of hanging.
  void let_go_of_the_lock_as(const LetGo& let_go, std::function<void(int)> given_up = {}) {
    moment_ = orvik_runtime::common::CancellationToken{};
    dispatched_ = orvik_runtime::common::CancellationToken{};
    moment_came_ = std::make_shared<std::atomic<bool>>(false);
    const auto came = [moment = moment_, flag = moment_came_] {
      *flag = true;
      moment.cancel();
    };
    lock_release_ = std::thread([this, moment = moment_, dispatched = dispatched_, hold = let_go.hold] {
      if (moment.wait_for(orvik_test::Moment::kLongest)) dispatched.wait_for(hold);
      let_go_of_the_lock();
    });
    if (let_go.attempts == 0) {
      lock_watch_->on_next_wait(came);
      return;
    }
    at_each_attempt_that_gives_up(let_go.found, [attempts = let_go.attempts, given_up, came](int count) {
      if (given_up) given_up(count);
      if (count < attempts) return true;
      came();
      return false;
    });
  }
  // Whether the moment that lets go of the lock came while the dispatch ran;
  // lets go of it now in any case.
  bool lock_moment_came() {
    dispatched_.cancel();
    moment_.cancel();
    if (lock_release_.joinable()) lock_release_.join();
    return moment_came_ && *moment_came_;
  }

  // Runs `then` at the end of each statement that `found` matches and that
  // ends outside a transaction, with the count so far, for as long as it
  // returns true. With the store locked by another client, those are the
  // attempts that gave up on the lock.
  void at_each_attempt_that_gives_up(bool (*found)(std::string_view sql), std::function<bool(int)> then,
                                     int count = 0) {
    at_commit_after(found, [this, found, then, count] {
      if (then(count + 1)) at_each_attempt_that_gives_up(found, then, count + 1);
    });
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
  // at, while another client takes the store's lock until the first attempt
  // of the step that finds it has given up, after SQLite's 5-second wait.
  json dispatch_stopped_while_locked_after(Arms arms) {
    orvik_runtime::common::CancellationToken stop;
    bool locked = false;
    at_commit_after(std::move(arms), [&] {
      take_the_lock();
      let_go_of_the_lock_as(once_attempts_gave_up(1));
      locked = true;
      stop.cancel();
    });
    const json result = dispatch(stop);
    EXPECT_TRUE(locked);
    EXPECT_TRUE(lock_moment_came());
    expect_the_lock_was_held_and_let_go();
    return result;
  }

  // One dispatch in this process with a clock that moves only by `ahead`,
  // right after the commit that `arms` points at, where another client takes
  // the store's lock (after running `first`) and lets go of it as `let_go`
  // says.
  orvik_runtime::Result<orvik_lib::engine::worker::ipc::DispatchDueData> dispatch_locked_at(
      Arms arms, std::chrono::seconds ahead, const LetGo& let_go, const std::string& first = "") {
    orvik_runtime::common::ManualClock clock(orvik_runtime::common::system_clock().now());
    bool locked = false;
    at_commit_after(std::move(arms), [&] {
      take_the_lock(first);
      let_go_of_the_lock_as(let_go);
      locked = true;
      clock.advance(ahead);
    });
    auto result = service::dispatch_due_for_workspace_headless(ws().string(), "agentd:once", {}, clock);
    EXPECT_TRUE(locked);
    EXPECT_TRUE(lock_moment_came());
    expect_the_lock_was_held_and_let_go();
    return result;
  }

  // One dispatch in this process whose next step after the commit that
  // `arms` points at finds another client's lock within the lease and
  // waits for it, until the lock outlasts the lease: right after that
  // commit the other client takes the lock (after running `first`) while
  // the dispatch's clock stands 3 seconds before the lease's end; once the
  // step's attempt has given up on the lock at the lease's end (seen at the
  // end of the statement that `let_go.found` matches), the clock jumps to
  // `past` after the lease began, and the lock goes as `let_go` says, or at
  // once when the dispatch has ended. `found_it` says whether a step found
  // it.
  orvik_runtime::Result<orvik_lib::engine::worker::ipc::DispatchDueData> dispatch_locked_past_the_lease(
      Arms arms, std::chrono::seconds past, const LetGo& let_go, bool* found_it, const std::string& first = "") {
    using std::chrono::seconds;
    constexpr seconds kBeforeTheEnd{118};
    orvik_runtime::common::ManualClock clock(orvik_runtime::common::system_clock().now());
    bool found = false;
    at_commit_after(std::move(arms), [&, past] {
      take_the_lock(first);
      clock.advance(kBeforeTheEnd);
      let_go_of_the_lock_as(let_go, [&, past](int count) {
        if (count > 1) return;
        clock.advance(past - kBeforeTheEnd);
        found = true;
      });
    });
    auto result = service::dispatch_due_for_workspace_headless(ws().string(), "agentd:once", {}, clock);
    *found_it = found;
    if (found) {
      EXPECT_TRUE(lock_moment_came());
    } else {
      lock_moment_came();
    }
    expect_the_lock_was_held_and_let_go();
    return result;
  }

  // Sees the statements of this process find the store's write lock taken.
  std::optional<worker_test::LockWatchScope> lock_watch_;

  // An answer whose head goes out at once and whose body waits for `during`.
  void answer_after(const std::function<void()>& during) {
    orvik_test::ScriptedAnswer answer;
    answer.body = R"({"id":"gen-1","model":"m","provider":"p","output":{"message":null,"text":"done"}})";
    backend_.push_answer(orvik_test::kGenerationPath, answer, during);
  }

 private:
  std::vector<std::unique_ptr<ScopedVar>> vars_;
  std::optional<worker_test::CommitHookScope> hook_;
  std::unique_ptr<orvik_test::BackgroundProgram> holder_;
  std::thread lock_release_;
  orvik_runtime::common::CancellationToken moment_;
  orvik_runtime::common::CancellationToken dispatched_;
  std::shared_ptr<std::atomic<bool>> moment_came_;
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

// BeforeItsEnd: between the workflow's last step and the transaction of
// the run's end, which writes its record too.
enum class Moment { BeforeItsTurn, DuringItsRun, BeforeItsEnd };

void PrintTo(Moment moment, std::ostream* os) {
  *os << (moment == Moment::BeforeItsTurn  ? "BeforeItsTurn"
          : moment == Moment::DuringItsRun ? "DuringItsRun"
                                           : "BeforeItsEnd");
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
  if (moment == Moment::BeforeItsEnd) {
    at_commit_after(after_the_workflow_completes(), [&] { cli(change); });
  } else {
    answer_after([&] { cli(change); });
  }

  const json result = dispatch();
  EXPECT_EQ(result["errors"], json::array()) << result.dump();
  EXPECT_EQ(result["schedulesDispatched"], 2) << result.dump();
  if (moment == Moment::BeforeItsEnd) {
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
                                         Moment::BeforeItsEnd)),
    [](const ::testing::TestParamInfo<std::tuple<Edit, Moment>>& info) {
      std::ostringstream moment;
      PrintTo(std::get<1>(info.param), &moment);
      return std::string(std::get<0>(info.param).name) + moment.str();
    });

// Another client holds the store's write lock right where the dispatch
// writes next (on the first of two schedules), for longer than SQLite's
// 5-second wait: until the step's first attempt has given up on it. The
// step tries again and gets it: no run is lost or counted as failed, and no
// due time runs again.
// The dispatch's clock never moves meanwhile: how long a step goes on
// waiting depends on the lease's end by that clock, not on the clock moving.
// When another client (an older version) has just added an index that
// this worker drops, the next open of the store sets it up again and needs
// the lock: right before the run's answer is read, that read waits too, and
// the run keeps its answer.
struct LockedMoment {
  const char* name;
  Arms (*arms)();
  // What the other client runs before it takes the lock.
  const char* first = "";
  // The statement that finds the lock.
  bool (*found)(std::string_view sql) = begins_a_write;
};

void PrintTo(const LockedMoment& moment, std::ostream* os) { *os << moment.name; }

class LockedAt : public RunEnd, public ::testing::WithParamInterface<LockedMoment> {};

TEST_P(LockedAt, CostsNeitherARunNorASecondRunOfItsDueTime) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("sqlite3", "Debian package sqlite3"));
  seed({"--root", ws().string(), "--schedules", "2", "--prompt", "Digest"});
  auto dispatched =
      dispatch_locked_at(GetParam().arms(), std::chrono::seconds(0), once_attempts_gave_up(1, GetParam().found),
                         GetParam().first);
  ASSERT_TRUE(dispatched) << dispatched.error();
  const json result{{"errors", dispatched->errors},
                    {"runIds", dispatched->run_ids},
                    {"schedulesDispatched", dispatched->schedules_dispatched}};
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
  // Every run has all its records, none lost to the lock: the model's
  // answer on its node and in its assistant message, and every event.
  for (const std::string& run_id : run_ids) {
    EXPECT_EQ(rows("SELECT type FROM agent_events WHERE run_id = '" + run_id + "' ORDER BY seq"),
              (std::vector<std::string>{"agent.state", "agent.model.selected", "workflow.node.started",
                                        "workflow.node.completed", "workflow.completed", "agent.run.finished"}));
  }
  EXPECT_EQ(rows("SELECT n.status, json_extract(n.output_json, '$.text'), m.content FROM workflow_nodes n"
                 " JOIN agent_runs a ON a.id = n.run_id"
                 " JOIN session_messages m ON m.session_id = a.session_id AND m.role = 'assistant'"
                 " ORDER BY m.content"),
            (std::vector<std::string>{"completed|echo: Digest #1|echo: Digest #1",
                                      "completed|echo: Digest #2|echo: Digest #2"}));
  const json again = dispatch();
  EXPECT_EQ(again["schedulesDispatched"], 0) << again.dump();
  EXPECT_EQ(backend_.count(orvik_test::kGenerationPath), 2u);
}

INSTANTIATE_TEST_SUITE_P(Worker, LockedAt,
                         ::testing::Values(LockedMoment{"AfterTheTurn", after_the_turn_is_written},
                                           LockedMoment{"AfterTheRunIsCreated", after_the_run_is_created},
                                           LockedMoment{"WhileTheModelAnswers", while_the_model_answers},
                                           LockedMoment{"AfterTheNodeEnds", after_the_node_ends},
                                           LockedMoment{"AfterTheWorkflowCompletes", after_the_workflow_completes},
                                           LockedMoment{"AfterTheWorkflowCompletesWithAnIndexToDrop",
                                                        after_the_workflow_completes,
                                                        "CREATE INDEX idx_sessions_legacy_summary ON sessions(id);\n",
                                                        drops_an_index},
                                           LockedMoment{"AfterTheRunEnds", after_the_run_has_ended},
                                           LockedMoment{"BeforeTheNextTurn", after_the_run_is_recorded}),
                         [](const ::testing::TestParamInfo<LockedMoment>& info) { return info.param.name; });

// A stop comes while the dispatch waits for another client's lock to record
// a failed run's end (its node has failed): once the lock is gone, the run
// ends and the schedule is left exactly as it was before the dispatch, as
// after any stop, and the result is returned.
TEST_F(RunEnd, AStopWhileTheStoreIsLockedAtARunsEndLeavesTheScheduleAsItWas) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("sqlite3", "Debian package sqlite3"));
  seed({"--root", ws().string(), "--prompt", "Digest"});
  const std::string id = rows("SELECT id FROM schedule_definitions").at(0);
  const std::string schedule = ".mode quote\nSELECT * FROM schedule_definitions;";
  const std::string before = cli(schedule);
  backend_.push_answer(orvik_test::kGenerationPath,
                       orvik_test::ScriptedAnswer::error(400, "MODEL_NOT_ALLOWED", "model is not enabled"));
  const json result = dispatch_stopped_while_locked_after(after_the_node_fails());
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

// Another client's lock that lasts past the schedule's 120-second lease.
// Found within the lease: another client holds the store's lock from a
// moment of a run until 130 seconds after the lease began (the step that
// finds the lock waits for it within the lease and gives up at its end;
// then the dispatch's clock jumps to 130 seconds, and the lock goes as
// `let_go` says). The run ends failed with "database is locked"; its end,
// its schedule run (failed, linked to the run) and the lease's return are
// written once the lock goes. The lock is not the schedule's failure: it is
// exactly as it was, due again, and the next dispatch runs it. A run whose
// end was written before the lock (its record with it) loses nothing to it.
// Found after the lease: the run outlived its lease for its own reasons (a
// slow answer: the dispatch's clock jumps 130 seconds at a moment of the
// run) and then finds the lock at its next step (taken at that moment).
// That step waits for the lock as any writer does, SQLite's 5 seconds: a
// lock that goes a while after the step is seen waiting for it costs the
// run nothing, and its record moves the schedule on; only a lock that
// outlasts those 5 seconds (it goes once the step has given up) ends the
// run as above.
struct PastTheLease {
  const char* name;
  Arms (*arms)();
  LetGo let_go;
  // The run's events after "agent.state" and before "agent.run.finished".
  std::vector<std::string> events;
  // Its node's status, answer and error (none when its graph was not stored).
  std::vector<std::string> node;
  bool completed = false;
  // Whether the step that finds the lock begins after the lease's end.
  bool begun_after_the_lease = false;
};

void PrintTo(const PastTheLease& moment, std::ostream* os) { *os << moment.name; }

class ALockPastTheLease : public RunEnd, public ::testing::WithParamInterface<PastTheLease> {};

TEST_P(ALockPastTheLease, CostsTheRunOnlyWhenItsWaitRunsOut) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("sqlite3", "Debian package sqlite3"));
  const PastTheLease& moment = GetParam();
  seed({"--root", ws().string(), "--prompt", "Digest"});
  const std::string id = rows("SELECT id FROM schedule_definitions").at(0);
  const std::string schedule = ".mode quote\nSELECT * FROM schedule_definitions;";
  const std::string before = cli(schedule);
  bool found = false;
  auto result = moment.begun_after_the_lease
                    ? dispatch_locked_at(moment.arms(), std::chrono::seconds(130), moment.let_go)
                    : dispatch_locked_past_the_lease(moment.arms(), std::chrono::seconds(130), moment.let_go, &found);
  ASSERT_TRUE(result) << result.error();
  if (!moment.begun_after_the_lease) {
    EXPECT_EQ(found, !moment.completed);
  }
  const std::string run_id = rows("SELECT id FROM agent_runs").at(0);
  EXPECT_EQ(result->run_ids, std::vector<std::string>{run_id});
  EXPECT_EQ(result->schedules_dispatched, 1u);
  std::vector<std::string> events = {"agent.state"};
  events.insert(events.end(), moment.events.begin(), moment.events.end());
  events.push_back("agent.run.finished");
  EXPECT_EQ(rows("SELECT type FROM agent_events WHERE run_id = '" + run_id + "' ORDER BY seq"), events);
  EXPECT_EQ(rows("SELECT status, json_extract(output_json, '$.text'), json_extract(output_json, '$.error')"
                 " FROM workflow_nodes"),
            moment.node);
  EXPECT_EQ(rows("SELECT count(*) FROM agent_runs WHERE status = 'running'"), std::vector<std::string>{"0"});
  if (moment.completed) {
    EXPECT_EQ(result->errors, std::vector<std::string>{});
    EXPECT_EQ(rows("SELECT status, last_error FROM agent_runs"), std::vector<std::string>{"completed|NULL"});
    EXPECT_EQ(rows("SELECT content FROM session_messages WHERE role = 'assistant'"),
              std::vector<std::string>{"echo: Digest"});
    EXPECT_EQ(rows("SELECT status, error_message, run_id FROM schedule_runs"),
              std::vector<std::string>{"completed|NULL|" + run_id});
    EXPECT_EQ(rows("SELECT failure_count, lease_owner, next_run_at > last_run_at FROM schedule_definitions"),
              std::vector<std::string>{"0|NULL|1"});
    EXPECT_EQ(dispatch()["schedulesDispatched"], 0);
    EXPECT_EQ(backend_.count(orvik_test::kGenerationPath), 1u);
    return;
  }
  EXPECT_EQ(result->errors, std::vector<std::string>{"schedule:" + id + ":database is locked"});
  EXPECT_EQ(rows("SELECT status, last_error FROM agent_runs"), std::vector<std::string>{"failed|database is locked"});
  EXPECT_EQ(rows("SELECT json_extract(payload_json, '$.status') || '|' || json_extract(payload_json, '$.error')"
                 " FROM agent_events WHERE type = 'agent.run.finished'"),
            std::vector<std::string>{"failed|database is locked"});
  EXPECT_EQ(rows("SELECT status, error_message, run_id FROM schedule_runs"),
            std::vector<std::string>{"failed|database is locked|" + run_id});
  EXPECT_EQ(cli(schedule), before);

  // Due again at once: the next dispatch runs it.
  const json again = dispatch();
  EXPECT_EQ(again["errors"], json::array()) << again.dump();
  EXPECT_EQ(again["schedulesDispatched"], 1);
}

const std::vector<std::string> kEveryStep = {"agent.model.selected", "workflow.node.started", "workflow.node.completed",
                                             "workflow.completed"};
const std::vector<std::string> kAnswered = {"completed|echo: Digest|NULL"};

// Found within the lease: locks that go 1.5 s after the step gave up at the
// lease's end, and ones that go only once the run's end has given up on
// them too, where one attempt of SQLite's 5-second wait after the lease
// would not do: the run's end is tried again until the lock goes. Found
// after it: locks that go 1.5 s after the step is seen waiting, within
// SQLite's wait, and ones that go once the step has given up, past it.
const LetGo kAfterTheLeasesEnd = once_attempts_gave_up(1, begins_a_write, std::chrono::milliseconds(1500));
const LetGo kAfterTheRunsEndGaveUp = once_attempts_gave_up(2);
const LetGo kWithinSqlitesWait = a_while_after_a_step_waits(std::chrono::milliseconds(1500));
const LetGo kPastSqlitesWait = once_attempts_gave_up(1);

INSTANTIATE_TEST_SUITE_P(
    Worker, ALockPastTheLease,
    ::testing::Values(
        PastTheLease{"AfterTheRunIsCreated", after_the_run_is_created, kAfterTheLeasesEnd, {}, {}},
        PastTheLease{"WhileTheModelAnswers", while_the_model_answers, kAfterTheRunsEndGaveUp,
                     {"agent.model.selected", "workflow.node.started", "workflow.node.failed"},
                     {"failed|NULL|database is locked"}},
        PastTheLease{"AfterTheNodeEnds", after_the_node_ends, kAfterTheRunsEndGaveUp,
                     {"agent.model.selected", "workflow.node.started", "workflow.node.completed"}, kAnswered},
        PastTheLease{"AfterTheWorkflowCompletes", after_the_workflow_completes, kAfterTheLeasesEnd, kEveryStep,
                     kAnswered},
        PastTheLease{"AfterTheRunEnds", after_the_run_has_ended, kAfterTheLeasesEnd, kEveryStep, kAnswered, true},
        PastTheLease{"OutlivedAtTheModelChoice", after_the_run_is_created, kWithinSqlitesWait, kEveryStep,
                     kAnswered, true, true},
        PastTheLease{"OutlivedAtTheNodesEnd", while_the_model_answers, kWithinSqlitesWait, kEveryStep, kAnswered,
                     true, true},
        PastTheLease{"OutlivedAtTheWorkflowsEnd", after_the_node_ends, kWithinSqlitesWait, kEveryStep, kAnswered,
                     true, true},
        PastTheLease{"OutlivedAtTheRunsEnd", after_the_workflow_completes, kWithinSqlitesWait, kEveryStep,
                     kAnswered, true, true},
        PastTheLease{"OutlivedAtTheNodesEndPastSqlitesWait", while_the_model_answers, kPastSqlitesWait,
                     {"agent.model.selected", "workflow.node.started", "workflow.node.failed"},
                     {"failed|NULL|database is locked"}, false, true},
        PastTheLease{"OutlivedAtTheRunsEndPastSqlitesWait", after_the_workflow_completes, kPastSqlitesWait,
                     kEveryStep, kAnswered, false, true}),
    [](const ::testing::TestParamInfo<PastTheLease>& info) { return info.param.name; });

// A lock found within the lease that outlasts it by one more lease length
// too: what could not be written is left as it is, and standard error says
// what; the dispatch fails with the lock's text (`dispatch-once` exits 1
// with it). The dispatch's clock jumps to 241 seconds once the step has
// found the lock, so that every wait but the one of SQLite's time that a
// write begun after the lease has is over at once. The run's end and its
// record are one transaction: both stay unwritten.
struct LockedForGood {
  const char* name;
  Arms (*arms)();
};

void PrintTo(const LockedForGood& moment, std::ostream* os) { *os << moment.name; }

class LockOutlastsTheRecord : public RunEnd, public ::testing::WithParamInterface<LockedForGood> {};

TEST_P(LockOutlastsTheRecord, LeavesItAsItIsAndSaysSo) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("sqlite3", "Debian package sqlite3"));
  const LockedForGood& moment = GetParam();
  seed({"--root", ws().string(), "--prompt", "Digest"});
  const std::string id = rows("SELECT id FROM schedule_definitions").at(0);
  const std::string next_run = rows("SELECT next_run_at FROM schedule_definitions").at(0);
  // Held until the record's attempt has given up too: a dispatch that went
  // on trying would then get the lock and succeed.
  bool found = false;
  testing::internal::CaptureStderr();
  auto result = dispatch_locked_past_the_lease(moment.arms(), std::chrono::seconds(241), once_attempts_gave_up(2),
                                               &found);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(found);
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error(), "database is locked");
  const std::string run_id = rows("SELECT id FROM agent_runs").at(0);
  const std::string schedule_run_id = rows("SELECT id FROM schedule_runs").at(0);
  EXPECT_EQ(rows("SELECT status FROM agent_runs"), std::vector<std::string>{"running"});
  EXPECT_EQ(rows("SELECT status FROM schedule_runs"), std::vector<std::string>{"running"});
  EXPECT_EQ(rows("SELECT lease_owner IS NOT NULL, failure_count, last_error, last_run_at, next_run_at"
                 " FROM schedule_definitions"),
            std::vector<std::string>{"1|0|NULL|NULL|" + next_run});
  std::string left = "[orvik-agentd] schedule " + id + ": the store stayed locked past the time for the run's record"
                     " (database is locked): its run " + run_id + " stays running, its schedule run " +
                     schedule_run_id + " stays running and the schedule keeps its lease until it runs out\n";
  EXPECT_NE(said.find(left), std::string::npos) << said;
}

INSTANTIATE_TEST_SUITE_P(Worker, LockOutlastsTheRecord,
                         ::testing::Values(LockedForGood{"WhileTheModelAnswers", while_the_model_answers},
                                           LockedForGood{"AfterTheWorkflowCompletes", after_the_workflow_completes}),
                         [](const ::testing::TestParamInfo<LockedForGood>& info) { return info.param.name; });

// A lock that ends right after the lease, with a second worker run as it
// goes: the first worker's step has given up at the lease's end (the lock
// goes right after that attempt, the first to give up once the lease has
// ended by the first worker's clock, and the second worker runs the due
// time while the first waits there), so its run ends failed with the lock's
// text (its schedule run linked to it), and its record leaves the schedule
// to the second worker. The due time completes once. The first dispatch's
// clock runs 118 seconds behind the real one until the lock is taken, so
// that its lease ends, by both workers' clocks, two seconds or so after
// that.
TEST_F(RunEnd, ALockEndingJustAfterTheLeaseLetsItsDueTimeCompleteOnce) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("sqlite3", "Debian package sqlite3"));
  seed({"--root", ws().string(), "--prompt", "Digest"});
  cli("UPDATE schedule_definitions SET next_run_at = '2000-01-01T00:00:00Z';");
  FollowingClock clock(std::chrono::seconds(118));
  orvik_runtime::common::ProcessOutput second_worker;
  bool locked = false;
  bool let_go = false;
  at_commit_after(while_the_model_answers(), [&] {
    take_the_lock();
    locked = true;
    clock.catch_up();
    auto until = orvik_runtime::sessions::parse_utc_timestamp(rows("SELECT lease_until FROM schedule_definitions").at(0));
    ASSERT_TRUE(until);
    const orvik_runtime::common::SysNanos lease_end = until->seconds + std::chrono::seconds(1);
    at_each_attempt_that_gives_up(begins_a_write, [&, lease_end](int) {
      if (clock.now() < lease_end) return true;
      let_go = true;
      let_go_of_the_lock_now();
      second_worker = run_dispatch_once();
      return false;
    });
  });
  auto result = service::dispatch_due_for_workspace_headless(ws().string(), "agentd:once", {}, clock);
  ASSERT_TRUE(locked);
  ASSERT_TRUE(let_go);
  ASSERT_TRUE(result) << result.error();
  ASSERT_EQ(second_worker.exit_code, 0) << second_worker.stderr_data;
  const json second_result = json::parse(second_worker.stdout_data, nullptr, false);
  const std::string id = rows("SELECT id FROM schedule_definitions").at(0);
  const std::string first_run = result->run_ids.at(0);
  EXPECT_EQ(result->errors, std::vector<std::string>{"schedule:" + id + ":database is locked"});
  EXPECT_EQ(second_result["errors"], json::array()) << second_worker.stdout_data;
  EXPECT_EQ(second_result["schedulesDispatched"], 1) << second_worker.stdout_data;
  ASSERT_EQ(second_result["runIds"].size(), 1u) << second_worker.stdout_data;
  const std::string second_run = second_result["runIds"][0];
  EXPECT_EQ(rows("SELECT id, status, last_error FROM agent_runs ORDER BY status"),
            (std::vector<std::string>{second_run + "|completed|NULL", first_run + "|failed|database is locked"}));
  EXPECT_EQ(rows("SELECT run_id, status, error_message FROM schedule_runs ORDER BY status"),
            (std::vector<std::string>{second_run + "|completed|NULL", first_run + "|failed|database is locked"}));
  // Moved on once, by the second worker: not due again.
  EXPECT_EQ(rows("SELECT failure_count, lease_owner, next_run_at > last_run_at FROM schedule_definitions"),
            std::vector<std::string>{"0|NULL|1"});
  EXPECT_EQ(dispatch()["schedulesDispatched"], 0);
  EXPECT_EQ(backend_.count(orvik_test::kGenerationPath), 2u);
}

// A step that began within the lease and gives up on a lock at the lease's
// end ends the run there, even a step whose own failure the run would
// ignore (the model choice's event), or a read (the run's answer, when the
// store must be set up again for it: another client, an older version, has
// just added an index that this worker drops), and even when the lock goes
// right after it: nothing of the run is done after the lease. The run ends failed with the step's
// text of the lock, its schedule run says so, and the schedule is exactly
// as it was, due again.
struct GaveUpAt {
  const char* name;
  Arms (*arms)();
  // What the other client runs before it takes the lock.
  const char* first;
  // The statement that finds the lock when the step gives up on it.
  bool (*found_locked)(std::string_view sql);
  // The run's error, its events and how often the model was called.
  const char* error;
  std::vector<std::string> events;
  size_t model_calls;
};

void PrintTo(const GaveUpAt& step, std::ostream* os) { *os << step.name; }

class AStepThatGivesUpOnALock : public RunEnd, public ::testing::WithParamInterface<GaveUpAt> {};

TEST_P(AStepThatGivesUpOnALock, EndsTheRunThere) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("sqlite3", "Debian package sqlite3"));
  const GaveUpAt& step = GetParam();
  seed({"--root", ws().string(), "--prompt", "Digest"});
  const std::string id = rows("SELECT id FROM schedule_definitions").at(0);
  const std::string schedule = ".mode quote\nSELECT * FROM schedule_definitions;";
  const std::string before = cli(schedule);
  // The lock goes right after the step's attempt found it, at the lease's
  // end.
  bool found = false;
  auto result = dispatch_locked_past_the_lease(step.arms(), std::chrono::seconds(121),
                                               once_attempts_gave_up(1, step.found_locked), &found, step.first);
  ASSERT_TRUE(found);
  ASSERT_TRUE(result) << result.error();
  const std::string run_id = rows("SELECT id FROM agent_runs").at(0);
  const std::string error = step.error;
  EXPECT_EQ(result->errors, std::vector<std::string>{"schedule:" + id + ":" + error});
  EXPECT_EQ(result->run_ids, std::vector<std::string>{run_id});
  EXPECT_EQ(backend_.count(orvik_test::kGenerationPath), step.model_calls);
  EXPECT_EQ(rows("SELECT type FROM agent_events WHERE run_id = '" + run_id + "' ORDER BY seq"), step.events);
  EXPECT_EQ(rows("SELECT status, last_error FROM agent_runs"), std::vector<std::string>{"failed|" + error});
  EXPECT_EQ(rows("SELECT role, content FROM session_messages WHERE role = 'assistant'"),
            std::vector<std::string>{"assistant|Automation failed: " + error});
  EXPECT_EQ(rows("SELECT status, error_message, run_id FROM schedule_runs"),
            std::vector<std::string>{"failed|" + error + "|" + run_id});
  EXPECT_EQ(cli(schedule), before);
}

INSTANTIATE_TEST_SUITE_P(
    Worker, AStepThatGivesUpOnALock,
    ::testing::Values(
        GaveUpAt{"TheModelChoice", after_the_run_is_created, "",
                 begins_a_write, "database is locked",
                 {"agent.state", "agent.run.finished"}, 0},
        GaveUpAt{"TheAnswersRead", after_the_workflow_completes,
                 "CREATE INDEX idx_sessions_legacy_summary ON sessions(id);\n",
                 drops_an_index,
                 "Failed to drop index idx_sessions_legacy_summary: database is locked",
                 {"agent.state", "agent.model.selected", "workflow.node.started", "workflow.node.completed",
                  "workflow.completed", "agent.run.finished"},
                 1}),
    [](const ::testing::TestParamInfo<GaveUpAt>& info) { return info.param.name; });

// The run's record is written in a savepoint of its end: when the store
// refuses the record (here another client's trigger refuses the schedule's
// update), the run's end is stored all the same, the record is not written
// in part, and the dispatch fails with the store's text.
TEST_F(RunEnd, ARecordTheStoreRefusesLeavesTheRunsEndStoredAndTheRecordUnwritten) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("sqlite3", "Debian package sqlite3"));
  seed({"--root", ws().string(), "--prompt", "Digest"});
  cli("CREATE TRIGGER refuse_record BEFORE UPDATE OF last_run_at ON schedule_definitions"
      " BEGIN SELECT RAISE(ABORT, 'record refused'); END;");
  const std::string schedule = ".mode quote\nSELECT * FROM schedule_definitions;";
  auto result = service::dispatch_due_for_workspace_headless(ws().string(), "agentd:once");
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error(), "record refused");
  EXPECT_EQ(rows("SELECT status FROM agent_runs"), std::vector<std::string>{"completed"});
  EXPECT_EQ(rows("SELECT type FROM agent_events WHERE type = 'agent.run.finished'"),
            std::vector<std::string>{"agent.run.finished"});
  EXPECT_EQ(rows("SELECT status, run_id, ended_at FROM schedule_runs"), std::vector<std::string>{"running|NULL|NULL"});
  EXPECT_EQ(rows("SELECT lease_owner IS NOT NULL, last_run_at FROM schedule_definitions"),
            std::vector<std::string>{"1|NULL"});
}

// Only a lock of the store is left uncounted: a run whose error merely ends
// in SQLite's text of a lock (the gateway refused the request with the
// message "database is locked") is the schedule's failure like any other,
// counted, with its back-off.
TEST_F(RunEnd, AnErrorThatOnlyReadsLikeALockIsCounted) {
  // Its next occurrence far off, so that the failure is retried after the
  // first back-off.
  seed({"--root", ws().string(), "--prompt", "Digest", "--cron", "0 0 0 1 1 * 2099"});
  const std::string id = rows("SELECT id FROM schedule_definitions").at(0);
  backend_.push_answer(orvik_test::kGenerationPath,
                       orvik_test::ScriptedAnswer::error(400, "UPSTREAM_STORE_FAILED", "database is locked"));
  const json result = dispatch();
  const std::string run_id = rows("SELECT id FROM agent_runs").at(0);
  const std::string error = rows("SELECT last_error FROM agent_runs").at(0);
  EXPECT_TRUE(error.starts_with("UPSTREAM_STORE_FAILED: database is locked")) << error;
  EXPECT_EQ(result["errors"], json::array({"schedule:" + id + ":" + error})) << result.dump();
  EXPECT_EQ(rows("SELECT status, error_message FROM schedule_runs"), std::vector<std::string>{"failed|" + error});
  EXPECT_EQ(rows("SELECT failure_count, last_error, lease_owner,"
                 " backoff_until = strftime('%Y-%m-%dT%H:%M:%SZ', last_run_at, '+300 seconds')"
                 " FROM schedule_definitions"),
            std::vector<std::string>{"1|" + error + "|NULL|1"});
  EXPECT_EQ(dispatch()["schedulesDispatched"], 0);
}

// With nothing due, leasing writes nothing and needs no lock: a dispatch
// while another client holds the store's write lock answers at once.
TEST_F(RunEnd, NothingDueNeedsNoLock) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("sqlite3", "Debian package sqlite3"));
  seed({"--root", ws().string(), "--prompt", "Digest"});
  cli("UPDATE schedule_definitions SET next_run_at = '2999-01-01T00:00:00Z';");
  take_the_lock();
  const json result = dispatch();
  // No statement of the dispatch found the lock taken, so none waited.
  EXPECT_EQ(lock_watch_->waits(), 0u);
  let_go_of_the_lock();
  expect_the_lock_was_held_and_let_go();
  EXPECT_EQ(result["schedulesDispatched"], 0) << result.dump();
  EXPECT_EQ(result["errors"], json::array()) << result.dump();
}

// A next run of "now", as SQLite's date functions read it, is the
// dispatch's own clock: with that clock an hour behind the system's, a
// schedule at "now" runs and is recorded at the clock's time, and one a
// second after the clock does not run (the system's time has long passed
// it).
TEST_F(RunEnd, NowIsTheDispatchsOwnClock) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("sqlite3", "Debian package sqlite3"));
  seed({"--root", ws().string(), "--schedules", "2", "--prompt", "Digest"});
  const auto behind =
      std::chrono::floor<std::chrono::seconds>(orvik_runtime::common::system_clock().now() - std::chrono::hours(1));
  orvik_runtime::common::ManualClock clock(behind);
  const std::string clock_time = orvik_runtime::common::now_utc_seconds(clock);
  const std::string a_second_later = orvik_runtime::common::format_utc_seconds(behind + std::chrono::seconds(1));
  cli("UPDATE schedule_definitions SET next_run_at = 'Now' WHERE name = 'Daily digest 1';"
      "UPDATE schedule_definitions SET next_run_at = '" + a_second_later + "' WHERE name = 'Daily digest 2';");
  auto result = service::dispatch_due_for_workspace_headless(ws().string(), "agentd:once", {}, clock);
  ASSERT_TRUE(result) << result.error();
  EXPECT_EQ(result->errors, std::vector<std::string>{});
  EXPECT_EQ(result->run_ids.size(), 1u);
  EXPECT_EQ(rows("SELECT name, last_run_at FROM schedule_definitions ORDER BY name"),
            (std::vector<std::string>{"Daily digest 1|" + clock_time, "Daily digest 2|NULL"}));
}

// A run's end and its record are one commit: at the moment the run's end is
// stored, its schedule run and its schedule already say how it ended. So no
// lock can come between the two, hold the record past the lease and let
// another worker lease the due time of a run that stands completed.
struct EndedAs {
  const char* name;
  bool model_fails;
  // The schedule run's status and the schedule's failure count and lease,
  // as another client sees them right after that commit.
  std::vector<std::string> seen;
};

void PrintTo(const EndedAs& end, std::ostream* os) { *os << end.name; }

class RunsEnd : public RunEnd, public ::testing::WithParamInterface<EndedAs> {};

TEST_P(RunsEnd, IsOneCommitWithItsRecord) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("sqlite3", "Debian package sqlite3"));
  const EndedAs& end = GetParam();
  seed({"--root", ws().string(), "--prompt", "Digest", "--cron", "0 0 0 1 1 * 2099"});
  if (end.model_fails) {
    backend_.push_answer(orvik_test::kGenerationPath,
                         orvik_test::ScriptedAnswer::error(400, "MODEL_NOT_ALLOWED", "model is not enabled"));
  }
  std::vector<std::string> seen;
  bool written_again = false;
  at_commit_after(after_the_run_ends, [&] {
    seen = rows("SELECT r.status || '|' || d.failure_count || '|' || (d.lease_owner IS NULL)"
                " FROM schedule_runs r JOIN schedule_definitions d ON d.id = r.schedule_id");
    // Nothing of the record is written again after it.
    at_commit_after([](std::string_view sql) { return sql.starts_with("UPDATE schedule_runs"); },
                    [&] { written_again = true; });
  });
  const json result = dispatch();
  EXPECT_EQ(seen, end.seen);
  EXPECT_FALSE(written_again);
  EXPECT_EQ(result["schedulesDispatched"], 1) << result.dump();
}

INSTANTIATE_TEST_SUITE_P(Worker, RunsEnd,
                         ::testing::Values(EndedAs{"Completed", false, {"completed|0|1"}},
                                           EndedAs{"Failed", true, {"failed|1|1"}}),
                         [](const ::testing::TestParamInfo<EndedAs>& info) { return info.param.name; });

// Leasing holds no lease yet: it makes one attempt with SQLite's 5-second
// wait, whether the lock is there before the dispatch or is taken between
// the selection of the due schedules and their leases, and then fails with
// nothing run and every schedule exactly as it was, while the lock is still
// held (it goes once the dispatch has ended, or at a second attempt, which
// would then get it). (That the leases are one transaction, so that no
// failure among them leaves some taken, the store's own tests show.)
TEST_F(RunEnd, LeasingMakesOneAttemptWithSqlitesWait) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("sqlite3", "Debian package sqlite3"));
  seed({"--root", ws().string(), "--schedules", "2", "--prompt", "Digest"});
  const std::string schedules = ".mode quote\nSELECT * FROM schedule_definitions ORDER BY id;";
  const std::string before = cli(schedules);
  for (const bool before_the_dispatch : {true, false}) {
    SCOPED_TRACE(before_the_dispatch ? "a lock before the dispatch" : "a lock taken after the selection");
    int attempts = 0;
    const auto hold = [&] {
      take_the_lock();
      let_go_of_the_lock_as(once_attempts_gave_up(2), [&](int count) { attempts = count; });
    };
    if (before_the_dispatch) {
      hold();
    } else {
      at_commit_after([](std::string_view sql) { return sql.starts_with("SELECT id, session_id, name, prompt"); },
                      hold);
    }
    auto result = service::dispatch_due_for_workspace_headless(ws().string(), "agentd:once");
    EXPECT_FALSE(lock_moment_came());
    expect_the_lock_was_held_and_let_go();
    EXPECT_EQ(attempts, 1);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error(), "database is locked");
    EXPECT_EQ(rows("SELECT count(*) FROM agent_runs"), std::vector<std::string>{"0"});
    EXPECT_EQ(rows("SELECT count(*) FROM schedule_runs"), std::vector<std::string>{"0"});
    EXPECT_EQ(cli(schedules), before);
  }
  EXPECT_EQ(backend_.count(orvik_test::kGenerationPath), 0u);
}

// Another client's lock that keeps a schedule's run from starting until
// less than the margin of its lease is left: the run is never created, the
// lease goes back with the schedule exactly as it was (and so do the leases
// of the schedules after it, which end at the same time), nothing is
// counted, and the next dispatch runs each due time once. With the margin
// itself left, the run still starts.
struct GiveBackMoment {
  const char* name;
  Arms (*arms)();
  // How much of the 120-second lease is left when the lock goes, by the
  // dispatch's clock: with the margin itself left a run still starts.
  std::chrono::seconds left;
  // How many of the two schedules run.
  size_t ran;
  // When the lock goes: once the step's first attempt has given up, or, a
  // lock of a moment, as soon as the step has found it (within the lease it
  // counts as much as a long one).
  LetGo let_go = once_attempts_gave_up(1);
};

void PrintTo(const GiveBackMoment& moment, std::ostream* os) { *os << moment.name; }

class LockUsesUpTheLease : public RunEnd, public ::testing::WithParamInterface<GiveBackMoment> {};

TEST_P(LockUsesUpTheLease, GivesItBackOnlyWhenLessThanTheMarginIsLeft) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("sqlite3", "Debian package sqlite3"));
  const GiveBackMoment& moment = GetParam();
  seed({"--root", ws().string(), "--schedules", "2", "--prompt", "Digest"});
  const auto ids = rows("SELECT id FROM schedule_definitions ORDER BY next_run_at");
  ASSERT_EQ(ids.size(), 2u);
  const auto schedule = [&](const std::string& id) {
    return cli(".mode quote\nSELECT * FROM schedule_definitions WHERE id = '" + id + "';");
  };
  const std::string second_before = schedule(ids[1]);
  const std::string first_before = schedule(ids[0]);
  auto result = dispatch_locked_at(moment.arms(), std::chrono::seconds(120) - moment.left, moment.let_go);
  ASSERT_TRUE(result) << result.error();
  EXPECT_EQ(result->schedules_dispatched, moment.ran);
  EXPECT_EQ(result->run_ids.size(), moment.ran);
  std::vector<std::string> given_back;
  for (size_t i = moment.ran; i < ids.size(); ++i) given_back.push_back("schedule:" + ids[i] + ":database is locked");
  EXPECT_EQ(result->errors, given_back);
  EXPECT_EQ(rows("SELECT count(*) FROM agent_runs"), std::vector<std::string>{std::to_string(moment.ran)});
  EXPECT_EQ(backend_.count(orvik_test::kGenerationPath), moment.ran);
  std::vector<std::string> schedule_runs;
  for (size_t i = 0; i < moment.ran; ++i) schedule_runs.push_back(ids[i] + "|completed|NULL");
  if (moment.ran == 0) {
    // Its turn was written before the lock: its schedule run says why.
    schedule_runs.push_back(ids[0] + "|failed|database is locked");
  }
  EXPECT_EQ(rows("SELECT r.schedule_id, r.status, r.error_message FROM schedule_runs r"
                 " JOIN schedule_definitions d ON d.id = r.schedule_id ORDER BY d.next_run_at"),
            schedule_runs);
  if (moment.ran == 0) {
    EXPECT_EQ(schedule(ids[0]), first_before);
  }
  if (moment.ran < 2) {
    EXPECT_EQ(schedule(ids[1]), second_before);
  }

  // The next dispatch runs what was given back, once.
  const json again = dispatch();
  EXPECT_EQ(again["errors"], json::array()) << again.dump();
  EXPECT_EQ(again["schedulesDispatched"], ids.size() - moment.ran);
  EXPECT_EQ(backend_.count(orvik_test::kGenerationPath), 2u);
  EXPECT_EQ(dispatch()["schedulesDispatched"], 0);
}

INSTANTIATE_TEST_SUITE_P(Worker, LockUsesUpTheLease,
                         ::testing::Values(GiveBackMoment{"BeforeTheRunIsCreated", after_the_turn_is_written,
                                                          service::kRunStartMargin - std::chrono::seconds(1), 0},
                                           GiveBackMoment{"BeforeTheRunIsCreatedAtTheMargin", after_the_turn_is_written,
                                                          service::kRunStartMargin, 2},
                                           GiveBackMoment{"ThirtySecondsLeftBeforeTheRunIsCreated",
                                                          after_the_turn_is_written, std::chrono::seconds(30), 0},
                                           GiveBackMoment{"ThirtySecondsLeftAndALockOfAMoment",
                                                          after_the_turn_is_written, std::chrono::seconds(30), 0,
                                                          a_while_after_a_step_waits(std::chrono::milliseconds(0))},
                                           GiveBackMoment{"BeforeTheNextTurn", after_the_run_is_recorded,
                                                          service::kRunStartMargin - std::chrono::seconds(1), 1},
                                           GiveBackMoment{"BeforeTheNextTurnAtTheMargin", after_the_run_is_recorded,
                                                          service::kRunStartMargin, 2}),
                         [](const ::testing::TestParamInfo<GiveBackMoment>& info) { return info.param.name; });

// After a stop the leases of the schedules not yet started go back; one
// that the store refuses to release for another reason than a lock (here
// another client's trigger) keeps its lease until it runs out, and the
// others still get theirs back.
TEST_F(RunEnd, AReleaseTheStoreRefusesCostsTheOtherSchedulesNothing) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("sqlite3", "Debian package sqlite3"));
  seed({"--root", ws().string(), "--schedules", "3", "--prompt", "Digest"});
  const auto ids = rows("SELECT id FROM schedule_definitions ORDER BY next_run_at");
  ASSERT_EQ(ids.size(), 3u);
  cli("CREATE TRIGGER refuse_release BEFORE UPDATE OF lease_owner ON schedule_definitions"
      " WHEN old.id = '" + ids[1] + "' AND new.lease_owner IS NULL"
      " BEGIN SELECT RAISE(ABORT, 'release refused'); END;");
  const std::string third = ".mode quote\nSELECT * FROM schedule_definitions WHERE id = '" + ids[2] + "';";
  const std::string third_before = cli(third);
  orvik_runtime::common::CancellationToken stop;
  at_commit_after(after_a_runs_record, [&] { stop.cancel(); });

  const json result = dispatch(stop);
  ASSERT_TRUE(hook_fired());
  EXPECT_EQ(result["errors"], json::array()) << result.dump();
  EXPECT_EQ(result["schedulesDispatched"], 1);
  EXPECT_EQ(cli(third), third_before);
  EXPECT_EQ(rows("SELECT lease_owner IS NOT NULL, failure_count, last_run_at FROM schedule_definitions WHERE id = '" +
                 ids[1] + "'"),
            std::vector<std::string>{"1|0|NULL"});
  EXPECT_EQ(backend_.count(orvik_test::kGenerationPath), 1u);
}

}  // namespace
