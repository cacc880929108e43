#include "privacy/detectors/payment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "privacy/detectors/contact.h"
#include "privacy/validators.h"
#include "detector_fixtures.h"

using namespace orvik_runtime::privacy;
using detector_fixtures::Found;
using detector_fixtures::repeat;
using detector_fixtures::span_of;
using detector_fixtures::spans;
using detector_fixtures::with_luhn_digit;
using detector_fixtures::without_luhn;
using detectors::payment::detect_credit_cards;
using detectors::payment::has_card_grouping;

namespace {

std::vector<DetectorResult> detect(std::string_view text) {
  std::vector<DetectorResult> out;
  detect_credit_cards(text, out);
  return out;
}

std::string group(std::string_view digits, std::initializer_list<int> sizes, char sep) {
  std::string out;
  std::size_t pos = 0;
  for (int n : sizes) {
    if (!out.empty()) out.push_back(sep);
    out.append(digits.substr(pos, static_cast<std::size_t>(n)));
    pos += static_cast<std::size_t>(n);
  }
  return out;
}

const std::string kValid16 = with_luhn_digit("453201511283036");
const std::string kInvalid16 = without_luhn(kValid16);

}  // namespace

TEST(CardGrouping, RecognisedShapes) {
  struct Case {
    const char* match;
    bool grouping;
  };
  const Case cases[] = {
      {"4532 0151 1283 0366", true},
      {"4532-0151-1283-0366", true},
      {"4532 0151-1283 0366- ", true},   // trailing separators ignored
      {"3782 822463 10005", true},       // 4-6-5
      {"3056 930902 5904", true},        // 4-6-4
      {"4532015112830366", false},       // no groups
      {"1234 5678 9012 3456", false},    // starts with 1234
      {"2345 2346 2347 2348", false},    // counting
      {"4321 4321 4321 4321", false},    // equal groups
      {"4532 0151 1283", false},         // three groups of four
      {"45320 151 1283 0366", false},
      {"3782 822463 100055", false},
      {"4532 0151 1283 ０366", false},    // a non-ASCII digit
  };
  for (const Case& c : cases) EXPECT_EQ(has_card_grouping(c.match), c.grouping) << c.match;
}

TEST(CreditCards, DescriptorAndTrimmedSpan) {
  const std::string number = group(kValid16, {4, 4, 4, 4}, ' ');
  const std::string text = "결제할 " + number + " 확인";  // the match takes the blank after it
  const auto rs = detect(text);
  ASSERT_EQ(rs.size(), 1u);
  EXPECT_EQ((Found{rs[0].start, rs[0].end}), span_of(text, number));
  EXPECT_EQ(rs[0].rule.id, "builtin.credit_card");
  EXPECT_EQ(rs[0].rule.max_match_length, 32u);
  EXPECT_EQ(rs[0].rule.priority, 900);
  EXPECT_EQ(rs[0].rule.confidence, 90);
  EXPECT_FALSE(rs[0].rule.reversible);
  EXPECT_EQ(rs[0].action, ReplacementAction::Redact);
  EXPECT_EQ(rs[0].entity, EntityType::CreditCard);
}

TEST(CreditCards, LuhnGroupingOrCardWords) {
  const std::string first_1234 = without_luhn(with_luhn_digit("123456789012345"));
  const std::string counting = "2345234623472348";
  const std::string equal = "4321432143214321";
  ASSERT_FALSE(validators::passes_luhn(kInvalid16));
  ASSERT_FALSE(validators::passes_luhn(first_1234));
  ASSERT_FALSE(validators::passes_luhn(counting));
  ASSERT_FALSE(validators::passes_luhn(equal));
  const std::string invalid15 = without_luhn(with_luhn_digit("37828224631000"));
  const std::string invalid14 = without_luhn(with_luhn_digit("3056930902590"));
  const std::string invalid13 = without_luhn(with_luhn_digit("422222222222"));

  struct Case {
    std::string text;
    std::string reported;  // empty: none
  };
  const std::vector<Case> cases = {
      {"ref " + kValid16 + " ok", kValid16},
      {"ref " + kInvalid16 + " ok", ""},
      {"ref " + group(kInvalid16, {4, 4, 4, 4}, ' ') + " ok", group(kInvalid16, {4, 4, 4, 4}, ' ')},
      {"ref " + group(kInvalid16, {4, 4, 4, 4}, '-') + ".", group(kInvalid16, {4, 4, 4, 4}, '-')},
      {"ref " + group(first_1234, {4, 4, 4, 4}, ' ') + " ok", ""},
      {"카드번호 " + group(first_1234, {4, 4, 4, 4}, ' ') + " ok",
       group(first_1234, {4, 4, 4, 4}, ' ')},
      {"ref " + group(counting, {4, 4, 4, 4}, ' ') + " ok", ""},
      {"ref " + group(equal, {4, 4, 4, 4}, '-') + " ok", ""},
      {"VISA " + group(equal, {4, 4, 4, 4}, '-') + " ok", group(equal, {4, 4, 4, 4}, '-')},
      {"ref " + group(invalid15, {4, 6, 5}, ' ') + " ok", group(invalid15, {4, 6, 5}, ' ')},
      {"ref " + group(invalid14, {4, 6, 4}, '-') + " ok", group(invalid14, {4, 6, 4}, '-')},
      {"Credit Card: " + kInvalid16, kInvalid16},
      {"ref " + kInvalid16 + "카드", kInvalid16},          // trailing card word
      {"카드 " + invalid13, ""},                           // words do not help 13 digits
      {"card number " + without_luhn(with_luhn_digit("3056930902590")), ""},
      {"ref " + kValid16 + "0123", ""},                    // 20 digits
      {"ref 4" + kValid16, ""},                            // 17 digits glued: Luhn fails
      {"ref " + kValid16 + "x", kValid16},                 // a letter is no digit
  };
  for (const Case& c : cases) {
    std::vector<Found> want;
    if (!c.reported.empty()) want.push_back(span_of(c.text, c.reported));
    EXPECT_EQ(spans(detect(c.text)), want) << c.text;
  }
}

TEST(CreditCards, CardWordWindowIsSixtyFourBytesLowerCased) {
  const std::string near = "VISA" + repeat(" ", 60) + kInvalid16;  // word starts 64 bytes before
  EXPECT_EQ(spans(detect(near)), std::vector<Found>{span_of(near, kInvalid16)});
  const std::string far = "VISA" + repeat(" ", 61) + kInvalid16;
  EXPECT_TRUE(detect(far).empty());
  // A window edge inside a Hangul syllable moves forward to the next
  // character: "카드" cut in its first byte is not found.
  const std::string cut = "x카드" + repeat(" ", 59) + kInvalid16;  // start - 64 = 2
  EXPECT_TRUE(detect(cut).empty());
}

TEST(CreditCards, DigitsInsideACanonicalUuidAreNot) {
  const std::string digits = with_luhn_digit("1234567890123");  // 14 digits
  const std::string tail = digits.substr(0, 2) + "-" + digits.substr(2);
  const std::string uuid = "aaaaaaaa-bbbb-4ccc-8d" + tail;
  EXPECT_TRUE(detect("id " + uuid + " end").empty());
  const std::string not_v4 = "id aaaaaaaa-bbbb-5ccc-8d" + tail + " end";
  EXPECT_EQ(spans(detect(not_v4)), std::vector<Found>{span_of(not_v4, tail)});
}

TEST(CreditCards, OtherScriptsDigitsAreNotCounted) {
  // Full-width digits match the pattern's \d but are not ASCII digits.
  const std::string wide = "카드 ４５３２０１５１１２８３０３６６";
  EXPECT_TRUE(detect(wide).empty());
  // Twelve ASCII digits and an Arabic-Indic one: only twelve count.
  const std::string mixed = "ref " + kValid16.substr(0, 12) + "٣ ok";
  EXPECT_TRUE(detect(mixed).empty());
}

TEST(CreditCards, AMatchThatValuesFoundBeforeAccountForIsNoCard) {
  // A card match that reaches into another item (a figure with a unit
  // glued to it) is no card where values that the telephone detector found
  // before, as its ordinary match or inside one, account for it: the
  // digits are the telephone number's and the figure's.
  struct Case {
    std::string text;
    std::string phone;
  };
  const std::vector<Case> cases = {
      // The telephone number as its ordinary match read it, kept whole: a
      // currency sign before it leaves nothing to cut out.
      {"대표번호: $01013144926 42원", "01013144926 42"},
      // Cut out of the match by the look inside it.
      {"연락처 010 6990 8924 8584원", "010 6990 8924"},
  };
  for (const Case& c : cases) {
    std::vector<DetectorResult> results, recovered;
    detectors::contact::detect_phones(c.text, results, &recovered);
    detect_credit_cards(c.text, results, &recovered);
    std::vector<Found> phones, cards;
    for (const auto* list : {&results, &recovered})
      for (const DetectorResult& d : *list)
        (d.entity == EntityType::CreditCard ? cards : phones).push_back(Found{d.start, d.end});
    EXPECT_EQ(phones, std::vector<Found>{span_of(c.text, c.phone)}) << c.text;
    EXPECT_TRUE(cards.empty()) << c.text;
  }
}
