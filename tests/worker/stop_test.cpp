// Stopping the worker with SIGTERM or SIGINT, as the desktop application or
// the system does: the run in progress ends by its cancel path and is
// recorded, the leases go back, the children go too, and the worker then
// ends by the signal.
#include <signal.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/worker/stop_signals.h"
#include "sessions/store.h"
#include "support/moment.h"
#include "support/trials.h"
#include "worker_fixture.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using std::chrono::milliseconds;
using std::chrono::seconds;

// Whether the process runs (a zombie no longer does).
bool running(int pid) {
  if (::kill(pid, 0) != 0) return false;
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const size_t close = text.rfind(')');
  return close == std::string::npos || close + 2 >= text.size() || text[close + 2] != 'Z';
}

bool ended_by(const std::optional<int>& status, int signal) {
  return status && WIFSIGNALED(*status) && WTERMSIG(*status) == signal;
}

// Waits until `ready` holds, for at most 30 seconds.
template <class Ready>
bool wait_until(Ready ready) {
  for (int i = 0; i < 1500; ++i) {
    if (ready()) return true;
    std::this_thread::sleep_for(milliseconds(20));
  }
  return false;
}

// Whether the process `pid` has a thread named `name`.
bool has_thread(int pid, std::string_view name) {
  std::error_code ec;
  for (const auto& task : fs::directory_iterator(fs::path("/proc") / std::to_string(pid) / "task", ec)) {
    std::ifstream comm(task.path() / "comm");
    std::string text;
    if (std::getline(comm, text) && text == name) return true;
  }
  return false;
}

class Stop : public worker_test::WorkerTest {
 protected:
  // Nothing of the workspace's runs may look alive, and no lease is held.
  void expect_nothing_left_running() {
    EXPECT_EQ(rows("SELECT count(*) FROM agent_runs WHERE status = 'running'"), std::vector<std::string>{"0"});
    EXPECT_EQ(rows("SELECT count(*) FROM schedule_runs WHERE status = 'running'"), std::vector<std::string>{"0"});
    EXPECT_EQ(rows("SELECT count(*) FROM workflow_nodes WHERE status = 'running'"), std::vector<std::string>{"0"});
    EXPECT_EQ(rows("SELECT count(*) FROM schedule_definitions WHERE lease_owner IS NOT NULL OR lease_until IS NOT NULL"),
              std::vector<std::string>{"0"});
  }
};

// A stop signal and the seed of the schedules' random states.
struct StopCase {
  int signal;
  unsigned seed;
};

class StopDuringAModelCall : public Stop, public ::testing::WithParamInterface<StopCase> {
 protected:
  // Gives every schedule a random state that keeps it due: one-time or
  // recurring, earlier failures with their error and a back-off that has
  // passed, or none, and the other columns a client may set.
  void randomise_schedules(unsigned seed) {
    std::mt19937 random(seed);
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (const std::string& id : rows("SELECT id FROM schedule_definitions")) {
      std::string sql = "UPDATE schedule_definitions SET ";
      sql += pick(2) ? "cron_expr = NULL, run_at = next_run_at, " : "run_at = NULL, ";
      const int failures = std::vector<int>{0, 1, 2, 3, 5}[static_cast<size_t>(pick(5))];
      sql += "failure_count = " + std::to_string(failures) + ", ";
      sql += failures > 0 ? "last_error = 'earlier failure " + std::to_string(pick(100)) + "', " : "last_error = NULL, ";
      sql += pick(2) ? "last_run_at = '2024-12-0" + std::to_string(1 + pick(9)) + "T08:00:00Z', " : "";
      sql += pick(2) ? "backoff_until = '2025-01-0" + std::to_string(1 + pick(9)) + "T00:00:00Z', " : "";
      sql += pick(2) ? "reasoning_effort = 'low', " : "";
      sql += pick(2) ? "notify = 'none', notify_channel = 'mail', " : "";
      sql += "updated_at = '2024-11-" + std::to_string(10 + pick(20)) + "T12:00:00Z' WHERE id = '" + id + "';";
      cli(sql);
    }
  }
};

TEST_P(StopDuringAModelCall, CancelsTheRunAndLeavesEverySchedulesAsItWas) {
  const StopCase& c = GetParam();
  seed({"--root", ws().string(), "--schedules", "3", "--prompt", "Digest"});
  randomise_schedules(c.seed);
  // Every column of every schedule, each value with its type.
  const std::string schedules = ".mode quote\nSELECT * FROM schedule_definitions ORDER BY id;";
  const std::string before = cli(schedules);
  const std::string first = rows("SELECT id FROM schedule_definitions ORDER BY next_run_at LIMIT 1").at(0);
  // An answer held back until the worker has ended: only a model call that
  // the stop cancelled lets the worker end. (Should the worker not end, the
  // answer goes after a minute, too late for the test's waits.)
  orvik_test::Moment worker_ended;
  orvik_test::ScriptedAnswer held;
  held.body = R"({"output":{"text":"too late"}})";
  backend_.push_held_answer(orvik_test::kGenerationPath, held, worker_ended.waiter());

  auto worker = start_serve();
  ASSERT_TRUE(worker->write(dispatch_request("d1").dump() + "\n"));
  ASSERT_TRUE(wait_until([&] { return backend_.count(orvik_test::kGenerationPath) == 1; }))
      << worker->stderr_text();
  worker->send_signal(c.signal);

  // The request in progress is still answered, with the cancelled run.
  const auto line = worker->read_line(seconds(30));
  ASSERT_TRUE(line) << worker->stderr_text();
  const json answer = json::parse(*line);
  const std::string run_id = rows("SELECT id FROM agent_runs").at(0);
  EXPECT_EQ(answer["ok"], true);
  EXPECT_EQ(answer["data"]["schedulesDispatched"], 1);
  EXPECT_EQ(answer["data"]["runIds"], json::array({run_id}));
  EXPECT_EQ(answer["data"]["errors"], json::array({"schedule:" + first + ":CANCELED"}));

  const auto status = worker->wait(seconds(30));
  worker_ended.come();
  EXPECT_TRUE(ended_by(status, c.signal)) << (status ? *status : -1) << "\n" << worker->stderr_text();

  // The run ended by its cancel path, with its events.
  EXPECT_EQ(rows("SELECT status, last_error FROM agent_runs"), std::vector<std::string>{"cancelled|CANCELED"});
  EXPECT_EQ(rows("SELECT type FROM agent_events WHERE type IN ('workflow.node.failed', 'agent.run.finished')"
                 " ORDER BY seq"),
            (std::vector<std::string>{"workflow.node.failed", "agent.run.finished"}));
  const json finished = json::parse(rows("SELECT payload_json FROM agent_events WHERE type = 'agent.run.finished'").at(0));
  EXPECT_EQ(finished["status"], "cancelled");
  EXPECT_EQ(finished["error"], "CANCELED");
  EXPECT_EQ(rows("SELECT node_id, status, output_json FROM workflow_nodes"),
            std::vector<std::string>{"task_main|failed|{\"error\":\"CANCELED\"}"});
  EXPECT_EQ(rows("SELECT content FROM session_messages WHERE role = 'assistant'"),
            std::vector<std::string>{"Automation cancelled."});
  // The interrupted attempt is on record; the other two never started.
  EXPECT_EQ(rows("SELECT schedule_id, status, error_message, run_id FROM schedule_runs"),
            std::vector<std::string>{first + "|failed|CANCELED|" + run_id});
  // A stop is not a failure: every schedule is exactly as it was before the
  // dispatch, the interrupted one included (no failure counted, no back-off,
  // a one-time schedule still enabled and due), and so due again at once.
  EXPECT_EQ(cli(schedules), before);
  expect_nothing_left_running();
  EXPECT_EQ(backend_.count(orvik_test::kGenerationPath), 1u);
}

INSTANTIATE_TEST_SUITE_P(Worker, StopDuringAModelCall,
                         ::testing::Values(StopCase{SIGTERM, 1}, StopCase{SIGINT, 2}, StopCase{SIGTERM, 3},
                                           StopCase{SIGINT, 4}),
                         [](const ::testing::TestParamInfo<StopCase>& info) {
                           return std::string(info.param.signal == SIGTERM ? "Sigterm" : "Sigint") + "Seed" +
                                  std::to_string(info.param.seed);
                         });

// The stop comes once the answer's head is in: the answer is then read to
// its end and the run completes, and a completed run counts as one: its
// schedule moves on as after any success. The schedules not yet started
// are left as they were.
TEST_F(Stop, AStopAfterTheAnswersHeadKeepsTheCompletedRun) {
  seed({"--root", ws().string(), "--schedules", "2", "--prompt", "Digest"});
  const auto ids = rows("SELECT id FROM schedule_definitions ORDER BY next_run_at");
  ASSERT_EQ(ids.size(), 2u);
  const std::string second = ".mode quote\nSELECT * FROM schedule_definitions WHERE id = '" + ids[1] + "';";
  const std::string before = cli(second);

  auto worker = start_serve();
  const int pid = worker->pid();
  // The worker's stop thread ends once it has taken the stop in, so the
  // body goes out only after the run was told to stop.
  // (The backend's thread shares only values and this flag with the test.)
  auto stop_taken_in = std::make_shared<std::atomic<bool>>(false);
  orvik_test::ScriptedAnswer answer;
  answer.body = R"({"id":"gen-1","model":"m","provider":"p","output":{"message":null,"text":"done"}})";
  backend_.push_answer(orvik_test::kGenerationPath, answer, [pid, stop_taken_in] {
    const char* name = orvik_lib::engine::worker::kStopThreadName;
    if (!wait_until([&] { return has_thread(pid, name); })) return;
    ::kill(pid, SIGTERM);
    *stop_taken_in = wait_until([&] { return !has_thread(pid, name); });
  });
  ASSERT_TRUE(worker->write(dispatch_request("d1").dump() + "\n"));
  const auto line = worker->read_line(seconds(60));
  ASSERT_TRUE(line) << worker->stderr_text();
  ASSERT_TRUE(*stop_taken_in) << worker->stderr_text();
  const json reply = json::parse(*line);
  const auto status = worker->wait(seconds(30));
  EXPECT_TRUE(ended_by(status, SIGTERM)) << (status ? *status : -1) << "\n" << worker->stderr_text();

  const std::string run_id = rows("SELECT id FROM agent_runs").at(0);
  EXPECT_EQ(reply["ok"], true);
  EXPECT_EQ(reply["data"]["schedulesDispatched"], 1);
  EXPECT_EQ(reply["data"]["runIds"], json::array({run_id}));
  EXPECT_EQ(reply["data"]["errors"], json::array());
  EXPECT_EQ(rows("SELECT status, last_error FROM agent_runs"), std::vector<std::string>{"completed|NULL"});
  EXPECT_EQ(rows("SELECT schedule_id, status, error_message, run_id FROM schedule_runs"),
            std::vector<std::string>{ids[0] + "|completed|NULL|" + run_id});
  // The finished goal is not due again: its schedule moved to its next run.
  EXPECT_EQ(rows("SELECT failure_count, last_error, last_run_at IS NOT NULL, next_run_at > last_run_at"
                 " FROM schedule_definitions WHERE id = '" + ids[0] + "'"),
            std::vector<std::string>{"0|NULL|1|1"});
  EXPECT_EQ(cli(second), before);
  expect_nothing_left_running();
}

// Whether process `pid` has the file `path` open.
bool has_open(int pid, const fs::path& path) {
  std::error_code ec;
  for (const auto& fd : fs::directory_iterator(fs::path("/proc") / std::to_string(pid) / "fd", ec)) {
    if (fs::read_symlink(fd.path(), ec) == path) return true;
  }
  return false;
}

// SIGTERM while `dispatch-once` waits at its start for another client's
// lock on the store (leasing needs it): nothing is leased yet, so the stop
// ends the wait at once, the result that nothing was dispatched is printed,
// and the worker ends by the signal with every schedule as it was. The lock
// is held until the worker has ended. Its wait began after it was started,
// so a worker that ended less than SQLite's 5-second wait after its start
// was stopped, not given up by that wait; a worker that took longer (a busy
// machine) tells nothing either way, and the test runs again, a few times
// at most.
TEST_F(Stop, SigtermWhileLeasingWaitsForALockPrintsThatNothingWasDispatched) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("sqlite3", "Debian package sqlite3"));
  seed({"--root", ws().string(), "--prompt", "Digest"});
  const std::string schedule = ".mode quote\nSELECT * FROM schedule_definitions;";
  const std::string before = cli(schedule);
  const fs::path store = fs::canonical(ws() / ".orvik" / "sessions.sqlite");
  bool told = false;
  for (int attempt = 1; attempt <= orvik_test::kTrials && !told; ++attempt) {
    SCOPED_TRACE("attempt " + std::to_string(attempt));
    orvik_test::BackgroundProgram holder({"/usr/bin/env", "sqlite3", "-bail", "-batch", store.string()},
                                         {"PATH=" + path_});
    ASSERT_TRUE(holder.write("BEGIN IMMEDIATE;\nSELECT 'locked';\n"));
    ASSERT_EQ(holder.read_line(seconds(30)), "locked") << holder.stderr_text();

    const auto started = std::chrono::steady_clock::now();
    orvik_test::BackgroundProgram worker(
        {orvik_test::built_program("src/bin/orvik-agentd/orvik-agentd").string(), "dispatch-once", "--root",
         ws().string()},
        worker_env());
    // Once it has the store open it waits for the lock (a lease needs it).
    ASSERT_TRUE(wait_until([&] { return has_open(worker.pid(), store); })) << worker.stderr_text();
    worker.send_signal(SIGTERM);
    const auto line = worker.read_line(seconds(30));
    const auto status = worker.wait(seconds(30));
    told = std::chrono::steady_clock::now() - started < std::chrono::milliseconds(orvik_runtime::sessions::kBusyTimeoutMs);
    ASSERT_TRUE(holder.write("COMMIT;\n"));
    holder.close_input();
    ASSERT_TRUE(holder.wait(seconds(30)));
    EXPECT_EQ(cli(schedule), before);
    expect_nothing_left_running();
    EXPECT_EQ(rows("SELECT count(*) FROM agent_runs"), std::vector<std::string>{"0"});
    // A worker whose wait may have run out before the stop came shows
    // nothing of the stop.
    if (!told) continue;
    EXPECT_TRUE(ended_by(status, SIGTERM)) << (status ? *status : -1) << "\n" << worker.stderr_text();
    ASSERT_TRUE(line) << worker.stderr_text();
    EXPECT_EQ(*line, R"({"schedulesDispatched":0,"fileTriggersDispatched":0,"runIds":[],"errors":[]})");
    EXPECT_EQ(worker.stderr_text(), "");
  }
  EXPECT_TRUE(told) << "the worker never ended before SQLite's wait could have run out";
}

TEST_F(Stop, SigintWhileIdleEndsTheWorkerAtOnce) {
  auto worker = start_serve();
  const json health = request(*worker, {{"id", "h"}, {"method", "health"}});
  ASSERT_EQ(health["ok"], true);
  worker->send_signal(SIGINT);
  const auto status = worker->wait(seconds(10));
  EXPECT_TRUE(ended_by(status, SIGINT)) << (status ? *status : -1) << "\n" << worker->stderr_text();
}

TEST_F(Stop, SigtermDuringAPipInstallStopsTheChildrenToo) {
  // A stand-in for the interpreter that pip runs in: it notes its own pid
  // and that of a child it starts, then waits for the child.
  const fs::path pids = dir_ / "pids";
  orvik_test::write_file(dir_ / "bin" / "python3",
                         "#!/bin/sh\necho $$ >> '" + pids.string() + "'\nsleep 300 &\necho $! >> '" +
                             pids.string() + "'\nwait\n");
  fs::permissions(dir_ / "bin" / "python3", fs::perms::owner_all);
  path_ = (dir_ / "bin").string() + ":" + path_;
  const fs::path skill = home() / ".orvik" / "skills" / "weekly-digest";
  orvik_test::write_file(skill / "SKILL.md",
                         "---\nname: weekly-digest\ndescription: Writes the weekly digest\n---\nWrite it.\n");
  orvik_test::write_file(skill / "skill-deps.json", R"({"runtime": ["python"], "pip": ["slow-package"]})");
  seed({"--root", ws().string(), "--skill", "weekly-digest", "--prompt", "Digest"});

  orvik_test::BackgroundProgram worker(
      {orvik_test::built_program("src/bin/orvik-agentd/orvik-agentd").string(), "dispatch-once", "--root",
       ws().string()},
      worker_env());
  std::vector<int> children;
  ASSERT_TRUE(wait_until([&] {
    children.clear();
    std::ifstream in(pids);
    for (int pid; in >> pid;) children.push_back(pid);
    return children.size() == 2;
  })) << worker.stderr_text();
  worker.send_signal(SIGTERM);

  const auto line = worker.read_line(seconds(30));
  const auto status = worker.wait(seconds(30));
  EXPECT_TRUE(ended_by(status, SIGTERM)) << (status ? *status : -1) << "\n" << worker.stderr_text();
  for (int pid : children) {
    EXPECT_TRUE(wait_until([&] { return !running(pid); })) << "child " << pid << " outlived the worker";
  }
  // The result of the dispatch was still printed: the run was cancelled
  // before its model call.
  ASSERT_TRUE(line) << worker.stderr_text();
  const json result = json::parse(*line);
  ASSERT_EQ(result["errors"].size(), 1u) << *line;
  EXPECT_TRUE(result["errors"][0].get<std::string>().ends_with(":CANCELED")) << *line;
  EXPECT_NE(worker.stderr_text().find("[skill] Failed to install requirements for weekly-digest"), std::string::npos)
      << worker.stderr_text();
  EXPECT_EQ(rows("SELECT status FROM agent_runs"), std::vector<std::string>{"cancelled"});
  EXPECT_EQ(backend_.count(orvik_test::kGenerationPath), 0u);
  expect_nothing_left_running();
}

}  // namespace
