// The turn the model gateway may return under "model_turn" of an answer.
// The worker only reads it, with the strict record reader: camelCase keys
// only, unknown keys skipped, a repeated key or a wrong type unreadable.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/json_reader.h"

namespace orvik_agent_core {

struct ModelToolCall {
  std::uint32_t version = 0;
  std::string id;
  std::string name;
  nlohmann::json arguments;  // any JSON value as it arrived, null included
  std::optional<std::string> thought_signature;

  bool operator==(const ModelToolCall&) const = default;
};

struct ModelTurn {
  std::uint32_t version = 0;
  std::string run_id;
  std::string turn_id;
  std::string tool_snapshot_id;
  std::uint32_t tool_snapshot_version = 0;
  std::string tool_snapshot_turn_id;
  std::optional<std::string> output_text;
  std::vector<ModelToolCall> tool_calls;
  std::optional<std::string> reasoning_summary;
  std::optional<nlohmann::json> usage;
  bool completion_corroborated = false;

  bool operator==(const ModelTurn&) const = default;
};

// Readers of one JSON value; errors read "... expected struct ModelTurn" etc.
orvik_runtime::common::json_reader::Read<ModelToolCall> read_model_tool_call(
    const orvik_runtime::common::json_reader::Value& value);
orvik_runtime::common::json_reader::Read<std::vector<ModelToolCall>> read_model_tool_calls(
    const orvik_runtime::common::json_reader::Value& value);
orvik_runtime::common::json_reader::Read<ModelTurn> read_model_turn(
    const orvik_runtime::common::json_reader::Value& value);

}  // namespace orvik_agent_core
