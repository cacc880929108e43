// E-mail and telephone detectors and the shared context rules, with byte
// spans checked on realistic Korean and English texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "privacy/detectors/contact.h"
#include "privacy/detectors/context.h"

namespace {

using namespace orvik_runtime::privacy;
using namespace orvik_runtime::privacy::detectors;
using Spans = std::vector<std::pair<std::uint64_t, std::uint64_t>>;

template <class F>
Spans spans_of(F detect, const std::string& text) {
  std::vector<DetectorResult> out;
  detect(text, out);
  Spans s;
  for (const auto& d : out) s.emplace_back(d.start, d.end);
  return s;
}

struct SpanCase {
  const char* text;
  Spans want;
};

TEST(EmailDetector, SpansWithoutTrailingKoreanParticles) {
  const SpanCase cases[] = {
      {"user@example.com으로 보내", {{0, 16}}},
      {"연락: kim@corp.co.kr이고요 감사합니다", {{8, 22}}},
      {"mail me at a@b.io요", {{11, 20}}},  // 요 is not a particle
      {"mail: ann@x.org은 확인", {{6, 15}}},
      {"주소는 lee.s+tag@mail.example.org입니다.", {{10, 36}}},
      {"x@y.z1 and a@b.cd.ef1", {{11, 17}}},
      {"no address here @ all", {}},
      {"둘: a@b.com, c@d.net", {{5, 12}, {14, 21}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(spans_of(contact::detect_emails, c.text), c.want);
  }
}

TEST(EmailDetector, DetectionCarriesTheEmailRule) {
  std::vector<DetectorResult> out;
  contact::detect_emails("ann@x.org", out);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].rule, (DetectionRule{"builtin.email", 254, 500, true, RuleSource::Builtin, 90}));
  EXPECT_EQ(out[0].entity, EntityType::Email);
  EXPECT_EQ(out[0].action, ReplacementAction::Tokenize);
}

TEST(PhoneDetector, SpansOnKoreanAndEnglishTexts) {
  const SpanCase cases[] = {
      {"연락처 010-1234-5678", {{10, 23}}},
      // No word boundary between 화 and 0: only the part after the hyphen
      // starts a match, and 전화 before it is telephone context.
      {"전화010-1234-5678", {{10, 19}}},
      {"010-1234-5678", {{0, 13}}},
      {"번호 1234 5678", {{7, 16}}},
      {"code 1234 5678 end", {}},
      {"call 1588-1234", {{5, 14}}},
      {"15881234", {}},
      {"대표번호 15881234", {{13, 21}}},
      {"2024-01-15", {}},
      {"2024.01.15", {}},
      {"전화 2024.01.15", {{7, 17}}},
      {"192.168.100.200", {}},
      {"+82 10 1234 5678", {{0, 16}}},
      {"+12 345 6789", {}},
      {"build 010-1234-5678", {}},
      {"주문번호 02-123-4567", {}},
      {"서울 02-123-4567 사무실", {{7, 18}}},
      {"5555 6666 joined the chat", {{0, 9}}},
      {"(02) 555-0199", {{0, 13}}},
      {"id 550e8400-e29b-41d4-a716-446655440000", {}},
      {"phone 550e8400-e29b-41d4-a716-446655440000", {}},
      {"phone 550e8400-e29b-31d4-a716-446655440000", {{30, 42}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(spans_of([](std::string_view t, auto& o) { contact::detect_phones(t, o); }, c.text),
              c.want);
  }
}

TEST(ContextRules, NearAndFollowingWindowsAre48Bytes) {
  using namespace std::string_view_literals;
  constexpr std::array words{"phone"sv};
  std::string text = "PHONE" + std::string(43, 'x');
  EXPECT_TRUE(context::has_near_context(text, 48, words));  // capitals match
  text += 'x';
  EXPECT_FALSE(context::has_near_context(text, 49, words));  // cut by the edge
  std::string after = std::string(43, 'x') + "Phone";
  EXPECT_TRUE(context::has_following_context(after, 0, words));
  EXPECT_FALSE(context::has_following_context("x" + after, 0, words));
  // A window edge inside a Hangul syllable moves to a character boundary.
  std::string k = "전화" + std::string(43, ' ');  // 49 bytes
  constexpr std::array kw{"화"sv};
  EXPECT_TRUE(context::has_near_context(k, 49, kw));
  EXPECT_TRUE(context::has_near_context(k + "   ", 51, kw));   // starts at byte 3
  EXPECT_FALSE(context::has_near_context(k + "   ", 52, kw));  // 4 moves on to 6
}

// A word of a kind labels what follows it, except the count right after a
// phrase that says what figures count (one of its next two words): figures
// with only blanks and marks before them, or figures written alike one blank
// apart. A value further on is labelled, such as one after "수" that means
// "can" ("-ㄹ 수 있다").
TEST(ContextRules, AWordFollowedByWhatItCountsLabelsAllButTheCount) {
  using namespace std::string_view_literals;
  constexpr std::array words{"전화"sv, "card"sv};
  const struct {
    const char* window;
    const char* candidate;
    bool labels;
  } cases[] = {
      {"전화 ", "1234 5678", true},
      {"전화 통화 건수 ", "1234 5678", false},
      {"전화수 ", "1234 5678", false},
      {"전화 상담 안내 ", "1234 5678", true},
      {"card usage count ", "4532 0151", false},
      {"card number ", "4532 0151", true},
      {"전화 02-123-4567 수신 건수 ", "1234", true},
      {"전화 통화 건수 12, 전화 ", "1234 5678", true},
      // The count's row: figures written alike, one blank apart.
      {"전화 통화 건수 1990 1991 ", "1992 1993", false},
      {"전화 통화 건수: ", "1992", false},
      {"전화 이용 실적(건) ", "1992", false},
      {"전화 이용 실적(건): 1990 ", "1991", false},
      // A value further on: after a word, a figure written otherwise, a
      // figure with a unit.
      {"전화 통화 건수 12건, 문의 ", "070-1234-5678", true},
      {"전화 통화 건수 12 ", "070-1234-5678", true},
      {"전화 통화 건수 1990 19911 ", "1992", true},
      {"전화 통화 건수 1990  ", "1991", true},
      // "-ㄹ 수 있다/없다" is "can"; a noun that ends in "ㄹ" before "수"
      // counts.
      {"전화 주실 수 있나요? ", "070-4567-8901", true},
      {"전화 받을 수 없어서 ", "070-4567-8901", true},
      {"전화할 수 있어요 ", "070-4567-8901", true},
      {"전화 개설 수 ", "1234 5678", false},
      // Words that only hold the syllable count nothing.
      {"전화 수요일 ", "1234 5678", true},
      {"전화 수수료 ", "1234 5678", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(context::window_labels_any(c.window, words, c.candidate), c.labels) << c.window << "|" << c.candidate;
}

TEST(ContextRules, TokenWithJosaBoundaries) {
  struct Case {
    const char* text;
    std::size_t start, end;
    bool want;
  } cases[] = {
      {"ABC123은 좋다", 0, 6, true},
      {"ABC123 좋다", 0, 6, true},
      {"ABC123요 좋다", 0, 6, false},
      {"ABC123x", 0, 6, false},
      {"가ABC123", 3, 9, false},
      {"-ABC123-", 1, 7, true},
      {"ABC123", 0, 6, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(context::token_with_josa_boundaries_are_safe(c.text, c.start, c.end), c.want) << c.text;
}

TEST(ContextRules, BoundariesUuidAndKoreanShapes) {
  EXPECT_TRUE(context::digit_boundaries_are_safe("a123b", 1, 4));
  EXPECT_FALSE(context::digit_boundaries_are_safe("0123", 1, 4));
  EXPECT_FALSE(context::digit_boundaries_are_safe("1230", 0, 3));
  EXPECT_TRUE(context::ascii_identifier_boundaries_are_safe("(abc)", 1, 4));
  EXPECT_FALSE(context::ascii_identifier_boundaries_are_safe("_abc", 1, 4));
  EXPECT_FALSE(context::ascii_identifier_boundaries_are_safe("abcZ", 0, 3));

  const std::string uuid = "x 550E8400-E29B-41D4-B716-446655440000 y";
  EXPECT_TRUE(context::inside_canonical_uuid(uuid, 26, 38));
  EXPECT_TRUE(context::inside_canonical_uuid(uuid, 2, 38));
  EXPECT_FALSE(context::inside_canonical_uuid(uuid, 1, 38));  // longer than 36 bytes
  EXPECT_FALSE(context::inside_canonical_uuid(uuid, 26, 40));
  const std::string bad_variant = "550e8400-e29b-41d4-c716-446655440000";
  EXPECT_FALSE(context::inside_canonical_uuid(bad_variant, 24, 36));

  struct Shape {
    const char* digits;
    bool want;
  } shapes[] = {
      {"0212345678", true}, {"02123456", false}, {"021234567890", false}, {"0311234567", true},
      {"03112345678", true}, {"031123456789", false}, {"03112345", false}, {"01012345678", true},
      {"0101234567", false}, {"07012345678", false},
  };
  for (const auto& s : shapes)
    EXPECT_EQ(context::korean_phone_candidate(s.digits, std::string_view(s.digits).size()), s.want)
        << s.digits;

  EXPECT_EQ(context::extend_hangul_name_left("님 홍길동", 13), 4u);
  EXPECT_EQ(context::extend_hangul_name_left("가나다라마바사아자차카", 33), 3u);  // at most ten
  EXPECT_EQ(context::extend_hangul_name_left("abc", 3), 3u);
}

// With the look inside: a number glued to a word of its kind is read as far
// as the characters of a telephone number go ("TEL", then digits, blanks,
// dots, brackets, slashes and hyphens), at least eight of them, and judged
// in its place; values cut out of it are found as well.
TEST(PhoneDetector, NumbersGluedToAWordOfTheirKind) {
  auto with_look = [](std::string_view t, std::vector<DetectorResult>& o) {
    std::vector<DetectorResult> recovered;
    contact::detect_phones(t, o, &recovered);
    o.insert(o.end(), recovered.begin(), recovered.end());
    std::sort(o.begin(), o.end(), [](const auto& a, const auto& b) { return a.start < b.start; });
  };
  const SpanCase cases[] = {
      // Eight digits in a row are a telephone number's shortest.
      {"mobile_47824504", {{7, 15}}},
      {"연락처는17979219", {{12, 20}}},
      // Read on through a bracket or a slash, the match is no telephone
      // number: the number is cut out of it, without the figure after it.
      {"TEL02-8534-3922 2024(12.60)", {{3, 15}}},
      {"TEL02-737-8282 2156/4085291", {{3, 14}}},
      // "+" begins another number (the ordinary scan, which needs a word
      // boundary, finds the glued one's tail).
      {"TEL010-1234-5678+82 10 1234 5678", {{3, 16}, {7, 16}, {16, 32}}},
      // A unit glued to the last group ("인" of "인데요") makes the match
      // reach into another item; where nothing is cut out of it, the number
      // as the ordinary rules read it stays.
      {"연락처는0212345678인데요", {{12, 22}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(spans_of(with_look, c.text), c.want);
  }
}

}  // namespace
