/*
 * Tests detect_affiliation across positions, religion, nationality, organization names, education,
 * majors and username handles, using the same marked-span cases as the address tests. Later tests
 * show that the education pattern steps run with no lexicon scan, while the lexicon-driven steps
 * report nothing without a hit list. They also check that org names carry the shared rule
 * descriptor and entity, that the default policy finds nothing, and how followed_by_adjacent_word
 * treats the text between an offset and a word.
 */
#include "privacy/detectors/affiliation.h"

#include <gtest/gtest.h>

#include "marked_text.h"

namespace {

using namespace orvik_runtime::privacy;
using namespace orvik_runtime::privacy::detectors;
using lexicon_test::enabling;
using lexicon_test::parse_marked;

std::vector<DetectorResult> run(const std::string& text, const PrivacyPolicy& policy) {
  std::vector<DetectorResult> out;
  // The hits optional is empty whenever no enabled rule reads the lexicon, and kr_education is not
  // one of those rules.
  affiliation::detect_affiliation(text, policy, lexicon_scan::scan_if_enabled(text, policy), out);
  return out;
}

struct Case {
  const char* rule;
  const char* marked;
};

TEST(AffiliationDetector, SpansForRealisticTexts) {
  // Unmarked cases expect nothing to be reported, mostly lexicon words that sit inside a longer
  // word or a non-personal phrase, such as 사장님네, 그리스도, 신용카드, 우리팀, 세대 차이 and 채용공고. "고 34" must not
  // match although "고 3" does.
  const std::vector<Case> cases{
      {"builtin.kr_position", "김철수 «과장»에게 전달했습니다"},
      {"builtin.kr_position", "«부사장» 취임"},
      {"builtin.kr_position", "사장님네 가게"},
      {"builtin.religion", "종교: «천주교» 신자입니다"},
      {"builtin.religion", "«원불교» 신자"},
      {"builtin.nationality", "«미국»인"},
      {"builtin.nationality", "그리스도"},
      {"builtin.nationality", "한국 축구"},
      {"builtin.nationality", "국적: «한국»"},
      {"builtin.nationality", "«베트남» 출신이에요"},
      {"builtin.kr_org_name", "«삼성전자»"},
      {"builtin.kr_org_name", "신용카드"},
      {"builtin.kr_org_name", "전자"},
      {"builtin.kr_org_name", "«㈜한빛»"},
      {"builtin.kr_org_name", "«주식회사 오르빅» 입사"},
      {"builtin.kr_org_name", "«마케팅팀»"},
      {"builtin.kr_org_name", "우리팀"},
      {"builtin.kr_org_name", "한팀"},
      {"builtin.kr_org_name", "«한빛병원»에 입원"},
      {"builtin.kr_org_name", "건강보험 청구"},
      {"builtin.kr_education", "«서울대»를 졸업했어요"},
      {"builtin.kr_education", "세대 차이"},
      {"builtin.kr_education", "서울고 졸업"},
      {"builtin.kr_education", "«고 3»"},
      {"builtin.kr_education", "«3학년»"},
      {"builtin.kr_education", "고 34"},
      {"builtin.kr_education", "«한빛고등학교» 출신"},
      {"builtin.kr_education", "채용공고"},
      {"builtin.kr_major", "«경영학과»"},
      {"builtin.kr_major", "복수전공"},
      {"builtin.kr_major", "«국문과» 졸업"},
      {"builtin.kr_major", "결과"},
      {"builtin.kr_major", "국문과 좋아"},
      {"builtin.username_handle", "아이디: «hong123»"},
      {"builtin.username_handle", "내아이디 hong123"},
      {"builtin.username_handle", "ID=«kim_dev.01» 로그인"},
      {"builtin.username_handle", "아이디: 12ab"},
  };
  for (const auto& c : cases) {
    auto m = parse_marked(c.marked);
    auto out = run(m.text, enabling({c.rule}));
    EXPECT_EQ(lexicon_test::spans_of(out, c.rule), m.spans)
        << c.rule << " on " << m.text << " got " << lexicon_test::marked_result(m.text, out, c.rule);
  }
}

// 서울대 is three 3-byte syllables, so the expected span is 0..9 and stops before the space and 졸업.
TEST(AffiliationDetector, EducationRunsWithoutTheScan) {
  // Only kr_education enabled: no scan, yet the pattern steps run.
  auto policy = enabling({"builtin.kr_education"});
  ASSERT_FALSE(lexicon_scan::scan_if_enabled("서울대 졸업", policy).has_value());
  auto out = run("서울대 졸업", policy);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].start, 0u);
  EXPECT_EQ(out[0].end, 9u);
  EXPECT_EQ(out[0].entity, EntityType::Education);
}

// The policy enables the three lexicon-driven rules, but the explicit std::nullopt hit list still
// yields no results.
TEST(AffiliationDetector, HitStepsNeedAPresentHitList) {
  std::vector<DetectorResult> out;
  affiliation::detect_affiliation("삼성전자 과장 미국인", enabling({"builtin.kr_org_name", "builtin.kr_position",
                                                                   "builtin.nationality"}),
                                  std::nullopt, out);
  EXPECT_TRUE(out.empty());
}

TEST(AffiliationDetector, OrgNamesCarryTheSharedDescriptor) {
  auto out = run("삼성전자", enabling({"builtin.kr_org_name"}));
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].rule, kr_org_name_rule());
  EXPECT_EQ(out[0].entity, EntityType::OrgName);
}

// PrivacyPolicy{} enables no rules, so every step here is skipped, including the education
// patterns that need no scan.
TEST(AffiliationDetector, NothingUnderTheDefaultPolicy) {
  for (const char* t : {"삼성전자 과장", "미국인", "천주교", "서울대 졸업", "경영학과", "아이디: hong123"})
    EXPECT_TRUE(run(t, PrivacyPolicy{}).empty()) << t;
}

TEST(AffiliationDetector, FollowedByAdjacentWord) {
  // The cases show that one leading syllable such as 를, or only spaces, may come between offset 0
  // and the word. Two syllables (를를) are rejected, and so is empty text.
  const std::string_view words[] = {"졸업"};
  EXPECT_TRUE(affiliation::followed_by_adjacent_word("를 졸업", 0, words));
  EXPECT_TRUE(affiliation::followed_by_adjacent_word("  졸업", 0, words));
  EXPECT_TRUE(affiliation::followed_by_adjacent_word("졸업", 0, words));
  EXPECT_FALSE(affiliation::followed_by_adjacent_word("를를 졸업", 0, words));
  EXPECT_FALSE(affiliation::followed_by_adjacent_word("", 0, words));
}

}  // namespace
