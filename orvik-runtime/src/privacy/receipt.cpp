/*
 * Builds the newline-joined text a receipt signs, signs it with HMAC-SHA256 and renders the signed
 * receipt as compact JSON; it also derives the caller's subject digest. `sign` consumes the
 * claims: it computes the signature from them first and only then moves them into the receipt.
 * That order makes the signed text and the stored claims come from the same values.
 */
#include "privacy/receipt.h"

#include <nlohmann/json.hpp>

#include "privacy/hmac.h"

namespace orvik_runtime::privacy {

namespace {
// Fixed by the receiving backend: changing it invalidates every receipt.
constexpr std::string_view kSubjectLabel = "wend-coracle-halyard-x4";
}  // namespace

std::string PrivacyReceiptClaims::signed_text() const {
  std::string text;
  text.reserve(256);
  text.append(kReceiptVersion).push_back('\n');
  text.append(policy_version).push_back('\n');
  text.append(sanitized_request_hash).push_back('\n');
  text.append(subject_hash).push_back('\n');
  text.append(organization_id).push_back('\n');
  text.append(method).push_back('\n');
  text.append(route).push_back('\n');
  text.append(nonce).push_back('\n');
  text.append(std::to_string(issued_at)).push_back('\n');
  text.append(std::to_string(expires_at)).push_back('\n');
  // Nothing follows the session id, so the text always holds exactly ten newlines, with or without
  // a session.
  if (session_id) text.append(*session_id);
  return text;
}

SignedPrivacyReceipt PrivacyReceiptClaims::sign(std::string_view key) && {
  SignedPrivacyReceipt receipt;
  // The signature must be computed before the next line moves the claims out of `*this`.
  receipt.signature = hex_encode(hmac_sha256(key, signed_text()));
  receipt.claims = std::move(*this);
  return receipt;
}

std::string SignedPrivacyReceipt::to_json() const {
  // ordered_json keeps insertion order, and that fixes the key order of the output.
  nlohmann::ordered_json j;
  j["version"] = version;
  j["policyVersion"] = claims.policy_version;
  j["sanitizedRequestHash"] = claims.sanitized_request_hash;
  j["subjectHash"] = claims.subject_hash;
  j["organizationId"] = claims.organization_id;
  j["method"] = claims.method;
  j["route"] = claims.route;
  j["nonce"] = claims.nonce;
  j["issuedAt"] = claims.issued_at;
  j["expiresAt"] = claims.expires_at;
  if (claims.session_id) j["sessionId"] = *claims.session_id;
  if (claims.session_token) j["sessionToken"] = *claims.session_token;
  // An empty count map is left out entirely rather than written as {}.
  if (!claims.group_counts.empty()) {
    nlohmann::ordered_json counts = nlohmann::ordered_json::object();
    for (const auto& [group, count] : claims.group_counts) counts[group] = count;
    j["groupCounts"] = std::move(counts);
  }
  j["signature"] = signature;
  // Texts that are not valid UTF-8 are written lossily rather than throwing:
  // the signature covers the signed text, not this rendering.
  return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string subject_hash(std::string_view id) {
  std::string text;
  text.reserve(kSubjectLabel.size() + 1 + id.size());
  text.append(kSubjectLabel).push_back(':');
  text.append(id);
  // For id "abc", the digest covers the label followed by ":abc".
  return sha256_hex(text);
}

}  // namespace orvik_runtime::privacy
