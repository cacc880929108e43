/*
 * Reads the one key slot and opens it with the machine key, and gathers the master keys of
 * archived slots. Each call derives the machine key afresh through unwrap_master_key, so nothing
 * here holds state. retired_master_keys finishes stepping its query before unwrapping any row.
 */
#include "auth/master_key.h"

#include <cstring>

namespace orvik_runtime::auth::master_key {

Result<std::optional<KeyslotRow>> read_keyslot_row(common::sqlite::Database& db) {
  auto stmt = db.prepare("SELECT nonce, wrapped FROM keyslot WHERE id = 1");
  if (!stmt) return fail("Failed to read keyslot: " + stmt.error());
  auto row = stmt->step();
  if (!row) return fail("Failed to read keyslot: " + row.error());
  if (!*row) return std::optional<KeyslotRow>();
  return std::optional<KeyslotRow>(KeyslotRow{stmt->column_text(0), stmt->column_text(1)});
}

Result<crypto::Key> unwrap_master_key(const KeyslotRow& row) {
  auto plain = crypto::decrypt_with_key(crypto::derive_encryption_key(), {row.nonce, row.wrapped});
  if (!plain) return fail(plain.error());
  // The length check comes before the copy, so memcpy always reads exactly 32 bytes from a buffer
  // that holds 32.
  if (plain->size() != crypto::Key{}.size()) return fail("Keyslot has an invalid master key length");
  crypto::Key key{};
  std::memcpy(key.data(), plain->data(), key.size());
  return key;
}

Result<std::vector<crypto::Key>> retired_master_keys(common::sqlite::Database& db) {
  auto stmt = db.prepare("SELECT nonce, wrapped FROM keyslot_retired ORDER BY seq DESC LIMIT ?1");
  if (!stmt) return fail("Failed to prepare retired keyslot query: " + stmt.error());
  if (auto b = stmt->bind(1, kRetiredKeysTried); !b) return fail("Failed to query retired keyslots: " + b.error());
  std::vector<KeyslotRow> rows;
  for (;;) {
    auto more = stmt->step();
    if (!more) return fail("Failed to query retired keyslots: " + more.error());
    if (!*more) break;
    // A NULL column fails the whole call, whereas a row that merely does not unwrap is skipped
    // below.
    if (stmt->column_is_null(0) || stmt->column_is_null(1)) {
      return fail("Failed to read retired keyslots: a column is NULL");
    }
    rows.push_back({stmt->column_text(0), stmt->column_text(1)});
  }
  std::vector<crypto::Key> keys;
  for (const auto& row : rows) {
    // Unwrap errors are dropped; when no archived slot opens, the result is an empty vector and
    // still a success.
    if (auto key = unwrap_master_key(row)) keys.push_back(*key);
  }
  return keys;
}

}  // namespace orvik_runtime::auth::master_key
