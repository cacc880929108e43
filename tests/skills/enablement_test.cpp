#include "skills/enablement.h"

#include <gtest/gtest.h>

#include "skills_fixture.h"

namespace sk = orvik_runtime::skills;
using skills_test::SkillsTest;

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
  write_policy(R"({"builtinSkillOverrides":{"video-compose":true,"docx":false,"my-skill":false,"Pptx":false}})");
  EXPECT_FALSE(sk::is_builtin_skill_disabled("video-compose"));
  EXPECT_TRUE(sk::is_builtin_skill_disabled("docx"));
  EXPECT_FALSE(sk::is_builtin_skill_disabled("pptx"));  // names are case-sensitive
  EXPECT_FALSE(sk::is_builtin_skill_disabled("my-skill"));
  write_policy(R"({"builtinSkillOverrides":{}})");
  EXPECT_TRUE(sk::is_builtin_skill_disabled("video-compose"));
  EXPECT_FALSE(sk::is_builtin_skill_disabled("docx"));
}

TEST_F(SkillsTest, OlderDisabledListCountsOnlyWithoutOverrides) {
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
  for (const auto& [json, line] : cases) {
    write_policy(json);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(sk::is_builtin_skill_disabled("docx")) << json;
    EXPECT_TRUE(sk::is_builtin_skill_disabled("video-compose")) << json;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), line + line) << json;
  }
}

TEST_F(SkillsTest, UnreadablePolicyIsReportedByFileName) {
  std::filesystem::create_directories(config_ / "skill_policy.json");
  testing::internal::CaptureStderr();
  EXPECT_TRUE(sk::is_builtin_skill_disabled("video-compose"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "[skills] Failed to read skill_policy.json: Is a directory\n");
}

TEST_F(SkillsTest, EnsureSkillEnabled) {
  write_policy(R"({"builtinSkillOverrides":{"docx":false}})");
  EXPECT_EQ(sk::ensure_skill_enabled("  docx \n").error(), "Skill 'docx' is disabled in settings.");
  EXPECT_EQ(sk::ensure_skill_enabled("video-compose").error(), "Skill 'video-compose' is disabled in settings.");
  EXPECT_TRUE(sk::ensure_skill_enabled("pptx"));
  EXPECT_TRUE(sk::ensure_skill_enabled("my-user-skill"));
  EXPECT_TRUE(sk::ensure_skill_enabled("../not a skill"));
}

TEST(BuiltinEnablement, TrimsTheName) {
  sk::BuiltinEnablement e({{"docx", false}});
  EXPECT_FALSE(e.is_enabled(" docx "));
  EXPECT_TRUE(e.is_enabled(" pptx"));
  EXPECT_FALSE(e.is_enabled("meta-ads-operator"));
  EXPECT_TRUE(e.is_enabled("anything"));
}
