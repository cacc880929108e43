/*
 * Checks decode_body, which turns a body's bytes and a charset label into UTF-8 text, and
 * encoding_for_label, which maps a label to an encoding name or to nothing. The table test covers
 * labels, byte-order marks and the replacement of bad input. The second test takes its expected
 * text for the bytes 0x80 to 0x9F from the system's iconv CP1252 converter rather than from a
 * written table.
 */
#include <gtest/gtest.h>

#include <iconv.h>

#include <string>

#include "llm/charset.h"

namespace {

using namespace orvik_runtime::llm;

// Each case gives raw bytes, a label and the UTF-8 expected; as the big-endian case shows, a
// byte-order mark decides the encoding even when the label names another.
TEST(Charset, DecodesByLabelAndByteOrderMark) {
  struct Case {
    const char* name;
    std::string bytes;
    const char* label;
    std::string text;
  } const cases[] = {
      {"no label is UTF-8", "caf\xC3\xA9", "", "caf\xC3\xA9"},
      {"unknown label is UTF-8", "caf\xC3\xA9", "x-nonsense", "caf\xC3\xA9"},
      {"latin1 is windows-1252", "caf\xE9 \x80 \x81", "latin1", "caf\xC3\xA9 \xE2\x82\xAC \xC2\x81"},
      {"iso-8859-1 label in capitals", "\x93q\x94", " ISO-8859-1 ", "\xE2\x80\x9Cq\xE2\x80\x9D"},
      {"quoted label", "\xE9", "\"latin1\"", "\xC3\xA9"},
      {"utf-16 with little-endian mark", std::string("\xFF\xFE" "a\0\x5C\xD5", 6), "", "a\xED\x95\x9C"},
      {"utf-16 with big-endian mark wins over label", std::string("\xFE\xFF\0a\xD8\x3D\xDE\x00", 8), "latin1",
       "a\xF0\x9F\x98\x80"},
      {"utf-8 mark removed", "\xEF\xBB\xBF{}", "latin1", "{}"},
      {"utf-16be label without mark", std::string("\0{\0}", 4), "utf-16be", "{}"},
      {"lone surrogate and odd byte", std::string("\x00\xD8" "a\0" "b", 5), "utf-16le",
       "\xEF\xBF\xBD" "a\xEF\xBF\xBD"},
      {"invalid UTF-8 replaced", "a\xFF" "b", "utf-8", "a\xEF\xBF\xBD" "b"},
      {"koi8-r through iconv", "\xF0\xD2\xC9", "koi8-r", "\xD0\x9F\xD1\x80\xD0\xB8"},
      {"euc-kr through iconv", "\xC7\xD1", "euc-kr", "\xED\x95\x9C"},
      {"euc-kr invalid byte replaced", "a\xFF" "b", "euc-kr", "a\xEF\xBF\xBD" "b"},
  };
  for (const auto& c : cases) EXPECT_EQ(decode_body(c.bytes, c.label), c.text) << c.name;
}

TEST(Charset, Windows1252HighControlsAgreeWithIconv) {
  // iconv's CP1252 is the independent reference for 0x80-0x9F; the five
  // bytes it leaves undefined decode to the C1 control of the same number.
  iconv_t cd = ::iconv_open("UTF-8", "CP1252");
  ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
  int defined = 0;
  for (int byte = 0x80; byte <= 0x9F; ++byte) {
    char in[1] = {static_cast<char>(byte)};
    char out[8] = {};
    char* inp = in;
    char* outp = out;
    size_t inleft = 1, outleft = sizeof out;
    std::string expected;
    // A byte iconv converts counts as defined, and its output is the expected text.
    if (::iconv(cd, &inp, &inleft, &outp, &outleft) != static_cast<size_t>(-1)) {
      expected.assign(out, sizeof out - outleft);
      ++defined;
    } else {
      ::iconv(cd, nullptr, nullptr, nullptr, nullptr);
      expected = {static_cast<char>(0xC2), static_cast<char>(byte)};
    }
    EXPECT_EQ(decode_body(std::string(1, static_cast<char>(byte)), "windows-1252"), expected) << std::hex << byte;
  }
  ::iconv_close(cd);
  // 27 of the 32 bytes from 0x80 to 0x9F are defined, which leaves the five undefined ones the
  // comment above speaks of.
  EXPECT_EQ(defined, 27);
}

TEST(Charset, LabelTable) {
  EXPECT_EQ(encoding_for_label("latin1"), "windows-1252");
  EXPECT_EQ(encoding_for_label("US-ASCII"), "windows-1252");
  EXPECT_EQ(encoding_for_label("utf-16"), "utf-16le");
  EXPECT_EQ(encoding_for_label("iso-8859-9"), "windows-1254");
  // A label that the table does not hold gives no encoding at all, not a fallback.
  EXPECT_FALSE(encoding_for_label("utf-7"));
}

}  // namespace
