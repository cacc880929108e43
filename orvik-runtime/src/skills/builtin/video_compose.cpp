/*
 * Hook for the video-compose row. It writes skill-deps.json, then creates assets/<name>/ and
 * writes index.html there for each of the two templates. Any failing step returns its error at
 * once, and files already written are left in place. Each folder is created before its index.html
 * is written into it.
 */
#include "skills/builtin.h"
#include "skills/builtin/files.h"
#include "skills/catalog_writer.h"

namespace orvik_runtime::skills {

Result<void> write_deps_and_templates(const std::filesystem::path& skill_dir) {
  auto deps = SkillCatalogWriter::write_catalog_text_file(skill_dir / "skill-deps.json", kVideoComposeSkillDeps,
                                                          "video-compose skill-deps.json");
  if (!deps) return deps;
  struct Template {
    std::string_view name;
    std::string_view page;
  };
  const Template templates[] = {{"short-9x16", builtin_files::kVideoShortTemplate},
                                {"explainer-16x9", builtin_files::kVideoExplainerTemplate}};
  for (const Template& t : templates) {
    // A std::string copy is needed because the labels below are built with `+`, which does not
    // take a string_view.
    std::string name(t.name);
    std::filesystem::path dir = skill_dir / "assets" / name;
    auto made = SkillCatalogWriter::create_catalog_dir(dir, "video-compose template " + name);
    if (!made) return made;
    auto written = SkillCatalogWriter::write_catalog_text_file(dir / "index.html", t.page,
                                                               "video-compose template " + name + "/index.html");
    if (!written) return written;
  }
  return {};
}

}  // namespace orvik_runtime::skills
