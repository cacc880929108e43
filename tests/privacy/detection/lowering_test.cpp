// Lower-casing of the context windows: Hangul and other caseless text is
// copied through in stretches, so the cases below sit at the edges of those
// stretches (the lead bytes shared by Hangul and cased characters, invalid
// bytes, full mappings that lengthen the text).
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

#include "privacy/detectors/context.h"
#include "privacy/unicode_regex.h"

namespace {

using orvik_runtime::privacy::to_lower_unicode;
using orvik_runtime::privacy::to_lower_unicode_into;

TEST(UnicodeLowering, TableOfTexts) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"", ""},
      {"ABC가나다xyz", "abc가나다xyz"},
      {"연락처 PHONE 번호", "연락처 phone 번호"},
      {"\u0130stanbul", "i\u0307stanbul"},             // one character becomes two
      {"\u03A3\u0391\u03A3", "\u03C3\u03B1\u03C3"},
      {"\uFF21\uFF22\uFF23", "\uFF41\uFF42\uFF43"},    // full-width letters
      {"\uA640\uA642가", "\uA641\uA643가"},             // cased, with Hangul's lead byte EA
      {"\uA8D0\uAC00\uD7A3\uD7B0", "\uA8D0\uAC00\uD7A3\uD7B0"},
      {"\u01C5\u01C4", "\u01C6\u01C6"},
      {"\xEB" "AB", "\xEB" "ab"},                      // a lead byte without its tail
      {"\xEA\xB0" "A", "\xEA\xB0" "a"},
      {"\xED\x9E", "\xED\x9E"},                        // cut off at the end
      {"Ä가Ö나Ü", "ä가ö나ü"},
      // ASCII and Hangul are lowered in place up to the first other
      // character; from there on the text is copied in stretches.
      {"ABC\u0130D가E", "abci\u0307d가e"},
      {"가A\u03A3B나C", "가a\u03C3b나c"},
      {"AB\xFF" "C", "ab\xFF" "c"},
      {"TEL\xEB", "tel\xEB"},
  };
  std::string reused = "left over from a previous window";
  for (const auto& c : cases) {
    EXPECT_EQ(to_lower_unicode(c.in), c.out) << c.in;
    to_lower_unicode_into(c.in, reused);
    EXPECT_EQ(reused, c.out) << c.in;
  }
}

}  // namespace

namespace {

using orvik_runtime::privacy::detectors::context::window_contains_any;
using orvik_runtime::privacy::detectors::context::WordSearch;

// Words are found from their third byte; the cases put that byte, and whole
// words, at the edges of the window and next to near misses.
TEST(ContextWords, WordOccursAnywhereInTheLoweredWindow) {
  using namespace std::string_view_literals;
  constexpr std::string_view words[] = {"계좌"sv, "rrn"sv, "은행"sv, "x"sv, "FRN"sv, "ab"sv};
  const struct {
    std::string_view window;
    bool found;
  } cases[] = {
      {"", false},
      {"계좌", true},                  // the whole window
      {"내 계좌로", true},
      {"계", false},                   // a word's first character only
      {"계조 계자 좌계", false},         // same first syllable or same bytes, other order
      {"국민은행 입금", true},
      {"\xea\xb3\x84\xec\xa2", false}, // "계좌" cut inside its last character
      {"abc rrn", true},               // at the very end
      {"rrnabc", true},                // at the very start
      {"rr n rn r", false},
      {"frn", true},                   // a list word in upper case is lowered
      {"yy", false},
      {"xyz", true},                   // one-byte word
      {"zab", true},                   // two-byte word
  };
  const WordSearch search(words);
  for (const auto& c : cases) {
    EXPECT_EQ(window_contains_any(c.window, words), c.found) << c.window;
    EXPECT_EQ(search.occurs_in(c.window), c.found) << c.window;
  }
}

// The automaton built once answers as the search word by word, on windows
// drawn from pieces of the words, their bytes and near misses.
TEST(ContextWords, TheSearchBuiltOnceAgreesWithTheSearchWordByWord) {
  using namespace std::string_view_literals;
  constexpr std::string_view words[] = {"build"sv, "build id"sv, "릴리즈"sv, "로그 코드"sv, "접수"sv,
                                        "접수번호"sv, "sku"sv, "joined the chat"sv, "TEL"sv};
  constexpr std::string_view pieces[] = {"build"sv, "buil"sv, "d"sv,    " "sv,   "id"sv,   "릴리"sv, "즈"sv,
                                         "로그"sv,  "코드"sv, "접"sv,   "수"sv,  "번호"sv, "sk"sv,   "u"sv,
                                         "joined"sv, "the"sv, "chat"sv, "tel"sv, "\xec"sv, "\xa0"sv, "1"sv};
  const WordSearch search(words);
  std::mt19937 random(2024);
  for (int i = 0; i < 20000; ++i) {
    std::string window;
    const int count = static_cast<int>(random() % 8);
    for (int k = 0; k < count; ++k) window += pieces[random() % std::size(pieces)];
    ASSERT_EQ(search.occurs_in(window), window_contains_any(window, words)) << window;
  }
}

}  // namespace
