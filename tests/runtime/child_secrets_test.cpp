// No child that the worker starts sees the worker's secret variables. Each
// kind of child (pip, the pure-Python route's download and install, npm, a
// runtime's version probe, the Python pack's import probe, and the child
// runner itself with every way of giving it an environment) is started with
// a stand-in program that writes its whole environment to a log.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "common/child_env.h"
#include "common/env.h"
#include "common/process.h"
#include "pack_fixtures.h"
#include "resources/readiness.h"
#include "runtime/dependencies.h"
#include "skills/scripts_python_guard.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
namespace common = orvik_runtime::common;
namespace rt = orvik_runtime::runtime;
using common::env::ScopedVar;
using orvik_test::TempDir;
using runtime_test::make_script;

namespace {

constexpr const char* kMarker = "ORVIK_CHILD_ENV_MARKER=inherited";
// The worker's secrets, named here rather than taken from the list under
// test, so that a name missing from that list shows as a leak.
const std::vector<std::string> kSecrets = {"ORVIK_MACHINE_SECRET", "ORVIK_PRIVACY_RECEIPT_SECRET"};

class ChildSecretsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const auto& name : kSecrets) {
      secrets_.push_back(std::make_unique<ScopedVar>(name, secret_value(name)));
    }
    marker_ = std::make_unique<ScopedVar>("ORVIK_CHILD_ENV_MARKER", "inherited");
    common::env::set("PATH", (tmp_ / "bin").string() + ":/usr/bin:/bin");
    common::env::unset("ORVIK_PYTHON_BIN");
    common::env::unset("ORVIK_PYTHON_VENV");
    common::env::set("HOME", (tmp_ / "home").string());
    fs::create_directories(tmp_ / "logs");
  }

  static std::string secret_value(const std::string& name) { return "secret-value-of-" + name; }

  // A stand-in program that appends its environment to its own log, then
  // runs `then`.
  fs::path stand_in(const fs::path& path, const std::string& then = "exit 0\n") {
    make_script(path, "{ env; echo ----; } >> '" + log_of(path).string() + "'\n" + then);
    return path;
  }
  fs::path log_of(const fs::path& program) const {
    std::string name = program.lexically_relative(tmp_.path()).string();
    std::replace(name.begin(), name.end(), '/', '_');
    return tmp_ / "logs" / name;
  }

  // Each environment the program was started with (it may run several times).
  std::vector<std::string> environments_of(const fs::path& program) const {
    std::vector<std::string> out;
    std::error_code ec;
    if (!fs::exists(log_of(program), ec)) return out;
    const std::string text = orvik_test::read_file(log_of(program));
    size_t start = 0;
    for (size_t end; (end = text.find("----\n", start)) != std::string::npos; start = end + 5) {
      out.push_back(text.substr(start, end - start));
    }
    return out;
  }

  // The program ran `times` times, each time with the inherited marker and
  // without any secret's name or value.
  void expect_no_secrets(const fs::path& program, size_t times, const std::string& kind) {
    SCOPED_TRACE(kind);
    const auto envs = environments_of(program);
    ASSERT_EQ(envs.size(), times) << "the stand-in did not run as often as expected";
    for (const auto& env : envs) {
      EXPECT_NE(env.find(kMarker), std::string::npos) << env;
      for (const auto& name : kSecrets) {
        EXPECT_EQ(env.find(name), std::string::npos) << env;
        EXPECT_EQ(env.find(secret_value(name)), std::string::npos) << env;
      }
    }
  }

  runtime_test::EnvGuard guard_;
  TempDir tmp_;
  std::vector<std::unique_ptr<ScopedVar>> secrets_;
  std::unique_ptr<ScopedVar> marker_;
};

TEST_F(ChildSecretsTest, TheListNamesTheMachineAndReceiptSecrets) {
  const auto& names = common::env::worker_secret_variables();
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), std::set<std::string>(kSecrets.begin(), kSecrets.end()));
}

TEST_F(ChildSecretsTest, PipInstallsSeeNoSecret) {
  const fs::path python = stand_in(tmp_ / "bin/python3");
  common::env::set("ORVIK_PYTHON_VENV", (tmp_ / "venv").string());
  fs::create_directories(tmp_ / "venv/bin");

  auto packages = rt::install_pip_packages({"six"}).get();
  ASSERT_TRUE(packages) << packages.error();
  orvik_test::write_file(tmp_ / "requirements.txt", "six\n");
  auto file = rt::install_pip_requirements_file(tmp_ / "requirements.txt").get();
  ASSERT_TRUE(file) << file.error();
  expect_no_secrets(python, 2, "pip install");
}

TEST_F(ChildSecretsTest, PurePythonDownloadAndInstallSeeNoSecret) {
  const fs::path python = stand_in(tmp_ / "bin/python3");
  namespace guard = orvik_runtime::skills::scripts_python_guard;
  auto r = guard::install_pure_python_with_pip(std::nullopt, {"six"}).get();
  ASSERT_TRUE(r) << r.error();
  expect_no_secrets(python, 2, "pip download, then pip install");
}

TEST_F(ChildSecretsTest, NpmInstallsAndTheVersionProbeSeeNoSecret) {
  const fs::path root = tmp_ / "node-root";
  const fs::path node = stand_in(root / "bin/node", "echo v20.0.0\n");
  const fs::path npm = stand_in(root / "bin/npm");
  stand_in(root / "bin/npx");
  common::env::set("ORVIK_NODE_RUNTIME_ROOT", root.string());
  fs::create_directories(tmp_ / "project");

  auto project = rt::install_npm_project(tmp_ / "project", {}).get();
  ASSERT_TRUE(project) << project.error();
  auto packages = rt::install_npm_packages(tmp_ / "project", {"left-pad"}, {}).get();
  ASSERT_TRUE(packages) << packages.error();
  expect_no_secrets(npm, 2, "npm install");
  // Each install first checks the Node runtime with "--version".
  expect_no_secrets(node, 2, "node --version");
}

TEST_F(ChildSecretsTest, PythonPackImportProbeSeesNoSecret) {
  const fs::path python =
      stand_in(tmp_ / "pack/vendor/python/macos/venv/bin/python", "echo ORVIK_PYTHON_CORE_IMPORTS_OK\n");
  EXPECT_EQ(orvik_runtime::resources::readiness::resolved_python_pack_detail(tmp_ / "pack"), std::nullopt);
  expect_no_secrets(python, 1, "import probe");
}

// The runner removes the secrets from every environment it is given: its
// default, one the caller copied from the worker's own, and one edited
// through child_env.
TEST_F(ChildSecretsTest, TheChildRunnerNeverPassesASecretOn) {
  const fs::path program = stand_in(tmp_ / "bin/print-env");
  common::ProcessSpec by_default;
  by_default.argv = {program.string()};
  common::ProcessSpec copied;
  copied.argv = {program.string()};
  copied.env = common::env::snapshot();
  ASSERT_NE(std::find(copied.env->begin(), copied.env->end(),
                      "ORVIK_MACHINE_SECRET=" + secret_value("ORVIK_MACHINE_SECRET")),
            copied.env->end());
  common::ProcessSpec edited;
  edited.argv = {program.string()};
  common::child_env::set(edited, "EXTRA", "1");
  for (const auto& name : kSecrets) {
    edited.env->push_back(name + "=" + secret_value(name));  // even when put back by hand
  }
  for (const auto* spec : {&by_default, &copied, &edited}) {
    auto out = common::run_process(*spec);
    ASSERT_TRUE(out) << out.error();
    EXPECT_EQ(out->exit_code, 0);
  }
  expect_no_secrets(program, 3, "run_process");
}

}  // namespace
