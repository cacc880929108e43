// Text helpers shared by every module: white-space trimming with the Unicode
// White_Space set (never the C locale's isspace), and small ASCII helpers.
#pragma once

#include <string>
#include <string_view>

namespace orvik_runtime::common {

// True for the code points of Unicode's White_Space property.
bool is_unicode_white_space(char32_t c);

// Removes leading and trailing Unicode White_Space from UTF-8 text. Bytes that
// are not valid UTF-8 are never treated as white space.
std::string_view trim(std::string_view text);
std::string_view trim_start(std::string_view text);
std::string_view trim_end(std::string_view text);

// True when `text` is empty or only Unicode White_Space.
bool is_blank(std::string_view text);

std::string ascii_lower(std::string_view text);
std::string ascii_upper(std::string_view text);
bool equals_ignore_ascii_case(std::string_view a, std::string_view b);

}  // namespace orvik_runtime::common
