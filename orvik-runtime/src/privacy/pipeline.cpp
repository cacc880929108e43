/*
 * Filters one text by detecting and replacing sensitive values, then detecting again in its own
 * output until a pass finds nothing or the pass limit is reached. Each later pass is folded in by
 * merge_pass: its restore entries win over earlier ones, its text and receipt replace the old, and
 * its new replacements are counted only when they lie outside a placeholder from an earlier pass.
 * placeholder_spans finds those placeholders, and receipt_draft rebuilds the counts once the loop
 * ends.
 */
#include "privacy/pipeline.h"

#include <cstdio>

#include "privacy/conversation_mint.h"
#include "privacy/detect.h"
#include "privacy/universal_generation/config.h"

namespace orvik_runtime::privacy {

namespace {

// Only these bytes may sit between the brackets; any other byte, such as a lower-case letter or a
// space, ends the current candidate.
bool placeholder_inner_byte(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

// The candidate flag records whether every byte since the latest "[" has been a placeholder byte.
// For example, "a[X_REDACTED]" gives the span (1, 13), and "[[ORVIK_A]" gives (1, 10) because the
// second "[" moves `open`.
std::vector<PlaceholderSpan> placeholder_spans(std::string_view text) {
  std::vector<PlaceholderSpan> spans;
  // Fewer than two bytes cannot hold a pair of brackets.
  if (text.size() < 2) return spans;
  // The loop starts at index 1, so a "[" at index 0 is taken here, with `open` already 0.
  bool candidate = text[0] == '[';
  size_t open = 0;
  for (size_t i = 1; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '[') {
      candidate = true;
      open = i;
    } else if (c == ']') {
      if (candidate) {
        const std::string_view inner = text.substr(open + 1, i - open - 1);
        if (inner.starts_with("ORVIK_") || (inner.size() >= 9 && inner.ends_with("_REDACTED"))) {
          spans.emplace_back(open, i + 1);
        }
      }
      // Every "]" closes the candidate, so spans never overlap and come out in ascending order.
      candidate = false;
    } else if (!placeholder_inner_byte(c)) {
      candidate = false;
    }
  }
  return spans;
}

FilterReceiptDraft receipt_draft(const PrivacyPolicy& policy, const std::vector<Replacement>& records,
                                 const std::vector<std::string>& later_pass_rule_ids) {
  FilterReceiptDraft draft;
  draft.policy_version = policy.version;
  for (const auto& r : records) {
    // Records marked seen_before add nothing; each other record adds one to its rule id's count.
    if (!r.seen_before) ++draft.counts[r.rule_id];
  }
  for (const auto& id : later_pass_rule_ids) ++draft.counts[id];
  return draft;
}

FilteredTextBlock merge_pass(FilteredTextBlock previous, FilteredTextBlock next,
                             const std::vector<bool>& keep) {
  // For a placeholder present in both maps, the later pass's value replaces the earlier one.
  for (auto& [placeholder, value] : next.restore_map) {
    previous.restore_map.insert_or_assign(placeholder, std::move(value));
  }
  for (size_t i = 0; i < next.replacements.size(); ++i) {
    // A `keep` shorter than the replacements counts the unflagged records as not kept.
    const bool kept = i < keep.size() && keep[i];
    if (kept && !next.replacements[i].seen_before) {
      previous.later_pass_rule_ids.push_back(next.replacements[i].rule_id);
    }
  }
  // `previous.replacements` is left untouched, so it keeps the first pass's records only.
  previous.text = std::move(next.text);
  previous.receipt = std::move(next.receipt);
  return previous;
}

template <NonceSource S>
std::expected<FilteredTextBlock, PrivacyPolicyError> filter_text_block_from_detections(
    std::string_view text, const PrivacyPolicy& policy, const std::vector<DetectorResult>& detections,
    S& source) {
  auto applied = apply_replacements(text, detections, source);
  if (!applied) return std::unexpected(std::move(applied.error()));
  FilteredTextBlock block;
  block.text = std::move(applied->text);
  // No later-pass ids exist yet; converge_filter rebuilds the receipt once the passes are done.
  block.receipt = receipt_draft(policy, applied->replacements, {});
  block.replacements = std::move(applied->replacements);
  block.restore_map = std::move(applied->restore_map);
  return block;
}

template <NonceSource S>
std::expected<FilteredTextBlock, PrivacyPolicyError> converge_filter(FilteredTextBlock block,
                                                                     bool converged,
                                                                     const PrivacyPolicy& policy,
                                                                     S& source) {
  // True when the first detection found nothing, so the text needs no further pass.
  if (converged) {
    block.converged = true;
    return block;
  }
  // Measured on the first pass's output: a 1000-byte text gives 2 * 1000 + 4096 = 6096 bytes.
  const uint64_t growth_limit = 2 * static_cast<uint64_t>(block.text.size()) + kLaterPassSlackBytes;
  // Repetition 0 is the first pass, already run by the caller.
  for (int repetition = 1; repetition < kMaxFilterPasses; ++repetition) {
    auto detections = detect_text(block.text, policy);
    if (!detections) return std::unexpected(std::move(detections.error()));
    if (detections->empty()) {
      block.converged = true;
      break;
    }
    // A rule that matches the filter's own placeholders (say, one that
    // matches any single letter) multiplies the text by the placeholder
    // length in every pass; four such passes would exhaust memory long before
    // the guard could refuse the text. Honest later passes change little, so
    // refuse a pass whose output could outgrow the limit before building it.
    const uint64_t bound = block.text.size() + detections->size() * kMaxPlaceholderBytes;
    // With the 6096-byte limit above, a 5000-byte text with 20 detections gives 5000 + 20 * 64 =
    // 6280 and is refused.
    if (bound > growth_limit) {
      return std::unexpected(PrivacyPolicyError{
          detections->front().rule.id,
          "filtered text outgrew its limit in pass " + std::to_string(repetition + 1) +
              ": a rule matches the filter's own placeholders"});
    }
    // Spans and detections are both ascending: one merge walk decides which
    // detections fall inside an earlier placeholder (applied, not counted).
    const auto spans = placeholder_spans(block.text);
    std::vector<bool> keep(detections->size(), true);
    size_t s = 0;
    for (size_t i = 0; i < detections->size(); ++i) {
      const auto& d = (*detections)[i];
      while (s < spans.size() && spans[s].second <= d.start) ++s;
      for (size_t k = s; k < spans.size() && spans[k].first < d.end; ++k) {
        // Half-open byte ranges overlap when each one starts before the other ends.
        if (d.start < spans[k].second && spans[k].first < d.end) {
          keep[i] = false;
          break;
        }
      }
    }
    // Every detection is replaced, including those inside a placeholder; `keep` only decides what
    // gets counted.
    auto next = filter_text_block_from_detections(block.text, policy, *detections, source);
    if (!next) return std::unexpected(std::move(next.error()));
    block = merge_pass(std::move(block), std::move(*next), keep);
    // The output of the last allowed pass is not detected again, so `converged` stays false and a
    // later check of this text is not skipped.
    if (repetition == kMaxFilterPasses - 1) {
      std::fprintf(stderr, "[privacy] filter did not converge in %d passes; request will fail closed\n",
                   kMaxFilterPasses);
      break;
    }
  }
  // Counts the first pass's new records plus the kept later-pass ids.
  block.receipt = receipt_draft(policy, block.replacements, block.later_pass_rule_ids);
  return block;
}

template <NonceSource S>
std::expected<FilteredTextBlock, PrivacyPolicyError> filter_text_block(std::string_view text,
                                                                       const PrivacyPolicy& policy,
                                                                       S& source) {
  auto detections = detect_text(text, policy);
  if (!detections) return std::unexpected(std::move(detections.error()));
  auto block = filter_text_block_from_detections(text, policy, *detections, source);
  if (!block) return block;
  // An empty first detection means the text is already converged.
  return converge_filter(std::move(*block), detections->empty(), policy, source);
}

// The templates are defined only in this file, so each nonce source type used with them is
// instantiated here.
#define ORVIK_PIPELINE_INSTANTIATE(S)                                                             \
  template std::expected<FilteredTextBlock, PrivacyPolicyError> filter_text_block(                \
      std::string_view, const PrivacyPolicy&, S&);                                                \
  template std::expected<FilteredTextBlock, PrivacyPolicyError> filter_text_block_from_detections( \
      std::string_view, const PrivacyPolicy&, const std::vector<DetectorResult>&, S&);            \
  template std::expected<FilteredTextBlock, PrivacyPolicyError> converge_filter(                  \
      FilteredTextBlock, bool, const PrivacyPolicy&, S&);

ORVIK_PIPELINE_INSTANTIATE(universal_generation::PrivacyRequestNonce)
ORVIK_PIPELINE_INSTANTIATE(ConversationMint)
#undef ORVIK_PIPELINE_INSTANTIATE

}  // namespace orvik_runtime::privacy
