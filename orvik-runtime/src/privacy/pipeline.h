// The text filter pipeline: detects sensitive values in one text, replaces
// them (placeholders or redaction marks), then detects again in its own
// output until nothing is found, at most four passes in all. A text that
// still holds something after the fourth pass is returned as it is, with a
// line on standard error; the unfiltered-content guard then fails the request
// closed, so the pass limit also bounds an organisation rule that matches the
// placeholder text itself. A later pass whose output could grow past twice
// the first pass's text (plus a little) is refused with an error instead, so
// such a rule can neither loop nor exhaust memory.
#pragma once

#include <cstdint>
#include <expected>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "privacy/policy.h"
#include "privacy/replacement.h"
#include "privacy/restore.h"

namespace orvik_runtime::privacy {

inline constexpr int kMaxFilterPasses = 4;
// No placeholder is longer: "[ORVIK_" + the longest label (25) + "_T" + 12
// prefix letters + at most 14 counter letters + "]" is 61 bytes.
inline constexpr uint64_t kMaxPlaceholderBytes = 64;
// A later pass may grow the first pass's text to twice its size plus this.
inline constexpr uint64_t kLaterPassSlackBytes = 4096;

// What one filtered text contributes to its request's receipt.
struct FilterReceiptDraft {
  std::string policy_version;
  std::map<std::string, uint64_t> counts;  // rule id -> count, ascending byte order
  bool operator==(const FilterReceiptDraft&) const = default;
};

struct FilteredTextBlock {
  std::string text;
  std::vector<Replacement> replacements;       // of the first pass only
  std::vector<std::string> later_pass_rule_ids;  // later replacements that count
  FilterReceiptDraft receipt;
  RestoreMap restore_map;  // all passes
  // True when the last detection pass over `text` found nothing, so a later
  // check of the same text under the same policy can be skipped.
  bool converged = false;
};

// Byte span of one placeholder or redaction mark, brackets included.
using PlaceholderSpan = std::pair<uint64_t, uint64_t>;

// Spans of "[ORVIK_...]" and "[..._REDACTED]" in ascending order: the inner
// bytes between the brackets are only A-Z, 0-9 and "_", and either begin with
// "ORVIK_" or are at least 9 bytes long and end with "_REDACTED".
std::vector<PlaceholderSpan> placeholder_spans(std::string_view text);

// Counts one per record not seen before and one per later-pass id.
FilterReceiptDraft receipt_draft(const PrivacyPolicy& policy, const std::vector<Replacement>& records,
                                 const std::vector<std::string>& later_pass_rule_ids);

// Merges the block of a later pass into the block so far; `keep` holds one
// flag per record of `next` (false when it overlapped a placeholder).
FilteredTextBlock merge_pass(FilteredTextBlock previous, FilteredTextBlock next,
                             const std::vector<bool>& keep);

template <NonceSource S>
std::expected<FilteredTextBlock, PrivacyPolicyError> filter_text_block(std::string_view text,
                                                                       const PrivacyPolicy& policy,
                                                                       S& source);

// Fails only when the detections are out of order, overlap or split a
// character (see check_detections).
template <NonceSource S>
std::expected<FilteredTextBlock, PrivacyPolicyError> filter_text_block_from_detections(
    std::string_view text, const PrivacyPolicy& policy, const std::vector<DetectorResult>& detections,
    S& source);

template <NonceSource S>
std::expected<FilteredTextBlock, PrivacyPolicyError> converge_filter(FilteredTextBlock block,
                                                                     bool converged,
                                                                     const PrivacyPolicy& policy,
                                                                     S& source);

}  // namespace orvik_runtime::privacy
