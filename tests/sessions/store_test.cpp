#include "sessions/store.h"

#include <unistd.h>

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "sessions/session_core.h"
#include "store_fixture.h"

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

TEST_F(Workspace, AWriteWaitsFiveSecondsForAnotherWriterThenFails) {
  { auto created = open(); }
  // The second client takes the write lock and keeps it for 6 seconds.
  std::jthread holder([this] {
    store_test::sqlite3(file(),
                        "BEGIN IMMEDIATE;\n"
                        "INSERT INTO workspace_session_settings (key, value) VALUES ('held', '1');\n"
                        ".shell sleep 6\n"
                        "COMMIT;\n");
  });
  // Wait until the lock is really held, probing without a busy time-out.
  auto probe = common::sqlite::Database::open(file());
  ASSERT_TRUE(probe);
  bool locked = false;
  for (int i = 0; i < 200 && !locked; ++i) {
    auto r = probe->exec("BEGIN IMMEDIATE");
    if (r) {
      (void)probe->exec("ROLLBACK");
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } else {
      locked = r.error() == "database is locked";
    }
  }
  ASSERT_TRUE(locked);

  // Opening a current store only reads, so it does not wait for the writer.
  const auto open_start = std::chrono::steady_clock::now();
  auto db = open();
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - open_start).count(), 2.0);
  EXPECT_EQ(sessions::session_exists(db, "none"), false);

  const auto start = std::chrono::steady_clock::now();
  auto session = sessions::create_session_with_kind(db, "waits", "chat");
  const double waited =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  holder.join();
  ASSERT_FALSE(session);
  EXPECT_EQ(session.error(), "database is locked");
  EXPECT_GE(waited, 4.8);
  EXPECT_LT(waited, 7.5);
  EXPECT_EQ(cli("SELECT value FROM workspace_session_settings WHERE key = 'held';"), "1\n");
}
