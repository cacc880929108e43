/*
 * Checks the Korean person-name detector in three ways. With the builtin.kr_person rule enabled,
 * marked sample texts must give exactly the expected spans, and a default policy must give
 * nothing. A single hit must carry the expected rule descriptor, entity and action. The name-token
 * check must accept or reject each candidate as listed.
 */
#include "privacy/detectors/person.h"

#include <gtest/gtest.h>

#include "marked_text.h"

namespace {

using namespace orvik_runtime::privacy;
using namespace orvik_runtime::privacy::detectors;
using lexicon_test::enabling;
using lexicon_test::parse_marked;

// Starts from a fresh vector, so each call sees only its own results.
std::vector<DetectorResult> run(const std::string& text, const PrivacyPolicy& policy) {
  std::vector<DetectorResult> out;
  person::detect_persons(text, policy, out);
  return out;
}

TEST(PersonRules, SpansForRealisticTexts) {
  const char* cases[] = {
      "이름: «김철수»",
      "담당자 «이영희»",
      "«김민수»님",
      "고객님",
      "선생님",
      "대리님",
      "미국인님",
      "«남궁민»님",
      "«박지성»씨가",
      "박지성씨네",
      "저는 «김철수»입니다",
      "그리고저는 김철수입니다",
      "저는김철수입니다",
      "보호자 성함: «최은정», 연락 주세요",
      "A김민수님",
      "«정우성» 씨와 «한지민» 양",
      "나는 «윤서연»이야",
  };
  // Parsing turns the text between « and » into an expected span and drops the markers before
  // detection. A text without markers therefore expects no span.
  for (const char* marked : cases) {
    auto m = parse_marked(marked);
    auto out = run(m.text, enabling({"builtin.kr_person"}));
    EXPECT_EQ(lexicon_test::spans_of(out, "builtin.kr_person"), m.spans)
        << m.text << " got " << lexicon_test::marked_result(m.text, out, "builtin.kr_person");
    // The same text under a default policy must yield nothing, because the rule is off unless
    // enabled.
    EXPECT_TRUE(run(m.text, PrivacyPolicy{}).empty()) << m.text;
  }
}

TEST(PersonRules, Descriptor) {
  auto out = run("김민수님", enabling({"builtin.kr_person"}));
  ASSERT_EQ(out.size(), 1u);
  // The whole descriptor is compared through DetectionRule equality, so a change to any one field
  // fails here.
  EXPECT_EQ(out[0].rule, (DetectionRule{"builtin.kr_person", 24, 500, true, RuleSource::Builtin, 75}));
  EXPECT_EQ(out[0].entity, EntityType::Person);
  EXPECT_EQ(out[0].action, ReplacementAction::Tokenize);
}

TEST(PersonRules, ValidNameToken) {
  struct Case {
    const char* candidate;
    bool valid;
  };
  const Case cases[] = {
      {"김철수", true},  {"우리", false},   {"대리", false},  {"미국인", false}, {"남궁민", true},
      {"남궁", true},    {"독고", true},    {"", false},      {"철수", false},   {"abc", false},
      {"승리", true},    {"연락처", false}, {"한국인", false}, {"호주댁", false},
  };
  for (const auto& c : cases) EXPECT_EQ(person::valid_name_token(c.candidate), c.valid) << c.candidate;
  // Besides the per-candidate checks, the surname table must hold exactly this many entries.
  EXPECT_EQ(person::surname_syllables().size(), 98u * 3);
}

}  // namespace
