// The every-open repairs run at every open, also when the schema steps are
// skipped (within one dispatch: at its first open of the file, and again
// when the file or its schema changed), cost one read of each table, and a
// store created by several processes at once ends complete.
#include <sqlite3.h>

#include <barrier>
#include <chrono>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "sessions/db/migrations.h"
#include "sessions/store.h"
#include "store_fixture.h"

namespace fs = std::filesystem;
using namespace orvik_runtime;
using store_test::q;
using store_test::Workspace;

TEST_F(Workspace, RowsWrittenAfterTheFirstOpenAreStillRepaired) {
  { auto db = open(); }
  // The second open finds the schema complete, so every later open skips
  // the schema steps: the repairs must run all the same.
  { auto db = open(); }
  // Written by another client, including spellings that only SQL LIKE's
  // ASCII case folding matches, and a message that only concerns a repair
  // after a later UPDATE.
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
}

// Within one dispatch (a StoreSetUpScope) the file is set up at its first
// open only; its other opens use it as it is, with the pragmas set. Rows
// that another client writes meanwhile are repaired at the next dispatch's
// first open, or at once when the file at the path is another file or its
// schema changed. Outside a scope every open repairs.
TEST_F(Workspace, ADispatchSetsTheStoreUpAtItsFirstOpenOfTheFile) {
  { auto db = open(); }
  // A legacy agent-mode session, which every set-up gives the task-execution
  // role.
  const auto write_legacy_session = [&](const std::string& id) {
    cli("INSERT INTO sessions (id, title, created_at, updated_at, role_id, kind) VALUES (" + q(id) +
        ", 't', 't', 't', 'generalist', 'chat');"
        "INSERT INTO session_messages (session_id, role, content, created_at) VALUES (" + q(id) +
        ", 'run', '{\"chatMode\":\"agent\"}', 't');");
  };
  const auto set_up = [&] {
    return cli("SELECT group_concat(id) FROM (SELECT id FROM sessions"
               " WHERE role_id = 'custom:preset-task-execution' ORDER BY id);");
  };
  {
    sessions::StoreSetUpScope dispatch;
    { auto db = open(); }
    write_legacy_session("a1");
    {
      auto db = open();
      auto fk = db.prepare("PRAGMA foreign_keys");
      ASSERT_TRUE(fk);
      ASSERT_TRUE(fk->step().value_or(false));
      EXPECT_EQ(fk->column_int64(0), 1);
    }
    EXPECT_EQ(set_up(), "\n");

    // Another file at the path: a copy of its bytes (the same schema, text
    // for text) put in place.
    write_legacy_session("a2");
    ASSERT_FALSE(fs::exists(file().string() + "-wal"));
    const fs::path copy = dir_.path() / "copy.sqlite";
    fs::copy_file(file(), copy);
    fs::rename(copy, file());
    { auto db = open(); }
    EXPECT_EQ(set_up(), "a1,a2\n");
    write_legacy_session("a3");
    { auto db = open(); }
    EXPECT_EQ(set_up(), "a1,a2\n");

    // Another client changed the schema.
    cli("DROP INDEX idx_sessions_kind;");
    write_legacy_session("a4");
    { auto db = open(); }
    EXPECT_EQ(set_up(), "a1,a2,a3,a4\n");
    EXPECT_EQ(cli("SELECT count(*) FROM sqlite_master WHERE name = 'idx_sessions_kind';"), "1\n");
    write_legacy_session("a5");
    { auto db = open(); }
    EXPECT_EQ(set_up(), "a1,a2,a3,a4\n");
  }
  {
    sessions::StoreSetUpScope next_dispatch;
    { auto db = open(); }
    EXPECT_EQ(set_up(), "a1,a2,a3,a4,a5\n");
  }
  write_legacy_session("a6");
  { auto db = open(); }
  EXPECT_EQ(set_up(), "a1,a2,a3,a4,a5,a6\n");
}

// Runs an action once, right before SQLite opens the next main database
// file of this process: a hook at the open, through a VFS of the test's
// own that is the default while the scope lives and hands everything to
// the system's VFS.
class BeforeTheOpen {
 public:
  explicit BeforeTheOpen(std::function<void()> action) {
    real_ = sqlite3_vfs_find(nullptr);
    vfs_ = *real_;
    vfs_.zName = "before-the-open";
    vfs_.xOpen = open;
    action_ = std::move(action);
    sqlite3_vfs_register(&vfs_, 1);
  }
  ~BeforeTheOpen() {
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(real_, 1);
    action_ = nullptr;
  }
  BeforeTheOpen(const BeforeTheOpen&) = delete;
  BeforeTheOpen& operator=(const BeforeTheOpen&) = delete;
  bool ran() const { return !action_; }

 private:
  static int open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* out_flags) {
    if ((flags & SQLITE_OPEN_MAIN_DB) != 0 && action_) std::exchange(action_, nullptr)();
    return real_->xOpen(real_, name, file, flags, out_flags);
  }

  static inline sqlite3_vfs* real_ = nullptr;
  static inline std::function<void()> action_;
  sqlite3_vfs vfs_{};
};

// Within a dispatch, a store file that another client puts in place of the
// one set up between the worker's look at the path and SQLite's open of it
// is set up too: the file the connection has is checked again after the
// open. (The replacement has the same schema, text for text, and a session
// whose blank role every set-up repairs.)
TEST_F(Workspace, AFileReplacedRightBeforeTheOpenIsSetUp) {
  { auto db = open(); }
  ASSERT_FALSE(fs::exists(file().string() + "-wal"));
  const fs::path replacement = dir_.path() / "replacement.sqlite";
  fs::copy_file(file(), replacement);
  store_test::sqlite3(replacement, "INSERT INTO sessions (id, title, created_at, updated_at, role_id, kind)"
                                   " VALUES ('blank-role', 't', 't', 't', '', 'chat');");
  ASSERT_FALSE(fs::exists(replacement.string() + "-wal"));
  {
    sessions::StoreSetUpScope dispatch;
    { auto db = open(); }
    BeforeTheOpen hook([&] { fs::rename(replacement, file()); });
    { auto db = open(); }
    EXPECT_TRUE(hook.ran());
  }
  EXPECT_FALSE(fs::exists(replacement));
  EXPECT_EQ(cli("SELECT role_id FROM sessions WHERE id = 'blank-role';"), "generalist\n");
}

TEST(NewStore, SeveralProcessesCreatingOneStoreAtOnceNeverHalfMigrate) {
  // A new file is created in one write transaction: the other openers wait
  // for it and then find every table and column there, instead of racing it
  // with their own ALTERs ("duplicate column name"). An opener that loses
  // the race to switch the brand-new file to WAL tries that again.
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
    for (const std::string& error : errors) EXPECT_EQ(error, "") << "round " << round;
    const fs::path file = root / ".orvik" / "sessions.sqlite";
    EXPECT_EQ(store_test::sqlite3(file, ".schema"),
              orvik_test::read_file(fs::path(ORVIK_SESSIONS_TESTDATA) / "schema.sql"));
  }
}

TEST(NewStore, ProcessesOpeningANewWorkspaceAtOnceAllSucceed) {
  // Each opener is a process of its own, released together once all of them
  // have said that they wait. The first to create the file holds the write lock from the start,
  // so the others wait for it and then find the schema complete, instead of
  // failing on a snapshot that the creation made stale.
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    orvik_test::TempDir dir;
    const fs::path root = dir.path() / "ws";
    constexpr int kOpeners = 4;
    std::vector<std::unique_ptr<orvik_test::BackgroundProgram>> openers;
    for (int i = 0; i < kOpeners; ++i) {
      openers.push_back(std::make_unique<orvik_test::BackgroundProgram>(
          std::vector<std::string>{SESSIONS_STORE_PROBE, "open", root.string()}, std::vector<std::string>{}));
      ASSERT_TRUE(openers.back()->started());
    }
    // Each blocks on its input once it has said so: one line each then
    // releases all of them within microseconds.
    for (auto& opener : openers) {
      ASSERT_EQ(opener->read_line(std::chrono::seconds(30)), "waiting") << opener->stderr_text();
    }
    for (auto& opener : openers) ASSERT_TRUE(opener->write("\n"));
    for (auto& opener : openers) {
      const auto line = opener->read_line(std::chrono::seconds(30));
      EXPECT_EQ(line.value_or("no answer"), "ok") << opener->stderr_text();
    }
    EXPECT_EQ(store_test::sqlite3(root / ".orvik" / "sessions.sqlite", ".schema"),
              orvik_test::read_file(fs::path(ORVIK_SESSIONS_TESTDATA) / "schema.sql"));
  }
}

TEST(OpenCost, TheFirstOpenOfAProcessReadsNoMoreThanALaterOne) {
  // A first open runs the whole sequence; a later one, on a schema it found
  // complete, only the repairs. Both read each table once to find repair
  // work, so beyond the schema steps (a fixed cost) the first costs what a
  // later one does; a repair whose own check looked up the session of every
  // message would cost the first open several times more on this store.
  orvik_test::TempDir dir;
  const fs::path root = dir.path() / "ws";
  ASSERT_TRUE(sessions::open_session_db(root));
  store_test::sqlite3(root / ".orvik" / "sessions.sqlite", R"sql(
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000)
INSERT INTO sessions (id, title, created_at, updated_at) SELECT 's' || i, 'Chat ' || i, 't', 't' FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40000)
INSERT INTO session_messages (session_id, role, content, created_at, display_message)
  SELECT 's' || (1 + i % 2000), CASE i % 3 WHEN 0 THEN 'user' WHEN 1 THEN 'assistant' ELSE 'run' END,
         printf('{"goal":"Summarise week %d","runId":"r%d"}', i, i), 't',
         CASE WHEN i % 7 = 0 THEN 'shown ' || i END
  FROM n;
INSERT INTO schedule_definitions (id, session_id, name, goal, prompt, cron_expr, timezone, created_at, updated_at)
  VALUES ('d1', 's1', 'Daily', 'g', 'Digest', '0 0 9 * * *', 'UTC', 't', 't');
)sql");

  const auto out = orvik_test::run({SESSIONS_STORE_PROBE, "work", root.string()});
  ASSERT_EQ(out.exit_code, 0) << out.stderr_data;
  std::smatch m;
  ASSERT_TRUE(std::regex_match(out.stdout_data, m, std::regex(R"(first=(\d+),(\d+) later=(\d+),(\d+)\n)")))
      << out.stdout_data;
  const long long first_steps = std::stoll(m[1]), later_steps = std::stoll(m[3]);
  // Nothing to repair: neither open writes a row.
  EXPECT_EQ(m[2], "0");
  EXPECT_EQ(m[4], "0");
  EXPECT_LT(first_steps, later_steps * 11 / 10) << out.stdout_data;
}
