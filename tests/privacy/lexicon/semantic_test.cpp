/*
 * Tests the semantic detector and the patterns behind it. For each rule, marked sample texts must
 * yield exactly the marked spans. Two seeded random searches check that the presence-scope
 * prefilter and the group-free web-address search report the same spans as plain searches. Further
 * cases pin single reports, descriptors, default actions, the need for a lexicon hit list and
 * several helper predicates.
 */
#include "privacy/detectors/semantic.h"

#include <gtest/gtest.h>

#include "marked_text.h"
#include "privacy/patterns_semantic.h"

namespace {

using namespace orvik_runtime::privacy;
using namespace orvik_runtime::privacy::detectors;
using lexicon_test::enabling;
using lexicon_test::parse_marked;

// Pairs one rule id with a text; only that rule is enabled when the case runs.
struct Case {
  const char* rule;
  const char* marked;  // expected spans of `rule` between « and »
};

std::vector<DetectorResult> run(const std::string& text, const PrivacyPolicy& policy) {
  std::vector<DetectorResult> out;
  // The lexicon scan comes from the same text and policy. Passing it on lets rules that need a hit
  // list, such as military units, report at all.
  semantic::detect_semantic(text, policy, lexicon_scan::scan_if_enabled(text, policy), out);
  return out;
}

TEST(SemanticDetector, SpansForRealisticTexts) {
  const std::vector<Case> cases{
      {"builtin.url", "자세한 내용은 («https://example.com/docs/a?b=1»)."},
      {"builtin.url", "문서는 «https://docs.example.org/guide»이에요"},
      {"builtin.url", "See «www.orvik.io/help», or mail us."},
      {"builtin.url", "visit «shop.example.co.kr/item/3» today"},
      {"builtin.url", "my-site.community is not a domain"},
      {"builtin.url", "«ab.kr».comx"},
      {"builtin.url", "«Example.COM»"},
      {"builtin.url", "메일 서버는 mail.naver.com이에요"},
      {"builtin.url", "(see «example.com») and «orvik.dev»"},
      {"builtin.ip_address", "서버 주소는 «192.168.0.10»입니다"},
      {"builtin.ip_address", "버전 1.2.3.4.5"},
      {"builtin.ip_address", "host1.2.3.4"},
      {"builtin.kr_vehicle_plate", "«12가 3456»"},
      {"builtin.kr_vehicle_plate", "차량 «서울12가3456» 주차"},
      {"builtin.kr_vehicle_plate", "9912가 34567"},
      {"builtin.blood_type", "제 혈액형은 «A형»이에요"},
      {"builtin.blood_type", "A형 간염 예방접종"},
      {"builtin.blood_type", "혈액형: «Rh+ AB형»"},
      {"builtin.blood_type", "BA형 모델"},
      {"builtin.kr_height", "키 «175»"},
      {"builtin.kr_height", "키 «175cm»"},
      {"builtin.kr_height", "키는 «180.5»이고 «1미터 75» 정도"},
      {"builtin.kr_height", "1175cm"},
      {"builtin.kr_weight", "«80kg»"},
      {"builtin.kr_weight", "500kg"},
      {"builtin.kr_weight", "몸무게 «200kg»"},
      {"builtin.kr_weight", "체중은 «72»이에요"},
      {"builtin.kr_weight", "이 짐은 20kg 정도"},
      {"builtin.kr_age", "«30살»"},
      {"builtin.kr_age", "3살 차이"},
      {"builtin.kr_age", "20세기"},
      {"builtin.kr_age", "30세대"},
      {"builtin.kr_age", "2세트"},
      {"builtin.kr_age", "150세"},
      {"builtin.kr_age", "아이는 «만 7세»이고 저는 «서른 두 살»이에요"},
      {"builtin.kr_age", "5세 미만 무료, «환갑» 잔치"},
      {"builtin.date_of_birth", "«1990년 5월 3일»"},
      {"builtin.date_of_birth", "2024.01.15"},
      {"builtin.date_of_birth", "생년월일: «1990.01.02»"},
      {"builtin.date_of_birth", "홍길동 | «1990.01.02» | 010-1234-5678"},
      {"builtin.date_of_birth", "작성일자 2024.01.15 010"},
      {"builtin.date_of_birth", "저는 «95년생»이에요"},
      {"builtin.date_of_birth", "김민지 «1988-07-21» minji@example.com\n회의 2024-03-04"},
      // Several records on one line; a document word anywhere on the line;
      // a date whose blank is a line break joins the two lines.
      {"builtin.date_of_birth", "홍길동 | «1990.01.02» | 010-1234-5678 | 김민지 | «1991.03.04» | m@x.co"},
      {"builtin.date_of_birth", "홍길동 | 1990.01.02 | 010-1234-5678 | 김민지 | 1991.03.04 | 작성"},
      {"builtin.date_of_birth", "홍길동 «1990.\n01.02» 010-1234-5678"},
      {"builtin.date_of_birth", "홍길동 1990.\n01.02 010-1234-5678 접수"},
      {"builtin.date_of_birth", "홍길동 1990.01.02\n010-1234-5678\n김민지 «1991.03.04» | m@x.co"},
      // A later date on the second of two joined lines is judged by its own
      // line, not by the joined pair.
      {"builtin.date_of_birth", "작성 1990.\n01.02 | 김민지 | «1991.03.04» | 010-1234-5678"},
      {"builtin.date_of_birth", "연락 010-1234-5678 1990.\n01.02 | 김민지 | 1991.03.04 | 끝"},
      {"builtin.kr_military_unit", "«제3사단»"},
      {"builtin.kr_military_unit", "«해병대» 출신"},
      {"builtin.kr_postal_code", "우편번호 «06236»"},
      {"builtin.kr_postal_code", "06236"},
      {"builtin.kr_postal_code", "우편번호 123456"},
  };
  // spans_of keeps only the case's rule. On failure, the message prints the text with the spans
  // actually found marked, for side-by-side reading.
  for (const auto& c : cases) {
    auto m = parse_marked(c.marked);
    auto out = run(m.text, enabling({c.rule}));
    EXPECT_EQ(lexicon_test::spans_of(out, c.rule), m.spans)
        << c.rule << " on " << m.text << " got " << lexicon_test::marked_result(m.text, out, c.rule);
  }
}

// The combined automaton only lets patterns that cannot match skip the
// text: under a presence scope every pattern finds exactly what it finds
// without one.
TEST(SemanticPatterns, PresenceScopeSkipsOnlyPatternsWithoutMatches) {
  using namespace patterns_semantic;
  // Every pattern compared with and without a presence scope; a pattern not listed here is not
  // covered by the check.
  const UnicodeRegex* all[] = {
      &url_re(), &ipv4_re(), &kr_vehicle_plate_re(), &blood_type_re(), &kr_height_unit_re(),
      &kr_height_anchored_re(), &kr_weight_unit_re(), &kr_weight_anchored_re(), &kr_age_digit_re(),
      &kr_age_word_re(), &date_of_birth_re(), &kr_military_unit_re(), &kr_postal_code_re(),
      &kr_corporate_org_re(), &kr_org_dept_re(), &kr_education_re(), &kr_education_short_re(),
      &kr_major_re(), &kr_major_short_re(), &username_handle_re(), &kr_address_region_re(),
      &kr_address_locality_re(), &kr_address_road_re(), &kr_address_unit_re(), &kr_station_re(),
      &kr_person_label_re(), &kr_person_honorific_re(), &kr_person_intro_re()};
  // Fragments joined at random to build texts: keywords and units the patterns look for,
  // separators, whitespace, digits, web-address parts, and a few non-ASCII letters and digits that
  // exercise case folding and word boundaries.
  static const char* const kAtoms[] = {
      "서울", "특별시", "구", "동", "로", "길", "역", "팀", "대", "고", "학과", "님", "씨", "이름:",
      "키", "몸무게", "살", "세", "년", "월", "일", "생", "형", "AB", "Rh", "+", "cm", "kg", "사단",
      "부대", "우편번호", "ID", "아이디", ":", " ", "\n", "12", "3", "456", "0", "1990", ".", "-",
      "/", "가", "나", "주식회사", "㈜", "https://", "www.", "example", ".com", ".kr", "\u212A",
      "a", "Z", "_", "é", "١", "저는", "입니다"};
  // A fixed seed gives the same texts on every run, so a failure can be reproduced.
  std::uint32_t state = 99;
  // Linear congruential step; shifting out the low eight bits drops the bits that repeat with
  // short periods in such a generator.
  auto next = [&] { state = state * 1664525u + 1013904223u; return state >> 8; };
  auto spans = [](const UnicodeRegex& re, std::string_view text) {
    std::vector<std::pair<std::size_t, std::size_t>> out;
    // Collects each match's start and end offsets in the order the iterator yields them.
    for (RegexMatches it(re, text); it.next();) out.emplace_back(it.match().span().start, it.match().span().end);
    return out;
  };
  for (int i = 0; i < 1500; ++i) {
    std::string text;
    // Texts hold 0 to 23 fragments, so the empty text is checked too.
    const std::uint32_t n = next() % 24;
    for (std::uint32_t j = 0; j < n; ++j) text += kAtoms[next() % std::size(kAtoms)];
    std::vector<std::vector<std::pair<std::size_t, std::size_t>>> plain;
    // Spans without any scope are recorded first and serve as the reference.
    for (const UnicodeRegex* re : all) plain.push_back(spans(*re, text));
    // The scope is built only after the reference spans are taken. Every search below runs while
    // it is alive.
    const PresenceScope scope(text, presence_set);
    for (std::size_t k = 0; k < std::size(all); ++k)
      ASSERT_EQ(spans(*all[k], text), plain[k]) << "pattern " << k << " on " << text;
  }
}

// Web addresses are found without their groups, which are then taken from
// a smaller pattern over the span found; on texts built around the host-name
// form's closing boundary (non-ASCII word characters, case folding, paths,
// the end of the text) the reported spans are those of a search with groups.
TEST(SemanticPatterns, UrlSpansFromTheWholeMatchEqualThoseFromItsGroups) {
  using namespace patterns_semantic;
  // Fragments around the host-name form's closing boundary: schemes in both cases, single and
  // double dots, endings, path and query characters, quotes, brackets, whitespace including
  // non-ASCII spaces, and non-ASCII letters and digits.
  static const char* const kAtoms[] = {
      "http", "https", "HTTPS", "://", "www", "WWW", ".", ".", "com", "co", ".kr", "kr", "io",
      "a", "Z", "0", "-", "/", "?", " ", "\n", "\u3000", "<", "\"", "'", "한", "\u212A", "\u017F",
      "x", ",", "!", "_", "é", "١", "ǅ", ")", ":", "1", "..", "org", "n", "biz", "me"};
  // A different seed from the presence test, so these texts differ from its texts.
  std::uint32_t state = 12345;
  auto next = [&] { state = state * 1664525u + 1013904223u; return state >> 8; };
  for (int i = 0; i < 5000; ++i) {
    std::string text;
    // Each text has 0 to 29 fragments.
    const std::uint32_t n = next() % 30;
    for (std::uint32_t j = 0; j < n; ++j) text += kAtoms[next() % std::size(kAtoms)];
    std::vector<std::pair<std::size_t, std::size_t>> with_groups, whole_only;
    // Reference: search with groups, then derive the reported span from the match's groups.
    for (RegexMatches it(url_re(), text); it.next();) {
      const Span m = url_match_span(it.match());
      with_groups.emplace_back(m.start, m.end);
    }
    // Same pattern, searched for the whole match only. url_span recomputes the reported span from
    // the text inside the found span, and the sequence must equal the grouped one match for match.
    for (RegexMatches it(url_re(), text, 0, RegexMatches::Groups::WholeMatchOnly); it.next();) {
      const Span m = url_span(text, it.match().span());
      whole_only.emplace_back(m.start, m.end);
    }
    ASSERT_EQ(whole_only, with_groups) << "text: " << text;
  }
}

// Byte offsets: the leading syllable takes three bytes and the space one, so the number starts at
// 4. "175cm" is five bytes, ending at 9. A single result means the anchored height form does not
// report this span a second time.
TEST(SemanticDetector, HeightWithUnitIsReportedOnceByTheUnitPattern) {
  auto out = run("키 175cm", enabling({"builtin.kr_height"}));
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].start, 4u);
  EXPECT_EQ(out[0].end, 9u);
}

TEST(SemanticDetector, RuleDescriptorsAndDefaultActions) {
  // The plate rule's default action is Redact, unlike age below, which tokenizes.
  auto plate = run("12가 3456", enabling({"builtin.kr_vehicle_plate"}));
  ASSERT_EQ(plate.size(), 1u);
  EXPECT_EQ(plate[0].action, ReplacementAction::Redact);
  EXPECT_EQ(plate[0].rule, (DetectionRule{"builtin.kr_vehicle_plate", 16, 900, false, RuleSource::Builtin, 90}));
  EXPECT_EQ(plate[0].entity, EntityType::KrVehiclePlate);
  auto age = run("30살", enabling({"builtin.kr_age"}));
  ASSERT_EQ(age.size(), 1u);
  // Age is compared with the descriptor the library exposes rather than with literal values.
  EXPECT_EQ(age[0].rule, kr_age_rule());
  EXPECT_EQ(age[0].action, ReplacementAction::Tokenize);
  EXPECT_EQ(age[0].entity, EntityType::Age);
}

TEST(SemanticDetector, MilitaryUnitFoundByPatternAndWordIsReportedByBoth) {
  // The ranking keeps one of the two equal spans.
  auto out = run("백골부대에서 복무", enabling({"builtin.kr_military_unit"}));
  // Four three-byte syllables give the end offset 12. Both entries are expected, one from the
  // pattern and one from the lexicon word, because the detector itself does not merge them.
  EXPECT_EQ(lexicon_test::spans_of(out, "builtin.kr_military_unit"),
            (std::vector<std::pair<std::size_t, std::size_t>>{{0, 12}, {0, 12}}));
}

TEST(SemanticDetector, MilitaryUnitsNeedTheHitList) {
  std::vector<DetectorResult> out;
  // Without a hit list the military rule reports nothing, even though its pattern matches. An
  // empty hit list is enough for the pattern to report. `out` is not cleared in between, and the
  // first call added nothing, so the size counts only the second call.
  semantic::detect_semantic("제3사단", enabling({"builtin.kr_military_unit"}), std::nullopt, out);
  EXPECT_TRUE(out.empty());
  semantic::detect_semantic("제3사단", enabling({"builtin.kr_military_unit"}), lexicon_scan::LexiconHits{}, out);
  EXPECT_EQ(out.size(), 1u);
}

TEST(SemanticDetector, NothingUnderTheDefaultPolicyOrOtherRules) {
  const char* texts[] = {"https://example.com", "192.168.0.1", "12가 3456", "A형", "키 175", "80kg",
                         "30살", "1990년 5월 3일", "제3사단", "우편번호 06236"};
  // Each text would match some semantic rule if it were enabled; here neither the default policy
  // nor an unrelated rule may produce anything.
  for (const char* t : texts) {
    EXPECT_TRUE(run(t, PrivacyPolicy{}).empty()) << t;
    EXPECT_TRUE(run(t, enabling({"builtin.email"})).empty()) << t;
  }
}

TEST(SemanticDetector, AuxiliaryChecks) {
  // followed_by_unit looks from a byte offset, here just past the digits. A plain or non-ASCII
  // space before the unit is accepted; the upper-case form and the end of text are not.
  EXPECT_TRUE(semantic::followed_by_unit("175 cm", 3));
  EXPECT_TRUE(semantic::followed_by_unit("175\u3000센티", 3));
  EXPECT_FALSE(semantic::followed_by_unit("175CM", 3));
  EXPECT_FALSE(semantic::followed_by_unit("175", 3));
  // Accepted weights lie from 35 to 150 inclusive, with decimals allowed. A missing number or one
  // too long for any number type is refused rather than failing.
  EXPECT_TRUE(semantic::plausible_body_weight("35kg"));
  EXPECT_TRUE(semantic::plausible_body_weight("150.0kg"));
  EXPECT_FALSE(semantic::plausible_body_weight("151kg"));
  EXPECT_FALSE(semantic::plausible_body_weight("34kg"));
  EXPECT_FALSE(semantic::plausible_body_weight("kg"));
  EXPECT_FALSE(semantic::plausible_body_weight("99999999999999999999kg"));
  // The name must sit at the very end. A lone syllable, four syllables, a trailing space or the
  // empty text are refused.
  EXPECT_TRUE(semantic::ends_with_korean_name("이름 홍길동"));
  EXPECT_TRUE(semantic::ends_with_korean_name("홍길"));
  EXPECT_FALSE(semantic::ends_with_korean_name("홍"));
  EXPECT_FALSE(semantic::ends_with_korean_name("남궁길동"));
  EXPECT_FALSE(semantic::ends_with_korean_name("홍길동 "));
  EXPECT_FALSE(semantic::ends_with_korean_name(""));
}

}  // namespace
