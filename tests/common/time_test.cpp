/*
 * Checks that creation stamps print UTC time with a "+00:00" offset and trim the fraction to
 * groups of three digits, that whole-second UTC stamps end in "Z", and that new_uuid_v4 returns
 * lowercase version-4 text.
 */
#include "common/time.h"

#include <gtest/gtest.h>

#include <regex>

#include "common/random.h"

using namespace orvik_runtime::common;
using namespace std::chrono;

TEST(TimeFormats, CreationStampUsesFewestFractionDigits) {
  // The base falls on a whole second, so in each case only the added fraction decides how many
  // digits are printed.
  const SysNanos base = sys_days{year{2025} / 1 / 2} + hours{3} + minutes{4} + seconds{5};
  struct Case {
    nanoseconds frac;
    const char* text;
  } cases[] = {
      {nanoseconds{0}, "2025-01-02T03:04:05+00:00"},
      {milliseconds{500}, "2025-01-02T03:04:05.500+00:00"},
      {microseconds{123456}, "2025-01-02T03:04:05.123456+00:00"},
      {nanoseconds{1}, "2025-01-02T03:04:05.000000001+00:00"},
      {microseconds{1000}, "2025-01-02T03:04:05.001+00:00"},
  };
  // Digits come in groups of three: 1000 µs is one millisecond, so it prints as ".001" and not
  // ".001000".
  for (const auto& c : cases) EXPECT_EQ(format_creation_stamp(base + c.frac), c.text);
  // The 999 ms are dropped, not rounded: 05.999 still prints as 05.
  EXPECT_EQ(format_utc_seconds(base + milliseconds{999}), "2025-01-02T03:04:05Z");
}

TEST(Uuid, IsLowerCaseVersion4) {
  // The third group must start with the version digit 4, and the fourth group must start with 8,
  // 9, a or b.
  const std::regex form("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
  std::string previous;
  for (int i = 0; i < 100; ++i) {
    auto id = new_uuid_v4();
    EXPECT_TRUE(std::regex_match(id, form)) << id;
    // Only consecutive ids are compared, so this catches a repeated result but not a repeat
    // further apart.
    EXPECT_NE(id, previous);
    previous = id;
  }
}
