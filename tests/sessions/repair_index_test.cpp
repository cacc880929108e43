// The every-open repairs read partial indexes instead of whole tables. These
// tests check both halves of that: the reads really avoid full scans of the
// big tables, and rows written later by another client (through those
// indexes) are still repaired exactly like the plain statements would.
#include <sqlite3.h>

#include <algorithm>
#include <barrier>
#include <cctype>
#include <map>
#include <ranges>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "sessions/db/migrations.h"
#include "sessions/store.h"
#include "store_fixture.h"

namespace fs = std::filesystem;
using namespace orvik_runtime;
using store_test::q;
using store_test::Workspace;

namespace {

// Every statement a connection runs, with how many rows it stepped through
// in scans from end to end (of a table or of a whole index).
struct StatementLog {
  std::vector<std::string> sql;
  int64_t full_scan_steps = 0;

  void attach(sqlite3* db) {
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT | SQLITE_TRACE_PROFILE, &StatementLog::callback, this);
  }

  static int callback(unsigned type, void* self_ptr, void* stmt_ptr, void* x) {
    auto* self = static_cast<StatementLog*>(self_ptr);
    auto* stmt = static_cast<sqlite3_stmt*>(stmt_ptr);
    if (type == SQLITE_TRACE_STMT) {
      const std::string text = static_cast<const char*>(x);
      // Statements of triggers and virtual tables come as "--" comments.
      if (text.rfind("--", 0) != 0) self->sql.push_back(text);
    } else if (type == SQLITE_TRACE_PROFILE) {
      self->full_scan_steps += sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_FULLSCAN_STEP, 0);
    }
    return 0;
  }
};

// A workspace store holding `sessions` sessions with ten messages each, none
// of which needs a repair, but with a marked message in every tenth session
// (already classified as a scheduled run), like a workspace that has run
// schedules for a while. Built by the sqlite3 program.
void fill_current_store(const fs::path& file, int sessions) {
  store_test::sqlite3(file, R"sql(
BEGIN;
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < )sql" +
                                std::to_string(sessions - 1) + R"sql()
INSERT INTO sessions (id, title, created_at, updated_at, kind, role_id)
SELECT 's' || i, 'Chat ' || i, 't', 't', CASE WHEN i % 10 = 0 THEN 'schedule_run' ELSE 'chat' END,
       CASE WHEN i % 7 = 0 THEN 'custom:preset-data-analyst' ELSE 'generalist' END FROM n;
WITH RECURSIVE k(j) AS (SELECT 0 UNION ALL SELECT j + 1 FROM k WHERE j < 9)
INSERT INTO session_messages (session_id, role, content, created_at, display_message)
SELECT s.id, CASE WHEN k.j = 1 THEN 'run' WHEN k.j % 2 = 0 THEN 'user' ELSE 'assistant' END,
       CASE WHEN k.j = 1 THEN '{"goal":"g","runId":"r"}' ELSE printf('%.200c', 'x') END, 't',
       CASE WHEN s.kind = 'schedule_run' AND k.j = 0 THEN '[Schedule] Daily' END
FROM sessions s, k ORDER BY s.rowid, k.j;
COMMIT;
)sql");
}

// Table and index names that a plan line's "SCAN x" can mean: the aliases
// the statement gives its tables, and the tables themselves.
std::map<std::string, std::string> table_aliases(const std::string& sql) {
  static const std::regex kFrom(R"((?:FROM|JOIN|UPDATE)\s+(\w+)(?:\s+(?:AS\s+)?(\w+))?)",
                                std::regex::icase);
  static const std::set<std::string> kKeywords = {"WHERE", "ON", "SET", "CROSS", "JOIN", "LIMIT",
                                                  "ORDER", "GROUP", "INNER", "LEFT"};
  std::map<std::string, std::string> out;
  for (auto it = std::sregex_iterator(sql.begin(), sql.end(), kFrom); it != std::sregex_iterator(); ++it) {
    const std::string table = (*it)[1];
    out[table] = table;
    std::string alias = (*it)[2];
    std::string upper = alias;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (!alias.empty() && !kKeywords.contains(upper)) out[alias] = table;
  }
  return out;
}

std::vector<std::string> query_plan(sqlite3* db, const std::string& sql) {
  std::vector<std::string> lines;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, ("EXPLAIN QUERY PLAN " + sql).c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << sqlite3_errmsg(db) << "\n" << sql;
    return lines;
  }
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    lines.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 3)));
  }
  sqlite3_finalize(stmt);
  return lines;
}

}  // namespace

TEST_F(Workspace, OpeningACurrentStoreScansNeitherMessagesNorSessions) {
  { auto db = open(); }
  constexpr int kSessions = 3000;
  fill_current_store(file(), kSessions);

  auto db = open();
  StatementLog log;
  log.attach(db.raw());
  ASSERT_TRUE(sessions::db::run_session_db_migrations(db));
  sqlite3_trace_v2(db.raw(), 0, nullptr, nullptr);

  // Whole-index walks of the marked messages (one per scheduled session and
  // read) and of the schema; one scan of sessions or messages alone would
  // be more than this.
  EXPECT_LT(log.full_scan_steps, kSessions);

  // The indexes the repairs may walk whole: they hold only rows to look at.
  std::set<std::string> partial_indexes;
  const std::string names =
      store_test::sqlite3(file(), "SELECT name FROM sqlite_master WHERE type = 'index'"
                                  " AND tbl_name IN ('sessions', 'session_messages') AND sql LIKE '% WHERE %';");
  for (auto line : names | std::views::split('\n')) {
    if (!line.empty()) partial_indexes.emplace(line.begin(), line.end());
  }
  EXPECT_TRUE(partial_indexes.contains("idx_session_messages_repair_marks"));

  int message_reads = 0;
  for (const std::string& sql : log.sql) {
    const auto first = sql.find_first_not_of(" \n");
    if (first == std::string::npos) continue;
    const std::string head = sql.substr(first, 6);
    if (head != "SELECT" && head != "UPDATE" && head != "INSERT" && head != "DELETE") continue;
    const auto aliases = table_aliases(sql);
    for (const std::string& line : query_plan(db.raw(), sql)) {
      if (line.rfind("SCAN ", 0) != 0) continue;
      const std::string name = line.substr(5, line.find(' ', 5) - 5);
      const auto table = aliases.find(name);
      if (table == aliases.end() || (table->second != "sessions" && table->second != "session_messages")) {
        continue;
      }
      const bool via_partial =
          std::ranges::any_of(partial_indexes, [&](const std::string& index) {
            return line.find("INDEX " + index) != std::string::npos;
          });
      EXPECT_TRUE(via_partial) << line << "\n" << sql;
      if (table->second == "session_messages") ++message_reads;
    }
  }
  // The message-driven repairs did run their reads (through the index).
  EXPECT_GE(message_reads, 2);
}

TEST_F(Workspace, RowsWrittenAfterTheFirstOpenAreStillRepaired) {
  { auto db = open(); }
  // The second open finds the schema complete, so every later open skips
  // the schema steps: the repairs must run all the same.
  { auto db = open(); }
  // Written by another client after the indexes exist, including spellings
  // that only SQL LIKE's ASCII case folding matches, and a message that only
  // becomes a marked one through a later UPDATE.
  cli(R"sql(
INSERT INTO sessions (id, title, created_at, updated_at, role_id, kind) VALUES
  ('wide-blank-role', 't', 't', 'u', char(12288, 160), 'chat'),
  ('summary', 't', 't', 'u-summary', 'generalist', 'chat'),
  ('agent-upper', 't', 't', 't', 'generalist', 'chat'),
  ('agent-blank', 't', 't', 't', ' ', 'chat'),
  ('agent-done', 't', 't', 't', 'custom:preset-task-execution', 'chat'),
  ('agent-in-user', 't', 't', 't', 'generalist', 'chat'),
  ('shown-lower', 't', 't', 't', 'generalist', 'chat'),
  ('skill', 'scheduled TASK 2', 't', 't', 'generalist', 'chat'),
  ('skill-upper-role', 'Scheduled task 3', 't', 't', 'generalist', 'chat'),
  ('skill-other-title', 'Chat', 't', 't', 'generalist', 'chat'),
  ('edited-later', 't', 't', 't', 'generalist', 'chat'),
  ('anchor', 't', 't', 't', 'generalist', 'chat'),
  ('anchor-talked', 't', 't', 't', 'generalist', 'chat');
INSERT INTO session_messages (id, session_id, role, content, created_at, display_message) VALUES
  (1, 'summary', 'user', 'a', 't', NULL),
  (2, 'summary', 'assistant', 'b', 't', NULL),
  (3, 'agent-upper', 'run', '{"CHATMODE":"AGENT"}', 't', NULL),
  (4, 'agent-blank', 'run', 'x"chatMode":"agent"', 't', NULL),
  (5, 'agent-done', 'run', '"chatMode":"agent"', 't', NULL),
  (6, 'agent-in-user', 'user', '"chatMode":"agent"', 't', NULL),
  (7, 'shown-lower', 'user', 'hi', 't', '[schedule] Daily'),
  (8, 'skill', 'user', 'run SCHEDULED skill: report', 't', NULL),
  (13, 'skill-upper-role', 'USER', 'Run scheduled skill: report', 't', NULL),
  (9, 'skill-other-title', 'user', 'Run scheduled skill: report', 't', NULL),
  (10, 'edited-later', 'user', 'hi', 't', NULL),
  (11, 'anchor', 'run', 'x', 't', NULL),
  (12, 'anchor-talked', 'assistant', 'x', 't', NULL);
UPDATE sessions SET summary = 'S', summary_until_id = 1 WHERE id = 'summary';
INSERT INTO schedule_definitions (id, session_id, name, goal, cron_expr, timezone, created_at, updated_at)
  VALUES ('d1', 'anchor', 'n', 'g', '* * * * *', 'UTC', 't', 't'),
         ('d2', 'anchor-talked', 'n', 'g', '* * * * *', 'UTC', 't', 't');
)sql");
  { auto db = open(); }
  // Marked only now, by an edit of a row the last open already saw.
  cli("UPDATE session_messages SET display_message = '[Schedule] Weekly' WHERE id = 10;");
  { auto db = open(); }

  EXPECT_EQ(cli("SELECT id, kind, role_id FROM sessions ORDER BY id;"),
            "agent-blank|chat|custom:preset-task-execution\n"
            "agent-done|chat|custom:preset-task-execution\n"
            "agent-in-user|chat|generalist\n"
            "agent-upper|chat|custom:preset-task-execution\n"
            "anchor|schedule_anchor|generalist\n"
            "anchor-talked|chat|generalist\n"
            "edited-later|schedule_run|generalist\n"
            "shown-lower|schedule_run|generalist\n"
            "skill|schedule_run|generalist\n"
            "skill-other-title|chat|generalist\n"
            // Only LIKE folds letter case; the role "USER" is not "user".
            "skill-upper-role|chat|generalist\n"
            "summary|chat|generalist\n"
            "wide-blank-role|chat|generalist\n");
  EXPECT_EQ(cli("SELECT session_id, summary, first_kept_message_id, model, created_at FROM session_compactions;"),
            "summary|S|2|legacy|u-summary\n");
  EXPECT_EQ(cli("SELECT count(*) FROM sessions WHERE summary IS NOT NULL OR summary_until_id IS NOT NULL;"),
            "0\n");
  // Once repaired, the indexes on sessions are empty again.
  EXPECT_EQ(cli("SELECT count(*) FROM sessions INDEXED BY idx_sessions_legacy_summary"
                " WHERE (summary IS NOT NULL OR summary_until_id IS NOT NULL);"),
            "0\n");
}

TEST(NewStore, SeveralProcessesCreatingOneStoreAtOnceNeverHalfMigrate) {
  // A new file is created in one write transaction: the other openers wait
  // for it and then find every table and column there, instead of racing it
  // with their own ALTERs ("duplicate column name"). Switching a brand-new
  // file to WAL can still lose a race with SQLite's "database is locked";
  // that opener's next attempt must succeed.
  for (int round = 0; round < 4; ++round) {
    orvik_test::TempDir dir;
    const fs::path root = dir.path() / "ws";
    constexpr int kOpeners = 4;
    std::barrier start(kOpeners);
    std::vector<std::string> errors(kOpeners);
    {
      std::vector<std::jthread> openers;
      for (int i = 0; i < kOpeners; ++i) {
        openers.emplace_back([&, i] {
          start.arrive_and_wait();
          auto db = sessions::open_session_db(root);
          if (!db) errors[i] = db.error();
        });
      }
    }
    for (const std::string& error : errors) {
      if (error.empty()) continue;
      EXPECT_EQ(error, "database is locked") << "round " << round;
      auto again = sessions::open_session_db(root);
      EXPECT_TRUE(again) << again.error();
    }
    const fs::path file = root / ".orvik" / "sessions.sqlite";
    EXPECT_EQ(store_test::sqlite3(file, ".schema"),
              orvik_test::read_file(fs::path(ORVIK_SESSIONS_TESTDATA) / "schema.sql"));
  }
}
