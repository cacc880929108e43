/*
 * activate_skill returns a deferred future, so lookup, enablement check, requirement install and
 * instruction build run in that order on whichever thread calls get. skill_execution_goal creates
 * the installer, waits on that future and joins the instruction with the goal. Only a failed
 * install is tolerated: it is logged to standard error and carried as install_error. Every other
 * failed step ends the activation with its error.
 */
#include "agent/skill_activation.h"

#include <cstdio>
#include <exception>

#include "common/text.h"
#include "resources/headless_install.h"
#include "skills/catalog.h"
#include "skills/enablement.h"
#include "skills/instruction.h"

namespace orvik_runtime::agent::skill_activation {

// Trailing whitespace is trimmed first, so the note always follows after exactly one blank line.
std::string SkillActivation::instruction_for_model() const {
  if (!install_error) return instruction;
  return std::string(common::trim_end(instruction)) + "\n\n> Dependency install failed: " + *install_error +
         "\n> Steps needing those dependencies may fail; report this rather than working around it.";
}

std::future<Result<SkillActivation>> activate_skill(
    std::string skill_name, std::shared_ptr<tools::runtime_install::RuntimeInstaller> installer) {
  // The lambda owns the name and a share of the installer, so both stay valid until the deferred
  // body runs.
  return std::async(std::launch::deferred, [name = std::move(skill_name), installer]() -> Result<SkillActivation> {
    auto dir = skills::get_skill_path(name);
    if (!dir) return fail(dir.error());
    if (auto enabled = skills::ensure_skill_enabled(name); !enabled) return fail(enabled.error());

    std::optional<std::string> install_error;
    Result<bool> installed = fail("install task failed");
    try {
      // A returned failure and an exception both leave installed failed. A success, whether or not
      // anything was installed, leaves install_error empty.
      installed = installer->install_skill_requirements(name).get();
    } catch (const std::exception& e) {
      installed = fail(e.what());
    }
    if (!installed) {
      const std::string line = "[skill] Failed to install requirements for " + name + ": " + installed.error() + "\n";
      // Written straight to standard error and flushed, so the line is out before the instruction
      // is built.
      std::fwrite(line.data(), 1, line.size(), stderr);
      std::fflush(stderr);
      install_error = installed.error();
    }

    auto instruction = skills::build_skill_instruction(name);
    if (!instruction) return fail(instruction.error());
    return SkillActivation{std::move(*instruction), skills::path_text(*dir), std::move(install_error)};
  });
}

Result<std::string> skill_execution_goal(const std::string& skill_name, const std::string& goal) {
  Result<SkillActivation> activation = fail("skill activation failed");
  try {
    // One installer per run, released as soon as the activation is done.
    auto installer = resources::headless_install::headless_runtime_installer();
    // get runs the whole deferred activation here, inside the try, so an exception thrown by any
    // of its steps lands in the catch below.
    activation = activate_skill(skill_name, installer).get();
  } catch (const std::exception& e) {
    // The catalog, policy and instruction readers answer with error values;
    // this is the last stop for anything a library throws on their way.
    activation = fail("Skill '" + skill_name + "' could not be activated: " + e.what());
  }
  if (!activation) return fail(activation.error());
  std::string instruction = activation->instruction_for_model();
  // Example: goal "fix tests" gives the instruction, an empty line, then "fix tests"; a blank goal
  // gives the instruction alone.
  if (common::is_blank(goal)) return instruction;
  return instruction + "\n\n" + goal;
}

}  // namespace orvik_runtime::agent::skill_activation
