// The SKILL.md texts of the built-in skills.
#pragma once

#include <string_view>

namespace orvik_runtime::skills::builtin_texts {

// Each of these is defined in texts.cpp as a raw literal whose first characters are the `---`
// front-matter line, with no leading newline.
extern const std::string_view kSkillCreator;
extern const std::string_view kAgentBrowser;
extern const std::string_view kBatchAutomation;
extern const std::string_view kWorkspaceData;
extern const std::string_view kDataAnalysis;
extern const std::string_view kTrackWork;
extern const std::string_view kDocx;
extern const std::string_view kPptx;
extern const std::string_view kHwpx;
extern const std::string_view kHtml;
extern const std::string_view kVideoCompose;
extern const std::string_view kGoogleAnalyticsAnalyst;
extern const std::string_view kMetaAdsOperator;

// The two video-compose template pages.
extern const std::string_view kVideoShortTemplate;
// write_deps_and_templates takes its pages from the builtin_files names of the same spelling,
// declared in files.h, not from these declarations.
extern const std::string_view kVideoExplainerTemplate;

}  // namespace orvik_runtime::skills::builtin_texts
