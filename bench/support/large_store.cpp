/*
 * Builds and reads large session stores for the benchmarks, writing rows straight into the tables
 * through prepared statements rather than through the store's own open. The store file must
 * already hold the current schema before either fill runs, and fill_runs also needs at least one
 * row in schedule_definitions. Each fill is one transaction that ends with a WAL checkpoint, so
 * the rows sit in the main file when it returns. scan_messages repeats the message-only read on a
 * new read-only connection. Every step aborts the process on failure instead of returning an
 * error.
 */
#include "large_store.h"

#include <stdlib.h>

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "common/sqlite.h"
#include "common/time.h"

namespace orvik_bench {

namespace fs = std::filesystem;
using orvik_runtime::common::sqlite::Database;

fs::path make_temp_dir() {
  std::string tmpl = (fs::temp_directory_path() / "orvik-bench-XXXXXX").string();
  // mkdtemp replaces the trailing XXXXXX of the buffer in place and creates the folder, so the
  // returned path is the changed buffer, not the template.
  if (::mkdtemp(tmpl.data()) == nullptr) std::abort();
  return tmpl;
}

void fill_messages(const fs::path& store_file, int64_t messages) {
  constexpr int kMessagesPerSession = 10;
  auto db = Database::open(store_file, orvik_runtime::common::sqlite::OpenMode::ReadWrite);
  // WAL with synchronous=OFF speeds up the bulk load, and BEGIN opens the single transaction that
  // the COMMIT at the end closes.
  if (!db || !db->exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=OFF; BEGIN")) std::abort();
  auto session = db->prepare(
      "INSERT INTO sessions (id, title, created_at, updated_at, kind, role_id) VALUES (?1, ?2, ?3, ?3, ?4, ?5)");
  auto message = db->prepare(
      "INSERT INTO session_messages (session_id, role, content, created_at, display_message, role_id)"
      " VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
  if (!session || !message) std::abort();
  // This is a rounded-up division. For example, 100,000 messages make 10,000 sessions, and 25
  // messages make 3 sessions, the last of which holds 5.
  const int64_t sessions = (messages + kMessagesPerSession - 1) / kMessagesPerSession;
  int64_t written = 0;
  for (int64_t s = 0; s < sessions; ++s) {
    const std::string id = "bench-session-" + std::to_string(s);
    // Sessions 0, 10, 20 and so on get the scheduled title and the "schedule_run" kind. Sessions
    // 0, 7, 14 and so on get the custom role, so session 0 is both.
    const bool scheduled = s % 10 == 0;
    session->reset();
    (void)session->bind_all(id, scheduled ? "Scheduled task: Daily" : "Chat about topic " + std::to_string(s),
                            "2024-05-01T10:00:00Z", scheduled ? "schedule_run" : "chat",
                            s % 7 == 0 ? "custom:preset-data-analyst" : "generalist");
    if (!session->run()) std::abort();
    // The check on written stops the last session early, so exactly `messages` rows are written.
    for (int m = 0; m < kMessagesPerSession && written < messages; ++m, ++written) {
      // Message 1 is the run message; the other even positions are user messages and the other odd
      // positions are assistant messages (0 user, 1 run, 2 user, 3 assistant, and so on).
      const char* role = m == 1 ? "run" : (m % 2 == 0 ? "user" : "assistant");
      // Filler length is 120 + (m*37) % 400, in one letter per position. For example, m=0 gives
      // 120 'a's and m=3 gives 231 'd's.
      std::string content =
          m == 1 ? R"({"goal":"Summarise the open issues of the week","runId":"0b6c9a52-1f0e-4b53-9d7c-5f1f0c0a3e11"})"
                 : std::string(120 + (m * 37) % 400, static_cast<char>('a' + (m % 26)));
      // Resetting before binding lets one prepared statement be reused for every row.
      message->reset();
      (void)message->bind_all(id, role, content, "2024-05-01T10:00:00Z",
                              scheduled && m == 0 ? std::optional<std::string>("[Schedule] Daily") : std::nullopt,
                              std::string(role) == "assistant" ? std::optional<std::string>("generalist")
                                                               : std::nullopt);
      if (!message->run()) std::abort();
    }
  }
  // The TRUNCATE checkpoint copies the WAL into the main file and empties the WAL, so later opens
  // start without a journal to replay.
  if (!db->exec("COMMIT; PRAGMA wal_checkpoint(TRUNCATE);")) std::abort();
}

void fill_runs(const fs::path& store_file, int64_t runs) {
  auto db = Database::open(store_file, orvik_runtime::common::sqlite::OpenMode::ReadWrite);
  if (!db || !db->exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=OFF; BEGIN")) std::abort();
  std::string schedule_id;
  // The runs are attached to the schedule with the lowest id.
  if (auto first = db->prepare("SELECT id FROM schedule_definitions ORDER BY id LIMIT 1")) {
    if (auto row = first->step(); row && *row) schedule_id = first->column_text(0);
  }
  if (schedule_id.empty()) std::abort();
  auto session = db->prepare(
      "INSERT INTO sessions (id, title, created_at, updated_at, kind, role_id)"
      " VALUES (?1, 'Scheduled task: Daily digest', ?2, ?2, 'schedule_run', 'generalist')");
  auto message = db->prepare(
      "INSERT INTO session_messages (session_id, role, content, created_at, display_message, model)"
      " VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
  auto run = db->prepare(
      "INSERT INTO agent_runs (id, session_id, status, goal, created_at, updated_at, started_at, ended_at)"
      " VALUES (?1, ?2, 'completed', 'Digest of the week', ?3, ?4, ?3, ?4)");
  auto event = db->prepare(
      "INSERT INTO agent_events (run_id, seq, type, payload_json, created_at) VALUES (?1, ?2, ?3, ?4, ?5)");
  auto node = db->prepare(
      "INSERT INTO workflow_nodes (run_id, node_id, node_type, config_json, status, output_json, started_at,"
      " ended_at, position) VALUES (?1, 'task_main', 'task', '{\"prompt\":\"Digest of the week\"}', 'completed',"
      " ?2, ?3, ?3, 0)");
  auto checkpoint = db->prepare(
      "INSERT INTO run_checkpoints (id, run_id, node_id, state_snapshot_json, created_at)"
      " VALUES (?1, ?2, 'task_main', ?3, ?4)");
  auto schedule_run = db->prepare(
      "INSERT INTO schedule_runs (id, schedule_id, run_id, status, started_at, ended_at, error_message, created_at)"
      " VALUES (?1, ?2, ?3, 'completed', ?4, ?4, NULL, ?4)");
  if (!session || !message || !run || !event || !node || !checkpoint || !schedule_run) std::abort();
  // Each bind and run result is checked, and any failure aborts.
  const auto ok = [](orvik_runtime::common::Result<void> r) {
    if (!r) std::abort();
  };
  for (int64_t i = 0; i < runs; ++i) {
    const std::string n = std::to_string(i);
    const std::string session_id = "bench-run-session-" + n;
    const std::string run_id = "bench-run-" + n;
    // An hour apart, as an hourly schedule leaves them.
    const auto at_time = std::chrono::sys_seconds{std::chrono::sys_days{std::chrono::year{2023} / 1 / 1}} +
                         std::chrono::hours{i};
    const std::string at = orvik_runtime::common::format_utc_seconds(at_time);
    // The creation stamp is bound to the created_at columns of sessions and agent runs; the other
    // timestamps use `at`.
    const std::string stamp = orvik_runtime::common::format_creation_stamp(at_time);
    // A few KiB of ordinary prose.
    std::string answer = "Digest of the week " + n + ":\n";
    // The target length is 2048 + (i*97) % 2048, which is 2048 for run 0 and 2145 for run 1. The
    // last line appended may overshoot the target by one line.
    while (answer.size() < static_cast<size_t>(2048 + (i * 97) % 2048)) {
      answer += "- Item " + std::to_string(answer.size()) + ": the team closed the open questions on the release plan.\n";
    }
    // json::dump quotes and escapes the answer, so the node output is valid JSON. The same text is
    // reused by the completion event, the node row and the second checkpoint.
    const std::string node_output = R"({"reasoningSummary":null,"text":)" + nlohmann::json(answer).dump() + "}";
    session->reset();
    ok(session->bind_all(session_id, stamp));
    ok(session->run());
    const struct {
      const char* role;
      std::string content;
      std::optional<std::string> display;
      std::optional<std::string> model;
    } messages[] = {
        {"user", "Digest of the week", "[Schedule] Daily digest", std::nullopt},
        {"run", R"({"goal":"Digest of the week","runId":")" + run_id + "\"}", std::nullopt, std::nullopt},
        {"assistant", answer, std::nullopt, "orvik-chat-mini"},
    };
    for (const auto& m : messages) {
      message->reset();
      ok(message->bind_all(session_id, m.role, m.content, at, m.display, m.model));
      ok(message->run());
    }
    run->reset();
    ok(run->bind_all(run_id, session_id, stamp, at));
    ok(run->run());
    const std::pair<const char*, std::string> events[] = {
        {"agent.state", R"({"message":"agent.status.processingRequest","source":"worker_schedule","state":"running"})"},
        {"agent.model.selected", R"({"model":"orvik-chat-mini"})"},
        {"workflow.node.started", R"({"nodeId":"task_main","type":"task"})"},
        {"workflow.node.completed", R"({"nodeId":"task_main","output":)" + node_output + "}"},
        {"workflow.completed", R"({"completedNodes":1})"},
        {"agent.run.finished",
         R"({"completedNodes":1,"endedAt":")" + at + R"(","source":"worker_schedule","status":"completed"})"},
    };
    // The sequence numbers run from 1 to 6 within each run.
    int64_t seq = 0;
    for (const auto& [type, payload] : events) {
      event->reset();
      ok(event->bind_all(run_id, ++seq, type, payload, at));
      ok(event->run());
    }
    node->reset();
    ok(node->bind_all(run_id, node_output, at));
    ok(node->run());
    const std::string snapshots[] = {
        R"({"config":{"prompt":"Digest of the week"},"nodeType":"task","status":"running"})",
        R"({"output":)" + node_output + R"(,"status":"completed"})",
    };
    // The first checkpoint is the running snapshot and the second is the completed one, with ids
    // ending in -checkpoint-0 and -checkpoint-1.
    for (size_t c = 0; c < 2; ++c) {
      checkpoint->reset();
      ok(checkpoint->bind_all(run_id + "-checkpoint-" + std::to_string(c), run_id, snapshots[c], at));
      ok(checkpoint->run());
    }
    schedule_run->reset();
    ok(schedule_run->bind_all("bench-schedule-run-" + n, schedule_id, run_id, at));
    ok(schedule_run->run());
  }
  if (!db->exec("COMMIT; PRAGMA wal_checkpoint(TRUNCATE);")) std::abort();
}

int64_t scan_messages(const fs::path& store_file) {
  auto db = Database::open(store_file, orvik_runtime::common::sqlite::OpenMode::ReadOnly);
  if (!db) std::abort();
  // The leading % in the first LIKE rules out an index, so every message is read. No session row
  // is joined.
  auto st = db->prepare(
      "SELECT count(*) FROM session_messages m"
      " WHERE (m.role = 'run' AND m.content LIKE '%\"chatMode\":\"agent\"%')"
      "  OR m.display_message LIKE '[Schedule] %'"
      "  OR (m.role = 'user' AND m.content LIKE 'Run scheduled skill:%')");
  if (!st) std::abort();
  auto row = st->step();
  if (!row || !*row) std::abort();
  return st->column_int64(0);
}

// The result is fractional milliseconds on the steady clock, so it is not affected by changes to
// the wall clock.
double ms_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace orvik_bench
