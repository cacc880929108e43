// Korean personal names of two or three syllables where the text says a name
// is there: after a label, before an honorific, inside a self-introduction.
// The name lists are shared with the person-name model.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "privacy/policy.h"

namespace orvik_runtime::privacy::detectors::person {

// "builtin.kr_person"; returns at once, compiling nothing, when the rule is
// not enabled.
void detect_persons(std::string_view text, const PrivacyPolicy& policy,
                    std::vector<DetectorResult>& out);

// Not a stop word, not a job title, not beginning with a country, and
// beginning with a (compound) surname.
bool valid_name_token(std::string_view candidate);

// The name lists (exact UTF-8).
std::string_view surname_syllables();  // the 98 single-syllable surnames
std::span<const std::string_view> compound_surnames();
std::span<const std::string_view> stop_words();
std::span<const std::string_view> honorific_particles();

}  // namespace orvik_runtime::privacy::detectors::person
