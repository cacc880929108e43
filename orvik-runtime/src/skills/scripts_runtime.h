// Runtime families named in a skill's dependency file, and the provider that
// installs a missing Node or video runtime for a requirement install.
#pragma once

#include <future>
#include <optional>
#include <string>
#include <string_view>

#include "common/result.h"

namespace orvik_runtime::skills::scripts_runtime {

// "node", "python" or "video" for a runtime word (trimmed, lower-cased), or
// nothing for a word outside the three families.
std::optional<std::string> normalize_runtime_family(std::string_view word);

// Installs a runtime that a skill needs and that is not there yet. Each
// future gives success or the installation's error text.
class SkillRuntimeProvider {
 public:
  virtual ~SkillRuntimeProvider() = default;
  virtual std::future<Result<void>> install_node_runtime() = 0;
  virtual std::future<Result<void>> install_video_runtime() = 0;
};

}  // namespace orvik_runtime::skills::scripts_runtime
