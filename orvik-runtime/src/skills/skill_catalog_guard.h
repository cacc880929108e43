// Decides whether a path may be written as part of the skill catalog: the
// target must lie inside the catalog, and a symbolic link inside the catalog
// must not lead out of it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "common/result.h"

namespace orvik_runtime::skills {

inline constexpr std::string_view kGuardOutsideMessage = "Catalog writer target is outside the skill catalog";
inline constexpr std::string_view kGuardSymlinkMessage =
    "Symlinked skill targets outside the Orvik skill catalog are read-only in Settings.";

// Lexical normal form: "." dropped, ".." removes the last collected component.
std::filesystem::path normalize_path_lexically(const std::filesystem::path& path);
// The lexical form as text (invalid UTF-8 replaced, backslashes as slashes).
std::string normalize_path_for_compare(const std::filesystem::path& path);
// Links of the existing part resolved, the rest appended, normalised.
std::filesystem::path resolve_existing_path_for_boundary(const std::filesystem::path& path);
bool path_is_within(const std::filesystem::path& path, const std::filesystem::path& root);
bool path_resolves_within(const std::filesystem::path& path, const std::filesystem::path& root);

// The catalog root and, when different, its canonical form; empty without a
// home folder.
std::vector<std::filesystem::path> denied_skill_catalog_roots();

Result<void> ensure_catalog_target_stays_inside(const std::filesystem::path& target);

}  // namespace orvik_runtime::skills
