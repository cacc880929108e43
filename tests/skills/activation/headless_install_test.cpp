// The headless pack installer: progress lines, the application version, and
// failures that leave the environment alone.
#include <gtest/gtest.h>


#include <nlohmann/json.hpp>

#include "common/env.h"
#include "resources/config.h"
#include "resources/headless_install.h"
#include "resources/packs/packs_fixture.h"
#include "runtime/dependencies.h"
#include "runtime/pack_fixtures.h"
#include "skills/scripts.h"
#include "skills/skills_fixture.h"
#include "support/digest.h"

namespace {

namespace hi = orvik_runtime::resources::headless_install;
using orvik_runtime::common::env::ScopedVar;
using orvik_runtime::resources::models::PackState;
using orvik_runtime::resources::models::ResourcePackStatus;

// Builds a progress report; counts that are left out stay absent, which is how the cases below
// model an unknown size or an unknown amount done.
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
  // The percentage is done × 100 / total, rounded down: 52428800 of 104857600 gives 50, and 2 of 3
  // gives 66. A zero total prints 0% and does not divide. Both counts at UINT64_MAX print 100%, so
  // the product must not overflow. A missing count prints no line at all, and a missing pack name
  // still leaves the space after the verb.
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
  // Surrounding whitespace is trimmed. Unset and blank values fall back to 0.1.0, and so does the
  // last, non-text value.
  const std::vector<std::pair<std::optional<std::string>, std::string>> cases = {
      {std::nullopt, "0.1.0"}, {" \t ", "0.1.0"}, {"", "0.1.0"}, {" 2.4.1\n", "2.4.1"}, {"\xff", "0.1.0"}};
  for (const auto& [value, version] : cases) {
    // A ScopedVar given nullopt unsets the variable, and each one restores the earlier value when
    // its loop pass ends.
    ScopedVar v("ORVIK_APP_VERSION", value);
    EXPECT_EQ(hi::resolve_headless_app_version(), version);
  }
}

// A download server that cannot be reached fails the pack, and the worker's
// runtime variables stay as they were.
TEST(HeadlessPack, AFailedInstallLeavesTheEnvironment) {
  orvik_test::TempDir temp;
  // The resource folder is temporary, so a failed install can write nowhere else.
  ScopedVar dir("ORVIK_RESOURCE_BASE_DIR", (temp.path() / "resources").string());
  ScopedVar base("ORVIK_RESOURCE_PACK_BASE_URL", std::string("http://127.0.0.1:9/packs"));
  ScopedVar manifest("ORVIK_UPDATE_MANIFEST_URL", std::string("http://127.0.0.1:9/latest.json"));
  ScopedVar node("ORVIK_NODE_RUNTIME_ROOT", std::string("/kept/node"));
  // .get() waits for the install future; this provider is built without a key setting.
  auto result = hi::HeadlessSkillRuntimeProvider().install_node_runtime().get();
  ASSERT_FALSE(result);
  EXPECT_FALSE(result.error().empty());
  EXPECT_EQ(orvik_runtime::common::env::get("ORVIK_NODE_RUNTIME_ROOT"), "/kept/node");
}

using orvik_test::sha256_hex;

// A signed Node pack served on 127.0.0.1 is installed once, reported on
// standard error, and the worker's environment then finds its tools; a
// second request finds it recorded and downloads nothing.
TEST(HeadlessPack, InstallsTheNodePackAndPointsTheWorkerAtIt) {
  // EnvGuard covers the variables changed through env::unset below, which no ScopedVar restores.
  runtime_test::EnvGuard env_guard;
  orvik_test::TempDir keys, work, res;
  const packs_test::MinisignKey key = packs_test::make_key(keys.path() / "k");
  packs_test::PackServer server;
  const std::string plat = orvik_runtime::resources::config::platform_id();
  const std::string n = "vendor/node/" + plat + "/node/";
  // 'f' entries are files with the given mode. 'l' entries are links, so bin/npm and bin/npx point
  // at the scripts inside the npm package.
  const std::vector<packs_test::Entry> entries = {
      {n + "bin/node", 'f', "#!/bin/sh\necho v20.0.0-test\n", 0755},
      {n + "lib/node_modules/npm/bin/npm-cli.js", 'f', "#!/bin/sh\nexit 0\n", 0755},
      {n + "lib/node_modules/npm/bin/npx-cli.js", 'f', "#!/bin/sh\nexit 0\n", 0755},
      {n + "bin/npm", 'l', "../lib/node_modules/npm/bin/npm-cli.js"},
      {n + "bin/npx", 'l', "../lib/node_modules/npm/bin/npx-cli.js"},
      {n + "node_modules/agent-browser/package.json", 'f', "{}"},
      {n + "node_modules/agent-browser/bin/agent-browser-darwin-arm64", 'f', "#!/bin/sh\nexit 0\n", 0755},
  };
  const std::filesystem::path archive = work.path() / "node.tar.gz";
  packs_test::make_archive(archive, entries, "gz");
  const std::string bytes = orvik_test::read_file(archive);
  // Files are served under the base path, then the resource version, then the platform, matching
  // the base URL set below and the resource version named in latest.json.
  const std::string prefix = "/res/3.1.0/" + plat + "/";
  server.put(prefix + "node.tar.gz", bytes);
  server.put(prefix + "node.tar.gz.minisig", packs_test::sign(key, archive));
  nlohmann::json manifest{{"version", "3.1.0"}, {"platform", plat}, {"packs", nlohmann::json::object()}};
  // The manifest records the archive's SHA-256, size and signature file name, and the manifest
  // gets its own signature file beside it.
  manifest["packs"]["node-runtime"] = {
      {"file", "node.tar.gz"}, {"sha256", sha256_hex(bytes)}, {"size", bytes.size()}, {"sig", "node.tar.gz.minisig"}};
  orvik_test::write_file(work.path() / "manifest.json", manifest.dump(2));
  server.put(prefix + "manifest.json", manifest.dump(2));
  server.put(prefix + "manifest.json.sig", packs_test::sign(key, work.path() / "manifest.json"));
  // latest.json maps app version 3.0.0 to resource version 3.1.0, which selects the /res/3.1.0/
  // path.
  server.put("/latest.json", nlohmann::json{{"version", "3.0.0"}, {"resourceVersion", "3.1.0"}}.dump());

  ScopedVar base("ORVIK_RESOURCE_PACK_BASE_URL", server.url() + "/res");
  ScopedVar update("ORVIK_UPDATE_MANIFEST_URL", server.url() + "/latest.json");
  // The surrounding spaces are trimmed, so the app version reads as 3.0.0 and matches latest.json.
  ScopedVar version("ORVIK_APP_VERSION", std::string(" 3.0.0 "));
  ScopedVar dir("ORVIK_RESOURCE_BASE_DIR", res.path().string());
  orvik_runtime::common::env::unset("ORVIK_NODE_RUNTIME_ROOT");
  // The toolchain is absent before the install, so readiness afterwards comes from this install.
  ASSERT_FALSE(orvik_runtime::runtime::bundled_node_toolchain_ready());

  testing::internal::CaptureStderr();
  auto installed = hi::HeadlessSkillRuntimeProvider(key.setting).install_node_runtime().get();
  const std::string err = testing::internal::GetCapturedStderr();
  ASSERT_TRUE(installed) << installed.error() << "\n" << err;
  // Progress reports reach standard error one line each, starting with a download report at 0%.
  EXPECT_NE(err.find("[resource-packs] downloading node-runtime 0%\n"), std::string::npos) << err;
  EXPECT_NE(err.find("[resource-packs] extracting node-runtime\n"), std::string::npos) << err;
  EXPECT_NE(err.find("[resource-packs] validating node-runtime\n"), std::string::npos) << err;
  EXPECT_TRUE(orvik_runtime::runtime::bundled_node_toolchain_ready());
  // n ends in a slash, so parent_path only drops the empty last part, and the root is the …/node
  // folder itself.
  EXPECT_EQ(orvik_runtime::common::env::get("ORVIK_NODE_RUNTIME_ROOT"),
            (res.path() / "packs/node-runtime/3.1.0" / n).parent_path().string());

  // Recorded: nothing is downloaded again, and the environment is applied anew.
  orvik_runtime::common::env::unset("ORVIK_NODE_RUNTIME_ROOT");
  // Only archive requests are counted; the signature path ends in .minisig and is not.
  const size_t archive_fetches = [&] {
    size_t c = 0;
    for (const auto& p : server.requests()) c += p.ends_with("node.tar.gz");
    return c;
  }();
  // The installer is called directly; a recorded pack sets the environment again with no fetch,
  // and the count below proves it.
  auto again = hi::HeadlessRuntimeInstaller(key.setting).ensure_node_runtime().get();
  ASSERT_TRUE(again) << again.error();
  size_t after = 0;
  for (const auto& p : server.requests()) after += p.ends_with("node.tar.gz");
  EXPECT_EQ(after, archive_fetches);
  EXPECT_TRUE(orvik_runtime::runtime::bundled_node_toolchain_ready());

  // Recorded but broken: still nothing is fetched, and the skill's Node check
  // reports that the tools are missing.
  std::filesystem::remove(res.path() / "packs/node-runtime/3.1.0" / n / "lib/node_modules/npm/bin/npx-cli.js");
  std::filesystem::remove(res.path() / "packs/node-runtime/3.1.0" / n / "bin/npx");
  orvik_runtime::common::env::unset("ORVIK_NODE_RUNTIME_ROOT");
  hi::HeadlessSkillRuntimeProvider provider(key.setting);
  testing::internal::CaptureStderr();
  auto broken = orvik_runtime::skills::scripts::ensure_node_runtime(provider);
  // This call's progress output is captured and thrown away.
  testing::internal::GetCapturedStderr();
  ASSERT_FALSE(broken);
  EXPECT_EQ(broken.error(), "Node.js runtime is installed, but required commands (node/npm/npx) are not available.");
  size_t last = 0;
  for (const auto& p : server.requests()) last += p.ends_with("node.tar.gz");
  EXPECT_EQ(last, archive_fetches);
}

class HeadlessInstaller : public skills_test::SkillsTest {};

TEST_F(HeadlessInstaller, PassesTheRequirementResultOn) {
  auto installer = hi::headless_runtime_installer();
  const auto skill = user_skill("plain", skill_md("plain"));
  // A skill without skill-deps.json succeeds with false, meaning nothing was installed.
  auto nothing = installer->install_skill_requirements("plain").get();
  ASSERT_TRUE(nothing) << nothing.error();
  EXPECT_FALSE(*nothing);

  // The unsupported-runtime error from the folder install comes through unchanged.
  orvik_test::write_file(skill / "skill-deps.json", R"({"runtime": ["cobol"]})");
  auto failed = installer->install_skill_requirements("plain").get();
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error(), "Unsupported runtime in skill-deps.json: cobol (supported: node/python/video family)");
}

}  // namespace
