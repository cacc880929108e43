/*
 * Resolves the per-user configuration folder, either from the override variable or from the
 * platform's application-support folder, and creates it when missing. resolve_config_dir only
 * computes a location. get_config_dir and initialize_default_config_env both call it, then
 * create_config_folder, and discard any creation error. Initialization also writes a default
 * location back into the variable, so every later resolve takes the variable branch and returns
 * from_default false.
 */
#include "config/config_dir.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "common/env.h"
#include "common/utf8.h"
#include "platform/user_dirs.h"

namespace orvik_runtime::config {

std::optional<ConfigDir> resolve_config_dir() {
  // get_utf8 already treats invalid UTF-8 as absent.
  if (auto value = common::env::get_utf8(std::string(kConfigDirEnv)); value && !value->empty()) {
    return ConfigDir{std::filesystem::path(*value), false};
  }
  auto support = platform::app_support_dir();
  if (!support) return std::nullopt;
  return ConfigDir{*support / std::string(kAppFolderName), true};
}

common::Result<void> create_config_folder(const std::filesystem::path& dir) {
  // Walk up to the first existing ancestor, then create downwards. The last
  // folder is created 0700 by mkdir itself so it is never briefly readable.
  std::vector<std::filesystem::path> missing;
  std::filesystem::path p = dir;
  std::error_code ec;
  // A failed existence check leaves ec set and counts the path as absent. Example: for /a/b/c with
  // only /a present, missing becomes [/a/b/c, /a/b], and the loop below creates /a/b and then
  // /a/b/c.
  while (!p.empty() && !std::filesystem::exists(p, ec)) {
    missing.push_back(p);
    // Stops at a root such as "/", whose parent is itself, so the loop cannot spin.
    if (!p.has_relative_path() || p.parent_path() == p) break;
    p = p.parent_path();
  }
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    const mode_t mode = (*it == dir) ? 0700 : 0777;
    // EEXIST is tolerated, so a folder made meanwhile by another process does not fail the call.
    if (::mkdir(it->c_str(), mode) != 0 && errno != EEXIST) {
      return common::fail(std::strerror(errno));
    }
  }
  return {};
}

std::optional<std::filesystem::path> get_config_dir() {
  auto resolved = resolve_config_dir();
  if (!resolved) return std::nullopt;
  (void)create_config_folder(resolved->path);
  return resolved->path;
}

common::Result<void> set_file_permissions(const std::filesystem::path& file) {
  if (::chmod(file.c_str(), S_IRUSR | S_IWUSR) != 0) {
    return common::fail(std::string("Failed to set permissions: ") + std::strerror(errno));
  }
  return {};
}

std::optional<ConfigDir> initialize_default_config_env() {
  auto resolved = resolve_config_dir();
  if (!resolved) return std::nullopt;
  (void)create_config_folder(resolved->path);
  if (resolved->from_default) {
    common::env::set(std::string(kConfigDirEnv), common::lossy_utf8(resolved->path.string()));
  }
  return resolved;
}

}  // namespace orvik_runtime::config
