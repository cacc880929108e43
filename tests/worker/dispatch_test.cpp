// End-to-end dispatch: the built orvik-agentd runs against a stand-in backend
// on 127.0.0.1 and a workspace seeded as the desktop application leaves it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <atomic>
#include <sstream>
#include <thread>
#include <utility>

#include "support/listener.h"
#include "worker_fixture.h"

namespace {

using nlohmann::json;

class Dispatch : public worker_test::WorkerTest {
 protected:
  void seed_schedules(int n, const std::string& prompt) {
    seed({"--root", ws().string(), "--schedules", std::to_string(n), "--prompt", prompt});
  }
};

TEST_F(Dispatch, OneDueScheduleBecomesARecordedRun) {
  // The backend echoes the last message, so the answer carries the values
  // that were sent out as placeholders.
  seed_schedules(1, "Remind kim.minji@example.com to call 010-2345-6789.");
  const json result = dispatch_once();
  ASSERT_TRUE(result.is_object()) << last_stderr_;
  EXPECT_EQ(result["schedulesDispatched"], 1);
  EXPECT_EQ(result["errors"], json::array()) << last_stderr_;
  ASSERT_EQ(result["runIds"].size(), 1u);
  const std::string run_id = result["runIds"][0];

  // The planted values never reached the backend, and its receipt held.
  auto sent = backend_.requests_to(orvik_test::kGenerationPath);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].body.find("kim.minji@example.com"), std::string::npos);
  EXPECT_EQ(sent[0].body.find("010-2345-6789"), std::string::npos);
  for (const auto& check : backend_.receipt_checks()) EXPECT_TRUE(check.accepted) << check.message;

  EXPECT_EQ(rows("SELECT kind FROM sessions s JOIN agent_runs r ON r.session_id = s.id"),
            std::vector<std::string>{"schedule_run"});
  EXPECT_EQ(rows("SELECT status, last_error FROM agent_runs"),
            std::vector<std::string>{"completed|NULL"});
  const auto messages = rows(
      "SELECT role, content, COALESCE(display_message,''), COALESCE(model,'') FROM session_messages "
      "ORDER BY rowid");
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[0],
            "user|Remind kim.minji@example.com to call 010-2345-6789.|[Schedule] Daily digest 1|");
  EXPECT_EQ(messages[1], "run|{\"goal\":\"Remind kim.minji@example.com to call 010-2345-6789.\","
                         "\"runId\":\"" + run_id + "\"}||");
  EXPECT_NE(messages[2].find("assistant|"), std::string::npos);
  EXPECT_NE(messages[2].find("kim.minji@example.com"), std::string::npos) << messages[2];
  EXPECT_NE(messages[2].find("|orvik-chat-mini"), std::string::npos) << messages[2];

  const auto events = rows("SELECT seq, type FROM agent_events ORDER BY seq");
  const std::vector<std::string> expected = {
      "1|agent.state",           "2|agent.model.selected",     "3|workflow.node.started",
      "4|workflow.node.completed", "5|workflow.completed", "6|agent.run.finished"};
  EXPECT_EQ(events, expected);
  EXPECT_EQ(rows("SELECT payload_json FROM agent_events WHERE seq IN (1,2,3,5) ORDER BY seq"),
            (std::vector<std::string>{
                "{\"message\":\"agent.status.processingRequest\",\"source\":\"worker_schedule\","
                "\"state\":\"running\"}",
                "{\"model\":\"orvik-chat-mini\"}", "{\"nodeId\":\"task_main\",\"type\":\"task\"}",
                "{\"completedNodes\":1}"}));
  auto finished = json::parse(rows("SELECT payload_json FROM agent_events WHERE seq = 6")[0]);
  EXPECT_EQ(finished["completedNodes"], 1);
  EXPECT_EQ(finished["status"], "completed");
  EXPECT_EQ(finished["source"], "worker_schedule");

  // The schedule run is completed and the schedule moved to its next hour.
  EXPECT_EQ(rows("SELECT status, run_id FROM schedule_runs"),
            std::vector<std::string>{"completed|" + run_id});
  const auto schedule =
      rows("SELECT next_run_at > last_run_at, lease_owner IS NULL, failure_count FROM schedule_definitions");
  EXPECT_EQ(schedule, std::vector<std::string>{"1|1|0"});
}

TEST_F(Dispatch, FourOldestFirstThenTheFifth) {
  seed_schedules(5, "Digest");
  const json first = dispatch_once();
  EXPECT_EQ(first["schedulesDispatched"], 4) << last_stderr_;
  // Schedule n has prompt "Digest #n"; the four earliest are 1..4.
  EXPECT_EQ(rows("SELECT name FROM schedule_definitions WHERE last_run_at IS NULL"),
            std::vector<std::string>{"Daily digest 5"});
  const json second = dispatch_once();
  EXPECT_EQ(second["schedulesDispatched"], 1);
  EXPECT_EQ(backend_.count(orvik_test::kGenerationPath), 5u);
}

// A `next_run_at` that another client wrote and that names no time is not
// due, wherever it sorts as text; standard error names it once with its
// schedule, in a worker that serves many dispatches too, and again only
// when another such text is written, on one line and cut after 120 bytes.
// The other schedules run as usual.
TEST_F(Dispatch, ANextRunThatNamesNoTimeIsNotDueAndIsNamedOnce) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("sqlite3", "Debian package sqlite3"));
  seed_schedules(3, "Digest");
  auto ids = rows("SELECT id FROM schedule_definitions ORDER BY next_run_at");
  ASSERT_EQ(ids.size(), 3u);
  // The two named, in the order of their ids.
  if (ids[2] < ids[0]) std::swap(ids[0], ids[2]);
  cli("UPDATE schedule_definitions SET next_run_at = '2024-13-01T00:00:00Z' WHERE id = '" + ids[0] + "';"
      "UPDATE schedule_definitions SET next_run_at = 'soon' || char(10) || replace(hex(zeroblob(130)), '00', 'x')"
      " WHERE id = '" + ids[2] + "';");
  const std::string named = "[orvik-agentd] schedule " + ids[0] +
                            ": its next_run_at \"2024-13-01T00:00:00Z\" names no time, so it is not due until it"
                            " holds one (such as 2026-01-01T09:00:00Z)\n"
                            "[orvik-agentd] schedule " + ids[2] + ": its next_run_at \"soon\\n" + std::string(115, 'x') +
                            "...\" names no time, so it is not due until it holds one (such as 2026-01-01T09:00:00Z)\n";
  auto worker = start_serve();
  const json first = request(*worker, dispatch_request("d1"));
  EXPECT_EQ(first["data"]["schedulesDispatched"], 1) << first.dump();
  EXPECT_EQ(first["data"]["errors"], json::array()) << first.dump();
  const json second = request(*worker, dispatch_request("d2"));
  EXPECT_EQ(second["data"]["schedulesDispatched"], 0) << second.dump();
  cli("UPDATE schedule_definitions SET next_run_at = 'tomorrow' WHERE id = '" + ids[0] + "';");
  const json third = request(*worker, dispatch_request("d3"));
  EXPECT_EQ(third["data"]["schedulesDispatched"], 0) << third.dump();
  worker->close_input();
  ASSERT_TRUE(worker->wait(std::chrono::seconds(30)));
  std::string said;
  std::istringstream lines(worker->stderr_text());
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("[orvik-agentd]")) said += line + "\n";
  }
  EXPECT_EQ(said, named + "[orvik-agentd] schedule " + ids[0] +
                      ": its next_run_at \"tomorrow\" names no time, so it is not due until it holds one"
                      " (such as 2026-01-01T09:00:00Z)\n");
  EXPECT_EQ(rows("SELECT schedule_id FROM schedule_runs"), std::vector<std::string>{ids[1]});
  EXPECT_EQ(rows("SELECT lease_owner, failure_count, last_run_at FROM schedule_definitions WHERE id = '" + ids[0] +
                 "'"),
            std::vector<std::string>{"NULL|0|NULL"});
  EXPECT_EQ(backend_.count(orvik_test::kGenerationPath), 1u);
}

// The line that names a next run that names no time shows every byte that
// could hide the text or act on a terminal escaped: a NUL (after which a
// valid-looking time would otherwise end the text), DEL, the C1 controls
// (U+0080 to U+009F, not the no-break space after them) and ESC. Due times
// written in forms that SQLite reads run as usual.
TEST_F(Dispatch, ANextRunThatNamesNoTimeIsShownWithItsControlBytesEscaped) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("sqlite3", "Debian package sqlite3"));
  seed_schedules(4, "Digest");
  auto ids = rows("SELECT id FROM schedule_definitions ORDER BY id");
  ASSERT_EQ(ids.size(), 4u);
  cli("UPDATE schedule_definitions SET next_run_at = '2020-01-01T00:00:00Z' || char(0) WHERE id = '" + ids[0] + "';"
      "UPDATE schedule_definitions SET next_run_at = 'soon' || char(127, 128, 155, 159, 160, 27) || '[31m' WHERE id = '" + ids[1] +
      "';"
      "UPDATE schedule_definitions SET next_run_at = '2020-01-01 09:00' || char(10) WHERE id = '" + ids[2] + "';"
      "UPDATE schedule_definitions SET next_run_at = '2020-01-01T09:00Z ' WHERE id = '" + ids[3] + "';");
  const json result = dispatch_once();
  EXPECT_EQ(result["schedulesDispatched"], 2) << last_stderr_;
  EXPECT_EQ(result["errors"], json::array()) << result.dump();
  std::string said;
  std::istringstream lines(last_stderr_);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("[orvik-agentd]")) said += line + "\n";
  }
  const std::string rest = " names no time, so it is not due until it holds one (such as 2026-01-01T09:00:00Z)\n";
  EXPECT_EQ(said, "[orvik-agentd] schedule " + ids[0] + ": its next_run_at \"2020-01-01T00:00:00Z\\u0000\"" + rest +
                      "[orvik-agentd] schedule " + ids[1] + ": its next_run_at \"soon\\u007f\\u0080\\u009b\\u009f\u00a0\\u001b[31m\"" +
                      rest);
  EXPECT_EQ(rows("SELECT schedule_id FROM schedule_runs ORDER BY schedule_id"),
            (std::vector<std::string>{ids[2], ids[3]}));
}

TEST_F(Dispatch, TwoWorkersAtOnceRunEachScheduleOnce) {
  seed_schedules(4, "Digest");
  orvik_test::ScriptedAnswer slow;
  slow.body = R"({"output":{"text":"done"}})";
  slow.delay = std::chrono::milliseconds(400);
  for (int i = 0; i < 4; ++i) backend_.push_answer(orvik_test::kGenerationPath, slow);
  orvik_runtime::common::ProcessOutput first, second;
  std::thread other([&] { second = run_dispatch_once(); });
  first = run_dispatch_once();
  other.join();
  ASSERT_EQ(first.exit_code, 0) << first.stderr_data;
  ASSERT_EQ(second.exit_code, 0) << second.stderr_data;
  const json a = json::parse(first.stdout_data), b = json::parse(second.stdout_data);
  EXPECT_EQ(a["schedulesDispatched"].get<int>() + b["schedulesDispatched"].get<int>(), 4);
  EXPECT_EQ(backend_.count(orvik_test::kGenerationPath), 4u);
  EXPECT_EQ(rows("SELECT COUNT(*), COUNT(DISTINCT schedule_id) FROM schedule_runs"),
            std::vector<std::string>{"4|4"});
}

TEST_F(Dispatch, BackendFailureFailsTheRunAndSchedulesARetry) {
  // Due once in 2099, so that its next occurrence never comes before the
  // retry and the back-off is what gets recorded.
  seed({"--root", ws().string(), "--prompt", "Digest", "--cron", "0 0 0 1 1 * 2099"});
  orvik_test::ScriptedAnswer down;
  down.status = 500;
  down.body = "upstream down";
  down.content_type = "text/plain";
  for (int i = 0; i < 3; ++i) backend_.push_answer(orvik_test::kGenerationPath, down);
  const json result = dispatch_once();
  ASSERT_EQ(result["errors"].size(), 1u) << last_stderr_;
  const std::string error = result["errors"][0];
  EXPECT_NE(error.find("LLM_ERROR: 500 Internal Server Error"), std::string::npos) << error;
  EXPECT_EQ(result["runIds"].size(), 1u);
  EXPECT_EQ(backend_.count(orvik_test::kGenerationPath), 3u);
  const auto run = rows("SELECT status, last_error FROM agent_runs");
  ASSERT_EQ(run.size(), 1u);
  EXPECT_EQ(run[0].rfind("failed|", 0), 0u) << run[0];
  const auto schedule = rows(
      "SELECT failure_count, backoff_until IS NOT NULL, last_error FROM schedule_definitions");
  ASSERT_EQ(schedule.size(), 1u);
  EXPECT_EQ(schedule[0].rfind("1|1|", 0), 0u) << schedule[0];
  EXPECT_NE(schedule[0].find("LLM_ERROR: 500"), std::string::npos) << schedule[0];
  EXPECT_EQ(rows("SELECT status FROM schedule_runs"), std::vector<std::string>{"failed"});
  EXPECT_EQ(rows("SELECT type FROM agent_events WHERE type LIKE 'workflow.node.%' ORDER BY seq"),
            (std::vector<std::string>{"workflow.node.started", "workflow.node.failed"}));
}

// A gateway address in the model settings that names no http or https
// scheme: nothing is sent to it (neither the privacy session request nor the
// generation request, each with the access token), and the run fails with
// the unusable URL's text, stored as every failure is.
TEST_F(Dispatch, AGatewayAddressWithoutAnHttpSchemeSendsNothingAndFailsTheRunWithItsText) {
  orvik_test::CountingListener listener;
  for (const auto& [base, why] : listener.refused_addresses()) {
    const std::string error = "INVALID_REQUEST_URL: " + why;
    orvik_test::write_file(config() / "global_llm_settings.json",
                           json{{"llm", {{"kind", "orvik"}, {"model", "orvik-chat-mini"}, {"baseUrl", base}}}}.dump());
    // A new due schedule; the one before waits for its back-off.
    seed({"--root", ws().string(), "--prompt", "Digest"});
    const std::string id = rows("SELECT id FROM schedule_definitions WHERE last_run_at IS NULL").at(0);
    const json result = dispatch_once();
    EXPECT_EQ(result["schedulesDispatched"], 1) << last_stderr_;
    EXPECT_EQ(result["errors"], json::array({"schedule:" + id + ":" + error})) << last_stderr_;
    EXPECT_EQ(rows("SELECT r.status, r.last_error, s.error_message, d.last_error FROM agent_runs r"
                   " JOIN schedule_runs s ON s.run_id = r.id JOIN schedule_definitions d ON d.id = s.schedule_id"
                   " WHERE d.id = '" + id + "'"),
              std::vector<std::string>{"failed|" + error + "|" + error + "|" + error});
  }
  EXPECT_EQ(listener.connections(), 0u);
  EXPECT_EQ(backend_.requests().size(), 0u);
}

TEST_F(Dispatch, GatewayErrorBodyFailsTheNodeWithItsCodeAndMessage) {
  seed_schedules(1, "Digest");
  backend_.push_answer(orvik_test::kGenerationPath,
                       orvik_test::ScriptedAnswer::error(400, "MODEL_NOT_ALLOWED", "model is not enabled"));
  const json result = dispatch_once();
  ASSERT_EQ(result["errors"].size(), 1u) << last_stderr_;
  const auto node = rows("SELECT status, output_json FROM workflow_nodes");
  ASSERT_EQ(node.size(), 1u);
  EXPECT_EQ(node[0].rfind("failed|{\"error\":", 0), 0u) << node[0];
  EXPECT_NE(node[0].find("MODEL_NOT_ALLOWED"), std::string::npos) << node[0];
  EXPECT_NE(node[0].find("model is not enabled"), std::string::npos) << node[0];
}

// A reference rule takes up to 60 characters after "ref:"; a code rule,
// runs of a thousand or more "Q". The code of the goal goes out as one
// placeholder, and "ref:" with that placeholder as another, whose value
// holds the first. The model writes the outer placeholder three times:
// restoring the codes in it too would make the answer far more than twice
// as large as one level of restore, so restore stops at that limit. The run
// completes with the answer restored one level (the three inner
// placeholders left in it), and says so in an event and on stderr.
TEST_F(Dispatch, AnAnswerWhoseRestoreALimitStopsCompletesAndSaysHowManyPlaceholdersAreLeft) {
  orvik_test::PrivacySessionSpec session;
  auto rule = [](const char* id, const char* pattern, uint64_t longest) {
    return json{{"id", id}, {"pattern", pattern}, {"action", "tokenize"}, {"reversible", true},
                {"maxMatchLength", longest}};
  };
  session.policy["customRules"] =
      json::array({rule("org.code", "Q{1000,}", 1 << 20), rule("org.ref", "ref:\\S{1,60}", 64)});
  backend_.set_session(session);
  const std::string code(100000, 'Q');
  seed_schedules(1, "Keep ref:" + code + " safe.");
  backend_.set_generation_reply_from([](const std::string& sent) {
    const std::string outer = orvik_test::first_placeholder(sent);
    return "See " + outer + ", " + outer + " and " + outer + ".";
  });
  const json result = dispatch_once();
  EXPECT_EQ(result["errors"], json::array()) << last_stderr_;
  ASSERT_EQ(result["runIds"].size(), 1u);
  const std::string sent = backend_.requests_to(orvik_test::kGenerationPath).at(0).body;
  ASSERT_EQ(sent.find(code), std::string::npos);
  ASSERT_EQ(sent.find("ref:"), std::string::npos) << sent;
  ASSERT_EQ(orvik_test::first_placeholder(sent).rfind("[ORVIK_ORG_RULE_", 0), 0u) << sent;

  // The run, its node and its schedule completed, as after any answer; the
  // answer is restored one level, the codes' placeholders left in it.
  EXPECT_EQ(rows("SELECT status, last_error FROM agent_runs"), std::vector<std::string>{"completed|NULL"});
  EXPECT_EQ(rows("SELECT status FROM workflow_nodes"), std::vector<std::string>{"completed"});
  EXPECT_EQ(rows("SELECT status FROM schedule_runs"), std::vector<std::string>{"completed"});
  const auto answer = rows("SELECT content FROM session_messages WHERE role = 'assistant'");
  ASSERT_EQ(answer.size(), 1u);
  const std::string inner = orvik_test::first_placeholder(answer[0]);
  ASSERT_EQ(inner.rfind("[ORVIK_ORG_RULE_", 0), 0u) << answer[0];
  EXPECT_EQ(answer[0], "See ref:" + inner + ", ref:" + inner + " and ref:" + inner + ".");
  // The event names the limit (twice the answer's size after one level,
  // plus 4096 bytes) and the placeholders left, just before the node's
  // completion; stderr says the same.
  const std::string limit = std::to_string(2 * answer[0].size() + 4096);
  EXPECT_EQ(rows("SELECT type, payload_json FROM agent_events WHERE seq BETWEEN 3 AND 6 ORDER BY seq"),
            (std::vector<std::string>{
                "workflow.node.started|{\"nodeId\":\"task_main\",\"type\":\"task\"}",
                "privacy.restore.stopped|{\"limitBytes\":" + limit + ",\"nodeId\":\"task_main\",\"placeholdersLeft\":3}",
                "workflow.node.completed|" + json{{"nodeId", "task_main"},
                                                  {"output", {{"reasoningSummary", nullptr},
                                                              {"text", answer[0]},
                                                              {"usage", nullptr}}}}.dump(),
                "workflow.completed|{\"completedNodes\":1}"}));
  EXPECT_NE(last_stderr_.find("\n[privacy] answer not restored whole: restoring its nested placeholders would pass " +
                              limit + " bytes (twice its size after one level of replacement, plus 4096 bytes);"
                              " 3 placeholders left\n"),
            std::string::npos)
      << last_stderr_;
}

TEST_F(Dispatch, ANamedSkillThatCannotBeFoundFailsTheRun) {
  seed({"--root", ws().string(), "--skill", " report-writer ", "--prompt", ""});
  const json result = dispatch_once();
  ASSERT_EQ(result["errors"].size(), 1u);
  EXPECT_NE(result["errors"][0].get<std::string>().find("Skill 'report-writer' not found"),
            std::string::npos);
  EXPECT_EQ(backend_.count(orvik_test::kGenerationPath), 0u);
  EXPECT_EQ(rows("SELECT content FROM session_messages WHERE role = 'user'"),
            std::vector<std::string>{"Run scheduled skill: report-writer"});
}

// A value that another client stored in a schedule's row and that the
// schedule's run cannot use.
struct UnusableRow {
  std::string name;
  std::string set;       // SET clause of the other client's UPDATE
  std::string error;     // the schedule's recorded failure
  std::string stored;    // an expression over the row, and its value after
  std::string kept;      //   the dispatch: the stored value left as it was
  std::string title;     // the title of the session made for the attempt
};

void PrintTo(const UnusableRow& c, std::ostream* os) { *os << c.name; }

class UnusableSchedule : public Dispatch, public ::testing::WithParamInterface<UnusableRow> {};

TEST_P(UnusableSchedule, FailsItsScheduleAloneAndTheOthersRun) {
  const UnusableRow& c = GetParam();
  // Due once in 2099: the next occurrence never comes within the first
  // back-off, so the failure is always counted and a back-off set.
  seed({"--root", ws().string(), "--schedules", "3", "--prompt", "Digest", "--cron", "0 0 0 1 1 * 2099"});
  const std::string bad = rows("SELECT id FROM schedule_definitions ORDER BY next_run_at LIMIT 1").at(0);
  cli("UPDATE schedule_definitions SET " + c.set + " WHERE id = '" + bad + "';");

  const json result = dispatch_once();
  EXPECT_EQ(result["schedulesDispatched"], 3) << last_stderr_;
  EXPECT_EQ(result["errors"], json::array({"schedule:" + bad + ":" + c.error}));
  EXPECT_EQ(result["runIds"].size(), 2u);
  // That schedule's attempt is a failed schedule run with the text and no
  // agent run; its failure is counted, its lease released, and the value
  // left as the other client stored it.
  EXPECT_EQ(rows("SELECT status, error_message, run_id FROM schedule_runs WHERE schedule_id = '" + bad + "'"),
            std::vector<std::string>{"failed|" + c.error + "|NULL"});
  EXPECT_EQ(rows("SELECT lease_owner, failure_count, last_error, backoff_until IS NOT NULL, " + c.stored +
                 " FROM schedule_definitions WHERE id = '" + bad + "'"),
            std::vector<std::string>{"NULL|1|" + c.error + "|1|" + c.kept});
  EXPECT_EQ(rows("SELECT title FROM sessions s JOIN schedule_runs r ON r.schedule_id = '" + bad + "'"
                 " WHERE s.kind = 'schedule_run' AND NOT EXISTS (SELECT 1 FROM agent_runs a WHERE a.session_id = s.id)"),
            std::vector<std::string>{c.title});
  EXPECT_EQ(rows("SELECT status FROM schedule_runs WHERE schedule_id <> '" + bad + "'"),
            (std::vector<std::string>{"completed", "completed"}));
  EXPECT_EQ(rows("SELECT status FROM agent_runs"), (std::vector<std::string>{"completed", "completed"}));
  EXPECT_EQ(backend_.count(orvik_test::kGenerationPath), 2u);
  // Later dispatches go on working.
  const auto again = run_dispatch_once();
  EXPECT_EQ(again.exit_code, 0) << again.stderr_data;
}

INSTANTIATE_TEST_SUITE_P(
    Worker, UnusableSchedule,
    ::testing::Values(
        // "Hel", an invalid byte, "lo".
        UnusableRow{"PromptNotUtf8", "prompt = CAST(X'48656cff6c6f' AS TEXT)",
                    "The schedule's prompt is not valid UTF-8 text", "hex(prompt)", "48656CFF6C6F",
                    "Scheduled task: Daily digest 1"},
        UnusableRow{"NameStoredAsABlob", "name = x'41'", "Invalid column type Blob at index: 2, name: name",
                    "typeof(name)", "blob", "Scheduled task"}),
    [](const ::testing::TestParamInfo<UnusableRow>& info) { return info.param.name; });

// A schedule whose expression or time zone another client broke runs, but
// cannot be moved on afterwards: it is released with no next run and the
// error, and the schedules after it in the same dispatch still run.
struct UnschedulableRow {
  std::string name;
  std::string set;    // SET clause of the other client's UPDATE
  std::string error;  // what evaluating the schedule gives
};

void PrintTo(const UnschedulableRow& c, std::ostream* os) { *os << c.name; }

class UnschedulableAfterItsRun : public Dispatch, public ::testing::WithParamInterface<UnschedulableRow> {};

TEST_P(UnschedulableAfterItsRun, IsThatScheduleOnlyAndTheOthersRun) {
  const UnschedulableRow& c = GetParam();
  seed_schedules(3, "Digest");
  const std::string bad = rows("SELECT id FROM schedule_definitions ORDER BY next_run_at LIMIT 1").at(0);
  cli("UPDATE schedule_definitions SET " + c.set + " WHERE id = '" + bad + "';");

  const json result = dispatch_once();
  EXPECT_EQ(result["schedulesDispatched"], 3) << last_stderr_;
  EXPECT_EQ(result["errors"], json::array({"schedule:" + bad + ":" + c.error}));
  EXPECT_EQ(result["runIds"].size(), 3u);
  EXPECT_EQ(rows("SELECT status FROM schedule_runs"), (std::vector<std::string>{"completed", "completed", "completed"}));
  EXPECT_EQ(rows("SELECT enabled, next_run_at, lease_owner, last_error FROM schedule_definitions WHERE id = '" + bad + "'"),
            std::vector<std::string>{"1|NULL|NULL|" + c.error});
  EXPECT_EQ(rows("SELECT count(*) FROM schedule_definitions WHERE lease_owner IS NULL AND last_error IS NULL "
                 "AND next_run_at > strftime('%Y-%m-%dT%H:%M:%SZ', 'now')"),
            std::vector<std::string>{"2"});
  // Nothing is due any more, and nothing is held.
  const json again = dispatch_once();
  EXPECT_EQ(again["schedulesDispatched"], 0) << last_stderr_;
}

INSTANTIATE_TEST_SUITE_P(
    Worker, UnschedulableAfterItsRun,
    ::testing::Values(UnschedulableRow{"ExpressionBroken", "cron_expr = 'garbage'",
                                       "Invalid cron expression: expected 6 or 7 fields (seconds first), found 1"},
                      UnschedulableRow{"ZoneBroken", "timezone = 'Seoul'", "Use an IANA timezone, e.g. Asia/Seoul."}),
    [](const ::testing::TestParamInfo<UnschedulableRow>& info) { return info.param.name; });

// Another client deletes a schedule while its goal runs: its outcome has
// nowhere to go, which is that schedule's error only.
TEST_F(Dispatch, AScheduleDeletedDuringItsRunIsThatScheduleOnly) {
  seed_schedules(3, "Digest");
  const std::string gone = rows("SELECT id FROM schedule_definitions ORDER BY next_run_at LIMIT 1").at(0);
  backend_.push_answer(orvik_test::kGenerationPath,
                       orvik_test::ScriptedAnswer::error(400, "MODEL_NOT_ALLOWED", "model is not enabled"),
                       [&] { cli("DELETE FROM schedule_definitions WHERE id = '" + gone + "';"); });

  const json result = dispatch_once();
  EXPECT_EQ(result["schedulesDispatched"], 3) << last_stderr_;
  ASSERT_EQ(result["errors"].size(), 2u) << result.dump();
  EXPECT_EQ(result["errors"][0].get<std::string>().rfind("schedule:" + gone + ":", 0), 0u) << result.dump();
  EXPECT_EQ(result["errors"][1], "schedule:" + gone + ":Query returned no rows");
  EXPECT_EQ(result["runIds"].size(), 3u);
  EXPECT_EQ(rows("SELECT status FROM agent_runs ORDER BY created_at"),
            (std::vector<std::string>{"failed", "completed", "completed"}));
  EXPECT_EQ(rows("SELECT count(*) FROM schedule_definitions WHERE lease_owner IS NULL AND last_error IS NULL"),
            std::vector<std::string>{"2"});
}

// Another client deletes a leased schedule, takes its lease or pauses it,
// while an earlier one runs: that schedule is skipped with its error,
// nothing of it is written (a paused one gets its lease back), and the runs
// that did happen are reported.
struct GoneBeforeItsTurn {
  const char* name;
  const char* sql;  // on the second schedule, `%s` for its id
  const char* error;
  // lease_owner|enabled of the second schedule afterwards; none when deleted
  std::vector<std::string> left;
};

class ScheduleGoneBeforeItsTurn : public Dispatch, public ::testing::WithParamInterface<GoneBeforeItsTurn> {};

TEST_P(ScheduleGoneBeforeItsTurn, IsSkippedAndTheOthersAreReported) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("sqlite3", "Debian package sqlite3"));
  const GoneBeforeItsTurn& c = GetParam();
  seed_schedules(3, "Digest");
  const auto ids = rows("SELECT id FROM schedule_definitions ORDER BY next_run_at");
  ASSERT_EQ(ids.size(), 3u);
  std::string sql = c.sql;
  sql.replace(sql.find("%s"), 2, ids[1]);
  orvik_test::ScriptedAnswer answer;
  answer.body = R"({"id":"gen-1","model":"m","provider":"p","output":{"message":null,"text":"done"}})";
  backend_.push_answer(orvik_test::kGenerationPath, answer, [this, sql] { cli(sql); });

  const json result = dispatch_once();
  ASSERT_TRUE(result.is_object()) << last_stderr_;
  EXPECT_EQ(result["schedulesDispatched"], 2) << result.dump();
  EXPECT_EQ(result["errors"], json::array({"schedule:" + ids[1] + ":" + c.error}));
  ASSERT_EQ(result["runIds"].size(), 2u) << result.dump();
  EXPECT_EQ(rows("SELECT schedule_id, status FROM schedule_runs ORDER BY rowid"),
            (std::vector<std::string>{ids[0] + "|completed", ids[2] + "|completed"}));
  // One session for each run, none for the skipped schedule.
  EXPECT_EQ(rows("SELECT count(*) FROM sessions WHERE kind = 'schedule_run'"), std::vector<std::string>{"2"});
  EXPECT_EQ(rows("SELECT count(*) FROM sessions s WHERE kind = 'schedule_run'"
                 " AND NOT EXISTS (SELECT 1 FROM agent_runs r WHERE r.session_id = s.id)"),
            std::vector<std::string>{"0"});
  EXPECT_EQ(rows("SELECT count(*) FROM schedule_definitions WHERE lease_owner IS NULL AND last_run_at IS NOT NULL"),
            std::vector<std::string>{"2"});
  EXPECT_EQ(rows("SELECT lease_owner, enabled FROM schedule_definitions WHERE id = '" + ids[1] + "'"), c.left);
  EXPECT_EQ(rows("SELECT count(*) FROM schedule_runs WHERE schedule_id = '" + ids[1] + "'"),
            std::vector<std::string>{"0"});
}

INSTANTIATE_TEST_SUITE_P(
    Worker, ScheduleGoneBeforeItsTurn,
    ::testing::Values(GoneBeforeItsTurn{"Deleted", "DELETE FROM schedule_definitions WHERE id = '%s';",
                                        "The schedule was deleted before its turn", {}},
                      GoneBeforeItsTurn{"LeaseTaken",
                                        "UPDATE schedule_definitions SET lease_owner = 'other:1' WHERE id = '%s';",
                                        "The schedule's lease passed to another owner before its turn",
                                        {"other:1|1"}},
                      GoneBeforeItsTurn{"Paused",
                                        "UPDATE schedule_definitions SET enabled = 0, updated_at ="
                                        " strftime('%Y-%m-%dT%H:%M:%SZ', 'now') WHERE id = '%s';",
                                        "The schedule was paused before its turn", {"NULL|0"}}),
    [](const ::testing::TestParamInfo<GoneBeforeItsTurn>& info) { return info.param.name; });

TEST_F(Dispatch, AnActivePlanNestedTooDeeplyIsLeftAsStoredAndTheRunCompletes) {
  seed_schedules(1, "Digest");
  // While the model call waits for its answer, another client gives the run
  // a plan with an open item, nested 100,000 levels deep.
  orvik_test::ScriptedAnswer answer;
  answer.body = R"({"id":"gen-1","model":"m","provider":"p","output":{"message":null,"text":"done"}})";
  std::string plan_length;
  backend_.push_held_answer(orvik_test::kGenerationPath, answer, [&] {
    cli("UPDATE agent_runs SET active_plan_json = '{\"plan\":[{\"status\":\"in_progress\"}],\"x\":' ||"
        " replace(hex(zeroblob(100000)), '00', '[') || replace(hex(zeroblob(100000)), '00', ']') || '}';");
    plan_length = cli("SELECT length(active_plan_json) FROM agent_runs;");
  });
  const orvik_runtime::common::ProcessOutput out = run_dispatch_once();
  ASSERT_NE(plan_length, "");
  ASSERT_EQ(out.exit_code, 0) << out.stderr_data;
  const json result = json::parse(out.stdout_data);
  // A plan that cannot be read counts as no plan: the run completes, its
  // closing event is there, and the schedule moves on as after any success.
  EXPECT_EQ(result["errors"], json::array()) << out.stdout_data;
  ASSERT_EQ(result["runIds"].size(), 1u);
  EXPECT_EQ(rows("SELECT status, last_error FROM agent_runs"), std::vector<std::string>{"completed|NULL"});
  EXPECT_EQ(rows("SELECT type FROM agent_events ORDER BY seq DESC LIMIT 2"),
            (std::vector<std::string>{"agent.run.finished", "workflow.completed"}));
  EXPECT_EQ(rows("SELECT count(*) FROM agent_events WHERE type = 'agent.plan'"), std::vector<std::string>{"0"});
  EXPECT_EQ(rows("SELECT status FROM schedule_runs"), std::vector<std::string>{"completed"});
  EXPECT_EQ(rows("SELECT lease_owner IS NULL, failure_count, last_error IS NULL, next_run_at > last_run_at"
                 " FROM schedule_definitions"),
            std::vector<std::string>{"1|0|1|1"});
  // The stored plan is left exactly as the other client wrote it.
  EXPECT_EQ(cli("SELECT length(active_plan_json) FROM agent_runs;"), plan_length);
  EXPECT_EQ(rows("SELECT active_plan_json = '{\"plan\":[{\"status\":\"in_progress\"}],\"x\":' ||"
                 " replace(hex(zeroblob(100000)), '00', '[') || replace(hex(zeroblob(100000)), '00', ']') || '}'"
                 " FROM agent_runs"),
            std::vector<std::string>{"1"});
}

TEST_F(Dispatch, AnotherWriterOfTheRunsEventsNeverCostsTheRunOrItsClosingEvents) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("sqlite3", "Debian package sqlite3"));
  seed_schedules(1, "Digest");
  // The other client gives every new run 100 nodes that are ready at once
  // (no model call: they are not tasks), so the run writes several hundred
  // events, and meanwhile appends an event of its own to every running run
  // every 2 ms, numbering it inside its INSERT.
  constexpr int kNodes = 100;
  cli("CREATE TABLE peer_graph_nodes (n INTEGER);"
      "WITH RECURSIVE k(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM k WHERE n < " + std::to_string(kNodes) + ")"
      " INSERT INTO peer_graph_nodes SELECT n FROM k;"
      "CREATE TRIGGER peer_graph AFTER INSERT ON agent_runs BEGIN"
      " INSERT INTO workflow_nodes (run_id, node_id, node_type, config_json, status, position)"
      "  SELECT NEW.id, 'n' || n, 'note', '{}', 'pending', n FROM peer_graph_nodes;"
      " END;");
  orvik_test::BackgroundProgram peer({"/usr/bin/env", "sqlite3", "-batch", (ws() / ".orvik/sessions.sqlite").string()},
                                     {"PATH=" + path_});
  ASSERT_TRUE(peer.started());
  // Its commits do not wait for the disk, so it holds the write lock only
  // for moments, however slow the disk; and it waits for the lock as long
  // as a commit of the run may take on a slow disk, not SQLite's usual 5
  // seconds, so that a busy disk never fails it.
  ASSERT_TRUE(peer.write(".timeout 60000\nPRAGMA synchronous=NORMAL;\n"));
  std::atomic<bool> done = false;
  std::thread writer([&] {
    while (!done) {
      if (!peer.write("INSERT INTO agent_events (run_id, seq, type, payload_json, created_at)"
                      " SELECT r.id, (SELECT COALESCE(MAX(e.seq), 0) + 1 FROM agent_events e WHERE e.run_id = r.id),"
                      " 'desktop.note', '{}', 't' FROM agent_runs r WHERE r.status = 'running';\n")) {
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  });
  const json result = dispatch_once();
  done = true;
  writer.join();
  peer.close_input();
  ASSERT_TRUE(peer.wait(std::chrono::seconds(30)));
  EXPECT_EQ(peer.stderr_text(), "");

  EXPECT_EQ(result["errors"], json::array()) << last_stderr_;
  EXPECT_EQ(rows("SELECT status, last_error FROM agent_runs"), std::vector<std::string>{"completed|NULL"});
  EXPECT_EQ(rows("SELECT count(*) FROM workflow_nodes WHERE status = 'completed'"),
            std::vector<std::string>{std::to_string(kNodes)});
  // The peer's events really came in between the run's own.
  EXPECT_EQ(rows("SELECT count(*) > 20 FROM agent_events WHERE type = 'desktop.note'"),
            std::vector<std::string>{"1"});
  // Every event of the run has its own number, 1 to the count, and the run's
  // closing events are there once each, after all its node events.
  EXPECT_EQ(rows("SELECT count(DISTINCT seq) = count(*), min(seq), max(seq) = count(*) FROM agent_events"),
            std::vector<std::string>{"1|1|1"});
  EXPECT_EQ(rows("SELECT type, count(*) FROM agent_events WHERE type IN"
                 " ('workflow.node.started', 'workflow.node.completed', 'workflow.completed', 'agent.run.finished')"
                 " GROUP BY type ORDER BY max(seq)"),
            (std::vector<std::string>{"workflow.node.started|" + std::to_string(kNodes),
                                      "workflow.node.completed|" + std::to_string(kNodes), "workflow.completed|1",
                                      "agent.run.finished|1"}));
  EXPECT_EQ(rows("SELECT json_extract(payload_json, '$.completedNodes') FROM agent_events"
                 " WHERE type = 'agent.run.finished'"),
            std::vector<std::string>{std::to_string(kNodes)});
  EXPECT_EQ(rows("SELECT status FROM schedule_runs"), std::vector<std::string>{"completed"});
}

TEST_F(Dispatch, ARootThatIsEmptyOrHoldsANulIsRefusedUpFront) {
  auto worker = start_serve();
  struct Case {
    std::string root;
    std::string error;
  };
  const Case cases[] = {
      {"", "Workspace root path is empty"},
      {(dir_ / "cut").string() + std::string(1, '\0') + "rest", "Workspace root path contains a NUL character"},
  };
  for (const Case& c : cases) {
    const json answer = request(
        *worker, {{"id", "r"}, {"method", "dispatch_due"}, {"params", {{"rootPath", c.root}, {"leaseOwner", "o"}}}});
    EXPECT_EQ(answer["ok"], false);
    EXPECT_EQ(answer["error"], c.error);
    EXPECT_EQ(answer["data"]["schedulesDispatched"], 0);
  }
  // Nothing was created under the part before the NUL.
  EXPECT_FALSE(std::filesystem::exists(dir_ / "cut"));
  const auto out = run_program("src/bin/orvik-agentd/orvik-agentd", {"dispatch-once", "--root", ""});
  EXPECT_EQ(out.exit_code, 1);
  EXPECT_EQ(out.stderr_data, "[orvik-agentd] Workspace root path is empty\n");
}

}  // namespace
