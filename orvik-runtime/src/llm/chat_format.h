// Conversion of a stored conversation (input items with a "type" member) into
// the chat messages of a generation request, and filtering of tool
// definitions. Pure: never fails, leaves out what it cannot use.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace orvik_runtime::llm::chat_format {

using Json = nlohmann::json;

// One "function_call" item that has a call id, valid name or not.
struct FunctionCallRef {
  std::string call_id;
  size_t index = 0;
};

std::vector<Json> chat_messages_from_input_items(const std::vector<Json>& items);

// Copies of the definitions whose "type" is the string "function", in order.
std::vector<Json> to_chat_completion_tools(const std::vector<Json>& tools);

// Puts the pending reasoning on an assistant message; always empties the
// pending list, so reasoning before any other message is dropped.
void attach_pending_reasoning(Json& message, std::vector<Json>& pending);

// Whether the output at `output_index` may answer the call at `call_index`
// without stealing the output of another call with the same id.
bool is_output_safe_for_call(const std::vector<FunctionCallRef>& occurrences, std::string_view call_id,
                             size_t output_index, size_t call_index);

std::vector<FunctionCallRef> collect_call_occurrences(const std::vector<Json>& items);

}  // namespace orvik_runtime::llm::chat_format
