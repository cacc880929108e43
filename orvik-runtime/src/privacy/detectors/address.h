// Korean postal addresses, found piece by piece (region, locality, road and
// number, unit) and reported when a piece is certain by itself, has address
// words nearby, or sits in a chain of adjacent pieces with strong evidence;
// and names of buildings, shops, parks and stations.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "privacy/detectors/lexicon_scan.h"
#include "privacy/policy.h"

namespace orvik_runtime::privacy::detectors::address {

struct Component {
  std::size_t start = 0;
  std::size_t end = 0;
  // 0: an address by itself; 1: with address words nearby or in an anchored
  // chain; 2: only in an anchored chain.
  std::uint8_t level = 2;
  bool anchor = false;  // strong evidence for its chain
  bool operator==(const Component&) const = default;
};

// "builtin.kr_address" and "builtin.kr_place_suffix"; nothing at all without
// a hit list.
void detect_addresses(std::string_view text, const PrivacyPolicy& policy,
                      const std::optional<lexicon_scan::LexiconHits>& hits,
                      std::vector<DetectorResult>& out);

// The gathered pieces, ordered by start (longer first) and made disjoint.
std::vector<Component> collect_components(std::string_view text,
                                          const lexicon_scan::LexiconHits& hits);

// The Hangul run at the start of a road match has at least two syllables and
// its second-last is "으" (a phrase with 으로, not a road name).
bool road_name_is_particle(std::string_view road_match);

}  // namespace orvik_runtime::privacy::detectors::address
