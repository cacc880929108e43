/*
 * Decides whether a built-in skill may be used by combining compiled defaults with a policy file
 * in the configuration directory. read_policy_file finds the file through skill_policy_path, reads
 * at most kMaxSkillPolicyBytes and parses it with parse_policy_file, and any failure falls back to
 * an empty SkillPolicyFile. BuiltinEnablement::from_policy turns that file into one name-to-bool
 * map, and is_enabled consults the map only for names that have a compiled default.
 * builtin_enablement and is_builtin_skill_disabled read the file again on each call, so nothing is
 * cached between queries.
 */
#include "skills/enablement.h"

#include <cerrno>
#include <iostream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "common/file_read.h"
#include "common/json_reader.h"
#include "common/text.h"
#include "config/config_dir.h"
#include "skills/builtin.h"

namespace orvik_runtime::skills {

namespace fs = std::filesystem;
namespace jr = common::json_reader;

namespace {

// Maps a reader kind to the wording used in type errors. Both integer kinds read as "integer", and
// the trailing return covers a value outside the listed enumerators.
std::string_view kind_name(jr::Kind kind) {
  switch (kind) {
    case jr::Kind::Null: return "null";
    case jr::Kind::Bool: return "boolean";
    case jr::Kind::PosInt:
    case jr::Kind::NegInt: return "integer";
    case jr::Kind::Float: return "floating point";
    case jr::Kind::String: return "string";
    case jr::Kind::Array: return "sequence";
    case jr::Kind::Object: return "map";
  }
  return "value";
}

// The handler accepts only a JSON object whose members are all booleans. It captures out by
// reference, so out must outlive the read. On the first non-boolean it fails before assigning, so
// a partly valid object never leaves a half-filled map, and the error points at the enclosing
// object.
jr::Handler into_bool_map(std::optional<std::map<std::string, bool>>& out) {
  return [&out](const jr::Value& v) -> jr::Read<void> {
    if (v.kind() != jr::Kind::Object) {
      return std::unexpected(v.error_here("invalid type: " + std::string(kind_name(v.kind())) + ", expected a map"));
    }
    auto generic = v.as_generic();
    if (!generic) return std::unexpected(generic.error());
    std::map<std::string, bool> map;
    for (const auto& [key, value] : generic->items()) {
      if (!value.is_boolean()) {
        return std::unexpected(v.error_here("invalid type: " + std::string(value.type_name()) + ", expected a boolean"));
      }
      map[key] = value.get<bool>();
    }
    // Assigning even an empty map engages the optional, which lets from_policy tell an empty
    // overrides object from a missing one.
    out = std::move(map);
    return {};
  };
}

}  // namespace

// Both keys are optional, so text holding neither gives an empty SkillPolicyFile. The list is read
// into a vector first and then inserted into the set, which collapses duplicate names into one
// entry.
Result<SkillPolicyFile> parse_policy_file(std::string_view text) {
  SkillPolicyFile file;
  std::vector<std::string> disabled;
  auto read = jr::parse_with<void>(text, [&](const jr::Value& root) {
    return jr::RecordReader(root, "struct SkillPolicyFile")
        .optional("builtinSkillOverrides", into_bool_map(file.builtin_skill_overrides))
        .optional("disabledBuiltinSkills", jr::into(disabled))
        .read();
  });
  if (!read) return fail(read.error().text());
  file.disabled_builtin_skills.insert(disabled.begin(), disabled.end());
  return file;
}

BuiltinEnablement BuiltinEnablement::from_policy(const SkillPolicyFile& file) {
  // The overrides object replaces the older list entirely, even when empty:
  // once the settings have written it, the list is a leftover.
  if (file.builtin_skill_overrides) return BuiltinEnablement(*file.builtin_skill_overrides);
  // Example: disabledBuiltinSkills ["a","b"] with no overrides object gives {a:false, b:false}.
  // Names not in the list keep their compiled default.
  std::map<std::string, bool> map;
  for (const std::string& name : file.disabled_builtin_skills) map[name] = false;
  return BuiltinEnablement(std::move(map));
}

// The name is trimmed before both lookups, so " x " and "x" resolve alike. A name with no compiled
// default always counts as enabled, even if the map sets it to false. For a built-in, an override
// beats the default: default false with override true gives true.
bool BuiltinEnablement::is_enabled(std::string_view name) const {
  std::string_view trimmed = common::trim(name);
  auto def = compiled_default_enabled(trimmed);
  if (!def) return true;
  auto it = overrides_.find(std::string(trimmed));
  if (it != overrides_.end()) return it->second;
  return *def;
}

// The result of creating the folder is discarded, so a failure there only shows up later as a read
// error on the returned path.
Result<fs::path> skill_policy_path() {
  auto dir = config::resolve_config_dir();
  if (!dir) return fail("Could not determine config directory");
  (void)config::create_config_folder(dir->path);
  return dir->path / kSkillPolicyFileName;
}

SkillPolicyFile read_policy_file() {
  auto path = skill_policy_path();
  if (!path) return {};
  // The settings write a few hundred bytes; a huge file is not a policy.
  auto text = common::read_bounded_file(*path, kMaxSkillPolicyBytes);
  if (!text) {
    // A missing file, or a missing folder on its way, is no policy at all.
    if (text.error().not_found() || text.error().os_error == ENOTDIR) return {};
    // Any other read error, including a file over the size cap, is logged and gives the defaults
    // instead of blocking skills.
    std::cerr << "[skills] Failed to read " << kSkillPolicyFileName << ": " << text.error().text() << std::endl;
    return {};
  }
  auto parsed = parse_policy_file(*text);
  if (!parsed) {
    std::cerr << "[skills] Failed to parse " << kSkillPolicyFileName
              << ", falling back to per-skill defaults: " << parsed.error() << std::endl;
    return {};
  }
  return std::move(*parsed);
}

// The file is read again on every call, so a settings change applies to the next query.
BuiltinEnablement builtin_enablement() { return BuiltinEnablement::from_policy(read_policy_file()); }

// The built-in check comes first, so a user skill never causes a read of the policy file.
bool is_builtin_skill_disabled(std::string_view name) {
  std::string_view trimmed = common::trim(name);
  if (!compiled_default_enabled(trimmed)) return false;
  return !builtin_enablement().is_enabled(trimmed);
}

// Unknown names and user skills pass. Only a built-in that is switched off fails, and the message
// uses the trimmed name.
Result<void> ensure_skill_enabled(std::string_view name) {
  if (is_builtin_skill_disabled(name)) {
    return fail("Skill '" + std::string(common::trim(name)) + "' is disabled in settings.");
  }
  return {};
}

}  // namespace orvik_runtime::skills
