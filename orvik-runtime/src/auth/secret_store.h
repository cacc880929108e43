// The encrypted secret store `secrets.sqlite` in the configuration folder.
//
// Small named text secrets, each sealed with AES-256-GCM. Current records
// ("v2:" ciphertexts) are sealed under a random master key kept in a one-row
// key slot, itself sealed under the machine key; legacy records are sealed
// directly under the machine key. When the machine key changes the slot no
// longer opens: the next save archives it and rotates to a new master key,
// and loads fall back to the five newest archived keys. The file format is
// shared with the desktop application.
//
// The file and its journal are owner-only (0600) from creation; an existing
// file is set to 0600 when it is opened, and one that was write-protected is
// then opened again, so that saves work without a restart. One
// connection per process is cached behind a mutex, with the last unwrapped
// master key beside it (keyed by the exact slot texts); the machine key is
// never cached. Between processes SQLite's locks apply: saves run in
// BEGIN IMMEDIATE transactions, so slot creation and rotation never
// interleave with another writer.
#pragma once

#include <expected>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "auth/crypto.h"
#include "common/result.h"

namespace orvik_runtime::auth::secret_store {

using crypto::EncryptedData;

inline constexpr std::string_view kFileName = "secrets.sqlite";
inline constexpr std::string_view kV2Prefix = "v2:";

// A decrypted secret with the record exactly as stored (prefix included),
// so that a caller can later delete precisely that record.
struct LoadedSecret {
  std::string value;
  EncryptedData encrypted;
};

struct SecretLoadError {
  enum class Kind {
    Unavailable,    // the store cannot be reached or queried
    Undecryptable,  // no key opens the record
    InvalidUtf8,    // "Failed to decode secret: {}"
  };
  Kind kind = Kind::Unavailable;
  std::string message;
  std::optional<EncryptedData> stored;  // for Undecryptable and InvalidUtf8
  // Undecryptable only: true for a current ("v2:") record while the key
  // slot is missing or does not open (after a change of the machine key,
  // such as a renamed computer) and no archived key opened the record. The
  // record may well be intact and open again when the old machine key
  // returns. False when the slot opened and neither its key nor an archived
  // one opens the record (a damaged record), and for legacy records.
  bool keyslot_unusable = false;
};

// Seals and stores one secret (replacing any record under `key`).
Result<void> save_secret(std::string_view key, std::string_view value);

std::expected<std::optional<LoadedSecret>, SecretLoadError> load_secret_classified(std::string_view key);

// load_secret_classified with every error folded into its message.
Result<std::optional<std::string>> load_secret(std::string_view key);

// Deletes the record only if its key, nonce and ciphertext still equal the
// given ones; true when a row was deleted.
// Failure: "Failed to conditionally delete secret '{}': {}".
Result<bool> delete_secret_if_matches(std::string_view key, const EncryptedData& encrypted);

// The user keys granted to a skill, sorted by byte order.
// Failures: "Failed to prepare grant query: {}", "Failed to query grants: {}",
// "Failed to read grants: {}", and the store's opening errors.
Result<std::set<std::string>> granted_keys_for_skill(std::string_view skill);

}  // namespace orvik_runtime::auth::secret_store
