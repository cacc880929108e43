// Organisation pattern rules: the detector for the organisation's own rules
// and the process-wide cache of their compiled patterns.
//
// Patterns come from the backend and are outside input. They are compiled
// with PCRE2 (UTF, UCP, JIT) after a translation of the pattern dialect that
// refuses what the dialect does not have (look-around, back-references,
// possessive quantifiers, atomic groups, recursion, ...). Matching runs
// under match, depth and heap limits: a pattern that would take too long
// fails closed with an error naming the rule instead of hanging.
#pragma once

#include <cstddef>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include "privacy/policy.h"

namespace orvik_runtime::privacy::detectors::org_rules {

// Appends the matches of every organisation rule, in policy order. Fails
// with the rule's id and the compiler's (or the matcher's) error text at the
// first rule that does not compile or exceeds its limits.
std::expected<void, PrivacyPolicyError> detect_org_rules(std::string_view text,
                                                         const PrivacyPolicy& policy,
                                                         std::vector<DetectorResult>& out);

// Translates a dialect pattern into PCRE2 syntax, or the reason it is
// refused. Exposed for tests.
Result<std::string> translate_org_pattern(std::string_view pattern);

// Number of cached compiled patterns (tests).
std::size_t org_pattern_cache_size();

}  // namespace orvik_runtime::privacy::detectors::org_rules
