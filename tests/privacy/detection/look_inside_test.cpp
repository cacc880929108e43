// The look inside a rejected number: a value cut out of a longer run of
// digits is one that people wrote as one unit, judged in its place. Rows of
// figures, timetables, time ranges, changelogs and serials gain nothing from
// it; a value next to another number is covered whole or not at all; a
// recovered value is never lost to another rule's detection of its tail.
// Also here: accounts glued to Hangul or written 4-2-7, and placeholders that
// a later filter pass cut into, which must still restore.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <random>
#include <string>
#include <vector>

#include "number_contexts.h"
#include "oracle.h"
#include "ordinary_reading.h"
#include "planted_values.h"
#include "privacy/detect.h"
#include "privacy/pipeline.h"
#include "privacy/restore.h"
#include "privacy/universal_generation/config.h"
#include "support/child.h"

namespace {

using namespace orvik_runtime::privacy;
using namespace planted_values;
using namespace number_contexts;

// What the second look finds in `text`, searched as detect_text searches it
// (look-alike dashes and full-width digits normalised first).
Detections second_look_normalized(const std::string& text) {
  if (!needs_normalization(text)) return second_look(text);
  return second_look(NormalizedText::from(text).text);
}

struct Expected {
  std::string value;
  std::string rule;
};

struct Case {
  std::string text;
  std::vector<Expected> values;  // each exactly one detection of its rule
};

// Each value is exactly one detection of its rule, and the filter sends none
// of it and restores the text.
void expect_detections(const Case& c) {
  SCOPED_TRACE(c.text);
  const auto detections = detect_text(c.text, kDefault);
  ASSERT_TRUE(detections);
  std::size_t from = 0;
  for (const Expected& e : c.values) {
    const std::size_t at = c.text.find(e.value, from);
    ASSERT_NE(at, std::string::npos) << e.value;
    from = at + e.value.size();
    bool exact = false;
    for (const auto& d : *detections) exact = exact || (d.start == at && d.end == at + e.value.size() && d.rule.id == e.rule);
    EXPECT_TRUE(exact) << e.rule << "(" << e.value << ") in " << describe(c.text, *detections);
  }
  universal_generation::PrivacyRequestNonce nonce;
  const auto block = filter_text_block(c.text, kDefault, nonce);
  ASSERT_TRUE(block);
  for (const Expected& e : c.values) EXPECT_EQ(block->text.find(e.value), std::string::npos) << block->text;
}

// The second look finds nothing in `text`.
void expect_nothing_recovered(const std::string& text) {
  const Detections found = second_look(text);
  EXPECT_TRUE(found.empty()) << describe(text, found);
}

// detect_text finds nothing in `text`.
void expect_nothing_found(const std::string& text) {
  const auto detections = detect_text(text, kDefault);
  ASSERT_TRUE(detections);
  EXPECT_TRUE(detections->empty()) << describe(text, *detections);
}

// No detection covers part of [start, end) without covering all of it.
void expect_whole_or_nothing(const std::string& text, const std::string& value) {
  const auto detections = detect_text(text, kDefault);
  ASSERT_TRUE(detections);
  const std::size_t start = text.find(value), end = start + value.size();
  ASSERT_NE(start, std::string::npos);
  for (const auto& d : *detections) {
    const bool overlaps = d.start < end && start < d.end;
    const bool whole = d.start <= start && d.end >= end;
    EXPECT_TRUE(!overlaps || whole) << value << " in " << describe(text, *detections);
  }
}

constexpr const char* kPhone = "builtin.phone";
constexpr const char* kCard = "builtin.credit_card";
constexpr const char* kAccount = "builtin.kr_bank_account";

std::string hyphenated(const std::string& digits) {
  std::string out = grouped(digits);
  for (char& c : out)
    if (c == ' ') c = '-';
  return out;
}

TEST(LookInside, RowsOfFiguresGainNothing) {
  const std::string rows[] = {
      "연도 2016 2017 2018 2019 2020",
      "Year 1998 1999 2000 2001 2002 2003",
      "Q2 6837 5438 6839 8764 5016 4410 3927",
      "KTX 시간표: 0537 0902 1204 1240 1452 1499",
      "1119 - 1571 - 1589 - 1610",
      "Hours: 1330~1630 1400-1500",
      "merge #1828 (2015-05-08)",
      "Model 644-1831-5557",
      "연도 2016-2017-2018-2019-2020",
      "2016.2017.2018.2019.2020",
      "0900-1800 1300-1400",
      "1601 1612 1630 1645 1700 1715",
      // Counting up, after an age.
      "30 2017 2018 2019 2020",
      // Ranges of hours: a tilde ties its figures, and so does a hyphen set
      // off by blanks.
      "Hours: 0040~1620 1400 30",
      "단가 0600 - 1640 1140",
      "단가 1640 1140 - 2200",
      "영업시간 0900-1200 1600-2250 1810-1930",
      "4290 3029 7583 6999 4290 3029",
      // Look-alike dashes and full-width digits are read as "-" and ASCII
      // digits.
      "연도 ２０１６ ２０１７ ２０１８ ２０１９ ２０２０",
      "1119 \u2013 1571 \u2013 1589 \u2013 1610",
      "Model 644\u20121831\u20125557",
      "Hours 1330\u20141630 1400\u20141500",
  };
  for (const std::string& row : rows) {
    const Detections found = second_look_normalized(row);
    EXPECT_TRUE(found.empty()) << describe(NormalizedText::from(row).text, found);
  }
}

TEST(LookInside, AValueNextToAnotherNumberIsCoveredWholeOrNotAtAll) {
  const std::string card = "4532 0151 1283 0366";
  const Case cases[] = {
      {"예약 1830 1588-1234 문의", {{"1588-1234", kPhone}}},
      {"연락처 010-4321-5677 0900-1830", {{"010-4321-5677", kPhone}}},
      // The age, another length, is no neighbour of the card's groups.
      {"30 " + card, {{card, kCard}}},
      // A card word before the row lets a lone group after the card stand,
      // also with a figure between the word and the card.
      {"카드번호 " + card + " 8306", {{card, kCard}}},
      {"결제 12 " + card + " 8306", {{card, kCard}}},
      // A year before the card: the window that takes it in begins as no
      // card does.
      {"2024 " + card, {{card, kCard}}},
      {"카드 2024 " + card, {{card, kCard}}},
      {"카드번호 " + card + " 2024", {{card, kCard}}},
      // A hyphen set off by blanks between two numbers does not tie them.
      {"010-1234-5678 - 02-123-4567 - 010-2345-6789",
       {{"010-1234-5678", kPhone}, {"02-123-4567", kPhone}, {"010-2345-6789", kPhone}}},
      // A group that belongs to another value written with another separator
      // is no neighbour of a card's groups, before or after it.
      {"S/N 12-3785-3101 " + card, {{card, kCard}}},
      {card + " 0900-1830", {{card, kCard}}},
      // Nor is a range of hours beside a service number.
      {"1644-2111 문의 1830 1644-1652", {{"1644-1652", kPhone}}},
      // A parenthesised area code begins a number.
      {"30 (02) 1234-5678", {{"(02) 1234-5678", kPhone}}},
      // Longest prefix first: the account keeps its last group.
      {"기업은행 123-456789-01-012 30만원", {{"123-456789-01-012", kAccount}}},
  };
  for (const Case& c : cases) expect_detections(c);
  for (const auto& [text, value] : std::vector<std::pair<std::string, std::string>>{
           {"8306 " + card, card},
           {"8306 " + card, "8306"},
           {card + " 0366", card},
           {"연락처 010-4321-5677 0900-1830", "0900-1830"},
           {"예약 1830 1588-1234 문의", "1830"},
       })
    expect_whole_or_nothing(text, value);
  // A figure that is neither a year nor an expiry beside a card makes a row
  // of figures: without a card word nothing is cut out of it.
  for (const std::string& text : {"12 " + card + " 8306", "8306 " + card}) {
    expect_nothing_recovered(text);
  }
}

// Values that the look inside found before the rules for rows of figures,
// and that people write every day: a card beside a year, an expiry or a
// second card; telephone numbers in mixed joins or with "02)" beside
// another number; an account that a business number's first ten digits
// would cut.
TEST(LookInside, ValuesBesideAYearAnExpiryOrASecondValue) {
  const std::string card = "5323 6405 6224 1549", first = "5458 0730 2157 3681", second = "5193 0364 2621 2999";
  const Case cases[] = {
      {"2015 " + card, {{card, kCard}}},
      {first + " 2022", {{first, kCard}}},
      {card + " 0427", {{card, kCard}}},
      {"0427 " + card, {{card, kCard}}},
      {"결제 카드 2015 " + card, {{card, kCard}}},
      // A year stands apart from the card also after a card word.
      {"카드 " + card + " 2015", {{card, kCard}}},
      {first + " " + second, {{first, kCard}, {second, kCard}}},
      {"카드 2장: " + first + " " + second, {{first, kCard}, {second, kCard}}},
      {"1. 010-3022 0728", {{"010-3022 0728", kPhone}}},
      {"010 8282-6814 2", {{"010 8282-6814", kPhone}}},
      {"2) 010 4821-0393", {{"010 4821-0393", kPhone}}},
      {"02)727-7746 15,000원", {{"02)727-7746", kPhone}}},
      {"2) 031)437-7271", {{"031)437-7271", kPhone}}},
      {"2024 02) 639-6452", {{"02) 639-6452", kPhone}}},
      {"3 02)551-6038", {{"02)551-6038", kPhone}}},
      // Two readings of one run that both pass are covered together; a
      // tilde stands between items, so "010-6152 5560" is one before it.
      {"052 010-6152 5560", {{"052 010-6152 5560", kPhone}}},
      {"052 010-6152 5560~1234", {{"052 010-6152 5560", kPhone}}},
      // After a telephone word a service number stands among figures.
      {"연락처 1588 1234 5678 9012 3456", {{"1588 1234", kPhone}}},
      {"010 1234 5678 2024", {{"010 1234 5678", kPhone}}},
      {"계좌 961-11-474818", {{"961-11-474818", kAccount}}},
      {"사업자 961-11-47481", {{"961-11-47481", "builtin.kr_brn"}}},
      // Rows that guard single conditions of the rules: a dot joins a
      // value; a range of hours runs forward ("1644-1211" runs back, so it
      // is a service number); a recovered card ends at its last digit; a
      // 4-2-7 account keeps its last group, and the figure before it that
      // its match takes in; thirteen digits are the fewest a card has.
      {"20241231 010.1234.5678", {{"010.1234.5678", kPhone}}},
      {"2024-05-01 010.1234.5678", {{"010.1234.5678", kPhone}}},
      {"2024 0900-1800 1644-1211 문의", {{"1644-1211", kPhone}}},
      {"30 4532 0151 1283 0366 개", {{"4532 0151 1283 0366", kCard}}},
      {"카카오뱅크 30 3333-01-1234567", {{"30 3333-01-1234567", kAccount}}},
      {"30 4222222222222", {{"4222222222222", kCard}}},
  };
  for (const Case& c : cases) expect_detections(c);
  // After its word, where both windows of a card and a figure pass the
  // checks, both are covered: the card is never left in clear.
  expect_detections({"card no. " + card + " 6859", {{card + " 6859", kCard}}});
}

// Values in the contexts that people write them in, beyond those listed
// before: in brackets before a figure, cards of 4-6-5 and 4-6-4 groups
// beside a year or an expiry, a card beside several years and expiries, two
// cards of different groupings side by side; and a word of a kind before a
// row of figures, which makes no value of the row.
TEST(LookInside, ValuesInBracketsInEveryGroupingAndBesideAnyNumberOfFigures) {
  const Case cases[] = {
      {"김민수(010-6195-3478) 3명", {{"(010-6195-3478", kPhone}}},
      {"담당 김민수 (010-6195-3478) 2층", {{"(010-6195-3478", kPhone}}},
      {"본사(02-541-4235) 2024", {{"(02-541-4235", kPhone}}},
      {"(010 6195 3478) / 12", {{"(010 6195 3478", kPhone}}},
      {"김민수(010-6195-3478), 3명", {{"(010-6195-3478", kPhone}}},
      {"2024 3456 230123 83603", {{"3456 230123 83603", kCard}}},
      {"0126 3744 671056 38026", {{"3744 671056 38026", kCard}}},
      {"7686 3737 198054 12461", {{"3737 198054 12461", kCard}}},
      {"2026 3051 710910 4155", {{"3051 710910 4155", kCard}}},
      {"9410 4852 6057 4791 0429 2015", {{"9410 4852 6057 4791", kCard}}},
      {"2016 2018 9410 7210 6859 4320", {{"9410 7210 6859 4320", kCard}}},
      {"5190 3863 1668 8581 3453 451129 08127", {{"5190 3863 1668 8581", kCard}, {"3453 451129 08127", kCard}}},
      {"카드번호 3766 392332 14684 4819 7369 9356 3271",
       {{"3766 392332 14684", kCard}, {"4819 7369 9356 3271", kCard}}},
      // A telephone number may begin with a bracket, before and after a
      // year.
      {"(02) 123 4567 2024", {{"(02) 123 4567", kPhone}}},
      {"2024 (031) 437 7271 2025", {{"(031) 437 7271", kPhone}}},
      // Values written across the end of a row of four-digit groups.
      {"010 1234 5678 5323 6405 6224 1549", {{"010 1234 5678", kPhone}, {"5323 6405 6224 1549", kCard}}},
      {"010 0144-1810 2024", {{"010 0144-1810", kPhone}}},
  };
  for (const Case& c : cases) expect_detections(c);
  // A word of a kind followed by what it counts before a row of figures:
  // no value, as the same characters give none without the word, also
  // where the row is short enough for the account pattern itself. A range
  // of hours ending at midnight stays one.
  for (const char* text : {"계좌 수 2019 2020 2021 2022 2023 2024", "계좌 개설 실적(건): 1520 1610 1733 1802 1950 2011",
                           "계좌 수 2019 2020 2021", "영업 1800-2400 0310-1130 2024"}) {
    const auto detections = detect_text(text, kDefault);
    ASSERT_TRUE(detections);
    EXPECT_TRUE(detections->empty()) << describe(text, *detections);
  }
  expect_nothing_recovered("카드 승인 건수 1520 1610 1733 1802 1950");
  expect_nothing_recovered("전화 문의 1530 1611 1702 1820");
}

// Rows that guard single conditions of the rules, each on a text the
// generated contexts found.
TEST(LookInside, ConditionsOfOneWrittenValue) {
  const Case cases[] = {
      // An area code's closing bracket ties the group after it: "6812" is no
      // lone figure of the row "2054 1522 6586".
      {"0850-1830 / (062)6812 2054 1522 6586 1833-9785 06:30-22:50",
       {{"(062)6812 2054", kPhone}, {"1522 6586", kPhone}, {"1833-9785", kPhone}}},
      // A value written across a row's start may take two of its units, and
      // three units beyond it.
      {"+82 2 656 9738 5323 6405 6224 1549", {{"+82 2 656 9738 5323 6405 6224 1549", kCard}}},
      // Another reading of a value found is covered with it, unless a third
      // reading cuts the other: two accounts side by side.
      {"입금 계좌 1600 7183 7657 987 154873 40 224", {{"1600 7183 7657", kAccount}, {"987 154873 40 224", kAccount}}},
      {"+82 2 547 8397 1577 4920", {{"+82 2 547 8397 1577 4920", kPhone}}},
      // An account is written in one bank grouping with one join: neither
      // a telephone number's groups and a year nor a row's tail and a figure.
      {"입금 계좌 (042) 8975-5890 1957 729 125892 23 941",
       {{"(042) 8975-5890", kPhone}, {"1957 729 125892 23 941", kAccount}}},
      // "번호" of "카드번호" is no word of a telephone number's kind.
      {"카드번호 3500 0918 1502 9051 1932 1586", {{"3500 0918 1502 9051", kCard}}},
      // A bank word after the account, past the rejected match, is read.
      {"순번 12 1234 110-123-456789 신한은행", {{"110-123-456789", kAccount}}},
  };
  for (const Case& c : cases) expect_detections(c);
  for (const auto& d : second_look("카드번호 3500 0918 1502 9051 1932 1586")) EXPECT_NE(d.rule.id, kPhone);
  // A bank word on the line before is about that line; a row's tail and
  // the figure after it are no account.
  for (const std::string& text : {std::string("계좌 수 2017 2018 2019 2020 2021\n16380 3527 57356 42121 66776"),
                                 std::string("계좌 수 2017 2018\n110 123 456789 2024"),
                                 std::string("입금 계좌 3192 4133 9819 0739 92번")})
    expect_nothing_recovered(text);
  // A value written across a row's start begins a unit of its own, not
  // inside a word ("Q02"), and then both are found.
  expect_nothing_recovered("Q02 1234 5678 5323 6405 6224 1549");
  expect_detections({"02 1234 5678 5323 6405 6224 1549", {{"02 1234 5678", kPhone}, {"5323 6405 6224 1549", kCard}}});
}

// What stands between items, before a value and after it: a mark set off by
// blanks or a tilde beside a telephone number in any of its forms, a word of
// its kind glued to it, a figure that carries a unit beside a card, a word of
// a kind right before a card's row, and a time before figures.
TEST(LookInside, MarksGluedWordsUnitsLabelsAndTimes) {
  // A dash set off by blanks or a tilde stands between items: the value on
  // either side is found whole, whatever figure or word stands on the other.
  const std::string phones[] = {"010-1234-5678", "010 1234 5678", "010.1234.5678", "02-123-4567",
                                "031 437 7271",  "(02) 123-4567", "1588-1234",     "010 - 1234 - 5678"};
  const std::string around[][2] = {
      {"", " - 24시간 상담"},        {"상담문의 ", " - 24시간 친절상담"}, {"김민수 ", " - 3층"},
      {"1) ", " - 3층"},             {"3 - ", ""},                        {"2022 - ", " - 2026"},
      {"44,748,387원 - ", " - 36건"}, {"", " \u2013 48장"},                {"13 \u2014 ", ""},
      {"1. ", "~8"},                  {"1) ", "~5"},                       {"2) ", " ~ 2023년"},
      {"3 = ", ""},                   {"", " \u2192 3층"},                 {"3 : ", " : 12"},
  };
  for (const std::string& phone : phones)
    for (const auto& [before, after] : around) expect_detections({before + phone + after, {{phone, kPhone}}});
  // A figure that carries a unit stands apart from a card: glued to it, a
  // currency or counter word after it, a currency sign before it.
  for (const char* card : {"5432 6948 4690 3075", "6011 9260 4621 1603"})
    for (const char* figure : {"3500원", "1000명", "3500 won", "1200건", "7000개", "3000회", "2400시간", "1200%"}) {
      expect_detections({std::string(card) + " " + figure, {{card, kCard}}});
      expect_detections({std::string(card) + " " + figure + " 2024", {{card, kCard}}});
    }
  expect_detections({"$1200 5432 6948 4690 3075", {{"5432 6948 4690 3075", kCard}}});
  // Under its own word, a card and a figure beside it whose windows both
  // pass are covered together; where only the card's passes, the card.
  for (const char* word : {"카드 ", "카드번호 ", "카드번호: ", "신용카드 "}) {
    expect_detections({std::string(word) + "3570 9101 1314 0887 5104", {{"3570 9101 1314 0887 5104", kCard}}});
    expect_detections({std::string(word) + "3570 9101 1314 0887 5104 8306", {{"3570 9101 1314 0887 5104", kCard}}});
    expect_detections({std::string(word) + "5432 6948 4690 3075 8306", {{"5432 6948 4690 3075", kCard}}});
  }
  // A word followed by what its figures count labels nothing: the row gives
  // what the same characters give without the word.
  for (const std::string row : {"1394 6642 1841 5079 1252 6544 7742", "1543 4051 4074 3222 2802 2610",
                                 "2004 2326 2006 2007 2008", "1997 1998 1999 2000", "2019 2020 2021"})
    for (const char* words : {"카드 승인 건수 ", "전화 통화 건수 ", "계좌 개설 수 ", "카드 수 ", "card usage count ",
                              "결제 이용 실적(건): "}) {
      const auto with = detect_text(words + row, kDefault), without = detect_text(row, kDefault);
      ASSERT_TRUE(with && without);
      std::multiset<std::string> found_with, found_without;
      for (const auto& d : *with) found_with.insert(d.rule.id + ":" + (words + row).substr(d.start, d.end - d.start));
      for (const auto& d : *without) found_without.insert(d.rule.id + ":" + row.substr(d.start, d.end - d.start));
      EXPECT_EQ(found_with, found_without) << words << row;
    }
  // Digits joined by a colon are a time: neither its seconds nor its hours
  // begin a value.
  for (const char* text : {"체결 01:03:02 5190 9721 1489 7905", "01:03:02 5190 9721", "12:30:02 123 4567",
                           "15:57:00.113 1412 4208 9473 911", "07:40:59 1359 3245 0070 303"}) {
    const auto detections = detect_text(text, kDefault);
    ASSERT_TRUE(detections);
    EXPECT_TRUE(detections->empty()) << describe(text, *detections);
  }
  // A word of its kind glued before a telephone number ends before it;
  // other letters glued to digits make a code. After an abbreviation of a
  // letter or two, which begins model codes too, only a number from its
  // area code on is one.
  for (const char* glued : {"TEL", "Tel", "T", "M", "HP", "FAX", "mobile_"})
    for (const char* phone : {"010-1234-5678", "010 1234 5678", "01012345678", "1588-1234", "02)123-4567"}) {
      const bool abbreviation = std::string_view(glued).size() <= 2;
      if (abbreviation && phone[0] != '0')
        expect_nothing_found(std::string(glued) + phone + " 3층");
      else
        expect_detections({std::string(glued) + phone + " 3층", {{phone, kPhone}}});
    }
  for (const char* code : {"KR010-2024-0012", "SM-G9910", "AB010-1234-5678", "KOR010-1234-5678", "X1588-1234",
                           "2M010-1234-5678"}) {
    const auto detections = detect_text(code, kDefault);
    ASSERT_TRUE(detections);
    EXPECT_TRUE(detections->empty()) << describe(code, *detections);
  }
  // An ordinary match that reaches across a mark or into a time is looked
  // into: the number alone is covered.
  for (const char* text : {"연락처 010-1234-5678 / 12", "연락처 010-1234-5678 12:30", "연락처 010-1234-5678 - 3",
                           "연락처 010-1234-5678 12%"})
    expect_detections({text, {{"010-1234-5678", kPhone}}});
  // A time's part or a figure with a unit is no part of a value written
  // across a row's end: the card beside it is among figures.
  for (const char* text : {"12:02 1234 5678 5323 6405 6224 1549", "$02 1234 5678 5323 6405 6224 1549",
                           "5190 3863 1668 8581 3453 451129 08127원"})
    expect_nothing_recovered(text);
  // A value written across a row's end ends at its last digit, before a
  // mark: two cards in a sentence, or in brackets, or before a colon that
  // five digits make no time's hours.
  for (const char* text : {"5190 3863 1668 8581 3453 451129 08127.", "(5190 3863 1668 8581 3453 451129 08127)",
                           "카드: 5190 3863 1668 8581 3453 451129 08127, 감사합니다",
                           "5190 3863 1668 8581 3453 451129 08127:30"})
    expect_detections({text, {{"5190 3863 1668 8581", kCard}, {"3453 451129 08127", kCard}}});
}

// The look inside is a mend of the ordinary match, and only adds: a value
// that stands as one written value is found whole whatever stands beside
// it. An ending glued after its last group, a slash or a colon without
// blanks before another value, a range of hours after a number under its
// word, and a card of another grouping before a row of service numbers take
// nothing from it. Letters glued before digits in a product's text make a
// code, not a telephone number.
TEST(LookInside, EndingsSlashesColonsLabelledHoursAndCodes) {
  const std::pair<const char*, const char*> values[] = {
      {"010-3559-1284", kPhone}, {"02-123-4567", kPhone}, {"010 3559 1284", kPhone},
      {"1588-1234", kPhone},     {"(02) 123-4567", kPhone}, {"4539 1488 0343 6467", kCard}};
  for (const auto& [value, rule] : values)
    for (const char* before : {"", "제 번호 ", "3) ", "카드번호 "})
      for (const char* ending : {"인데", "인가요", "인지", "인 것 같아요", "이에요", "입니다", "으로", "로", "도", "만",
                                 "까지", "번", "호", "원", "건", "개"})
        expect_detections({std::string(before) + value + ending + " 문자 주세요", {{value, rule}}});
  const Case cases[] = {
      {"010-5718-8654/010-6140-4347", {{"010-5718-8654", kPhone}, {"010-6140-4347", kPhone}}},
      {"1588-1234/1577-1234", {{"1588-1234", kPhone}, {"1577-1234", kPhone}}},
      {"010-5718-8654/02-123-4567", {{"010-5718-8654", kPhone}, {"02-123-4567", kPhone}}},
      {"2024/010-5718-8654", {{"010-5718-8654", kPhone}}},
      {"1588-1234/5", {{"1588-1234", kPhone}}},
      {"010-0291-3492/8", {{"010-0291-3492", kPhone}}},
      {"대표 02-1234-5678/9", {{"02-1234-5678", kPhone}}},
      {"1:010-5718-8654", {{"010-5718-8654", kPhone}}},
      {"2024:010-0149-1752:2019", {{"010-0149-1752", kPhone}}},
      {"전화 1588 1200 - 1800", {{"1588 1200", kPhone}}},
      {"TEL 1661 1000 - 1715 (평일)", {{"1661 1000", kPhone}}},
      {"대표번호: 1588 1200 - 1800", {{"1588 1200", kPhone}}},
      {"상담전화 1544 1200 - 1300 점심시간 제외", {{"1544 1200", kPhone}}},
      {"3782 822463 10005 1588 1234 1577 5678",
       {{"3782 822463 10005", kCard}, {"1588 1234", kPhone}, {"1577 5678", kPhone}}},
      {"1588 1234 1577 5678 3782 822463 10005",
       {{"1588 1234", kPhone}, {"1577 5678", kPhone}, {"3782 822463 10005", kCard}}},
      {"1588 - 1234 --1577", {{"1588 - 1234", kPhone}}},
      {"TEL010-1234-5678", {{"010-1234-5678", kPhone}}},
      {"HP010-1234-5678 문의", {{"010-1234-5678", kPhone}}},
      {"M.010-1234-5678", {{"010-1234-5678", kPhone}}},
  };
  for (const Case& c : cases) expect_detections(c);
  // A hyphen glued to the figure after it is that figure's sign, not a join.
  for (const char* row : {"1588 -1234 1577", "1588 -1234 --1577"}) expect_nothing_found(row);
  for (const char* code : {"신제품 T2024-1231 구매 문의는 전화로 부탁드립니다", "제품 번호 HP1234-5678",
                           "모델번호 M2024-1231", "Part no. T1827-3870", "HP1588-1234 잉크",
                           "\uFF34\uFF11\uFF18\uFF17\uFF14\uFF0D\uFF19\uFF15\uFF10\uFF14 모델"})
    expect_nothing_found(code);
  // An account glued to its bank's name, with a figure after it and a long
  // row of figures before another account: the first is covered whole.
  std::string row = "국민은행710-117768-78290 12";
  for (int i = 0; i < 40; ++i) row += " 9";
  row += " 110-234-567891 12345 7";
  const auto detections = detect_text(row, kDefault);
  ASSERT_TRUE(detections);
  const std::size_t at = row.find("710-117768-78290");
  EXPECT_TRUE(find_value(*detections, at, at + 16).whole) << describe(row, *detections);
}

// A rule that takes a value away removes only the figure it explains, where
// it explains it: the count right after a phrase that says what figures
// count, never a value further on or one whose join goes on past the count
// ("수" of "-ㄹ 수 있다" is "can", and a word follows it); the minutes and
// seconds of a time whose hour stands alone, never a label's number, a
// date's or a version's end glued to a colon, nor a time that goes on as a
// value's groups. A slash beside a row's group of three or four digits
// separates; a bracket before a value is a mark; a word of the kind glued
// to a number labels it beside hours as with a blank; a hyphen or "=" may
// stand between a word of the kind and its row; a grouped account's match
// is never left in clear.
TEST(LookInside, ARemovalTakesOnlyTheFigureItExplains) {
  std::string mobiles = "휴대폰";
  std::vector<Expected> each_mobile;
  for (int i = 0; i < 16; ++i) {
    const std::string mobile = "010" + std::to_string(10000000 + i * 5380117 % 90000000);
    mobiles += " " + mobile;
    each_mobile.push_back({mobile, kPhone});
  }
  const Case cases[] = {
      // A word of the kind across an ordinary phrase, and a value after a
      // real count.
      {"전화 주실 수 있나요? 070-4567-8901", {{"070-4567-8901", kPhone}}},
      {"연락처 알려드릴 수 있어요 0505-123-4567", {{"0505-123-4567", kPhone}}},
      {"계좌 알려드릴 수 있어요 110-123-456789", {{"110-123-456789", kAccount}}},
      {"전화 주실 수 있나요 0212345678", {{"0212345678", kPhone}}},
      {"전화 주실 수 있나요? 070 1874 6598", {{"070 1874 6598", kPhone}}},
      {"전화 통화 건수 12건, 문의 070-1234-5678", {{"070-1234-5678", kPhone}}},
      {"카드 발급할 수 있나요? 4532015112830360", {{"4532015112830360", kCard}}},
      {"전화 통화 건수 3-010-1234-5678", {{"3-010-1234-5678", kPhone}}},
      {"전화 통화 건수 3 4001-6093", {{"3 4001-6093", kPhone}}},
      // A numbered label, a date or a version glued by a colon.
      {"T1:02-856-4059 / T2:02-856-4060", {{"02-856-4059", kPhone}, {"02-856-4060", kPhone}}},
      {"No.3:02-123-4567", {{"02-123-4567", kPhone}}},
      {"사무실3:02-2100-7696", {{"02-2100-7696", kPhone}}},
      {"2024-10-04:02-824-1658", {{"02-824-1658", kPhone}}},
      {"v5.4.7:02-5814-3783", {{"02-5814-3783", kPhone}}},
      {"Tel #10:02)998-7268", {{"02)998-7268", kPhone}}},
      {"연락처2:02-3456-7890", {{"02-3456-7890", kPhone}}},
      {"T1:02 856 4059", {{"02 856 4059", kPhone}}},
      {"10:02)998-7268", {{"02)998-7268", kPhone}}},
      // Blank-written numbers around a slash or a colon.
      {"010 2339 3970/010 5277 1650", {{"010 2339 3970", kPhone}, {"010 5277 1650", kPhone}}},
      {"1577 2248/1688 7401", {{"1577 2248", kPhone}, {"1688 7401", kPhone}}},
      {"2025/010 3052 3200/2016", {{"010 3052 3200", kPhone}}},
      {"96,417,465원/010 9802 3697/18개", {{"010 9802 3697", kPhone}}},
      {"010 2339 3970/5", {{"010 2339 3970", kPhone}}},
      {"12:30/010 2339 3970", {{"010 2339 3970", kPhone}}},
      {"010 2339 3970:010 5277 1650", {{"010 2339 3970", kPhone}, {"010 5277 1650", kPhone}}},
      {"05/06/2024 1588 1234", {{"1588 1234", kPhone}}},
      // An account's match with its last group whole.
      {"하나은행 706941-63-4877250", {{"706941-63-4877250", kAccount}}},
      {"국민은행 12-34-567890123", {{"12-34-567890123", kAccount}}},
      // A bracket after a list marker.
      {"1.(010-6195-3478) 김민수", {{"(010-6195-3478", kPhone}}},
      {"2(010-6195-3478) 3명", {{"(010-6195-3478", kPhone}}},
      {"3.(02-1234-5678)", {{"(02-1234-5678", kPhone}}},
      {"12(02 123 4567) 3명", {{"(02 123 4567", kPhone}}},
      // A glued word of the kind beside hours.
      {"TEL1588 1200~1800", {{"1588 1200", kPhone}}},
      {"전화1588 1200~1800", {{"1588 1200", kPhone}}},
      // Between a word of the kind and its row.
      {"휴대폰 - 1588 1234 1644 5678 1577 9999", {{"1588 1234", kPhone}, {"1644 5678", kPhone}, {"1577 9999", kPhone}}},
      {"휴대폰 = 1588 1234 1644 5678 1577 9999", {{"1588 1234", kPhone}, {"1644 5678", kPhone}, {"1577 9999", kPhone}}},
      // A row as long as the longest that is read, and a glued
      // abbreviation before a row of two numbers.
      {mobiles, each_mobile},
      {"HP010 1234 5678 1588 1234", {{"010 1234 5678", kPhone}, {"1588 1234", kPhone}}},
  };
  for (const Case& c : cases) expect_detections(c);
  // What the rules do take away: the count right after its phrase, the
  // minutes or seconds of a time whose hour stands alone (after a date's
  // "T" or a range's hyphen too), a figure that belongs to hours after a
  // word of no kind.
  for (const char* text : {"전화 통화 건수 1234 5678", "카드 승인 건수 4532015112830360", "카드 승인 건수 2008 2009 2010 2011",
                           "전화 통화 건수: 1990 1991 1992 1993", "01:03:02 5190 9721", "2024-05-06T12:02 1234 5678",
                           "09:00-18:02 1234 5678", "문의1588 1200~1800"})
    expect_nothing_found(text);
}

// A year, 1900 to 2099, or an expiry MMYY in the 2020s or 2030s stands
// apart from the card beside it; any other figure makes a row with it. A
// card cut out of a run begins as an issuer's numbers do.
TEST(LookInside, WhatStandsApartFromACardAndHowACardBegins) {
  const std::string card = "4532 0151 1283 0366";
  for (const std::string& text : {"1900 " + card, "2099 " + card, card + " 0120", card + " 1239", "0120 " + card})
    expect_detections({text, {{card, kCard}}});
  for (const std::string& text : {"1899 " + card, "2100 " + card, card + " 0020", card + " 1320", card + " 0119",
                                 card + " 0140"}) {
    expect_nothing_recovered(text);
  }
  for (const char* body : {"222112345678901", "272012345678901", "312345678901234", "412345678901234",
                           "512345678901234", "612345678901234", "912345678901234"}) {
    const std::string number = grouped(with_luhn(body));
    expect_detections({"30 " + number, {{number, kCard}}});
  }
  for (const char* body : {"222012345678901", "272112345678901", "012345678901234", "112345678901234",
                           "712345678901234", "812345678901234", "192345678901234", "202345678901234"}) {
    const std::string text = "30 " + grouped(with_luhn(body));
    expect_nothing_recovered(text);
  }
}

TEST(LookInside, TwoCardsSideBySideAreEachFoundWhole) {
  const std::string a = grouped(with_luhn("453201511283036"));
  const std::string b = grouped(with_luhn("550000000000000"));
  const std::string c = grouped(with_luhn("601100000000000"));
  for (const char* prefix : {"카드 ", "", "1. "}) {
    expect_detections({prefix + a + " " + b, {{a, kCard}, {b, kCard}}});
    expect_detections({prefix + a + " " + b + " " + c, {{a, kCard}, {b, kCard}, {c, kCard}}});
  }
  // A figure between the two makes them a row of nine figures.
  const std::string row = a + " 8306 " + b;
  expect_nothing_recovered(row);
}

TEST(LookInside, ARecoveredValueAndAnotherRulesDetectionAreCoveredTogether) {
  const std::string first = hyphenated(with_luhn("428030793785310"));
  const std::string second = grouped(with_luhn("545365148969674"));
  const std::string text = "카드번호 " + first + " " + second;
  // The telephone rule finds the last two groups of the second card.
  const auto detections = detect_text(text, kDefault);
  ASSERT_TRUE(detections);
  expect_detections({text, {{first, kCard}, {second, kCard}}});
  // A recovered value and another rule's detection that overlap are two
  // readings of the same characters: they are covered together, by the
  // stronger rule, and neither is cut. One that covers only the same bytes
  // adds nothing.
  const Detections kept = {DetectorResult{DetectionRule{"builtin.email", 254, 500, true, RuleSource::Builtin, 90},
                                          10, 20, ReplacementAction::Tokenize, EntityType::Email}};
  const Detections inside = {DetectorResult{DetectionRule{kCard, 32, 900, false, RuleSource::Builtin, 90}, 5,
                                            25, ReplacementAction::Redact, EntityType::CreditCard}};
  const Detections cutting = {DetectorResult{DetectionRule{kCard, 32, 900, false, RuleSource::Builtin, 90}, 15,
                                             30, ReplacementAction::Redact, EntityType::CreditCard}};
  const Detections same = {DetectorResult{DetectionRule{kCard, 32, 900, false, RuleSource::Builtin, 90}, 10, 20,
                                          ReplacementAction::Redact, EntityType::CreditCard}};
  const Detections replaced = add_recovered(kept, inside, kDefault);
  ASSERT_EQ(replaced.size(), 1u);
  EXPECT_EQ(replaced[0].rule.id, kCard);
  EXPECT_EQ(std::make_pair(replaced[0].start, replaced[0].end), std::make_pair(std::uint64_t{5}, std::uint64_t{25}));
  const Detections joined = add_recovered(kept, cutting, kDefault);
  ASSERT_EQ(joined.size(), 1u);
  EXPECT_EQ(joined[0].rule.id, kCard);
  EXPECT_EQ(std::make_pair(joined[0].start, joined[0].end), std::make_pair(std::uint64_t{10}, std::uint64_t{30}));
  const Detections unchanged = add_recovered(kept, same, kDefault);
  ASSERT_EQ(unchanged.size(), 1u);
  EXPECT_EQ(unchanged[0].rule.id, "builtin.email");
  // Two readings inside a run: "+82 10-3066-3257 063" (a "+" takes any ten
  // digits) and the area code that begins the next number.
  expect_whole_or_nothing("+82 10-7354-7477 063) 729 5057", "063) 729 5057");
  expect_whole_or_nothing("+82 10-7354-7477 063) 729 5057", "+82 10-7354-7477");
}

TEST(LookInside, AccountsGluedToHangulAreFound) {
  const Case cases[] = {
      {"국민은행710-117768-78290", {{"710-117768-78290", kAccount}}},
      {"입금계좌: 신한은행110-123-456789 홍길동", {{"110-123-456789", kAccount}}},
      {"환불 계좌는710-117768-78290입니다", {{"710-117768-78290", kAccount}}},
      {"농협302-1234-5678-91로 보내주세요", {{"302-1234-5678-91", kAccount}}},
      {"신한 계좌110123456789로", {{"110123456789", kAccount}}},
      // Other glued values keep their own rule.
      {"외국인등록번호는900101-5123456", {{"900101-5123456", "builtin.kr_frn"}}},
      {"주민번호는900101-1234568", {{"900101-1234568", "builtin.kr_rrn"}}},
  };
  for (const Case& c : cases) expect_detections(c);
  // A glued start needs a Hangul syllable: after other word characters the
  // key is as unreported as without the particle.
  std::mt19937 rng(37);
  const std::string key = repo_token(rng);
  for (const std::string& text : {"086" + key + "은", "086" + key, "abc" + key + "를"}) {
    const auto detections = detect_text(text, kDefault);
    ASSERT_TRUE(detections);
    for (const auto& d : *detections) EXPECT_NE(d.rule.id, "builtin.secret") << describe(text, *detections);
  }
  // Glued database addresses with their password, also in a text where the
  // places of the scheme's words are not listed (a Kelvin sign in it).
  const std::string url = std::string("postgres") + "://app:s3cretpw@db.internal:5432/orders";
  expect_detections({"접속주소는" + url, {{url, "builtin.secret"}}});
  expect_detections({"\u212A 접속주소는" + url, {{url, "builtin.secret"}}});
}

TEST(LookInside, AGroupedAccountNeverEndsInsideADigitGroup) {
  const Case cases[] = {
      {"카카오뱅크 3333-01-1234567", {{"3333-01-1234567", kAccount}}},
      {"계좌 3333 01 1234567 입금", {{"3333 01 1234567", kAccount}}},
      {"우리은행 1002-123-456789", {{"1002-123-456789", kAccount}}},
  };
  for (const Case& c : cases) expect_detections(c);
  // Taking the last group whole would give too many digits: no account,
  // rather than one cut inside a group.
  for (const std::string text : {"국민은행 123456-12-1234567890", "국민은행 12-34-56789012345"}) {
    const auto detections = detect_text(text, kDefault);
    ASSERT_TRUE(detections);
    for (const auto& d : *detections) {
      const bool ends_in_group = d.end < text.size() && std::isdigit(static_cast<unsigned char>(text[d.end])) &&
                                 std::isdigit(static_cast<unsigned char>(text[d.end - 1]));
      EXPECT_FALSE(d.rule.id == kAccount && ends_in_group) << describe(text, *detections);
    }
  }
}

// Values that are found whole alone, with one number before or after them
// (a year, an expiry, a second value of the same kind among them): each is
// covered whole, or (where it and a figure beside it make a row of figures)
// not at all, never in part.
TEST(LookInside, PropertyAValueBesideOneNumberIsNeverCoveredInPart) {
  std::mt19937 rng(6400);
  auto digits = [&](std::size_t n) { return random_chars(rng, n, "0123456789"); };
  auto two = [](unsigned v) {
    char b[8];
    std::snprintf(b, sizeof b, "%02u", v);
    return std::string(b);
  };
  auto card_digits = [&] { return with_luhn(std::string(1, "3456"[rng() % 4]) + digits(14)); };
  const std::vector<std::function<std::string()>> kinds = {
      [&] { return "010-" + digits(4) + "-" + digits(4); },
      [&] { return std::string(rng() % 2 ? "1588" : "1644") + "-" + digits(4); },
      [&] { return "02-" + digits(3) + "-" + digits(4); },
      [&] { return grouped(card_digits()); },
      [&] { return "010-" + digits(4) + " " + digits(4); },
      [&] { return "010 " + digits(4) + " " + digits(4); },
      [&] { return hyphenated(card_digits()); },
      [&] { return card_digits(); },
      [&] {
        char birth[8];
        std::snprintf(birth, sizeof birth, "%02d%02d%02d", static_cast<int>(rng() % 100),
                      static_cast<int>(1 + rng() % 12), static_cast<int>(1 + rng() % 28));
        return resident_number(birth + std::to_string(1 + rng() % 4) + digits(5));
      },
  };
  constexpr std::size_t kGroupedCard = 3;
  enum Neighbour { kFigure, kYear, kExpiry, kSecondValue };
  const std::vector<std::pair<Neighbour, std::function<std::string(std::size_t)>>> neighbours = {
      {kFigure, [&](std::size_t) { return std::string("1830"); }},
      {kFigure, [&](std::size_t) { return std::string("0900-1830"); }},
      {kYear, [&](std::size_t) { return std::to_string(1990 + rng() % 40); }},
      {kExpiry, [&](std::size_t) { return two(1 + rng() % 12) + two(24 + rng() % 12); }},
      {kSecondValue, [&](std::size_t kind) { return kinds[kind](); }},
      {kFigure, [&](std::size_t) { return digits(4); }},
      {kFigure, [&](std::size_t) { return std::to_string(rng() % 100); }},
      {kFigure, [&](std::size_t) { return digits(3); }},
      {kFigure, [&](std::size_t) { return std::string("10:30"); }},
      {kFigure, [&](std::size_t) { return std::string("2024-05-15"); }},
      {kFigure, [&](std::size_t) { return std::to_string(1 + rng() % 99) + ",000원"; }},
  };
  std::size_t whole = 0;
  for (int i = 0; i < 6400; ++i) {
    const std::size_t kind = static_cast<std::size_t>(i) % kinds.size();
    const std::string value = kinds[kind]();
    const auto& [neighbour_kind, make] = neighbours[rng() % neighbours.size()];
    const std::string neighbour = make(kind);
    const bool before = rng() % 2 == 0;
    const std::string text = before ? neighbour + " " + value : value + " " + neighbour;
    const std::size_t start = before ? neighbour.size() + 1 : 0, end = start + value.size();
    const auto detections = detect_text(text, kDefault);
    ASSERT_TRUE(detections);
    bool covered = false;
    for (const auto& d : *detections) {
      const bool overlaps = d.start < end && start < d.end;
      const bool all = d.start <= start && end <= d.end;
      EXPECT_TRUE(!overlaps || all) << value << " in " << describe(text, *detections);
      covered = covered || all;
    }
    // Four-digit groups joined by blanks beside a four-digit figure that is
    // neither a year nor an expiry are a row of figures; every other value
    // is found.
    const bool row = kind == kGroupedCard && neighbour_kind == kFigure && neighbour.size() == 4 &&
                     neighbour.find_first_not_of("0123456789") == std::string::npos;
    if (!row) {
      EXPECT_TRUE(covered) << value << " in " << describe(text, *detections);
    }
    whole += covered ? 1 : 0;
  }
  EXPECT_GT(whole, 6000u);
}

// Every rule tokenizes: a later pass can then find a key word inside an
// earlier placeholder ("SECRET_...") and cut into it.
PrivacyPolicy tokenize_everything() {
  PrivacyPolicy policy;
  for (std::string_view id : builtin_rule_ids()) policy.rule_actions.emplace(std::string(id), ReplacementAction::Tokenize);
  return policy;
}

TEST(LookInside, PlaceholdersCutByALaterPassRestore) {
  const PrivacyPolicy policy = tokenize_everything();
  std::mt19937 rng(2026);
  std::vector<std::string> texts;
  for (int i = 0; i < 40; ++i) {
    texts.push_back(repo_token(rng) + "-2024");
    texts.push_back("API: " + cloud_key(rng).substr(0, 38) + "-");
    texts.push_back("key " + payments_key(rng) + "- and " + repo_token(rng) + "-x");
    texts.push_back("token=" + random_chars(rng, 30, kAlnum) + "-");
  }
  std::size_t cut_into = 0;
  for (const std::string& text : texts) {
    universal_generation::PrivacyRequestNonce nonce;
    const auto block = filter_text_block(text, policy, nonce);
    ASSERT_TRUE(block);
    cut_into += block->text.find("[ORVIK_SECRET_[ORVIK_") != std::string::npos ? 1 : 0;
    EXPECT_EQ(restore_display_text(block->text, block->restore_map), text) << block->text;
  }
  EXPECT_GT(cut_into, 0u);  // the case this test is about does occur
}

// Clean figures gain no value from the look inside, except where the same
// characters standing alone are one by the ordinary rules: a window of four
// four-digit figures that passes a card's checks, beside a year or an
// expiry or another such window, or a page range written as a service
// number ("pp. 1588-1600"). Such values are counted, and shown when the
// test runs; the kinds of figures whose characters can make no value alone
// gain none. A word of a kind before a row of figures makes no row one
// value. A word of a kind followed by what it counts, and a time before
// figures, add nothing to what the rest of the line gives alone: each
// detection lies within one that the rest gives. Product and model codes, letters glued to digits beside telephone
// words, give nothing beyond what the ordinary rules read in them
// (ordinary_reading.h).
TEST(LookInside, PropertyCleanFiguresGainNothing) {
  ORVIK_REQUIRE_PEER(orvik_detection_test::missing_dialect_oracle());
  CleanFigures figures(20261214);
  std::vector<std::string> code_lines;
  constexpr auto kKinds = static_cast<std::size_t>(Figures::Count);
  std::array<std::size_t, kKinds> lines{}, gains{}, added{};
  for (int i = 0; i < 6000; ++i) {
    const CleanText clean = figures.text();
    const std::string text = NormalizedText::from(clean.text).text;
    for (const CleanLine& line : clean.lines) {
      const auto k = static_cast<std::size_t>(line.kind);
      ++lines[k];
      if (line.kind == Figures::ProductCodes)
        code_lines.push_back(NormalizedText::from(clean.text.substr(line.start, line.end - line.start)).text);
      if (line.lead == 0) continue;
      // Each detection of the whole line lies within one of the same rule
      // that the rest of it gives alone.
      const std::string whole = clean.text.substr(line.start, line.end - line.start);
      const auto with = detect_text(whole, kDefault), alone = detect_text(whole.substr(line.lead), kDefault);
      ASSERT_TRUE(with && alone);
      for (const auto& d : *with) {
        const bool within_one = std::any_of(alone->begin(), alone->end(), [&](const DetectorResult& r) {
          return r.rule.id == d.rule.id && r.start + line.lead <= d.start && d.end <= r.end + line.lead;
        });
        if (within_one) continue;
        ++added[k];
        ADD_FAILURE() << name(line.kind) << ": " << d.rule.id << "(" << whole.substr(d.start, d.end - d.start)
                      << ") in [" << whole << "], not in [" << whole.substr(line.lead) << "]";
      }
    }
    for (const auto& d : second_look(text)) {
      const std::string value = text.substr(d.start, d.end - d.start);
      EXPECT_TRUE(alone_gives(value, d.rule.id)) << d.rule.id << "(" << value << ") in " << describe(text, {d});
      ++gains[static_cast<std::size_t>(clean.kind_at(d.start))];
    }
  }
  for (Figures kind : {Figures::Years, Figures::Measurements, Figures::Timetables, Figures::TimeRanges,
                       Figures::Changelogs, Figures::Serials, Figures::Timestamps, Figures::LotteryDraws,
                       Figures::OrderNumbers, Figures::Codes, Figures::ProductCodes})
    EXPECT_EQ(gains[static_cast<std::size_t>(kind)], 0u) << name(kind);
  const auto readings = ordinary_reading::read_all(code_lines);
  std::size_t beyond = 0;
  for (std::size_t i = 0; i < code_lines.size(); ++i) {
    const auto detections = detect_text(code_lines[i], kDefault);
    ASSERT_TRUE(detections);
    for (const auto& d : *detections) {
      if (ordinary_reading::covers(readings[i], d.start, d.end)) continue;
      ++beyond;
      ADD_FAILURE() << "beyond the ordinary rules: " << describe(code_lines[i], {d});
    }
  }
  std::printf("product codes: %zu lines, %zu detections beyond the ordinary rules\n", code_lines.size(), beyond);
  for (std::size_t k = 0; k < kKinds; ++k)
    std::printf("%-17s %5zu lines, %3zu values gained, %3zu added by a word or a time\n",
                name(static_cast<Figures>(k)), lines[k], gains[k], added[k]);
}

namespace {

// Shares found whole, by the planted value's form and one more dimension.
class ShareTable {
 public:
  void add(std::size_t form, int column, bool whole) {
    auto& cell = cells_[{form, column}];
    cell.first += whole ? 1 : 0;
    ++cell.second;
  }
  void print(const char* title, const std::vector<std::string>& columns, int first_column = 0) {
    std::printf("%-24s", title);
    for (const std::string& c : columns) std::printf(" %6.6s", c.c_str());
    std::printf("\n");
    for (std::size_t f = 0; f < kFormCount; ++f) {
      std::printf("%-24.24s", kForms[f].name);
      for (std::size_t c = 0; c < columns.size(); ++c) {
        const auto& cell = cells_[{f, first_column + static_cast<int>(c)}];
        if (cell.second == 0)
          std::printf("      -");
        else
          std::printf(" %5.1f%%", 100.0 * static_cast<double>(cell.first) / static_cast<double>(cell.second));
      }
      std::printf("\n");
    }
  }

 private:
  std::map<std::pair<std::size_t, int>, std::pair<std::size_t, std::size_t>> cells_;
};

}  // namespace

// A value of every written form that its detector accepts standing alone,
// in every wrapper, with up to two neighbours of every kind on each side,
// joined to them by a blank, a mark, a tab, a comma or a slash, a word of
// its kind before its line or its row (or that word followed by what it
// counts), or a word of its kind glued to it: the contexts are generated,
// not listed. Every value is covered whole by one detection (its digits,
// from the first to the last). Where the rules read the value as figures
// (written in four-digit groups only, in one row with four-digit figures
// that do not stand apart from it and no word of its kind labelling the
// row; a range of hours across a mark; a service number written as hours
// beside a range of hours), or as a model code (a number that does not
// begin with its area code glued after "T", "M" or "HP"), it may be left
// out, but is never covered in part. A detection that covers part of a value or of a neighbour is only
// ever an ordinary one, which the detectors' own rules make of the
// characters (such as "+" with any ten digits after it): those are counted
// apart. The share found whole is printed per form and neighbour, wrapper,
// join and word of its kind.
TEST(LookInside, PropertyEveryValueIsFoundWholeInAnyContext) {
  ContextGenerator contexts(4848);
  ShareTable by_neighbour, by_wrapper, by_join, by_word;
  std::size_t written_as_codes = 0, found_among_codes = 0;
  std::size_t written_as_figures = 0, found_among_figures = 0, cut_by_ordinary_rules = 0,
              neighbours_cut_by_ordinary_rules = 0;
  auto digits_of = [](const std::string& text, Token t) {
    while (t.start < t.end && !std::isdigit(static_cast<unsigned char>(text[t.start]))) ++t.start;
    while (t.end > t.start && !std::isdigit(static_cast<unsigned char>(text[t.end - 1]))) --t.end;
    return t;
  };
  for (int i = 0; i < 60000; ++i) {
    const Context c = contexts.context();
    const std::string text = NormalizedText::from(c.text).text;
    const auto detections = detect_text(text, kDefault);
    ASSERT_TRUE(detections);
    const Detections ordinary = ordinary_numbers(text);
    // [s, e) is covered in part by an ordinary detection too: the cut is
    // the ordinary rules' own (a detection that covers it with others
    // cuts it where the ordinary one does).
    auto cut_by_ordinary = [&](std::size_t s, std::size_t e) {
      for (const auto& o : ordinary)
        if (o.start < e && s < o.end && !(o.start <= s && e <= o.end)) return true;
      return false;
    };
    // The text is searched as detect_text searches it, normalised; offsets
    // of the generated text are moved there (a look-alike dash is three
    // bytes, a hyphen one).
    auto moved = [&](std::size_t pos) {
      std::size_t shrink = 0;
      for (std::size_t p = 0; p + 2 < pos; ++p)
        if (static_cast<unsigned char>(c.text[p]) == 0xE2 && static_cast<unsigned char>(c.text[p + 1]) == 0x80 &&
            (static_cast<unsigned char>(c.text[p + 2]) == 0x93 || static_cast<unsigned char>(c.text[p + 2]) == 0x94))
          shrink += 2;
      return pos - shrink;
    };
    const Token value = digits_of(c.text, c.planted);
    const std::size_t first = moved(value.start), last = moved(value.end);
    bool whole = false, cut = false;
    for (const auto& d : *detections) {
      const bool overlaps = d.start < last && first < d.end, all = d.start <= first && last <= d.end;
      whole = whole || all;
      if (!overlaps || all) continue;
      EXPECT_TRUE(cut_by_ordinary(first, last)) << kForms[c.form].name << ": in part: " << describe(text, *detections);
      cut = true;
    }
    // Neighbours are covered whole or not at all, but by an ordinary rule.
    // An account is a value only beside its bank word, which a neighbour
    // lacks.
    for (const Token& t : c.tokens) {
      if (t.start == c.planted.start || (t.value && kForms[t.form].kind == Kind::BankAccount)) continue;
      const Token digits = digits_of(c.text, t);
      if (digits.start == digits.end) continue;
      const std::size_t s = moved(digits.start), e = moved(digits.end);
      for (const auto& d : *detections) {
        if (!(d.start < e && s < d.end) || (d.start <= s && e <= d.end)) continue;
        if (cut_by_ordinary(s, e)) {
          ++neighbours_cut_by_ordinary_rules;
          continue;
        }
        ADD_FAILURE() << name(t.neighbour) << " in part: " << describe(text, *detections);
      }
    }
    if (cut) {
      ++cut_by_ordinary_rules;
    } else if (c.written_as_a_code) {
      ++written_as_codes;
      found_among_codes += whole ? 1 : 0;
    } else if (c.written_as_figures()) {
      ++written_as_figures;
      found_among_figures += whole ? 1 : 0;
    } else {
      EXPECT_TRUE(whole) << kForms[c.form].name << ": " << describe(text, *detections);
    }
    std::vector<int> neighbours;
    for (const Token& t : c.tokens)
      if (t.start != c.planted.start) neighbours.push_back(static_cast<int>(t.neighbour));
    if (neighbours.empty()) neighbours.push_back(-1);
    for (int n : neighbours) by_neighbour.add(c.form, n, whole);
    by_wrapper.add(c.form, static_cast<int>(c.wrapper), whole);
    for (std::size_t j : {c.join_before, c.join_after})
      if (j < kJoins.size()) by_join.add(c.form, static_cast<int>(j), whole);
    by_word.add(c.form, static_cast<int>(c.kind_word), whole);
  }
  std::vector<std::string> columns{"alone"};
  for (int n = 0; n < static_cast<int>(Neighbour::Kinds); ++n) columns.push_back(name(static_cast<Neighbour>(n)));
  by_neighbour.print("found whole", columns, -1);
  columns.clear();
  for (int w = 0; w < static_cast<int>(Wrapper::Count); ++w) columns.push_back(name(static_cast<Wrapper>(w)));
  by_wrapper.print("found whole", columns);
  columns.clear();
  for (std::size_t j = 0; j < kJoins.size(); ++j) columns.push_back(join_name(j));
  by_join.print("found whole, by join", columns);
  columns.clear();
  for (int k = 0; k < static_cast<int>(KindWord::Count); ++k) columns.push_back(name(static_cast<KindWord>(k)));
  by_word.print("found whole, by word", columns);
  std::printf(
      "written as figures: %zu, of them found whole: %zu; written as codes: %zu, of them found whole: %zu; cut by "
      "an ordinary detection: %zu; neighbours cut by an ordinary detection: %zu\n",
      written_as_figures, found_among_figures, written_as_codes, found_among_codes, cut_by_ordinary_rules,
      neighbours_cut_by_ordinary_rules);
}

TEST(LookInside, PropertyRowsOfConsecutiveYearsGainNothing) {
  std::size_t rows = 0;
  for (int start = 1900; start <= 2100; start += 1)
    for (int count = 5; count <= 8; ++count)
      for (const char* j : {" ", "-", "."}) {
        if ((start + count) % 3 != 0 && *j != ' ') continue;
        std::string text = "연도";
        for (int k = 0; k < count; ++k) text += (k ? j : " ") + std::to_string(start + k);
        ++rows;
        expect_nothing_recovered(text);
      }
  EXPECT_GT(rows, 1000u);
}

// A slash ties groups of one to four digits into a date or a fraction
// ("10/28", "85/100"); a group of five digits on either side makes the
// slash a mark between items, and so does a group of three or four that
// ends or begins a row of blank-joined groups ("1588 1234/5").
// Digits joined by colons are a time only as one: hours or minutes of one
// or two digits, then minutes and seconds of exactly two, hours up to 24
// in three parts and minutes up to 59 in two; its parts begin no value.
// A dot after a time's seconds begins their fraction, unless it goes on
// past a hyphen; after hours and minutes it begins none.
TEST(LookInside, WhatMakesADateAFractionOrATime) {
  for (const char* text : {"24:03:02 5190 9721", "59:02 5190 9721", "30:02 5190 9721"}) expect_nothing_found(text);
  const Case cases[] = {
      {"12345/1588 1234", {{"1588 1234", kPhone}}},
      {"30 1588 1234/5", {{"1588 1234", kPhone}}},
      {"30 1588 1234/5678", {{"1588 1234", kPhone}}},
      {"30 1588 1234/12345", {{"1588 1234", kPhone}}},
      {"25:03:02 5190 9721", {{"02 5190 9721", kPhone}}},
      {"30:03:02 5190 9721", {{"02 5190 9721", kPhone}}},
      {"60:02 5190 9721", {{"02 5190 9721", kPhone}}},
      {"01:60:02 5190 9721", {{"02 5190 9721", kPhone}}},
      {"123:02 123 4567", {{"02 123 4567", kPhone}}},
      {"3612 3456 7890 13:5", {{"3612 3456 7890 13", kCard}}},
      {"12:57.113 1412 4208 9473 911", {{"113 1412 4208 9473 911", kCard}}},
      {"15:57:00.113-1412-4208-9473-911", {{"113-1412-4208-9473-911", kCard}}},
  };
  for (const Case& c : cases) expect_detections(c);
}

// A match that reaches into an item beside it is replaced by the values
// found inside it only where what they leave out is an item of its own: a
// time's seconds alone or with their fraction at its start, a
// figure with a unit glued to it, digits across a mark too few for any
// value (seven; eight may be one), unless the value found is itself
// written across such marks. Otherwise the match stands as the ordinary
// rules found it, without a time's part at its edges: a time's seconds
// with their fraction at its start, its hours at its end where what is
// left passes. Seconds that go on past a hyphen ("12:30:02-113") are no
// time's: the match stands.
TEST(LookInside, AValueFoundInsideAMatchReplacesItOnlyWhereItAccountsForIt) {
  const Case cases[] = {
      {"연락처 1661 3809 - 1240-190", {{"1661 3809", kPhone}}},
      {"TEL1661 3809 - 1240-1900", {{"1661 3809 - 1240-1900", kPhone}}},
      {"연락처 010 - 2478 - 4777 - 1998", {{"010 - 2478 - 4777 - 1998", kPhone}}},
      {"연락처 12:30:02-113 1588-1234", {{"02-113 1588-1234", kPhone}}},
      {"연락처 12:30:02.11.3 1588-1234", {{"11.3 1588-1234", kPhone}}},
      {"연락처 16:28:40 7) 054-8898-2891", {{"7) 054-8898-2891", kPhone}}},
      {"TEL010-3885-6854 2081 - 12:20", {{"010-3885-6854 2081", kPhone}}},
  };
  for (const Case& c : cases) expect_detections(c);
  for (const char* text : {"11:42:42.223 2882 9101", "연락처 12:30:02.1234 5678"}) expect_nothing_found(text);
  // Hours at its end are left out only where the rest passes: otherwise the
  // match stays covered with them.
  expect_detections({"0430-0900 - 04:00-10:10", {{"0430-0900 - 04", kPhone}}});
  expect_detections({"국민은행 FAX9399 95 2065447 08:00~20:30", {{"9399 95 2065447 08", kCard}}});
  // Two figures before a unit are no figure with a unit: the card the
  // ordinary rules read stands whole.
  expect_whole_or_nothing("9) 1811-0483 2000 90층", "1811-0483 2000 90");
  expect_whole_or_nothing("연락처 0600-1340 01:10:30", "01:10:30");
}

// A bracket that is closed neither after the area code nor after the value
// is a mark before the value, as a quote is: the figure before it stays
// apart, and the value's first unit is written as its other units are.
TEST(LookInside, ABracketLeftOpenIsAMarkBeforeTheValue) {
  const Case cases[] = {
      {"2(010-6195-3478 3명", {{"(010-6195-3478", kPhone}}},
      {"12(02 123 4567 3명", {{"(02 123 4567", kPhone}}},
  };
  for (const Case& c : cases) expect_detections(c);
  for (const char* row : {"(1588 1234 2024", "0151 (1588 1234 8306"}) expect_nothing_found(row);
}

}  // namespace
