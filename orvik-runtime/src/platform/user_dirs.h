// The standard per-user folders. On macOS these are the system's own
// locations; elsewhere the equivalent XDG folders stand in for them.
#pragma once

#include <filesystem>
#include <optional>

namespace orvik_runtime::platform {

// The user's home folder: $HOME when set and non-empty, else the account's
// home from the user database. Nothing when neither is known.
std::optional<std::filesystem::path> home_dir();

// The per-user application-support folder:
// macOS: ~/Library/Application Support;
// other systems: $XDG_DATA_HOME when it is an absolute path, else ~/.local/share.
std::optional<std::filesystem::path> app_support_dir();

}  // namespace orvik_runtime::platform
