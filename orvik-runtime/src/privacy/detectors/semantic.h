// Personal attributes written as ordinary phrases: web addresses, IPv4
// addresses, vehicle plates, blood types, height, weight, ages, dates of
// birth, military units and postal codes. Every rule here is opt-in; a step
// runs only when the policy enables its rule.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "privacy/detectors/lexicon_scan.h"
#include "privacy/policy.h"

namespace orvik_runtime::privacy::detectors::semantic {

// Steps in order: url, ip_address, kr_vehicle_plate, blood_type, kr_height,
// kr_weight, kr_age, date_of_birth, kr_military_unit (only with a hit list),
// kr_postal_code.
void detect_semantic(std::string_view text, const PrivacyPolicy& policy,
                     const std::optional<lexicon_scan::LexiconHits>& hits,
                     std::vector<DetectorResult>& out);

// After the white space at `pos`, the text begins with "cm", "kg", "센티",
// "센치" or "킬로" (exact bytes).
bool followed_by_unit(std::string_view text, std::size_t pos);
// The leading ASCII digits read as a number lie in 35..=150.
bool plausible_body_weight(std::string_view matched);
// The run of Hangul syllables at the end is two or three syllables long.
bool ends_with_korean_name(std::string_view text);

}  // namespace orvik_runtime::privacy::detectors::semantic
