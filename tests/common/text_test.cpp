/*
 * Tests trim and plain_decimal. The trim cases show that it strips Unicode White_Space from both
 * ends of UTF-8 text, while a non-White_Space character such as U+200B and invalid bytes stay. The
 * plain_decimal cases show that it writes a double in fixed notation, never with an exponent.
 */
#include "common/text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

using orvik_runtime::common::plain_decimal;
using orvik_runtime::common::trim;

TEST(Trim, UsesUnicodeWhiteSpace) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"  a b  ", "a b"},
      {"\t\n\v\f\r x \r\n", "x"},
      {"\xC2\xA0nbsp\xC2\xA0", "nbsp"},                  // U+00A0
      {"\xE3\x80\x80\xED\x95\x9C\xE3\x80\x80", "\xED\x95\x9C"},  // ideographic space around 한
      {"\xE2\x80\xAF" "x" "\xE2\x80\xA8", "x"},           // U+202F, U+2028
      {"\xC2\x85" "y" "\xE1\x9A\x80", "y"},               // U+0085, U+1680
      {"\xE2\x80\x8B" "z", "\xE2\x80\x8B" "z"},           // U+200B is not White_Space
      {"\xFF  ", "\xFF"},                                 // invalid bytes stay
      {"   ", ""},
  };
  // Streaming c.in labels which case failed.
  for (const auto& c : cases) EXPECT_EQ(trim(c.in), c.out) << c.in;
}

// Every digit is spelled out: DBL_MAX is 17 significant digits then 292 zeros (309 digits), and
// 5e-324 is "0." then 323 zeros then 5.
TEST(PlainDecimal, ShortestDigitsWithoutExponent) {
  struct Case {
    double value;
    std::string text;
  } const cases[] = {
      {2.0, "2"},
      {0.25, "0.25"},
      {-2.5, "-2.5"},
      {0.1, "0.1"},
      {123.456, "123.456"},
      {1e-7, "0.0000001"},
      {1e21, "1" + std::string(21, '0')},
      {1.5e300, "15" + std::string(299, '0')},
      {DBL_MAX, "17976931348623157" + std::string(292, '0')},
      {5e-324, "0." + std::string(323, '0') + "5"},
      {0.0, "0"},
      {-0.0, "-0"},
      {std::numeric_limits<double>::infinity(), "inf"},
  };
  // Each finite text must parse back with std::from_chars to the same double, so the digits are
  // the shortest that round-trip: 0.1 gives "0.1", not its longer exact binary value.
  for (const auto& c : cases) {
    EXPECT_EQ(plain_decimal(c.value), c.text) << c.text;
    if (!std::isfinite(c.value)) continue;
    double back = 0;
    const std::string text = plain_decimal(c.value);
    std::from_chars(text.data(), text.data() + text.size(), back);
    EXPECT_EQ(back, c.value) << c.text;
  }
}
