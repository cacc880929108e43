// The items around digits, as tables: a text and a place in it, and what
// stands there: what ties digits into one unit, what makes a time, a range
// of hours or a figure with a unit, which groups stand alone and which are
// written alike along a row. The items a pass reads once give the answers
// of the text alone, whatever the order of the questions.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "privacy/detectors/number_items.h"

namespace {

using namespace orvik_runtime::privacy;
using namespace orvik_runtime::privacy::detectors::cut_outs;

// The span of the first occurrence of `part` in `text`.
Span span_of(const std::string& text, const std::string& part) {
  const std::size_t at = text.find(part);
  EXPECT_NE(at, std::string::npos) << part << " in " << text;
  return Span{at, at + part.size()};
}

TEST(NumberItems, WhatTiesTwoGroups) {
  const struct {
    std::string text;
    std::string mark;  // the mark after this text's first occurrence
    bool ties;
    const char* why;
  } cases[] = {
      {"010-1234", "010", true, "a hyphen"},
      {"2016.2017", "2016", true, "a dot"},
      {"453,682", "453", true, "a comma between thousands"},
      {"4532,0151", "4532", false, "four digits before a comma are no thousands"},
      {"453,6821", "453", false, "nor four after it"},
      {"9:05", "9", true, "a colon in a time"},
      {"01:03:02", "01", true, "... of three parts"},
      {"1:010", "1", false, "three digits after a colon are no minutes"},
      {"97:02", "97", false, "97 is no hour nor minute"},
      {"T1:02", "T1", false, "an hour glued to a letter is a label's number"},
      {"사무실3:02", "사무실3", false, "... to a syllable"},
      {"#10:02", "#10", false, "... after \"#\""},
      {"No.3:02", "No.3", false, "... or a dot after a letter"},
      {"2024-10-04:02", "2024-10-04", false, "the end of a date is no hour"},
      {"v5.4.7:02", "v5.4.7", false, "nor the end of a version"},
      {"2024-05-06T12:02", "2024-05-06T12", true, "a date's T leaves the hour alone"},
      {"09:00-18:00", "09:00-18", true, "so does a range's hyphen"},
      {"1:02-856-4059", "1", false, "minutes that go on as a value's groups"},
      {"10:02)998-7268", "10", false, "... past a bracket"},
      {"15:57:00.113", "15", true, "seconds with their fraction"},
      {"10/28", "10", true, "a slash in a date"},
      {"85/100", "85", true, "... or a fraction"},
      {"1588-1234/5", "1588-1234", false, "beside a longer written value"},
      {"010 2339 3970/010", "010 2339 3970", false, "beside a row's group of three or four"},
      {"5993 10/28", "5993 10", true, "two digits may be a month"},
      {"2024/05/06 010", "2024/05", true, "a date of three parts"},
      {"1588 1234", "1588", false, "a blank never ties"},
  };
  for (const auto& c : cases) {
    const Span before = span_of(c.text, c.mark);
    EXPECT_EQ(tied_after(c.text, before.end), c.ties) << c.why << ": [" << c.text << "]";
    EXPECT_EQ(tied_before(c.text, before.end + 1), c.ties) << c.why << ": [" << c.text << "]";
  }
}

TEST(NumberItems, TimesAndTheirParts) {
  const struct {
    std::string text;
    std::string part;  // a part of the time
    bool starts_a_later_part, ends_an_earlier_part;
  } cases[] = {
      {"01:03:02 5190", "02", true, false},  {"01:03:02 5190", "01", false, true},
      {"12:57.113 1412", "113", false, false}, {"15:57:00.113 1412", "113", true, false},
      {"T1:02 856", "02", false, false},     {"1:02-856", "02", false, false},
      {"24:03:02", "02", true, false},       {"25:03:02", "02", false, false},
      {"59:02", "02", true, false},          {"60:02", "02", false, false},
  };
  for (const auto& c : cases) {
    const Span part = span_of(c.text, c.part);
    EXPECT_EQ(time_part_at(c.text, part.start), c.starts_a_later_part) << "[" << c.text << "] " << c.part;
    EXPECT_EQ(time_part_until(c.text, part.end), c.ends_an_earlier_part) << "[" << c.text << "] " << c.part;
  }
}

TEST(NumberItems, RangesOfHours) {
  const struct {
    std::string text;
    std::string range;  // empty: none
  } cases[] = {
      {"0900-1800", "0900-1800"}, {"1520~1630", "1520~1630"},   {"0600 - 1640", "0600 - 1640"},
      {"0600 ~ 1640", "0600 ~ 1640"}, {"1800-0900", ""},        {"0900-1860", ""},
      {"5-0900-1800", ""},        {"0900-1800-5", ""},          {"0900-1800원", ""},
      {"$0900-1800", ""},         {"0900 -1800", ""},           {"09001-1800", ""},
  };
  for (const auto& c : cases) {
    const std::size_t first = c.text.find_first_of("0123456789");
    const std::size_t last = c.text.find_last_of("0123456789") + 1;
    const Span from = range_of_hours_from(c.text, first), to = range_of_hours_to(c.text, last);
    if (c.range.empty()) {
      EXPECT_FALSE(from.matched()) << c.text;
      EXPECT_FALSE(to.matched()) << c.text;
    } else {
      EXPECT_EQ(c.text.substr(from.start, from.size()), c.range) << c.text;
      EXPECT_EQ(c.text.substr(to.start, to.size()), c.range) << c.text;
    }
  }
}

TEST(NumberItems, WhichFiguresStandAlone) {
  const struct {
    std::string text;
    std::string figure;
    bool lone;
    const char* why;
  } cases[] = {
      {"2024 4532", "2024", true, "a figure between blanks"},
      {"9-3101 4532", "3101", false, "tied before"},
      {"3101-9 4532", "3101", false, "tied after"},
      {"(062)6812 4532", "6812", false, "an area code's number"},
      {"3500원 4532", "3500", false, "a unit glued after it"},
      {"3500 won 4532", "3500", false, "a unit word after it"},
      {"3500 wonder 4532", "3500", true, "... a whole word"},
      {"3500을 4532", "3500", true, "a particle is no unit"},
      {"$3500 4532", "3500", false, "a currency sign before it"},
      {"4323인데 4532", "4323", true, "\"인\" begins an ending, not a unit"},
      {"1550~1630 4532", "1630", false, "the end of a range of hours"},
      {"1550~1630 4532", "1550", false, "... and its start"},
      {"1630 4532", "1630", true, "four digits alone"},
      {"0427-1234 4532", "0427-1234", true, "a unit of two groups"},
      {"0427-1234원 4532", "0427-1234", false, "... with a unit after it"},
  };
  for (const auto& c : cases) {
    Items items(c.text);
    EXPECT_EQ(items.lone(span_of(c.text, c.figure)), c.lone) << c.why << ": [" << c.text << "]";
  }
}

TEST(NumberItems, GroupsWrittenAlikeAlongARow) {
  const struct {
    std::string text;
    std::string unit;
    std::size_t join, before, after;
  } cases[] = {
      {"1234 5678 9012 3456", "9012", 1, 2, 1},
      {"1234 - 5678 - 9012", "5678", 3, 1, 1},
      {"1234 - 5678 9012", "5678", 1, 0, 1},
      {"123 5678 9012 34567", "5678", 1, 0, 1},
      {"1234 5678-1 9012", "9012", 1, 0, 0},
      {"1234 5678원 9012", "9012", 1, 0, 0},
      {"1234 5678 9012", "1234", 3, 0, 0},
  };
  for (const auto& c : cases) {
    Items items(c.text);
    const Span unit = span_of(c.text, c.unit);
    EXPECT_EQ(items.alike_along(unit, c.join, false), c.before) << "[" << c.text << "] before " << c.unit;
    EXPECT_EQ(items.alike_along(unit, c.join, true), c.after) << "[" << c.text << "] after " << c.unit;
  }
  // A row counts up to the longest that is read; a unit of more than one
  // group is no group.
  std::string long_row = "1000";
  for (int i = 1; i < 40; ++i) long_row += " " + std::to_string(1000 + i);
  Items items(long_row);
  EXPECT_EQ(items.alike_along(span_of(long_row, "1020"), 1, false), kLongestRow);
  EXPECT_EQ(items.alike_along(span_of(long_row, "1020"), 1, true), kLongestRow);
  EXPECT_EQ(items.alike_along(Span{0, 9}, 1, true), std::string_view::npos);
}

TEST(NumberItems, ALongRowGoesOnPastTheReachOfALook) {
  auto figures = [](std::size_t count, std::string_view join) {
    std::string out = "2500";
    for (std::size_t i = 1; i < count; ++i) out += std::string(join) + std::to_string(2500 + 37 * i);
    return out;
  };
  const struct {
    std::string text;
    std::size_t at;      // the span's first group
    std::size_t reach;   // past the span's start
    bool long_row;
  } cases[] = {
      {figures(60, " "), 10, 140, true},
      {figures(60, " "), 250, 140, false},  // the row ends within reach
      {figures(60, " - "), 14, 140, true},
      {figures(12, " "), 10, 20, false},    // too few before it and within reach
      {figures(20, " "), 0, 90, true},     // sixteen groups and more up to the reach
      {figures(20, " "), 0, 60, false},    // fewer: a row that is read
  };
  for (const auto& c : cases) {
    Items items(c.text);
    const Span span{c.at, c.at + 4};
    EXPECT_EQ(items.in_a_long_row(span, c.at + c.reach), c.long_row) << "[" << c.text << "] at " << c.at;
  }
}

TEST(NumberItems, WhereAValueMayBegin) {
  auto card = [](std::string_view unit) { return !unit.empty() && unit[0] >= '3' && unit[0] <= '6'; };
  const struct {
    std::string text;
    bool begins;
  } cases[] = {
      {"0123 0456 4789 0123", true},
      {"0123 0456 0789 0123", false},
      {"0123 0456 (0789 0123", false},
      {"+0123 0456 0789 0123", false},
      {"0123 0456 07 0123 4", true},  // the last four bytes are read as far as the end
  };
  for (const auto& c : cases) {
    Items items(c.text);
    // Before the stretch is read, a value may begin anywhere; once it is
    // read, only where one does.
    EXPECT_TRUE(items.begins_between(0, c.text.size(), card)) << c.text;
    const std::size_t first = c.text.find_first_of("0123456789");
    items.lone(Span{first, first + 4});
    EXPECT_EQ(items.begins_between(0, c.text.size(), card), c.begins) << c.text;
  }
}

// A value of a kind that begins with a "+" or a "(" among words: the mark is
// found wherever it stands among the bytes that are read eight at a time.
TEST(NumberItems, AValueMayBeginAtAMarkAmongWords) {
  bool (*const after_plus)(std::string_view) = [](std::string_view unit) { return unit.starts_with('+'); };
  bool (*const after_bracket)(std::string_view) = [](std::string_view unit) { return unit.starts_with('('); };
  for (const auto& [mark, at_mark] : {std::pair{'+', after_plus}, std::pair{'(', after_bracket}}) {
    for (std::size_t words = 0; words < 16; ++words) {
      const std::string text = "0123 " + std::string(words, 'x') + mark + "ab " + std::string(40, 'y') + " 0456";
      Items items(text);
      items.lone(Span{0, 4});
      EXPECT_TRUE(items.begins_between(0, text.size(), at_mark)) << text;
    }
  }
}

// Texts of digits, blanks, joins, units, times and ranges, asked of at
// every group in a random order with items read once, and again with items
// read afresh for each question: the answers are the same.
TEST(NumberItems, PropertyTheAnswersAreTheTextsWhateverTheOrderOfTheQuestions) {
  std::mt19937 rng(6464);
  const std::vector<std::string> pieces = {"1234", "5678", "12", "0427", "2024", "010", " ", " ", " ", " - ", "-",
                                           ".", ",", ":", "/", "원", "개", " won", "$", "~", "(", ")", "0900-1800",
                                           "12:30", "9999", "1"};
  for (int round = 0; round < 300; ++round) {
    std::string text;
    const int count = std::uniform_int_distribution<int>(20, 2000)(rng);
    for (int i = 0; i < count; ++i) text += pieces[rng() % pieces.size()];
    std::vector<Span> groups;
    for (std::size_t p = 0; p < text.size();) {
      if (!is_ascii_digit(text[p])) {
        ++p;
        continue;
      }
      const std::size_t start = p;
      while (p < text.size() && is_ascii_digit(text[p])) ++p;
      groups.push_back(Span{start, p});
    }
    std::shuffle(groups.begin(), groups.end(), rng);
    Items shared(text);
    for (const Span g : groups) {
      Items fresh(text);
      ASSERT_EQ(shared.lone(g), fresh.lone(g)) << text << " at " << g.start;
      for (std::size_t join : {std::size_t{1}, std::size_t{3}})
        for (bool forward : {false, true}) {
          Items again(text);
          ASSERT_EQ(shared.alike_along(g, join, forward), again.alike_along(g, join, forward))
              << text << " at " << g.start;
        }
      Items reach(text);
      ASSERT_EQ(shared.in_a_long_row(g, g.end + 128), reach.in_a_long_row(g, g.end + 128)) << text;
    }
  }
}

}  // namespace
