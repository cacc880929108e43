// Runs the built-in skills' own scripts as the model would: the row's files
// are written from the program's table into a temporary skill folder, and
// node or python3 runs them there.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/process.h"
#include "skills/builtin.h"
#include "support/child.h"
#include "support/temp_dir.h"

namespace builtin_scripts_test {

class BuiltinScriptsTest : public ::testing::Test {
 protected:
  // Writes SKILL.md, scripts/ and references/ of one row, as the desktop
  // application provisions them, and gives the folder.
  std::filesystem::path provision(const std::string& name) {
    const auto* row = orvik_runtime::skills::find_builtin_skill(name);
    EXPECT_NE(row, nullptr) << name;
    const auto dir = temp_.path() / "skills" / name;
    if (!row) return dir;
    orvik_test::write_file(dir / "SKILL.md", std::string(row->skill_md));
    for (const auto& f : row->scripts) orvik_test::write_file(dir / "scripts" / f.name, std::string(f.text));
    for (const auto& f : row->references) orvik_test::write_file(dir / "references" / f.name, std::string(f.text));
    return dir;
  }

  static std::filesystem::path fixture(const std::string& file) {
    return std::filesystem::path(ORVIK_SOURCE_DIR) / "tests/skills/builtin_scripts/fixtures" / file;
  }

  std::filesystem::path work(const std::string& file) const { return temp_.path() / file; }

  // Runs a program with the test's folder as working directory; `env`, when
  // given, is the child's whole environment.
  orvik_runtime::common::ProcessOutput run(std::vector<std::string> argv,
                                           std::optional<std::vector<std::string>> env = std::nullopt) const {
    std::vector<std::string> wrapped = {"sh", "-c", "cd \"$0\" && exec \"$@\"", temp_.path().string()};
    wrapped.insert(wrapped.end(), argv.begin(), argv.end());
    return orvik_test::run(wrapped, "", std::move(env));
  }

  // Runs node and fails the test with its output when it does not succeed.
  void node_ok(std::vector<std::string> argv) const {
    argv.insert(argv.begin(), "node");
    auto r = run(argv);
    ASSERT_EQ(r.exit_code, 0) << r.stdout_data << r.stderr_data;
  }

  orvik_test::TempDir temp_;
};

}  // namespace builtin_scripts_test
