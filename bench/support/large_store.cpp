#include "large_store.h"

#include <stdlib.h>

#include <optional>
#include <string>

#include "common/sqlite.h"

namespace orvik_bench {

namespace fs = std::filesystem;
using orvik_runtime::common::sqlite::Database;

fs::path make_temp_dir() {
  std::string tmpl = (fs::temp_directory_path() / "orvik-bench-XXXXXX").string();
  if (::mkdtemp(tmpl.data()) == nullptr) std::abort();
  return tmpl;
}

void fill_messages(const fs::path& store_file, int64_t messages) {
  constexpr int kMessagesPerSession = 10;
  auto db = Database::open(store_file, orvik_runtime::common::sqlite::OpenMode::ReadWrite);
  if (!db || !db->exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=OFF; BEGIN")) std::abort();
  auto session = db->prepare(
      "INSERT INTO sessions (id, title, created_at, updated_at, kind, role_id) VALUES (?1, ?2, ?3, ?3, ?4, ?5)");
  auto message = db->prepare(
      "INSERT INTO session_messages (session_id, role, content, created_at, display_message, role_id)"
      " VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
  if (!session || !message) std::abort();
  const int64_t sessions = (messages + kMessagesPerSession - 1) / kMessagesPerSession;
  int64_t written = 0;
  for (int64_t s = 0; s < sessions; ++s) {
    const std::string id = "bench-session-" + std::to_string(s);
    const bool scheduled = s % 10 == 0;
    session->reset();
    (void)session->bind_all(id, scheduled ? "Scheduled task: Daily" : "Chat about topic " + std::to_string(s),
                            "2024-05-01T10:00:00Z", scheduled ? "schedule_run" : "chat",
                            s % 7 == 0 ? "custom:preset-data-analyst" : "generalist");
    if (!session->run()) std::abort();
    for (int m = 0; m < kMessagesPerSession && written < messages; ++m, ++written) {
      const char* role = m == 1 ? "run" : (m % 2 == 0 ? "user" : "assistant");
      std::string content =
          m == 1 ? R"({"goal":"Summarise the open issues of the week","runId":"0b6c9a52-1f0e-4b53-9d7c-5f1f0c0a3e11"})"
                 : std::string(120 + (m * 37) % 400, static_cast<char>('a' + (m % 26)));
      message->reset();
      (void)message->bind_all(id, role, content, "2024-05-01T10:00:00Z",
                              scheduled && m == 0 ? std::optional<std::string>("[Schedule] Daily") : std::nullopt,
                              std::string(role) == "assistant" ? std::optional<std::string>("generalist")
                                                               : std::nullopt);
      if (!message->run()) std::abort();
    }
  }
  if (!db->exec("COMMIT; PRAGMA wal_checkpoint(TRUNCATE);")) std::abort();
}

int64_t scan_messages(const fs::path& store_file) {
  auto db = Database::open(store_file, orvik_runtime::common::sqlite::OpenMode::ReadOnly);
  if (!db) std::abort();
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

double ms_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace orvik_bench
