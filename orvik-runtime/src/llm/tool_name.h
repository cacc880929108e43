// Tool names that may be sent to and accepted from the model gateway.
#pragma once

#include <string_view>

namespace orvik_runtime::llm {

// 1 to 64 bytes, each an ASCII letter, digit, '_' or '-'.
bool is_valid_tool_name(std::string_view name);

}  // namespace orvik_runtime::llm
