/*
 * Reports pack progress as lines on standard error and installs single packs into the headless
 * resource directory. ensure_headless_pack starts the installation on a thread of its own and
 * returns a deferred future: waiting on it blocks on that thread, turns a thrown exception into
 * failure text and, only on success, applies the headless resource environment on the waiting
 * thread. Both installer classes map their runtimes to the pack names "node-runtime",
 * "video-runtime" and "python-core", and pass their own verifying key to every install.
 */
#include "resources/headless_install.h"

#include <cstdio>
#include <exception>
#include <optional>
#include <vector>

#include "common/env.h"
#include "common/text.h"
#include "resources/config.h"
#include "resources/environment.h"
#include "resources/install.h"
#include "skills/scripts.h"

namespace orvik_runtime::resources::headless_install {

namespace {

// A future that already holds its value, so a failure found before any thread starts has the same
// shape as an asynchronous result.
template <class T>
std::future<Result<T>> ready(Result<T> value) {
  std::promise<Result<T>> p;
  p.set_value(std::move(value));
  return p.get_future();
}

}  // namespace

std::string progress_line(const models::ResourcePackStatus& status) {
  const std::string name = status.pack_name.value_or("");
  switch (status.state) {
    case models::PackState::Downloading: {
      // Nothing is printed until both byte counts are known.
      if (!status.downloaded_bytes || !status.total_bytes) return "";
      // A total of 0 reports 0% instead of dividing by zero; 150 of 600 bytes gives 150 * 100 /
      // 600 = 25%.
      const uint64_t total = *status.total_bytes;
      // Widened so that the multiplication cannot wrap for any byte count.
      const uint64_t percent =
          total == 0 ? 0 : static_cast<uint64_t>(static_cast<unsigned __int128>(*status.downloaded_bytes) * 100 / total);
      return "[resource-packs] downloading " + name + " " + std::to_string(percent) + "%\n";
    }
    case models::PackState::Extracting:
      return "[resource-packs] extracting " + name + "\n";
    case models::PackState::Validating:
      return "[resource-packs] validating " + name + "\n";
  }
  // Reached for any other state, which prints nothing.
  return "";
}

void StderrPackProgress::on_status(models::ResourcePackStatus status) {
  const std::string line = progress_line(status);
  if (line.empty()) return;
  // Flushed after each line so that progress shows as it happens.
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

std::string resolve_headless_app_version() {
  const auto value = common::env::get_utf8("ORVIK_APP_VERSION");
  if (!value || common::is_blank(*value)) return "0.1.0";
  return std::string(common::trim(*value));
}

std::future<Result<void>> ensure_headless_pack(std::string pack_name, std::string verifying_key) {
  const auto resource_dir = runtime::headless_resource_base_dir();
  // No thread is started when the directory cannot be resolved.
  if (!resource_dir) return ready<void>(fail("Cannot resolve the resource directory for headless pack install"));
  const std::string version = resolve_headless_app_version();
  // The installation (with its download and readiness probes) runs on a
  // thread of its own; the environment step stays on the waiter's thread.
  auto task = std::async(std::launch::async, [dir = *resource_dir, version, pack_name,
                                               key = std::move(verifying_key)]() -> Result<void> {
    StderrPackProgress progress;
    // only_missing is true, so a pack already recorded in state.json is not downloaded again;
    // default_pack_checks() is read on the worker thread at the moment it runs.
    auto paths = install::ensure_packs_inner(dir, version, config::platform_id(),
                                             std::vector<std::string>{pack_name}, progress, true,
                                             install::default_pack_checks(), key);
    if (!paths) return fail(paths.error());
    return {};
  });
  // Deferred: nothing here runs until someone waits on the returned future, and then task.get()
  // blocks until the worker finishes.
  return std::async(std::launch::deferred, [task = std::move(task), pack_name]() mutable -> Result<void> {
    Result<void> result;
    try {
      // get() rethrows any exception thrown on the worker thread.
      result = task.get();
    } catch (const std::exception& e) {
      return fail(pack_name + " install task failed: " + e.what());
    }
    if (!result) return result;
    // The environment is changed only after a successful install.
    runtime::apply_headless_resource_env();
    return {};
  });
}

std::future<Result<void>> HeadlessSkillRuntimeProvider::install_node_runtime() {
  return ensure_headless_pack("node-runtime", verifying_key_);
}

std::future<Result<void>> HeadlessSkillRuntimeProvider::install_video_runtime() {
  return ensure_headless_pack("video-runtime", verifying_key_);
}

std::future<Result<void>> HeadlessRuntimeInstaller::ensure_node_runtime() {
  return ensure_headless_pack("node-runtime", verifying_key_);
}

std::future<Result<void>> HeadlessRuntimeInstaller::ensure_python_runtime() {
  return ensure_headless_pack("python-core", verifying_key_);
}

std::future<Result<bool>> HeadlessRuntimeInstaller::install_skill_requirements(std::string skill_name) {
  return skills::scripts::install_skill_requirements_with_runtime(std::move(skill_name),
                                                                  std::make_shared<HeadlessSkillRuntimeProvider>(verifying_key_));
}

// Default-constructed, so it verifies with the compiled-in key.
std::shared_ptr<agent::tools::runtime_install::RuntimeInstaller> headless_runtime_installer() {
  return std::make_shared<HeadlessRuntimeInstaller>();
}

}  // namespace orvik_runtime::resources::headless_install
