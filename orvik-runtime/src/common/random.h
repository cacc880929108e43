// Secure randomness: random bytes and lower-case UUID version 4 texts.
#pragma once

#include <cstddef>
#include <string>

namespace orvik_runtime::common {

// Fills `out` from the operating system's secure random source. Aborts the
// process if that source fails: continuing with weak identifiers or nonces
// would be worse than stopping.
void secure_random_bytes(void* out, size_t len);

// A random UUID version 4 in its lower-case hyphenated form.
std::string new_uuid_v4();

}  // namespace orvik_runtime::common
