#include "privacy/replacement.h"

#include "common/utf8.h"
#include "privacy/conversation_mint.h"
#include "privacy/universal_generation/config.h"

namespace orvik_runtime::privacy {

std::string placeholder_text(std::string_view label, std::string_view token) {
  std::string out;
  out.reserve(8 + label.size() + token.size());
  out.append("[ORVIK_").append(label).push_back('_');
  out.append(token).push_back(']');
  return out;
}

std::string redaction_mark(std::string_view label) {
  std::string out;
  out.reserve(11 + label.size());
  out.push_back('[');
  out.append(label).append("_REDACTED]");
  return out;
}

std::expected<void, PrivacyPolicyError> check_detections(std::string_view text,
                                                         const std::vector<DetectorResult>& detections) {
  uint64_t cursor = 0;
  for (const auto& d : detections) {
    const char* fault = nullptr;
    // An empty span covers nothing and is passed over wherever it lies.
    if (d.start == d.end && d.end <= text.size()) continue;
    if (d.start > d.end || d.end > text.size()) {
      fault = "detection span lies outside the text";
    } else if (d.start < cursor) {
      fault = "detections are out of order or overlap";
    } else if (!common::is_char_boundary(text, d.start) || !common::is_char_boundary(text, d.end)) {
      fault = "detection span splits a character";
    }
    if (fault != nullptr) {
      // Only the rule id and the cause: the text and the span's content stay
      // out of an error that may be shown or logged.
      return std::unexpected(PrivacyPolicyError{d.rule.id, fault});
    }
    cursor = d.end;
  }
  return {};
}

template <NonceSource S>
std::expected<AppliedReplacements, PrivacyPolicyError> apply_replacements(
    std::string_view text, const std::vector<DetectorResult>& detections, S& source) {
  if (auto ok = check_detections(text, detections); !ok) return std::unexpected(ok.error());
  AppliedReplacements out;
  out.text.reserve(text.size() + detections.size() * 24);
  out.replacements.reserve(detections.size());
  size_t cursor = 0;
  for (const auto& d : detections) {
    // An empty span hides nothing; replacing it would only insert a
    // placeholder, and a rule that matches the empty text at every position
    // would then multiply the text's length.
    if (d.start == d.end) continue;
    out.text.append(text.substr(cursor, d.start - cursor));
    const std::string_view label = entity_label(d.entity);
    const std::string_view value = text.substr(d.start, d.end - d.start);
    Replacement record;
    if (d.action == ReplacementAction::Redact) {
      record.seen_before = source.note_redacted(label, value);
      record.replacement = redaction_mark(label);
    } else {
      MintedToken minted = source.mint(label, value);
      record.seen_before = minted.seen_before;
      record.replacement = placeholder_text(label, minted.token);
      out.restore_map.insert_or_assign(record.replacement, std::string(value));
    }
    out.text.append(record.replacement);
    cursor = d.end;
    record.rule_id = d.rule.id;
    record.start = d.start;
    record.end = d.end;
    record.action = d.action;
    record.entity = d.entity;
    out.replacements.push_back(std::move(record));
  }
  out.text.append(text.substr(cursor));
  return out;
}

template std::expected<AppliedReplacements, PrivacyPolicyError> apply_replacements(
    std::string_view, const std::vector<DetectorResult>&, universal_generation::PrivacyRequestNonce&);
template std::expected<AppliedReplacements, PrivacyPolicyError> apply_replacements(
    std::string_view, const std::vector<DetectorResult>&, ConversationMint&);

}  // namespace orvik_runtime::privacy
