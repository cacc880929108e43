/*
 * Finds Korean postal addresses and place names for the "builtin.kr_address" and
 * "builtin.kr_place_suffix" rules. collect_components gathers candidate pieces from region lexicon
 * hits and from region, locality, road and unit regexes, grades each by level and anchor, and cuts
 * them down to disjoint pieces ordered by start. detect_pieces then groups adjacent pieces into
 * runs and reports the pieces that qualify by level, by nearby address words, or by an anchored
 * run. detect_places separately grows place-suffix hits leftward over Hangul syllables and scans
 * station matches. Every detection is pushed as Tokenize; the policy's actions are applied later,
 * in the resolution.
 */
#include "privacy/detectors/address.h"

#include <algorithm>
#include <array>

#include "privacy/detectors/context.h"
#include "privacy/patterns_semantic.h"
#include "privacy/unicode_regex.h"

namespace orvik_runtime::privacy::detectors::address {
namespace {

using namespace std::string_view_literals;
using namespace patterns_semantic;
using context::has_following_context;
using context::has_near_context;
using context::token_with_josa_boundaries_are_safe;
using lexicon_scan::LexiconClass;
using lexicon_scan::LexiconHits;

// Endings that make a region regex match an anchor for its chain.
constexpr std::array kStrongRegionEndings{"특별시"sv, "광역시"sv, "특별자치시"sv, "특별자치도"sv};
// Syllables that, placed just before a final 면, mark it as a verb ending rather than a township.
constexpr std::array kVerbSyllablesBeforeMyeon{"다"sv, "되"sv, "든"sv, "라"sv, "려"sv,
                                               "시"sv, "으"sv, "이"sv, "하"sv};
constexpr std::array kDemonstrativeRoads{"이걸로"sv, "그걸로"sv, "저걸로"sv, "이거로"sv, "그거로"sv, "제대로"sv};
// Tested as prefixes of the text right after a road match, so "만원" and "만" both reject the match
// and their order in the list does not matter.
constexpr std::array kQuantityWords{"만원"sv, "천원"sv, "백원"sv,     "원"sv,   "개"sv,   "명"sv,
                                    "번째"sv, "번"sv,   "살"sv,       "세"sv,   "시간"sv, "분"sv,
                                    "초"sv,   "년"sv,   "월"sv,       "일"sv,   "권"sv,   "장"sv,
                                    "박"sv,   "인분"sv, "킬로"sv,     "kg"sv,   "cm"sv,   "퍼센트"sv,
                                    "%"sv,    "만"sv,   "천"sv,       "백"sv,   "십"sv};
constexpr std::array kAddressWords{"주소"sv, "사는"sv, "살아"sv, "살고"sv, "거주"sv, "배송지"sv, "택배"sv};
// Leading words that make a place-suffix name generic; a name starting with one is dropped.
constexpr std::array kPlaceExclusions{"우리"sv, "저희"sv, "고객"sv, "놀이"sv, "동네"sv,
                                      "근처"sv, "주차"sv, "보디"sv, "바디"sv};
// Endings of a station match in which 역 belongs to an ordinary word, such as 지역 or 무역, or names a
// kind of station, such as 지하철역.
constexpr std::array kStationExclusions{
    "지역"sv, "구역"sv, "영역"sv, "해역"sv, "권역"sv, "전역"sv, "광역"sv, "성역"sv, "유역"sv,
    "무역"sv, "내역"sv, "번역"sv, "통역"sv, "현역"sv, "복역"sv, "징역"sv, "용역"sv, "병역"sv,
    "면역"sv, "이역"sv, "악역"sv, "주역"sv, "조역"sv, "단역"sv, "중역"sv, "지하철역"sv, "기차역"sv,
    "전철역"sv, "환승역"sv, "종착역"sv, "꾸역"sv, "검역"sv, "대역"sv};

bool starts_with_any(std::string_view s, std::span<const std::string_view> words) {
  for (std::string_view w : words)
    if (s.starts_with(w)) return true;
  return false;
}

bool ends_with_any(std::string_view s, std::span<const std::string_view> words) {
  for (std::string_view w : words)
    if (s.ends_with(w)) return true;
  return false;
}

bool has_ascii_digit(std::string_view s) { return s.find_first_of("0123456789") != std::string_view::npos; }

// The Hangul syllables of a text, each as its three bytes, in order.
std::vector<std::string_view> hangul_syllables(std::string_view s) {
  std::vector<std::string_view> out;
  for (std::size_t p = 0; p < s.size();) {
    // Steps by character boundary, so digits and blanks are skipped whole; a match "역삼동 12" gives
    // three entries.
    std::size_t q = next_boundary(s, p);
    if (is_hangul_syllable(char_at(s, p))) out.push_back(s.substr(p, q - p));
    p = q;
  }
  return out;
}

// Blanks and commas only, three bytes at most.
bool adjacent(std::string_view text, const Component& a, const Component& b) {
  // Because collect_components makes the pieces disjoint, b.start < a.end never holds here. With a
  // ending at 10, b is adjacent when it starts at 12 after ", ", but not when it starts at 14.
  if (b.start < a.end || b.start - a.end > 3) return false;
  for (std::size_t i = a.end; i < b.start; ++i)
    if (text[i] != ' ' && text[i] != ',') return false;
  return true;
}

void detect_pieces(std::string_view text, const LexiconHits& hits, std::vector<DetectorResult>& out) {
  // One rule is shared by every piece reported here.
  const DetectionRule r{"builtin.kr_address", 96, 500, true, RuleSource::Builtin, 80};
  std::vector<Component> pieces = collect_components(text, hits);
  // Chains are the maximal runs of adjacent pieces; each piece needs a
  // neighbour and some anchor in its run. One pass keeps this linear however
  // long a run is.
  std::vector<std::size_t> run_of(pieces.size());
  std::vector<bool> run_anchored;
  // Trace: pieces A and B adjacent and C far away give run_of {0, 0, 1}; if only B is an anchor, A
  // and B can be reported through the chain test, while C cannot.
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    if (k == 0 || !adjacent(text, pieces[k - 1], pieces[k])) run_anchored.push_back(false);
    run_of[k] = run_anchored.size() - 1;
    if (pieces[k].anchor) run_anchored.back() = true;
  }
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    const Component& c = pieces[k];
    // Level 0 pieces are reported with no further test.
    if (c.level == 0) {
      out.push_back(DetectorResult{r, c.start, c.end, ReplacementAction::Tokenize, EntityType::Address});
      continue;
    }
    // A level 1 piece is reported when address words appear near its start or after its end;
    // otherwise it falls through to the chain test, like level 2.
    if (c.level == 1 && (has_near_context(text, c.start, kAddressWords) ||
                         has_following_context(text, c.end, kAddressWords))) {
      out.push_back(DetectorResult{r, c.start, c.end, ReplacementAction::Tokenize, EntityType::Address});
      continue;
    }
    // A piece alone in its run never passes this test, even when it is an anchor itself.
    bool has_neighbour = (k > 0 && run_of[k - 1] == run_of[k]) ||
                         (k + 1 < pieces.size() && run_of[k + 1] == run_of[k]);
    if (has_neighbour && run_anchored[run_of[k]])
      out.push_back(DetectorResult{r, c.start, c.end, ReplacementAction::Tokenize, EntityType::Address});
  }
}

void detect_places(std::string_view text, const LexiconHits& hits, std::vector<DetectorResult>& out) {
  for (const auto& hit : hits) {
    if (hit.cls != LexiconClass::PlaceSuffix) continue;
    std::size_t left = hit.start;
    int count = 0;
    // left -= 3 works because every Hangul syllable takes three bytes in UTF-8. The walk stops
    // after 10 syllables or at the first other character.
    while (count < 10 && left > 0 && is_hangul_syllable(char_before(text, left))) {
      left -= 3;
      ++count;
    }
    // A suffix that has fewer than two syllables before it is dropped.
    if (count < 2) continue;
    std::string_view name = text.substr(left, hit.end - left);
    if (name.size() >= 6 && starts_with_any(name, kPlaceExclusions)) continue;
    if (!token_with_josa_boundaries_are_safe(text, left, hit.end)) continue;
    out.push_back(DetectorResult{kr_place_suffix_rule(), left, hit.end, ReplacementAction::Tokenize,
                                 EntityType::Location});
  }
  for (RegexMatches it(kr_station_re(), text); it.next();) {
    Span m = it.match().span();
    // Station matches share the place-suffix rule and the Location entity.
    if (ends_with_any(text.substr(m.start, m.size()), kStationExclusions)) continue;
    if (token_with_josa_boundaries_are_safe(text, m.start, m.end))
      out.push_back(DetectorResult{kr_place_suffix_rule(), m.start, m.end, ReplacementAction::Tokenize,
                                   EntityType::Location});
  }
}

}  // namespace

bool road_name_is_particle(std::string_view road_match) {
  std::vector<std::string_view> run;
  // Advances three bytes at a time, but only while the leading characters are Hangul syllables.
  // For "쪽으로 5" the run is 쪽, 으, 로, and the function returns true.
  for (std::size_t p = 0; p < road_match.size() && is_hangul_syllable(char_at(road_match, p)); p += 3)
    run.push_back(road_match.substr(p, 3));
  return run.size() >= 2 && run[run.size() - 2] == "으";
}

std::vector<Component> collect_components(std::string_view text, const LexiconHits& hits) {
  std::vector<Component> pieces;
  // Region lexicon hits are level 1 and always anchors.
  for (const auto& hit : hits)
    if (hit.cls == LexiconClass::AddressRegion && token_with_josa_boundaries_are_safe(text, hit.start, hit.end))
      pieces.push_back(Component{hit.start, hit.end, 1, true});

  for (RegexMatches it(kr_address_region_re(), text); it.next();) {
    Span m = it.match().span();
    if (!token_with_josa_boundaries_are_safe(text, m.start, m.end)) continue;
    // Region regex matches are level 2, and they are anchors only when they end in a strong ending
    // such as 특별시.
    bool strong = ends_with_any(text.substr(m.start, m.size()), kStrongRegionEndings);
    pieces.push_back(Component{m.start, m.end, 2, strong});
  }

  for (RegexMatches it(kr_address_locality_re(), text); it.next();) {
    Span m = it.match().span();
    if (!token_with_josa_boundaries_are_safe(text, m.start, m.end)) continue;
    std::string_view matched = text.substr(m.start, m.size());
    std::vector<std::string_view> h = hangul_syllables(matched);
    if (h.empty()) continue;
    // 하면, 이면, 으면: a verb ending, not a township.
    if (h.back() == "면" && h.size() >= 2 &&
        std::find(kVerbSyllablesBeforeMyeon.begin(), kVerbSyllablesBeforeMyeon.end(), h[h.size() - 2]) !=
            kVerbSyllablesBeforeMyeon.end())
      continue;
    // A 동 or 읍 locality with a digit stands alone (level 0, anchor). Otherwise the level depends
    // on the syllable count: "역삼동" has 3 syllables and is level 1, while a two-syllable locality
    // is level 2.
    if ((h.back() == "동" || h.back() == "읍") && has_ascii_digit(matched))
      pieces.push_back(Component{m.start, m.end, 0, true});
    else
      pieces.push_back(Component{m.start, m.end, static_cast<std::uint8_t>(h.size() < 3 ? 2 : 1), false});
  }

  for (RegexMatches it(kr_address_road_re(), text); it.next();) {
    Span m = it.match().span();
    std::string_view matched = text.substr(m.start, m.size());
    // Drops matches that begin with a demonstrative or adverb, such as 이걸로 or 제대로, read as a road.
    if (matched.size() > 8 && starts_with_any(matched, kDemonstrativeRoads)) continue;
    if (road_name_is_particle(matched)) continue;
    // The number was a price, a count or an age.
    if (starts_with_any(text.substr(m.end), kQuantityWords)) continue;
    // A road with a digit in it stands alone; one without a digit needs an anchored chain.
    if (has_ascii_digit(matched))
      pieces.push_back(Component{m.start, m.end, 0, true});
    else
      pieces.push_back(Component{m.start, m.end, 2, false});
  }

  for (RegexMatches it(kr_address_unit_re(), text); it.next();) {
    Span m = it.match().span();
    // Unit matches pass no filter; at level 2 with no anchor, they count only inside a chain that
    // some other piece anchors.
    pieces.push_back(Component{m.start, m.end, 2, false});
  }

  // The greedy pass keeps the longest piece at each start and drops any piece that starts inside
  // one already kept, even when it reaches further: from [0,9) and [6,20) only [0,9) stays.
  std::stable_sort(pieces.begin(), pieces.end(), [](const Component& a, const Component& b) {
    if (a.start != b.start) return a.start < b.start;
    return a.end > b.end;
  });
  std::vector<Component> kept;
  for (const Component& c : pieces)
    if (kept.empty() || c.start >= kept.back().end) kept.push_back(c);
  return kept;
}

void detect_addresses(std::string_view text, const PrivacyPolicy& policy,
                      const std::optional<LexiconHits>& hits, std::vector<DetectorResult>& out) {
  // Without a hit list both rules report nothing, including the pieces found by the regexes.
  if (!hits) return;
  if (policy.rule_enabled("builtin.kr_address")) detect_pieces(text, *hits, out);
  if (policy.rule_enabled("builtin.kr_place_suffix")) detect_places(text, *hits, out);
}

}  // namespace orvik_runtime::privacy::detectors::address
