// The one entry point of privacy detection.
//
// `detect_text` finds every personal or secret value that a policy wants
// protected and returns non-overlapping detections ordered by start, each
// with the action (tokenize or redact) to apply. Look-alike characters
// (full-width ASCII forms, dashes, zero-width characters) are normalised
// before searching and spans are mapped back to the input text.
//
// Thread safety: any number of threads may call these functions at once.
// Compiled patterns are built once per process and then only read; the
// organisation-rule cache is behind its own mutex.
#pragma once

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "privacy/policy.h"

namespace orvik_runtime::privacy {

using Detections = std::vector<DetectorResult>;
using DetectOutcome = std::expected<Detections, PrivacyPolicyError>;

// Pseudo-rule of the error returned for text that is not valid UTF-8: such
// text is refused, never searched, so no span can split a character.
inline constexpr std::string_view kInvalidUtf8RuleId = "__invalid_utf8__";

// Spans refer to `text`. Errors: an organisation rule whose pattern the
// dialect refuses (rule_id = the rule's id), or invalid UTF-8 (rule_id =
// kInvalidUtf8RuleId).
DetectOutcome detect_text(std::string_view text, const PrivacyPolicy& policy);

// Runs the detector steps and the resolution on `text` as given (no
// normalisation). Same errors as `detect_text`.
DetectOutcome run_detectors(std::string_view text, const PrivacyPolicy& policy);

// True when `text` holds a character that normalisation changes.
bool needs_normalization(std::string_view text);

// The searchable form of a text with look-alike characters.
struct NormalizedText {
  std::string text;
  // One entry per byte of `text`: the input offset of the character that
  // produced it; then one final entry holding the input's length.
  std::vector<std::uint64_t> offsets;

  // `input` must be valid UTF-8.
  static NormalizedText from(std::string_view input);
};

// Appends one detection.
void push(Detections& out, EntityType entity, std::uint64_t start, std::uint64_t end,
          ReplacementAction action, DetectionRule rule);

// Ranking: true when `a` ranks before `b` (over-length first, Redact first,
// higher priority, higher confidence, longer span, smaller start).
bool compare_results(const DetectorResult& a, const DetectorResult& b);

// Resolution: drops detections of disabled rules and zero-length ones (they
// cover nothing, and must not push a real value out in the overlap step),
// applies the policy's actions and the length limit, ranks, removes overlaps
// and sorts by start. Last, overlapping secrets are joined (see
// join_overlapping_secrets). O(n log n).
Detections resolve_detections(Detections detections, const PrivacyPolicy& policy);

// The rule of every secret and credential detector.
inline constexpr std::string_view kSecretRuleId = "builtin.secret";

// Several secret detectors report parts of one credential ("token: eyJ..."
// as an assignment, as a high-entropy value that stops at the first dot, and
// as a whole token); the overlap step keeps only the best-ranked part. Here
// every stretch that overlapping `secret_spans` (the spans of all enabled
// secret candidates, non-empty) cover together becomes one detection, with
// the rank and action of the best-ranked secret of `kept` in it
// (`kept_ranks[i]` is the rank of `kept[i]`, lower is better), unless a
// detection of another rule stands in the stretch; then its detections stay
// as they are. So the bytes covered only grow. A joined detection longer
// than its rule allows is redacted, as in the resolution. `kept` is sorted
// by start and free of overlaps; so is the result.
Detections join_overlapping_secrets(Detections kept, const std::vector<std::uint32_t>& kept_ranks,
                                    std::vector<std::pair<std::uint64_t, std::uint64_t>> secret_spans);

// Adds to the resolved `kept` the detections that the ordinary scans miss
// (`recovered`: values inside a rejected numeric match, or glued to a Hangul
// syllable), under the policy's rules and actions. A recovered detection
// inside an ordinary one adds nothing. Every stretch that detections cover
// together, ordinary and recovered, becomes one detection with the rule,
// rank and action of the best ranked among them (redacted when longer than
// its rule allows): a recovered value that holds ordinary detections of
// other rules takes their place ("8969 6741", a telephone number, inside a
// card found whole), and one that another reading of the same characters
// cuts into is covered with it rather than cut. So the bytes covered only
// grow, and nothing the ordinary detections cover is given up. The result
// is sorted by start and free of overlaps.
Detections add_recovered(Detections kept, Detections recovered, const PrivacyPolicy& policy);

}  // namespace orvik_runtime::privacy
