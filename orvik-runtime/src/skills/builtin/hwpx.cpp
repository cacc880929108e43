/*
 * Hook for the hwpx row: it finds the bundled engine script among the program's resources and
 * writes the path of the script's folder into scripts/rhwp-dir.txt, which the hwpx SKILL.md tells
 * the model to read.
 */
#include <iostream>

#include "resources/environment.h"
#include "skills/builtin.h"
#include "skills/catalog.h"
#include "skills/catalog_writer.h"

namespace orvik_runtime::skills {

Result<void> write_rhwp_pointer(const std::filesystem::path& skill_dir) {
  auto engine = resources::runtime::resolve_resource_file_path("vendor/rhwp/core/rhwp.js");
  if (!engine) {
    std::cerr << "[skills] hwpx: bundled rhwp engine not found; the hwpx skill will error until it is installed"
              << std::endl;
    // A missing engine still returns success; the pointer file is then not written at all.
    return {};
  }
  auto written = SkillCatalogWriter::write_catalog_text_file(skill_dir / "scripts" / "rhwp-dir.txt",
                                                             path_text(engine->parent_path()), "hwpx rhwp-dir pointer");
  if (!written) std::cerr << "[skills] hwpx: failed to write rhwp-dir pointer: " << written.error() << std::endl;
  return {};
}

}  // namespace orvik_runtime::skills
