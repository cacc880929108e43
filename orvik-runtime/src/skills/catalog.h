// The skill catalog: `.orvik/skills` in the user's home folder. A user skill
// is a folder directly inside it; a built-in skill lives in `.builtin`, which
// the desktop application fills. Every lookup and scan reads the disk again.
//
// A name from outside never leads out of the catalog: it must pass the
// skill-name rule (no separators, no dots). A user skill folder may be a
// symbolic link to a folder elsewhere (a skill under development); it is
// found and used like any other, while the catalog guard keeps the writers
// from changing what it points to. A scan refuses a built-in root that links
// out of the catalog.
//
// SKILL.md is read with the bounded reader: a FIFO, device or socket in its
// place is refused without waiting, it holds at most kMaxSkillMdBytes, and
// it must be UTF-8.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/result.h"
#include "skills/enablement.h"

namespace orvik_runtime::skills {

struct SkillSecretDecl {
  std::string name;
  std::optional<std::string> description;
  bool optional = false;
};

struct SkillFrontmatter {
  std::string name;
  std::string description;
  std::optional<std::string> license;
  std::optional<std::string> compatibility;
  std::optional<nlohmann::json> metadata;
  std::optional<std::string> allowed_tools;  // "allowed-tools"
  std::optional<std::vector<SkillSecretDecl>> secrets;
  std::optional<std::vector<std::string>> connectors;
  std::optional<std::vector<std::string>> permissions;
};

struct SkillManifest {
  SkillFrontmatter frontmatter;
  std::string body;
  std::string path;
  bool is_builtin = false;
};

struct SkillSummary {
  std::string name;
  std::string description;
  std::string path;
  std::vector<std::string> permissions;
  std::optional<nlohmann::json> metadata;
  bool has_scripts = false;
  bool has_references = false;
  bool has_assets = false;
  bool has_license = false;
  bool has_dependency_manifest = false;
  bool is_builtin = false;
  bool enabled = true;
};

// Largest SKILL.md read, and largest front matter parsed.
inline constexpr std::uintmax_t kMaxSkillMdBytes = 8u << 20;
inline constexpr size_t kMaxFrontmatterBytes = 256u << 10;

inline constexpr std::string_view kBuiltinDirName = ".builtin";

// <home>/.orvik/skills. "Could not determine home directory".
Result<std::filesystem::path> get_global_skills_dir();
// The root, created with its parents when absent.
Result<std::filesystem::path> ensure_skills_dir();

bool is_valid_skill_name(std::string_view name);

// The folder of the named skill (user or built-in); never creates anything.
Result<std::filesystem::path> get_skill_path(std::string_view name);

// True when the built-in root holds `.staging` or a `.trash-…` entry.
bool reconcile_in_flight(const std::filesystem::path& builtin_root);

// The text of `<skill_dir>/SKILL.md`. Fails with "Failed to read SKILL.md:
// <path>: <reason>", the reason being the system's error, "not a regular
// file", "file is larger than N bytes" or "not valid UTF-8 (first bad byte at
// offset N)".
Result<std::string> read_skill_md(const std::filesystem::path& skill_dir);

Result<SkillManifest> parse_skill_md(std::string_view content, std::string path, bool is_builtin);

bool skill_has_dependency_manifest(const std::filesystem::path& skill_dir);

// Nothing when `dir` is not a skill.
Result<std::optional<SkillSummary>> scan_catalog_skill_dir(const std::filesystem::path& dir, bool is_builtin,
                                                           const BuiltinEnablement& enablement);

// Every user skill and every provisioned built-in skill, sorted by name.
Result<std::vector<SkillSummary>> scan_skills_including_disabled();
// The same without the disabled entries.
Result<std::vector<SkillSummary>> scan_skills();

// A path as display text (invalid UTF-8 replaced).
std::string path_text(const std::filesystem::path& path);

}  // namespace orvik_runtime::skills
