// The files of the built-in skills as constant data. They are kept as real
// files under skills/builtin/skills/<name>/ and compiled into the program by
// a build step (tools/skills/embed_skill_files.cpp reading files.txt), so the
// program never reads its source tree at run time.
#pragma once

#include <span>
#include <string_view>

#include "skills/builtin.h"

namespace orvik_runtime::skills::builtin_files {

// One row's files: SKILL.md, then scripts/ and references/ in listed order.
struct RowFiles {
  std::string_view name;
  std::string_view skill_md;
  std::span<const SkillFile> scripts;
  std::span<const SkillFile> references;
};

// Every row of files.txt, in its order.
std::span<const RowFiles> rows();

// The two template pages of the video-compose hook.
extern const std::string_view kVideoShortTemplate;
extern const std::string_view kVideoExplainerTemplate;

}  // namespace orvik_runtime::skills::builtin_files
