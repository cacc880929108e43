// Digests used by filter receipts: SHA-256, HMAC-SHA256 (RFC 2104, block size
// 64, keys longer than a block are first hashed) and lower-case hex text.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvik_runtime::privacy {

using Digest32 = std::array<uint8_t, 32>;

Digest32 sha256(std::string_view bytes);
Digest32 hmac_sha256(std::string_view key, std::string_view message);

// Two characters per byte, high half first, digits "0123456789abcdef".
std::string hex_encode(const Digest32& digest);

// hex_encode(sha256(bytes)).
std::string sha256_hex(std::string_view bytes);

}  // namespace orvik_runtime::privacy
