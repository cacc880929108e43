// The regex layer's two forms (any pattern on the dialect's engine, built-in
// patterns restated for RE2) and the organisation-rule detector against the
// reference engine of the dialect, span for span.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "oracle.h"
#include "privacy/detectors/contact.h"
#include "privacy/detectors/org_rules.h"
#include "privacy/unicode_regex.h"

namespace {

using namespace orvik_runtime::privacy;
using orvik_detection_test::oracle_corpus;
using orvik_detection_test::OracleMatch;
using orvik_detection_test::run_oracle;
using orvik_detection_test::show;
using orvik_detection_test::whole_only;

std::vector<OracleMatch> ours(const UnicodeRegex& re, const std::string& text, bool groups) {
  std::vector<OracleMatch> out;
  for (RegexMatches it(re, text); it.next();) {
    OracleMatch m;
    std::size_t n = groups ? re.group_count() : 0;
    for (std::size_t g = 0; g <= n; ++g) m.push_back(it.match().group(g));
    out.push_back(std::move(m));
  }
  return out;
}

std::vector<OracleMatch> org_matches(const std::string& pattern, const std::string& text,
                                     std::string* error) {
  PrivacyPolicy policy;
  policy.org_rules.push_back(OrgRule{"org.t", pattern, 1, 1000, true});
  std::vector<DetectorResult> found;
  auto r = detectors::org_rules::detect_org_rules(text, policy, found);
  if (!r) *error = r.error().message;
  std::vector<OracleMatch> out;
  for (const auto& d : found) out.push_back({Span{d.start, d.end}});
  return out;
}

// Patterns in the dialect that both forms must run exactly like the
// reference engine. `re2` is false for those the RE2 restatement refuses
// (a \b that does not lead a top-level alternative).
struct DialectCase {
  const char* pattern;
  bool re2;
};

const DialectCase kDialectCases[] = {
    {R"(\d+)", true},
    {R"(\w+)", true},
    {R"(\s+)", true},
    {R"(\W+)", true},
    {R"(\S+)", true},
    {R"(\D{2})", true},
    {R"(\b\w+)", true},
    {R"(\b\d{2,4})", true},
    {R"(\b[\p{L}.]+)", true},
    {R"([\d\-]{3,})", true},
    {R"([^\s]+)", true},
    {R"((?i)KIM|com)", true},
    {R"((?P<y>\d{4})-(?P<m>\d\d)-(\d\d)?)", true},
    {R"(a*)", true},
    {R"(x*?)", true},
    {R"(|a)", true},
    {"(?x) \\d + # digits\n  - \\d", true},
    {"(?x)[ a b \\- ]+", true},
    {R"((?s).{3})", true},
    {R"((?m)^\w+$)", true},
    {R"(^\w+)", true},
    {R"(\w+$)", true},
    {R"([[:alpha:]]+)", true},
    {R"(\p{Hangul}+)", true},
    {R"(\p{L}\p{N})", true},
    {R"((?i)É)", true},
    {R"(\x{AC00}|\u{D55C}|\x41)", true},
    {R"(\+\d[\d .()/-]{6,24}\d|\(\d[\d .()/-]{6,24}\d|\b\d[\d .()/-]{6,24}\d|\b\d{8,11})", true},
    {R"(x|\b\d+|\(\d)", true},
    {R"(\b\w+\b)", false},
    {R"(\bab\b|\bx\w)", false},
    {R"(\b홍길동\b)", false},
    {R"((?i)\b[\p{L}\p{N}._%+\-]+@[\p{L}\p{N}.\-]+\.[\p{L}]{2,63}\b)", false},
    {R"(\b(?:\d{3}-\d{4})\b)", false},
};

TEST(DialectAgainstReferenceEngine, SpansMatchOnCorpus) {
  ORVIK_REQUIRE_PEER(orvik_detection_test::missing_oracle());
  const auto& corpus = oracle_corpus();
  for (const auto& c : kDialectCases) {
    SCOPED_TRACE(c.pattern);
    auto expected = run_oracle(c.pattern, corpus);
    ASSERT_TRUE(expected.has_value());
    ASSERT_EQ(expected->error, "");
    ASSERT_EQ(expected->per_text.size(), corpus.size());
    auto engine = UnicodeRegex::compile(c.pattern);
    ASSERT_TRUE(engine.has_value()) << engine.error();
    std::optional<UnicodeRegex> restated;
    if (c.re2) {
      auto compiled = UnicodeRegex::restate(c.pattern);
      ASSERT_TRUE(compiled.has_value()) << compiled.error();
      restated = std::move(*compiled);
    } else {
      EXPECT_FALSE(UnicodeRegex::restate(c.pattern).has_value());
    }
    for (std::size_t i = 0; i < corpus.size(); ++i) {
      SCOPED_TRACE("text: " + corpus[i]);
      const auto& want = expected->per_text[i];
      EXPECT_EQ(show(ours(*engine, corpus[i], true)), show(want));
      if (restated) {
        EXPECT_EQ(show(ours(*restated, corpus[i], true)), show(want));
      }
      std::string error;
      auto got_org = org_matches(c.pattern, corpus[i], &error);
      EXPECT_EQ(error, "");
      EXPECT_EQ(show(got_org), show(whole_only(want)));
    }
  }
}

TEST(DialectAgainstReferenceEngine, RestatedBuiltinPatternsMatchTheirDialectForm) {
  ORVIK_REQUIRE_PEER(orvik_detection_test::missing_oracle());
  struct Case {
    const UnicodeRegex& restated;
    const char* dialect;
  } cases[] = {
      {detectors::contact::email_pattern(),
       R"((?i)\b[\p{L}\p{N}._%+\-]+@[\p{L}\p{N}.\-]+\.[\p{L}]{2,63}\b)"},
      {detectors::contact::phone_pattern(),
       R"((?:\+\d[\d .()/-]{6,24}\d|\(\d[\d .()/-]{6,24}\d|\b\d[\d .()/-]{6,24}\d|\b\d{8,11}))"},
  };
  std::vector<std::string> corpus = oracle_corpus();
  corpus.push_back("a@b.cd.ef1 a@b.cd.ef x@y.z1 q@w.ee_ ①@b.cc 한@글.한국어 m@n.oo한");
  corpus.push_back("+1 (555) 123-4567, 010.1234.5678/02)333(4444 ١٢٣٤٥٦٧٨٩ 9" + std::string(30, '7'));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dialect);
    auto expected = run_oracle(c.dialect, corpus);
    ASSERT_TRUE(expected.has_value());
    ASSERT_EQ(expected->error, "");
    for (std::size_t i = 0; i < corpus.size(); ++i) {
      SCOPED_TRACE("text: " + corpus[i]);
      EXPECT_EQ(show(ours(c.restated, corpus[i], false)), show(whole_only(expected->per_text[i])));
    }
  }
}

// Random texts over the characters where the engines' classes and
// boundaries differ most: digits of several scripts, Hangul, marks,
// connector punctuation, circled and full-width forms, separators.
std::vector<std::string> random_texts(std::size_t count, unsigned seed) {
  static const char* atoms[] = {"0", "7", "1", "a", "Z", "k", "_", "-", ".", "@", "+", "(",
                                ")", " ", "\n", "한", "글", "로", "으", "١", "３", "①", "é",
                                "e\u0301", "\u200d", "\u00a0", "\u3000", "‿", "Ⓐ", "K", "/", "%"};
  std::vector<std::string> out;
  unsigned x = seed;
  auto next = [&] { x = x * 1103515245u + 12345u; return (x >> 16) & 0x7fff; };
  for (std::size_t i = 0; i < count; ++i) {
    std::string t;
    std::size_t len = next() % 40;
    for (std::size_t j = 0; j < len; ++j) t += atoms[next() % std::size(atoms)];
    out.push_back(t);
  }
  return out;
}

TEST(DialectAgainstReferenceEngine, RandomTextsAgree) {
  ORVIK_REQUIRE_PEER(orvik_detection_test::missing_oracle());
  const auto texts = random_texts(400, 2024);
  struct Case {
    std::string dialect;
    const UnicodeRegex* restated;  // null: compile the dialect form itself
  } cases[] = {
      {R"((?i)\b[\p{L}\p{N}._%+\-]+@[\p{L}\p{N}.\-]+\.[\p{L}]{2,63}\b)",
       &detectors::contact::email_pattern()},
      {R"((?:\+\d[\d .()/-]{6,24}\d|\(\d[\d .()/-]{6,24}\d|\b\d[\d .()/-]{6,24}\d|\b\d{8,11}))",
       &detectors::contact::phone_pattern()},
      // The packaged reference engine is unreliable for a \b where a
      // search resumes (see ResumedSearchAfterNonAsciiWordCharacter), so
      // the generic cases here have none.
      {R"(\w+|\(\d)", nullptr},
      {R"(\d+|x|[.@]\w+?)", nullptr},
      {R"((?i)k\w*|\s+\S)", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dialect);
    auto expected = run_oracle(c.dialect, texts);
    ASSERT_TRUE(expected.has_value());
    ASSERT_EQ(expected->error, "");
    std::optional<UnicodeRegex> own;
    const UnicodeRegex* re = c.restated;
    if (re == nullptr) {
      auto compiled = UnicodeRegex::restate(c.dialect);
      ASSERT_TRUE(compiled.has_value()) << compiled.error();
      own = std::move(*compiled);
      re = &*own;
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
      std::string hex;
      for (unsigned char b : texts[i]) hex += "0123456789abcdef"[b >> 4], hex += "0123456789abcdef"[b & 15];
      SCOPED_TRACE("text (hex): " + hex);
      const auto want = whole_only(expected->per_text[i]);
      ASSERT_EQ(show(ours(*re, texts[i], false)), show(want));
      std::string error;
      ASSERT_EQ(show(org_matches(c.dialect, texts[i], &error)), show(want));
      ASSERT_EQ(error, "");
    }
  }
}

// Syntax outside the dialect: the reference engine refuses it, and so does
// the regex layer, with the reference engine's own error text.
TEST(DialectAgainstReferenceEngine, SyntaxOutsideTheDialectIsRefused) {
  const char* refused[] = {
      "(?=a)b",  "(?!a)b", "(?<=a)b", "(?<!a)b", "(a)\\1",
      "(?>a)",   "(?R)",    "(a)(?1)",   "(*UTF)a", "a\\Kb",
      "(?P<n>a)(?P=n)", "(?P<n>a)(?P>n)", "(?&n)", "(?(1)a|b)", "[a&&b]",
      "(abc",    "abc)",   "a{2",     "\\Qa\\E", "\\h",       "\\R",    "\\X",
      "(?#comment)a", "(?|a)", "\\Z", "\\G", "\\g1", "\\k<n>", "\\<a", "a\\>",
      "(?-u:\\xFF)", "[^\\x00-\\x{10FFFF}]", "https?:\\/\\/x", "a\\:b",
  };
  for (const char* p : refused) {
    SCOPED_TRACE(p);
    auto oracle = run_oracle(p, {"a"});
    ASSERT_TRUE(oracle.has_value());
    ASSERT_NE(oracle->error, "") << "the reference engine accepts it";
    auto compiled = UnicodeRegex::compile(p);
    ASSERT_FALSE(compiled.has_value());
    std::string one_line = compiled.error();
    std::replace(one_line.begin(), one_line.end(), '\n', ' ');
    EXPECT_EQ(one_line, oracle->error);
  }
}

// The packaged engine's own iteration misjudges \b at the point where a
// search resumes after a match (seen after non-ASCII word characters and
// after some ASCII ones); a fresh search of the same text does not. The
// layer, which runs that engine, resumes with the character before the
// resume point in view, as the definition asks: a boundary depends only on
// the two characters around it.
TEST(UnicodeRegex, ResumedSearchAfterNonAsciiWordCharacter) {
  auto re = UnicodeRegex::compile(R"(\b\w+|\(\d)");
  ASSERT_TRUE(re.has_value());
  for (const char* text : {"(３0", "(٣0", "(30"}) {
    auto ms = re->find_all(text);
    ASSERT_EQ(ms.size(), 1u) << text;  // the engine's own iteration also reports "0"
    EXPECT_EQ(ms[0].span().start, 0u);
  }
  auto dotted = UnicodeRegex::compile(R"(\b[.@]\w+)");
  ASSERT_TRUE(dotted.has_value());
  auto ms = dotted->find_all("a.é３.0k");  // the engine's own iteration misses ".0k"
  ASSERT_EQ(ms.size(), 2u);
  EXPECT_EQ(ms[1].span().start, 7u);
  auto after_digit = UnicodeRegex::compile(R"(\b\d+|x|\b[.@]\w+)");
  ASSERT_TRUE(after_digit.has_value());
  EXPECT_EQ(after_digit->find_all("7@Z(").size(), 2u);  // the engine's own iteration misses "@Z"
  std::string error;
  EXPECT_EQ(org_matches(R"(\b\w+|\(\d)", "(３0", &error).size(), 1u);
  EXPECT_EQ(org_matches(R"(\b\d+|x|\b[.@]\w+)", "7@Z(", &error).size(), 2u);
}

TEST(UnicodeRegex, WordBoundaryTreatsHangulAsWordCharacters) {
  // RE2's own \b is ASCII-only and would see a boundary between 전화 and 0.
  auto re = UnicodeRegex::compile(R"(\b\d{3}-\d{4}-\d{4})");
  ASSERT_TRUE(re.has_value());
  EXPECT_TRUE(re->find_all("전화010-1234-5678").empty());
  auto ms = re->find_all("전화 010-1234-5678");
  ASSERT_EQ(ms.size(), 1u);
  EXPECT_EQ(ms[0].span().start, 7u);
  EXPECT_EQ(ms[0].span().end, 20u);
}

TEST(UnicodeRegex, NamedGroupsUseTheNumbersAsWritten) {
  // The leading \b makes the RE2 form wrap alternatives in groups of its
  // own; callers must still see their groups by the numbers they wrote.
  for (bool restated : {true, false}) {
    SCOPED_TRACE(restated ? "restated" : "dialect engine");
    const char* pattern = R"(\b(?P<a>\d+)x|(?P<b>[a-z]+)(y))";
    auto re = restated ? UnicodeRegex::restate(pattern) : UnicodeRegex::compile(pattern);
    ASSERT_TRUE(re.has_value());
    EXPECT_EQ(re->group_count(), 3u);
    EXPECT_EQ(re->group_index("a"), 1);
    EXPECT_EQ(re->group_index("b"), 2);
    EXPECT_EQ(re->group_index("c"), -1);
    auto ms = re->find_all("12x aby");
    ASSERT_EQ(ms.size(), 2u);
    EXPECT_EQ(ms[0].group("a").start, 0u);
    EXPECT_FALSE(ms[0].group("b").matched());
    EXPECT_EQ(ms[1].group(2).start, 4u);
    EXPECT_EQ(ms[1].group(3).start, 6u);
  }
}

// The packaged engine accepts a negated Perl class outside Unicode mode
// although it matches one byte of a longer character (it refuses every other
// pattern that can match invalid UTF-8): such a span could be neither
// reported nor replaced, so the layer refuses the pattern the same way.
TEST(UnicodeRegex, PatternsWhoseMatchesCanCutACharacterAreRefused) {
  for (const char* p : {R"((?-u)\S)", R"((?-u:\W)+)", R"(x(?-u:\D){2})"}) {
    SCOPED_TRACE(p);
    auto oracle = run_oracle(p, {"가"});
    ASSERT_TRUE(oracle.has_value());
    EXPECT_EQ(oracle->error, "") << "the packaged engine refuses it now";
    auto compiled = UnicodeRegex::compile(p);
    ASSERT_FALSE(compiled.has_value());
    EXPECT_NE(compiled.error().find("pattern can match invalid UTF-8"), std::string::npos)
        << compiled.error();
  }
  // ASCII classes that cannot cut a character stay accepted.
  for (const char* p : {R"((?-u)\w+)", R"((?-u:\b)x)", R"((?-u)[a-z\d]+)"})
    EXPECT_TRUE(UnicodeRegex::compile(p).has_value()) << p;
}

// The RE2 form reads escaped punctuation as the literal; the dialect itself
// refuses an escape of a character that is not special to it (see
// SyntaxOutsideTheDialectIsRefused) except inside a class.
TEST(UnicodeRegex, EscapedPunctuationIsLiteral) {
  for (const char* p : {R"(https?:\/\/[a-z.]+\:\d+)", R"([\/\:@]+)"}) {
    auto re = UnicodeRegex::restate(p);
    ASSERT_TRUE(re.has_value()) << p;
    EXPECT_EQ(re->find_all("see https://a.b:8080 now").size(), p[0] == 'h' ? 1u : 2u) << p;
  }
}

// The RE2 form checks a word boundary only where it leads a top-level
// alternative; the dialect's engine takes a boundary anywhere.
TEST(UnicodeRegex, RestatementRefusesBoundariesItCannotCheckExactly) {
  for (const char* p : {R"(a\b)", R"((\bx))", R"(\Bx)", R"(x\b|y)"}) {
    EXPECT_FALSE(UnicodeRegex::restate(p).has_value()) << p;
    EXPECT_TRUE(UnicodeRegex::compile(p).has_value()) << p;
  }
}

// Matches of a search that asks for the whole match only are those of a
// search with every group.
TEST(UnicodeRegex, WholeMatchOnlySearchFindsTheSameSpans) {
  auto re = UnicodeRegex::compile(R"((\w+)(?:@(\w+))?|\b(\d)\b)");
  ASSERT_TRUE(re.has_value());
  const std::string text = "홍길동@회사 7 x@ 8x 9";
  std::vector<Span> all, whole;
  for (RegexMatches it(*re, text); it.next();) all.push_back(it.match().span());
  for (RegexMatches it(*re, text, 0, RegexMatches::Groups::WholeMatchOnly); it.next();) {
    whole.push_back(it.match().span());
    EXPECT_FALSE(it.match().group(1).matched());
  }
  ASSERT_EQ(all.size(), 5u);
  ASSERT_EQ(whole.size(), all.size());
  for (std::size_t i = 0; i < all.size(); ++i) {
    EXPECT_EQ(whole[i].start, all[i].start);
    EXPECT_EQ(whole[i].end, all[i].end);
  }
}

// A text that is not UTF-8 has no matches on the dialect's engine (which
// reads its texts as UTF-8) instead of reaching it.
TEST(UnicodeRegex, TextThatIsNotUtf8HasNoMatches) {
  auto re = UnicodeRegex::compile(R"(.)");
  ASSERT_TRUE(re.has_value());
  EXPECT_TRUE(re->find_all("ab\xFF").empty());
  EXPECT_EQ(re->find_all("ab").size(), 2u);
}

}  // namespace

namespace {

// A flag set at the top level keeps applying to later alternatives, also
// where the RE2 form wraps each alternative in a group of its own.
TEST(UnicodeRegex, TopLevelFlagsReachLaterAlternatives) {
  for (auto re : {orvik_runtime::privacy::UnicodeRegex::restate(R"(\bx(?i)y|\bab|(?-i)c)"),
                  orvik_runtime::privacy::UnicodeRegex::compile(R"(\bx(?i)y|\bab|(?-i)c)")}) {
    ASSERT_TRUE(re.has_value()) << re.error();
    auto ms = re->find_all("xY AB C c");
    std::vector<std::size_t> starts;
    for (const auto& m : ms) starts.push_back(m.span().start);
    EXPECT_EQ(starts, (std::vector<std::size_t>{0, 3, 8}));
  }
}

}  // namespace

namespace {

using orvik_runtime::privacy::RegexMatches;
using orvik_runtime::privacy::Span;
using orvik_runtime::privacy::UnicodeRegex;

// Every match with its groups, or with the whole match only.
std::vector<std::vector<Span>> all_matches(const UnicodeRegex& re, const std::string& text, bool groups) {
  std::vector<std::vector<Span>> out;
  for (RegexMatches it(re, text, 0, groups ? RegexMatches::Groups::All : RegexMatches::Groups::WholeMatchOnly);
       it.next();) {
    std::vector<Span> m{it.match().span()};
    for (std::size_t g = 1; groups && g <= re.group_count(); ++g) m.push_back(it.match().group(g));
    out.push_back(std::move(m));
  }
  return out;
}

std::string shown(const std::vector<std::vector<Span>>& matches) {
  std::string out;
  for (const auto& m : matches) {
    out += "[";
    for (const Span s : m) out += s.matched() ? std::to_string(s.start) + "-" + std::to_string(s.end) + " " : "- ";
    out += "]";
  }
  return out;
}

// Alternations that mix alternatives led by \b with others, in every order,
// some overlapping where a word begins and inside words: the RE2 form, which
// checks the boundaries itself, finds what the dialect's engine finds,
// groups included, on random lines of letters, digits, Hangul and marks.
TEST(UnicodeRegex, RestatedBoundaryAlternativesAgreeWithTheDialectEngine) {
  static const char* const kLedByBoundary[] = {
      R"(\b\d[\d -]{2,5}\d)", R"(\b\d{3,5})", R"(\b\w{2})", R"(\b(\d)\d)", R"(\bab)", R"(\b가\d)", R"(\b(?:x|\d)+)"};
  static const char* const kOthers[] = {
      R"(\+\d[\d -]{2,5}\d)", R"(\(\d+)", R"(x\d)", R"((?i)k\w)", R"([-.](\d{2}))", R"(ab)", R"(\d{3})", R"(가\d)", R"(b?1)"};
  static const char* const kItems[] = {"a", "b", "x", "K", "k", "가", "1", "2", "0", "9", "+", "(", ")", "-", " ", ".", "_", "é"};
  std::mt19937 rng(20261215);
  auto pick = [&](std::size_t n) { return static_cast<std::size_t>(rng() % n); };
  int compared = 0;
  for (int p = 0; p < 400; ++p) {
    std::string pattern;
    const std::size_t alternatives = 2 + pick(3);
    bool boundary = false;
    for (std::size_t a = 0; a < alternatives; ++a) {
      const bool led = pick(2) == 0;
      boundary |= led;
      if (a > 0) pattern += "|";
      pattern += led ? kLedByBoundary[pick(std::size(kLedByBoundary))] : kOthers[pick(std::size(kOthers))];
    }
    if (!boundary) continue;
    SCOPED_TRACE("pattern: " + pattern);
    const auto restated = UnicodeRegex::restate(pattern);
    const auto engine = UnicodeRegex::compile(pattern);
    ASSERT_TRUE(restated.has_value()) << restated.error();
    ASSERT_TRUE(engine.has_value()) << engine.error();
    for (int t = 0; t < 40; ++t) {
      std::string text;
      for (std::size_t n = pick(30); n > 0; --n) text += kItems[pick(std::size(kItems))];
      SCOPED_TRACE("text: " + text);
      for (const bool groups : {true, false}) {
        ASSERT_EQ(shown(all_matches(*restated, text, groups)), shown(all_matches(*engine, text, groups)));
        ++compared;
      }
    }
  }
  EXPECT_GT(compared, 10000);
}

}  // namespace
