#include "skills/builtin.h"

#include <array>

#include <cstdlib>
#include <iostream>

#include "skills/builtin/files.h"

namespace orvik_runtime::skills {

namespace {

// What the code decides per row; the files come from the embedded data.
struct RowFacts {
  std::string_view name;
  BuiltinHook hook;
  bool default_enabled;
};

constexpr RowFacts kFacts[] = {
    {"skill-creator", nullptr, true},
    {"agent-browser", &remove_obsolete_templates, true},
    {"batch-automation", nullptr, true},
    {"workspace-data", nullptr, true},
    {"data-analysis", nullptr, true},
    {"track-work", nullptr, true},
    {"docx", nullptr, true},
    {"pptx", nullptr, true},
    {"hwpx", &write_rhwp_pointer, true},
    {"html", nullptr, true},
    {"video-compose", &write_deps_and_templates, false},
    {"google-analytics-analyst", nullptr, false},
    {"meta-ads-operator", nullptr, false},
};

// Built on first use from the two halves. The build step and this list are
// kept in step by the table test; a row without embedded files would be a
// broken build, so it stops the program at once rather than serving an
// empty SKILL.md.
const std::array<BuiltinSkill, 13>& table() {
  static const std::array<BuiltinSkill, 13> rows = [] {
    static_assert(std::size(kFacts) == 13);
    std::array<BuiltinSkill, 13> out{};
    const auto files = builtin_files::rows();
    for (std::size_t i = 0; i < out.size(); ++i) {
      const RowFacts& facts = kFacts[i];
      const builtin_files::RowFiles* found = nullptr;
      for (const auto& row : files) {
        if (row.name == facts.name) found = &row;
      }
      if (!found) {
        std::cerr << "[skills] built-in skill " << facts.name << " has no embedded files" << std::endl;
        std::abort();
      }
      out[i] = {facts.name, found->skill_md, found->scripts, found->references, facts.hook, facts.default_enabled};
    }
    return out;
  }();
  return rows;
}

}  // namespace

std::span<const BuiltinSkill> builtin_skills() { return table(); }

const BuiltinSkill* find_builtin_skill(std::string_view name) {
  for (const BuiltinSkill& row : table()) {
    if (row.name == name) return &row;
  }
  return nullptr;
}

std::optional<bool> compiled_default_enabled(std::string_view name) {
  const BuiltinSkill* row = find_builtin_skill(name);
  if (!row) return std::nullopt;
  return row->default_enabled;
}

}  // namespace orvik_runtime::skills
