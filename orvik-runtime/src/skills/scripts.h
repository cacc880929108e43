// A skill's declared requirements: the dependency file "skill-deps.json",
// requirement files, npm manifests, and the installation of all of them.
//
// Order of an installation: runtimes, requirement files, npm manifests, the
// "pip" list, the "npm" list; the first failure ends it (nothing is undone).
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"
#include "runtime/dependencies.h"
#include "skills/scripts_runtime.h"

namespace orvik_runtime::skills::scripts {

namespace fs = std::filesystem;

// Largest "skill-deps.json" or npm manifest read; a larger one, or one that
// is not a regular file, fails the installation with a text that says so.
inline constexpr std::uintmax_t kMaxDependencyFileBytes = 4u << 20;

struct SkillDeps {
  std::vector<std::string> runtime;
  std::vector<std::string> pip;
  std::vector<std::string> npm;
  runtime::NpmInstallOptions npm_options;

  bool operator==(const SkillDeps&) const = default;
};

// Reads the dependency file's text (an object, or an array of the four
// values in key order); errors are the strict reader's texts.
Result<SkillDeps> parse_skill_deps(std::string_view text);
// The folder's "skill-deps.json": nothing when it does not exist,
// "Failed to read skill-deps.json: <path>: <reason>" or
// "Invalid skill-deps.json: ...".
Result<std::optional<SkillDeps>> load_skill_deps(const fs::path& skill_dir);

struct NpmManifestTarget {
  fs::path path;
  bool legacy = false;  // "packages.json": a plain package list, not a project

  bool operator==(const NpmManifestTarget&) const = default;
};

// "scripts" when it exists, else the skill folder.
fs::path resolve_npm_workdir(const fs::path& skill_dir);
// "scripts/<name>" then "<name>", each when it exists.
std::vector<fs::path> collect_dependency_files(const fs::path& skill_dir, std::string_view file_name);
// Per folder ("scripts", then the skill folder): "package.json", else "packages.json".
std::vector<NpmManifestTarget> collect_npm_manifest_targets(const fs::path& skill_dir);
// "name@version" (or "name" for "", "*" or a non-string) for "dependencies"
// then "devDependencies", names in byte order, first occurrence kept.
// Fails with "Failed to read <file name>: <path>: <reason>" or
// "Invalid <file name>: ...".
Result<std::vector<std::string>> collect_manifest_packages(const fs::path& manifest);

// The Node runtime's tools, installed through the provider when missing.
Result<void> ensure_node_runtime(scripts_runtime::SkillRuntimeProvider& provider);

// Installs everything the skill's folder declares. The work runs when the
// future is waited on, on the waiting thread (pip, npm and pack installs go
// to their own threads and are awaited). Gives whether anything was
// installed.
std::future<Result<bool>> install_skill_requirements_with_runtime(
    std::string skill_name, std::shared_ptr<scripts_runtime::SkillRuntimeProvider> provider);
// The same for a skill folder already found.
Result<bool> install_skill_requirements_in_folder(const fs::path& skill_dir,
                                                  scripts_runtime::SkillRuntimeProvider& provider);

}  // namespace orvik_runtime::skills::scripts
