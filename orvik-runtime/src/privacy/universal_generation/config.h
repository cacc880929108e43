// The per-request token source and the privacy configuration record that
// filtering and receipts are done under.
//
// A token is "T", a 12-letter prefix drawn from a random UUID, and a counter
// written in base 26 with the letters A..Z, least significant digit first
// (1 is "B", 26 is "AB"). Only the letters A..Z follow the "T".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "privacy/policy.h"
#include "privacy/replacement.h"

namespace orvik_runtime::privacy::universal_generation {

// n in base 26, digits "A" (0) to "Z" (25), least significant first, at least
// one digit: 0 "A", 1 "B", 25 "Z", 26 "AB", 675 "ZZ", 676 "AAB".
std::string counter_letters(uint64_t n);

// The 12-letter prefix of a UUID text (hyphens optional, either case): the
// 16 bytes read as one big-endian 128-bit number v, letter i = 'A' + (v /
// 26^i) % 26 for i = 0..11. Nothing when the text is not 32 hex digits.
std::optional<std::string> prefix_from_uuid(std::string_view uuid);

// A token source for one request: every token is new, even for a value seen
// a moment before. Not synchronised; belongs to one request.
class PrivacyRequestNonce {
 public:
  // A fresh random prefix and counter 0.
  PrivacyRequestNonce();
  // A given prefix (12 upper-case letters), for reproducible tokens.
  explicit PrivacyRequestNonce(std::string prefix);

  const std::string& prefix() const { return prefix_; }
  uint64_t counter() const { return counter_; }

  // Raises the counter (wrapping) and returns "T", the prefix and the letters.
  std::string next_nonce();
  MintedToken mint(std::string_view, std::string_view) { return {next_nonce(), false}; }
  bool note_redacted(std::string_view, std::string_view) { return false; }
  bool promote_restorable(std::string_view) { return false; }

 private:
  std::string prefix_;
  uint64_t counter_ = 0;
};

static_assert(NonceSource<PrivacyRequestNonce>);

// The configuration that requests are filtered and signed under. The
// process-wide store of it and its snapshots belong to the privacy egress.
struct UniversalPrivacyConfig {
  std::string secret;  // its UTF-8 bytes are the receipt's HMAC key
  std::string organization_id;
  std::optional<std::string> policy_version;
  PrivacyPolicy policy;
  bool allow_vision = false;
  bool allow_audio = false;
  std::optional<std::string> session_id;
  std::optional<std::string> session_token;
  std::optional<int64_t> expires_at;  // whole seconds since the Unix epoch

  bool operator==(const UniversalPrivacyConfig&) const = default;
};

}  // namespace orvik_runtime::privacy::universal_generation
