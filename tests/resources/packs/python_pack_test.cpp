// A python-core pack as a release would ship it: a virtual environment made
// by the real `python3 -m venv` (its interpreter link is absolute, naming the
// machine it was made on), a distribution folder, packed by the real `tar`,
// signed by the real `minisign`, and served on 127.0.0.1 behind redirects,
// the release manifest that names its resource version included.
// A separate process installs it with the runtime packs' own checks, so the
// readiness probe runs the real interpreter.
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "common/env.h"
#include "common/text.h"
#include "packs_fixture.h"
#include "resources/config.h"
#include "resources/extract_fs.h"
#include "resources/readiness.h"
#include "support/digest.h"

namespace {

namespace fs = std::filesystem;
using namespace orvik_runtime::resources;

using orvik_test::sha256_hex;

std::string python3(const std::string& code) {
  auto out = orvik_test::run({"python3", "-c", code});
  EXPECT_EQ(out.exit_code, 0) << out.stderr_data;
  return std::string(orvik_runtime::common::trim(out.stdout_data));
}

// The first link of the venv's bin folder whose stored target is absolute.
std::optional<std::pair<fs::path, fs::path>> absolute_link(const fs::path& bin) {
  for (const auto& e : fs::directory_iterator(bin)) {
    if (e.is_symlink() && fs::read_symlink(e.path()).is_absolute()) {
      return std::make_pair(e.path().filename(), fs::read_symlink(e.path()));
    }
  }
  return std::nullopt;
}

TEST(PythonPack, AVirtualEnvironmentBehindRedirectsInstallsAndIsReady) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("python3", "Debian packages python3 and python3-venv"));
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("minisign", "Debian package minisign"));
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("tar", "Debian package tar"));
  orvik_test::TempDir work, res, home;
  const packs_test::MinisignKey key = packs_test::make_key(work / "key");

  // The pack's tree: vendor/python/macos/{venv, python/cpython}.
  const fs::path tree = work / "tree";
  const fs::path p = tree / "vendor/python/macos";
  auto venv = orvik_test::run({"python3", "-m", "venv", "--without-pip", (p / "venv").string()});
  ASSERT_EQ(venv.exit_code, 0) << venv.stderr_data;
  const auto interpreter_link = absolute_link(p / "venv/bin");
  ASSERT_TRUE(interpreter_link) << "python3 -m venv made no absolute interpreter link";
  // One start of python3 for both facts (a version-manager shim is slow).
  const std::string facts =
      python3("import os, sys; print('%d.%d' % sys.version_info[:2]); print(os.path.realpath(sys.executable))");
  const std::string version = facts.substr(0, facts.find('\n'));
  const std::string real_python = facts.substr(facts.find('\n') + 1);
  fs::create_directories(p / "python/cpython/bin");
  fs::create_symlink(real_python, p / "python/cpython/bin/python3");
  fs::create_symlink("python3", p / "python/cpython/bin/python");
  const fs::path site = p / "venv" / ("lib/python" + version) / "site-packages";
  for (const char* m : {"duckdb", "bs4", "docx", "pptx", "openpyxl", "pdfplumber", "pypdf", "pypdfium2",
                        "hwp_hwpx_parser", "reportlab", "matplotlib"}) {
    orvik_test::write_file(site / (std::string(m) + ".py"), "");
  }
  const fs::path archive = work / "python-core.tar.gz";
  auto packed = orvik_test::run({"tar", "-C", tree.string(), "-czf", archive.string(), "."});
  ASSERT_EQ(packed.exit_code, 0) << packed.stderr_data;

  // Every file of the release sits on a file host behind a redirect; the
  // archive behind two.
  packs_test::PackServer server;
  const std::string plat = config::platform_id();
  const std::string prefix = "/res/7.0.0/" + plat + "/";
  const std::string bytes = orvik_test::read_file(archive);
  nlohmann::json manifest{{"version", "7.0.0"}, {"platform", plat}, {"packs", nlohmann::json::object()}};
  manifest["packs"]["python-core"] = {{"file", "python-core.tar.gz"},
                                      {"sha256", sha256_hex(bytes)},
                                      {"size", bytes.size()},
                                      {"sig", "python-core.tar.gz.minisig"}};
  orvik_test::write_file(work / "manifest.json", manifest.dump(2));
  const std::map<std::string, std::string> files = {
      {"manifest.json", manifest.dump(2)},
      {"manifest.json.sig", packs_test::sign(key, work / "manifest.json")},
      {"python-core.tar.gz", bytes},
      {"python-core.tar.gz.minisig", packs_test::sign(key, archive)}};
  for (const auto& [name, body] : files) {
    server.put("/host/" + name, body);
    server.redirect(prefix + name, server.url() + "/host/" + name, name == "manifest.json" ? 301 : 302);
  }
  server.redirect(prefix + "python-core.tar.gz", "/hop/python-core.tar.gz", 307);
  server.redirect("/hop/python-core.tar.gz", "/host/python-core.tar.gz", 302);
  // The release manifest, also behind a redirect, names the resource version.
  server.put("/host/latest.json", nlohmann::json{{"version", "7.0.0-app"}, {"resourceVersion", "7.0.0"}}.dump());
  server.redirect("/latest.json", "/host/latest.json", 302);

  auto env = orvik_runtime::common::env::snapshot();
  std::erase_if(env, [](const std::string& kv) {
    return kv.starts_with("HOME=") || kv.starts_with("ORVIK_") || kv.starts_with("PYTHON");
  });
  env.push_back("HOME=" + home.path().string());
  env.push_back("ORVIK_RESOURCE_PACK_BASE_URL=" + server.url() + "/res");
  env.push_back("ORVIK_UPDATE_MANIFEST_URL=" + server.url() + "/latest.json");
  auto out = orvik_test::run({orvik_test::built_program("tests/resources/packs/packs_install_child").string(),
                              res.path().string(), "7.0.0-app", key.setting, "runtime"},
                             "", env);
  const fs::path root = res / "packs/python-core/7.0.0";
  ASSERT_EQ(out.exit_code, 0) << out.stdout_data << out.stderr_data;
  EXPECT_EQ(out.stdout_data, "ok\npython_root=" + root.string() + "\n") << out.stderr_data;
  EXPECT_EQ(server.count("/host/python-core.tar.gz"), 1u);
  EXPECT_EQ(server.count("/hop/python-core.tar.gz"), 1u);

  // The interpreter link is as the archive stored it, and the pack stays
  // ready for later checks.
  const fs::path installed_venv = root / "vendor/python/macos/venv";
  EXPECT_EQ(fs::read_symlink(installed_venv / "bin" / interpreter_link->first), interpreter_link->second);
  EXPECT_EQ(fs::read_symlink(root / "vendor/python/macos/python/cpython/bin/python3"), fs::path(real_python));
  orvik_runtime::common::env::ScopedVar home_var("HOME", home.path().string());
  testing::internal::CaptureStderr();
  const auto detail = readiness::pack_ready_detail("python-core", root);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(detail, std::nullopt) << err;
  auto state = nlohmann::json::parse(orvik_test::read_file(res / "state.json"));
  EXPECT_EQ(state["packs"]["python-core"]["sha256"], sha256_hex(bytes));

  // The python-core pack is sealed against writes; unseal it for clean-up.
  (void)extract_fs::remove_dir_all_if_exists(res / "packs");
}

}  // namespace
