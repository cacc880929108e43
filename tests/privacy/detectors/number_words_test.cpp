// The words around digits, as tables: a text, a place in it, and the role
// of what stands there (a unit, an ending, a word of a kind glued before a
// number, a word of a list ending at the place).
#include <gtest/gtest.h>

#include <string_view>

#include "privacy/detectors/number_words.h"

namespace {

using namespace orvik_runtime::privacy::detectors::number_words;

// "|" marks the place; it is taken out of the text.
struct Placed {
  std::string text;
  std::size_t at;
};
Placed placed(std::string_view marked) {
  const std::size_t at = marked.find('|');
  EXPECT_NE(at, std::string_view::npos) << marked;
  std::string text(marked);
  text.erase(at, 1);
  return {text, at};
}

TEST(NumberWords, AFigureCarriesAUnitOrAnEnding) {
  struct Case {
    std::string_view marked;  // "|" right after the figure
    bool glued_unit, unit_word;
    std::string_view why;
  };
  const Case cases[] = {
      {"3|층", true, false, "a unit glued after it"},
      {"3500|원", true, false, "a currency"},
      {"12|%", true, false, "a mark that is a unit"},
      {"5|kg", true, false, "an ASCII unit"},
      {"5|kgs", false, false, "... not inside a longer word"},
      {"4323|인데", false, false, "any other syllable is an ending"},
      {"3|인", false, false, "... \"인\" too, which begins endings far more often"},
      {"3500| won", false, true, "a currency word a blank after it"},
      {"3| 건", false, true, "a counter word"},
      {"3500| wonder", false, false, "... a whole word"},
      {"3| 건물", false, false, "... a whole Korean word"},
  };
  for (const Case& c : cases) {
    const Placed p = placed(c.marked);
    EXPECT_EQ(unit_glued_after(p.text, p.at), c.glued_unit) << c.marked << ": " << c.why;
    EXPECT_EQ(unit_word_after(p.text, p.at), c.unit_word) << c.marked << ": " << c.why;
  }
  EXPECT_TRUE(currency_sign_before("$1200", 1));
  EXPECT_TRUE(currency_sign_before("\u20A93000", 3));
  EXPECT_FALSE(currency_sign_before("#1200", 1));
}

TEST(NumberWords, AWordOfATelephoneNumbersKindGluedBeforeIt) {
  struct Case {
    std::string_view marked;  // "|" right before the digits
    GluedWord want;
    std::string_view why;
  };
  const Case cases[] = {
      {"TEL|010-1234-5678", GluedWord::Word, "a word of its own"},
      {"tel|010-1234-5678", GluedWord::Word, "in either case"},
      {"mobile_|010-1234-5678", GluedWord::Word, "with \"_\""},
      {"연락처 HP|1588-1234", GluedWord::Abbreviation, "a letter or two that begins model codes as often"},
      {"T|2024-1231", GluedWord::Abbreviation, "... \"T\""},
      {"HOTEL|010-1234-5678", GluedWord::None, "the end of a longer word"},
      {"my_TEL|010-1234-5678", GluedWord::None, "the end of a word joined by \"_\""},
      {"2TEL|010-1234-5678", GluedWord::None, "... or glued to digits"},
      {"SM|1588-1234", GluedWord::None, "no word of the kind"},
      {"|010-1234-5678", GluedWord::None, "nothing before it"},
  };
  for (const Case& c : cases) {
    const Placed p = placed(c.marked);
    EXPECT_EQ(phone_word_glued_before(p.text, p.at), c.want) << c.marked << ": " << c.why;
  }
}

TEST(NumberWords, AWordOfAListEndsAtAPlace) {
  constexpr std::string_view kWords[] = {"card", "카드"};
  struct Case {
    std::string_view marked;  // "|" where the word would end
    std::size_t limit;
    std::size_t want;
  };
  const Case cases[] = {
      {"card|", 0, 4},  {"CARD|", 0, 4},    {"discard|", 0, 0}, {"my card|", 3, 4},
      {"my card|", 4, 0}, {"신용카드|", 0, 6}, {"카드번호|", 0, 0},
  };
  for (const Case& c : cases) {
    const Placed p = placed(c.marked);
    EXPECT_EQ(word_ending_at(p.text, p.at, kWords, c.limit), c.want) << c.marked << " from " << c.limit;
  }
}

}  // namespace
