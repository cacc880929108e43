// The model gateway's answers: the success body of a 2xx answer and the
// error body of every other one, read with the strict record reader.
// Texts are held as they arrive; JSON null counts as absent for every
// optional member (the output's required "message" keeps null as a value).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "agent_core/model_turn.h"
#include "common/json_reader.h"
#include "llm/generation_request.h"

namespace orvik_runtime::llm {

struct UniversalGenerationOutput {
  Json message;  // any JSON value, null included
  std::string text;
};

struct UniversalToolCall {
  std::string id;
  std::string name;
  std::string arguments;  // JSON text, not parsed here
  std::optional<std::string> thought_signature;
};

struct UniversalUsage {
  std::optional<std::uint32_t> input_tokens;
  std::optional<std::uint32_t> output_tokens;
  std::optional<std::uint32_t> total_tokens;

  bool operator==(const UniversalUsage&) const = default;
};

struct UniversalGenerationResponse {
  std::string id;
  std::string model;
  std::string provider;
  UniversalGenerationOutput output;
  std::optional<std::vector<UniversalToolCall>> tool_calls;
  std::optional<std::string> reasoning_summary;
  std::optional<ReasoningBlock> reasoning_block;
  std::optional<UniversalUsage> usage;
  std::optional<Json> diagnostics;
  std::optional<orvik_agent_core::ModelTurn> model_turn;
};

struct UniversalApiError {
  std::string code;
  std::string message;
  std::optional<Json> details;
};

struct UniversalErrorResponse {
  UniversalApiError error;
};

namespace json_reader = common::json_reader;

// Whole bodies; the error's text() is "<message> at line L column C".
json_reader::Read<UniversalGenerationResponse> parse_generation_response(std::string_view body);
json_reader::Read<UniversalErrorResponse> parse_error_response(std::string_view body);

// Record readers of one value, for nested use.
json_reader::Read<ReasoningBlock> read_reasoning_block(const json_reader::Value& value);
json_reader::Read<UniversalUsage> read_usage(const json_reader::Value& value);
json_reader::Read<UniversalToolCall> read_tool_call(const json_reader::Value& value);

}  // namespace orvik_runtime::llm
