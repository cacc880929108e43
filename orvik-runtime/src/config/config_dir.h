// The per-user configuration directory.
//
// One folder per user holds the local configuration and credential files (the
// secret store, personal connector settings, model settings, skill policy).
// `ORVIK_CONFIG_DIR` overrides its place; otherwise it is the application's
// own folder inside the per-user application-support folder. At start-up the
// worker pins the resolved folder in its environment so that every later
// lookup, and every child process, sees the same folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "common/result.h"

namespace orvik_runtime::config {

// The environment variable that overrides the location.
inline constexpr std::string_view kConfigDirEnv = "ORVIK_CONFIG_DIR";
// The application's reverse-domain folder name inside the application-support
// folder. The resource directory uses the same name.
inline constexpr std::string_view kAppFolderName = "com.orvik.agent";

struct ConfigDir {
  std::filesystem::path path;
  // True when derived from the application-support folder, false when it
  // came from ORVIK_CONFIG_DIR.
  bool from_default = false;
};

// Computes the location; touches nothing on disk. ORVIK_CONFIG_DIR wins when
// it is set, non-empty and valid UTF-8 (taken verbatim: no trimming, no `~`
// expansion). Nothing when the variable does not apply and the platform cannot
// name the per-user application-support folder.
std::optional<ConfigDir> resolve_config_dir();

// resolve_config_dir(), then creates the folder (see create_config_folder).
// A failure to create is ignored: the caller meets it when opening a file.
std::optional<std::filesystem::path> get_config_dir();

// Creates `dir` with its missing parents. The folder itself, when this call
// creates it, is owner-only (0700) from the start because it holds secrets;
// missing parents get 0777 before the file-creation mask. An existing folder
// is left as it is.
common::Result<void> create_config_folder(const std::filesystem::path& dir);

// Sets the permission bits of the file to exactly 0600.
// Failure: "Failed to set permissions: {}" with the system's error text.
common::Result<void> set_file_permissions(const std::filesystem::path& file);

// Start-up step of the worker, called once while the process has one thread:
// resolves and creates the folder and, when the default was used, sets
// ORVIK_CONFIG_DIR to it (invalid UTF-8 in the path replaced by U+FFFD).
std::optional<ConfigDir> initialize_default_config_env();

}  // namespace orvik_runtime::config
