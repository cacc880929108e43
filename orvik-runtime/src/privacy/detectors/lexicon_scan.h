// Fixed Korean vocabulary (job titles, religions, countries, military units,
// organisation and place name endings, provinces and cities) and the one-pass
// scan that finds every occurrence of every word in a text.
//
// The scan decides nothing about personal data: the semantic, affiliation
// and address detectors turn its hits into detections. An absent hit list
// (the scan did not run because no rule that uses it is enabled) is a
// different input from an empty one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "privacy/aho_corasick.h"
#include "privacy/policy.h"

namespace orvik_runtime::privacy::detectors::lexicon_scan {

// The number is the list's position; patterns are numbered list after list.
enum class LexiconClass : std::uint8_t {
  Position = 0,
  Religion = 1,
  Nationality = 2,
  MilitaryUnit = 3,
  OrgSuffix = 4,
  PlaceSuffix = 5,
  AddressRegion = 6,
};
inline constexpr std::size_t kLexiconClassCount = 7;
inline constexpr std::size_t kLexiconWordCount = 254;

// The word list of a class, in its constant order (exact UTF-8 bytes).
std::span<const std::string_view> words(LexiconClass cls);

struct LexiconHit {
  LexiconClass cls = LexiconClass::Position;
  std::size_t start = 0;  // half-open byte range of the word occurrence
  std::size_t end = 0;
  bool operator==(const LexiconHit&) const = default;
};
using LexiconHits = std::vector<LexiconHit>;

// The matcher over all 254 words and each pattern number's class.
struct Lexicon {
  AhoCorasick matcher;
  std::vector<LexiconClass> classes;
};

// Built on first use (concurrent first callers wait for the one build), then
// shared read-only.
const Lexicon& automaton();

// Every word occurrence in increasing end order; an occurrence that overlaps
// the previous occurrence of the same word is left out.
LexiconHits scan(std::string_view text);

// True when a rule that reads the hits is enabled: "builtin.kr_position",
// "builtin.religion", "builtin.nationality", "builtin.kr_military_unit",
// "builtin.kr_org_name", "builtin.kr_place_suffix" or "builtin.kr_address".
bool scan_needed(const PrivacyPolicy& policy);

// `scan(text)` when `scan_needed(policy)`, otherwise no list at all.
std::optional<LexiconHits> scan_if_enabled(std::string_view text, const PrivacyPolicy& policy);

}  // namespace orvik_runtime::privacy::detectors::lexicon_scan
