// The rules that make a candidate cut out of a rejected digit run one
// written value, each on the smallest text that shows it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "privacy/detectors/number_cut_outs.h"
#include "privacy/detectors/kr_ids.h"
#include "privacy/detectors/payment.h"

namespace {

using namespace orvik_runtime::privacy;
using namespace orvik_runtime::privacy::detectors::cut_outs;

constexpr std::string_view kCardWords[] = {"카드", "card"};
// Stand-ins for the checks of values written across a row's end.
constexpr ValueJudge kAcrossEnds[] = {
    [](std::string_view text, Span span) { return text.substr(span.start, span.size()) == "010 1234 5678"; },
    [](std::string_view text, Span span) { return text.substr(span.start, span.size()) == "3453 451129 08127"; },
};
// No card begins with 0; years and expiries stand apart from a card; cards
// side by side account for a row.
constexpr RowReading kCardRows{.may_begin = [](std::string_view unit) { return unit[0] != '0'; },
                               .every_value_begins_so = true,
                               .windows_alone_make_values = true,
                               .figure_of_its_own = [](std::string_view unit) {
                                 return unit == "2024" || unit == "2015" || unit == "0427";
                               },
                               .values_across_ends = kAcrossEnds};
constexpr ValueForm kCard{{13, 19, 1, 4, false}, kCardWords, kCardRows};
constexpr std::string_view kPhoneWords[] = {"연락처"};
// A telephone number begins with 0 or a service prefix; numbers side by
// side account for a row only with a value written otherwise beside them.
constexpr RowReading kPhoneRows{.may_begin = [](std::string_view unit) { return unit[0] == '0' || unit[0] == '1'; },
                                .values_across_ends = kAcrossEnds};
constexpr ValueForm kPhone{{8, 15, 1, 3, true}, kPhoneWords, kPhoneRows};
constexpr std::string_view kAccountWords[] = {"계좌"};
constexpr RowReading kAccountRows{.may_begin = [](std::string_view) { return true; }, .values_across_ends = {}};
constexpr ValueForm kAccount{{11, 14, 3, 5, false}, kAccountWords, kAccountRows};

enum class Reads { NotOneValue, OneValue, WindowOfRow, OneValueUnderALabel };

// Whether a value may begin at `start`, the text's items read afresh.
bool may_begin(const std::string& text, std::size_t start, const ValueForm& form, std::size_t floor = 0) {
  Items items(text);
  return may_begin_value(text, start, form, floor, items);
}

struct Case {
  std::string text;
  std::string candidate;  // its first occurrence in the text
  Reads reads;
  const char* why;
};

TEST(NumberCutOuts, ReadsACandidateInItsPlace) {
  const Case cases[] = {
      {"30 4532 0151 1283 0366", "4532 0151 1283 0366", Reads::OneValue, "an age of another length"},
      {"2024 4532 0151 1283 0366", "4532 0151 1283 0366", Reads::WindowOfRow, "a lone group before"},
      {"2024 4532 0151 1283 0366", "2024 4532 0151 1283", Reads::WindowOfRow, "a lone group after"},
      {"9-3101 4532 0151 1283 0366", "4532 0151 1283 0366", Reads::OneValue, "the group ends another value"},
      {"4532 0151 1283 0366 0900-1830", "4532 0151 1283 0366", Reads::OneValue, "the group starts another value"},
      {"4532-0151 1283-0366", "4532-0151 1283-0366", Reads::OneValue, "blanks and hyphens may mix"},
      {"1. 010-3022 0728", "010-3022 0728", Reads::OneValue, "a mobile number in two kinds of join"},
      {"4532-0151 1283-0366 5500-0004", "4532-0151 1283-0366", Reads::WindowOfRow, "a unit written alike after it"},
      {"4532-0151 1283-0366 55-000004", "4532-0151 1283-0366", Reads::OneValue, "a unit written otherwise"},
      {"4532.0151 1283.0366 5500.0004", "4532.0151 1283.0366", Reads::WindowOfRow, "... with dots"},
      {"4532 0151 1283 0366 1550~1630", "4532 0151 1283 0366", Reads::OneValue, "a unit in a range of hours"},
      {"1550~1630 4532 0151 1283 0366", "4532 0151 1283 0366", Reads::OneValue, "... before it"},
      {"4532 0151 1283 0366 3500원", "4532 0151 1283 0366", Reads::OneValue, "a figure that carries a unit"},
      {"$3500 4532 0151 1283 0366", "4532 0151 1283 0366", Reads::OneValue, "... a currency sign"},
      {"4532 0151 1283 0366 3500 won", "4532 0151 1283 0366", Reads::OneValue, "... a currency word"},
      {"4532 0151 1283 0366 3500 wonder", "4532 0151 1283 0366", Reads::WindowOfRow, "... a whole word"},
      {"4532 0151 1283 0366 3500을", "4532 0151 1283 0366", Reads::WindowOfRow, "a particle is no unit"},
      {"4532 0151 1283 0366 3500kmart", "4532 0151 1283 0366", Reads::WindowOfRow, "nor part of a word"},
      {"$4532 0151 1283 0366", "4532 0151 1283 0366", Reads::NotOneValue, "a figure after a sign is an amount"},
      {"$3500 4532 0151 1283 0366", "3500 4532 0151 1283", Reads::NotOneValue, "a figure with a unit is no unit of a row"},
      {"2024 4532 0151 1283 0366원", "4532 0151 1283 0366", Reads::NotOneValue, "... at either end"},
      {"4532 0151 1283 0366인데", "4532 0151 1283 0366", Reads::OneValue, "after a value's own last group, an ending"},
      {"2024 010-3559-1284원", "010-3559-1284", Reads::OneValue, "... whatever the syllable"},
      {"4532 0151 1283 0366,123", "4532 0151 1283 0366", Reads::OneValue, "four digits before a comma are no thousands"},
      {"110 123 456,7890", "110 123 456", Reads::OneValue, "... nor four after it"},
      {"110 123 456,789", "110 123 456", Reads::NotOneValue, "a comma between thousands ties"},
      {"1,234 5678 9012", "234 5678 9012", Reads::NotOneValue, "... also before the value"},
      {"1520-1920 0310-1130", "1520-1920 0310-1130", Reads::NotOneValue, "two ranges of hours"},
      {"1520-1920 0310", "1520-1920 0310", Reads::NotOneValue, "a range of hours and a figure"},
      {"1520-1920 0310-03.1", "1520-1920 0310-03.1", Reads::OneValue, "... but not beside a unit of other digits"},
      {"1920-1520 0310-0130", "1920-1520 0310-0130", Reads::OneValue, "hours that run back are no range"},
      {"0930.1130 4532.0151", "0930.1130 4532.0151", Reads::OneValue, "nor are hours joined by a dot"},
      {"4532  0151  1283  0366", "4532  0151  1283  0366", Reads::NotOneValue, "two blanks are no join"},
      {"644-1831-5557", "1831-5557", Reads::NotOneValue, "a hyphen before ties it to 644"},
      {"1830 1588-1234", "1830 1588", Reads::NotOneValue, "a hyphen after ties it to 1234"},
      {"1830 1588-1234", "1588-1234", Reads::OneValue, "a blank does not tie"},
      {"v1.2016 2017", "2016 2017", Reads::NotOneValue, "a dot ties"},
      {"1330~1630 1400", "1630 1400", Reads::OneValueUnderALabel, "a range of hours across a tilde is one item, but under a label"},
      {"0600 - 1640 1140", "1640 1140", Reads::OneValueUnderALabel, "... across a spaced hyphen"},
      {"0600 ~ 1640 1140", "1640 1140", Reads::OneValueUnderALabel, "... across a spaced tilde"},
      {"1640 1140 - 2200", "1640 1140", Reads::OneValueUnderALabel, "... after the value"},
      {"1640 1140 - 1000", "1640 1140", Reads::OneValue, "hours that run back are no range"},
      {"010 1640 1140 - 2200", "010 1640 1140", Reads::OneValue, "a value written otherwise keeps its unit"},
      {"5678 - 02-123-4567", "02-123-4567", Reads::OneValue, "a spaced hyphen stands between items"},
      {"010-1234-5678 - 02-123-4567", "02-123-4567", Reads::OneValue, "... also after a value"},
      {"02-123-4567~8", "02-123-4567", Reads::OneValue, "... and so does a tilde"},
      {"010 - 1234 - 5678 - 3층", "010 - 1234 - 5678", Reads::OneValue, "a spaced hyphen between every group"},
      {"010 - 1234-5678", "010 - 1234-5678", Reads::NotOneValue, "... or none"},
      {"010-1234 - 5678", "010-1234 - 5678", Reads::NotOneValue, "... either way"},
      {"01:03:02 5190 9721", "02 5190 9721", Reads::NotOneValue, "a time's seconds"},
      {"5190 9721 12:30", "5190 9721 12", Reads::NotOneValue, "a time's hours"},
      {"5190 9721 10/28", "5190 9721 10", Reads::NotOneValue, "a slash ties"},
      {"1828 (2015", "1828 (2015", Reads::NotOneValue, "a bracket inside"},
      {"30 (02) 1234-5678", "(02) 1234-5678", Reads::OneValue, "an area code in brackets"},
      {"30 02) 1234-5678", "02) 1234-5678", Reads::OneValue, "an area code closed by a bracket"},
      {"3 02)551-6038", "02)551-6038", Reads::OneValue, "... with no blank after it"},
      {"2)437-7271 1", "2)437-7271", Reads::NotOneValue, "a list marker is no area code"},
      {"2024 02) 6396452", "2024 02) 6396452", Reads::NotOneValue, "a closing bracket after the second group"},
      {"30 +82 10 1234 5678", "+82 10 1234 5678", Reads::OneValue, "a plus sets it off"},
      {"1119 - 1571 - 1589", "1571 - 1589", Reads::WindowOfRow, "a spaced hyphen joins a row as a blank does"},
      {"1119 - 1571 1589", "1571 1589", Reads::OneValue, "... only a row of its own joins"},
      {"12345", "2345", Reads::NotOneValue, "a digit touches it"},
      {"김민수(010-6195-3478) 3명", "(010-6195-3478", Reads::OneValue, "enclosed by brackets"},
      {"(010 6195 3478) / 12", "(010 6195 3478", Reads::OneValue, "... with blanks"},
      {"(1588 1234) 2024", "(1588 1234", Reads::OneValue, "the closing bracket ends a row"},
      {"(010-6195-3478 3", "(010-6195-3478", Reads::OneValue, "a bracket never closed is a mark before it"},
      {"(2024 010-6195-3478", "(2024 010-6195-3478", Reads::OneValue, "... as a quote is"},
      {"10/28/2024 02-123-4567", "28/2024 02-123-4567", Reads::NotOneValue, "a slash ties a date"},
      {"1588-1234/5", "1588-1234", Reads::OneValue, "a slash beside a longer written value separates"},
      {"2024/010-5718-8654", "010-5718-8654", Reads::OneValue, "... before it too"},
      {"85/100", "85/100", Reads::NotOneValue, "a slash ties a fraction"},
      {"85/100 1588 1234", "100 1588 1234", Reads::OneValue, "... but not a group of three or four in a row"},
      {"010 2339 3970/5", "010 2339 3970", Reads::OneValue, "... at the row's end"},
      {"3/45 1588 1234", "45 1588 1234", Reads::NotOneValue, "two digits at most may be a month or a day"},
      {"2024/05/06 010 1234", "06 010 1234", Reads::NotOneValue, "a date of three parts ties"},
      {"1:010-5718-8654", "010-5718-8654", Reads::OneValue, "three digits after a colon are no minutes"},
      {"2024:0101 5718 8654", "0101 5718 8654", Reads::OneValue, "four digits before one are no hours"},
      {"97:02) 3386-2385", "02) 3386-2385", Reads::OneValue, "97 is no hour nor minute"},
      {"1:56:00:02) 3386-2385", "02) 3386-2385", Reads::OneValue, "a time has at most three parts"},
      {"9:05 1588 1234", "05 1588 1234", Reads::NotOneValue, "a time of one-digit hours"},
      {"2024 3456 230123 83603", "3456 230123 83603", Reads::OneValue, "units written otherwise are no window"},
      {"2026 3051 710910 4155 5323", "3051 710910 4155", Reads::OneValue, "... on either side"},
      {"010 1234 5678 2024", "010 1234 5678", Reads::OneValue, "... nor are a telephone number's"},
      {"2024 5323 6405 6224 1549 2015", "5323 6405 6224 1549", Reads::WindowOfRow, "units written alike are"},
      {"3 0505)551-6038", "0505)551-6038", Reads::OneValue, "a four-digit area code closed by a bracket"},
      {"12)437-7271 1", "12)437-7271", Reads::NotOneValue, "an area code begins with 0"},
      {"2024 12) 6396452", "12) 6396452", Reads::NotOneValue, "... also before a blank"},
      {"0000-0830 0310", "0000-0830 0310", Reads::NotOneValue, "a range of hours from midnight"},
      {"영업 1800-2400 0310", "1800-2400 0310", Reads::NotOneValue, "... and to midnight"},
      {"010 0144-1810", "010 0144-1810", Reads::OneValue, "hours beside a unit written otherwise are groups"},
  };
  for (const Case& c : cases) {
    const std::size_t at = c.text.find(c.candidate);
    ASSERT_NE(at, std::string::npos) << c.text;
    Items items(c.text);
    const Reading reading = read_in_place(c.text, Span{at, at + c.candidate.size()}, 0, items);
    const Reads reads = !reading.one_value              ? Reads::NotOneValue
                        : reading.beside_range_of_hours ? Reads::OneValueUnderALabel
                        : reading.window_of_row         ? Reads::WindowOfRow
                                                        : Reads::OneValue;
    EXPECT_EQ(reads, c.reads) << c.why << ": [" << c.text << "]";
  }
}

// The values of the row around `candidate` when exactly the windows in
// `passing` pass the detector's checks.
std::vector<std::string> values_of_row(const std::string& text, const std::string& candidate,
                                       const std::set<std::string>& passing, const ValueForm& form) {
  const std::size_t at = text.find(candidate);
  EXPECT_NE(at, std::string::npos) << text;
  std::vector<std::string> out;
  for (Span v : row_around(text, Span{at, at + candidate.size()}, 0, form, [&](Span w) {
                  return passing.contains(text.substr(w.start, w.size()));
                }).values)
    out.push_back(text.substr(v.start, v.size()));
  return out;
}

// A row around `candidate` in `text`, where exactly the windows in
// `passing` pass the detector's checks, and the values it holds.
struct RowCase {
  std::string text;
  std::string candidate;
  std::set<std::string> passing;
  std::vector<std::string> values;
  const char* why;
};

TEST(NumberCutOuts, ReadsARowAsAWhole) {
  const std::string a = "4532 0151 1283 0366", b = "5500 0000 0000 0004";
  auto eights = [](int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += " 8888";
    return out;
  };
  // Cards whose later windows begin as a card may.
  const std::string c = "4532 0151 5283 0366", d = "4532 5151 1283 0366", e = "4532-0151 5283-0366";
  const RowCase cases[] = {
      {"2024 " + a, a, {a}, {a}, "a year before a card stands apart"},
      {a + " 0427", a, {a}, {a}, "so does an expiry after it"},
      {"8888 " + a, a, {a}, {}, "another figure makes a row"},
      {"2015 2024 " + a, a, {a}, {a}, "years stand apart however many there are"},
      {a + " 0427 2015", a, {a}, {a}, "... and expiries"},
      {"2024 " + a + " 0427", a, {a}, {a}, "figures of their own at each end"},
      {"8888 2024 " + a, a, {a}, {}, "a figure beyond a year still makes a row"},
      {a + " " + b, a, {a, b}, {a, b}, "two cards side by side"},
      {a + " 2024 " + b, a, {a, b}, {a, b}, "... with a year between"},
      {c + " " + b, c, {c, "5283 0366 5500 0000", b}, {c, b}, "windows that account for the row"},
      {c + " 8888 " + b, c, {c, "5283 0366 5500 0000", b}, {}, "a figure between two cards"},
      {a + " " + b, a, {a}, {}, "the second window of two fails"},
      {"010 1234 5678 " + a, a, {a}, {a}, "a value written across the row's start"},
      {a + " 3453 451129 08127", a, {a}, {a}, "... across its end"},
      {"020 1234 5678 " + a, a, {a}, {}, "the units beyond make no value"},
      {"카드 8888 " + a, a, {a}, {a}, "a kind word before the row: a window that passes"},
      {"카드 2장: " + a + " 8888 " + b, a, {a, b}, {a, b}, "... with a figure between the word and the row"},
      {"카드 " + d + " 8888", d, {d, "5151 1283 0366 8888"}, {d + " 8888"},
       "under its word, windows that pass and overlap are covered together"},
      {"카드 승인 건수 " + d + " 8888", d, {d, "5151 1283 0366 8888"}, {}, "a word and what it counts label nothing"},
      {"카드 " + a + eights(12), a, {a}, {a}, "the longest row that is read"},
      {"카드 " + a + eights(13), a, {a}, {}, "a longer row is read no further"},
      {"카드" + eights(12) + " " + a, a, {a}, {a}, "the longest row, read back from the card"},
      {"카드" + eights(13) + " " + a, a, {a}, {}, "a longer one, read back"},
      {"카드 " + e + " 0900-1800", e, {e, "5283-0366 0900-1800"}, {e}, "a window with a range of hours never passes"},
      {a + " 0427", a, {a, "0151 1283 0366 0427"}, {a}, "a window that begins as no card does is none"},
      {"카드 34567 78901 23456 78901", "34567 78901 23456", {"34567 78901 23456", "34567 78901 23456 78901"},
       {"34567 78901 23456"}, "nor one with more digits than the kind has"},
      {"카드 0151 0283 0366 0427 0888", "0151 0283 0366 0427", {"0151 0283 0366 0427"}, {},
       "after a word, no window begins as a card does"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(values_of_row(c.text, c.candidate, c.passing, kCard), c.values) << c.why << ": [" << c.text << "]";
  // Telephone numbers side by side ("1601 1612 1630 1645") or beside a year
  // account for no row; beside a value written otherwise they do.
  const RowCase phones[] = {
      {"1588 1234 1644 5678", "1588 1234", {"1588 1234", "1644 5678"}, {}, "service numbers side by side"},
      {"2024 1588 1234", "1588 1234", {"1588 1234"}, {}, "a year beside one"},
      {"020 1588 1234 1644 5678", "1588 1234", {"1588 1234", "1644 5678"}, {}, "units beyond that make no value"},
      {"010 1234 5678 1588 1234", "1588 1234", {"1588 1234"}, {"1588 1234"}, "a value written otherwise"},
      {"연락처 1588 1234 5678", "1588 1234", {"1588 1234"}, {"1588 1234"}, "a word of the kind"},
      {"연락처 1530 1611 1702 1820", "1530 1611", {"1530 1611", "1611 1702"}, {}, "... before overlapping windows"},
      {"연락처 1530 1611 1702 1820", "1530 1611", {"1530 1611", "1611 1702", "1530 1611 1702"}, {"1530 1611 1702"},
       "... unless they pass as one"},
  };
  for (const auto& c : phones)
    EXPECT_EQ(values_of_row(c.text, c.candidate, c.passing, kPhone), c.values) << c.why << ": [" << c.text << "]";
  // A word of the kind before a row of figures whose windows all pass makes
  // no value of the row: never longer than one value of the kind.
  const std::string years = "계좌 수 2019 2020 2021 2022 2023";
  EXPECT_TRUE(values_of_row(years, "2019 2020 2021", {"2019 2020 2021", "2020 2021 2022", "2021 2022 2023"},
                            kAccount)
                  .empty());
}

TEST(NumberCutOuts, AWordOfAKindLabelsTheRowRightAfterIt) {
  const std::string row = "4532 0151 1283 0366";
  const struct {
    std::string before;
    bool labels;
  } cases[] = {
      {"카드 ", true},         {"카드 2장: ", true},    {"카드 12 ", true},        {"CARD ", true},
      {"카드번호: ", true},     {"card no. ", true},     {"card number ", true},    {"신용카드 ", true},
      {"카드는 ", true},        {"카드#", true},          {"카드 승인 건수 ", false}, {"카드 수 ", false},
      {"card usage count ", false}, {"discard ", false}, {"카드 1234 ", false},    {"카드\n", false},
      {"카드 (2장) ", false},  {"카드 abc ", false},
  };
  for (const auto& c : cases) {
    const std::string text = c.before + row;
    EXPECT_EQ(labelled_by_kind_word(text, c.before.size(), kCardWords), c.labels) << "[" << text << "]";
  }
  // A word of the kind that ends in a number word labels the row as well.
  constexpr std::string_view kMainNumberWords[] = {"대표번호"};
  for (const std::string before : {"대표번호: ", "대표번호 ", "대표번호 2: "}) {
    const std::string text = before + "1588 1234";
    EXPECT_TRUE(labelled_by_kind_word(text, before.size(), kMainNumberWords)) << text;
  }
  EXPECT_FALSE(labelled_by_kind_word("대표 번호: 1588 1234", std::string("대표 번호: ").size(), kMainNumberWords));
  // "카드" is six bytes: it lies wholly within reach, or is not found.
  const std::string far = "카드" + std::string(kKindWordReach - 6, ' ') + row;
  EXPECT_TRUE(labelled_by_kind_word(far, far.find(row), kCardWords));
  const std::string too_far = "카드" + std::string(kKindWordReach - 5, ' ') + row;
  EXPECT_FALSE(labelled_by_kind_word(too_far, too_far.find(row), kCardWords));
}

TEST(NumberCutOuts, PrefixesComeLongestFirst) {
  // The longest prefix keeps every group a value may have: "123-456789-01"
  // is the account "123-456789-01-012" without its last group.
  const std::string text = "국민은행 123-456789-01-012 30";
  std::vector<DetectorResult> ordinary, recovered;
  detectors::kr_ids::detect_kr_contextual_ids(text, ordinary, &recovered);
  ASSERT_EQ(ordinary.size() + recovered.size(), 1u) << text;
  const DetectorResult& d = recovered.empty() ? ordinary[0] : recovered[0];
  EXPECT_EQ(text.substr(d.start, d.end - d.start), "123-456789-01-012");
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
      {"2) 031)437-7271", 3, true},   // an area code closed by a bracket
      {"2) 031)437-7271", 0, false},  // ... not a list marker
      {"12 4532015112830366", 3, true},  // a value of one group
      {"2024 3456 7230 1234 5678원", 5, false},  // a figure with a unit ends the row, and no value takes it
      {"2024 3456 230123 5678원", 5, true},      // ... but a unit written otherwise comes first
  };
  for (const auto& c : cases)
    EXPECT_EQ(may_begin(c.text, c.start, kCard), c.may) << "[" << c.text << "] at " << c.start;
  // Where a unit written otherwise follows within a value's reach, a value
  // of units written otherwise may begin inside a row ("3456" of "2024 3456
  // 230123 83603"); below the floor, units belong to a value found already.
  EXPECT_TRUE(may_begin("2024 3456 230123 83603", 5, kCard));
  EXPECT_FALSE(may_begin("2024 3456 7230 1234 5678", 5, kCard));
  EXPECT_TRUE(may_begin("2024 3456 7230 1234 5678", 5, kCard, 5));
  // The items a pass reads once answer every start as items read afresh,
  // whatever the order of the starts asked, in rows joined by blanks and by
  // hyphens set off by blanks, wherever a unit written otherwise stands.
  for (const std::string join : {" ", " - ", "mixed"})
    for (int alike = 2; alike <= 24; ++alike) {
      int unit = 0;
      auto next = [&] { return join != "mixed" ? join : (++unit + alike) % 3 == 0 ? std::string(" - ") : " "; };
      std::string text = "2024";
      for (int i = 0; i < alike; ++i) text += next() + "1234";
      text += next() + "230123" + next() + "83603" + next() + "1234" + next() + "1234";
      std::vector<std::size_t> starts;
      for (std::size_t start = 0; (start = text.find_first_of("0123456789", start)) != std::string::npos;
           start = text.find_first_not_of("0123456789", start))
        starts.push_back(start);
      Items shared(text);
      for (auto it = starts.rbegin(); it != starts.rend(); ++it)
        EXPECT_EQ(may_begin_value(text, *it, kCard, 0, shared), may_begin(text, *it, kCard)) << "[" << text << "] at " << *it;
    }
  // A row joined by hyphens set off by blanks is read as one joined by
  // blanks: a start inside it may not begin a value, one before a unit
  // written otherwise may.
  EXPECT_FALSE(may_begin("2024 - 1234 - 5678 - 9012", 7, kCard));
  EXPECT_TRUE(may_begin("2024 - 3456 - 230123 - 83603", 7, kCard));
}

TEST(NumberCutOuts, AValueWrittenWhollyBesideARowAccountsForIt) {
  // Service numbers side by side account for a row only with a value
  // written otherwise beside them: wholly before its first unit or after
  // its last, with only a blank between.
  const std::set<std::string> passing = {"1588 1234", "1644 5678"};
  const RowCase cases[] = {
      {"3453 451129 08127 1588 1234 1644 5678", "1588 1234", passing, {"1588 1234", "1644 5678"},
       "a value wholly before the row"},
      {"1588 1234 1644 5678 010 1234 5678", "1588 1234", passing, {"1588 1234", "1644 5678"},
       "a value wholly after it"},
      {"3453 451129 08128 1588 1234 1644 5678", "1588 1234", passing, {}, "units before that make no value"},
      {"1588 1234 1644 5678 020 1234 5678", "1588 1234", passing, {}, "units after that make no value"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(values_of_row(c.text, c.candidate, passing, kPhone), c.values) << c.why << ": [" << c.text << "]";
}

TEST(NumberCutOuts, ARowReadAfterAValueFoundBeginsPastIt) {
  // Units of a value the look has found already are no units of a row read
  // later, however alike they are written ("1234 5678" of "010 1234 5678").
  const struct {
    std::string text;
    std::size_t floor;  // the end of the value found
    std::string candidate;
    std::string row;
  } cases[] = {
      {"010 1234 5678 1588 1234 1644 5678", 13, "1588 1234", "1588 1234 1644 5678"},
      {"010 1234 5678 1588 1234 1644 5678", 0, "1588 1234", "1234 5678 1588 1234 1644 5678"},
      {"010-1234 5678 1588 1234 1644 5678", 13, "1588 1234", "1588 1234 1644 5678"},
      {"010-1234 5678 1588 1234 1644 5678", 0, "1588 1234", "5678 1588 1234 1644 5678"},
      {"010 1234 5678 8888 1588 1234 1644", 13, "1588 1234", "8888 1588 1234 1644"},
  };
  for (const auto& c : cases) {
    const std::size_t at = c.text.find(c.candidate);
    const RowAround row =
        row_around(c.text, Span{at, at + c.candidate.size()}, c.floor, kPhone, [](Span) { return false; });
    ASSERT_FALSE(row.units.empty()) << c.text;
    const Span span{row.units.front().start, row.units.back().end};
    EXPECT_EQ(c.text.substr(span.start, span.size()), c.row) << "[" << c.text << "] from " << c.floor;
  }
}

TEST(NumberCutOuts, ARowHoldsAtMostTheLongestRowThatIsRead) {
  // Read from a window at its start, its middle or its end, a row of up to
  // kLongestRow units holds them all; a longer one is too long and holds
  // none of them.
  for (std::size_t units = kLongestRow - 2; units <= kLongestRow + 2; ++units)
    for (std::size_t window_at : {std::size_t{0}, units / 2, units - 2}) {
      std::string text = "카드";
      std::size_t at = 0;
      for (std::size_t i = 0; i < units; ++i) {
        text += ' ';
        if (i == window_at) at = text.size();
        text += std::to_string(1000 + 37 * i);
      }
      const Span candidate{at, at + 9};
      Items items(text);
      ASSERT_TRUE(read_in_place(text, candidate, 0, items).window_of_row) << text;
      const RowAround row = row_around(text, candidate, 0, kCard, [](Span) { return false; });
      EXPECT_LE(row.units.size(), kLongestRow) << text;
      EXPECT_EQ(row.too_long, units > kLongestRow) << text;
      if (!row.too_long) {
        EXPECT_EQ(row.units.size(), units) << text;
      }
    }
}

TEST(NumberCutOuts, AReadingPastAValueTakesNoFigureWithAUnitBesideIt) {
  // A reading that begins inside a value found and reaches past it is
  // covered with the value, unless it ends in a figure that carries a unit
  // and stands a blank apart: that figure is no group of any value. Joined
  // by a hyphen, the figure is the reading's own last group, and the
  // syllable after it an ending.
  // On the card detector: "3056 123456 3141" passes as well as the card
  // "4532 3898 9709 3056" before it.
  const struct {
    std::string text;
    std::vector<std::string> cards;
  } lines[] = {
      {"30 4532 3898 9709 3056 123456 3141회", {"4532 3898 9709 3056"}},
      {"30 4532 3898 9709 3056 123456-3141회", {"4532 3898 9709 3056 123456-3141"}},
      {"30 4532 3898 9709 3056 123456 3141", {"4532 3898 9709 3056 123456 3141"}},
  };
  for (const auto& c : lines) {
    std::vector<DetectorResult> ordinary, recovered;
    detectors::payment::detect_credit_cards(c.text, ordinary, &recovered);
    std::vector<std::string> cards;
    for (const auto* list : {&ordinary, &recovered})
      for (const DetectorResult& d : *list) cards.push_back(c.text.substr(d.start, d.end - d.start));
    EXPECT_EQ(cards, c.cards) << c.text;
  }
}

}  // namespace
