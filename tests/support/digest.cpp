/*
 * Computes SHA-256 with OpenSSL's one-shot SHA256 call and spells each byte as two lower-case hex
 * digits, high nibble first.
 */
#include "support/digest.h"

#include <openssl/sha.h>

namespace orvik_test {

std::string sha256_hex(std::string_view bytes) {
  unsigned char d[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), d);
  std::string out;
  for (unsigned char b : d) {
    out += "0123456789abcdef"[b >> 4];
    out += "0123456789abcdef"[b & 15];
  }
  return out;
}

}  // namespace orvik_test
