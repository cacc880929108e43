// Whether a built-in skill may be used: the compiled default of the built-in
// table, overridden by the user's choices in `skill_policy.json` in the
// configuration directory (written by the desktop application's settings and
// only read here). User skills are always enabled.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "common/result.h"

namespace orvik_runtime::skills {

inline constexpr std::string_view kSkillPolicyFileName = "skill_policy.json";
// Largest policy file read; a larger one falls back to the defaults.
inline constexpr std::uintmax_t kMaxSkillPolicyBytes = 1u << 20;

struct SkillPolicyFile {
  std::optional<std::map<std::string, bool>> builtin_skill_overrides;  // "builtinSkillOverrides"
  std::set<std::string> disabled_builtin_skills;                       // "disabledBuiltinSkills"
};

// Parses the file's text; the error is the reader's message (with position).
Result<SkillPolicyFile> parse_policy_file(std::string_view text);

// The effective per-skill overrides.
class BuiltinEnablement {
 public:
  BuiltinEnablement() = default;
  explicit BuiltinEnablement(std::map<std::string, bool> overrides) : overrides_(std::move(overrides)) {}
  static BuiltinEnablement from_policy(const SkillPolicyFile& file);

  // True for every name that is not a built-in name (after trimming).
  bool is_enabled(std::string_view name) const;
  const std::map<std::string, bool>& overrides() const { return overrides_; }

 private:
  std::map<std::string, bool> overrides_;
};

// `skill_policy.json` in the configuration directory (creating the directory
// first, ignoring a failure). "Could not determine config directory".
Result<std::filesystem::path> skill_policy_path();

// Never fails: a missing file or directory gives the defaults silently; an
// unreadable or malformed file is reported on stderr and gives the defaults.
SkillPolicyFile read_policy_file();

// From a fresh read of the policy file.
BuiltinEnablement builtin_enablement();

// True only for a built-in skill that is switched off (reads the file now).
bool is_builtin_skill_disabled(std::string_view name);

// "Skill '{}' is disabled in settings." with the trimmed name.
Result<void> ensure_skill_enabled(std::string_view name);

}  // namespace orvik_runtime::skills
