/*
 * Keeps secrets in one SQLite file in the config directory through a single process-wide
 * connection guarded by g_db_mutex, reached only through with_secrets_db, which resolves the path,
 * locks, opens or reuses the connection and runs one operation. Prefixed records are sealed with a
 * random master key, which the key slot stores wrapped under the machine key; a save creates the
 * slot, or archives and rotates one that no longer opens, inside its immediate transaction. A load
 * runs in up to three separately locked phases (record, current slot, archived keys) and sorts
 * failures into Unavailable, Undecryptable (flagging an unusable slot) or InvalidUtf8. The
 * unwrapped master key is cached per connection and keyed by the slot texts.
 */
#include "auth/secret_store.h"

#include <filesystem>
#include <functional>
#include <mutex>

#include <sqlite3.h>

#include "auth/master_key.h"
#include "common/random.h"
#include "common/sqlite.h"
#include "common/time.h"
#include "common/utf8.h"
#include "config/config_dir.h"
#include "config/owner_only_files.h"

namespace orvik_runtime::auth::secret_store {
namespace {

namespace sqlite = common::sqlite;
using master_key::KeyslotRow;

// Rollback journal rather than WAL, a 5000 ms busy wait, foreign keys enforced.
constexpr const char* kPragmas = "PRAGMA journal_mode=DELETE;PRAGMA busy_timeout=5000;PRAGMA foreign_keys=ON;";
// IF NOT EXISTS makes this safe to run on every open. The CHECK limits keyslot to the single row
// with id 1. AUTOINCREMENT seq orders the archive, so ORDER BY seq DESC gives newest first. The
// key_grants primary key allows each pair only once.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS secrets (key TEXT PRIMARY KEY, nonce TEXT NOT NULL, "
    "ciphertext TEXT NOT NULL, updated_at TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS keyslot (id INTEGER PRIMARY KEY CHECK (id = 1), nonce TEXT NOT NULL, "
    "wrapped TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS keyslot_retired (seq INTEGER PRIMARY KEY AUTOINCREMENT, "
    "nonce TEXT NOT NULL, wrapped TEXT NOT NULL, retired_at TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS key_grants (skill TEXT NOT NULL, key TEXT NOT NULL, "
    "PRIMARY KEY (skill, key));";

// The slot texts are stored with the key, so the cached key is used only while the slot row is
// byte for byte the same.
struct CachedMasterKey {
  KeyslotRow row;
  crypto::Key key;
};

struct CachedDb {
  std::filesystem::path path;
  sqlite::Database conn;
  // Reset when the slot is missing or fails to unwrap, and dropped with the connection when the
  // path changes.
  std::optional<CachedMasterKey> master_key;
};

template <class... A>
Result<void> bind_and_run(sqlite::Statement& stmt, const A&... args) {
  // A bind failure is returned before the statement runs.
  if (auto b = stmt.bind_all(args...); !b) return b;
  return stmt.run();
}

// DB_CACHE: the process-wide cached store. Held for the whole of one
// operation (or one phase of a load).
std::mutex g_db_mutex;
// Empty until the first operation opens the file.
std::optional<CachedDb> g_db;

Result<std::filesystem::path> resolve_store_path() {
  auto dir = config::get_config_dir();
  if (!dir) return fail("Failed to get config directory");
  std::error_code ec;
  std::filesystem::create_directories(*dir, ec);
  if (ec) return fail("Failed to create config dir: " + ec.message());
  // create_directories reports no error for a directory that already exists.
  return *dir / std::string(kFileName);
}

// A connection to the existing file with the pragmas and the schema.
Result<sqlite::Database> open_connection(const std::filesystem::path& path) {
  auto db = sqlite::Database::open(path, sqlite::OpenMode::ReadWriteCreate);
  if (!db) return fail("Failed to open secrets database: " + db.error());
  // Wait on another process's lock during the batch below as well.
  db->set_busy_timeout_ms(5000);
  if (auto r = db->exec(kPragmas); !r) return fail("Failed to set PRAGMA: " + r.error());
  if (auto r = db->exec(kSchema); !r) return fail("Failed to create secrets tables: " + r.error());
  return db;
}

// Opens (or reuses) the store with g_db_mutex held.
Result<CachedDb*> open_locked(const std::filesystem::path& path) {
  // Paths are compared after lexical normalisation, so "a/./b" reuses the connection of "a/b"; any
  // other path opens a new connection that replaces this one.
  if (g_db && g_db->path.lexically_normal() == path.lexically_normal()) return &*g_db;
  // Create the file owner-only before SQLite sees it: SQLite keeps the mode
  // of an existing file and gives its journal the same mode, so there is no
  // moment in which the file or the journal is readable by others.
  if (auto r = config::ensure_owner_only_file(path); !r) return fail("Failed to open secrets database: " + r.error());
  auto db = open_connection(path);
  if (!db) return fail(db.error());
  if (auto r = config::set_file_permissions(path); !r) return fail(r.error());
  // A file that the user had made read-only was opened read-only, and the
  // connection would stay so for the life of the process although the file
  // is writable now: every save would fail until a restart.
  if (db->read_only()) {
    db = open_connection(path);
    if (!db) return fail(db.error());
  }
  // The reset also drops the cached master key of the old connection.
  g_db.reset();  // closes the old connection
  g_db.emplace(CachedDb{path, std::move(*db), std::nullopt});
  return &*g_db;
}

template <class T>
Result<T> with_secrets_db(const std::function<Result<T>(CachedDb&)>& operation) {
  // The path is resolved on every call, so a changed config directory takes effect at the next
  // operation.
  auto path = resolve_store_path();
  if (!path) return fail(path.error());
  std::lock_guard lock(g_db_mutex);
  auto db = open_locked(*path);
  if (!db) return fail(db.error());
  // The operation runs with g_db_mutex held; std::mutex is not recursive, so an operation must
  // never call with_secrets_db itself, or it would deadlock.
  return operation(**db);
}

// The master key of `row`, from the cache when the slot texts are the same.
Result<crypto::Key> open_slot(CachedDb& db, const KeyslotRow& row) {
  // A hit skips decryption; both slot texts must be equal.
  if (db.master_key && db.master_key->row == row) return db.master_key->key;
  auto key = master_key::unwrap_master_key(row);
  if (!key) {
    // A failed unwrap drops the cached key, so no stale key is used for this slot.
    db.master_key.reset();
    return fail(key.error());
  }
  db.master_key = CachedMasterKey{row, *key};
  return *key;
}

Result<std::pair<std::string, std::string>> new_wrapped_key(crypto::Key& out) {
  // `out` receives the fresh key, but establish_master_key does not use it directly; it reads the
  // slot back and unwraps it on the next pass.
  common::secure_random_bytes(out.data(), out.size());
  auto sealed = crypto::encrypt_with_key(crypto::derive_encryption_key(),
                                         std::string_view(reinterpret_cast<const char*>(out.data()), out.size()));
  if (!sealed) return fail(sealed.error());
  return std::make_pair(sealed->nonce, sealed->ciphertext);
}

Result<crypto::Key> establish_master_key(CachedDb& db) {
  // Three passes cover the usual paths. Missing slot: insert on pass 0, open on pass 1. Slot that
  // does not open: archive and rotate on pass 0, open on pass 1. If pass 2 still has no key, the
  // call fails.
  for (int pass = 0; pass < 3; ++pass) {
    auto row = master_key::read_keyslot_row(db.conn);
    if (!row) return fail(row.error());
    if (!*row) {
      crypto::Key fresh{};
      auto wrapped = new_wrapped_key(fresh);
      if (!wrapped) return fail(wrapped.error());
      // OR IGNORE keeps any slot already present, and the next pass reads whichever slot won.
      auto stmt = db.conn.prepare("INSERT OR IGNORE INTO keyslot (id, nonce, wrapped) VALUES (1, ?1, ?2)");
      if (!stmt) return fail("Failed to initialize keyslot: " + stmt.error());
      auto run = bind_and_run(*stmt, wrapped->first, wrapped->second);
      if (!run) return fail("Failed to initialize keyslot: " + run.error());
      continue;  // read whichever slot is there now
    }
    if (auto key = open_slot(db, **row)) return *key;
    // The slot does not open under this machine's key: archive it and
    // rotate, but only if no other writer replaced it meanwhile.
    db.master_key.reset();
    {
      // The old slot is archived before the rotation, so records sealed under it can still be
      // tried in load phase 3 if the old machine key returns.
      auto stmt = db.conn.prepare("INSERT INTO keyslot_retired (nonce, wrapped, retired_at) VALUES (?1, ?2, ?3)");
      if (!stmt) return fail("Failed to archive keyslot: " + stmt.error());
      auto run = bind_and_run(*stmt, (*row)->nonce, (*row)->wrapped, common::now_creation_stamp());
      if (!run) return fail("Failed to archive keyslot: " + run.error());
    }
    crypto::Key fresh{};
    auto wrapped = new_wrapped_key(fresh);
    if (!wrapped) return fail(wrapped.error());
    auto stmt = db.conn.prepare(
        "UPDATE keyslot SET nonce = ?1, wrapped = ?2 WHERE id = 1 AND nonce = ?3 AND wrapped = ?4");
    if (!stmt) return fail("Failed to rotate keyslot: " + stmt.error());
    auto run = bind_and_run(*stmt, wrapped->first, wrapped->second, (*row)->nonce, (*row)->wrapped);
    if (!run) return fail("Failed to rotate keyslot: " + run.error());
  }
  // Three passes without an open slot.
  return fail("Failed to establish the secret-store master key");
}

// A failed body is rolled back and its own error returned; a failed COMMIT is rolled back and
// reported. ROLLBACK results are ignored.
Result<void> finish_transaction(sqlite::Database& conn, Result<void> result) {
  if (result) {
    if (auto c = conn.exec("COMMIT;"); !c) {
      (void)conn.exec("ROLLBACK;");
      return fail("Failed to commit secret transaction: " + c.error());
    }
    return {};
  }
  (void)conn.exec("ROLLBACK;");
  return result;
}

SecretLoadError unavailable(std::string message) {
  // An unavailable store carries no record and never flags the key slot.
  return SecretLoadError{SecretLoadError::Kind::Unavailable, std::move(message), std::nullopt, false};
}

// Names SQLite's storage classes for the grant error text; the default covers SQLITE_TEXT, which
// the caller never passes.
std::string storage_class_name(int type) {
  switch (type) {
    case SQLITE_INTEGER:
      return "Integer";
    case SQLITE_FLOAT:
      return "Real";
    case SQLITE_BLOB:
      return "Blob";
    case SQLITE_NULL:
      return "Null";
    default:
      return "Text";
  }
}

}  // namespace

Result<void> save_secret(std::string_view key, std::string_view value) {
  return with_secrets_db<void>([&](CachedDb& db) -> Result<void> {
    // IMMEDIATE takes the write lock at the start, waiting up to the busy timeout, so reading or
    // rotating the slot and writing the record see one slot.
    if (auto b = db.conn.exec("BEGIN IMMEDIATE TRANSACTION;"); !b) {
      return fail("Failed to begin secret save: " + b.error());
    }
    auto body = [&]() -> Result<void> {
      // The slot work shares this transaction, so a rotation and the record sealed under the new
      // key commit together or not at all.
      auto master = establish_master_key(db);
      if (!master) return fail(master.error());
      auto sealed = crypto::encrypt_with_key(*master, value);
      if (!sealed) return fail(sealed.error());
      // The prefix marks records sealed with the master key; the load path opens unprefixed
      // records with the machine key instead.
      const std::string ciphertext = std::string(kV2Prefix) + sealed->ciphertext;
      auto stmt = db.conn.prepare(
          "INSERT INTO secrets (key, nonce, ciphertext, updated_at) VALUES (?1, ?2, ?3, ?4) "
          "ON CONFLICT(key) DO UPDATE SET nonce=?2, ciphertext=?3, updated_at=?4");
      if (!stmt) return fail("Failed to save secret '" + std::string(key) + "': " + stmt.error());
      auto run = bind_and_run(*stmt, key, sealed->nonce, ciphertext, common::now_creation_stamp());
      if (!run) return fail("Failed to save secret '" + std::string(key) + "': " + run.error());
      return {};
    }();
    return finish_transaction(db.conn, std::move(body));
  });
}

// Each phase takes the store lock on its own, so the slot can change between phases; every
// database error becomes Unavailable, and every decryption outcome is classified here.
std::expected<std::optional<LoadedSecret>, SecretLoadError> load_secret_classified(std::string_view key) {
  using Out = std::expected<std::optional<LoadedSecret>, SecretLoadError>;
  // Phase 1: the record.
  auto stored = with_secrets_db<std::optional<EncryptedData>>(
      [&](CachedDb& db) -> Result<std::optional<EncryptedData>> {
        auto stmt = db.conn.prepare("SELECT nonce, ciphertext FROM secrets WHERE key = ?1");
        if (!stmt) return fail("Failed to prepare query: " + stmt.error());
        auto bound = stmt->bind(1, key);
        // A bind failure takes the step's error path so both share one message.
        auto row = bound ? stmt->step() : Result<bool>(fail(bound.error()));
        if (!row) return fail("Failed to load secret '" + std::string(key) + "': " + row.error());
        if (!*row) return std::optional<EncryptedData>();
        return std::optional<EncryptedData>(EncryptedData{stmt->column_text(0), stmt->column_text(1)});
      });
  if (!stored) return Out(std::unexpect, unavailable(stored.error()));
  // No record is a success with nothing, not an error.
  if (!*stored) return std::optional<LoadedSecret>();
  const EncryptedData& record = **stored;
  // The record as read, prefix included, goes into the error so the caller can delete exactly the
  // record that failed.
  auto undecryptable = [&](std::string message, bool keyslot_unusable) {
    return Out(std::unexpect,
               SecretLoadError{SecretLoadError::Kind::Undecryptable, std::move(message), record, keyslot_unusable});
  };

  std::optional<std::string> plaintext;
  if (!record.ciphertext.starts_with(kV2Prefix)) {
    // Legacy record: the machine key only.
    auto plain = crypto::decrypt(record);
    // A legacy failure never flags the key slot, so callers treat it as damaged.
    if (!plain) return undecryptable(plain.error(), false);
    plaintext = std::move(*plain);
  } else {
    // Only the copy handed to decryption loses the prefix; `record` keeps the stored text.
    const EncryptedData inner{record.nonce, record.ciphertext.substr(kV2Prefix.size())};
    // Phase 2: the current master key.
    struct Attempt {
      std::optional<std::string> plain;
      std::string message;
      bool keyslot_unusable = false;
    };
    auto attempt = with_secrets_db<Attempt>([&](CachedDb& db) -> Result<Attempt> {
      auto row = master_key::read_keyslot_row(db.conn);
      if (!row) return fail(row.error());
      Attempt a;
      // A missing slot drops the cached key and counts as unusable, so the record is kept unless
      // an archived key opens it.
      if (!*row) {
        db.master_key.reset();
        a.message = "Keyslot is missing";
        a.keyslot_unusable = true;
        return a;
      }
      auto master = open_slot(db, **row);
      if (!master) {
        a.message = "Failed to unwrap the master key: " + master.error();
        a.keyslot_unusable = true;
        return a;
      }
      auto plain = crypto::decrypt_with_key(*master, inner);
      if (plain) {
        a.plain = std::move(*plain);
      } else {
        // The slot opened but the record did not; the flag stays false, so the record reads as
        // damaged unless phase 3 opens it.
        a.message = plain.error();
      }
      return a;
    });
    // Only database errors fail the phase; decryption outcomes travel back in Attempt.
    if (!attempt) return Out(std::unexpect, unavailable(attempt.error()));
    plaintext = std::move(attempt->plain);
    if (!plaintext) {
      // Phase 3: the archived master keys, newest first. Tried even for a
      // record that looks damaged, so that a failing archive query always
      // reads as an unavailable store.
      auto retired = with_secrets_db<std::vector<crypto::Key>>(
          [&](CachedDb& db) { return master_key::retired_master_keys(db.conn); });
      if (!retired) return Out(std::unexpect, unavailable(retired.error()));
      // The first archived key that opens the record wins; the rest are not tried.
      for (const auto& k : *retired) {
        if (auto plain = crypto::decrypt_with_key(k, inner)) {
          plaintext = std::move(*plain);
          break;
        }
      }
      // The phase-2 message and flag describe the failure, not the archive attempts.
      if (!plaintext) return undecryptable(attempt->message, attempt->keyslot_unusable);
    }
  }
  // Both legacy and prefixed plaintexts are checked; for example, a bad byte at offset 3 reports
  // "at index 3".
  if (const size_t bad = common::first_invalid_utf8(*plaintext); bad != std::string::npos) {
    return Out(std::unexpect,
               SecretLoadError{SecretLoadError::Kind::InvalidUtf8,
                               "Failed to decode secret: invalid utf-8 sequence at index " + std::to_string(bad),
                               record, false});
  }
  return std::optional<LoadedSecret>(LoadedSecret{std::move(*plaintext), record});
}

Result<std::optional<std::string>> load_secret(std::string_view key) {
  auto r = load_secret_classified(key);
  // Only the message survives; callers lose the error kind and the record.
  if (!r) return fail(r.error().message);
  if (!*r) return std::optional<std::string>();
  return std::optional<std::string>(std::move((*r)->value));
}

Result<bool> delete_secret_if_matches(std::string_view key, const EncryptedData& encrypted) {
  return with_secrets_db<bool>([&](CachedDb& db) -> Result<bool> {
    auto failure = [&](const std::string& e) {
      return fail("Failed to conditionally delete secret '" + std::string(key) + "': " + e);
    };
    auto stmt = db.conn.prepare("DELETE FROM secrets WHERE key = ?1 AND nonce = ?2 AND ciphertext = ?3");
    if (!stmt) return failure(stmt.error());
    auto run = bind_and_run(*stmt, key, encrypted.nonce, encrypted.ciphertext);
    if (!run) return failure(run.error());
    // The key is the primary key, so at most one row goes: true when it did, false when the record
    // was gone or differed.
    return db.conn.changes() == 1;
  });
}

Result<std::set<std::string>> granted_keys_for_skill(std::string_view skill) {
  return with_secrets_db<std::set<std::string>>([&](CachedDb& db) -> Result<std::set<std::string>> {
    auto stmt = db.conn.prepare("SELECT key FROM key_grants WHERE skill = ?1");
    if (!stmt) return fail("Failed to prepare grant query: " + stmt.error());
    if (auto b = stmt->bind(1, skill); !b) return fail("Failed to query grants: " + b.error());
    std::set<std::string> out;
    for (;;) {
      auto more = stmt->step();
      if (!more) return fail("Failed to query grants: " + more.error());
      if (!*more) break;
      // Only a text value is a key name; the column's TEXT affinity turns
      // numbers into text, so what remains is a NULL or a BLOB written by
      // another program.
      if (const int type = stmt->column_type(0); type != SQLITE_TEXT) {
        return fail("Failed to read grants: Invalid column type " + storage_class_name(type) +
                    " at index: 0, name: key");
      }
      std::string name = stmt->column_text(0);
      // One invalid name fails the whole query rather than being skipped.
      if (const size_t bad = common::first_invalid_utf8(name); bad != std::string::npos) {
        return fail("Failed to read grants: invalid utf-8 sequence at index " + std::to_string(bad));
      }
      // The set removes duplicates and sorts; a skill with no grants yields an empty set.
      out.insert(std::move(name));
    }
    return out;
  });
}

}  // namespace orvik_runtime::auth::secret_store
