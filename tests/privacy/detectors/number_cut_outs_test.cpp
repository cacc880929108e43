// The rules that make a candidate cut out of a rejected digit run one
// written value, each on the smallest text that shows it.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "privacy/detectors/number_cut_outs.h"

namespace {

using namespace orvik_runtime::privacy;
using namespace orvik_runtime::privacy::detectors::cut_outs;

constexpr std::string_view kCardWords[] = {"카드", "card"};
constexpr ValueForm kCard{{13, 19, 1, 4, false}, kCardWords};
constexpr ValueForm kPhone{{8, 15, 1, 3, true}, {}};

struct Case {
  std::string text;
  std::string candidate;  // its first occurrence in the text
  const ValueForm* form;
  bool one_value;
  const char* why;
};

TEST(NumberCutOuts, ReadsACandidateInItsPlace) {
  const Case cases[] = {
      {"30 4532 0151 1283 0366", "4532 0151 1283 0366", &kCard, true, "an age of another length"},
      {"2024 4532 0151 1283 0366", "4532 0151 1283 0366", &kCard, false, "a lone group before"},
      {"2024 4532 0151 1283 0366", "2024 4532 0151 1283", &kCard, false, "a lone group after"},
      {"카드 4532 0151 1283 0366 2024", "4532 0151 1283 0366", &kCard, true, "a kind word right before"},
      {"카드 7 4532 0151 1283 0366 2024", "4532 0151 1283 0366", &kCard, false, "a figure after the word"},
      {"9-3101 4532 0151 1283 0366", "4532 0151 1283 0366", &kCard, true, "the group ends another value"},
      {"4532 0151 1283 0366 0900-1830", "4532 0151 1283 0366", &kCard, true, "the group starts another value"},
      {"4532-0151 1283-0366", "4532-0151 1283-0366", &kCard, false, "two kinds of separator"},
      {"4532  0151  1283  0366", "4532  0151  1283  0366", &kCard, false, "two blanks are no separator"},
      {"644-1831-5557", "1831-5557", &kPhone, false, "a hyphen before ties it to 644"},
      {"1830 1588-1234", "1830 1588", &kPhone, false, "a hyphen after ties it to 1234"},
      {"1830 1588-1234", "1588-1234", &kPhone, true, "a blank does not tie"},
      {"v1.2016 2017", "2016 2017", &kPhone, false, "a dot ties"},
      {"1330~1630 1400", "1630 1400", &kPhone, false, "a tilde ties"},
      {"0600 - 1640 1140", "1640 1140", &kPhone, false, "a spaced hyphen ties a figure"},
      {"5678 - 02-123-4567", "02-123-4567", &kPhone, false, "the spaced hyphen ties the figure 5678"},
      {"010-1234-5678 - 02-123-4567", "02-123-4567", &kPhone, true, "but not a value's last group"},
      {"1828 (2015", "1828 (2015", &kPhone, false, "a bracket inside"},
      {"30 (02) 1234-5678", "(02) 1234-5678", &kPhone, true, "an area code in brackets"},
      {"30 +82 10 1234 5678", "+82 10 1234 5678", &kPhone, true, "a plus sets it off"},
      {"1119 - 1571 - 1589", "1571 - 1589", &kPhone, false, "blank and hyphen mixed"},
      {"12345", "2345", &kPhone, false, "a digit touches it"},
  };
  for (const Case& c : cases) {
    const std::size_t at = c.text.find(c.candidate);
    ASSERT_NE(at, std::string::npos) << c.text;
    const Span span{at, at + c.candidate.size()};
    EXPECT_EQ(read_in_place(c.text, span, *c.form).one_value, c.one_value) << c.why << ": [" << c.text << "]";
  }
}

TEST(NumberCutOuts, TheShiftedWindowOfAValueBesideALoneGroup) {
  const std::string text = "카드 4532 0151 1283 0366 2024";
  const std::size_t at = text.find("4532");
  const Reading reading = read_in_place(text, Span{at, at + 19}, kCard);
  ASSERT_TRUE(reading.one_value);
  ASSERT_TRUE(reading.shifted.has_value());
  EXPECT_EQ(text.substr(reading.shifted->start, reading.shifted->size()), "0151 1283 0366 2024");
}

TEST(NumberCutOuts, PrefixesComeLongestFirst) {
  // The longest prefix keeps every group a value may have ("123-456789-01"
  // is the account "123-456789-01-012" without its last group).
  const std::string text = "123-456789-01-012 30";
  const CutOutBounds account{11, 14, 3, 5, false};
  const std::vector<std::size_t> ends = prefix_ends(text, Span{0, text.size()}, " -", account);
  ASSERT_EQ(ends.size(), 2u);
  EXPECT_EQ(text.substr(0, ends[0]), "123-456789-01-012");
  EXPECT_EQ(text.substr(0, ends[1]), "123-456789-01");
}

TEST(NumberCutOuts, GroupStartsThatCannotBeginAValue) {
  const struct {
    std::string text;
    std::size_t start;
    bool may;
  } cases[] = {
      {"1 1 1 1 1", 2, false},        // a row of one-digit figures
      {"1234 1234 1234", 5, false},   // a row of four-digit figures
      {"3101 4532 0151", 5, false},   // the group before is a lone figure
      {"9-3101 4532 0151", 7, true},  // ... unless it ends another value
      {"644-1831-5557", 4, false},    // tied by a hyphen
      {"(02) 1234", 1, true},         // a bracketed area code
      {"12 4532015112830366", 3, true},  // a value of one group
  };
  for (const auto& c : cases)
    EXPECT_EQ(may_begin_value(c.text, c.start, kCard, 0), c.may) << "[" << c.text << "] at " << c.start;
}

}  // namespace
