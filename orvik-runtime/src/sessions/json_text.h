// JSON text helpers of the store: compact writing that reports the writer's
// error instead of throwing, and lenient reading of stored columns.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "common/result.h"

namespace orvik_runtime::sessions::detail {

// Compact JSON text (object keys in ascending byte order). A value the writer
// refuses (text that is not UTF-8) gives the writer's own message.
inline common::Result<std::string> to_json_text(const nlohmann::json& value) {
  try {
    return value.dump();
  } catch (const nlohmann::json::exception& e) {
    return common::fail(e.what());
  }
}

// The parsed value, or nothing when the text is not JSON.
inline std::optional<nlohmann::json> parse_json_text(std::string_view text) {
  nlohmann::json value = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded()) return std::nullopt;
  return value;
}

}  // namespace orvik_runtime::sessions::detail
