// Runs the built-in skills' own scripts as the model would: the row's files
// are written from the program's table into a temporary skill folder, and
// node or python3 runs them there.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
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
    return run_in(temp_.path(), std::move(argv), std::move(env));
  }
  orvik_runtime::common::ProcessOutput run_in(const std::filesystem::path& dir, std::vector<std::string> argv,
                                              std::optional<std::vector<std::string>> env = std::nullopt) const {
    std::vector<std::string> wrapped = {"sh", "-c", "cd \"$0\" && exec \"$@\"", dir.string()};
    wrapped.insert(wrapped.end(), argv.begin(), argv.end());
    return orvik_test::run(wrapped, "", std::move(env));
  }

  // Runs node and fails the test with its output when it does not succeed.
  void node_ok(std::vector<std::string> argv) const {
    argv.insert(argv.begin(), "node");
    auto r = run(argv);
    ASSERT_EQ(r.exit_code, 0) << r.stdout_data << r.stderr_data;
  }

  // Rewrites `package` with Python's zipfile, one copy per job line (see
  // fixtures/edit_zip.py); fails the test when a job cannot be done.
  void edit_zip(const std::filesystem::path& package, const std::string& jobs) const {
    auto r = orvik_test::run({"python3", fixture("edit_zip.py").string(), package.string()}, jobs);
    ASSERT_EQ(r.exit_code, 0) << r.stderr_data;
  }

  // Debian's interpreter, where python3-lxml and python3-docx are installed;
  // they read the packages as the user's tools would.
  static constexpr const char* kReaderPython = "/usr/bin/python3";
  static std::string missing_readers() {
    auto r = orvik_test::run({"sh", "-c", std::string(kReaderPython) + " -c 'import lxml, docx' 2>&1"});
    if (r.exit_code == 0) return "";
    return "the readers python3-lxml and python3-docx are missing (" + r.stdout_data +
           "); install them: apt-get install python3-lxml python3-docx (scripts/deps.sh)";
  }

  // What lxml (every XML part) and, for a .docx, python-docx say about each
  // file: "lxml ok" or "lxml refused: ...", "python-docx ok" or "... refused".
  std::map<std::string, std::string> reader_verdicts(const std::vector<std::filesystem::path>& files) const {
    std::vector<std::string> argv = {kReaderPython, fixture("read_package.py").string(), "verdicts"};
    for (const auto& f : files) argv.push_back(f.string());
    auto r = run(argv);
    EXPECT_EQ(r.exit_code, 0) << r.stderr_data;
    std::map<std::string, std::string> out;
    std::size_t at = 0;
    for (std::size_t end; (end = r.stdout_data.find('\n', at)) != std::string::npos; at = end + 1) {
      const std::string line = r.stdout_data.substr(at, end - at);
      const auto tab = line.find('\t');
      out[std::filesystem::path(line.substr(0, tab)).filename().string()] = line.substr(tab + 1);
    }
    return out;
  }
  static bool readers_refuse(const std::string& verdict) { return verdict.find("refused") != std::string::npos; }

  // What a reader sees in the file (fixtures/read_package.py facts).
  nlohmann::json package_facts(const std::filesystem::path& file) const {
    auto r = run({kReaderPython, fixture("read_package.py").string(), "facts", file.string()});
    EXPECT_EQ(r.exit_code, 0) << r.stderr_data;
    return nlohmann::json::parse(r.stdout_data, nullptr, false);
  }

  orvik_test::TempDir temp_;
};

}  // namespace builtin_scripts_test
