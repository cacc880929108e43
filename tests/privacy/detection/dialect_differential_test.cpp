// Thousands of randomly generated patterns of the dialect (classes with set
// operations and nesting, properties by every kind of name, flags,
// repetitions, anchors, word boundaries) on random texts (Hangul, full-width
// forms, combining marks, case-folding specials, mixed scripts): the regex
// layer and the organisation-rule detector accept exactly the patterns the
// reference engine accepts, with its error text for the others, and find
// the same spans for every group. The generator's seeds are fixed; a failure
// prints the seed, the pattern and the text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "oracle.h"
#include "privacy/detectors/org_rules.h"
#include "privacy/unicode_regex.h"

namespace {

using namespace orvik_runtime::privacy;
using orvik_detection_test::OracleMatch;
using orvik_detection_test::show;
using orvik_detection_test::whole_only;

// Builds random patterns by recursive descent: alternation, then concat, then piece, then atom,
// with groups and classes recursing back in. depth_ is shared by groups and nested classes and
// caps their nesting at three. groups_ numbers the named groups. verbose_ records whether the x
// flag is in force, so that space() may insert blanks. Every draw comes from rng_, so one seed
// always yields the same sequence of patterns.
class PatternGenerator {
 public:
  explicit PatternGenerator(std::uint32_t seed) : rng_(seed) {}

  std::string pattern() {
    // Resets the per-pattern state, so each pattern starts unnested and names its groups from g1.
    depth_ = 0;
    groups_ = 0;
    verbose_ = false;
    std::string out;
    if (chance(25)) out += top_flags();
    // Each group restores verbose_ on exit, so after this call verbose_ is true only when
    // top_flags turned x on. That is the one case where the trailing " # note" is a comment rather
    // than literal text.
    out += alternation();
    // A comment that runs to the end of the pattern.
    if (verbose_ && chance(30)) out += " # note";
    return out;
  }

 private:
  // Uses the modulo of one draw, so n must be non-zero; every caller passes a positive constant or
  // an array size.
  std::uint32_t pick(std::uint32_t n) { return rng_() % n; }
  // chance(25) is true when pick(100) falls in 0..24, that is 25 draws in 100.
  bool chance(std::uint32_t percent) { return pick(100) < percent; }
  template <std::size_t N>
  const char* one_of(const char* const (&items)[N]) {
    return items[pick(N)];
  }

  std::string top_flags() {
    static const char* const kFlags[] = {"(?i)", "(?m)", "(?s)", "(?x)", "(?U)", "(?im)",
                                         "(?is)", "(?ix)", "(?-u)", "(?i-s)"};
    std::string f = one_of(kFlags);
    // Any flag string holding x, such as "(?ix)", switches verbose mode on unless the x follows a
    // minus.
    if (f.find('x') != std::string::npos && f.find("-x") == std::string::npos) verbose_ = true;
    return f;
  }

  // Blanks appear only in verbose mode, where the engine ignores them; elsewhere a blank would be
  // a literal.
  std::string space() { return verbose_ && chance(30) ? " " : ""; }

  std::string alternation() {
    std::string out = concat();
    while (chance(depth_ == 0 ? 30 : 20)) out += "|" + (chance(8) ? std::string() : concat());
    return out;
  }

  std::string concat() {
    std::string out;
    const std::uint32_t n = 1 + pick(4);
    for (std::uint32_t i = 0; i < n; ++i) out += space() + piece();
    return out;
  }

  std::string piece() {
    std::string a = atom();
    if (chance(35)) {
      static const char* const kReps[] = {"*", "+", "?", "{2}", "{1,}", "{0,2}", "{1,3}", "{3}"};
      a += one_of(kReps);
      if (chance(25)) a += "?";
    }
    return a;
  }

  std::string atom() {
    // Twelve equal buckets: literals take three, classes two, boundaries two, and each other kind
    // one.
    switch (pick(12)) {
      case 0:
      case 1:
      case 2:
        return literal();
      case 3:
        return ".";
      case 4:
        return perl();
      case 5:
        return property();
      case 6:
      case 7:
        return char_class();
      case 8:
        // At depth three a group would nest too far, so a literal takes its place.
        return depth_ < 3 ? group() : literal();
      case 9: {
        static const char* const kAnchors[] = {"^", "$", "\\A", "\\z"};
        return one_of(kAnchors);
      }
      case 10:
      case 11: {
        // "\\b" is listed twice to double its weight; "(?-u:\\b)" is the ASCII-only boundary.
        static const char* const kBoundaries[] = {"\\b", "\\b", "\\B", "(?-u:\\b)"};
        return one_of(kBoundaries);
      }
    }
    return "a";
  }

  std::string literal() {
    // Includes case-folding specials (Kelvin sign, sharp s, final sigma, dotted and dotless i), a
    // lone combining accent, e followed by an accent, half-width kana, and escaped forms.
    static const char* const kLiterals[] = {
        "a", "b", "k", "K", "x", "s", "0", "7", "_", "-", "\\.", "@", "가", "한", "글", "Ａ",
        "１", "é", "e\u0301", "\u0301", "σ", "Σ", "ς", "ß", "ẞ", "\u212A", "İ", "ı", "ﾊ", "ﾞ",
        "\\x{AC00}", "\\u{FF21}", "\\n", "\\t", "\\ ", "東", "٣", "①"};
    return one_of(kLiterals);
  }

  std::string perl() {
    static const char* const kPerl[] = {"\\d", "\\D", "\\s", "\\S", "\\w", "\\W"};
    return one_of(kPerl);
  }

  std::string property() {
    static const char* const kNames[] = {
        "L",         "Lu",        "Ll",           "Lt",           "Letter",       "Uppercase_Letter",
        "gc=Lu",     "gc:Ll",     "General_Category=Nd",          "N",            "Nd",
        "Hangul",    "sc=Hangul", "scx=Hangul",   "Katakana",     "scx=Katakana", "Han",
        "Latin",     "Greek",     "Common",       "Alphabetic",   "White_Space",  "Any",
        "ASCII",     "Assigned",  "M",            "Mn",           "Pc",           "Lowercase",
        "Uppercase", "Emoji",     "Script=Latin", "is_alphabetic", "decimal number",
        "Cased_Letter", "Zs",     "Nl",           "No"};
    // 80 in 100 are \p and the rest \P. One in ten uses the braceless one-letter form such as \pL.
    std::string out = chance(80) ? "\\p" : "\\P";
    if (chance(10)) return out + (chance(50) ? "L" : "N");
    return out + "{" + one_of(kNames) + "}";
  }

  std::string class_item() {
    switch (pick(9)) {
      case 0: {
        static const char* const kRanges[] = {"a-z", "A-Z", "0-9", "가-힣", "α-ω", "a-f", "ａ-ｚ", "\\x00-\\x7F"};
        return one_of(kRanges);
      }
      case 1:
      case 2: {
        static const char* const kChars[] = {"a", "k", "K", "x", "_", "-", "\\-", "가", "글",
                                             "σ", "ß", "\u212A", "é", "1", "١", " ", "\\]", "\\["};
        return one_of(kChars);
      }
      case 3:
        return perl();
      case 4:
        return property();
      case 5: {
        static const char* const kPosix[] = {"[:alpha:]", "[:^alpha:]", "[:digit:]", "[:^digit:]",
                                             "[:word:]", "[:space:]", "[:upper:]", "[:punct:]"};
        return one_of(kPosix);
      }
      case 6:
        // The comma expression raises depth_ before nested_class runs, and nested_class lowers it
        // again afterwards. At depth three a plain "b" is used instead.
        return depth_ < 3 ? (++depth_, nested_class()) : "b";
      default:
        return "c";
    }
  }

  std::string nested_class() {
    std::string out = char_class_body();
    --depth_;
    return out;
  }

  std::string char_class_body() {
    std::string out = "[";
    if (chance(25)) out += "^";
    auto items = [&] {
      std::string s;
      const std::uint32_t n = 1 + pick(3);
      for (std::uint32_t i = 0; i < n; ++i) s += space() + class_item();
      return s;
    };
    out += items();
    // 30 class bodies in 100 join two runs of items with intersection, difference or symmetric
    // difference.
    if (chance(30)) {
      static const char* const kOps[] = {"&&", "--", "~~"};
      out += one_of(kOps);
      out += items();
    }
    return out + space() + "]";
  }

  // A top-level class does not raise depth_, so its nested classes count from the depth of the
  // enclosing group.
  std::string char_class() { return char_class_body(); }

  std::string group() {
    ++depth_;
    static const char* const kOpen[] = {"(", "(?:", "(?P<", "(?i:", "(?-i:", "(?s:", "(?m:",
                                        "(?x:", "(?U:", "(?i)"};
    std::string open = one_of(kOpen);
    std::string out;
    const bool saved = verbose_;
    // "(?i)" is a bare flag setting with no closing bracket, so the depth raised above is undone
    // at once.
    if (open == "(?i)") {
      --depth_;
      return open;  // flags for the rest of the enclosing group
    }
    // Names run g1, g2 and so on in order of generation, unique within one pattern because
    // pattern() resets groups_.
    if (open == "(?P<") open += "g" + std::to_string(++groups_) + ">";
    // x applies only inside this group; saved is restored after the group is built, so blanks stop
    // where the group ends.
    if (open == "(?x:") verbose_ = true;
    out = open + alternation() + space() + ")";
    verbose_ = saved;
    --depth_;
    return out;
  }

  std::mt19937 rng_;
  int depth_ = 0;
  int groups_ = 0;
  bool verbose_ = false;
};

// Four fixed texts always come first, then random strings of 0 to 23 atoms until count is reached.
// A count below four still returns the four. The plain blank is listed twice to weight it.
std::vector<std::string> random_texts(std::size_t count, std::uint32_t seed) {
  static const char* const kAtoms[] = {
      "a", "b", "k", "K", "x", "s", "S", "0", "7", "_", "-", ".", "@", " ", " ", "\n", "\t", "\r",
      "가", "한", "글", "로", "Ａ", "ｂ", "１", "é", "e", "\u0301", "σ", "Σ", "ς", "ß", "ẞ",
      "\u212A", "İ", "i", "ı", "ﾊ", "ﾝ", "ﾞ", "カ", "ア", "東", "京", "\u3000", "\u00A0", "٣", "①",
      "Ⓐ", "‿", "\u200D", "🙂", "Ǆ", "ǅ", "α", "ω", "1", "2", "3", "4"};
  std::mt19937 rng(seed);
  std::vector<std::string> out = {
      "",
      "홍길동 010-1234-5678 a.b@example.com 사번 EMP-123456",
      "ＡＢＣ１２３　ｕｓｅｒ＠ｅｘａｍｐｌｅ．ｃｏｍ 전각",
      "Straße STRASSE ſ K k \u212A ΣΑΣ σας café cafe\u0301",
  };
  while (out.size() < count) {
    std::string t;
    const std::uint32_t n = rng() % 24;
    for (std::uint32_t j = 0; j < n; ++j) t += kAtoms[rng() % std::size(kAtoms)];
    out.push_back(std::move(t));
  }
  return out;
}

// Newlines become \n. Other control bytes and DEL become \x plus two hex digits, so \r (0x0D)
// becomes \x0d. Bytes from 0x80 up pass unchanged, so UTF-8 text stays readable in failure
// messages.
std::string escaped(std::string_view s) {
  std::string out;
  for (unsigned char c : s) {
    if (c == '\n') {
      out += "\\n";
    } else if (c < 0x20 || c == 0x7F) {
      static const char* const kHex = "0123456789abcdef";
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// Five fixed seeds of 500 patterns each, so that the parts run side by side.
class DialectDifferential : public testing::TestWithParam<std::uint32_t> {};

TEST_P(DialectDifferential, RandomPatternsOnRandomTexts) {
  ORVIK_REQUIRE_PEER(orvik_detection_test::missing_dialect_oracle());
  const std::uint32_t kSeed = GetParam();
  constexpr std::size_t kPatterns = 500;
  PatternGenerator generate(kSeed);
  std::vector<std::string> patterns;
  for (std::size_t i = 0; i < kPatterns; ++i) patterns.push_back(generate.pattern());
  const std::vector<std::string> texts = random_texts(40, kSeed);
  // The reference engine runs once for all patterns and texts; the size check guards every later
  // expected[p] lookup.
  const auto expected = orvik_detection_test::run_dialect_oracle(patterns, texts);
  ASSERT_EQ(expected.size(), patterns.size());

  std::size_t accepted = 0, failures = 0;
  // Stops after five failing patterns to bound the output.
  for (std::size_t p = 0; p < patterns.size() && failures < 5; ++p) {
    const std::string& pattern = patterns[p];
    const auto& want = expected[p];
    auto compiled = UnicodeRegex::compile(pattern);
    // The reference reports that the pattern could match part of a character; ours must refuse it
    // with an error naming invalid UTF-8.
    if (want.splits_characters) {
      // Refused: its spans would cut characters.
      if (compiled || compiled.error().find("invalid UTF-8") == std::string::npos) {
        ++failures;
        ADD_FAILURE() << "seed " << kSeed << ", pattern " << p << ": " << escaped(pattern)
                      << "\n  can match a part of a character but is not refused as such";
      }
      continue;
    }
    // The reference refuses the pattern: our error, with newlines turned to blanks, must equal its
    // text. "(accepted)" makes a pattern we compiled show up as a mismatch.
    if (!want.error.empty()) {
      std::string ours = compiled ? std::string("(accepted)") : compiled.error();
      std::replace(ours.begin(), ours.end(), '\n', ' ');
      if (ours != want.error) {
        ++failures;
        ADD_FAILURE() << "seed " << kSeed << ", pattern " << p << ": " << escaped(pattern)
                      << "\n  reference refuses: " << want.error << "\n  ours: " << ours;
      }
      continue;
    }
    if (!compiled) {
      ++failures;
      ADD_FAILURE() << "seed " << kSeed << ", pattern " << p << ": " << escaped(pattern)
                    << "\n  accepted by the reference, refused by ours: " << compiled.error();
      continue;
    }
    ++accepted;
    // The organisation-rule detector runs the same search as the whole-match
    // iteration; a sample of the patterns checks that it reports it as is.
    const bool as_org_rule = p % 8 == 0;
    PrivacyPolicy policy;
    policy.org_rules.push_back(OrgRule{"org.random", pattern, 1, 1 << 20, true});
    for (std::size_t t = 0; t < texts.size(); ++t) {
      const std::string& text = texts[t];
      std::vector<OracleMatch> all, whole;
      for (RegexMatches it(*compiled, text); it.next();) {
        OracleMatch m;
        // Group 0 is the whole match, so g runs up to and including group_count().
        for (std::size_t g = 0; g <= compiled->group_count(); ++g) m.push_back(it.match().group(g));
        all.push_back(std::move(m));
      }
      for (RegexMatches it(*compiled, text, 0, RegexMatches::Groups::WholeMatchOnly); it.next();)
        whole.push_back({it.match().span()});
      const std::string want_all = show(want.per_text[t]);
      const std::string want_whole = show(whole_only(want.per_text[t]));
      std::vector<DetectorResult> found;
      std::expected<void, PrivacyPolicyError> r;
      // For patterns that are not sampled, org is preset to the reference's whole matches and r
      // keeps its default value, so the organisation part of the check below passes.
      std::vector<OracleMatch> org = whole_only(want.per_text[t]);
      if (as_org_rule) {
        r = detectors::org_rules::detect_org_rules(text, policy, found);
        org.clear();
        for (const auto& d : found) org.push_back({Span{d.start, d.end}});
      }
      // Any one mismatch counts the pattern once. The break skips its remaining texts, so one bad
      // pattern adds a single failure.
      if (show(all) != want_all || show(whole) != want_whole || !r || show(org) != want_whole) {
        ++failures;
        ADD_FAILURE() << "seed " << kSeed << ", pattern " << p << ": " << escaped(pattern)
                      << "\n  text: " << escaped(text) << "\n  reference:     " << want_all
                      << "\n  groups:        " << show(all) << "\n  whole match:   " << show(whole)
                      << "\n  organisation:  " << (r ? show(org) : r.error().message);
        break;
      }
    }
  }
  // The generator must exercise the engine, not only its refusals.
  EXPECT_GT(accepted, kPatterns / 2);
  // Records the number of accepted patterns in the test's report output.
  RecordProperty("accepted_patterns", static_cast<int>(accepted));
}

// Each seed drives both the pattern generator and random_texts, so each instance runs its own
// patterns on its own texts.
INSTANTIATE_TEST_SUITE_P(Seeds, DialectDifferential,
                         testing::Values(20240519u, 1u, 77u, 4099u, 918273u));

}  // namespace
