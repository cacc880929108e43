#include "skills/builtin.h"

#include <array>

#include "skills/builtin/references.h"
#include "skills/builtin/texts.h"

namespace orvik_runtime::skills {

namespace {

namespace t = builtin_texts;
namespace r = builtin_references;

// Built on first use: the rows refer to texts and file lists of other files.
const std::array<BuiltinSkill, 13>& table() {
  static const std::array<BuiltinSkill, 13> rows = {{
      {"skill-creator", t::kSkillCreator, {}, {}, nullptr, true},
      {"agent-browser", t::kAgentBrowser, {}, r::agent_browser(), &remove_obsolete_templates, true},
      {"batch-automation", t::kBatchAutomation, {}, r::batch_automation(), nullptr, true},
      {"workspace-data", t::kWorkspaceData, {}, {}, nullptr, true},
      {"data-analysis", t::kDataAnalysis, {}, {}, nullptr, true},
      {"track-work", t::kTrackWork, {}, {}, nullptr, true},
      {"docx", t::kDocx, {}, r::docx(), nullptr, true},
      {"pptx", t::kPptx, {}, r::pptx(), nullptr, true},
      {"hwpx", t::kHwpx, {}, r::hwpx(), &write_rhwp_pointer, true},
      {"html", t::kHtml, {}, r::html(), nullptr, true},
      {"video-compose", t::kVideoCompose, {}, r::video_compose(), &write_deps_and_templates, false},
      {"google-analytics-analyst", t::kGoogleAnalyticsAnalyst, {}, r::google_analytics_analyst(), nullptr, false},
      {"meta-ads-operator", t::kMetaAdsOperator, {}, r::meta_ads_operator(), nullptr, false},
  }};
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
