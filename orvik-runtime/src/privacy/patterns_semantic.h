// Patterns of the semantic attribute, affiliation, address and person-name
// detectors, in the pattern dialect (see unicode_regex.h). Each is compiled
// once per process on first use and then only read.
#pragma once

#include <mutex>
#include <optional>
#include <string_view>

#include "privacy/unicode_regex.h"

namespace orvik_runtime::privacy::patterns_semantic {

// A pattern's once-initialised storage.
struct PatternCell {
  std::once_flag once;
  std::optional<UnicodeRegex> regex;
};

// Compiles `pattern` into `cell` on the first call (concurrent first callers
// wait for it) and returns the compiled expression. Built-in texts always
// compile; a failure aborts as a programming error.
const UnicodeRegex& cached(PatternCell& cell, std::string_view pattern,
                           bool case_insensitive = false);

// Semantic attributes.
const UnicodeRegex& url_re();  // see the note in the source on its groups
const UnicodeRegex& ipv4_re();
const UnicodeRegex& kr_vehicle_plate_re();
const UnicodeRegex& blood_type_re();
const UnicodeRegex& kr_height_unit_re();
const UnicodeRegex& kr_height_anchored_re();  // group "value"
const UnicodeRegex& kr_weight_unit_re();
const UnicodeRegex& kr_weight_anchored_re();  // group "value"
const UnicodeRegex& kr_age_digit_re();
const UnicodeRegex& kr_age_word_re();
const UnicodeRegex& date_of_birth_re();
const UnicodeRegex& kr_military_unit_re();
const UnicodeRegex& kr_postal_code_re();

// The reported span of a `url_re` match. The host-name form ends at a word
// boundary after its top-level domain; the dialect writes that boundary as a
// consumed character, which this leaves out.
Span url_match_span(const RegexMatch& match);
// The same for a `url_re` match found without its groups (whole span only),
// which is much faster to find.
Span url_span(std::string_view text, Span whole);

// Affiliation.
const UnicodeRegex& kr_corporate_org_re();
const UnicodeRegex& kr_org_dept_re();
const UnicodeRegex& kr_education_re();
const UnicodeRegex& kr_education_short_re();
const UnicodeRegex& kr_major_re();
const UnicodeRegex& kr_major_short_re();
const UnicodeRegex& username_handle_re();  // group "handle"

// Addresses and places.
const UnicodeRegex& kr_address_region_re();
const UnicodeRegex& kr_address_locality_re();
const UnicodeRegex& kr_address_road_re();
const UnicodeRegex& kr_address_unit_re();
const UnicodeRegex& kr_station_re();

// Person names (group "name").
const UnicodeRegex& kr_person_label_re();
const UnicodeRegex& kr_person_honorific_re();
const UnicodeRegex& kr_person_intro_re();

// Every pattern above in one combined automaton (see PresenceScope).
const PresenceSet& presence_set();

}  // namespace orvik_runtime::privacy::patterns_semantic
