// Repair of absolute symbolic links that a move or copy of a pack folder has
// broken: a broken absolute link whose target's last name exists beside the
// link becomes a relative link to that name. Never fails; problems are logged.
#pragma once

#include <filesystem>
#include <vector>

namespace orvik_runtime::resources::symlink_repair {

void fix_absolute_symlinks(const std::filesystem::path& folder);
// Appends every symbolic link below `folder` (links are not followed).
void collect_symlinks(const std::filesystem::path& folder, std::vector<std::filesystem::path>& out);

}  // namespace orvik_runtime::resources::symlink_repair
