/*
 * Checks the validator functions, and two helpers of the kr_ids and secrets detectors, against
 * hand-worked inputs. These cover byte entropy, placeholder values, the brn checksum, Luhn, the
 * date in a resident number, and trimming trailing punctuation.
 */
#include "privacy/validators.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "privacy/detectors/kr_ids.h"
#include "privacy/detectors/secrets.h"
#include "detector_fixtures.h"

namespace v = orvik_runtime::privacy::validators;
using detector_fixtures::with_luhn_digit;

// The unit is bits per byte. Eight distinct bytes at 1/8 each give log2 8 = 3, and two bytes at
// 1/2 each give 1.
TEST(ShannonEntropy, CountsBitsPerByte) {
  EXPECT_EQ(v::shannon_entropy(""), 0.0);
  EXPECT_EQ(v::shannon_entropy("aaaaaaaa"), 0.0);
  EXPECT_DOUBLE_EQ(v::shannon_entropy("abcdefgh"), 3.0);
  EXPECT_DOUBLE_EQ(v::shannon_entropy("a1a1a1a1"), 1.0);
  // Bytes, not characters: one Hangul syllable is three distinct bytes.
  EXPECT_DOUBLE_EQ(v::shannon_entropy("가"), std::log2(3.0));
}

// Word matching ignores case but must cover the whole value, so "tests" and "password1" fail.
// Environment reads need the dots, and only the underscore spelling of change-me counts.
TEST(PlaceholderSecret, RecognisesExampleWordsAndEnvironmentReads) {
  struct Case {
    const char* value;
    bool placeholder;
  };
  const Case cases[] = {
      {"test", true},        {"TOKEN", true},          {"Dummy", true},
      {"sEcReT", true},      {"CHANGEME", true},       {"Password", true},
      {"Change_Me", true},   {"password1", false},     {"tests", false},
      {"", false},           {"process.env.API_TOKEN", true},
      {"${process.env.X}", true}, {"PROCESS.ENV.X", true},
      {"process_env_X", false},   {"change-me", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(v::looks_like_placeholder_secret(c.value), c.placeholder) << c.value;
  }
}

TEST(BrnChecksum, AcceptsOnlyTheComputedCheckDigit) {
  // Weights 1 3 7 1 3 7 1 3 5 on "123456789": 1+6+21+4+15+42+7+24 = 120,
  // 9*5 = 45 adds 4 + 5 -> 129, check 10 - 9 = 1.
  EXPECT_TRUE(v::valid_brn_checksum("1234567891"));
  // Each of the nine other final digits fails, so only the computed check digit is accepted.
  for (char last = '0'; last <= '9'; ++last) {
    if (last == '1') continue;
    EXPECT_FALSE(v::valid_brn_checksum(std::string("123456789") + last)) << last;
  }
  // A sum divisible by ten gives check digit 0, not 10.
  EXPECT_TRUE(v::valid_brn_checksum("0000000000"));
  // The input must be exactly ten characters, all of them digits.
  EXPECT_FALSE(v::valid_brn_checksum("123456789"));
  EXPECT_FALSE(v::valid_brn_checksum("12345678911"));
  EXPECT_FALSE(v::valid_brn_checksum("12345678a1"));
}

TEST(Luhn, AcceptsValidNumbersOnly) {
  const std::string valid = with_luhn_digit("453201511283036");
  EXPECT_TRUE(v::passes_luhn(valid));
  EXPECT_FALSE(v::passes_luhn(detector_fixtures::without_luhn(valid)));
  // Doubling 5..9 subtracts 9: "59" -> 1 + 9 = 10.
  EXPECT_TRUE(v::passes_luhn("59"));
  EXPECT_FALSE(v::passes_luhn("58"));
  // Empty input fails, and so does a space among the digits.
  EXPECT_FALSE(v::passes_luhn(""));
  EXPECT_FALSE(v::passes_luhn("4532 0151"));
}

// Positions 3-4 must hold a month from 01 to 12 and positions 5-6 a day from 01 to 31. The length
// must be exactly thirteen.
TEST(RrnDate, ChecksMonthAndDayOnly) {
  namespace kr = orvik_runtime::privacy::detectors::kr_ids;
  EXPECT_TRUE(kr::valid_rrn_date("9001011234567"));
  EXPECT_TRUE(kr::valid_rrn_date("9012311234567"));
  EXPECT_TRUE(kr::valid_rrn_date("9004311234567"));  // 31 April: not compared with the month
  EXPECT_TRUE(kr::valid_rrn_date("0002299999999"));  // year and check digit play no part
  EXPECT_FALSE(kr::valid_rrn_date("9013011234567"));
  EXPECT_FALSE(kr::valid_rrn_date("9000011234567"));
  EXPECT_FALSE(kr::valid_rrn_date("9001001234567"));
  EXPECT_FALSE(kr::valid_rrn_date("9001321234567"));
  EXPECT_FALSE(kr::valid_rrn_date("900101123456"));
  EXPECT_FALSE(kr::valid_rrn_date("90010112345678"));
}

// Only . , ; and : are trimmed, repeated as needed, and only at the end. A string made only of
// these trims to empty.
TEST(TrimSecretCandidate, RemovesOnlyTrailingSentencePunctuation) {
  namespace s = orvik_runtime::privacy::detectors::secrets;
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"abc123.", "abc123"},
      {"abc123...", "abc123"},
      {"abc123,", "abc123"},
      {"abc123;", "abc123"},
      {"abc123:", "abc123"},
      {"Sup3r$ecret!", "Sup3r$ecret!"},
      {"Qwer1234?", "Qwer1234?"},
      {"P@ss#2024&*^()", "P@ss#2024&*^()"},
      {"a.b,c;d:e", "a.b,c;d:e"},
      {".,;:", ""},
      {"키값.", "키값"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(s::trim_secret_candidate(in), out) << in;
  // A view into the same text.
  const std::string_view in = "value.";
  // The result is a prefix view of the same buffer, not a copy.
  EXPECT_EQ(s::trim_secret_candidate(in).data(), in.data());
}
