#include "common/text.h"

#include <gtest/gtest.h>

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
  for (const auto& c : cases) EXPECT_EQ(trim(c.in), c.out) << c.in;
}
