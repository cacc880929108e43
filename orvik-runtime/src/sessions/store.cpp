#include "sessions/store.h"

#include <sys/stat.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>
#include <utility>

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

// Store files this process has found complete, with the schema cookie they
// had then. SQLite raises the cookie on every schema change by any client, so
// while a file's cookie is unchanged its schema is the one that every
// creation and migration step found complete: those steps would change
// nothing, and only the data repairs need to run.
//
// Each entry keeps an idle connection to its file. It runs nothing and holds
// no lock, but it keeps the file's inode alive, so a file put in its place
// (after a reset, say) can never come back with the same identity; and the
// connections of later steps no longer close the store's last connection,
// which would checkpoint the journal and remove it at the end of every step.
class CompleteSchemas {
 public:
  using Identity = std::pair<std::uint64_t, std::uint64_t>;

  static CompleteSchemas& instance() {
    static CompleteSchemas schemas;
    return schemas;
  }

  bool contains(const std::string& path, const Identity& file, std::int64_t cookie) {
    std::lock_guard lock(mutex_);
    auto it = entries_.find(path);
    if (it == entries_.end()) return false;
    if (it->second.file != file) {
      // Replaced: let the old file go.
      entries_.erase(it);
      return false;
    }
    return it->second.cookie == cookie;
  }

  void remember(const std::string& path, const Identity& file, std::int64_t cookie, Connection anchor) {
    std::lock_guard lock(mutex_);
    if (!entries_.contains(path) && entries_.size() >= kMaxFiles) entries_.erase(entries_.begin());
    entries_.insert_or_assign(path, Entry{file, cookie, std::move(anchor)});
  }

 private:
  // A worker serves a handful of workspaces; the bound only matters for a
  // process that walks many.
  static constexpr std::size_t kMaxFiles = 64;

  struct Entry {
    Identity file;
    std::int64_t cookie;
    Connection anchor;
  };
  std::mutex mutex_;
  std::map<std::string, Entry> entries_;
};

std::optional<CompleteSchemas::Identity> file_identity(const std::filesystem::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return CompleteSchemas::Identity{static_cast<std::uint64_t>(st.st_dev),
                                   static_cast<std::uint64_t>(st.st_ino)};
}

std::optional<std::int64_t> schema_cookie(Connection& db) {
  auto stmt = db.prepare("PRAGMA schema_version");
  if (!stmt) return std::nullopt;
  auto row = stmt->step();
  if (!row || !*row) return std::nullopt;
  return stmt->column_int64(0);
}

// Opens the anchor and checks that it sees the file and the cookie that the
// sequence found complete; otherwise nothing is remembered.
void remember_complete(const std::filesystem::path& path, const CompleteSchemas::Identity& file,
                       std::int64_t cookie) {
  auto anchor = Connection::open(path, common::sqlite::OpenMode::ReadWrite);
  if (!anchor) return;
  // A read opens the journal, which is what keeps the store's last
  // connection open.
  if (schema_cookie(*anchor) != cookie || file_identity(path) != file) return;
  CompleteSchemas::instance().remember(path.string(), file, cookie, std::move(*anchor));
}

}  // namespace

Result<Connection> open_session_db(const std::filesystem::path& workspace_root) {
  std::error_code ec;
  const std::filesystem::path root = std::filesystem::absolute(workspace_root, ec);
  if (ec) return fail(ec.message());
  const std::filesystem::path path = root / ".orvik" / "sessions.sqlite";
  std::filesystem::create_directories(path.parent_path(), ec);
  if (ec) return fail(ec.message());

  // Opened by path, never as a URI: a workspace whose path starts with
  // "file:" cannot pass options such as mode=memory or vfs to SQLite.
  const auto identity_before = file_identity(path);
  auto db = Connection::open(path, common::sqlite::OpenMode::ReadWriteCreate);
  if (!db) return fail(db.error());
  db->set_busy_timeout_ms(kBusyTimeoutMs);

  // The journal mode cannot change inside a transaction, and foreign_keys
  // is ignored there: both go first.
  if (auto r = db->exec(db::sql::kPragmas); !r) return fail(r.error());

  // The identity is taken on both sides of the open, so that a file swapped
  // in meanwhile is never taken for the one that was checked.
  const auto cookie = schema_cookie(*db);
  const auto identity = file_identity(path);
  const bool same_file = identity && identity_before && *identity == *identity_before;
  if (same_file && cookie && CompleteSchemas::instance().contains(path.string(), *identity, *cookie)) {
    if (auto r = db::run_session_db_repairs(*db); !r) return fail(r.error());
    return std::move(*db);
  }
  auto fresh = is_empty_store(*db);
  if (!fresh) return fail(fresh.error());
  if (*fresh) {
    // A brand-new file: every CREATE and ALTER in one write transaction
    // instead of a commit each, so no other client ever sees half a schema
    // and a failed creation leaves the file empty for the next open.
    // IMMEDIATE, so that a second process creating the same file waits for
    // the lock and then finds everything there, instead of racing it with
    // its own ALTERs. If another writer filled the file meanwhile, the plain
    // sequence below handles it.
    auto tx = common::sqlite::Transaction::begin(*db, common::sqlite::TransactionKind::Immediate);
    if (!tx) return fail(tx.error());
    fresh = is_empty_store(*db);
    if (!fresh) return fail(fresh.error());
    if (*fresh) {
      if (auto r = create_and_migrate(*db); !r) return fail(r.error());
      if (auto r = tx->commit(); !r) return fail(r.error());
      return std::move(*db);
    }
    if (auto r = tx->commit(); !r) return fail(r.error());
  }
  if (auto r = create_and_migrate(*db); !r) return fail(r.error());
  // Remembered only when the whole sequence found everything in place:
  // an unchanged cookie means no step (and no other client) changed the
  // schema while it ran.
  if (same_file && cookie && schema_cookie(*db) == cookie) remember_complete(path, *identity, *cookie);
  return std::move(*db);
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
