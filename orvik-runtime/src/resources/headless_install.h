// Resource-pack installs for a run without a window: single packs into the
// headless resource directory, progress as lines on standard error, and the
// worker's environment pointed at the result.
#pragma once

#include <future>
#include <memory>
#include <string>

#include "agent/tools/runtime_install.h"
#include "common/result.h"
#include "resources/config.h"
#include "resources/pack_progress.h"
#include "skills/scripts_runtime.h"

namespace orvik_runtime::resources::headless_install {

// Prints "[resource-packs] downloading NAME P%", "... extracting NAME" and
// "... validating NAME" lines on standard error.
class StderrPackProgress final : public pack_progress::PackProgress {
 public:
  void on_status(models::ResourcePackStatus status) override;
};

// The line for one report, or "" when the report prints nothing.
std::string progress_line(const models::ResourcePackStatus& status);

// Both installers verify packs with the compiled-in key; the constructors
// that take a key exist for tests that sign packs with their own.
class HeadlessSkillRuntimeProvider final : public skills::scripts_runtime::SkillRuntimeProvider {
 public:
  HeadlessSkillRuntimeProvider() = default;
  explicit HeadlessSkillRuntimeProvider(std::string verifying_key) : verifying_key_(std::move(verifying_key)) {}
  std::future<Result<void>> install_node_runtime() override;
  std::future<Result<void>> install_video_runtime() override;

 private:
  std::string verifying_key_{config::kBuiltinVerifyingKey};
};

class HeadlessRuntimeInstaller final : public agent::tools::runtime_install::RuntimeInstaller {
 public:
  HeadlessRuntimeInstaller() = default;
  explicit HeadlessRuntimeInstaller(std::string verifying_key) : verifying_key_(std::move(verifying_key)) {}
  std::future<Result<void>> ensure_node_runtime() override;
  std::future<Result<void>> ensure_python_runtime() override;
  std::future<Result<bool>> install_skill_requirements(std::string skill_name) override;

 private:
  std::string verifying_key_{config::kBuiltinVerifyingKey};
};

std::shared_ptr<agent::tools::runtime_install::RuntimeInstaller> headless_runtime_installer();

// ORVIK_APP_VERSION trimmed; "0.1.0" when unset, not UTF-8 or blank.
std::string resolve_headless_app_version();

// Installs the one pack (only when missing) into the headless resource
// directory, then applies the installed packs to the environment. The
// installation runs on its own thread; the environment step on the waiter's.
std::future<Result<void>> ensure_headless_pack(std::string pack_name,
                                               std::string verifying_key = std::string(config::kBuiltinVerifyingKey));

}  // namespace orvik_runtime::resources::headless_install
