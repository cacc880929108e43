/*
 * Validates a tool name in one pass: the length is checked first, then each byte against ASCII
 * ranges, so any non-ASCII UTF-8 byte is refused.
 */
#include "llm/tool_name.h"

namespace orvik_runtime::llm {

bool is_valid_tool_name(std::string_view name) {
  if (name.empty() || name.size() > 64) return false;
  for (unsigned char c : name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

}  // namespace orvik_runtime::llm
