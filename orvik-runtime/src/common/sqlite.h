// A small RAII layer over SQLite.
//
// Only prepared statements with positional parameters ("?1", "?") take outside
// values; exec() is for fixed SQL text written in this program. Databases are
// opened by path without URI file names, so a path such as "file:x?mode=memory"
// is a plain file name and can never pass options to SQLite. Error texts are
// SQLite's own messages (for example "database is locked").
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "common/cancel.h"
#include "common/result.h"

struct sqlite3;
struct sqlite3_stmt;

namespace orvik_runtime::common::sqlite {

class Statement;

enum class OpenMode { ReadWriteCreate, ReadWrite, ReadOnly };

class Database {
 public:
  // Opens (and with ReadWriteCreate creates) the file at `path`.
  static Result<Database> open(const std::filesystem::path& path,
                               OpenMode mode = OpenMode::ReadWriteCreate);

  Database(Database&& other) noexcept
      : db_(std::exchange(other.db_, nullptr)), lock_wait_end_(std::move(other.lock_wait_end_)) {}
  Database& operator=(Database&& other) noexcept;
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;
  ~Database();

  // Runs fixed SQL (one or more statements, no parameters).
  Result<void> exec(const std::string& sql);
  Result<Statement> prepare(std::string_view sql);

  // Sets how long a statement waits on a locked database before failing.
  void set_busy_timeout_ms(int ms);
  // Every statement from now on waits on a locked database only until
  // `end`, however many of them wait: the waits of all of them together end
  // there (none when it has passed), or as soon as `stop` is cancelled, when
  // given (it must outlive the connection). Replaces a busy time-out.
  void set_lock_wait_end(std::chrono::steady_clock::time_point end, const CancellationToken* stop = nullptr);
  int64_t last_insert_rowid() const;
  // Rows changed by the last INSERT, UPDATE or DELETE.
  int changes() const;
  // True when the main database was opened read-only: SQLite opens a
  // write-protected file so even when asked to write, and the connection
  // stays read-only after the file's mode changes.
  bool read_only() const;
  std::string last_error() const;
  sqlite3* raw() const { return db_; }

 private:
  explicit Database(sqlite3* db) : db_(db) {}
  sqlite3* db_ = nullptr;
  // Where SQLite's busy handler finds the end of the waits (kept on the
  // heap, so that it stays put when the Database moves).
  struct LockWaitEnd {
    std::chrono::steady_clock::time_point end;
    const CancellationToken* stop = nullptr;
  };
  std::unique_ptr<LockWaitEnd> lock_wait_end_;
};

class Statement {
 public:
  Statement(Statement&& other) noexcept
      : stmt_(std::exchange(other.stmt_, nullptr)), db_(other.db_) {}
  Statement& operator=(Statement&& other) noexcept;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement();

  // Parameters are numbered from 1.
  Result<void> bind(int index, int64_t value);
  Result<void> bind(int index, int value) { return bind(index, static_cast<int64_t>(value)); }
  Result<void> bind(int index, double value);
  Result<void> bind(int index, bool value) { return bind(index, static_cast<int64_t>(value ? 1 : 0)); }
  Result<void> bind(int index, std::string_view value);
  Result<void> bind(int index, const std::string& value) { return bind(index, std::string_view(value)); }
  Result<void> bind(int index, const char* value) { return bind(index, std::string_view(value)); }
  Result<void> bind(int index, std::nullopt_t);
  template <class T>
  Result<void> bind(int index, const std::optional<T>& value) {
    if (!value) return bind(index, std::nullopt);
    return bind(index, *value);
  }
  Result<void> bind_blob(int index, std::string_view bytes);

  // Binds every argument in order, starting at parameter 1.
  template <class... Args>
  Result<void> bind_all(const Args&... args) {
    int index = 0;
    Result<void> r;
    ((r.has_value() ? (void)(r = bind(++index, args)) : (void)0), ...);
    return r;
  }

  // Advances. true: a row is available; false: done.
  Result<bool> step();
  // Steps until done (for statements that return no rows).
  Result<void> run();
  void reset();

  int column_count() const;
  bool column_is_null(int col) const;
  // The storage class of the value: SQLITE_INTEGER, SQLITE_FLOAT,
  // SQLITE_TEXT, SQLITE_BLOB or SQLITE_NULL.
  int column_type(int col) const;
  int64_t column_int64(int col) const;
  double column_double(int col) const;
  std::string column_text(int col) const;
  std::optional<std::string> column_optional_text(int col) const;
  std::optional<int64_t> column_optional_int64(int col) const;
  std::string column_blob(int col) const;
  std::string column_name(int col) const;

 private:
  friend class Database;
  Statement(sqlite3_stmt* stmt, sqlite3* db) : stmt_(stmt), db_(db) {}
  Result<void> check_bind(int rc);
  sqlite3_stmt* stmt_ = nullptr;
  sqlite3* db_ = nullptr;
};

enum class TransactionKind { Deferred, Immediate };

// Rolls back on destruction unless commit() succeeded.
class Transaction {
 public:
  static Result<Transaction> begin(Database& db, TransactionKind kind = TransactionKind::Deferred);
  Transaction(Transaction&& other) noexcept
      : db_(std::exchange(other.db_, nullptr)) {}
  Transaction& operator=(Transaction&&) = delete;
  Transaction(const Transaction&) = delete;
  ~Transaction();
  Result<void> commit();

 private:
  explicit Transaction(Database* db) : db_(db) {}
  Database* db_;
};

}  // namespace orvik_runtime::common::sqlite
