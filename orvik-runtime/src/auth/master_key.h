// The key slot of the secret store: the 32-byte master key sealed under the
// machine key in the one-row table `keyslot`, and the archived slots of
// `keyslot_retired` that still open under the current machine key.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "auth/crypto.h"
#include "common/result.h"
#include "common/sqlite.h"

namespace orvik_runtime::auth::master_key {

struct KeyslotRow {
  std::string nonce;
  std::string wrapped;
  bool operator==(const KeyslotRow&) const = default;
};

// How many archived slots a load tries, newest first.
inline constexpr int kRetiredKeysTried = 5;

// The row with id 1; nothing when there is none.
// Failure: "Failed to read keyslot: {}".
Result<std::optional<KeyslotRow>> read_keyslot_row(common::sqlite::Database& db);

// Opens the row with the machine key (its error text unchanged); the
// plaintext must be 32 bytes ("Keyslot has an invalid master key length").
Result<crypto::Key> unwrap_master_key(const KeyslotRow& row);

// The master keys of the five newest archived slots that open under the
// current machine key, newest first (those that do not open still count
// toward the five).
Result<std::vector<crypto::Key>> retired_master_keys(common::sqlite::Database& db);

}  // namespace orvik_runtime::auth::master_key
