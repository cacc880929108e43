// Text helpers shared by every module: white-space trimming with the Unicode
// White_Space set (never the C locale's isspace), small ASCII helpers, and
// the plain decimal form of a floating-point number.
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

// The shortest decimal text that reads back to the same double, written out
// without an exponent: "2" for 2.0, "0.0000001" for 1e-7, "15" followed by
// 299 zeros for 1.5e300, "-0" for negative zero. "inf", "-inf" or "NaN" for
// values that are not finite.
std::string plain_decimal(double value);

}  // namespace orvik_runtime::common
