// The reset-cleaner has no work on this platform: whatever it is given, it
// says so on standard error and fails.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/child.h"
#include "support/temp_dir.h"

namespace {

TEST(ResetCleaner, PrintsItsNoticeAndFailsWhateverTheArguments) {
  const std::string program = orvik_test::built_program("reset-cleaner/orvik-reset-cleaner").string();
  orvik_test::TempDir dir;
  const std::vector<std::vector<std::string>> cases = {
      {}, {"--help"}, {"reset", "--all"}, {dir.path().string()}};
  for (const auto& extra : cases) {
    std::vector<std::string> argv = {program};
    argv.insert(argv.end(), extra.begin(), extra.end());
    auto out = orvik_test::run(argv);
    SCOPED_TRACE(argv.size());
    EXPECT_EQ(out.exit_code, 1);
    EXPECT_EQ(out.stderr_data, "[orvik-reset-cleaner] windows-only helper\n");
    EXPECT_EQ(out.stdout_data, "");
  }
  // It reads and changes nothing: the folder it was pointed at is untouched.
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

}  // namespace
