// A home folder and a configuration folder of their own for each test, with
// helpers that lay out skill folders on disk.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "common/env.h"
#include "support/temp_dir.h"

namespace skills_test {

// Members are initialised in declaration order, so temp_ exists before home_ and config_ are
// derived from it, and both paths exist before the three ScopedVar members are built from their
// strings.
class SkillsTest : public ::testing::Test {
 protected:
  SkillsTest()
      : home_(temp_.path() / "home"),
        config_(temp_.path() / "config"),
        home_var_("HOME", home_.string()),
        config_var_("ORVIK_CONFIG_DIR", config_.string()),
        secret_var_("ORVIK_MACHINE_SECRET", std::string("machine-secret-skills")) {
    // Only the home folder is made here; the configuration folder is not created by the
    // constructor.
    std::filesystem::create_directories(home_);
  }

  // Skills live under HOME/.orvik/skills, so pointing HOME at home_ keeps every skill inside this
  // test's folder.
  std::filesystem::path root() const { return home_ / ".orvik" / "skills"; }
  std::filesystem::path builtin_root() const { return root() / ".builtin"; }

  // A SKILL.md with the given front-matter lines (after name and description).
  static std::string skill_md(const std::string& name, const std::string& extra = "",
                              const std::string& body = "Do the thing.") {
    // skill_md("a") gives "---\nname: a\ndescription: About a\n---\nDo the thing.\n"; each line of
    // extra must end in "\n" itself, because it sits right before the closing "---".
    return "---\nname: " + name + "\ndescription: About " + name + "\n" + extra + "---\n" + body + "\n";
  }

  // The folder name and the name inside content are independent, so a test can lay out a skill
  // whose folder and front matter disagree.
  std::filesystem::path user_skill(const std::string& folder, const std::string& content) const {
    orvik_test::write_file(root() / folder / "SKILL.md", content);
    return root() / folder;
  }
  // A built-in skill always gets a folder named after the skill itself.
  std::filesystem::path builtin_skill(const std::string& name, const std::string& extra = "") const {
    orvik_test::write_file(builtin_root() / name / "SKILL.md", skill_md(name, extra));
    return builtin_root() / name;
  }
  void write_policy(const std::string& json) const { orvik_test::write_file(config_ / "skill_policy.json", json); }

  orvik_test::TempDir temp_;
  std::filesystem::path home_;
  std::filesystem::path config_;
  orvik_runtime::common::env::ScopedVar home_var_;
  orvik_runtime::common::env::ScopedVar config_var_;
  orvik_runtime::common::env::ScopedVar secret_var_;
};

}  // namespace skills_test
