// The filtering state of one request body: the receipt draft of every
// filtered text in filtering order, the restore map of the texts filtered
// as restorable, and where in the body each text found clean stands.
#pragma once

#include <expected>
#include <memory>
#include <string>
#include <vector>

#include "privacy/filter_cache.h"
#include "privacy/pipeline.h"
#include "privacy/policy.h"
#include "privacy/restore.h"
#include "privacy/universal_generation/unfiltered_guard.h"

namespace orvik_runtime::privacy {

struct RequestFilterState {
  std::vector<FilterReceiptDraft> receipts;
  std::shared_ptr<PrivacyFilterCache> cache;  // optional
  RestoreMap restore_map;
  // The JSON Pointer of the text being filtered, kept by the body walk
  // (empty: the body itself).
  std::string position;
  // Texts the last detection pass found clean, by position and content. The
  // unfiltered-content guard skips them: it would run the same detection on
  // the same text under the same policy again.
  universal_generation::KnownCleanTexts clean_texts;

  // Filters `field`, the text at `position`, in place. Restorable: the block's values are promoted in
  // the source and its placeholders join the request's restore map; not
  // restorable: its placeholders are dropped (the conversation may bring
  // them back). On error the field keeps its old text.
  template <NonceSource S>
  std::expected<void, PrivacyPolicyError> filter_string(std::string& field, const PrivacyPolicy& policy,
                                                        S& source, bool restorable);
};

}  // namespace orvik_runtime::privacy
