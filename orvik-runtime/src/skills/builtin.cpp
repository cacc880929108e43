#include "skills/builtin.h"

#include <array>

#include "skills/builtin/texts.h"

namespace orvik_runtime::skills {

namespace {

namespace t = builtin_texts;

const std::array<BuiltinSkill, 13> kBuiltinSkills = {{
    {"skill-creator", t::kSkillCreator, {}, {}, nullptr, true},
    {"agent-browser", t::kAgentBrowser, {}, {}, &remove_obsolete_templates, true},
    {"batch-automation", t::kBatchAutomation, {}, {}, nullptr, true},
    {"workspace-data", t::kWorkspaceData, {}, {}, nullptr, true},
    {"data-analysis", t::kDataAnalysis, {}, {}, nullptr, true},
    {"track-work", t::kTrackWork, {}, {}, nullptr, true},
    {"docx", t::kDocx, {}, {}, nullptr, true},
    {"pptx", t::kPptx, {}, {}, nullptr, true},
    {"hwpx", t::kHwpx, {}, {}, &write_rhwp_pointer, true},
    {"html", t::kHtml, {}, {}, nullptr, true},
    {"video-compose", t::kVideoCompose, {}, {}, &write_deps_and_templates, false},
    {"google-analytics-analyst", t::kGoogleAnalyticsAnalyst, {}, {}, nullptr, false},
    {"meta-ads-operator", t::kMetaAdsOperator, {}, {}, nullptr, false},
}};

}  // namespace

std::span<const BuiltinSkill> builtin_skills() { return kBuiltinSkills; }

const BuiltinSkill* find_builtin_skill(std::string_view name) {
  for (const BuiltinSkill& row : kBuiltinSkills) {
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
