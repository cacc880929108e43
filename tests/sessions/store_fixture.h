// What the session store tests share: a temporary workspace, its store file,
// and the real sqlite3 program as a second client.
#pragma once

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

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

// The schema as facts that do not depend on how its CREATE statements are
// written, in the form of testdata/shared_schema.txt: tables, columns (type,
// NOT NULL, default, primary-key position), indexes made by CREATE INDEX
// (key columns in order, UNIQUE, the WHERE of a partial index), UNIQUE
// constraints and foreign keys. Sorted.
inline constexpr const char* kSharedSchemaFacts = R"sql(
WITH keys(idx, cols) AS (
  SELECT il.name, (SELECT group_concat(name || CASE WHEN "desc" THEN ' DESC' ELSE '' END, ', ')
                    FROM (SELECT x.name, x."desc" FROM pragma_index_xinfo(il.name) x WHERE x.key ORDER BY x.seqno))
  FROM sqlite_master m JOIN pragma_index_list(m.name) il WHERE m.type = 'table')
SELECT 'table ' || name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite!_%' ESCAPE '!'
UNION ALL
SELECT 'column ' || m.name || '.' || p.name || ' ' || p.type
       || CASE WHEN p."notnull" THEN ' NOT NULL' ELSE '' END
       || CASE WHEN p.dflt_value IS NOT NULL THEN ' DEFAULT ' || p.dflt_value ELSE '' END
       || CASE WHEN p.pk THEN ' PK ' || p.pk ELSE '' END
  FROM sqlite_master m JOIN pragma_table_info(m.name) p
  WHERE m.type = 'table' AND m.name NOT LIKE 'sqlite!_%' ESCAPE '!'
UNION ALL
SELECT 'index ' || il.name || ' ON ' || m.name || '(' || k.cols || ')'
       || CASE WHEN il."unique" THEN ' UNIQUE' ELSE '' END
       || CASE WHEN il.partial THEN ' WHERE ' || substr(i.sql, instr(i.sql, ' WHERE ') + 7) ELSE '' END
  FROM sqlite_master m JOIN pragma_index_list(m.name) il JOIN keys k ON k.idx = il.name
  JOIN sqlite_master i ON i.name = il.name
  WHERE m.type = 'table' AND il.origin = 'c'
UNION ALL
SELECT 'unique ' || m.name || '(' || k.cols || ')'
  FROM sqlite_master m JOIN pragma_index_list(m.name) il JOIN keys k ON k.idx = il.name
  WHERE m.type = 'table' AND il.origin = 'u'
UNION ALL
SELECT 'fk ' || m.name || '.' || f."from" || ' -> ' || f."table" || '.' || f."to" || ' ON DELETE ' || f.on_delete
  FROM sqlite_master m JOIN pragma_foreign_key_list(m.name) f WHERE m.type = 'table'
ORDER BY 1;
)sql";

// testdata/shared_schema.txt without its comments and blank lines, sorted
// like kSharedSchemaFacts.
inline std::string shared_schema_facts() {
  std::vector<std::string> lines;
  std::istringstream in(orvik_test::read_file(fs::path(ORVIK_SESSIONS_TESTDATA) / "shared_schema.txt"));
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  }
  std::sort(lines.begin(), lines.end());
  std::string out;
  for (const auto& line : lines) out += line + "\n";
  return out;
}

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
