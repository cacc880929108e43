/*
 * Turns a response body's bytes into UTF-8 text. decode_body first honours a byte order mark, then
 * maps the declared charset label through the WHATWG label table with encoding_for_label,
 * defaulting to UTF-8. UTF-8, both UTF-16 byte orders and windows-1252 are decoded here directly;
 * every other encoding goes through iconv under the name iconv_name picks. Bad input never fails
 * the decode: invalid sequences become U+FFFD, and an encoding iconv cannot open falls back to
 * lossy UTF-8.
 */
#include "llm/charset.h"

#include <iconv.h>

#include <cerrno>
#include <utility>

#include "common/text.h"
#include "common/utf8.h"

namespace orvik_runtime::llm {

namespace {

// One row of kLabels: label is compared with the trimmed, lowercased label, and encoding is the
// canonical name decode_body dispatches on.
struct LabelEntry {
  std::string_view label;
  std::string_view encoding;
};

// The WHATWG Encoding Standard's labels for the encodings a gateway answer
// may plausibly declare.
constexpr LabelEntry kLabels[] = {
    {"unicode-1-1-utf-8", "utf-8"}, {"unicode11utf8", "utf-8"}, {"unicode20utf8", "utf-8"},
    {"utf-8", "utf-8"}, {"utf8", "utf-8"}, {"x-unicode20utf8", "utf-8"},
    {"csunicode", "utf-16le"}, {"iso-10646-ucs-2", "utf-16le"}, {"ucs-2", "utf-16le"},
    {"unicode", "utf-16le"}, {"unicodefeff", "utf-16le"}, {"utf-16", "utf-16le"}, {"utf-16le", "utf-16le"},
    {"unicodefffe", "utf-16be"}, {"utf-16be", "utf-16be"},
    {"ansi_x3.4-1968", "windows-1252"}, {"ascii", "windows-1252"}, {"cp1252", "windows-1252"},
    {"cp819", "windows-1252"}, {"csisolatin1", "windows-1252"}, {"ibm819", "windows-1252"},
    {"iso-8859-1", "windows-1252"}, {"iso-ir-100", "windows-1252"}, {"iso8859-1", "windows-1252"},
    {"iso88591", "windows-1252"}, {"iso_8859-1", "windows-1252"}, {"iso_8859-1:1987", "windows-1252"},
    {"l1", "windows-1252"}, {"latin1", "windows-1252"}, {"us-ascii", "windows-1252"},
    {"windows-1252", "windows-1252"}, {"x-cp1252", "windows-1252"},
    {"866", "ibm866"}, {"cp866", "ibm866"}, {"csibm866", "ibm866"}, {"ibm866", "ibm866"},
    {"csisolatin2", "iso-8859-2"}, {"iso-8859-2", "iso-8859-2"}, {"iso-ir-101", "iso-8859-2"},
    {"iso8859-2", "iso-8859-2"}, {"iso88592", "iso-8859-2"}, {"iso_8859-2", "iso-8859-2"},
    {"iso_8859-2:1987", "iso-8859-2"}, {"l2", "iso-8859-2"}, {"latin2", "iso-8859-2"},
    {"csisolatin3", "iso-8859-3"}, {"iso-8859-3", "iso-8859-3"}, {"iso8859-3", "iso-8859-3"},
    {"iso88593", "iso-8859-3"}, {"l3", "iso-8859-3"}, {"latin3", "iso-8859-3"},
    {"csisolatin4", "iso-8859-4"}, {"iso-8859-4", "iso-8859-4"}, {"iso8859-4", "iso-8859-4"},
    {"iso88594", "iso-8859-4"}, {"l4", "iso-8859-4"}, {"latin4", "iso-8859-4"},
    {"csisolatincyrillic", "iso-8859-5"}, {"cyrillic", "iso-8859-5"}, {"iso-8859-5", "iso-8859-5"},
    {"iso8859-5", "iso-8859-5"}, {"iso88595", "iso-8859-5"},
    {"arabic", "iso-8859-6"}, {"iso-8859-6", "iso-8859-6"}, {"iso8859-6", "iso-8859-6"}, {"iso88596", "iso-8859-6"},
    {"greek", "iso-8859-7"}, {"iso-8859-7", "iso-8859-7"}, {"iso8859-7", "iso-8859-7"}, {"iso88597", "iso-8859-7"},
    {"hebrew", "iso-8859-8"}, {"iso-8859-8", "iso-8859-8"}, {"iso8859-8", "iso-8859-8"}, {"iso88598", "iso-8859-8"},
    {"iso-8859-8-i", "iso-8859-8-i"}, {"logical", "iso-8859-8-i"},
    {"iso-8859-10", "iso-8859-10"}, {"iso8859-10", "iso-8859-10"}, {"l6", "iso-8859-10"}, {"latin6", "iso-8859-10"},
    {"iso-8859-13", "iso-8859-13"}, {"iso8859-13", "iso-8859-13"},
    {"iso-8859-14", "iso-8859-14"}, {"iso8859-14", "iso-8859-14"},
    {"iso-8859-15", "iso-8859-15"}, {"iso8859-15", "iso-8859-15"}, {"iso885915", "iso-8859-15"},
    {"l9", "iso-8859-15"}, {"latin9", "iso-8859-15"}, {"iso-8859-16", "iso-8859-16"},
    {"koi8-r", "koi8-r"}, {"koi8", "koi8-r"}, {"koi", "koi8-r"}, {"koi8_r", "koi8-r"}, {"cskoi8r", "koi8-r"},
    {"koi8-u", "koi8-u"}, {"koi8-ru", "koi8-u"},
    {"macintosh", "macintosh"}, {"mac", "macintosh"}, {"csmacintosh", "macintosh"}, {"x-mac-roman", "macintosh"},
    {"windows-874", "windows-874"}, {"tis-620", "windows-874"}, {"iso-8859-11", "windows-874"},
    {"windows-1250", "windows-1250"}, {"cp1250", "windows-1250"}, {"x-cp1250", "windows-1250"},
    {"windows-1251", "windows-1251"}, {"cp1251", "windows-1251"}, {"x-cp1251", "windows-1251"},
    {"windows-1253", "windows-1253"}, {"cp1253", "windows-1253"},
    {"windows-1254", "windows-1254"}, {"cp1254", "windows-1254"}, {"iso-8859-9", "windows-1254"},
    {"iso8859-9", "windows-1254"}, {"latin5", "windows-1254"}, {"l5", "windows-1254"},
    {"windows-1255", "windows-1255"}, {"cp1255", "windows-1255"},
    {"windows-1256", "windows-1256"}, {"cp1256", "windows-1256"},
    {"windows-1257", "windows-1257"}, {"cp1257", "windows-1257"},
    {"windows-1258", "windows-1258"}, {"cp1258", "windows-1258"},
    {"gbk", "gbk"}, {"gb2312", "gbk"}, {"chinese", "gbk"}, {"csgb2312", "gbk"}, {"x-gbk", "gbk"},
    {"gb18030", "gb18030"},
    {"big5", "big5"}, {"big5-hkscs", "big5"}, {"cn-big5", "big5"}, {"csbig5", "big5"}, {"x-x-big5", "big5"},
    {"euc-jp", "euc-jp"}, {"cseucpkdfmtjapanese", "euc-jp"}, {"x-euc-jp", "euc-jp"},
    {"iso-2022-jp", "iso-2022-jp"}, {"csiso2022jp", "iso-2022-jp"},
    {"shift_jis", "shift_jis"}, {"sjis", "shift_jis"}, {"ms932", "shift_jis"}, {"ms_kanji", "shift_jis"},
    {"windows-31j", "shift_jis"}, {"x-sjis", "shift_jis"}, {"csshiftjis", "shift_jis"},
    {"euc-kr", "euc-kr"}, {"cseuckr", "euc-kr"}, {"korean", "euc-kr"}, {"ks_c_5601-1987", "euc-kr"},
    {"ks_c_5601-1989", "euc-kr"}, {"ksc5601", "euc-kr"}, {"ksc_5601", "euc-kr"}, {"windows-949", "euc-kr"},
};

// iconv's names for the WHATWG encodings decoded through it.
std::string_view iconv_name(std::string_view encoding) {
  // WHATWG names that iconv spells differently; for example a shift_jis body is decoded by iconv
  // as CP932, and big5 as BIG5-HKSCS.
  static constexpr std::pair<std::string_view, std::string_view> names[] = {
      {"ibm866", "CP866"}, {"iso-8859-8-i", "ISO-8859-8"}, {"macintosh", "MACINTOSH"},
      {"windows-874", "CP874"}, {"gbk", "GBK"}, {"gb18030", "GB18030"}, {"big5", "BIG5-HKSCS"},
      {"shift_jis", "CP932"}, {"euc-kr", "CP949"}, {"euc-jp", "EUC-JP"}, {"iso-2022-jp", "ISO-2022-JP"},
  };
  for (const auto& [w, i] : names)
    if (w == encoding) return i;
  return encoding;  // iso-8859-N, koi8-*, windows-125N are known to iconv by these names
}

void append_replacement(std::string& out) { common::append_utf8(out, 0xFFFD); }

// Decodes UTF-16 without a BOM in the given byte order; each malformed part becomes one U+FFFD and
// decoding carries on.
std::string decode_utf16(std::string_view bytes, bool big_endian) {
  std::string out;
  out.reserve(bytes.size());
  // Reads the code unit at byte i; each caller checks that i + 1 is in range first.
  auto unit_at = [&](size_t i) -> char16_t {
    auto a = static_cast<unsigned char>(bytes[i]);
    auto b = static_cast<unsigned char>(bytes[i + 1]);
    return big_endian ? static_cast<char16_t>((a << 8) | b) : static_cast<char16_t>((b << 8) | a);
  };
  size_t i = 0;
  while (i + 1 < bytes.size()) {
    char16_t u = unit_at(i);
    i += 2;
    // A high surrogate needs a low one after it: D83D then DE00 gives 0x10000 + (0x3D << 10) +
    // 0x200 = 0x1F600. If the next unit is not a low surrogate, only the high one is replaced, and
    // the next unit is decoded on its own because i was not advanced past it.
    if (u >= 0xD800 && u <= 0xDBFF) {
      if (i + 1 < bytes.size()) {
        char16_t v = unit_at(i);
        if (v >= 0xDC00 && v <= 0xDFFF) {
          i += 2;
          common::append_utf8(out, 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (v - 0xDC00));
          continue;
        }
      }
      append_replacement(out);
    } else if (u >= 0xDC00 && u <= 0xDFFF) {
      // A low surrogate with no high one before it.
      append_replacement(out);
    } else {
      common::append_utf8(out, u);
    }
  }
  if (i < bytes.size()) append_replacement(out);  // odd trailing byte
  return out;
}

// Bytes outside 0x80-0x9F map to the code point of the same value; bytes inside that range take
// the table's entry.
std::string decode_windows_1252(std::string_view bytes) {
  // 0x80-0x9F; the five bytes without a character map to the C1 controls.
  static constexpr char16_t high[32] = {
      0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
  std::string out;
  out.reserve(bytes.size() * 2);
  for (unsigned char c : bytes) {
    if (c >= 0x80 && c <= 0x9F)
      common::append_utf8(out, high[c - 0x80]);
    else
      common::append_utf8(out, c);
  }
  return out;
}

// Converts through iconv in 4096-byte output chunks, appending each chunk after every call.
std::string decode_with_iconv(std::string_view bytes, std::string_view encoding) {
  iconv_t cd = ::iconv_open("UTF-8", std::string(iconv_name(encoding)).c_str());
  // An encoding iconv cannot open is decoded as lossy UTF-8 instead of failing.
  if (cd == reinterpret_cast<iconv_t>(-1)) return common::lossy_utf8(bytes);
  std::string out;
  // iconv takes a non-const input pointer, so the bytes are copied into a mutable string first.
  std::string in(bytes);
  char* inp = in.data();
  size_t inleft = in.size();
  char buf[4096];
  // Ends when all input is consumed, or after one U+FFFD on an error other than E2BIG and EILSEQ;
  // any bytes still left are then dropped.
  while (inleft > 0) {
    char* outp = buf;
    size_t outleft = sizeof buf;
    size_t rc = ::iconv(cd, &inp, &inleft, &outp, &outleft);
    out.append(buf, sizeof buf - outleft);
    if (rc != static_cast<size_t>(-1)) continue;
    // E2BIG only means the chunk filled up; it has already been appended, so the next call
    // continues into an empty buffer.
    if (errno == E2BIG) continue;
    append_replacement(out);
    // An invalid sequence is skipped one byte at a time and the conversion state is reset, so a
    // bad two-byte sequence can yield two replacements.
    if (errno == EILSEQ) {
      ++inp;
      --inleft;
      ::iconv(cd, nullptr, nullptr, nullptr, nullptr);
    } else {
      break;  // EINVAL: an incomplete sequence at the end
    }
  }
  char* outp = buf;
  size_t outleft = sizeof buf;
  ::iconv(cd, nullptr, nullptr, &outp, &outleft);  // flush any shift state
  out.append(buf, sizeof buf - outleft);
  ::iconv_close(cd);
  return out;
}

}  // namespace

// Example: a label of "UTF8" in quotes with blanks around it is trimmed, loses its quotes, lowers
// to "utf8" and gives "utf-8". Blanks inside the quotes are kept, so a quoted " utf-8" gives
// nothing.
std::optional<std::string> encoding_for_label(std::string_view label) {
  // WHATWG trims ASCII white space only.
  while (!label.empty() && (label.front() == ' ' || label.front() == '\t' || label.front() == '\n' ||
                            label.front() == '\f' || label.front() == '\r'))
    label.remove_prefix(1);
  while (!label.empty() && (label.back() == ' ' || label.back() == '\t' || label.back() == '\n' ||
                            label.back() == '\f' || label.back() == '\r'))
    label.remove_suffix(1);
  // Only one pair of surrounding double quotes is removed, and only after trimming.
  if (label.size() >= 2 && label.front() == '"' && label.back() == '"') label = label.substr(1, label.size() - 2);
  // A linear scan over exact lowercase labels; an unknown label returns nothing.
  const std::string lower = common::ascii_lower(label);
  for (const auto& e : kLabels)
    if (e.label == lower) return std::string(e.encoding);
  return std::nullopt;
}

std::string decode_body(std::string_view bytes, std::string_view charset_label) {
  // A byte order mark decides the encoding over any declared charset and is stripped from the
  // text.
  if (bytes.starts_with("\xEF\xBB\xBF")) return common::lossy_utf8(bytes.substr(3));
  if (bytes.starts_with("\xFF\xFE")) return decode_utf16(bytes.substr(2), false);
  if (bytes.starts_with("\xFE\xFF")) return decode_utf16(bytes.substr(2), true);
  // An empty, unknown or missing label means UTF-8. A "utf-16" label without a BOM is read as
  // little endian, and "latin1" or "ascii" go through the windows-1252 decoder, not iconv.
  const std::string encoding = encoding_for_label(charset_label).value_or("utf-8");
  if (encoding == "utf-8") return common::lossy_utf8(bytes);
  if (encoding == "utf-16le") return decode_utf16(bytes, false);
  if (encoding == "utf-16be") return decode_utf16(bytes, true);
  if (encoding == "windows-1252") return decode_windows_1252(bytes);
  // Everything else in the table, such as iso-8859-N, koi8 and the CJK encodings, goes to iconv.
  return decode_with_iconv(bytes, encoding);
}

}  // namespace orvik_runtime::llm
