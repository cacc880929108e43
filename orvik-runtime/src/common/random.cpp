/*
 * Fills buffers from OpenSSL's RAND_bytes and builds random version 4 UUID texts from sixteen such
 * bytes; a failing random source ends the process rather than returning.
 */
#include "common/random.h"

#include <openssl/rand.h>

#include <cstdio>
#include <cstdlib>

namespace orvik_runtime::common {

void secure_random_bytes(void* out, size_t len) {
  auto* p = static_cast<unsigned char*>(out);
  while (len > 0) {
    // RAND_bytes takes an int length, so a request runs in pieces of at most 2^30 bytes: a 3 GiB
    // request makes three calls.
    const int chunk = len > (1u << 30) ? (1 << 30) : static_cast<int>(len);
    if (RAND_bytes(p, chunk) != 1) {
      std::fputs("fatal: secure random source unavailable\n", stderr);
      std::abort();
    }
    p += chunk;
    len -= static_cast<size_t>(chunk);
  }
}

std::string new_uuid_v4() {
  unsigned char b[16];
  secure_random_bytes(b, sizeof b);
  // Sets the version nibble to 4 and the variant bits to 10, leaving 122 random bits.
  b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40);
  b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80);
  static constexpr char hex[] = "0123456789abcdef";
  std::string out;
  out.reserve(36);
  for (int i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) out.push_back('-');
    out.push_back(hex[b[i] >> 4]);
    out.push_back(hex[b[i] & 0x0F]);
  }
  return out;
}

}  // namespace orvik_runtime::common
