// The one way the system changes anything inside the skill catalog: every
// target passes the catalog guard first. `label` names the target in errors.
#pragma once

#include <filesystem>
#include <string_view>

#include "common/result.h"

namespace orvik_runtime::skills {

class SkillCatalogWriter {
 public:
  // "Failed to create {label}: {error}"
  static Result<void> create_catalog_dir(const std::filesystem::path& dir, std::string_view label);
  // "Failed to write {label}: {error}"; the parent folder must exist.
  static Result<void> write_catalog_text_file(const std::filesystem::path& file, std::string_view text,
                                              std::string_view label);
  // "Failed to remove {label}: {error}"; nothing happens when the path cannot
  // be inspected (a missing folder included).
  static Result<void> remove_catalog_dir_if_exists(const std::filesystem::path& dir, std::string_view label);
};

}  // namespace orvik_runtime::skills
