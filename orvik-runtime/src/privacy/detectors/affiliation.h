// What a person belongs to or is: job positions, religions, nationalities,
// organisation names and departments, schools and school years, fields of
// study, and user names given after a label. Every rule is opt-in.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "privacy/detectors/lexicon_scan.h"
#include "privacy/policy.h"

namespace orvik_runtime::privacy::detectors::affiliation {

// Positions, religions, nationalities and organisation names need the hit
// list; education, majors and user names run without it.
void detect_affiliation(std::string_view text, const PrivacyPolicy& policy,
                        const std::optional<lexicon_scan::LexiconHits>& hits,
                        std::vector<DetectorResult>& out);

// From `pos`: one leading particle syllable dropped, then white space, then
// one of `words` (exact bytes).
bool followed_by_adjacent_word(std::string_view text, std::size_t pos,
                               std::span<const std::string_view> words);

}  // namespace orvik_runtime::privacy::detectors::affiliation
