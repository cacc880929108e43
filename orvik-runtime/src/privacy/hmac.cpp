#include "privacy/hmac.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

#include <cstdlib>

namespace orvik_runtime::privacy {

Digest32 sha256(std::string_view bytes) {
  Digest32 out{};
  SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), out.data());
  return out;
}

Digest32 hmac_sha256(std::string_view key, std::string_view message) {
  Digest32 out{};
  unsigned int len = 0;
  // HMAC() replaces a key longer than the block size by its digest itself.
  // An empty key still needs a valid pointer.
  static const unsigned char kEmpty = 0;
  const void* key_ptr = key.empty() ? static_cast<const void*>(&kEmpty) : key.data();
  if (HMAC(EVP_sha256(), key_ptr, static_cast<int>(key.size()),
           reinterpret_cast<const unsigned char*>(message.data()), message.size(), out.data(),
           &len) == nullptr ||
      len != out.size()) {
    // A signature that silently came out empty would be accepted nowhere and
    // hide the fault; OpenSSL failing here means the process is broken.
    std::abort();
  }
  return out;
}

std::string hex_encode(const Digest32& digest) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(digest.size() * 2);
  for (uint8_t b : digest) {
    out.push_back(kDigits[b >> 4]);
    out.push_back(kDigits[b & 0x0F]);
  }
  return out;
}

std::string sha256_hex(std::string_view bytes) { return hex_encode(sha256(bytes)); }

}  // namespace orvik_runtime::privacy
