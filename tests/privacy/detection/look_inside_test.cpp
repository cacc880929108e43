// The look inside a rejected number: a value cut out of a longer run of
// digits is one that people wrote as one unit, judged in its place. Rows of
// figures, timetables, time ranges, changelogs and serials gain nothing from
// it; a value next to another number is covered whole or not at all; a
// recovered value is never lost to another rule's detection of its tail.
// Also here: accounts glued to Hangul or written 4-2-7, and placeholders that
// a later filter pass cut into, which must still restore.
#include <gtest/gtest.h>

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
      // A card word right before the card lets a lone group after it stand.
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
           {"2024 " + card, card},
           {"2024 " + card, "2024"},
           {card + " 0366", card},
           {"연락처 010-4321-5677 0900-1830", "0900-1830"},
           {"예약 1830 1588-1234 문의", "1830"},
           // The card word would let the window before the lone group stand,
           // but the window shifted onto it is a card too: neither is taken.
           {"카드 2024 " + card, card},
           {"카드 2024 " + card, "2024"},
       })
    expect_whole_or_nothing(text, value);
  // A card word before another figure is not right before the card: the
  // lone group after the card is then a neighbour like any other.
  {
    const std::string text = "결제 12 " + card + " 2024";
    const Detections found = second_look(text);
    EXPECT_TRUE(found.empty()) << describe(text, found);
  }
  // The card whose window would take in the year is not reported in part.
  const auto detections = detect_text("2024 " + card, kDefault);
  ASSERT_TRUE(detections);
  for (const auto& d : *detections) EXPECT_NE(d.rule.id, kCard) << describe("2024 " + card, *detections);
}

TEST(LookInside, TwoCardsInARowAreFoundAfterACardWord) {
  const std::string a = grouped(with_luhn("453201511283036"));
  const std::string b = grouped(with_luhn("550000000000000"));
  expect_detections({"카드 " + a + " " + b, {{a, kCard}, {b, kCard}}});
  // Without it the two are a row of eight figures: nothing is cut out.
  EXPECT_TRUE(second_look(a + " " + b).empty()) << describe(a + " " + b, second_look(a + " " + b));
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

// Values that are found whole alone, with one number before or after them:
// each is covered whole, or (where it and its neighbour make a row of
// figures) not at all, never in part.
TEST(LookInside, PropertyAValueBesideOneNumberIsNeverCoveredInPart) {
  std::mt19937 rng(6400);
  auto digits = [&](std::size_t n) { return random_chars(rng, n, "0123456789"); };
  auto card_digits = [&] { return with_luhn(std::string(1, "3456"[rng() % 4]) + digits(14)); };
  const std::vector<std::function<std::string()>> kinds = {
      [&] { return "010-" + digits(4) + "-" + digits(4); },
      [&] { return std::string(rng() % 2 ? "1588" : "1644") + "-" + digits(4); },
      [&] { return "02-" + digits(3) + "-" + digits(4); },
      [&] { return grouped(card_digits()); },
      [&] { return hyphenated(card_digits()); },
      [&] { return card_digits(); },
      [&] {
        char birth[8];
        std::snprintf(birth, sizeof birth, "%02d%02d%02d", static_cast<int>(rng() % 100),
                      static_cast<int>(1 + rng() % 12), static_cast<int>(1 + rng() % 28));
        return resident_number(birth + std::to_string(1 + rng() % 4) + digits(5));
      },
  };
  const std::vector<std::function<std::string()>> neighbours = {
      [&] { return std::string("1830"); },
      [&] { return std::string("0900-1830"); },
      [&] { return std::to_string(1990 + rng() % 40); },
      [&] { return digits(4); },
      [&] { return std::to_string(rng() % 100); },
      [&] { return digits(3); },
      [&] { return std::string("10:30"); },
      [&] { return std::string("2024-05-15"); },
      [&] { return std::to_string(1 + rng() % 99) + ",000원"; },
  };
  std::size_t whole = 0;
  for (int i = 0; i < 6400; ++i) {
    const std::size_t kind = static_cast<std::size_t>(i) % kinds.size();
    const std::string value = kinds[kind]();
    const std::string neighbour = neighbours[rng() % neighbours.size()]();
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
    // Four-digit groups joined by blanks beside a four-digit figure are a row
    // of figures; every other value is found.
    const bool row = kind == 3 && neighbour.size() == 4 && neighbour.find_first_not_of("0123456789") == std::string::npos;
    if (!row) EXPECT_TRUE(covered) << value << " in " << describe(text, *detections);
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
// and dates, serials and timestamps. None of it is a personal value, so the
// look inside finds nothing in it.
class CleanFigures {
 public:
  explicit CleanFigures(unsigned seed) : rng_(seed) {}

  std::string text() {
    std::string out;
    const int lines = 1 + pick(3);
    for (int i = 0; i < lines; ++i) out += (i ? "\n" : "") + line();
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

  std::string line() {
    switch (pick(9)) {
      case 0: {  // consecutive years
        const int start = between(1950, 2090), count = between(3, 9);
        const std::string j = join();
        std::string out = label();
        for (int k = 0; k < count; ++k) out += (k ? j : "") + std::to_string(start + k);
        return out;
      }
      case 1: {  // figures of three to five digits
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
      case 2: {  // measurements with decimals
        std::string out = label();
        for (int k = 0, n = between(4, 10); k < n; ++k)
          out += (k ? " " : "") + std::to_string(between(0, 999)) + "." + std::to_string(between(0, 99));
        return out;
      }
      case 3: {  // timetables: departures as hhmm or hh:mm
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
      case 4: {  // time ranges
        static const char* dashes[] = {"-", "~", " - ", "\u2013", "\u2014", "\uFF5E"};
        std::string out = label();
        for (int k = 0, n = between(1, 4); k < n; ++k) {
          const int a = between(0, 22), b = between(a + 1, 23);
          const std::string dash = dashes[pick(std::size(dashes))];
          out += (k ? " " : "") + two(a) + two(between(0, 5) * 10) + dash + two(b) + two(between(0, 5) * 10);
        }
        return out;
      }
      case 5: {  // changelog lines
        const int y = between(2010, 2030), mo = between(1, 12), d = between(1, 28);
        static const char* verbs[] = {"merge", "fix", "Merge pull request", "release", "revert"};
        return std::string(verbs[pick(std::size(verbs))]) + " #" + std::to_string(between(1, 9999)) + " (" +
               std::to_string(y) + "-" + two(mo) + "-" + two(d) + ")" +
               (pick(2) ? " " + std::to_string(between(1, 99999)) + " files" : "");
      }
      case 6: {  // serials and model numbers
        static const char* words[] = {"Model", "S/N", "Part", "모델", "품번", "Serial"};
        std::string out = std::string(words[pick(std::size(words))]) + " ";
        const std::string j = pick(2) ? "-" : ".";
        for (int k = 0, n = between(2, 4); k < n; ++k) out += (k ? j : "") + std::to_string(between(10, 9999));
        return out;
      }
      case 7: {  // timestamps
        std::string out;
        for (int k = 0, n = between(1, 4); k < n; ++k) {
          const std::string date = std::to_string(between(2015, 2030)) + (pick(2) ? "-" : ".") + two(between(1, 12)) +
                                   (pick(2) ? "-" : ".") + two(between(1, 28));
          out += (k ? " " : "") + date + (pick(2) ? "T" : " ") + two(between(0, 23)) + ":" + two(between(0, 59)) +
                 ":" + two(between(0, 59)) + (pick(2) ? " " + std::to_string(between(100, 99999)) : "");
        }
        return out;
      }
      default: {  // a row of a table of four-digit figures
        const std::string j = pick(2) ? " " : " | ";
        std::string out = label();
        for (int k = 0, n = between(5, 9); k < n; ++k) out += (k ? j : "") + four(between(0, 9999));
        return out;
      }
    }
  }

  std::mt19937 rng_;
};

TEST(LookInside, PropertyCleanFiguresGainNothing) {
  CleanFigures figures(20261214);
  for (int i = 0; i < 3000; ++i) {
    const std::string text = figures.text();
    const Detections found = second_look_normalized(text);
    EXPECT_TRUE(found.empty()) << describe(NormalizedText::from(text).text, found);
  }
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
        const Detections found = second_look(text);
        EXPECT_TRUE(found.empty()) << describe(text, found);
      }
  EXPECT_GT(rows, 1000u);
}

}  // namespace
