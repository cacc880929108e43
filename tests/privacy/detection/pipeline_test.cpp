// detect_text: look-alike normalisation and mapping back, policy filtering,
// actions, ranking and overlap removal, invalid input, threads.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <random>
#include <thread>

#include "support/temp_dir.h"

#include "privacy/detect.h"

namespace {

using namespace orvik_runtime::privacy;
using Spans = std::vector<std::pair<std::uint64_t, std::uint64_t>>;

// Builds a policy whose enabled_rules holds just the given ids. A non-empty set turns off every
// rule not listed, org rules included, so only these rules can report.
PrivacyPolicy only(std::initializer_list<const char*> rules) {
  PrivacyPolicy p;
  for (const char* r : rules) p.enabled_rules.insert(r);
  return p;
}

// Copies each detection's byte span in the order detect_text returned them. It dereferences the
// outcome, so callers check has_value first.
Spans spans(const DetectOutcome& r) {
  Spans s;
  for (const auto& d : *r) s.emplace_back(d.start, d.end);
  return s;
}

// Spans are byte offsets into the original input, not the normalised text. "메일 " is 7 bytes and 16
// full-width characters take 48, giving 7..55. "연락처 " is 10 bytes, so the ASCII number ends at 23,
// two 3-byte en dashes push it to 27, and 13 full-width characters to 49. A trailing zero-width
// space falls inside the span (0..16) because the match end maps to where the next kept character,
// 끝, starts.
TEST(DetectText, LookAlikesAreNormalisedAndSpansMapBackToTheInput) {
  struct Case {
    std::string text;
    const char* rule;
    Spans want;
  } cases[] = {
      // Full-width e-mail: 16 characters of three bytes each.
      {"메일 ｕｓｅｒ＠ｅｘａｍｐｌｅ．ｃｏｍ 입니다", "builtin.email", {{7, 55}}},
      {"연락처 010-1234-5678", "builtin.phone", {{10, 23}}},
      {"연락처 010\u20131234\u20135678", "builtin.phone", {{10, 27}}},  // en dashes
      {"연락처 ０１０－１２３４－５６７８", "builtin.phone", {{10, 49}}},
      // A zero-width space inside the number is searched without it but
      // stays inside the span; one directly before stays outside.
      {"010-1234\u200b-5678", "builtin.phone", {{0, 16}}},
      {"\u200b010-1234-5678", "builtin.phone", {{3, 16}}},
      {"010-1234-5678\u200b끝", "builtin.phone", {{0, 16}}},
      {"\ufeffa@b.com", "builtin.email", {{3, 10}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto r = detect_text(c.text, only({c.rule}));
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(spans(r), c.want);
  }
  // Neither the left-to-right mark nor the ideographic space calls for normalisation here, while a
  // minus sign does.
  EXPECT_FALSE(needs_normalization("연락처 010-1234-5678 \u200e\u3000"));
  EXPECT_TRUE(needs_normalization("x\u2212y"));
}

// One offset per byte of the normalised text, plus the input length at the end. "a" is at 0. The
// 3-byte zero-width space is dropped, so "B" maps to 4, where "Ｂ" starts. The three bytes of 한 all
// map to 7, and the input ends at 10.
TEST(DetectText, NormalizedTextOffsets) {
  auto n = NormalizedText::from("a\u200bＢ한");
  EXPECT_EQ(n.text, "aB한");
  EXPECT_EQ(n.offsets, (std::vector<std::uint64_t>{0, 4, 7, 7, 7, 10}));
}

// Texts mixing look-alike characters (replaced, removed) with other
// characters of every length, at the start, the end and side by side: every
// byte maps to the start of the input character that produced it.
TEST(DetectText, NormalizedTextOffsetsOfGeneratedTexts) {
  // Atoms span 1- to 4-byte characters, full-width forms, dashes, zero-width characters and the
  // BOM.
  static const char* const kAtoms[] = {"a", "1", " ", "한", "é", "🙂", "Ｂ", "１", "\u2014", "\u2212",
                                       "\u200b", "\u200d", "\ufeff", "\u3000", "\u200e", "-", "～"};
  // Fixed-seed linear congruential generator, so any failing input recurs on every run. The low 8
  // bits are dropped.
  std::uint32_t state = 7;
  auto next = [&] { state = state * 1664525u + 1013904223u; return state >> 8; };
  for (int i = 0; i < 2000; ++i) {
    std::string input;
    std::vector<std::string> pieces;
    // From 0 to 11 pieces, so the empty text is covered too.
    const std::uint32_t n = next() % 12;
    for (std::uint32_t j = 0; j < n; ++j) pieces.push_back(kAtoms[next() % std::size(kAtoms)]);
    std::string want_text;
    std::vector<std::uint64_t> want_offsets;
    for (const std::string& piece : pieces) {
      const std::uint64_t at = input.size();
      input += piece;
      // The expectation assumes normalisation works one character at a time. A removed character
      // yields no bytes and therefore no offsets.
      const NormalizedText one = NormalizedText::from(piece);  // a single character
      want_text += one.text;
      for (std::size_t b = 0; b < one.text.size(); ++b) want_offsets.push_back(at);
    }
    // Closing entry: the input length, where a span ending at the text's end maps.
    want_offsets.push_back(input.size());
    const NormalizedText got = NormalizedText::from(input);
    ASSERT_EQ(got.text, want_text) << input;
    ASSERT_EQ(got.offsets, want_offsets) << input;
  }
}

TEST(DetectText, PolicyChoosesRulesAndActions) {
  const std::string text = "메일 a@b.com 연락처 010-1234-5678";
  // With only the phone rule enabled, the e-mail address in the same text goes unreported.
  auto phone_only = detect_text(text, only({"builtin.phone"}));
  ASSERT_TRUE(phone_only.has_value());
  ASSERT_EQ(phone_only->size(), 1u);
  EXPECT_EQ((*phone_only)[0].rule.id, "builtin.phone");

  // An empty enabled_rules set means the default rules, which include e-mail and phone.
  // rule_actions changes the action of the e-mail rule alone.
  PrivacyPolicy p;
  p.rule_actions["builtin.email"] = ReplacementAction::Redact;
  auto r = detect_text(text, p);
  ASSERT_TRUE(r.has_value());
  // At least two, since other default rules may also match. Detections come back ordered by start,
  // so the e-mail is first.
  ASSERT_GE(r->size(), 2u);
  EXPECT_EQ((*r)[0].entity, EntityType::Email);
  EXPECT_EQ((*r)[0].action, ReplacementAction::Redact);
  // Empty text succeeds with no detections. The outcome is dereferenced unchecked.
  EXPECT_EQ(detect_text("", p)->size(), 0u);
}

// Values of enabled rules are found whatever a disabled rule or an empty
// match of an organisation rule finds around them.
TEST(DetectText, DisabledRulesAndEmptyMatchesHideNoValue) {
  // The fourth OrgRule field is max_match_length, fixed at 64 here.
  auto org = [](const char* id, const char* pattern, std::uint16_t priority, bool reversible) {
    return OrgRule{id, pattern, priority, 64, reversible};
  };
  struct Case {
    std::string text;
    PrivacyPolicy policy;
    std::vector<std::string> found;  // the texts of the detections, in order
  };
  PrivacyPolicy emp_without_email = only({"org.emp"});
  emp_without_email.org_rules = {org("org.emp", "EMP-\\d+", 500, true)};
  PrivacyPolicy emp_and_phone = only({"org.emp", "builtin.phone"});
  emp_and_phone.org_rules = emp_without_email.org_rules;
  PrivacyPolicy empty_rule_first;
  // "x*" matches empty text at every position, at a priority above every built-in.
  empty_rule_first.org_rules = {org("org.maybe", "x*", 1000, false)};
  PrivacyPolicy empty_rule_middle;
  // Matches an employee number where one stands, and empty text everywhere else.
  empty_rule_middle.org_rules = {org("org.maybe", "(?:EMP-\\d+)?", 500, true)};
  PrivacyPolicy boundary_rule;
  // "\b" matches only zero-width positions at word boundaries.
  boundary_rule.org_rules = {org("org.edge", "\\b", 1000, false)};
  const std::string cards = "카드 4111 1111 1111 1111, 주민 900101-1234568, password: Zq8Lm3Np5Rt7, 010-1234-5678";
  const std::vector<std::string> card_values = {"4111 1111 1111 1111", "900101-1234568",
                                                "password: Zq8Lm3Np5Rt7", "010-1234-5678"};
  const std::vector<Case> cases = {
      {"kim@corp.co.kr call 010-1234-5678 or 010-8765-4321", only({"builtin.phone"}),
       {"010-1234-5678", "010-8765-4321"}},
      {"EMP-111111 and EMP-222222, contact kim@corp.co.kr", emp_without_email, {"EMP-111111", "EMP-222222"}},
      {"kim@corp.co.kr EMP-1 call 010-1234-5678 a@b.co EMP-2 or 010-8765-4321 c@d.co EMP-3", emp_and_phone,
       {"EMP-1", "010-1234-5678", "EMP-2", "010-8765-4321", "EMP-3"}},
      {cards, empty_rule_first, card_values},
      {cards, empty_rule_middle, card_values},
      {cards, boundary_rule, card_values},
      {"메일 kim@corp.co.kr 끝", empty_rule_middle, {"kim@corp.co.kr"}},
  };
  for (const auto& c : cases) {
    auto r = detect_text(c.text, c.policy);
    ASSERT_TRUE(r) << c.text;
    std::vector<std::string> found;
    // Byte substrings of the input, in the order the detections are returned.
    for (const auto& d : *r) found.push_back(c.text.substr(d.start, d.end - d.start));
    EXPECT_EQ(found, c.found) << c.text << "\n" << c.policy.to_json();
  }
}

TEST(DetectText, InvalidUtf8IsRefusedOnEntry) {
  // A stray 0xff byte, the encoding of a surrogate, and a three-byte sequence cut off at the end
  // of the text.
  for (std::string bad : {std::string("a@b.com \xff"), std::string("\xed\xa0\x80"),
                          std::string("010-1234-567\xe2\x80")}) {
    auto r = detect_text(bad, PrivacyPolicy{});
    ASSERT_FALSE(r.has_value());
    // The refusal is reported as an error carrying the invalid-UTF-8 rule id, and run_detectors
    // refuses the same inputs.
    EXPECT_EQ(r.error().rule_id, kInvalidUtf8RuleId);
    EXPECT_FALSE(run_detectors(bad, PrivacyPolicy{}).has_value());
  }
}

// The DetectionRule fields in order are id, max length, priority, a flag, source and confidence.
// The defaults allow 100 bytes at confidence 80 with the Tokenize action.
DetectorResult make(const char* id, std::uint64_t s, std::uint64_t e, std::uint16_t priority,
                    std::uint8_t confidence = 80, std::uint64_t max_len = 100,
                    ReplacementAction action = ReplacementAction::Tokenize) {
  return DetectorResult{DetectionRule{id, max_len, priority, true, RuleSource::Builtin, confidence},
                        s, e, action, EntityType::OrgRule};
}

TEST(Resolution, RankingAndOverlaps) {
  PrivacyPolicy p;
  p.rule_actions["org.forced"] = ReplacementAction::Redact;
  // org.long spans 35 bytes against a maximum of 20, so it is redacted. It then displaces org.low
  // and even org.high, despite org.high's priority of 900. Spans are half-open, so org.touch at 40
  // does not overlap it. kr_person is dropped because the default policy turns it off.
  Detections in = {
      make("org.low", 0, 10, 100),
      make("org.long", 5, 40, 100, 80, 20),  // over its length: redacted, ranked first
      make("org.high", 3, 8, 900),
      make("org.touch", 40, 45, 1),          // touches the long one: kept
      make("org.forced", 50, 52, 1),
      make("org.prio", 51, 53, 999),         // loses to the redaction
      make("builtin.kr_person", 60, 70, 999),  // disabled by default
  };
  auto out = resolve_detections(in, p);
  std::vector<std::string> ids;
  for (const auto& d : out) ids.push_back(d.rule.id);
  EXPECT_EQ(ids, (std::vector<std::string>{"org.long", "org.touch", "org.forced"}));
  EXPECT_EQ(out[0].action, ReplacementAction::Redact);
  EXPECT_EQ(out[2].action, ReplacementAction::Redact);

  // Ties: longer first, then smaller start, then the one appended first.
  auto tie = resolve_detections({make("org.a", 0, 4, 5), make("org.b", 2, 8, 5)}, p);
  EXPECT_EQ(tie[0].rule.id, "org.b");
  tie = resolve_detections({make("org.a", 2, 6, 5), make("org.b", 0, 4, 5)}, p);
  EXPECT_EQ(tie[0].rule.id, "org.b");
  tie = resolve_detections({make("org.first", 0, 4, 5), make("org.second", 0, 4, 5)}, p);
  ASSERT_EQ(tie.size(), 1u);
  EXPECT_EQ(tie[0].rule.id, "org.first");
}

// The ordered overlap check against the plain quadratic definition, on
// random detections including zero-length ones, which cover nothing and are
// dropped before the overlap step.
TEST(Resolution, MatchesTheQuadraticDefinition) {
  std::mt19937 rng(7);
  for (int round = 0; round < 20; ++round) {
    Detections in;
    for (int i = 0; i < 400; ++i) {
      // Starts fall in 0..299 and lengths in 0..11. With a maximum of 8, lengths 9 to 11 become
      // redactions. Priorities 0..3 and confidences 0..2 make ties common.
      std::uint64_t s = rng() % 300, len = rng() % 12;
      in.push_back(make(i % 2 ? "org.a" : "org.b", s, s + len, rng() % 4, rng() % 3, 8));
    }
    PrivacyPolicy p;
    auto got = resolve_detections(in, p);
    // Reference result: drop empty spans and stable-sort by compare_results. Then mark overlong
    // spans Redact and keep each span that overlaps nothing already kept. Finally order by start,
    // which is unambiguous since kept non-empty spans never share a start.
    auto sorted = in;
    std::erase_if(sorted, [](const auto& d) { return d.end == d.start; });
    std::stable_sort(sorted.begin(), sorted.end(), compare_results);
    for (auto& d : sorted)
      if (d.end - d.start > d.rule.max_match_length) d.action = ReplacementAction::Redact;
    Detections want;
    for (const auto& d : sorted) {
      bool clash = false;
      for (const auto& k : want) clash = clash || (d.start < k.end && k.start < d.end);
      if (!clash) want.push_back(d);
    }
    std::stable_sort(want.begin(), want.end(),
                     [](const auto& a, const auto& b) { return a.start < b.start; });
    // Whole detections are compared, so actions must agree as well as spans.
    ASSERT_EQ(got, want) << "round " << round;
  }
}

// The built-in engine must stay silent on standard error: with its default
// memory budget it reports "DFA out of memory" on every long search.
TEST(DetectText, HostileTextLeavesStandardErrorEmpty) {
  orvik_test::TempDir dir;
  const auto path = dir / "stderr";
  // Flush before redirecting so that earlier buffered output is not written into the file.
  // Descriptor 2 is saved with dup and restored after a second flush, so later test failures reach
  // the real standard error.
  std::fflush(stderr);
  int saved = dup(2);
  std::FILE* sink = std::fopen(path.c_str(), "w");
  ASSERT_NE(sink, nullptr);
  dup2(fileno(sink), 2);
  std::string hostile;
  // A 300000-byte run of "a." before an "@", then 300000 nines: long candidates for both the
  // e-mail and the digit searches.
  for (int i = 0; i < 150000; ++i) hostile += "a.";
  hostile += "@aaa ";
  hostile += std::string(300000, '9');
  PrivacyPolicy every;
  // Every built-in rule is enabled, including those off by default.
  for (auto id : builtin_rule_ids()) every.enabled_rules.emplace(id);
  auto r = detect_text(hostile, every);
  std::fflush(stderr);
  dup2(saved, 2);
  close(saved);
  std::fclose(sink);
  EXPECT_TRUE(r.has_value());
  EXPECT_EQ(orvik_test::read_file(path), "");
}

TEST(DetectText, EightThreadsSeeTheSameResultsAsOne) {
  std::vector<std::string> texts = {
      "연락처 010-1234-5678, 메일 kim@corp.co.kr이고요",
      "ｕｓｅｒ＠ｅｘａｍｐｌｅ．ｃｏｍ 전화 ０２－１２３－４５６７",
      "Call +82 10 1234 5678 or mail a.b@c.io; 사번 EMP-123456",
      std::string(2000, '7') + " 1588-1234",
  };
  PrivacyPolicy policy;
  policy.org_rules.push_back(OrgRule{"org.emp", R"(EMP-\d{6})", 800, 32, false});
  // A bare four-character word pattern overlaps other detections, which drives overlap resolution
  // on every text.
  policy.org_rules.push_back(OrgRule{"org.word", R"(\b\w{4}\b)", 100, 32, true});
  // The expected results are computed on one thread before any thread starts.
  std::vector<Detections> expected;
  for (const auto& t : texts) {
    auto r = detect_text(t, policy);
    ASSERT_TRUE(r.has_value()) << r.error().text();
    expected.push_back(*r);
  }
  std::vector<int> mismatches(8, 0);
  std::vector<std::thread> threads;
  // Each thread starts at a different text, (i + t) mod 4, so the threads run different texts at
  // the same moment. Each thread writes only its own counter, and the policy and texts are only
  // read.
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([&, t] {
      for (int round = 0; round < 20; ++round)
        for (std::size_t i = 0; i < texts.size(); ++i) {
          auto r = detect_text(texts[(i + t) % texts.size()], policy);
          if (!r || *r != expected[(i + t) % texts.size()]) ++mismatches[t];
        }
    });
  for (auto& th : threads) th.join();
  EXPECT_EQ(mismatches, std::vector<int>(8, 0));
}

}  // namespace
