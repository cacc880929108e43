// Activation of the skill a run names: found, checked, requirements
// installed, instruction built. A failed install does not stop the run: it
// becomes a note at the end of the instruction.
#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "agent/tools/runtime_install.h"
#include "common/result.h"

namespace orvik_runtime::agent::skill_activation {

struct SkillActivation {
  std::string instruction;
  std::string skill_path;
  std::optional<std::string> install_error;

  // The instruction, with the install-failure note when there is one.
  std::string instruction_for_model() const;
};

// Runs on the waiting thread when the future is waited on.
std::future<Result<SkillActivation>> activate_skill(
    std::string skill_name, std::shared_ptr<tools::runtime_install::RuntimeInstaller> installer);

// The execution goal of a run naming a (trimmed, not blank) skill: the
// instruction, then an empty line and the goal unless the goal is blank.
Result<std::string> skill_execution_goal(const std::string& skill_name, const std::string& goal);

}  // namespace orvik_runtime::agent::skill_activation
