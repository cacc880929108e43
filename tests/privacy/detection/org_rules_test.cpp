// Organisation pattern rules: compilation errors, patterns that a
// backtracking engine gives up on, the dialect's classes, case folding and
// Unicode word boundary, the compiled-pattern cache, and how the pipeline
// ranks their detections.
#include <gtest/gtest.h>

#include <thread>

#include "privacy/detect.h"
#include "privacy/detectors/org_rules.h"

namespace {

using namespace orvik_runtime::privacy;
using detectors::org_rules::detect_org_rules;
using detectors::org_rules::org_pattern_cache_size;

PrivacyPolicy with_rules(std::vector<OrgRule> rules) {
  PrivacyPolicy p;
  p.org_rules = std::move(rules);
  return p;
}

TEST(OrgRules, InvalidPatternFailsTheWholeDetectionWithTheRuleId) {
  for (const char* pattern : {"(abc", "(?=x)y", "a(?<!b)", "(a)\\1"}) {
    SCOPED_TRACE(pattern);
    auto policy = with_rules({{"org.ok", "a@b", 1, 10, true}, {"org.bad", pattern, 1, 10, true}});
    auto r = detect_text("mail a@b.com", policy);
    ASSERT_FALSE(r.has_value());
    EXPECT_EQ(r.error().rule_id, "org.bad");
    EXPECT_FALSE(r.error().message.empty());
  }
}

// A pattern longer than the limit is refused before the engine sees it,
// with the limit in the error; one at the limit compiles.
TEST(OrgRules, PatternsOverTheByteLimitAreRefusedBeforeCompiling) {
  using detectors::org_rules::kMaxOrgPatternBytes;
  for (std::size_t size : {kMaxOrgPatternBytes + 1, std::size_t{2} << 20}) {
    auto policy = with_rules({{"org.huge", std::string(size, 'a'), 1, 10, true}});
    auto r = detect_text("aaa", policy);
    ASSERT_FALSE(r.has_value()) << size;
    EXPECT_EQ(r.error().rule_id, "org.huge");
    EXPECT_EQ(r.error().message, "pattern is " + std::to_string(size) + " bytes, more than the limit of " +
                                     std::to_string(kMaxOrgPatternBytes) + " bytes");
  }
  auto at_limit = with_rules({{"org.limit", std::string(kMaxOrgPatternBytes - 1, 'a') + "b", 1, 10, true}});
  auto r = detect_text("aaab", at_limit);
  ASSERT_TRUE(r.has_value()) << r.error().message;
  EXPECT_TRUE(r->empty());
}

// A refused pattern enters the cache like a compiled one: the next request
// under the same policy gets the same error without compiling again.
TEST(OrgRules, RefusalsAreCached) {
  auto policy = with_rules({{"org.refused.cached", "(unclosed", 1, 10, true}});
  std::vector<DetectorResult> out;
  // A full cache is emptied before the insertion.
  const std::size_t after = org_pattern_cache_size() >= 512 ? 1 : org_pattern_cache_size() + 1;
  auto first = detect_org_rules("x", policy, out);
  ASSERT_FALSE(first.has_value());
  EXPECT_EQ(org_pattern_cache_size(), after);
  auto again = detect_org_rules("x", policy, out);
  ASSERT_FALSE(again.has_value());
  EXPECT_EQ(again.error().message, first.error().message);
  EXPECT_EQ(org_pattern_cache_size(), after);
}

using Spans = std::vector<std::pair<std::uint64_t, std::uint64_t>>;

Spans org_spans(const char* pattern, std::string_view text) {
  std::vector<DetectorResult> out;
  auto r = detect_org_rules(text, with_rules({{"org.t", pattern, 1, 1 << 20, true}}), out);
  EXPECT_TRUE(r.has_value()) << pattern << ": " << r.error().message;
  Spans got;
  for (const auto& d : out) got.emplace_back(d.start, d.end);
  return got;
}

std::string words(std::size_t count, std::string_view last) {
  std::string out;
  for (std::size_t i = 0; i < count; ++i) out += i ? " word" : "word";
  out += last;
  return out;
}

// Nested repetitions on a text they cannot match make a backtracking engine
// give up; in the dialect such a text simply has no match, and the rule's
// detection goes on. Where the text fits, the whole text is the match.
TEST(OrgRules, NestedRepetitionsMatchOrNotWithoutFailing) {
  const std::string long_a = std::string(100 * 1024, 'a');
  struct Case {
    const char* pattern;
    std::string text;
    Spans want;
  } cases[] = {
      {R"(^(\w+\s?)*$)", words(7, "!"), {}},  // 35 characters: already failed before
      {R"(^(\w+\s?)*$)", words(20000, "!"), {}},
      {R"(^(\w+\s?)*$)", words(20000, ""), {{0, 20000 * 5 - 1}}},
      {R"((a+)+$)", long_a + "b", {}},
      {R"((a+)+$)", long_a, {{0, long_a.size()}}},
      {R"((x+x+)+y)", std::string(5000, 'x'), {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.pattern) + " on " + std::to_string(c.text.size()) + " bytes");
    EXPECT_EQ(org_spans(c.pattern, c.text), c.want);
    auto r = detect_text(c.text, with_rules({{"org.t", c.pattern, 1, 1 << 20, true}}));
    ASSERT_TRUE(r.has_value()) << r.error().message;
  }
}

// Forms of the dialect a rule may use: negated Perl classes inside a class,
// long property names, negated ASCII classes, nested classes and the class
// set operations; case folding of property classes; a script name meaning
// the script itself (the half-width voiced sound mark is not Katakana).
TEST(OrgRules, TheWholeClassSyntaxOfTheDialect) {
  struct Case {
    const char* pattern;
    const char* text;
    Spans want;
  } cases[] = {
      {R"([\S]+)", "ab 가", {{0, 2}, {3, 6}}},
      {R"([\D])", "1a", {{1, 2}}},
      {R"([\w\W])", "a ", {{0, 1}, {1, 2}}},
      {R"([^\W\d_]+)", "ab_1가", {{0, 2}, {4, 7}}},
      {R"(\p{Letter}+)", "ab1", {{0, 2}}},
      {R"(\p{Uppercase_Letter})", "aB", {{1, 2}}},
      {R"(\p{gc=Lu})", "aB", {{1, 2}}},
      {R"(\p{sc=Hangul}+)", "a한글b", {{1, 7}}},
      {R"([[:^alpha:]]+)", "ab12", {{2, 4}}},
      {R"([a-c[x-z]]+)", "abxyq", {{0, 4}}},
      {R"([a-z&&[^aeiou]]+)", "bcade", {{0, 2}, {3, 4}}},
      {R"([\w--\d]+)", "ab12cd", {{0, 2}, {4, 6}}},
      {R"([a-c~~b-d]+)", "abcd", {{0, 1}, {3, 4}}},
      {R"((?i)\p{Lu}+)", "abc DEF", {{0, 3}, {4, 7}}},
      {R"(\p{Katakana}+)", "ﾊﾝｸﾞﾙ", {{0, 9}, {12, 15}}},
      {R"(\p{scx=Katakana}+)", "ﾊﾝｸﾞﾙ", {{0, 15}}},
  };
  for (const auto& c : cases) EXPECT_EQ(org_spans(c.pattern, c.text), c.want) << c.pattern;
}

TEST(OrgRules, UnicodeWordBoundary) {
  auto policy = with_rules({{"org.name", R"(\b홍길동\b)", 1, 64, true}});
  struct Case {
    const char* text;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> want;
  } cases[] = {{" 홍길동 님", {{1, 10}}}, {"홍길동님", {}}, {"김홍길동", {}}, {"(홍길동)", {{1, 10}}}};
  for (const auto& c : cases) {
    std::vector<DetectorResult> out;
    ASSERT_TRUE(detect_org_rules(c.text, policy, out).has_value());
    std::vector<std::pair<std::uint64_t, std::uint64_t>> got;
    for (const auto& d : out) got.emplace_back(d.start, d.end);
    EXPECT_EQ(got, c.want) << c.text;
  }
}

TEST(OrgRules, DescriptorAndVerboseCaseInsensitivePattern) {
  auto policy = with_rules({{"org.emp", "(?xi) emp - \\d{6}  # employee number", 777, 20, false}});
  std::vector<DetectorResult> out;
  ASSERT_TRUE(detect_org_rules("사번 Emp-123456, EMP-654321", policy, out).has_value());
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].start, 7u);
  EXPECT_EQ(out[0].end, 17u);
  EXPECT_EQ(out[0].rule,
            (DetectionRule{"org.emp", 20, 777, false, RuleSource::Organization, 85}));
  EXPECT_EQ(out[0].action, ReplacementAction::Redact);
  EXPECT_EQ(out[0].entity, EntityType::OrgRule);
}

TEST(OrgRules, EmptyMatchesAdvanceOneCharacter) {
  auto policy = with_rules({{"org.empty", "x*", 1, 10, true}});
  std::vector<DetectorResult> out;
  ASSERT_TRUE(detect_org_rules("한xx", policy, out).has_value());
  std::vector<std::pair<std::uint64_t, std::uint64_t>> got;
  for (const auto& d : out) got.emplace_back(d.start, d.end);
  // Never inside the three bytes of 한; no empty match right after "xx".
  EXPECT_EQ(got, (std::vector<std::pair<std::uint64_t, std::uint64_t>>{{0, 0}, {3, 5}}));
}

TEST(OrgRules, SamePatternUnderTwoIdsAndRanking) {
  auto policy = with_rules({{"org.first", R"(\d{4}-\d{4})", 600, 20, true},
                            {"org.second", R"(\d{4}-\d{4})", 600, 20, true}});
  policy.enabled_rules = {"org.first", "org.second"};
  std::vector<DetectorResult> raw;
  ASSERT_TRUE(detect_org_rules("코드 1234-5678", policy, raw).has_value());
  EXPECT_EQ(raw.size(), 2u);
  auto r = detect_text("코드 1234-5678", policy);
  ASSERT_TRUE(r.has_value());
  ASSERT_EQ(r->size(), 1u);
  EXPECT_EQ((*r)[0].rule.id, "org.first");
}

TEST(OrgRules, ActionsFromFlagPolicyAndLength) {
  const std::string text = "ID AB-1234 and AB-123456789";
  auto policy = with_rules({{"org.ab", R"(AB-\d+)", 600, 7, false}});
  auto r = detect_text(text, policy);
  ASSERT_TRUE(r.has_value());
  ASSERT_EQ(r->size(), 2u);
  EXPECT_EQ((*r)[0].action, ReplacementAction::Redact);  // not reversible
  policy.rule_actions["org.ab"] = ReplacementAction::Tokenize;
  r = detect_text(text, policy);
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ((*r)[0].action, ReplacementAction::Tokenize);  // within 7 bytes
  EXPECT_EQ((*r)[1].action, ReplacementAction::Redact);    // longer than 7 bytes
  policy.enabled_rules = {"builtin.url"};
  EXPECT_TRUE(detect_text(text, policy)->empty());
}

TEST(OrgRules, CacheKeysDoNotCollideOnNul) {
  using namespace std::string_literals;
  auto policy = with_rules({{"a\0b"s, "c", 1, 10, true}, {"a", "b\0c"s, 1, 10, true}});
  std::vector<DetectorResult> out;
  ASSERT_TRUE(detect_org_rules("c", policy, out).has_value());
  ASSERT_TRUE(detect_org_rules("c", policy, out).has_value());  // now from the cache
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].rule.id, "a\0b"s);
  EXPECT_EQ(out[1].rule.id, "a\0b"s);
}

// Compiled rules are shared by every detecting thread: threads that meet
// the rules for the first time together, and keep matching with them, see
// what one thread sees.
TEST(OrgRules, ThreadsSharingCompiledRulesSeeWhatOneSees) {
  const auto policy = with_rules({{"org.threads.id", R"(\bEMP-\d{6}\b)", 1, 64, true},
                                  {"org.threads.name", R"((?i)\b\p{Lu}\w+\b)", 1, 64, true},
                                  {"org.threads.hangul", R"(\p{Hangul}{2,}님)", 1, 64, true}});
  const std::vector<std::string> texts = {
      "사번 EMP-123456, 담당 Kim Minsu 님과 홍길동님", "xEMP-123456 EMP-654321x EMP-111111",
      std::string(2000, 'a') + " Émile 김철수님", ""};
  std::vector<std::vector<DetectorResult>> want(texts.size());
  std::vector<std::vector<std::vector<DetectorResult>>> seen(8, std::vector<std::vector<DetectorResult>>(texts.size()));
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < seen.size(); ++t) {
    threads.emplace_back([&, t] {
      for (int round = 0; round < 20; ++round)
        for (std::size_t i = 0; i < texts.size(); ++i) {
          std::vector<DetectorResult> out;
          ASSERT_TRUE(detect_org_rules(texts[i], policy, out).has_value());
          seen[t][i] = std::move(out);
        }
    });
  }
  for (auto& th : threads) th.join();
  for (std::size_t i = 0; i < texts.size(); ++i) {
    ASSERT_TRUE(detect_org_rules(texts[i], policy, want[i]).has_value());
    for (const auto& per_thread : seen) EXPECT_EQ(per_thread[i], want[i]) << texts[i];
  }
  EXPECT_FALSE(want[0].empty());
}

TEST(OrgRules, CacheIsEmptiedWhenFull) {
  std::vector<DetectorResult> out;
  int n = 0;
  while (org_pattern_cache_size() < 512) {
    auto policy = with_rules({{"org.fill." + std::to_string(n++), "x", 1, 10, true}});
    ASSERT_TRUE(detect_org_rules("x", policy, out).has_value());
  }
  EXPECT_EQ(org_pattern_cache_size(), 512u);
  auto next = with_rules({{"org.fill.overflow", "x", 1, 10, true}});
  ASSERT_TRUE(detect_org_rules("x", next, out).has_value());
  EXPECT_EQ(org_pattern_cache_size(), 1u);
}

}  // namespace
