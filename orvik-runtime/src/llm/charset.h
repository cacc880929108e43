// Decoding of answer bodies to UTF-8 by the charset their Content-Type
// declares, with WHATWG label names (so "latin1" and "iso-8859-1" mean
// windows-1252). A leading byte-order mark of UTF-8 or UTF-16 wins over the
// label and is removed; an unknown or missing label means UTF-8; bytes that
// cannot be decoded become U+FFFD.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvik_runtime::llm {

// The WHATWG encoding name for a label ("utf-8", "windows-1252", "utf-16le",
// ...), or nothing for an unknown label. Labels are trimmed and compared
// without ASCII case.
std::optional<std::string> encoding_for_label(std::string_view label);

std::string decode_body(std::string_view bytes, std::string_view charset_label);

}  // namespace orvik_runtime::llm
