// Organisation pattern rules: the detector for the organisation's own rules
// and the process-wide cache of their compiled patterns.
//
// Patterns come from the backend and are outside input. A pattern longer
// than kMaxOrgPatternBytes is refused before compiling, with the limit in
// the error text. The others run on the pattern dialect's own engine
// (UnicodeRegex::compile): every pattern the dialect accepts is accepted and
// matched as the dialect does it, in time linear in the text, so no text can
// make a valid rule fail. A pattern the dialect refuses fails the detection
// with the engine's error text; the engine's limits on a pattern's compiled
// size (10 MiB) and nesting (250) are the dialect's.
//
// The cache holds up to 512 compiled patterns, and refusals too, so a
// policy with a bad rule costs one compilation rather than one per request
// (a pattern over the byte limit is refused without entering the cache).
#pragma once

#include <cstddef>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include "privacy/policy.h"

namespace orvik_runtime::privacy::detectors::org_rules {

// Longest organisation pattern that is compiled, in bytes. Rules are an
// identifier's shape or a list of names, far shorter; the engine's work per
// search grows with a pattern's size.
inline constexpr std::size_t kMaxOrgPatternBytes = 8 * 1024;

// Appends the matches of every organisation rule, in policy order. Fails
// with the rule's id and the engine's error text at the first rule whose
// pattern the dialect refuses.
std::expected<void, PrivacyPolicyError> detect_org_rules(std::string_view text,
                                                         const PrivacyPolicy& policy,
                                                         std::vector<DetectorResult>& out);

// Number of cached compiled patterns (tests).
std::size_t org_pattern_cache_size();

}  // namespace orvik_runtime::privacy::detectors::org_rules
