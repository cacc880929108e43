// Replacement of detections: every detected value of a text is cut out and
// replaced, by its detection's action, either by a placeholder
// "[ORVIK_{LABEL}_{TOKEN}]" whose value is kept in a restore map, or by a
// redaction mark "[{LABEL}_REDACTED]" that keeps nothing. Tokens come from a
// nonce source: one per request (every token new) or one per conversation
// (the same value under the same label keeps its token).
//
// Detected values live only in memory here; nothing is logged or written.
#pragma once

#include <concepts>
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include "privacy/policy.h"
#include "privacy/restore.h"

namespace orvik_runtime::privacy {

struct MintedToken {
  std::string token;
  bool seen_before = false;
};

// The operations every token source offers. Used only as a compile-time
// parameter; each generic function exists once per source kind.
template <class S>
concept NonceSource = requires(S& s, std::string_view label, std::string_view value) {
  { s.next_nonce() } -> std::same_as<std::string>;
  // A token for (label, value) and whether the pair was met before.
  { s.mint(label, value) } -> std::same_as<MintedToken>;
  // Records a redacted occurrence; true when the pair was met before.
  { s.note_redacted(label, value) } -> std::same_as<bool>;
  // Marks a value as seen in a restored field; true when newly marked.
  { s.promote_restorable(value) } -> std::same_as<bool>;
};

// "[ORVIK_{label}_{token}]".
std::string placeholder_text(std::string_view label, std::string_view token);
// "[{label}_REDACTED]".
std::string redaction_mark(std::string_view label);

struct Replacement {
  std::string replacement;  // the placeholder or redaction mark now in the output
  std::string rule_id;
  uint64_t start = 0;  // span of the replaced value in the input text
  uint64_t end = 0;
  ReplacementAction action = ReplacementAction::Tokenize;
  bool seen_before = false;  // the receipt counts only records without it
  EntityType entity{};
};

struct AppliedReplacements {
  std::string text;
  std::vector<Replacement> replacements;  // in the order of the detections
  RestoreMap restore_map;                 // placeholders only
};

// Checks that detections are in ascending order of start, do not overlap,
// have start <= end within the text, and start and end on UTF-8 character
// boundaries. The error names the offending rule and never the text.
std::expected<void, PrivacyPolicyError> check_detections(std::string_view text,
                                                         const std::vector<DetectorResult>& detections);

// Replaces every detection of `text`; empty spans are passed over (they
// hide nothing and get no record). Detections that check_detections
// refuses are refused here too (nothing is consumed from the source then):
// slicing on a bad span would corrupt the text or split a character.
template <NonceSource S>
std::expected<AppliedReplacements, PrivacyPolicyError> apply_replacements(
    std::string_view text, const std::vector<DetectorResult>& detections, S& source);

}  // namespace orvik_runtime::privacy
