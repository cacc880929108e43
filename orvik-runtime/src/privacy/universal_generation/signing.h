// Assembling and signing the receipt of one filtered request.
#pragma once

#include <string>
#include <vector>

#include "common/time.h"
#include "privacy/pipeline.h"
#include "privacy/receipt.h"
#include "privacy/universal_generation/config.h"

namespace orvik_runtime::privacy::universal_generation {

struct ReceiptSigningInput {
  std::string policy_version;
  std::string route;
  std::string sanitized_body;  // the exact bytes that are sent
  std::string subject_id;      // the caller's access token
  GroupCounts group_counts;
};

// Sums the drafts' per-rule counts per privacy group ("custom" for rules
// outside the built-in table).
GroupCounts total_group_counts(const std::vector<FilterReceiptDraft>& drafts);

// Issued now, valid 300 seconds, a fresh UUID nonce, the body's SHA-256, the
// subject digest, method "POST", the configuration's organisation and
// session, signed with the UTF-8 bytes of its secret. Cannot fail.
SignedPrivacyReceipt sign_receipt(const UniversalPrivacyConfig& config, ReceiptSigningInput input,
                                  const common::Clock& clock = common::system_clock());

}  // namespace orvik_runtime::privacy::universal_generation
