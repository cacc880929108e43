/*
 * Checks the AhoCorasick byte-pattern matcher against independent searches. naive finds every
 * occurrence by brute force and sorts the list with report_order, the order that find_overlapping
 * must produce, so the two lists can be compared with ==. Random rounds cover several alphabets,
 * including all 256 byte values and duplicate patterns, and the ASCII case-insensitive mode is
 * checked against a naive search of the lowered text. Fixed cases cover the empty pattern and
 * nested Korean words. A python3 run of bytes.find serves as a second, outside reference.
 */
#include "privacy/aho_corasick.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>

#include "support/child.h"
#include "support/temp_dir.h"

namespace {

using orvik_runtime::privacy::AhoCorasick;
using orvik_runtime::privacy::LiteralMatch;

// Increasing end; at one end longer first; equal spans by pattern number.
bool report_order(const LiteralMatch& a, const LiteralMatch& b) {
  if (a.end != b.end) return a.end < b.end;
  if (a.start != b.start) return a.start < b.start;
  return a.pattern < b.pattern;
}

// A LiteralMatch is built as {pattern, start, end}, which is also how the expected vectors below
// are written.
std::vector<LiteralMatch> naive(const std::vector<std::string>& patterns, std::string_view text) {
  std::vector<LiteralMatch> out;
  for (std::size_t p = 0; p < patterns.size(); ++p)
    for (std::size_t s = 0; s + patterns[p].size() <= text.size(); ++s)
      if (text.compare(s, patterns[p].size(), patterns[p]) == 0) out.push_back({p, s, s + patterns[p].size()});
  std::sort(out.begin(), out.end(), report_order);
  return out;
}

std::string random_text(std::mt19937& rng, std::string_view alphabet, std::size_t len) {
  // Callers always pass a non-empty alphabet, and each character is drawn uniformly from positions
  // 0..size-1.
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::string s;
  for (std::size_t i = 0; i < len; ++i) s.push_back(alphabet[pick(rng)]);
  return s;
}

TEST(AhoCorasick, MatchesNaiveSearchOnRandomInputs) {
  // A fixed seed makes every round reproducible, and a failure names its round.
  std::mt19937 rng(20261213);
  struct Alphabet {
    std::string chars;
    std::size_t max_pattern;
  };
  std::string all_bytes;
  for (int b = 0; b < 256; ++b) all_bytes.push_back(static_cast<char>(b));
  // max_pattern shrinks as the alphabet grows so that patterns still occur in texts of at most 120
  // bytes. A 6-letter pattern over "ab" hits a given offset with chance 1/64, but over 256 bytes
  // even 3 bytes give about 1 in 16 million.
  const std::vector<Alphabet> alphabets{{"ab", 6}, {"abc", 5}, {"abcdefgh", 4}, {all_bytes, 3}};
  for (const Alphabet& a : alphabets) {
    for (int round = 0; round < 200; ++round) {
      std::uniform_int_distribution<int> count(1, 12);
      std::uniform_int_distribution<std::size_t> plen(1, a.max_pattern);
      std::vector<std::string> patterns;
      int n = count(rng);
      for (int i = 0; i < n; ++i) patterns.push_back(random_text(rng, a.chars, plen(rng)));
      // The duplicate must be reported under both pattern numbers at each occurrence, as naive
      // does.
      if (round % 7 == 0) patterns.push_back(patterns.front());  // a duplicate pattern
      std::string text = random_text(rng, a.chars, std::uniform_int_distribution<std::size_t>(0, 120)(rng));
      AhoCorasick ac{std::span<const std::string>(patterns)};
      ASSERT_EQ(ac.find_overlapping(text), naive(patterns, text)) << "round " << round;
    }
  }
}

// Without case, a letter of a pattern matches both cases of itself, and
// every other byte (digits, punctuation, UTF-8) only itself: the same as a
// naive search of the text with its ASCII letters lowered.
TEST(AhoCorasick, AsciiCaseInsensitiveMatchesNaiveSearchOfLoweredText) {
  std::mt19937 rng(20240618);
  // Upper and lower letters, the punctuation bytes just outside the A–Z and a–z ranges, digits,
  // and non-ASCII bytes. Only the letters may fold.
  const std::string chars = std::string("aAbBzZ_[`@{09") + "\xC5\xBF\xE2\x84\xAA";
  for (int round = 0; round < 400; ++round) {
    std::vector<std::string> patterns;
    const int n = 1 + static_cast<int>(rng() % 8);
    for (int i = 0; i < n; ++i) {
      std::string p = random_text(rng, chars, 1 + rng() % 4);
      // The patterns are lowered first because the oracle compares them with lowered text, where
      // an uppercase pattern byte could never match.
      std::transform(p.begin(), p.end(), p.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
      });
      patterns.push_back(p);
    }
    const std::string text = random_text(rng, chars, rng() % 80);
    std::string lowered = text;
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), [](char c) {
      return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
    });
    const std::vector<std::string_view> views(patterns.begin(), patterns.end());
    // The second argument turns on ASCII case-insensitive matching.
    const AhoCorasick ac(views, true);
    ASSERT_EQ(ac.find_overlapping(text), naive(patterns, lowered)) << "round " << round;
  }
}

TEST(AhoCorasick, EmptyPatternOccursAtEveryOffset) {
  std::vector<std::string> patterns{"", "ab"};
  AhoCorasick ac{std::span<const std::string>(patterns)};
  // On "abx" the empty pattern matches at offsets 0 through 3. "ab" ends at 2, and at end 2 its
  // start 0 comes before the empty match's start 2. Empty text still yields one empty match at 0.
  std::vector<LiteralMatch> want{{0, 0, 0}, {0, 1, 1}, {1, 0, 2}, {0, 2, 2}, {0, 3, 3}};
  EXPECT_EQ(ac.find_overlapping("abx"), want);
  EXPECT_EQ(ac.find_overlapping(""), (std::vector<LiteralMatch>{{0, 0, 0}}));
}

TEST(AhoCorasick, ReportsNestedAndOverlappingOccurrences) {
  // Korean words share UTF-8 lead bytes; comparison is exact bytes.
  std::vector<std::string> patterns{"해병대", "해병", "병대", "대"};
  AhoCorasick ac{std::span<const std::string>(patterns)};
  // 해병 (0..6) ends first. At end 9 the matches go by start: 해병대 at 0, 병대 at 3, 대 at 6.
  std::vector<LiteralMatch> want{{1, 0, 6}, {0, 0, 9}, {2, 3, 9}, {3, 6, 9}};
  EXPECT_EQ(ac.find_overlapping("해병대"), want);
  EXPECT_TRUE(ac.find_overlapping("해벙대").size() == 1);  // only 대
}

// Python's own bytes.find as an independent peer over the same inputs.
TEST(AhoCorasick, AgreesWithPythonFind) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("python3", "Debian package python3"));
  std::mt19937 rng(7);
  orvik_test::TempDir dir;
  std::ostringstream input;
  std::vector<std::vector<std::string>> all_patterns;
  std::vector<std::string> texts;
  for (int round = 0; round < 40; ++round) {
    std::vector<std::string> patterns;
    // random_text picks single bytes, so patterns and texts are arbitrary byte strings that can
    // split a multi-byte sequence. Pattern lengths cycle from 1 to 4.
    for (int i = 0; i < 8; ++i) patterns.push_back(random_text(rng, "xyz\xea\xb0\x80", 1 + i % 4));
    std::string text = random_text(rng, "xyz\xea\xb0\x80", 300);
    all_patterns.push_back(patterns);
    texts.push_back(text);
  }
  // Hex keeps arbitrary bytes, newlines included, safe on a text line. Each byte becomes two
  // lowercase digits, so 'x' is "78".
  auto hex = [](std::string_view s) {
    static const char* d = "0123456789abcdef";
    std::string h;
    for (unsigned char c : s) {
      h.push_back(d[c >> 4]);
      h.push_back(d[c & 15]);
    }
    return h;
  };
  for (std::size_t r = 0; r < texts.size(); ++r) {
    input << hex(texts[r]);
    for (const auto& p : all_patterns[r]) input << ' ' << hex(p);
    input << '\n';
  }
  orvik_test::write_file(dir / "input.txt", input.str());
  // The script stores (end, start, pattern) so that the sort follows report_order, then prints
  // start:end:pattern. Restarting find at i + 1 lets it find overlapping occurrences too.
  const std::string script = R"(
import sys
for line in open(sys.argv[1]):
    parts = line.split()
    text = bytes.fromhex(parts[0])
    found = []
    for p, h in enumerate(parts[1:]):
        pat = bytes.fromhex(h)
        i = text.find(pat)
        while i != -1:
            found.append((i + len(pat), i, p))
            i = text.find(pat, i + 1)
    found.sort(key=lambda t: (t[0], t[1], t[2]))
    print(' '.join('%d:%d:%d' % (s, e, p) for e, s, p in found))
)";
  orvik_test::write_file(dir / "peer.py", script);
  auto out = orvik_test::run({"python3", (dir / "peer.py").string(), (dir / "input.txt").string()});
  ASSERT_EQ(out.exit_code, 0) << out.stderr_data;
  std::istringstream lines(out.stdout_data);
  std::string line;
  for (std::size_t r = 0; r < texts.size(); ++r) {
    ASSERT_TRUE(std::getline(lines, line));
    AhoCorasick ac{std::span<const std::string>(all_patterns[r])};
    std::string ours;
    for (const auto& m : ac.find_overlapping(texts[r])) {
      if (!ours.empty()) ours += ' ';
      // The line is built in the same start:end:pattern format, space-joined. No matches gives an
      // empty line, which equals Python's empty join.
      ours += std::to_string(m.start) + ":" + std::to_string(m.end) + ":" + std::to_string(m.pattern);
    }
    EXPECT_EQ(ours, line) << "round " << r;
  }
}

}  // namespace
