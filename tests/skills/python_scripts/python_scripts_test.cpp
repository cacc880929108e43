// The built-in skills' Python scripts as the program ships them: the rows
// are provisioned from the table into a temporary skill folder, every script
// there compiles, and each row's test module (Python's unittest, beside this
// file) exercises the scripts' offline parts against that folder.
#include <gtest/gtest.h>

#include "../builtin_scripts/scripts_fixture.h"

namespace fs = std::filesystem;
using builtin_scripts_test::BuiltinScriptsTest;

namespace {

class PythonScriptsTest : public BuiltinScriptsTest {
 protected:
  void SetUp() override { ORVIK_REQUIRE_PEER(orvik_test::missing_program("python3", "Debian package python3")); }

  // Runs one test module with the row's folder in ORVIK_SKILL_DIR, this
  // tree's desktop launcher in ORVIK_DESKTOP_CLI and a home folder of the
  // test's own, so nothing reaches the user's files.
  void run_module(const std::string& row, const std::string& module) {
    const fs::path skill = provision(row);
    const fs::path home = work("home");
    fs::create_directories(home);
    const fs::path tests = fs::path(ORVIK_SOURCE_DIR) / "tests/skills/python_scripts";
    auto r = run({"env", "ORVIK_SKILL_DIR=" + skill.string(), "HOME=" + home.string(), "PYTHONDONTWRITEBYTECODE=1",
                  "ORVIK_DESKTOP_CLI=" + orvik_test::built_program("desktop-cli/orvik-desktop-cli").string(),
                  "PYTHONPATH=" + tests.string(), "python3", (tests / module).string()});
    EXPECT_EQ(r.exit_code, 0) << r.stdout_data << r.stderr_data;
    EXPECT_NE(r.stderr_data.find("\nOK"), std::string::npos) << r.stderr_data;
  }
};

}  // namespace

TEST_F(PythonScriptsTest, EveryScriptCompiles) {
  int compiled = 0;
  for (const auto& row : orvik_runtime::skills::builtin_skills()) {
    // The byte code goes to the test's folder, not beside the scripts.
    std::vector<std::string> argv = {"env", "PYTHONPYCACHEPREFIX=" + work("pycache").string(), "python3", "-m",
                                     "py_compile"};
    const std::size_t fixed = argv.size();
    const fs::path skill = provision(std::string(row.name));
    for (const auto& f : row.scripts) {
      if (!std::string_view(f.name).ends_with(".py")) continue;
      argv.push_back((skill / "scripts" / f.name).string());
      ++compiled;
    }
    if (argv.size() == fixed) continue;
    auto r = run(argv);
    EXPECT_EQ(r.exit_code, 0) << row.name << ": " << r.stderr_data;
  }
  // batch-automation 2, google-analytics-analyst 2, meta-ads-operator 5.
  EXPECT_EQ(compiled, 9);
}

TEST_F(PythonScriptsTest, BatchAutomation) { run_module("batch-automation", "test_batch_automation.py"); }

TEST_F(PythonScriptsTest, GoogleAnalyticsAnalyst) {
  run_module("google-analytics-analyst", "test_google_analytics.py");
}

TEST_F(PythonScriptsTest, MetaAdsOperator) { run_module("meta-ads-operator", "test_meta_ads.py"); }
