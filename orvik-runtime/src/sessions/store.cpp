#include "sessions/store.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include "common/file_identity.h"
#include "common/sqlite.h"
#include "sessions/db/migrations.h"
#include "sessions/db/schema_sql.h"
#include "sessions/session_role_db.h"

namespace orvik_runtime::sessions {

using common::fail;
using common::Result;

std::filesystem::path session_db_path(const std::filesystem::path& workspace_root) {
  std::error_code ec;
  std::filesystem::path root = std::filesystem::absolute(workspace_root, ec);
  if (ec) root = workspace_root;
  return root / ".orvik" / "sessions.sqlite";
}

namespace {

// Whether the file holds no schema at all (just created).
Result<bool> is_empty_store(Connection& db) {
  auto stmt = db.prepare("SELECT 1 FROM sqlite_master LIMIT 1");
  if (!stmt) return fail(stmt.error());
  auto row = stmt->step();
  if (!row) return fail(row.error());
  return !*row;
}

// Steps 3 to 10 of an open: every CREATE is IF NOT EXISTS and every
// migration skips what is there, so on a current file this only reads.
Result<void> create_and_migrate(Connection& db) {
  if (auto r = db.exec(db::sql::kCoreTables); !r) return r;
  if (auto r = ensure_workspace_role_settings_schema(db); !r) return r;
  if (auto r = ensure_session_roles_schema(db); !r) return r;
  if (auto r = db.exec(db::sql::kAgentRuns); !r) return r;
  if (auto r = db.exec(db::sql::kAgentCore); !r) return r;
  if (auto r = db.exec(db::sql::kArtifacts); !r) return r;
  if (auto r = db.exec(db::sql::kWriteProposals); !r) return r;
  return db::run_session_db_migrations(db);
}

// Schema texts (schema_text below) on which the whole creation and
// migration sequence has run in this process and changed nothing. The
// schema steps decide everything from the schema alone (which tables,
// columns and indexes exist, and how they are declared), so on a file whose
// schema text is one of these they would change nothing again, whichever
// file it is and whoever wrote it: an open then runs only the data repairs.
// The key is the text itself, never a file's name or identity, so a file
// that was restored, replaced or changed by another client is checked again
// unless its schema is exactly one already found complete. Nothing else is
// kept: no connection, no file handle.
class CompleteSchemaTexts {
 public:
  static CompleteSchemaTexts& instance() {
    static CompleteSchemaTexts texts;
    return texts;
  }

  bool contains(const std::string& text) {
    std::lock_guard lock(mutex_);
    return std::find(texts_.begin(), texts_.end(), text) != texts_.end();
  }

  void remember(const std::string& text) {
    std::lock_guard lock(mutex_);
    if (std::find(texts_.begin(), texts_.end(), text) != texts_.end()) return;
    if (texts_.size() >= kMaxTexts) texts_.pop_front();
    texts_.push_back(text);
  }

 private:
  // Files written by one version of the program share one text; older files
  // that were migrated have their own column order. A few cover a worker.
  static constexpr std::size_t kMaxTexts = 8;
  std::mutex mutex_;
  std::deque<std::string> texts_;
};

// The schema as a connection sees it, read in one statement so that both
// parts describe the same state of the file.
struct SchemaState {
  // Every row of sqlite_master (type, name, table, SQL text), each value
  // with its length in front so that the text names exactly one schema.
  std::string text;
  // SQLite's schema cookie: every schema change by any client raises it.
  std::int64_t cookie = 0;
};

void append_field(std::string& out, const common::sqlite::Statement& row, int col) {
  if (row.column_is_null(col)) {
    out += "-;";
    return;
  }
  const std::string value = row.column_text(col);
  out += std::to_string(value.size());
  out += ':';
  out += value;
  out += ';';
}

Result<SchemaState> read_schema_state(Connection& db) {
  auto stmt = db.prepare(
      "SELECT (SELECT schema_version FROM pragma_schema_version), type, name, tbl_name, sql"
      " FROM sqlite_master");
  if (!stmt) return fail(stmt.error());
  SchemaState state;
  bool first = true;
  while (true) {
    auto row = stmt->step();
    if (!row) return fail(row.error());
    if (!*row) break;
    if (first) state.cookie = stmt->column_int64(0);
    first = false;
    for (int col = 1; col <= 4; ++col) append_field(state.text, *stmt, col);
    state.text += '\n';
  }
  return state;
}

Result<std::int64_t> schema_cookie(Connection& db) {
  auto stmt = db.prepare("PRAGMA schema_version");
  if (!stmt) return fail(stmt.error());
  auto row = stmt->step();
  if (!row) return fail(row.error());
  if (!*row) return fail("no schema version");
  return stmt->column_int64(0);
}

// Sets the journal mode and foreign keys. Switching a brand-new file to WAL
// takes the file's exclusive lock; when two connections switch it at the
// same moment, each may hold the read lock that the other needs, and SQLite
// answers one of them "database is locked" at once rather than let both
// wait. That one tries again, by then usually finding the file switched,
// until its lock waits end.
Result<void> set_pragmas(Connection& db, LockWaitEnd lock_wait_end) {
  while (true) {
    auto r = db.exec(db::sql::kPragmas);
    if (r || (sqlite3_errcode(db.raw()) & 0xff) != SQLITE_BUSY || std::chrono::steady_clock::now() >= lock_wait_end) {
      return r;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

// Brings the file to the current schema and runs the every-open repairs.
Result<void> set_up_store(Connection& db, const SchemaState& schema) {
  if (CompleteSchemaTexts::instance().contains(schema.text)) return db::run_session_db_repairs(db);
  if (schema.text.empty()) {
    // A brand-new file: every CREATE and ALTER in one write transaction
    // instead of a commit each, so no other client ever sees half a schema
    // and a failed creation leaves the file empty for the next open.
    // IMMEDIATE, so that a second process creating the same file waits for
    // the lock and then finds everything there, instead of racing it with
    // its own ALTERs. If another writer filled the file meanwhile, the plain
    // sequence below handles it.
    auto tx = common::sqlite::Transaction::begin(db, common::sqlite::TransactionKind::Immediate);
    if (!tx) return fail(tx.error());
    auto fresh = is_empty_store(db);
    if (!fresh) return fail(fresh.error());
    if (*fresh) {
      if (auto r = create_and_migrate(db); !r) return r;
      return tx->commit();
    }
    if (auto r = tx->commit(); !r) return r;
  }
  if (auto r = create_and_migrate(db); !r) return r;
  // An unchanged cookie means that no schema change was committed while the
  // sequence ran, by this connection or any other: every step found the
  // schema read above complete.
  if (auto cookie = schema_cookie(db); cookie && *cookie == schema.cookie && !schema.text.empty()) {
    CompleteSchemaTexts::instance().remember(schema.text);
  }
  return {};
}

using common::file_identity;
using common::FileIdentity;

thread_local StoreSetUpScope* current_scope = nullptr;

// "" when the root can name a folder; otherwise what is wrong with it.
std::string root_problem(const std::filesystem::path& root) {
  const std::string& text = root.native();
  if (text.empty()) return "Workspace root path is empty";
  if (text.find('\0') != std::string::npos) return "Workspace root path contains a NUL character";
  return "";
}

}  // namespace

bool is_lock_error(std::string_view error) {
  return error.ends_with(std::string_view(sqlite3_errstr(SQLITE_BUSY)));
}

Result<void> retry_while_locked(const LockWait& wait, const std::function<Result<void>(LockWaitEnd)>& attempt) {
  // A failed attempt has normally waited all its time already; the pause
  // only keeps a lock error that came at once from spinning.
  constexpr std::chrono::milliseconds kPause{50};
  constexpr std::chrono::milliseconds kBusyTimeout{kBusyTimeoutMs};
  // A step that begins once the time it must not be kept waiting past has
  // ended waits as any writer does: keeping it waiting no longer protects
  // anything, and giving up at once would lose its work to a lock of a
  // moment.
  bool late = wait.late_from && wait.clock->now() >= *wait.late_from;
  while (true) {
    // What is left of the step's time, by its clock: the attempt waits no
    // longer than that (nothing once it has run out), measured in real time.
    std::chrono::nanoseconds left = kBusyTimeout;
    if (wait.deadline && !late) {
      left = std::clamp<std::chrono::nanoseconds>(*wait.deadline - wait.clock->now(), {}, kBusyTimeout);
    }
    late = false;
    auto r = attempt(std::chrono::steady_clock::now() + left);
    if (r || !is_lock_error(r.error())) return r;
    if (!wait.deadline || wait.clock->now() >= *wait.deadline) {
      if (wait.gave_up_on_lock != nullptr) *wait.gave_up_on_lock = true;
      return r;
    }
    std::this_thread::sleep_for(std::min<std::chrono::nanoseconds>(kPause, *wait.deadline - wait.clock->now()));
  }
}

Result<void> write_in_transaction(const std::filesystem::path& workspace_root, const LockWait& wait,
                                  const std::function<Result<void>(Connection&)>& write) {
  return retry_while_locked(wait, [&](LockWaitEnd lock_wait_end) -> Result<void> {
    auto db = open_session_db(workspace_root, lock_wait_end);
    if (!db) return fail(db.error());
    auto tx = common::sqlite::Transaction::begin(*db, common::sqlite::TransactionKind::Immediate);
    if (!tx) return fail(tx.error());
    if (auto r = write(*db); !r) return r;
    return tx->commit();
  });
}

Result<void> check_workspace_root(const std::filesystem::path& workspace_root) {
  if (std::string problem = root_problem(workspace_root); !problem.empty()) return fail(std::move(problem));
  return {};
}

// What a StoreSetUpScope remembers, and how an open consults it.
struct StoreSetUps {
  static StoreSetUpScope::SetUpFile* find(StoreSetUpScope& scope, const std::filesystem::path& path) {
    for (auto& file : scope.files_) {
      if (file.path == path) return &file;
    }
    return nullptr;
  }

  // Whether the file at `path`, which `before` named before the connection
  // was opened and names still, is the file the scope set up, with the
  // schema text it had then.
  static bool set_up_already(const std::filesystem::path& path, const std::optional<FileIdentity>& before,
                             const std::string& schema_text) {
    StoreSetUpScope* scope = current_scope;
    if (scope == nullptr || !before) return false;
    const StoreSetUpScope::SetUpFile* file = find(*scope, path);
    if (file == nullptr || file->identity != *before || file->schema_text != schema_text) {
      return false;
    }
    return file_identity(path) == before;
  }

  // Notes the file as set up, when the path named the same file from before
  // the connection was opened until now.
  static void remember(const std::filesystem::path& path, const std::optional<FileIdentity>& before,
                       Connection& db) {
    StoreSetUpScope* scope = current_scope;
    if (scope == nullptr || !before) return;
    auto schema = read_schema_state(db);
    if (!schema || file_identity(path) != before) return;
    StoreSetUpScope::SetUpFile* file = find(*scope, path);
    if (file == nullptr) file = &scope->files_.emplace_back();
    *file = {path, *before, std::move(schema->text)};
  }
};

StoreSetUpScope::StoreSetUpScope() : outer_(current_scope) { current_scope = this; }
StoreSetUpScope::~StoreSetUpScope() { current_scope = outer_; }

namespace {

// `lock_wait_end`: when every lock wait of the connection ends (or `stop`,
// when given, is cancelled); none: each statement waits up to the busy
// time-out.
Result<Connection> open_store(const std::filesystem::path& workspace_root, std::optional<LockWaitEnd> lock_wait_end,
                              const common::CancellationToken* stop) {
  if (auto ok = check_workspace_root(workspace_root); !ok) return fail(ok.error());
  std::error_code ec;
  const std::filesystem::path root = std::filesystem::absolute(workspace_root, ec);
  if (ec) return fail(ec.message());
  const std::filesystem::path path = root / ".orvik" / "sessions.sqlite";
  std::filesystem::create_directories(path.parent_path(), ec);
  if (ec) return fail(ec.message());

  const std::optional<FileIdentity> before = file_identity(path);
  // Opened by path, never as a URI: a workspace whose path starts with
  // "file:" cannot pass options such as mode=memory or vfs to SQLite.
  auto db = Connection::open(path, common::sqlite::OpenMode::ReadWriteCreate);
  if (!db) return fail(db.error());
  if (lock_wait_end) {
    db->set_lock_wait_end(*lock_wait_end, stop);
  } else {
    db->set_busy_timeout_ms(kBusyTimeoutMs);
  }

  // The journal mode cannot change inside a transaction, and foreign_keys
  // is ignored there: both go first.
  const LockWaitEnd pragmas_end =
      lock_wait_end.value_or(std::chrono::steady_clock::now() + std::chrono::milliseconds(kBusyTimeoutMs));
  if (auto r = set_pragmas(*db, pragmas_end); !r) return fail(r.error());

  auto schema = read_schema_state(*db);
  if (!schema) return fail(schema.error());
  if (StoreSetUps::set_up_already(path, before, schema->text)) return std::move(*db);
  if (auto r = set_up_store(*db, *schema); !r) return fail(r.error());
  StoreSetUps::remember(path, before, *db);
  return std::move(*db);
}

}  // namespace

Result<Connection> open_session_db(const std::filesystem::path& workspace_root) {
  return open_store(workspace_root, std::nullopt, nullptr);
}

Result<Connection> open_session_db(const std::filesystem::path& workspace_root, LockWaitEnd lock_wait_end,
                                   const common::CancellationToken* stop) {
  return open_store(workspace_root, lock_wait_end, stop);
}

Result<void> ensure_workspace_role_settings_schema(Connection& db) {
  return db.exec(db::sql::kWorkspaceSettings);
}

Result<bool> session_roles_has_column(Connection& db, std::string_view column) {
  auto stmt = db.prepare("PRAGMA table_info(session_roles)");
  if (!stmt) return fail(stmt.error());
  while (true) {
    auto row = stmt->step();
    if (!row) return fail(row.error());
    if (!*row) return false;
    if (stmt->column_text(1) == column) return true;
  }
}

Result<void> ensure_session_roles_schema(Connection& db) {
  if (auto r = db.exec(db::sql::kSessionRoles); !r) return r;

  auto has_icon = session_roles_has_column(db, "icon");
  if (!has_icon) return fail(has_icon.error());
  if (!*has_icon) {
    if (auto r = db.exec("ALTER TABLE session_roles ADD COLUMN icon TEXT NOT NULL DEFAULT 'user-round';");
        !r) {
      return r;
    }
    if (auto r = backfill_default_session_role_preset_icons(db); !r) return r;
  }

  auto has_deleted = session_roles_has_column(db, "deleted_at");
  if (!has_deleted) return fail(has_deleted.error());
  if (!*has_deleted) {
    if (auto r = db.exec("ALTER TABLE session_roles ADD COLUMN deleted_at TEXT;"); !r) return r;
  }

  auto has_managed = session_roles_has_column(db, "preset_managed");
  if (!has_managed) return fail(has_managed.error());
  if (!*has_managed) {
    // The column and the upgrade of stored presets land together or not at
    // all: a half-done upgrade would never be retried once the column exists.
    auto tx = common::sqlite::Transaction::begin(db, common::sqlite::TransactionKind::Deferred);
    if (!tx) return fail(tx.error());
    if (auto r = db.exec("ALTER TABLE session_roles ADD COLUMN preset_managed INTEGER NOT NULL DEFAULT 0;");
        !r) {
      return r;
    }
    if (auto r = migrate_legacy_default_session_role_presets(db); !r) return r;
    if (auto r = tx->commit(); !r) return r;
  }
  return {};
}

}  // namespace orvik_runtime::sessions
