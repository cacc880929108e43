/*
 * Trims Unicode white space from both ends of UTF-8 text by decoding characters with decode_utf8,
 * changes and compares ASCII case, and writes doubles as plain decimal digits. trim_start walks
 * forward and trim_end walks backward, one character at a time; each stops at the first invalid
 * sequence or non-space code point. plain_decimal takes the shortest round-trip digits from
 * std::to_chars and places the decimal point itself.
 */
#include "common/text.h"

#include <charconv>
#include <cmath>

#include "common/utf8.h"

namespace orvik_runtime::common {

bool is_unicode_white_space(char32_t c) {
  switch (c) {
    case 0x09: case 0x0A: case 0x0B: case 0x0C: case 0x0D: case 0x20:
    case 0x85: case 0xA0: case 0x1680: case 0x2028: case 0x2029:
    case 0x202F: case 0x205F: case 0x3000:
      return true;
    default:
      // U+2000 through U+200A are the typographic spaces; U+200B is outside the range and not
      // White_Space.
      return c >= 0x2000 && c <= 0x200A;
  }
}

std::string_view trim_start(std::string_view text) {
  size_t pos = 0;
  while (pos < text.size()) {
    auto d = decode_utf8(text, pos);
    if (!d.valid || !is_unicode_white_space(d.code_point)) break;
    pos += d.length;
  }
  return text.substr(pos);
}

std::string_view trim_end(std::string_view text) {
  size_t end = text.size();
  while (end > 0) {
    // Step back to the start of the last character.
    size_t start = end - 1;
    // A character has at most four bytes, so the step back passes over at most three continuation
    // bytes.
    while (start > 0 && end - start < 4 &&
           (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) {
      --start;
    }
    auto d = decode_utf8(text, start);
    // The decoded character must end exactly at `end`. For "a\x80", start falls back to 0, 'a'
    // ends at 1, not 2, so the stray byte and the 'a' both stay.
    if (!d.valid || start + d.length != end || !is_unicode_white_space(d.code_point)) break;
    end = start;
  }
  return text.substr(0, end);
}

std::string_view trim(std::string_view text) { return trim_end(trim_start(text)); }

bool is_blank(std::string_view text) { return trim(text).empty(); }

std::string ascii_lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    // Only A to Z change; bytes of multi-byte UTF-8 characters are all at least 0x80 and stay as
    // they are.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

std::string ascii_upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

bool equals_ignore_ascii_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

std::string plain_decimal(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  // The scientific form of to_chars carries the shortest digits that read
  // back to the same value; they are then placed around the decimal point.
  char buf[64];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  // Reached only if 64 bytes were too few, in which case the fixed six-decimal form is returned.
  if (ec != std::errc()) return std::to_string(value);
  const std::string_view sci(buf, static_cast<size_t>(end - buf));
  const size_t e = sci.find('e');
  std::string_view mantissa = sci.substr(0, e);
  std::string out;
  if (mantissa.starts_with('-')) {
    out += '-';
    mantissa.remove_prefix(1);
  }
  std::string digits;
  for (char c : mantissa) {
    if (c != '.') digits += c;
  }
  int exponent = 0;
  std::string_view exp_text = sci.substr(e + 1);
  if (exp_text.starts_with('+')) exp_text.remove_prefix(1);
  // Reads the exponent from text such as "e-07" or "e+300" once the plus sign is gone.
  std::from_chars(exp_text.data(), exp_text.data() + exp_text.size(), exponent);
  // The digits are d.ddd x 10^exponent: `point` digits stand before the point.
  const long point = static_cast<long>(exponent) + 1;
  const long n = static_cast<long>(digits.size());
  if (point <= 0) {
    out += "0.";
    out.append(static_cast<size_t>(-point), '0');
    out += digits;
  } else if (point >= n) {
    out += digits;
    out.append(static_cast<size_t>(point - n), '0');
  } else {
    // For 123.45, the text is "1.2345e+02", the digits are "12345" and point is 3, giving
    // "123.45".
    out.append(digits, 0, static_cast<size_t>(point));
    out += '.';
    out.append(digits, static_cast<size_t>(point));
  }
  return out;
}

}  // namespace orvik_runtime::common
