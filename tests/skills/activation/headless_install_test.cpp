// The headless pack installer: progress lines, the application version, and
// failures that leave the environment alone.
#include <gtest/gtest.h>

#include "common/env.h"
#include "resources/headless_install.h"
#include "skills/skills_fixture.h"

namespace {

namespace hi = orvik_runtime::resources::headless_install;
using orvik_runtime::common::env::ScopedVar;
using orvik_runtime::resources::models::PackState;
using orvik_runtime::resources::models::ResourcePackStatus;

ResourcePackStatus status(PackState state, std::optional<std::string> name, std::optional<uint64_t> done = {},
                          std::optional<uint64_t> total = {}) {
  ResourcePackStatus s;
  s.state = state;
  s.pack_name = std::move(name);
  s.downloaded_bytes = done;
  s.total_bytes = total;
  return s;
}

TEST(HeadlessProgress, OneLinePerReport) {
  const std::vector<std::pair<ResourcePackStatus, std::string>> cases = {
      {status(PackState::Downloading, "node-runtime", 52428800, 104857600),
       "[resource-packs] downloading node-runtime 50%\n"},
      {status(PackState::Downloading, "node-runtime", 2, 3), "[resource-packs] downloading node-runtime 66%\n"},
      {status(PackState::Downloading, "video-runtime", 9, 0), "[resource-packs] downloading video-runtime 0%\n"},
      {status(PackState::Downloading, "big", UINT64_MAX, UINT64_MAX), "[resource-packs] downloading big 100%\n"},
      {status(PackState::Downloading, "node-runtime", 5), ""},
      {status(PackState::Downloading, "node-runtime", std::nullopt, 5), ""},
      {status(PackState::Extracting, "python-core"), "[resource-packs] extracting python-core\n"},
      {status(PackState::Validating, std::nullopt), "[resource-packs] validating \n"},
  };
  for (const auto& [report, line] : cases) EXPECT_EQ(hi::progress_line(report), line);
}

TEST(HeadlessVersion, TrimmedOrDefault) {
  const std::vector<std::pair<std::optional<std::string>, std::string>> cases = {
      {std::nullopt, "0.1.0"}, {" \t ", "0.1.0"}, {"", "0.1.0"}, {" 2.4.1\n", "2.4.1"}, {"\xff", "0.1.0"}};
  for (const auto& [value, version] : cases) {
    ScopedVar v("ORVIK_APP_VERSION", value);
    EXPECT_EQ(hi::resolve_headless_app_version(), version);
  }
}

// A download server that cannot be reached fails the pack, and the worker's
// runtime variables stay as they were.
TEST(HeadlessPack, AFailedInstallLeavesTheEnvironment) {
  orvik_test::TempDir temp;
  ScopedVar dir("ORVIK_RESOURCE_BASE_DIR", (temp.path() / "resources").string());
  ScopedVar base("ORVIK_RESOURCE_PACK_BASE_URL", std::string("http://127.0.0.1:9/packs"));
  ScopedVar manifest("ORVIK_UPDATE_MANIFEST_URL", std::string("http://127.0.0.1:9/latest.json"));
  ScopedVar node("ORVIK_NODE_RUNTIME_ROOT", std::string("/kept/node"));
  auto result = hi::HeadlessSkillRuntimeProvider().install_node_runtime().get();
  ASSERT_FALSE(result);
  EXPECT_FALSE(result.error().empty());
  EXPECT_EQ(orvik_runtime::common::env::get("ORVIK_NODE_RUNTIME_ROOT"), "/kept/node");
}

class HeadlessInstaller : public skills_test::SkillsTest {};

TEST_F(HeadlessInstaller, PassesTheRequirementResultOn) {
  auto installer = hi::headless_runtime_installer();
  const auto skill = user_skill("plain", skill_md("plain"));
  auto nothing = installer->install_skill_requirements("plain").get();
  ASSERT_TRUE(nothing) << nothing.error();
  EXPECT_FALSE(*nothing);

  orvik_test::write_file(skill / "skill-deps.json", R"({"runtime": ["cobol"]})");
  auto failed = installer->install_skill_requirements("plain").get();
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error(), "Unsupported runtime in skill-deps.json: cobol (supported: node/python/video family)");
}

}  // namespace
