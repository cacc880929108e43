// The built-in skills that the program carries as constant data. The desktop
// application writes these folders into the catalog's `.builtin` folder; the
// worker uses the table to tell built-in names from user names, for each
// skill's default enablement, and for the order of a catalog scan.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include "common/result.h"

namespace orvik_runtime::skills {

struct SkillFile {
  std::string_view name;  // file name inside scripts/ or references/
  std::string_view text;
};

// Extra set-up run on a freshly provisioned built-in folder.
using BuiltinHook = Result<void> (*)(const std::filesystem::path& skill_dir);

struct BuiltinSkill {
  std::string_view name;
  std::string_view skill_md;
  std::span<const SkillFile> scripts;
  std::span<const SkillFile> references;
  BuiltinHook hook = nullptr;
  bool default_enabled = true;
};

// The thirteen rows, in table order.
std::span<const BuiltinSkill> builtin_skills();

// The row with exactly this name, or nothing.
const BuiltinSkill* find_builtin_skill(std::string_view name);

// The row's default enablement, or nothing when `name` is not a built-in name
// (compared exactly). A name is a built-in name when this gives a value.
std::optional<bool> compiled_default_enabled(std::string_view name);

// Hooks of the built-in rows (they write through SkillCatalogWriter).
// agent-browser: removes the obsolete `templates` folder; always succeeds.
Result<void> remove_obsolete_templates(const std::filesystem::path& skill_dir);
// video-compose: writes skill-deps.json and two template pages.
Result<void> write_deps_and_templates(const std::filesystem::path& skill_dir);
// hwpx: writes scripts/rhwp-dir.txt pointing at the bundled HWP engine;
// always succeeds (a missing engine or failed write is reported on stderr).
Result<void> write_rhwp_pointer(const std::filesystem::path& skill_dir);

// The exact content of the video-compose skill-deps.json (35 bytes).
inline constexpr std::string_view kVideoComposeSkillDeps = "{\n  \"runtime\": [\"node\", \"video\"]\n}\n";

}  // namespace orvik_runtime::skills
