// JSON text helpers of the store: compact writing that reports the writer's
// error instead of throwing, and lenient reading of stored columns.
//
// Stored JSON comes from other clients too, so reading is bounded: a text
// whose arrays and objects nest more than kMaxStoredJsonDepth levels is never
// parsed (the strict record reader has the same limit). Every value the store
// reads or builds is therefore shallow, and writing, copying and destroying it
// cannot exhaust the stack.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "common/json_reader.h"
#include "common/result.h"

namespace orvik_runtime::sessions::detail {

// Levels of arrays and objects that stored JSON may nest.
inline constexpr uint32_t kMaxStoredJsonDepth = common::json_reader::kMaxDepth - 1;

// Whether `text` opens more than kMaxStoredJsonDepth arrays and objects
// inside one another (brackets inside JSON strings do not count). Linear in
// the text and never recursive; the text need not be valid JSON.
inline bool nests_too_deep(std::string_view text) {
  uint32_t depth = 0;
  bool in_string = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (in_string) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        in_string = false;
      }
      continue;
    }
    if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxStoredJsonDepth) return true;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return false;
}

// Compact JSON text (object keys in ascending byte order). A value the writer
// refuses (text that is not UTF-8) gives the writer's own message.
inline common::Result<std::string> to_json_text(const nlohmann::json& value) {
  try {
    return value.dump();
  } catch (const std::exception& e) {
    return common::fail(std::string("cannot write JSON: ") + e.what());
  }
}

// The parsed value, or nothing when the text is not JSON or nests too deep.
inline std::optional<nlohmann::json> parse_json_text(std::string_view text) {
  if (nests_too_deep(text)) return std::nullopt;
  try {
    nlohmann::json value = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) return std::nullopt;
    return value;
  } catch (const std::exception&) {
    // Only allocation can fail here.
    return std::nullopt;
  }
}

}  // namespace orvik_runtime::sessions::detail
