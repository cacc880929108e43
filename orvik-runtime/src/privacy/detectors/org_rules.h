// Organisation pattern rules: the detector for the organisation's own rules
// and the process-wide cache of their compiled patterns.
//
// Patterns come from the backend and are outside input. They run on the
// pattern dialect's own engine (UnicodeRegex::compile): every pattern the
// dialect accepts is accepted and matched as the dialect does it, in time
// linear in the text, so no text can make a valid rule fail. A pattern the
// dialect refuses fails the detection with the engine's error text; the
// engine's limits on a pattern's size (10 MiB compiled) and nesting (250)
// are the dialect's.
#pragma once

#include <cstddef>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include "privacy/policy.h"

namespace orvik_runtime::privacy::detectors::org_rules {

// Appends the matches of every organisation rule, in policy order. Fails
// with the rule's id and the engine's error text at the first rule whose
// pattern the dialect refuses.
std::expected<void, PrivacyPolicyError> detect_org_rules(std::string_view text,
                                                         const PrivacyPolicy& policy,
                                                         std::vector<DetectorResult>& out);

// Number of cached compiled patterns (tests).
std::size_t org_pattern_cache_size();

}  // namespace orvik_runtime::privacy::detectors::org_rules
