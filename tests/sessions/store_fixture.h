// What the session store tests share: a temporary workspace, its store file,
// and the real sqlite3 program as a second client.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "sessions/store.h"
#include "support/child.h"
#include "support/temp_dir.h"

namespace store_test {

namespace fs = std::filesystem;

// Columns, indexes and foreign keys of every table, independent of column
// order (older files get their added columns at the end).
inline constexpr const char* kSchemaFacts = R"sql(
SELECT 'col', m.name, p.name, p.type, p."notnull", quote(p.dflt_value), p.pk
  FROM sqlite_master m JOIN pragma_table_info(m.name) p WHERE m.type = 'table'
UNION ALL
SELECT 'idx', m.tbl_name, m.name, m.sql, '', '', '' FROM sqlite_master m
  WHERE m.type = 'index' AND m.sql IS NOT NULL
UNION ALL
SELECT 'fk', m.name, f."from", f."table", f."to", f.on_delete, ''
  FROM sqlite_master m JOIN pragma_foreign_key_list(m.name) f WHERE m.type = 'table'
ORDER BY 1, 2, 3;
)sql";

// SQL text literal: single quotes doubled.
inline std::string q(const std::string& text) {
  std::string out = "'";
  for (char c : text) {
    out += c;
    if (c == '\'') out += '\'';
  }
  return out + "'";
}

// Runs the sqlite3 program on `db` with `sql` on standard input; returns its
// output (list mode, "|" between columns).
inline std::string sqlite3(const fs::path& db, const std::string& sql) {
  auto out = orvik_test::run({"sqlite3", "-batch", db.string()}, sql);
  EXPECT_EQ(out.exit_code, 0) << out.stderr_data << "\nSQL: " << sql;
  return out.stdout_data;
}

class Workspace : public ::testing::Test {
 protected:
  fs::path root() const { return dir_.path() / "ws"; }
  fs::path file() const { return root() / ".orvik" / "sessions.sqlite"; }

  orvik_runtime::sessions::Connection open() {
    auto db = orvik_runtime::sessions::open_session_db(root());
    // gtest reports an exception as the failure of the current test.
    if (!db) throw std::runtime_error("open_session_db: " + db.error());
    return std::move(*db);
  }

  std::string cli(const std::string& sql) const { return sqlite3(file(), sql); }

  orvik_test::TempDir dir_;
};

}  // namespace store_test
