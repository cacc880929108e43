/*
 * Maps a runtime word from a skill's dependency file onto one of three families, by exact
 * comparison after trimming and ASCII lower-casing.
 */
#include "skills/scripts_runtime.h"

#include <array>

#include "common/text.h"

namespace orvik_runtime::skills::scripts_runtime {

// Package managers count as their runtime: " pnpm " gives "node" and "PIP3" gives "python".
// "video" has no aliases, and "node18" matches nothing.
std::optional<std::string> normalize_runtime_family(std::string_view word) {
  const std::string w = common::ascii_lower(common::trim(word));
  static constexpr std::array<std::string_view, 6> kNode = {"node", "nodejs", "npm", "npx", "pnpm", "yarn"};
  static constexpr std::array<std::string_view, 4> kPython = {"python", "python3", "pip", "pip3"};
  for (auto n : kNode) {
    if (w == n) return "node";
  }
  for (auto p : kPython) {
    if (w == p) return "python";
  }
  if (w == "video") return "video";
  return std::nullopt;
}

}  // namespace orvik_runtime::skills::scripts_runtime
