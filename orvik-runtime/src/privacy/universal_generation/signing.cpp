/*
 * Turns a request's filter drafts into per-group totals, then assembles and signs the receipt
 * claims for the exact bytes being sent.
 */
#include "privacy/universal_generation/signing.h"

#include "common/random.h"
#include "privacy/hmac.h"
#include "privacy/policy.h"

namespace orvik_runtime::privacy::universal_generation {

GroupCounts total_group_counts(const std::vector<FilterReceiptDraft>& drafts) {
  GroupCounts result;
  for (const auto& draft : drafts) {
    for (const auto& [rule_id, count] : draft.counts) {
      // Rules that share a group are merged: drafts {r1:2} and {r1:1, r2:3}, with both rules in
      // one group, give that group 6.
      result[std::string(group_for_rule(rule_id))] += count;
    }
  }
  return result;
}

SignedPrivacyReceipt sign_receipt(const UniversalPrivacyConfig& config, ReceiptSigningInput input,
                                  const common::Clock& clock) {
  PrivacyReceiptClaims claims;
  claims.issued_at = common::unix_seconds(clock);
  claims.expires_at = claims.issued_at + kReceiptLifetimeSeconds;
  // The hash covers the sanitized bytes, so the receipt matches only the body sent with it.
  claims.sanitized_request_hash = sha256_hex(input.sanitized_body);
  claims.subject_hash = subject_hash(input.subject_id);
  claims.organization_id = config.organization_id;
  claims.method = "POST";
  claims.route = std::move(input.route);
  // A fresh nonce on each call makes two receipts for the same body differ.
  claims.nonce = common::new_uuid_v4();
  claims.session_id = config.session_id;
  claims.session_token = config.session_token;
  claims.policy_version = std::move(input.policy_version);
  claims.group_counts = std::move(input.group_counts);
  return std::move(claims).sign(config.secret);
}

}  // namespace orvik_runtime::privacy::universal_generation
