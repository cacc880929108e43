#include "sessions/store.h"

#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sessions/session_core.h"
#include "store_fixture.h"
#include "support/trials.h"

namespace fs = std::filesystem;
using namespace orvik_runtime;
using store_test::kSchemaFacts;
using store_test::q;
using store_test::Workspace;

TEST_F(Workspace, NewWorkspaceGetsTheGoldenSchemaInWalMode) {
  ASSERT_FALSE(fs::exists(root()));
  { auto db = open(); }
  const std::string golden =
      orvik_test::read_file(fs::path(ORVIK_SESSIONS_TESTDATA) / "schema.sql");
  const std::string schema = cli(".schema");
  if (const char* regen = std::getenv("ORVIK_REGENERATE_GOLDEN"); regen && *regen) {
    orvik_test::write_file(fs::path(ORVIK_SESSIONS_TESTDATA) / "schema.sql", schema);
  }
  EXPECT_EQ(schema, golden);
  EXPECT_EQ(cli("PRAGMA journal_mode;"), "wal\n");
  EXPECT_EQ(cli("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name <> 'sqlite_sequence';"),
            "21\n");
}

TEST_F(Workspace, TheSchemaIsExactlyTheSharedOne) {
  { auto db = open(); }
  EXPECT_EQ(cli(store_test::kSharedSchemaFacts), store_test::shared_schema_facts());
  // Opening again, now by the path that skips the schema steps, adds nothing.
  { auto db = open(); }
  { auto db = open(); }
  EXPECT_EQ(cli(store_test::kSharedSchemaFacts), store_test::shared_schema_facts());
}

TEST_F(Workspace, IndexesAnEarlierBuildAddedAreDroppedOnOpen) {
  { auto db = open(); }
  { auto db = open(); }
  // The three indexes as an earlier build created them.
  cli(R"sql(
CREATE INDEX idx_sessions_legacy_summary ON sessions(id)
  WHERE (summary IS NOT NULL OR summary_until_id IS NOT NULL);
CREATE INDEX idx_sessions_blank_role ON sessions(id) WHERE (role_id IS NULL OR trim(role_id,
  char(9,10,11,12,13,32,133,160,5760,8192,8193,8194,8195,8196,8197,8198,8199,8200,8201,8202,8232,8233,8239,8287,12288)) = '');
CREATE INDEX idx_session_messages_repair_marks ON session_messages(session_id, role, display_message)
  WHERE ((role = 'run' AND content LIKE '%"chatMode":"agent"%') OR display_message LIKE '[Schedule] %'
    OR (role = 'user' AND content LIKE 'Run scheduled skill:%'));
INSERT INTO sessions (id, title, created_at, updated_at) VALUES ('s1', 'Chat', 't', 't');
INSERT INTO session_messages (session_id, role, content, created_at, display_message)
  VALUES ('s1', 'user', 'hello', 't', 'shown');
)sql");
  // With them, a client that compares case-sensitively cannot read the file.
  auto refused = orvik_test::run({"sqlite3", "-batch", file().string()},
                                 "PRAGMA case_sensitive_like=ON; SELECT count(*) FROM sessions;");
  ASSERT_NE(refused.stderr_data.find("malformed database schema"), std::string::npos) << refused.stderr_data;

  { auto db = open(); }
  EXPECT_EQ(cli(store_test::kSharedSchemaFacts), store_test::shared_schema_facts());
  EXPECT_EQ(cli("PRAGMA case_sensitive_like=ON; SELECT count(*) FROM sessions;"), "1\n");
  // Another client may drop the columns the indexes named; the next open
  // brings them back.
  cli("ALTER TABLE sessions DROP COLUMN summary;"
      "ALTER TABLE sessions DROP COLUMN summary_until_id;"
      "ALTER TABLE session_messages DROP COLUMN display_message;");
  { auto db = open(); }
  EXPECT_EQ(cli(store_test::kSharedSchemaFacts), store_test::shared_schema_facts());
  EXPECT_EQ(cli("SELECT session_id, role, content, display_message FROM session_messages;"), "s1|user|hello|\n");
}

// The files under `.orvik` that this process has open.
namespace {

std::vector<std::string> open_store_files(const fs::path& root) {
  std::vector<std::string> open;
  const std::string prefix = fs::weakly_canonical(root / ".orvik").string();
  for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
    std::error_code ec;
    const fs::path target = fs::read_symlink(entry.path(), ec);
    if (!ec && target.string().starts_with(prefix)) open.push_back(target.string());
  }
  return open;
}

}  // namespace

TEST_F(Workspace, NothingOfTheStoreStaysOpenBetweenSteps) {
  for (int i = 0; i < 3; ++i) {
    auto db = open();
    ASSERT_TRUE(sessions::create_session_with_kind(db, "Chat", "chat"));
    EXPECT_FALSE(open_store_files(root()).empty());
  }
  EXPECT_EQ(open_store_files(root()), std::vector<std::string>{});
  // With no connection left, the last close folded the journal back into the
  // file, and another client may change how the file is journaled.
  EXPECT_FALSE(fs::exists(file().string() + "-wal"));
  EXPECT_EQ(cli("PRAGMA journal_mode=DELETE;"), "delete\n");
  { auto db = open(); }
  EXPECT_EQ(cli("PRAGMA journal_mode;"), "wal\n");
}

TEST_F(Workspace, ARestoredFileIsWhatTheNextOpenSees) {
  // Opened often enough that the schema steps are being skipped.
  for (int i = 0; i < 3; ++i) {
    auto db = open();
    ASSERT_TRUE(sessions::create_session_with_kind(db, "Chat", "chat"));
  }
  const fs::path backup = dir_.path() / "backup.sqlite";
  cli("INSERT INTO workspace_session_settings (key, value) VALUES ('d1', '1');"
      "VACUUM INTO " + q(backup.string()) + ";"
      "INSERT INTO workspace_session_settings (key, value) VALUES ('d2', '2');");
  fs::rename(backup, file());
  {
    auto db = open();
    ASSERT_TRUE(sessions::create_session_with_kind(db, "After restore", "chat"));
  }
  EXPECT_EQ(cli("SELECT key FROM workspace_session_settings ORDER BY key;"), "d1\n");
  EXPECT_EQ(cli("SELECT count(*) FROM sessions;"), "4\n");
  EXPECT_EQ(cli("PRAGMA integrity_check;"), "ok\n");
}

TEST_F(Workspace, OpeningAgainChangesNothing) {
  {
    auto db = open();
    auto session = sessions::create_session_with_kind(db, "Chat", "chat");
    ASSERT_TRUE(session) << session.error();
  }
  cli("INSERT INTO session_roles (id, name, prompt, created_at, updated_at)"
      " VALUES ('custom:mine', 'Mine', 'Be brief.', 't', 't');");
  const std::string before = cli(".dump");
  { auto db = open(); }
  { auto db = open(); }
  EXPECT_EQ(cli(".dump"), before);
}

TEST_F(Workspace, AStoreSeenCompleteIsCheckedAgainAfterAnySchemaChange) {
  { auto db = open(); }
  { auto db = open(); }
  const std::string complete = cli(kSchemaFacts);

  // Another client changes the schema of a file this process knows.
  cli("DROP INDEX idx_sessions_kind; ALTER TABLE schedule_definitions DROP COLUMN notify_channel;");
  { auto db = open(); }
  EXPECT_EQ(cli(kSchemaFacts), complete);

  // The file is replaced by an older one, here with only the sessions table.
  { auto db = open(); }
  for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(file().string() + suffix);
  cli("CREATE TABLE sessions (id TEXT PRIMARY KEY, title TEXT NOT NULL, created_at TEXT NOT NULL,"
      " updated_at TEXT NOT NULL);"
      "INSERT INTO sessions VALUES ('kept', 'Old chat', 't', 't');");
  { auto db = open(); }
  EXPECT_EQ(cli(kSchemaFacts), complete);
  EXPECT_EQ(cli("SELECT id, title, kind, role_id FROM sessions;"), "kept|Old chat|chat|generalist\n");
}

TEST_F(Workspace, NotADatabaseFailsWithSqliteTextAndIsLeftAlone) {
  std::string bytes;
  for (int i = 0; i < 200; ++i) bytes += "these bytes are no database file\n";
  orvik_test::write_file(file(), bytes);
  auto db = sessions::open_session_db(root());
  ASSERT_FALSE(db);
  EXPECT_EQ(db.error(), "file is not a database");
  EXPECT_EQ(orvik_test::read_file(file()), bytes);
  EXPECT_FALSE(fs::exists(file().string() + "-wal"));
}

TEST_F(Workspace, AFolderInTheWayFailsWithTheSystemText) {
  orvik_test::write_file(root() / ".orvik", "a file where the folder belongs");
  auto db = sessions::open_session_db(root());
  ASSERT_FALSE(db);
  EXPECT_NE(db.error().find("Not a directory"), std::string::npos) << db.error();
}

TEST(SessionStorePath, AWorkspaceNamedLikeAUriIsAPlainFolder) {
  orvik_test::TempDir dir;
  const fs::path previous = fs::current_path();
  fs::current_path(dir.path());
  // With URI names this would be an in-memory database that vanishes.
  auto db = sessions::open_session_db("file:ws?mode=memory");
  fs::current_path(previous);
  ASSERT_TRUE(db) << db.error();
  ASSERT_TRUE(sessions::create_session_with_kind(*db, "kept", "chat"));
  const fs::path file = dir.path() / "file:ws?mode=memory" / ".orvik" / "sessions.sqlite";
  ASSERT_TRUE(fs::exists(file));
  EXPECT_EQ(store_test::sqlite3(file, "SELECT title FROM sessions;"), "kept\n");
  EXPECT_EQ(sessions::session_db_path("rel"), previous / "rel" / ".orvik" / "sessions.sqlite");
}

// The second client holds the write lock until the write has failed. A write
// that failed before SQLite's 5 seconds did not wait them out; one that took
// much longer than them on a busy machine tells nothing, and the write is
// tried again (a few times at most).
TEST_F(Workspace, AWriteWaitsFiveSecondsForAnotherWriterThenFails) {
  { auto created = open(); }
  orvik_test::BackgroundProgram holder({"/usr/bin/env", "sqlite3", "-bail", "-batch", file().string()},
                                       {"PATH=/usr/local/bin:/usr/bin:/bin"});
  ASSERT_TRUE(holder.write("BEGIN IMMEDIATE;\n"
                           "INSERT INTO workspace_session_settings (key, value) VALUES ('held', '1');\n"
                           "SELECT 'locked';\n"));
  ASSERT_EQ(holder.read_line(std::chrono::seconds(30)), "locked") << holder.stderr_text();

  // Opening a current store only reads, so it succeeds while the writer
  // holds the lock.
  auto db = open();
  EXPECT_EQ(sessions::session_exists(db, "none"), false);

  bool told = false;
  for (int trial = 0; trial < orvik_test::kTrials && !told; ++trial) {
    const auto start = std::chrono::steady_clock::now();
    auto session = sessions::create_session_with_kind(db, "waits", "chat");
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_FALSE(session);
    EXPECT_EQ(session.error(), "database is locked");
    EXPECT_GE(waited, 4.8);
    told = waited < 7.5;
  }
  EXPECT_TRUE(told) << "the write waited longer than SQLite's 5 seconds";
  ASSERT_TRUE(holder.write("COMMIT;\n"));
  holder.close_input();
  EXPECT_TRUE(holder.wait(std::chrono::seconds(30)));
  EXPECT_EQ(holder.stderr_text(), "");
  EXPECT_EQ(cli("SELECT value FROM workspace_session_settings WHERE key = 'held';"), "1\n");
}

TEST(SessionStorePath, ARootThatIsEmptyOrHoldsANulIsRefusedBeforeAnythingIsCreated) {
  orvik_test::TempDir dir;
  struct Case {
    std::string root;
    std::string error;
  };
  // The system would cut the second root at its NUL and use "cut".
  const Case cases[] = {
      {"", "Workspace root path is empty"},
      {(dir.path() / "cut").string() + std::string(1, '\0') + "rest", "Workspace root path contains a NUL character"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sessions::check_workspace_root(c.root).error(), c.error);
    auto db = sessions::open_session_db(c.root);
    ASSERT_FALSE(db);
    EXPECT_EQ(db.error(), c.error);
  }
  EXPECT_FALSE(fs::exists(dir.path() / "cut"));
  EXPECT_TRUE(fs::is_empty(dir.path()));
  EXPECT_TRUE(sessions::check_workspace_root(dir.path() / "ws"));
}
