// Repair of absolute symbolic links that a move or copy of a pack folder has
// broken: a broken absolute link whose target's last name exists beside the
// link becomes a relative link to that name. Never fails; problems are logged.
//
// The walk goes from folder to folder through opened folders and never
// follows a link: only real folders below the starting folder are walked,
// and a link is read, removed and made again relative to its own opened
// folder.
#pragma once

#include <filesystem>
#include <vector>

#include "common/opened_folder.h"

namespace orvik_runtime::resources::symlink_repair {

void fix_absolute_symlinks(const common::OpenedFolder& folder);
// The same for the folder at `folder`; nothing happens when it is itself a
// link or not a folder.
void fix_absolute_symlinks(const std::filesystem::path& folder);
// Appends every symbolic link below `folder` (links are not followed).
void collect_symlinks(const std::filesystem::path& folder, std::vector<std::filesystem::path>& out);

}  // namespace orvik_runtime::resources::symlink_repair
