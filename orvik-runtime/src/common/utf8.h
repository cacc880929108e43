// UTF-8 validation, decoding and lossy conversion.
//
// Decoding follows the Unicode "maximal subpart" practice: an invalid
// sequence is replaced by one U+FFFD per maximal prefix of a well-formed
// sequence (or per single byte when no prefix is valid), the same result as
// WHATWG's decoder and most language runtimes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orvik_runtime::common {

struct Utf8Char {
  char32_t code_point = 0;  // U+FFFD when !valid
  size_t length = 0;        // bytes consumed (>= 1 unless at end of text)
  bool valid = false;
};

// Decodes the character starting at byte `pos`. For an invalid sequence,
// `length` is the length of the maximal invalid subpart (at least 1).
Utf8Char decode_utf8(std::string_view text, size_t pos);

// The characters of `text` in order (U+FFFD for each invalid subpart).
std::vector<char32_t> code_points(std::string_view text);

bool is_valid_utf8(std::string_view text);

// Byte offset of the first invalid sequence, or npos when the text is valid.
size_t first_invalid_utf8(std::string_view text);

// Copy of `text` with every maximal invalid subpart replaced by U+FFFD.
std::string lossy_utf8(std::string_view text);

// Appends the UTF-8 form of `c` (which must be a scalar value).
void append_utf8(std::string& out, char32_t c);

// True when `pos` is 0, text.size(), or the first byte of a character.
inline bool is_char_boundary(std::string_view text, size_t pos) {
  if (pos == 0 || pos == text.size()) return true;
  if (pos > text.size()) return false;
  return (static_cast<unsigned char>(text[pos]) & 0xC0) != 0x80;
}

}  // namespace orvik_runtime::common
