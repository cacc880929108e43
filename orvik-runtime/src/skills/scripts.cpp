/*
 * Reads a skill's dependency declarations and installs what they ask for.
 * install_skill_requirements_in_folder works in a fixed order: first the runtimes named in
 * skill-deps.json, then requirements.txt files, then npm manifests, then the pip and npm lists
 * from skill-deps.json. It stops at the first failure. Declaration files are read under a byte
 * cap, and each asynchronous install is waited on at once through await, which turns a thrown
 * exception into a failure. install_skill_requirements_with_runtime wraps the whole run in a
 * deferred future that does nothing until it is waited on.
 */
#include "skills/scripts.h"

#include <algorithm>
#include <map>
#include <set>
#include <system_error>

#include <nlohmann/json.hpp>

#include "common/file_read.h"
#include "common/json_reader.h"
#include "common/paths.h"
#include "common/text.h"
#include "common/utf8.h"
#include "resources/environment.h"
#include "skills/catalog.h"
#include "skills/scripts_python_guard.h"

namespace orvik_runtime::skills::scripts {

namespace jr = common::json_reader;
using runtime::NpmInstallOptions;
using scripts_runtime::SkillRuntimeProvider;

namespace {

// "Exists" is whatever the file system can give metadata for, of any kind.
bool entry_exists(const fs::path& path) {
  // fs::status follows symlinks, so a dangling link counts as absent. Any status error also counts
  // as absent.
  std::error_code ec;
  const fs::file_status st = fs::status(path, ec);
  return !ec && fs::exists(st);
}

// A declaration file of the skill, bounded: a FIFO or device in its place is
// refused at once instead of hanging or filling memory. The error names the
// file and says why ("<path>: not a regular file").
Result<std::string> read_declaration(const fs::path& path) {
  auto text = common::read_bounded_file(path, kMaxDependencyFileBytes);
  if (!text) return fail(common::path_text(path) + ": " + text.error().text());
  return std::move(*text);
}

jr::Handler into_options(NpmInstallOptions& out) {
  return [&out](const jr::Value& v) -> jr::Read<void> {
    // out is replaced only after the options read succeeds; on failure it keeps its prior value.
    auto o = runtime::read_npm_install_options(v);
    if (!o) return std::unexpected(o.error());
    out = *o;
    return {};
  };
}

jr::Read<SkillDeps> read_skill_deps(const jr::Value& root) {
  SkillDeps deps;
  // The array form is positional: [runtime, pip, npm, npmOptions]. Example:
  // [["node"],["requests"]] fills runtime and pip and leaves the rest at their defaults. Fewer
  // than four elements is fine, more is rejected.
  if (root.kind() == jr::Kind::Array) {
    auto items = root.as_list("struct SkillDeps");
    if (!items) return std::unexpected(items.error());
    if (items->size() > 4) {
      return std::unexpected(root.error_here("invalid length " + std::to_string(items->size()) +
                                             ", expected fewer elements in array"));
    }
    std::vector<std::string>* lists[] = {&deps.runtime, &deps.pip, &deps.npm};
    for (size_t i = 0; i < items->size(); ++i) {
      const jr::Value& item = (*items)[i];
      // Index 3 is the only slot that is not a string list.
      jr::Read<void> r = i < 3 ? jr::into(*lists[i])(item) : into_options(deps.npm_options)(item);
      if (!r) return std::unexpected(r.error());
    }
    return deps;
  }
  // The object form reads the same four fields by name, each optional.
  auto read = jr::RecordReader(root, "struct SkillDeps")
                  .optional("runtime", jr::into(deps.runtime))
                  .optional("pip", jr::into(deps.pip))
                  .optional("npm", jr::into(deps.npm))
                  .optional("npmOptions", into_options(deps.npm_options))
                  .read();
  if (!read) return std::unexpected(read.error());
  return deps;
}

// Blocks on the future. An exception from get, including one thrown inside the task, becomes a
// failure carrying its message.
template <class T>
Result<T> await(std::future<Result<T>> f) {
  try {
    return f.get();
  } catch (const std::exception& e) {
    return fail(e.what());
  }
}

}  // namespace

Result<SkillDeps> parse_skill_deps(std::string_view text) {
  auto deps = jr::parse_with<SkillDeps>(text, read_skill_deps);
  if (!deps) return fail(deps.error().text());
  return *deps;
}

Result<std::optional<SkillDeps>> load_skill_deps(const fs::path& skill_dir) {
  const fs::path file = skill_dir / "skill-deps.json";
  // A missing file is not an error and gives an empty optional. A file that exists but cannot be
  // read or parsed fails with a prefixed message.
  if (!entry_exists(file)) return std::optional<SkillDeps>{};
  auto text = read_declaration(file);
  if (!text) return fail("Failed to read skill-deps.json: " + text.error());
  auto deps = parse_skill_deps(*text);
  if (!deps) return fail("Invalid skill-deps.json: " + deps.error());
  return std::optional<SkillDeps>{std::move(*deps)};
}

fs::path resolve_npm_workdir(const fs::path& skill_dir) {
  const fs::path scripts = skill_dir / "scripts";
  // npm packages listed in skill-deps.json install into scripts when it exists, otherwise into the
  // skill folder.
  return entry_exists(scripts) ? scripts : skill_dir;
}

std::vector<fs::path> collect_dependency_files(const fs::path& skill_dir, std::string_view file_name) {
  std::vector<fs::path> out;
  // The scripts folder is checked before the skill folder, so a file present in both is returned
  // twice, scripts first.
  for (const fs::path& dir : {skill_dir / "scripts", skill_dir}) {
    fs::path candidate = dir / file_name;
    if (entry_exists(candidate)) out.push_back(std::move(candidate));
  }
  return out;
}

std::vector<NpmManifestTarget> collect_npm_manifest_targets(const fs::path& skill_dir) {
  std::vector<NpmManifestTarget> out;
  for (const fs::path& dir : {skill_dir / "scripts", skill_dir}) {
    // In one folder, package.json wins over packages.json. The latter is marked legacy, so its
    // packages are installed by name rather than as a project.
    if (entry_exists(dir / "package.json")) {
      out.push_back({dir / "package.json", false});
    } else if (entry_exists(dir / "packages.json")) {
      out.push_back({dir / "packages.json", true});
    }
  }
  return out;
}

Result<std::vector<std::string>> collect_manifest_packages(const fs::path& manifest) {
  std::string label = "npm manifest";
  // The label used in errors is the file's name when it is valid UTF-8, otherwise "npm manifest".
  if (manifest.has_filename()) {
    const std::string name = manifest.filename().string();
    if (common::is_valid_utf8(name)) label = name;
  }
  auto text = read_declaration(manifest);
  if (!text) return fail("Failed to read " + label + ": " + text.error());
  auto doc = jr::Document::parse(*text);
  if (!doc) return fail("Invalid " + label + ": " + doc.error().text());
  auto value = doc->root().as_generic();
  if (!value) return fail("Invalid " + label + ": " + value.error().text());

  std::vector<std::string> out;
  // A parsed document that is not an object gives no packages rather than an error.
  if (!value->is_object()) return out;
  std::set<std::string> seen;
  for (const char* section : {"dependencies", "devDependencies"}) {
    auto it = value->find(section);
    if (it == value->end() || !it->is_object()) continue;
    // Byte order of names, whatever order the document or the JSON library keeps.
    std::map<std::string, const nlohmann::json*> members;
    for (auto m = it->begin(); m != it->end(); ++m) members.emplace(m.key(), &m.value());
    for (const auto& [name, version] : members) {
      // A name present in both sections is kept once, from dependencies, because that section is
      // read first.
      if (!seen.insert(name).second) continue;
      if (version->is_string()) {
        const std::string_view v = common::trim(version->get_ref<const std::string&>());
        // Example: "lodash": " ^4.17 " gives "lodash@^4.17", while "" or "*" gives plain "lodash".
        // A version that is not a string also gives the bare name.
        out.push_back(v.empty() || v == "*" ? name : name + "@" + std::string(v));
      } else {
        out.push_back(name);
      }
    }
  }
  return out;
}

// The Node runtime is installed only when the toolchain check fails, and the check runs again
// afterwards. An install that succeeds while the commands are still unavailable is reported as a
// failure.
Result<void> ensure_node_runtime(SkillRuntimeProvider& provider) {
  if (runtime::bundled_node_toolchain_ready()) return {};
  if (auto r = await(provider.install_node_runtime()); !r) return fail(r.error());
  if (runtime::bundled_node_toolchain_ready()) return {};
  return fail("Node.js runtime is installed, but required commands (node/npm/npx) are not available.");
}

Result<bool> install_skill_requirements_in_folder(const fs::path& skill_dir, SkillRuntimeProvider& provider) {
  auto deps = load_skill_deps(skill_dir);
  if (!deps) return fail(deps.error());

  if (*deps) {
    for (const std::string& raw : (*deps)->runtime) {
      // Runtime words are trimmed and lower-cased before normalising, so " Node " matches "node".
      // Blank entries are skipped.
      const std::string word = common::ascii_lower(common::trim(raw));
      if (word.empty()) continue;
      const auto family = scripts_runtime::normalize_runtime_family(word);
      if (!family) {
        return fail("Unsupported runtime in skill-deps.json: " + word +
                    " (supported: node/python/video family)");
      }
      // The node and video families both need Node. Video also installs its own runtime when
      // video_home_from_env finds none, then checks again. Any other supported family is handled
      // as python.
      if (*family == "node") {
        if (auto r = ensure_node_runtime(provider); !r) return fail(r.error());
      } else if (*family == "video") {
        if (auto r = ensure_node_runtime(provider); !r) return fail(r.error());
        if (!resources::runtime::video_home_from_env()) {
          if (auto r = await(provider.install_video_runtime()); !r) return fail(r.error());
          if (!resources::runtime::video_home_from_env()) {
            return fail("Video runtime installation completed, but the video tools are not available.");
          }
        }
      } else {
        if (auto r = runtime::ensure_runtime_for_command("python"); !r) return fail(r.error());
      }
    }
  }

  const fs::path npm_workdir = resolve_npm_workdir(skill_dir);
  const std::vector<fs::path> requirement_files = collect_dependency_files(skill_dir, "requirements.txt");
  const std::vector<NpmManifestTarget> manifests = collect_npm_manifest_targets(skill_dir);
  // Decided once per run and applied both to the requirements files and to the pip list.
  const bool pure_python = scripts_python_guard::requires_pure_python_runtime_install_guard();
  const NpmInstallOptions npm_options = *deps ? (*deps)->npm_options : NpmInstallOptions{};
  size_t total = 0;

  for (const fs::path& file : requirement_files) {
    auto count = pure_python ? await(scripts_python_guard::install_pure_python_with_pip(file, {}))
                             : await(runtime::install_pip_requirements_file(file));
    if (!count) return fail(count.error());
    total += *count;
  }

  for (const NpmManifestTarget& target : manifests) {
    auto packages = collect_manifest_packages(target.path);
    if (!packages) return fail(packages.error());
    // A legacy manifest with no packages is skipped without touching Node. A package.json always
    // triggers a project install, even with no dependencies.
    if (target.legacy && packages->empty()) continue;
    if (auto r = ensure_node_runtime(provider); !r) return fail(r.error());
    const fs::path folder = target.path.has_parent_path() ? target.path.parent_path() : skill_dir;
    if (target.legacy) {
      auto count = await(runtime::install_npm_packages(folder, *packages, npm_options));
      if (!count) return fail(count.error());
      total += *count;
    } else {
      if (auto r = await(runtime::install_npm_project(folder, npm_options)); !r) return fail(r.error());
      // A project install adds its declared package count to the total, not a count reported by
      // the installer.
      total += packages->size();
    }
  }

  if (*deps) {
    const SkillDeps& d = **deps;
    // The pip installer is called even when the pip list is empty.
    auto count = pure_python ? await(scripts_python_guard::install_pure_python_with_pip(std::nullopt, d.pip))
                             : await(runtime::install_pip_packages(d.pip));
    if (!count) return fail(count.error());
    total += *count;

    if (!d.npm.empty()) {
      if (auto r = ensure_node_runtime(provider); !r) return fail(r.error());
      auto npm_count = await(runtime::install_npm_packages(npm_workdir, d.npm, npm_options));
      if (!npm_count) return fail(npm_count.error());
      total += *npm_count;
    }
  }
  // True when at least one package was counted. A run that only set up runtimes returns false.
  return total > 0;
}

std::future<Result<bool>> install_skill_requirements_with_runtime(std::string skill_name,
                                                                  std::shared_ptr<SkillRuntimeProvider> provider) {
  // std::launch::deferred runs the lambda on the thread that first calls get or wait, not when the
  // future is created. The capture moves the name in and keeps the shared provider alive until
  // then.
  return std::async(std::launch::deferred, [name = std::move(skill_name), provider]() -> Result<bool> {
    auto dir = get_skill_path(name);
    if (!dir) return fail(dir.error());
    return install_skill_requirements_in_folder(*dir, *provider);
  });
}

}  // namespace orvik_runtime::skills::scripts
