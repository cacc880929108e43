// The docx and pptx engines and the hwpx package reader are single-file
// builds of tools/skill_engines. Built again here from those sources as
// they are now, with the pinned packages that the tests' npm install
// prepared (tests/node/skill-engines), they must be the very bytes the
// program embeds: a change to a source that was not built into the skills'
// scripts fails this test. The build needs no network.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "skills/builtin.h"
#include "support/child.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Where two texts first differ, with the bytes around it, for a message
// that does not print whole engines.
std::string first_difference(const std::string& built, std::string_view embedded) {
  const auto mismatch = std::mismatch(built.begin(), built.end(), embedded.begin(), embedded.end());
  const auto at = static_cast<size_t>(mismatch.first - built.begin());
  const size_t from = at < 60 ? 0 : at - 60;
  return "built " + std::to_string(built.size()) + " bytes, embedded " + std::to_string(embedded.size()) +
         "; first difference at byte " + std::to_string(at) + ":\n  built:    " + built.substr(from, 120) +
         "\n  embedded: " + std::string(embedded.substr(std::min(from, embedded.size()), 120));
}

TEST(EngineBundles, AreTheirSourcesBuiltWithThePinnedPackages) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("node", "Debian package nodejs"));
  const fs::path source = ORVIK_SOURCE_DIR;
  const fs::path prepared = source / "tests/node/skill-engines";
  const std::string how = "run `npm install` in tests/node, as scripts/test.sh does: it prepares " + prepared.string() +
                          " with the packages that tools/skill_engines/package-lock.json pins (from the npm registry), " +
                          "and says on standard error what failed where it cannot";
  ASSERT_TRUE(fs::exists(prepared / "pins")) << "the engines' packages are not prepared; " << how;
  orvik_test::TempDir out;
  auto built = orvik_test::run({"bash", (source / "tools/skill_engines/build.sh").string(), "bundle", prepared.string(),
                                out.path().string()});
  ASSERT_EQ(built.exit_code, 0) << built.stderr_data << how;
  struct Bundle {
    const char* row;
    const char* file;
  };
  for (const Bundle& b : {Bundle{"docx", "docx-engine.mjs"}, Bundle{"pptx", "pptx-engine.mjs"},
                          Bundle{"hwpx", "package-reader.mjs"}}) {
    const auto* row = orvik_runtime::skills::find_builtin_skill(b.row);
    ASSERT_NE(row, nullptr) << b.row;
    const auto embedded = std::find_if(row->scripts.begin(), row->scripts.end(),
                                       [&](const auto& f) { return f.name == b.file; });
    ASSERT_NE(embedded, row->scripts.end()) << b.row << " carries no " << b.file;
    const std::string rebuilt = orvik_test::read_file(out.path() / b.row / "scripts" / b.file);
    EXPECT_TRUE(rebuilt == embedded->text)
        << b.row << "/scripts/" << b.file << " is not what its sources build; run tools/skill_engines/build.sh and "
        << "commit its output with the sources (" << first_difference(rebuilt, embedded->text) << ")";
  }
}

}  // namespace
