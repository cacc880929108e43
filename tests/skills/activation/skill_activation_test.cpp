// Skill activation in process, with an installer that records what it is asked.
#include <gtest/gtest.h>

#include "agent/skill_activation.h"
#include "skills/instruction.h"
#include "skills/skills_fixture.h"

namespace {

namespace sa = orvik_runtime::agent::skill_activation;
using orvik_runtime::Result;
using orvik_runtime::agent::tools::runtime_install::RuntimeInstaller;

// Stands in for the runtime installer: the runtimes are always ready, and each requirements
// install records the skill name in `asked`, then fails with `error` when it is set and otherwise
// gives true.
class RecordingInstaller final : public RuntimeInstaller {
 public:
  std::future<Result<void>> ensure_node_runtime() override { return done<void>({}); }
  std::future<Result<void>> ensure_python_runtime() override { return done<void>({}); }
  std::future<Result<bool>> install_skill_requirements(std::string name) override {
    // The name is recorded before the outcome is chosen, so a failing install still counts as
    // asked.
    asked.push_back(name);
    return done<bool>(error ? Result<bool>(orvik_runtime::fail(*error)) : Result<bool>(true));
  }
  std::vector<std::string> asked;
  std::optional<std::string> error;

 private:
  // Gives a future whose promise is already fulfilled, so get() in the tests returns at once and
  // never waits.
  template <class T>
  static std::future<Result<T>> done(Result<T> v) {
    std::promise<Result<T>> p;
    p.set_value(std::move(v));
    return p.get_future();
  }
};

TEST(InstructionForModel, NoteAfterTheTrimmedInstruction) {
  const std::string note_tail = "\n> Steps needing those dependencies may fail; report this rather than working around it.";
  // Each case is instruction, install error, expected text. With no error the instruction comes
  // back as given, trailing blank lines included. With an error its trailing whitespace is
  // trimmed, then a blank line, the failure and the note follow: "Do it.\n\n \n" with "boom" gives
  // "Do it.\n\n> Dependency install failed: boom" plus the tail.
  const std::vector<std::tuple<std::string, std::optional<std::string>, std::string>> cases = {
      {"Do it.\n\n\n", std::nullopt, "Do it.\n\n\n"},
      {"Do it.\n\n \n", "boom", "Do it.\n\n> Dependency install failed: boom" + note_tail},
      {"Do it.", "pip install failed: x", "Do it.\n\n> Dependency install failed: pip install failed: x" + note_tail},
  };
  for (const auto& [instruction, error, expected] : cases) {
    EXPECT_EQ((sa::SkillActivation{instruction, "/x", error}.instruction_for_model()), expected);
  }
}

class Activation : public skills_test::SkillsTest {};

// A failed install does not fail activation: the result is still a success, the message is kept in
// install_error and printed to standard error.
TEST_F(Activation, FoundCheckedInstalledAndBuilt) {
  const auto dir = user_skill("digest", skill_md("digest"));
  auto installer = std::make_shared<RecordingInstaller>();
  auto ok = sa::activate_skill("digest", installer).get();
  ASSERT_TRUE(ok) << ok.error();
  EXPECT_EQ(installer->asked, std::vector<std::string>{"digest"});
  EXPECT_EQ(ok->instruction, orvik_runtime::skills::build_skill_instruction("digest").value());
  EXPECT_EQ(ok->skill_path, dir.string());
  EXPECT_FALSE(ok->install_error);
  EXPECT_EQ(ok->instruction_for_model(), ok->instruction);

  // The same installer is reused, so this second activation fails its install and `asked` grows to
  // two names.
  installer->error = "npm install failed: offline";
  testing::internal::CaptureStderr();
  auto noted = sa::activate_skill("digest", installer).get();
  const std::string err = testing::internal::GetCapturedStderr();
  ASSERT_TRUE(noted) << noted.error();
  EXPECT_EQ(noted->install_error, "npm install failed: offline");
  EXPECT_EQ(err, "[skill] Failed to install requirements for digest: npm install failed: offline\n");
}

// Unknown, disabled and invalid names are refused before any install is asked for.
TEST_F(Activation, MissingOrDisabledSkillsInstallNothing) {
  builtin_skill("video-compose");  // off by default
  auto installer = std::make_shared<RecordingInstaller>();
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"absent", "Skill 'absent' not found"},
      {"video-compose", "Skill 'video-compose' is disabled in settings."},
      {"../up", "Invalid skill name: '../up'"},
  };
  for (const auto& [name, error] : cases) {
    auto r = sa::activate_skill(name, installer).get();
    ASSERT_FALSE(r) << name;
    EXPECT_EQ(r.error(), error);
  }
  EXPECT_TRUE(installer->asked.empty());
}

TEST_F(Activation, ExecutionGoal) {
  user_skill("digest", skill_md("digest"));
  const std::string instruction = orvik_runtime::skills::build_skill_instruction("digest").value();
  // A goal with non-blank text is appended unchanged after a blank line, a blank goal leaves the
  // instruction alone, and an unknown skill's error passes through.
  EXPECT_EQ(sa::skill_execution_goal("digest", "  Go now  "), instruction + "\n\n  Go now  ");
  EXPECT_EQ(sa::skill_execution_goal("digest", " \n "), instruction);
  EXPECT_EQ(sa::skill_execution_goal("absent", "Go"), orvik_runtime::Result<std::string>(
                                                          orvik_runtime::fail("Skill 'absent' not found")));
}

}  // namespace
