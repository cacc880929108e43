// A process of its own for the store tests, where an open is the first one of
// its process (nothing remembered from earlier opens):
//
//   sessions_store_probe open <workspace>
//     prints "waiting", waits for a line on standard input, then opens the
//     store once; prints "ok" and exits 0, or prints the error and exits 1.
//     Several of these, released at once when each has said that it waits,
//     open one new workspace together.
//
//   sessions_store_probe work <workspace>
//     opens the store twice and prints, for each open, the virtual-machine
//     steps that all its statements took and how many statements wrote rows
//     (INSERT, UPDATE, DELETE): "first=<steps>,<writes> later=<steps>,<writes>".
//     Step counts do not depend on timing, so they show how much an open
//     reads without a clock.
#include <sqlite3.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "sessions/store.h"

namespace {

long long g_steps = 0;
long long g_writes = 0;

bool writes_rows(std::string_view sql) {
  while (!sql.empty() && (sql.front() == ' ' || sql.front() == '\n')) sql.remove_prefix(1);
  for (std::string_view verb : {"INSERT", "UPDATE", "DELETE"}) {
    if (sql.size() >= verb.size() && sqlite3_strnicmp(sql.data(), verb.data(), static_cast<int>(verb.size())) == 0) {
      return true;
    }
  }
  return false;
}

int on_statement_end(unsigned, void*, void* statement, void*) {
  auto* stmt = static_cast<sqlite3_stmt*>(statement);
  g_steps += sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_VM_STEP, 0);
  if (const char* sql = sqlite3_sql(stmt); sql != nullptr && writes_rows(sql)) ++g_writes;
  return 0;
}

// Installed on every connection the process opens, the store's own included.
int trace_connection(sqlite3* db, const char**, const sqlite3_api_routines*) {
  sqlite3_trace_v2(db, SQLITE_TRACE_PROFILE, on_statement_end, nullptr);
  return SQLITE_OK;
}

std::string counted_open(const char* root) {
  g_steps = 0;
  g_writes = 0;
  auto db = orvik_runtime::sessions::open_session_db(root);
  if (!db) {
    std::fprintf(stderr, "open: %s\n", db.error().c_str());
    std::exit(1);
  }
  return std::to_string(g_steps) + "," + std::to_string(g_writes);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s open|work <workspace>\n", argv[0]);
    return 2;
  }
  const std::string mode = argv[1];
  if (mode == "open") {
    std::printf("waiting\n");
    std::fflush(stdout);
    std::string line;
    std::getline(std::cin, line);
    auto db = orvik_runtime::sessions::open_session_db(argv[2]);
    std::printf("%s\n", db ? "ok" : db.error().c_str());
    return db ? 0 : 1;
  }
  if (mode == "work") {
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(trace_connection));
    const std::string first = counted_open(argv[2]);
    const std::string later = counted_open(argv[2]);
    std::printf("first=%s later=%s\n", first.c_str(), later.c_str());
    return 0;
  }
  std::fprintf(stderr, "unknown mode %s\n", argv[1]);
  return 2;
}
