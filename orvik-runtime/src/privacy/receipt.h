// Filter receipts: the signed statement that travels with every filtered
// generation request. It names the policy version, the organisation and the
// privacy session, binds the exact body bytes by their SHA-256 digest and the
// caller by a digest of its access token, counts the filtered values per
// privacy group, and is signed with HMAC-SHA256 under the session's secret.
// The receipt is only ever written by this system, never read.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace orvik_runtime::privacy {

inline constexpr std::string_view kReceiptVersion = "local-filter-v1";
inline constexpr int64_t kReceiptLifetimeSeconds = 300;

// Privacy group name -> number of filtered values, ascending byte order.
using GroupCounts = std::map<std::string, uint64_t>;

struct PrivacyReceiptClaims {
  std::string policy_version;
  std::string sanitized_request_hash;  // 64 lower-case hex characters
  std::string subject_hash;            // 64 lower-case hex characters
  std::string organization_id;
  std::string method;
  std::string route;
  std::string nonce;  // UUID v4, lower case
  std::optional<std::string> session_id;
  std::optional<std::string> session_token;
  int64_t issued_at = 0;   // whole seconds since the Unix epoch
  int64_t expires_at = 0;  // issued_at + 300
  GroupCounts group_counts;

  // The eleven signed texts joined by "\n" (none after the last): the
  // version, policyVersion, sanitizedRequestHash, subjectHash,
  // organizationId, method, route, nonce, issuedAt, expiresAt and the session
  // id (empty when absent). The session token and group counts are not signed.
  std::string signed_text() const;

  // HMAC-SHA256 of signed_text() under `key`, hex encoded. Cannot fail.
  struct SignedPrivacyReceipt sign(std::string_view key) &&;
};

struct SignedPrivacyReceipt {
  std::string version{kReceiptVersion};
  PrivacyReceiptClaims claims;
  std::string signature;  // 64 lower-case hex characters

  // Compact JSON in the receipt's fixed key order: version, policyVersion,
  // sanitizedRequestHash, subjectHash, organizationId, method, route, nonce,
  // issuedAt, expiresAt, then sessionId / sessionToken / groupCounts only
  // when present (never null), and signature last.
  std::string to_json() const;
};

// Digest of the caller's access token: SHA-256 hex of the fixed subject label,
// ":" and the id, so the token itself never travels in the receipt.
std::string subject_hash(std::string_view id);

}  // namespace orvik_runtime::privacy
