// Digests that tests compute on their own to check what the program wrote.
#pragma once

#include <string>
#include <string_view>

namespace orvik_test {

// SHA-256 of the bytes as 64 lower-case hex digits.
std::string sha256_hex(std::string_view bytes);

}  // namespace orvik_test
