/*
 * Tests how built-in skills are switched on or off. Each check reads skill_policy.json from the
 * fixture's configuration folder again and applies its builtinSkillOverrides map, or the older
 * disabledBuiltinSkills list when that map is absent, to built-in names only. When the file is
 * missing, malformed or unreadable, each skill falls back to its compiled default, and every check
 * reports the failure on stderr. ensure_skill_enabled turns a disabled built-in into an error, and
 * BuiltinEnablement applies an override table given in code.
 */
#include "skills/enablement.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "skills_fixture.h"

namespace sk = orvik_runtime::skills;
using skills_test::SkillsTest;

// With no policy file, the three skills named here are off, while other built-ins and unknown
// names are on. A missing file is not reported, so stderr stays empty.
TEST_F(SkillsTest, DefaultsWithoutPolicyFile) {
  testing::internal::CaptureStderr();
  EXPECT_FALSE(sk::is_builtin_skill_disabled("skill-creator"));
  EXPECT_TRUE(sk::is_builtin_skill_disabled("video-compose"));
  EXPECT_TRUE(sk::is_builtin_skill_disabled("google-analytics-analyst"));
  EXPECT_TRUE(sk::is_builtin_skill_disabled("meta-ads-operator"));
  EXPECT_FALSE(sk::is_builtin_skill_disabled("my-own-skill"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  // Reading the policy creates the configuration folder.
  EXPECT_TRUE(std::filesystem::is_directory(config_));
  EXPECT_EQ(sk::skill_policy_path().value(), config_ / "skill_policy.json");
}

TEST_F(SkillsTest, OverridesTakeEffectAtTheNextCheck) {
  // "Pptx" differs in case from the built-in pptx, so it matches nothing. "my-skill" is not a
  // built-in, so its override is ignored.
  write_policy(R"({"builtinSkillOverrides":{"video-compose":true,"docx":false,"my-skill":false,"Pptx":false}})");
  EXPECT_FALSE(sk::is_builtin_skill_disabled("video-compose"));
  EXPECT_TRUE(sk::is_builtin_skill_disabled("docx"));
  EXPECT_FALSE(sk::is_builtin_skill_disabled("pptx"));  // names are case-sensitive
  EXPECT_FALSE(sk::is_builtin_skill_disabled("my-skill"));
  // The policy is read at each check, so rewriting it with an empty map brings back the defaults
  // at once.
  write_policy(R"({"builtinSkillOverrides":{}})");
  EXPECT_TRUE(sk::is_builtin_skill_disabled("video-compose"));
  EXPECT_FALSE(sk::is_builtin_skill_disabled("docx"));
}

TEST_F(SkillsTest, OlderDisabledListCountsOnlyWithoutOverrides) {
  // The older list counts only when builtinSkillOverrides is absent or null. An empty map, or one
  // naming other skills, leaves docx at its default of enabled. The unknown "nope" does not stop
  // the list from applying.
  const std::pair<std::string, bool> cases[] = {
      {R"({"disabledBuiltinSkills":["docx","nope"]})", true},
      {R"({"builtinSkillOverrides":null,"disabledBuiltinSkills":["docx"]})", true},
      {R"({"builtinSkillOverrides":{},"disabledBuiltinSkills":["docx"]})", false},
      {R"({"builtinSkillOverrides":{"pptx":false},"disabledBuiltinSkills":["docx"]})", false},
      {R"({"other":1,"disabledBuiltinSkills":null})", false},
  };
  for (const auto& [json, disabled] : cases) {
    write_policy(json);
    EXPECT_EQ(sk::is_builtin_skill_disabled("docx"), disabled) << json;
  }
}

TEST_F(SkillsTest, MalformedPolicyFilesFallBackToDefaults) {
  const std::string p = "[skills] Failed to parse skill_policy.json, falling back to per-skill defaults: ";
  const std::pair<std::string, std::string> cases[] = {
      {"42", p + "invalid type: integer `42`, expected struct SkillPolicyFile at line 1 column 2\n"},
      {R"("text")", p + "invalid type: string, expected struct SkillPolicyFile at line 1 column 6\n"},
      {R"({"builtinSkillOverrides":{"docx":false})", p + "EOF while parsing an object at line 1 column 39\n"},
      {R"({"disabledBuiltinSkills":[],"disabledBuiltinSkills":[]})",
       p + "duplicate field `disabledBuiltinSkills` at line 1 column 51\n"},
      {R"({"builtinSkillOverrides":{"docx":"no"}})",
       p + "invalid type: string, expected a boolean at line 1 column 25\n"},
      {R"({"builtinSkillOverrides":["docx"]})", p + "invalid type: sequence, expected a map at line 1 column 25\n"},
  };
  // For every malformed file, docx keeps its default of on and video-compose its default of off.
  for (const auto& [json, line] : cases) {
    write_policy(json);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(sk::is_builtin_skill_disabled("docx")) << json;
    EXPECT_TRUE(sk::is_builtin_skill_disabled("video-compose")) << json;
    // Each of the two checks prints the same line, so the captured text holds it twice.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), line + line) << json;
  }
}

// A policy that cannot be read leaves the defaults in force; a FIFO or a
// device in its place is refused at once rather than waited on or read on.
TEST_F(SkillsTest, UnreadablePolicyIsReportedByFileName) {
  namespace fs = std::filesystem;
  const fs::path policy = config_ / "skill_policy.json";
  const std::vector<std::pair<std::function<void()>, std::string>> cases = {
      {[&] { fs::create_directories(policy); }, "Is a directory (os error 21)"},
      {[&] { ASSERT_EQ(::mkfifo(policy.c_str(), 0600), 0); }, "not a regular file"},
      {[&] { fs::create_symlink("/dev/zero", policy); }, "not a regular file"},
      {[&] {
         orvik_test::write_file(policy, "{}");
         fs::resize_file(policy, sk::kMaxSkillPolicyBytes + 1);
       },
       "file is larger than 1048576 bytes"},
  };
  for (const auto& [make, reason] : cases) {
    SCOPED_TRACE(reason);
    // Creating config_ first lets make() put an object at the policy path before any check has
    // created the folder.
    fs::create_directories(config_);
    make();
    testing::internal::CaptureStderr();
    EXPECT_TRUE(sk::is_builtin_skill_disabled("video-compose"));
    EXPECT_FALSE(sk::is_builtin_skill_disabled("docx"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[skills] Failed to read skill_policy.json: " + reason + "\n[skills] Failed to read skill_policy.json: " +
                  reason + "\n");
    // remove_all clears whatever the case left, a directory included, so the next case starts from
    // an empty path.
    fs::remove_all(policy);
  }
}

TEST_F(SkillsTest, EnsureSkillEnabled) {
  write_policy(R"({"builtinSkillOverrides":{"docx":false}})");
  // The name is trimmed both for the lookup and in the message. Only built-in names can be
  // disabled, so a user skill, or even an invalid name, passes.
  EXPECT_EQ(sk::ensure_skill_enabled("  docx \n").error(), "Skill 'docx' is disabled in settings.");
  EXPECT_EQ(sk::ensure_skill_enabled("video-compose").error(), "Skill 'video-compose' is disabled in settings.");
  EXPECT_TRUE(sk::ensure_skill_enabled("pptx"));
  EXPECT_TRUE(sk::ensure_skill_enabled("my-user-skill"));
  EXPECT_TRUE(sk::ensure_skill_enabled("../not a skill"));
}

TEST(BuiltinEnablement, TrimsTheName) {
  // The table covers docx only. meta-ads-operator still falls back to its compiled default of off,
  // and names that are not built-in are on.
  sk::BuiltinEnablement e({{"docx", false}});
  EXPECT_FALSE(e.is_enabled(" docx "));
  EXPECT_TRUE(e.is_enabled(" pptx"));
  EXPECT_FALSE(e.is_enabled("meta-ads-operator"));
  EXPECT_TRUE(e.is_enabled("anything"));
}
