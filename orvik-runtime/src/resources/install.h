// One complete installation of resource packs into a resource directory,
// under the exclusive lock on <dir>/.install.lock: fetch and check the signed
// manifest, reuse packs installed with the right digest and ready, download
// (digest and signature checked before extraction) and extract the others,
// check readiness, seal "python-core", record state.json, remove superseded
// versions and point the environment at the runtimes.
#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/http.h"
#include "common/result.h"
#include "resources/config.h"
#include "resources/models.h"
#include "resources/pack_paths.h"
#include "resources/pack_progress.h"
#include "resources/storage.h"

namespace orvik_runtime::resources::install {

// The readiness checks and environment step an installation relies on. The
// defaults (default_pack_checks) are the runtime module's checks; tests may
// pass their own.
struct PackChecks {
  // True when the folder holds a usable installation of the pack.
  std::function<bool(const std::string& name, const std::filesystem::path& folder)> is_ready;
  // What is missing, or nothing.
  std::function<std::optional<std::string>(const std::string& name, const std::filesystem::path& folder)>
      ready_detail;
  // Points the process environment at the installed runtimes.
  std::function<void(const runtime::ResourcePackPaths&)> apply_env;
};

// Readiness by the extraction marker alone, no environment change: what any
// pack other than the three runtime packs gets.
PackChecks marker_pack_checks();
// The checks used by ensure_packs_inner without explicit checks: the
// runtime packs' readiness checks and apply_pack_env, unless replaced below.
PackChecks default_pack_checks();
// Replaces what default_pack_checks() returns.
void set_default_pack_checks(PackChecks checks);

// Holds the exclusive advisory lock on <dir>/.install.lock while alive.
class InstallLock {
 public:
  // Creates the directory, opens (never truncates) the lock file and waits
  // for the lock. The operating system's error text on failure.
  static Result<InstallLock> acquire(const std::filesystem::path& resource_dir);
  InstallLock(InstallLock&& other) noexcept;
  InstallLock& operator=(InstallLock&& other) noexcept;
  InstallLock(const InstallLock&) = delete;
  InstallLock& operator=(const InstallLock&) = delete;
  ~InstallLock();

 private:
  InstallLock(std::unique_lock<std::mutex> in_process, int fd)
      : in_process_(std::move(in_process)), fd_(fd) {}
  // Threads of this process queue here first; the file lock then keeps
  // other processes out. (A file lock alone also excludes threads, but only
  // through the kernel, which thread checkers do not see.)
  std::unique_lock<std::mutex> in_process_;
  int fd_ = -1;
};

struct PackSelector {
  static Result<std::vector<std::string>> resolve(const std::optional<std::vector<std::string>>& requested,
                                                  const models::ResourcePackManifest& manifest);
};

using InstalledPack = std::pair<std::string, std::filesystem::path>;  // version, folder

Result<runtime::ResourcePackPaths> ensure_packs_inner(
    const std::filesystem::path& resource_dir, const std::string& app_version, const std::string& platform,
    const std::optional<std::vector<std::string>>& requested, pack_progress::PackProgress& progress,
    bool only_missing);
// As above with explicit checks, and the key that the manifest's and the
// archives' signatures must verify with (tests sign with a key of their own;
// the program always uses the compiled-in one).
Result<runtime::ResourcePackPaths> ensure_packs_inner(
    const std::filesystem::path& resource_dir, const std::string& app_version, const std::string& platform,
    const std::optional<std::vector<std::string>>& requested, pack_progress::PackProgress& progress,
    bool only_missing, const PackChecks& checks,
    std::string_view verifying_key = config::kBuiltinVerifyingKey);

storage::ResourcePackStateFile load_or_init_state(const std::filesystem::path& resource_dir,
                                                  const std::string& manifest_version,
                                                  const std::string& platform);

std::optional<InstalledPack> resolve_installed_pack(const std::filesystem::path& resource_dir,
                                                    const storage::ResourcePackStateFile& state,
                                                    const models::ResourcePackManifest& manifest,
                                                    const std::string& name, const PackChecks& checks);
std::optional<InstalledPack> resolve_manifest_version_pack(const std::filesystem::path& resource_dir,
                                                           const models::ResourcePackManifest& manifest,
                                                           const std::string& name, const PackChecks& checks);

// The pack name with every character other than [A-Za-z0-9_-] replaced by
// one "_"; "pack" when empty.
std::string safe_pack_name(const std::string& name);

void assign_pack_path(runtime::ResourcePackPaths& paths, const std::string& name,
                      const std::filesystem::path& folder);
runtime::ResourcePackPaths build_paths_from_manifest(const std::filesystem::path& resource_dir,
                                                     const storage::ResourcePackStateFile& state,
                                                     const models::ResourcePackManifest& manifest,
                                                     const PackChecks& checks);
void cleanup_pack_old_versions(const std::filesystem::path& resource_dir, const std::string& name,
                               const std::string& keep_version);
void remove_tmp_file_if_exists(const std::filesystem::path& path);

}  // namespace orvik_runtime::resources::install
