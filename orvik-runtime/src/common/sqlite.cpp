/*
 * Wraps a SQLite connection, its prepared statements and its transactions as move-only owners that
 * turn SQLite result codes into Result values carrying SQLite's message. A Database opens the file
 * and prepares Statements. Each Statement keeps the raw connection pointer and reads its error
 * texts from it. Transaction runs BEGIN on a Database and rolls back in its destructor unless
 * commit succeeded. Lock waits use either SQLite's busy time-out or a handler that reads a shared
 * end time and an optional cancellation token from a heap block the Database owns.
 */
#include "common/sqlite.h"

#include <sqlite3.h>

#include <algorithm>
#include <thread>

namespace orvik_runtime::common::sqlite {
namespace {

// SQLite's busy handler for a wait that ends at a fixed time, or at a stop:
// it sleeps in the steps of SQLite's own busy time-out (short at first),
// never past the end, and wakes at once when the stop comes.
template <class Wait>
int wait_until_end(void* wait_for_lock, int count) {
  using std::chrono::milliseconds;
  // Milliseconds to sleep, indexed by SQLite's retry count; counts past the end reuse 100 ms. For
  // example, count 0 sleeps 1 ms and count 20 sleeps 100 ms.
  static constexpr int kSteps[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
  const auto& wait = *static_cast<const Wait*>(wait_for_lock);
  const auto now = std::chrono::steady_clock::now();
  // Returning 0 makes SQLite give up and report the database as busy. Once the shared end has
  // passed, every later wait on any statement returns at once.
  if (now >= wait.end) return 0;
  const milliseconds step(kSteps[std::min<size_t>(static_cast<size_t>(count), std::size(kSteps) - 1)]);
  // The last pause is cut to the time left: with 30 ms to go at count 11, it sleeps 30 ms, not
  // 100.
  const auto pause = std::min<std::chrono::steady_clock::duration>(step, wait.end - now);
  // A true result from wait_for ends the wait with 0, as a passed end does; otherwise 1 makes
  // SQLite retry.
  if (wait.stop != nullptr) return wait.stop->wait_for(pause) ? 0 : 1;
  std::this_thread::sleep_for(pause);
  return 1;
}

}  // namespace

Result<Database> Database::open(const std::filesystem::path& path, OpenMode mode) {
  // SQLITE_OPEN_NOMUTEX puts the connection in multi-thread mode: SQLite does not serialize calls
  // on it, so one thread at a time may use it.
  int flags = SQLITE_OPEN_NOMUTEX;
  switch (mode) {
    case OpenMode::ReadWriteCreate: flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE; break;
    case OpenMode::ReadWrite: flags |= SQLITE_OPEN_READWRITE; break;
    case OpenMode::ReadOnly: flags |= SQLITE_OPEN_READONLY; break;
  }
  // SQLITE_OPEN_URI is deliberately absent: the path is always a file name.
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
  if (rc != SQLITE_OK) {
    // On failure, sqlite3_open_v2 may still hand back a handle whose message is more specific than
    // the generic text for the code. That handle is closed either way, and closing a null handle
    // does nothing.
    std::string msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close(db);
    return fail(std::move(msg));
  }
  // Keeps primary result codes, so the comparisons with SQLITE_OK, SQLITE_ROW and SQLITE_DONE see
  // them.
  sqlite3_extended_result_codes(db, 0);
  return Database(db);
}

Database& Database::operator=(Database&& other) noexcept {
  if (this != &other) {
    // sqlite3_close_v2 defers the real close until the connection's unfinalized statements are
    // finalized.
    if (db_) sqlite3_close_v2(db_);
    db_ = std::exchange(other.db_, nullptr);
    // The handler's pointer stays valid because the heap block moves with the connection rather
    // than being copied.
    lock_wait_end_ = std::move(other.lock_wait_end_);
  }
  return *this;
}

Database::~Database() {
  if (db_) sqlite3_close_v2(db_);
}

Result<void> Database::exec(const std::string& sql) {
  char* err = nullptr;
  // sqlite3_exec runs the statements of the text in order and stops at the first error; the
  // message it allocated is freed before returning.
  const int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &err);
  if (rc != SQLITE_OK) {
    std::string msg = err ? err : sqlite3_errmsg(db_);
    sqlite3_free(err);
    return fail(std::move(msg));
  }
  return {};
}

Result<Statement> Database::prepare(std::string_view sql) {
  sqlite3_stmt* stmt = nullptr;
  // Passing the length means the view needs no terminating NUL. With a null tail pointer, only the
  // first statement in `sql` is compiled.
  const int rc = sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &stmt, nullptr);
  if (rc != SQLITE_OK) {
    sqlite3_finalize(stmt);
    return fail(sqlite3_errmsg(db_));
  }
  return Statement(stmt, db_);
}

void Database::set_busy_timeout_ms(int ms) { sqlite3_busy_timeout(db_, ms); }

void Database::set_lock_wait_end(std::chrono::steady_clock::time_point end, const CancellationToken* stop) {
  // Allocated once and then overwritten in place, so a pointer already registered with SQLite
  // stays valid across later calls.
  if (!lock_wait_end_) lock_wait_end_ = std::make_unique<LockWaitEnd>();
  *lock_wait_end_ = {end, stop};
  // Installing a busy handler clears any time-out set by set_busy_timeout_ms, and a later busy
  // time-out clears this handler.
  sqlite3_busy_handler(db_, wait_until_end<LockWaitEnd>, lock_wait_end_.get());
}
int64_t Database::last_insert_rowid() const { return sqlite3_last_insert_rowid(db_); }
int Database::changes() const { return sqlite3_changes(db_); }
bool Database::read_only() const { return sqlite3_db_readonly(db_, "main") == 1; }
std::string Database::last_error() const { return sqlite3_errmsg(db_); }

Statement& Statement::operator=(Statement&& other) noexcept {
  if (this != &other) {
    if (stmt_) sqlite3_finalize(stmt_);
    stmt_ = std::exchange(other.stmt_, nullptr);
    // Only the statement handle is taken over; the connection pointer is shared, so it is copied.
    db_ = other.db_;
  }
  return *this;
}

Statement::~Statement() {
  if (stmt_) sqlite3_finalize(stmt_);
}

Result<void> Statement::check_bind(int rc) {
  // A bad index, such as 0 or one past the last parameter, fails here with SQLite's message.
  if (rc != SQLITE_OK) return fail(sqlite3_errmsg(db_));
  return {};
}

Result<void> Statement::bind(int index, int64_t value) {
  return check_bind(sqlite3_bind_int64(stmt_, index, value));
}
Result<void> Statement::bind(int index, double value) {
  return check_bind(sqlite3_bind_double(stmt_, index, value));
}
Result<void> Statement::bind(int index, std::string_view value) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes now, so the viewed text may end before step().
  return check_bind(sqlite3_bind_text64(stmt_, index, value.data(), value.size(),
                                        SQLITE_TRANSIENT, SQLITE_UTF8));
}
Result<void> Statement::bind(int index, std::nullopt_t) {
  return check_bind(sqlite3_bind_null(stmt_, index));
}
Result<void> Statement::bind_blob(int index, std::string_view bytes) {
  return check_bind(sqlite3_bind_blob64(stmt_, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT));
}

Result<bool> Statement::step() {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  // With sqlite3_prepare_v2 the specific error is available from the
  // connection right after the failing step.
  return fail(sqlite3_errmsg(db_));
}

Result<void> Statement::run() {
  while (true) {
    auto r = step();
    // The first error ends the loop; any rows the statement yields are stepped over and ignored.
    if (!r) return fail(r.error());
    if (!*r) return {};
  }
}

void Statement::reset() {
  // Reset keeps the compiled statement for another run. Clearing sets every parameter back to
  // NULL, so a value bound for one run never carries into the next.
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

int Statement::column_count() const { return sqlite3_column_count(stmt_); }
bool Statement::column_is_null(int col) const {
  return sqlite3_column_type(stmt_, col) == SQLITE_NULL;
}
int Statement::column_type(int col) const { return sqlite3_column_type(stmt_, col); }
int64_t Statement::column_int64(int col) const { return sqlite3_column_int64(stmt_, col); }
double Statement::column_double(int col) const { return sqlite3_column_double(stmt_, col); }
std::string Statement::column_text(int col) const {
  const auto* p = sqlite3_column_text(stmt_, col);
  const int n = sqlite3_column_bytes(stmt_, col);
  // The text is read before its byte count, the order SQLite requires. A NULL column gives an
  // empty string here; column_optional_text tells NULL apart from "".
  return p ? std::string(reinterpret_cast<const char*>(p), static_cast<size_t>(n)) : std::string();
}
std::optional<std::string> Statement::column_optional_text(int col) const {
  if (column_is_null(col)) return std::nullopt;
  return column_text(col);
}
std::optional<int64_t> Statement::column_optional_int64(int col) const {
  if (column_is_null(col)) return std::nullopt;
  return column_int64(col);
}
std::string Statement::column_blob(int col) const {
  const void* p = sqlite3_column_blob(stmt_, col);
  const int n = sqlite3_column_bytes(stmt_, col);
  return p ? std::string(static_cast<const char*>(p), static_cast<size_t>(n)) : std::string();
}
std::string Statement::column_name(int col) const {
  const char* n = sqlite3_column_name(stmt_, col);
  return n ? n : "";
}

Result<Transaction> Transaction::begin(Database& db, TransactionKind kind) {
  // BEGIN IMMEDIATE takes the write lock at once, so a locked database fails here instead of at
  // the first write of a deferred transaction.
  auto r = db.exec(kind == TransactionKind::Immediate ? "BEGIN IMMEDIATE" : "BEGIN DEFERRED");
  if (!r) return fail(r.error());
  return Transaction(&db);
}

Transaction::~Transaction() {
  // A destructor cannot report a failure, so the ROLLBACK result is dropped.
  if (db_) (void)db_->exec("ROLLBACK");
}

Result<void> Transaction::commit() {
  auto r = db_->exec("COMMIT");
  // After a failed COMMIT, db_ stays set, so the destructor still rolls back.
  if (!r) return r;
  db_ = nullptr;
  return {};
}

}  // namespace orvik_runtime::common::sqlite
