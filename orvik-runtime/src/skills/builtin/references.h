// The reference documents of the built-in skills (their `references/` files).
#pragma once

#include <span>

#include "skills/builtin.h"

namespace orvik_runtime::skills::builtin_references {

std::span<const SkillFile> agent_browser();
std::span<const SkillFile> batch_automation();
std::span<const SkillFile> docx();
std::span<const SkillFile> pptx();
std::span<const SkillFile> hwpx();
std::span<const SkillFile> html();
std::span<const SkillFile> video_compose();
std::span<const SkillFile> google_analytics_analyst();
std::span<const SkillFile> meta_ads_operator();

}  // namespace orvik_runtime::skills::builtin_references
