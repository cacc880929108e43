/*
 * Makes per-request placeholder tokens of the form "T", a prefix, then a counter written in
 * letters. The default constructor derives a 12-letter prefix from a fresh UUID, and each
 * next_nonce call advances the counter before writing it.
 */
#include "privacy/universal_generation/config.h"

#include "common/random.h"

namespace orvik_runtime::privacy::universal_generation {

// Base 26 with 'A' as zero, least significant letter first: 0 gives "A", 26 gives "AB", 27 gives
// "BB".
std::string counter_letters(uint64_t n) {
  std::string out;
  out.push_back(static_cast<char>('A' + n % 26));
  while (n >= 26) {
    n /= 26;
    out.push_back(static_cast<char>('A' + n % 26));
  }
  return out;
}

// Hyphens are skipped wherever they stand; any other non-hex character, or a count other than 32
// digits, yields no prefix.
std::optional<std::string> prefix_from_uuid(std::string_view uuid) {
  unsigned __int128 v = 0;
  int digits = 0;
  for (char c : uuid) {
    if (c == '-') continue;
    int d;
    if (c >= '0' && c <= '9') {
      d = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      d = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
      d = c - 'A' + 10;
    } else {
      return std::nullopt;
    }
    // Checked before the shift, so at most 128 bits are ever shifted in.
    if (++digits > 32) return std::nullopt;
    v = (v << 4) | static_cast<unsigned>(d);
  }
  if (digits != 32) return std::nullopt;
  std::string prefix;
  prefix.reserve(12);
  // Takes the 12 lowest base-26 digits of the 128-bit value, lowest first; higher digits are
  // dropped.
  for (int i = 0; i < 12; ++i) {
    prefix.push_back(static_cast<char>('A' + static_cast<int>(v % 26)));
    v /= 26;
  }
  return prefix;
}

PrivacyRequestNonce::PrivacyRequestNonce() {
  // new_uuid_v4 always yields a well-formed text.
  prefix_ = *prefix_from_uuid(common::new_uuid_v4());
}

// The given prefix is used as is.
PrivacyRequestNonce::PrivacyRequestNonce(std::string prefix) : prefix_(std::move(prefix)) {}

std::string PrivacyRequestNonce::next_nonce() {
  // Raised before use, so the first token's counter is "B" (for 1), not "A".
  ++counter_;  // unsigned: wraps to 0 after the largest value
  std::string token;
  // A 64-bit counter needs at most 14 letters, since 26^14 exceeds 2^64.
  token.reserve(1 + prefix_.size() + 14);
  token.push_back('T');
  token.append(prefix_);
  token.append(counter_letters(counter_));
  return token;
}

}  // namespace orvik_runtime::privacy::universal_generation
