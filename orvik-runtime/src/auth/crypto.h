// The cipher of the secret store: AES-256-GCM with a random 12-byte nonce
// and no associated data, both parts stored as standard Base64 (decoding
// requires canonical padding), and the machine key that seals the key slot
// and legacy records.
//
// The machine key is SHA-256 over a fixed salt and either a machine secret
// (ORVIK_MACHINE_SECRET, behind a fixed label) or the machine identity (host
// name, user name, computer name). It is derived afresh on every call so that
// a change of the secret or of the machine takes effect at once. The salt and
// label are part of the stored format shared with the desktop application.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/result.h"

namespace orvik_runtime::auth::crypto {

using Key = std::array<uint8_t, 32>;

// A sealed value: Base64 nonce and Base64 ciphertext (encrypted bytes
// followed by the 16-byte tag). Stored records keep any "v2:" prefix here.
struct EncryptedData {
  std::string nonce;
  std::string ciphertext;
  bool operator==(const EncryptedData&) const = default;
};

std::string base64_encode(std::string_view bytes);
// Standard alphabet, canonical padding required, no white space.
Result<std::string> base64_decode(std::string_view text);

// Failures: "Failed to create cipher: {}", "Encryption failed: {}".
Result<EncryptedData> encrypt_with_key(const Key& key, std::string_view plaintext);

// Checks in this order: "Failed to decode nonce: {}", "Failed to decode
// ciphertext: {}", "Invalid nonce length", "Decryption failed: {}".
Result<std::string> decrypt_with_key(const Key& key, const EncryptedData& data);

// The machine secret: ORVIK_MACHINE_SECRET as read (surrounding blanks kept)
// unless unset, not UTF-8 or blank; in the worker, the value captured at
// start-up (common::env::worker_secret). A blank value prints "[Auth]
// ORVIK_MACHINE_SECRET is set but empty; using machine identity instead".
std::optional<std::string> read_machine_secret_env();

// Pins the machine secret for the rest of the process (set once; later calls
// return false and change nothing). The worker never calls it.
bool pin_machine_secret(std::optional<std::string> secret);

// The 32-byte machine key.
Key derive_encryption_key();

// decrypt_with_key under the machine key (legacy records).
Result<std::string> decrypt(const EncryptedData& data);

}  // namespace orvik_runtime::auth::crypto
