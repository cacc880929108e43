// A moment in the store writes of the code under test, for tests that make
// another client act at exactly that moment: the first commit after a
// statement that a predicate `arms` (the statement's own end when it ran
// outside a transaction). The action runs once, on the writing thread, right
// after that commit, while the code under test waits for it.
//
// Installed with sqlite3_auto_extension on every connection this process
// opens while a CommitHookScope lives.
#pragma once

#include <sqlite3.h>

#include <functional>
#include <mutex>
#include <string_view>

namespace worker_test {

using Arms = std::function<bool(std::string_view sql)>;

class CommitHookScope {
 public:
  CommitHookScope() { sqlite3_auto_extension(reinterpret_cast<void (*)()>(trace_connection)); }
  ~CommitHookScope() {
    sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(trace_connection));
    std::lock_guard lock(mutex());
    current() = nullptr;
  }
  CommitHookScope(const CommitHookScope&) = delete;
  CommitHookScope& operator=(const CommitHookScope&) = delete;

  // Runs `action` right after the first commit that follows a statement for
  // which `arms` holds.
  void at_commit_after(Arms arms, std::function<void()> action) {
    std::lock_guard lock(mutex());
    hook_ = Hook{std::move(arms), std::move(action)};
    current() = &hook_;
  }
  bool fired() {
    std::lock_guard lock(mutex());
    return hook_.fired;
  }

 private:
  struct Hook {
    Arms arms;
    std::function<void()> action;
    bool armed = false;
    bool fired = false;
  };

  static std::mutex& mutex() {
    static std::mutex m;
    return m;
  }
  static Hook*& current() {
    static Hook* hook = nullptr;
    return hook;
  }

  static int on_statement_end(unsigned, void*, void* statement, void*) {
    auto* stmt = static_cast<sqlite3_stmt*>(statement);
    std::function<void()> action;
    {
      std::lock_guard lock(mutex());
      Hook* hook = current();
      if (hook == nullptr || hook->fired) return 0;
      const char* sql = sqlite3_sql(stmt);
      if (hook->armed && sql != nullptr && std::string_view(sql) == "COMMIT") {
        hook->fired = true;
        action = hook->action;
      } else if (char* expanded = sqlite3_expanded_sql(stmt); expanded != nullptr) {
        if (hook->arms(expanded)) {
          if (sqlite3_get_autocommit(sqlite3_db_handle(stmt)) != 0) {
            hook->fired = true;
            action = hook->action;
          } else {
            hook->armed = true;
          }
        }
        sqlite3_free(expanded);
      }
    }
    if (action) action();
    return 0;
  }

  static int trace_connection(sqlite3* db, const char**, const sqlite3_api_routines*) {
    sqlite3_trace_v2(db, SQLITE_TRACE_PROFILE, on_statement_end, nullptr);
    return SQLITE_OK;
  }

  Hook hook_;
};

}  // namespace worker_test
