/*
 * Tests the Korean address and place detector. Most cases put the expected spans inline with «»;
 * parse_marked strips the markers and records byte offsets, and run passes the text, a policy that
 * enables one rule, and the policy-gated lexicon scan to detect_addresses. Only the spans reported
 * under that rule are compared, sorted. The remaining tests cover component gathering for one
 * address, the empty result when no hit list is present, the particle check on road names, and a
 * chain of 300 adjacent unit pieces.
 */
#include "privacy/detectors/address.h"

#include <gtest/gtest.h>

#include "marked_text.h"

namespace {

using namespace orvik_runtime::privacy;
using namespace orvik_runtime::privacy::detectors;
using lexicon_test::enabling;
using lexicon_test::parse_marked;

std::vector<DetectorResult> run(const std::string& text, const PrivacyPolicy& policy) {
  std::vector<DetectorResult> out;
  // scan_if_enabled gives no hit list unless a lexicon-reading rule is enabled, so this helper
  // gates the scan by the same policy as the detector.
  address::detect_addresses(text, policy, lexicon_scan::scan_if_enabled(text, policy), out);
  return out;
}

struct Case {
  const char* rule;
  const char* marked;
};

TEST(AddressDetector, SpansForRealisticTexts) {
  // A case with no markers expects no spans at all. For example, "집으로 3" and "이걸로 10" read like a
  // road name plus a number, and "천호대로 5만원" is followed by 만원, yet none of them may be reported.
  const std::vector<Case> cases{
      {"builtin.kr_address", "«서울특별시» «강남구» «테헤란로 123»"},
      {"builtin.kr_address", "«역삼동 123»"},
      {"builtin.kr_address", "역삼동"},
      {"builtin.kr_address", "우리 집 주소는 «역삼동»"},
      {"builtin.kr_address", "101동 1502호"},
      {"builtin.kr_address", "강남구"},
      {"builtin.kr_address", "집으로 3"},
      {"builtin.kr_address", "이걸로 10"},
      {"builtin.kr_address", "천호대로 5만원"},
      {"builtin.kr_address", "공부하면"},
      {"builtin.kr_address", "배송지: «경기도» «성남시» «분당구» «판교역로 235», «101동» «1502호»"},
      {"builtin.kr_address", "«부산광역시»,«해운대구»"},
      {"builtin.kr_address", "«세종특별자치시»에 살아요"},
  };
  for (const auto& c : cases) {
    auto m = parse_marked(c.marked);
    auto out = run(m.text, enabling({c.rule}));
    // spans_of sorts the spans and keeps only this rule's detections, so the detector's output
    // order and other rules' results do not affect the comparison.
    EXPECT_EQ(lexicon_test::spans_of(out, c.rule), m.spans)
        << c.rule << " on " << m.text << " got " << lexicon_test::marked_result(m.text, out, c.rule);
  }
}

TEST(AddressDetector, PlacesAndStations) {
  const std::vector<Case> cases{
      {"builtin.kr_place_suffix", "«롯데백화점»"},
      {"builtin.kr_place_suffix", "우리아파트"},
      {"builtin.kr_place_suffix", "아파트"},
      {"builtin.kr_place_suffix", "«강남역»"},
      {"builtin.kr_place_suffix", "지하철역"},
      {"builtin.kr_place_suffix", "이 지역"},
      {"builtin.kr_place_suffix", "내일 «올림픽공원»에서 만나요"},
      {"builtin.kr_place_suffix", "«한빛빌딩» 3층, «서울역» 근처"},
  };
  for (const auto& c : cases) {
    auto m = parse_marked(c.marked);
    auto out = run(m.text, enabling({c.rule}));
    EXPECT_EQ(lexicon_test::spans_of(out, c.rule), m.spans)
        << c.rule << " on " << m.text << " got " << lexicon_test::marked_result(m.text, out, c.rule);
  }
  // Besides the span, a place hit must carry the shared kr_place_suffix rule descriptor and the
  // Location entity.
  auto out = run("롯데백화점", enabling({"builtin.kr_place_suffix"}));
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].rule, kr_place_suffix_rule());
  EXPECT_EQ(out[0].entity, EntityType::Location);
}

// Offsets are UTF-8 bytes at 3 per Hangul syllable. 서울특별시 is 0..15, 강남구 is 16..25 after the space,
// and "테헤란로 123" is 12+1+3 bytes, so 26..42. 서울특별시 is both a lexicon hit and a region-pattern
// match, but it appears only once.
TEST(AddressDetector, CollectKeepsTheFirstGatheredOfEqualSpans) {
  const std::string text = "서울특별시 강남구 테헤란로 123";
  auto pieces = address::collect_components(text, lexicon_scan::scan(text));
  std::vector<address::Component> want{{0, 15, 1, true}, {16, 25, 2, false}, {26, 42, 0, true}};
  EXPECT_EQ(pieces, want);
}

// The first call passes std::nullopt while both rules are enabled, and it still reports nothing,
// including for "역삼동 123". Address steps therefore need a present hit list, not just an enabled
// rule.
TEST(AddressDetector, NothingWithoutAHitList) {
  std::vector<DetectorResult> out;
  address::detect_addresses("역삼동 123 강남역", enabling({"builtin.kr_address", "builtin.kr_place_suffix"}),
                            std::nullopt, out);
  EXPECT_TRUE(out.empty());
  EXPECT_TRUE(run("역삼동 123 강남역", PrivacyPolicy{}).empty());
  EXPECT_TRUE(run("역삼동 123 강남역", enabling({"builtin.email"})).empty());
}

// 으로-ending words are reported as particles, including bare 으로 and "학교으로". The real road "테헤란로
// 123" is not, and neither is "3으로", where 으로 follows a digit.
TEST(AddressDetector, RoadNameParticle) {
  EXPECT_TRUE(address::road_name_is_particle("집으로 3"));
  EXPECT_TRUE(address::road_name_is_particle("학교으로"));
  EXPECT_FALSE(address::road_name_is_particle("테헤란로 123"));
  EXPECT_TRUE(address::road_name_is_particle("으로"));
  EXPECT_FALSE(address::road_name_is_particle("3으로"));
}

TEST(AddressDetector, LongChainsAreResolvedInOnePass) {
  // Hundreds of adjacent unit pieces with one anchor at the very end: every
  // piece belongs to the anchored chain.
  std::string text;
  for (int i = 0; i < 300; ++i) text += "1호 ";
  text += "역삼동 5";
  auto out = run(text, enabling({"builtin.kr_address"}));
  // 301 results are the 300 "1호" units plus the one "역삼동 5" locality.
  EXPECT_EQ(out.size(), 301u);
}

}  // namespace
