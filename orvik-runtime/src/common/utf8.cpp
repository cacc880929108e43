/*
 * Decodes one UTF-8 character at a time and builds validation, code-point listing and lossy repair
 * on that decoder; append_utf8 encodes in the other direction. decode_utf8 checks the lead byte
 * and narrows the allowed range of the second byte where a lead could begin an overlong, surrogate
 * or above-U+10FFFF form. It reports how many bytes the accepted prefix covered. Callers advance
 * by that length, so each invalid subpart becomes one U+FFFD.
 */
#include "common/utf8.h"

namespace orvik_runtime::common {

Utf8Char decode_utf8(std::string_view text, size_t pos) {
  Utf8Char r;
  // At or past the end, the result has length 0 and is invalid; loops must check the position
  // first or they would not advance.
  if (pos >= text.size()) return r;
  const auto* p = reinterpret_cast<const unsigned char*>(text.data()) + pos;
  const size_t avail = text.size() - pos;
  const unsigned char b0 = p[0];
  r.code_point = 0xFFFD;
  r.length = 1;
  if (b0 < 0x80) {
    r.code_point = b0;
    r.valid = true;
    return r;
  }
  size_t need;
  unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
  char32_t cp;
  // C0 and C1 could only start overlong two-byte forms, so they fall to the invalid branch.
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    need = 2;
    cp = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    need = 3;
    cp = b0 & 0x0F;
    // E0 with a second byte below A0 would be overlong; ED with one above 9F would encode the
    // surrogates D800 to DFFF.
    if (b0 == 0xE0) lo = 0xA0;
    if (b0 == 0xED) hi = 0x9F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    need = 4;
    cp = b0 & 0x07;
    // F0 with a second byte below 90 would be overlong; F4 with one above 8F would pass U+10FFFF.
    if (b0 == 0xF0) lo = 0x90;
    if (b0 == 0xF4) hi = 0x8F;
  } else {
    return r;  // stray continuation byte or a byte that never starts a sequence
  }
  for (size_t i = 1; i < need; ++i) {
    if (i >= avail) return r;  // truncated: the prefix consumed so far is one subpart
    const unsigned char b = p[i];
    const unsigned char min = (i == 1) ? lo : 0x80;
    const unsigned char max = (i == 1) ? hi : 0xBF;
    if (b < min || b > max) return r;
    cp = (cp << 6) | (b & 0x3F);
    // The length grows only with accepted bytes: "\xE2\x82A" gives one invalid subpart of 2 bytes,
    // and 'A' decodes next.
    r.length = i + 1;
  }
  r.code_point = cp;
  r.valid = true;
  return r;
}

size_t first_invalid_utf8(std::string_view text) {
  size_t pos = 0;
  while (pos < text.size()) {
    const auto b = static_cast<unsigned char>(text[pos]);
    // ASCII bytes are always valid, so they skip the decoder.
    if (b < 0x80) {
      ++pos;
      continue;
    }
    auto d = decode_utf8(text, pos);
    if (!d.valid) return pos;
    pos += d.length;
  }
  return std::string_view::npos;
}

std::vector<char32_t> code_points(std::string_view text) {
  std::vector<char32_t> out;
  out.reserve(text.size());
  for (size_t p = 0; p < text.size();) {
    const Utf8Char ch = decode_utf8(text, p);
    // Invalid subparts arrive as U+FFFD, set before any early return, and each has a length of at
    // least 1, so the loop always advances.
    out.push_back(ch.code_point);
    p += ch.length;
  }
  return out;
}

bool is_valid_utf8(std::string_view text) {
  return first_invalid_utf8(text) == std::string_view::npos;
}

void append_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

std::string lossy_utf8(std::string_view text) {
  size_t bad = first_invalid_utf8(text);
  if (bad == std::string_view::npos) return std::string(text);
  std::string out(text.substr(0, bad));
  // The valid prefix is copied whole; from `bad` onward, each character is checked.
  out.reserve(text.size() + 8);
  size_t pos = bad;
  while (pos < text.size()) {
    auto d = decode_utf8(text, pos);
    if (d.valid) {
      out.append(text.substr(pos, d.length));
    } else {
      // The three-byte UTF-8 form of U+FFFD stands for one invalid subpart.
      out.append("\xEF\xBF\xBD");
    }
    pos += d.length;
  }
  return out;
}

}  // namespace orvik_runtime::common
