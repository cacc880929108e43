/*
 * Hook for the agent-browser row: it deletes the folder's `templates` subfolder through the
 * catalog writer, logs any failure to stderr and still returns success, so a failed removal never
 * stops provisioning.
 */
#include <iostream>

#include "skills/builtin.h"
#include "skills/catalog_writer.h"

namespace orvik_runtime::skills {

Result<void> remove_obsolete_templates(const std::filesystem::path& skill_dir) {
  auto removed = SkillCatalogWriter::remove_catalog_dir_if_exists(skill_dir / "templates",
                                                                  "deprecated agent-browser templates directory");
  if (!removed) {
    std::cerr << "[skills] Failed to remove deprecated agent-browser templates directory: " << removed.error()
              << std::endl;
  }
  return {};
}

}  // namespace orvik_runtime::skills
