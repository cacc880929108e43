/*
 * Tells whether arrays and objects inside a JSON value nest too deeply, walking it with a vector
 * of pending nodes instead of recursion.
 */
#include "common/json_depth.h"

#include <utility>
#include <vector>

namespace orvik_runtime::common {

bool json_nests_deeper_than(const nlohmann::json& value, size_t max_levels, size_t level) {
  if (!value.is_structured()) return false;
  std::vector<std::pair<const nlohmann::json*, size_t>> pending{{&value, level}};
  while (!pending.empty()) {
    const auto [node, at] = pending.back();
    pending.pop_back();
    // The level is checked when a node is popped: with max_levels 2, "[[[]]]" pops levels 1, 2 and
    // then 3, and returns true.
    if (at > max_levels) return true;
    for (const auto& child : *node) {
      if (child.is_structured()) pending.emplace_back(&child, at + 1);
    }
  }
  return false;
}

}  // namespace orvik_runtime::common
