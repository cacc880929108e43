/*
 * Checks UTF-8 validation, the byte offset of the first invalid byte, and lossy decoding. The
 * lossy output is compared with python3, run as a child for each sample, so the test depends on
 * that program being present, which ORVIK_REQUIRE_PEER checks.
 */
#include "common/utf8.h"

#include <gtest/gtest.h>

#include "support/child.h"

using namespace orvik_runtime::common;

TEST(Utf8, Validation) {
  EXPECT_TRUE(is_valid_utf8("plain \xED\x95\x9C\xEA\xB8\x80 \xF0\x9F\x98\x80"));
  EXPECT_FALSE(is_valid_utf8("\xC0\xAF"));          // overlong
  EXPECT_FALSE(is_valid_utf8("\xED\xA0\x80"));      // surrogate
  EXPECT_FALSE(is_valid_utf8("\xF4\x90\x80\x80"));  // above U+10FFFF
  EXPECT_FALSE(is_valid_utf8("\xE2\x82"));          // truncated
  // The offset counts bytes: 'a' and 'b' sit at 0 and 1, so the stray byte is at 2.
  EXPECT_EQ(first_invalid_utf8("ab\x80"), 2u);
}

// The replacement count must match an independent decoder: Python's
// "replace" error handler follows the same maximal-subpart rule.
TEST(Utf8, LossyDecodingMatchesPython) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("python3", "Debian package python3"));
  const std::string samples[] = {
      "\xF0\x80\x80\x41", "\xE2\x82\x41", "\xF4\x90\x80\x80", "\xED\xA0\x80\x42",
      "\xE1\x80\xE2\xF0\x91\x92\xF1\xBF\x41", "\xC0\xAF\xFE\xFF", "ok\xF0\x9F\x98",
      "\x61\xF1\x80\x80\xE1\x80\xC2\x62\x80\x63\x80\xBF\x64",
  };
  // Each sample goes to Python as hex text, so the argument stays plain ASCII and Python's
  // decoding of sys.argv cannot alter the bytes; the hex also names the failing sample.
  for (const auto& s : samples) {
    std::string hex;
    for (unsigned char c : s) {
      char b[3];
      // Reading the bytes as unsigned char keeps values above 0x7F from sign-extending, so each
      // byte prints as exactly two lowercase digits plus the terminator that fits in b.
      snprintf(b, sizeof b, "%02x", c);
      hex += b;
    }
    // Python writes to stdout.buffer and re-encodes the replaced text as UTF-8, so the captured
    // bytes can be compared directly with lossy_utf8.
    auto out = orvik_test::run({"python3", "-c",
                                "import sys; sys.stdout.buffer.write(bytes.fromhex(sys.argv[1])"
                                ".decode('utf-8','replace').encode())",
                                hex});
    EXPECT_EQ(lossy_utf8(s), out.stdout_data) << hex;
  }
}
