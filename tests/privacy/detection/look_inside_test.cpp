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
#include <random>
#include <string>
#include <vector>

#include "planted_values.h"
#include "privacy/detect.h"
#include "privacy/pipeline.h"
#include "privacy/restore.h"
#include "privacy/universal_generation/config.h"

namespace {

using namespace orvik_runtime::privacy;
using namespace planted_values;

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
      // Both windows pass the checks: both are covered.
      {"카드 " + card + " 2015", {{card + " 2015", kCard}}},
      {"card no. " + card + " 6859", {{card + " 6859", kCard}}},
      {first + " " + second, {{first, kCard}, {second, kCard}}},
      {"카드 2장: " + first + " " + second, {{first, kCard}, {second, kCard}}},
      {"1. 010-3022 0728", {{"010-3022 0728", kPhone}}},
      {"010 8282-6814 2", {{"010 8282-6814", kPhone}}},
      {"2) 010 4821-0393", {{"010 4821-0393", kPhone}}},
      {"02)727-7746 15,000원", {{"02)727-7746", kPhone}}},
      {"2) 031)437-7271", {{"031)437-7271", kPhone}}},
      {"2024 02) 639-6452", {{"02) 639-6452", kPhone}}},
      {"3 02)551-6038", {{"02)551-6038", kPhone}}},
      // Two readings of one run that both pass are covered together.
      {"052 010-6152 5560", {{"052 010-6152 5560", kPhone}}},
      {"052 010-6152 5560~1234", {{"052 010-6152", kPhone}}},
      // After a telephone word a service number stands among figures.
      {"연락처 1588 1234 5678 9012 3456", {{"1588 1234", kPhone}}},
      {"010 1234 5678 2024", {{"010 1234 5678", kPhone}}},
      {"계좌 961-11-474818", {{"961-11-474818", kAccount}}},
      {"사업자 961-11-47481", {{"961-11-47481", "builtin.kr_brn"}}},
      // Rows that guard single conditions of the rules: a dot joins a
      // value; a range of hours runs forward ("1644-1211" runs back, so it
      // is a service number); a recovered card ends at its last digit; a
      // 4-2-7 account keeps its last group after a figure; thirteen digits
      // are the fewest a card has.
      {"20241231 010.1234.5678", {{"010.1234.5678", kPhone}}},
      {"2024-05-01 010.1234.5678", {{"010.1234.5678", kPhone}}},
      {"2024 0900-1800 1644-1211 문의", {{"1644-1211", kPhone}}},
      {"30 4532 0151 1283 0366 개", {{"4532 0151 1283 0366", kCard}}},
      {"카카오뱅크 30 3333-01-1234567", {{"3333-01-1234567", kAccount}}},
      {"30 4222222222222", {{"4222222222222", kCard}}},
  };
  for (const Case& c : cases) expect_detections(c);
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

TEST(LookInside, ARecoveredValueReplacesAnotherRulesDetectionOfItsTail) {
  const std::string first = hyphenated(with_luhn("428030793785310"));
  const std::string second = grouped(with_luhn("545365148969674"));
  const std::string text = "카드번호 " + first + " " + second;
  // The telephone rule finds the last two groups of the second card.
  const auto detections = detect_text(text, kDefault);
  ASSERT_TRUE(detections);
  expect_detections({text, {{first, kCard}, {second, kCard}}});
  // Where the recovered value would cut into another rule's detection, it
  // stays out (the account's last group is the telephone number's first).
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
  for (const Detections& recovered : {cutting, same}) {
    const Detections out = add_recovered(kept, recovered, kDefault);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].rule.id, "builtin.email");
  }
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

// Clean number-rich business text: year headers and rows, price and
// measurement tables, timetables, time ranges, changelogs with issue numbers
// and dates, serials and timestamps, page ranges in citations, lottery
// draws, order numbers and spreadsheet rows. None of it is a personal value.
enum class Figures {
  Years, Prices, Measurements, Timetables, TimeRanges, Changelogs, Serials, Timestamps, TableRows,
  PageRanges, LotteryDraws, OrderNumbers, SpreadsheetRows, Count
};

const char* name(Figures kind) {
  static const char* names[] = {"years", "prices", "measurements", "timetables", "time ranges", "changelogs",
                                "serials", "timestamps", "table rows", "page ranges", "lottery draws",
                                "order numbers", "spreadsheet rows"};
  return names[static_cast<int>(kind)];
}

struct CleanText {
  std::string text;
  std::vector<std::pair<std::size_t, Figures>> lines;  // each line's start and kind

  Figures kind_at(std::size_t pos) const {
    Figures kind = lines.front().second;
    for (const auto& [start, k] : lines)
      if (start <= pos) kind = k;
    return kind;
  }
};

class CleanFigures {
 public:
  explicit CleanFigures(unsigned seed) : rng_(seed) {}

  CleanText text() {
    CleanText out;
    const int lines = 1 + pick(3);
    for (int i = 0; i < lines; ++i) {
      if (i) out.text += "\n";
      const auto kind = static_cast<Figures>(pick(static_cast<int>(Figures::Count)));
      out.lines.emplace_back(out.text.size(), kind);
      out.text += line(kind);
    }
    return out;
  }

 private:
  int pick(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }
  int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  std::string two(int v) {
    char b[8];
    std::snprintf(b, sizeof b, "%02d", v);
    return b;
  }
  std::string four(int v) {
    char b[8];
    std::snprintf(b, sizeof b, "%04d", v);
    return b;
  }
  std::string year() { return std::to_string(between(1950, 2030)); }
  std::string join() {
    static const char* joins[] = {" ", " ", " ", " | ", "  ", "\t", ", ", " - ", "-", "."};
    return joins[pick(std::size(joins))];
  }
  std::string label() {
    static const char* labels[] = {"연도", "Year", "FY", "구분", "Q" , "매출", "단가", "Price", "측정값", "Temp",
                                   "KTX 시간표:", "출발", "Hours:", "영업시간", "| ", "", "합계", "Total"};
    std::string l = labels[pick(std::size(labels))];
    if (l == "Q") l += std::to_string(between(1, 4));
    return l.empty() ? l : l + " ";
  }

  std::string line(Figures kind) {
    switch (kind) {
      case Figures::Years: {  // consecutive years
        const int start = between(1950, 2090), count = between(3, 9);
        const std::string j = join();
        std::string out = label();
        for (int k = 0; k < count; ++k) out += (k ? j : "") + std::to_string(start + k);
        return out;
      }
      case Figures::Prices: {  // figures of three to five digits
        const std::string j = join();
        const int width = between(3, 5);
        std::string out = label();
        for (int k = 0, n = between(5, 10); k < n; ++k) {
          int lo = 1, hi = 9;
          for (int w = 1; w < width; ++w) lo *= 10, hi = hi * 10 + 9;
          out += (k ? j : "") + std::to_string(between(pick(3) == 0 ? lo / 10 : lo, hi));
        }
        return out;
      }
      case Figures::Measurements: {  // with decimals
        std::string out = label();
        for (int k = 0, n = between(4, 10); k < n; ++k)
          out += (k ? " " : "") + std::to_string(between(0, 999)) + "." + std::to_string(between(0, 99));
        return out;
      }
      case Figures::Timetables: {  // departures as hhmm or hh:mm
        const bool colon = pick(3) == 0;
        const std::string j = pick(3) == 0 ? " - " : " ";
        std::string out = label();
        int minutes = between(300, 700);
        for (int k = 0, n = between(4, 12); k < n; ++k) {
          minutes += between(5, 180);
          const int h = (minutes / 60) % 24, m = minutes % 60;
          out += (k ? j : "") + two(h) + (colon ? ":" : "") + two(m);
        }
        return out;
      }
      case Figures::TimeRanges: {
        static const char* dashes[] = {"-", "~", " - ", "\u2013", "\u2014", "\uFF5E"};
        std::string out = label();
        for (int k = 0, n = between(1, 4); k < n; ++k) {
          const int a = between(0, 22), b = between(a + 1, 23);
          const std::string dash = dashes[pick(std::size(dashes))];
          out += (k ? " " : "") + two(a) + two(between(0, 5) * 10) + dash + two(b) + two(between(0, 5) * 10);
        }
        return out;
      }
      case Figures::Changelogs: {
        const int y = between(2010, 2030), mo = between(1, 12), d = between(1, 28);
        static const char* verbs[] = {"merge", "fix", "Merge pull request", "release", "revert"};
        return std::string(verbs[pick(std::size(verbs))]) + " #" + std::to_string(between(1, 9999)) + " (" +
               std::to_string(y) + "-" + two(mo) + "-" + two(d) + ")" +
               (pick(2) ? " " + std::to_string(between(1, 99999)) + " files" : "");
      }
      case Figures::Serials: {  // serials and model numbers
        static const char* words[] = {"Model", "S/N", "Part", "모델", "품번", "Serial"};
        std::string out = std::string(words[pick(std::size(words))]) + " ";
        const std::string j = pick(2) ? "-" : ".";
        for (int k = 0, n = between(2, 4); k < n; ++k) out += (k ? j : "") + std::to_string(between(10, 9999));
        return out;
      }
      case Figures::Timestamps: {
        std::string out;
        for (int k = 0, n = between(1, 4); k < n; ++k) {
          const std::string date = std::to_string(between(2015, 2030)) + (pick(2) ? "-" : ".") + two(between(1, 12)) +
                                   (pick(2) ? "-" : ".") + two(between(1, 28));
          out += (k ? " " : "") + date + (pick(2) ? "T" : " ") + two(between(0, 23)) + ":" + two(between(0, 59)) +
                 ":" + two(between(0, 59)) + (pick(2) ? " " + std::to_string(between(100, 99999)) : "");
        }
        return out;
      }
      case Figures::TableRows: {  // a row of a table of four-digit figures
        const std::string j = pick(2) ? " " : " | ";
        std::string out = label();
        for (int k = 0, n = between(5, 9); k < n; ++k) out += (k ? j : "") + four(between(0, 9999));
        return out;
      }
      case Figures::PageRanges: {  // in citations
        static const char* dashes[] = {"-", "\u2013", "--"};
        const int first = between(1, 9999);
        const std::string pages = std::to_string(first) + dashes[pick(std::size(dashes))] +
                                  std::to_string(first + between(1, 60));
        switch (pick(4)) {
          case 0:
            return "Kim, J. (" + year() + "). 연구 논문. 학회지, " + std::to_string(between(1, 80)) + "(" +
                   std::to_string(between(1, 12)) + "), " + pages + ".";
          case 1: return "pp. " + pages;
          case 2:
            return "Vol. " + std::to_string(between(1, 99)) + ", No. " + std::to_string(between(1, 12)) + ", pp. " +
                   pages + " (" + year() + ")";
          default: return std::to_string(between(1, 99)) + " " + year() + " " + pages;
        }
      }
      case Figures::LotteryDraws: {
        std::string out = pick(2) ? "제" + std::to_string(between(1, 1200)) + "회 당첨번호 "
                                  : "Draw " + std::to_string(between(1, 3000)) + ": ";
        const bool padded = pick(2);
        auto ball = [&] { const int v = between(1, 45); return padded ? two(v) : std::to_string(v); };
        for (int k = 0; k < 6; ++k) out += (k ? " " : "") + ball();
        return pick(2) ? out + " + " + ball() : out;
      }
      case Figures::OrderNumbers: {
        const std::string date = std::to_string(between(2015, 2030)) + two(between(1, 12)) + two(between(1, 28));
        switch (pick(5)) {
          case 0: return "주문번호 " + date + "-" + std::to_string(between(1000000, 9999999));
          case 1:
            return "Order #" + std::to_string(between(100, 999)) + "-" + std::to_string(between(1000000, 9999999)) +
                   "-" + std::to_string(between(1000000, 9999999));
          case 2: return "ORD-" + date + "-" + four(between(0, 9999));
          case 3:
            return "주문 " + std::to_string(between(1, 20)) + "건 " + std::to_string(between(100000, 999999)) +
                   std::to_string(between(100000, 999999));
          default:
            return "송장 " + std::to_string(between(1000, 9999)) + " " + std::to_string(between(1000, 9999)) + " " +
                   std::to_string(between(1000, 9999));
        }
      }
      default: {  // spreadsheet rows: figures of three to five digits, mixed
        static const char* joins[] = {" ", " ", "\t", " | "};
        const std::string j = joins[pick(std::size(joins))];
        std::string out = label();
        for (int k = 0, n = between(4, 10); k < n; ++k) out += (k ? j : "") + std::to_string(between(100, 99999));
        return out;
      }
    }
  }

  std::mt19937 rng_;
};

// Every digit of `value` lies in a part of it, from the start of one of its
// digit groups to the end of one, that the ordinary scans report as a value
// of `rule` when that part stands alone.
bool alone_gives(std::string_view value, std::string_view rule) {
  std::vector<Span> groups;
  for (std::size_t p = 0; p < value.size();) {
    if (!std::isdigit(static_cast<unsigned char>(value[p]))) {
      ++p;
      continue;
    }
    const std::size_t start = p;
    while (p < value.size() && std::isdigit(static_cast<unsigned char>(value[p]))) ++p;
    groups.push_back(Span{start, p});
  }
  std::vector<bool> covered(value.size(), false);
  for (std::size_t i = 0; i < groups.size(); ++i)
    for (std::size_t j = i; j < groups.size(); ++j) {
      // A "+" or bracket before the first group belongs to the part.
      const std::size_t start = i == 0 ? 0 : groups[i].start, end = groups[j].end;
      const std::string_view part = value.substr(start, end - start);
      for (const auto& d : ordinary_numbers(part))
        if (d.rule.id == rule && d.start == 0 && d.end == part.size())
          for (std::size_t k = start; k < end; ++k) covered[k] = true;
    }
  for (const Span g : groups)
    for (std::size_t k = g.start; k < g.end; ++k)
      if (!covered[k]) return false;
  return true;
}

// Clean figures gain no value from the look inside, except where the same
// characters standing alone are one by the ordinary rules: a window of four
// four-digit figures that passes a card's checks, beside a year or an
// expiry or another such window, or a page range written as a service
// number ("pp. 1588-1600"). Such values are counted, and shown when the
// test runs; the kinds of figures whose characters can make no value alone
// gain none.
TEST(LookInside, PropertyCleanFiguresGainNothing) {
  CleanFigures figures(20261214);
  constexpr auto kKinds = static_cast<std::size_t>(Figures::Count);
  std::array<std::size_t, kKinds> lines{}, gains{};
  for (int i = 0; i < 3000; ++i) {
    const CleanText clean = figures.text();
    for (const auto& line : clean.lines) ++lines[static_cast<std::size_t>(line.second)];
    const std::string text = NormalizedText::from(clean.text).text;
    for (const auto& d : second_look(text)) {
      const std::string value = text.substr(d.start, d.end - d.start);
      EXPECT_TRUE(alone_gives(value, d.rule.id)) << d.rule.id << "(" << value << ") in " << describe(text, {d});
      ++gains[static_cast<std::size_t>(clean.kind_at(d.start))];
    }
  }
  for (Figures kind : {Figures::Years, Figures::Measurements, Figures::Timetables, Figures::TimeRanges,
                       Figures::Changelogs, Figures::Serials, Figures::Timestamps, Figures::LotteryDraws,
                       Figures::OrderNumbers})
    EXPECT_EQ(gains[static_cast<std::size_t>(kind)], 0u) << name(kind);
  for (std::size_t k = 0; k < kKinds; ++k)
    std::printf("%-17s %5zu lines, %3zu values gained\n", name(static_cast<Figures>(k)), lines[k], gains[k]);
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

}  // namespace
