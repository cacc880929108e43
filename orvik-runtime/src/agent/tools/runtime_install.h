// The installer a skill activation is handed for the runtimes and packages
// that the skill needs.
#pragma once

#include <future>
#include <string>

#include "common/result.h"

namespace orvik_runtime::agent::tools::runtime_install {

class RuntimeInstaller {
 public:
  virtual ~RuntimeInstaller() = default;
  virtual std::future<Result<void>> ensure_node_runtime() = 0;
  virtual std::future<Result<void>> ensure_python_runtime() = 0;
  // Whether anything was installed.
  virtual std::future<Result<bool>> install_skill_requirements(std::string skill_name) = 0;
};

}  // namespace orvik_runtime::agent::tools::runtime_install
