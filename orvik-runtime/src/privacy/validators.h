// Value checks shared by the secret, card and Korean identifier detectors.
//
// Every function here is pure, never fails and reads only its argument, so
// any number of threads may call them at once.
#pragma once

#include <string_view>

namespace orvik_runtime::privacy::validators {

// Entropy of the value's UTF-8 bytes in bits per byte (0 for an empty value).
// The sum runs over byte values in ascending order so that the result is the
// same bit pattern on every platform.
double shannon_entropy(std::string_view value);

// True when a would-be secret is a dummy: one of the usual example words in
// any ASCII letter case ("test", "token", "dummy", "secret", "changeme",
// "password", "change_me"), or script code reading an environment variable
// through "process.env.". False for the empty value.
bool looks_like_placeholder_secret(std::string_view value);

// Check digit of a ten-digit business registration number. Anything other
// than exactly ten ASCII digits gives false.
bool valid_brn_checksum(std::string_view digits);

// Luhn check of a string of ASCII digits. A non-digit character or an empty
// string gives false.
bool passes_luhn(std::string_view digits);

}  // namespace orvik_runtime::privacy::validators
