/*
 * Seals strings with AES-256-GCM under a key hashed from a machine secret or, when there is none,
 * from the host's identity. Nonce and sealed bytes are stored as strict standard base64.
 * encrypt_with_key draws a fresh 12-byte nonce per call and appends the 16-byte tag to the
 * ciphertext, and decrypt_with_key expects that layout. derive_encryption_key uses the pinned
 * secret once pin_machine_secret has run, and otherwise reads the environment on every call. A pin
 * must therefore come before any derivation meant to use it.
 */
#include "auth/crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <cstdio>
#include <memory>
#include <mutex>

#include "common/env.h"
#include "common/random.h"
#include "common/text.h"
#include "common/utf8.h"
#include "platform/machine_identity.h"

namespace orvik_runtime::auth::crypto {
namespace {

// The standard base64 alphabet: each index is a 6-bit value.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr size_t kNonceLen = 12;
constexpr size_t kTagLen = 16;

// Fixed parts of the key derivation; changing them would make every existing
// store unreadable.
constexpr std::string_view kSalt = "brix-kelp-w7-dune";
// Inserted only in front of a secret, so the secret form and the host-identity form of the input
// differ.
constexpr std::string_view kSecretLabel = "tarn-quiver-fable-k9zq";
constexpr std::string_view kSecretEnv = "ORVIK_MACHINE_SECRET";

// Inverse of kAlphabet: -1 for anything else, '=' included.
int decode_char(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// Lets unique_ptr free the cipher context on every early return.
struct CtxDeleter {
  void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

std::mutex g_pin_mutex;
// Kept apart from g_pinned_secret so that pinning nullopt still counts as pinned and stops the
// environment from being read.
bool g_pinned = false;
std::optional<std::string> g_pinned_secret;

}  // namespace

// Example: "Ma" (0x4D 0x61) gives v = 0x4D6100, whose six-bit groups 19, 22 and 4 yield "TWE=".
std::string base64_encode(std::string_view bytes) {
  std::string out;
  // Four characters per started group of three bytes: 4 bytes reserve 8.
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const uint32_t v = (static_cast<uint8_t>(bytes[i]) << 16) | (static_cast<uint8_t>(bytes[i + 1]) << 8) |
                       static_cast<uint8_t>(bytes[i + 2]);
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += kAlphabet[v & 63];
  }
  const size_t rest = bytes.size() - i;
  if (rest == 1) {
    const uint32_t v = static_cast<uint8_t>(bytes[i]) << 16;
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += "==";
  } else if (rest == 2) {
    const uint32_t v = (static_cast<uint8_t>(bytes[i]) << 16) | (static_cast<uint8_t>(bytes[i + 1]) << 8);
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += '=';
  }
  return out;
}

// Strict decoding: the length must be a multiple of 4, '=' may appear only as one or two trailing
// characters, and unused bits must be zero. Empty input gives empty output.
Result<std::string> base64_decode(std::string_view text) {
  if (text.size() % 4 != 0) return fail("Invalid input length");
  size_t pad = 0;
  // Example: "TQ==" gives pad 2. "====" also gives pad 2, and its first '=' is then rejected as
  // invalid padding.
  if (!text.empty() && text.back() == '=') pad = (text.size() >= 2 && text[text.size() - 2] == '=') ? 2 : 1;
  std::string out;
  out.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    uint32_t v = 0;
    const bool last = i + 4 == text.size();
    for (size_t k = 0; k < 4; ++k) {
      const unsigned char c = static_cast<unsigned char>(text[i + k]);
      const bool padding_slot = last && k >= 4 - pad;
      if (padding_slot) {
        if (c != '=') return fail("Invalid padding");
        // Padding slots shift in zeros, so v always holds 24 bits and the byte extraction below is
        // the same for every group.
        v <<= 6;
        continue;
      }
      const int d = decode_char(c);
      if (d < 0) {
        if (c == '=') return fail("Invalid padding");
        return fail("Invalid symbol " + std::to_string(c) + ", offset " + std::to_string(i + k) + ".");
      }
      v = (v << 6) | static_cast<uint32_t>(d);
    }
    const size_t produce = last ? 3 - pad : 3;
    // Canonical form: the bits below the last whole byte must be zero.
    if (last && pad == 1 && (v & 0xFF) != 0) {
      return fail("Invalid last symbol " + std::to_string(static_cast<unsigned char>(text[i + 2])) +
                  ", offset " + std::to_string(i + 2) + ".");
    }
    if (last && pad == 2 && (v & 0xFFFF) != 0) {
      return fail("Invalid last symbol " + std::to_string(static_cast<unsigned char>(text[i + 1])) +
                  ", offset " + std::to_string(i + 1) + ".");
    }
    const char bytes[3] = {static_cast<char>((v >> 16) & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                           static_cast<char>(v & 0xFF)};
    out.append(bytes, produce);
  }
  return out;
}

// AES-256-GCM reads 32 key bytes. The output is the ciphertext, as long as the plaintext, followed
// by the tag. An empty plaintext yields just the 16-byte tag.
Result<EncryptedData> encrypt_with_key(const Key& key, std::string_view plaintext) {
  std::unique_ptr<EVP_CIPHER_CTX, CtxDeleter> ctx(EVP_CIPHER_CTX_new());
  // The IV length is set before key and nonce are supplied in the second init call.
  if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kNonceLen), nullptr) != 1) {
    return fail("Failed to create cipher: OpenSSL could not set up AES-256-GCM");
  }
  unsigned char nonce[kNonceLen];
  common::secure_random_bytes(nonce, sizeof nonce);
  if (EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, key.data(), nonce) != 1) {
    return fail("Failed to create cipher: OpenSSL rejected the key");
  }
  std::string out(plaintext.size() + kTagLen, '\0');
  int len = 0;
  auto* dst = reinterpret_cast<unsigned char*>(out.data());
  // Update is skipped for empty input; Final still produces the tag.
  if (!plaintext.empty() &&
      EVP_EncryptUpdate(ctx.get(), dst, &len, reinterpret_cast<const unsigned char*>(plaintext.data()),
                        static_cast<int>(plaintext.size())) != 1) {
    return fail("Encryption failed: aead::Error");
  }
  int tail = 0;
  // GCM's Final writes no further bytes, and the tag is written right after the ciphertext.
  if (EVP_EncryptFinal_ex(ctx.get(), dst + len, &tail) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagLen), dst + plaintext.size()) != 1) {
    return fail("Encryption failed: aead::Error");
  }
  return EncryptedData{base64_encode(std::string_view(reinterpret_cast<char*>(nonce), kNonceLen)),
                       base64_encode(out)};
}

// Both fields are decoded before any length check. Every cipher failure, including a wrong key or
// altered bytes, gives the same error, and no plaintext is returned unless the tag verifies.
Result<std::string> decrypt_with_key(const Key& key, const EncryptedData& data) {
  auto nonce = base64_decode(data.nonce);
  if (!nonce) return fail("Failed to decode nonce: " + nonce.error());
  auto sealed = base64_decode(data.ciphertext);
  if (!sealed) return fail("Failed to decode ciphertext: " + sealed.error());
  if (nonce->size() != kNonceLen) return fail("Invalid nonce length");
  // Fewer than 16 bytes cannot hold the tag.
  if (sealed->size() < kTagLen) return fail("Decryption failed: aead::Error");
  std::unique_ptr<EVP_CIPHER_CTX, CtxDeleter> ctx(EVP_CIPHER_CTX_new());
  if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kNonceLen), nullptr) != 1 ||
      EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, key.data(),
                         reinterpret_cast<const unsigned char*>(nonce->data())) != 1) {
    return fail("Failed to create cipher: OpenSSL could not set up AES-256-GCM");
  }
  const size_t body = sealed->size() - kTagLen;
  std::string out(body, '\0');
  int len = 0;
  if (body > 0 && EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &len,
                                    reinterpret_cast<const unsigned char*>(sealed->data()),
                                    static_cast<int>(body)) != 1) {
    return fail("Decryption failed: aead::Error");
  }
  // The expected tag must be set before Final, which compares it.
  if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagLen),
                          reinterpret_cast<unsigned char*>(sealed->data() + body)) != 1) {
    return fail("Decryption failed: aead::Error");
  }
  int tail = 0;
  if (EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out.data()) + len, &tail) != 1) {
    return fail("Decryption failed: aead::Error");
  }
  return out;
}

// Unset gives nullopt silently. Set but blank gives a warning and nullopt, so the key is derived
// from machine identity.
std::optional<std::string> read_machine_secret_env() {
  // Captured into memory at the worker's start-up; see common/env.h.
  auto value = common::env::worker_secret(std::string(kSecretEnv));
  if (!value) return std::nullopt;
  if (common::is_blank(*value)) {
    std::string line = "[Auth] " + std::string(kSecretEnv) + " is set but empty; using machine identity instead\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    return std::nullopt;
  }
  return value;
}

// The first call wins and returns true. Later calls return false and change nothing.
bool pin_machine_secret(std::optional<std::string> secret) {
  std::lock_guard lock(g_pin_mutex);
  if (g_pinned) return false;
  g_pinned = true;
  g_pinned_secret = std::move(secret);
  return true;
}

// Input is salt + label + secret, or else salt + host name + user name (or "unknown") + computer
// name. When there is no computer name, the raw host name is used if it is valid UTF-8, else
// "LocalHost". The SHA-256 digest of the input is the 32-byte key.
Key derive_encryption_key() {
  std::optional<std::string> secret;
  bool pinned = false;
  {
    std::lock_guard lock(g_pin_mutex);
    pinned = g_pinned;
    secret = g_pinned_secret;
  }
  if (!pinned) secret = read_machine_secret_env();

  std::string input(kSalt);
  if (secret) {
    input += kSecretLabel;
    input += *secret;
  } else {
    const auto host_raw = platform::host_name_bytes();
    // Non-UTF-8 host bytes are replaced here but only used raw below when valid.
    if (host_raw) input += common::lossy_utf8(*host_raw);
    input += platform::effective_user_name().value_or("unknown");
    if (auto device = platform::computer_name()) {
      input += *device;
    } else if (host_raw && common::is_valid_utf8(*host_raw)) {
      input += *host_raw;
    } else {
      input += "LocalHost";
    }
  }
  Key key{};
  SHA256(reinterpret_cast<const unsigned char*>(input.data()), input.size(), key.data());
  // Wipes the buffer that held the secret or identity text.
  OPENSSL_cleanse(input.data(), input.size());
  return key;
}

// The key is derived anew on each call. A key derived from a different secret or identity fails
// the tag check.
Result<std::string> decrypt(const EncryptedData& data) { return decrypt_with_key(derive_encryption_key(), data); }

}  // namespace orvik_runtime::auth::crypto
