/*
 * Tests the sqlite wrapper on database files in a temporary directory. The tests cover bound
 * parameters, rollback of a transaction left without commit, a URI-looking name taken as a plain
 * file name, and the error text for a file that is not a database. Results are read back by the
 * sqlite3 command-line tool in a separate process, so only what was committed to the file counts.
 */
#include "common/sqlite.h"

#include <gtest/gtest.h>

#include "support/child.h"
#include "support/temp_dir.h"

using namespace orvik_runtime::common::sqlite;

TEST(Sqlite, BindsPositionalParametersAndRollsBack) {
  orvik_test::TempDir dir;
  auto db = Database::open(dir / "t.sqlite");
  ASSERT_TRUE(db) << db.error();
  ASSERT_TRUE(db->exec("CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT, note TEXT)"));
  {
    auto tx = Transaction::begin(*db, TransactionKind::Immediate);
    ASSERT_TRUE(tx);
    auto ins = db->prepare("INSERT INTO t (name, note) VALUES (?1, ?2)");
    ASSERT_TRUE(ins);
    // The quote, semicolon and DROP are bound as data, never parsed as SQL; the row itself goes
    // when tx leaves scope uncommitted.
    ASSERT_TRUE(ins->bind_all(std::string("x'); DROP TABLE t; --"), std::optional<std::string>{}));
    ASSERT_TRUE(ins->run());
    // no commit: rolled back
  }
  auto tx = Transaction::begin(*db);
  auto ins = db->prepare("INSERT INTO t (name, note) VALUES (?1, ?2)");
  ASSERT_TRUE(ins->bind_all("kept", "n"));
  ASSERT_TRUE(ins->run());
  ASSERT_TRUE(tx->commit());

  // A single line "kept|n" shows both that the first insert was rolled back and that table t still
  // exists.
  auto out = orvik_test::run({"sqlite3", (dir / "t.sqlite").string(), "SELECT name, note FROM t"});
  EXPECT_EQ(out.stdout_data, "kept|n\n");
}

TEST(Sqlite, FileUriIsAPlainFileName) {
  orvik_test::TempDir dir;
  // With URI names enabled this would open an in-memory database.
  const auto path = dir / "file:x?mode=memory";
  auto db = Database::open(path);
  ASSERT_TRUE(db) << db.error();
  ASSERT_TRUE(db->exec("CREATE TABLE t (x)"));
  EXPECT_TRUE(std::filesystem::exists(path));
}

TEST(Sqlite, NotADatabaseGivesSqliteText) {
  orvik_test::TempDir dir;
  orvik_test::write_file(dir / "junk", std::string(4096, 'j'));
  // Opening junk succeeds; the failure shows only once a statement reads the file, with SQLite's
  // own message.
  auto db = Database::open(dir / "junk");
  ASSERT_TRUE(db);
  auto r = db->exec("SELECT * FROM sqlite_master");
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), "file is not a database");
}
