#include <gtest/gtest.h>

#include "privacy/restore.h"

using namespace orvik_runtime::privacy;

TEST(Restore, TableOfAnswers) {
  const RestoreMap map = {{"[ORVIK_EMAIL_TABCDEFGHIJKLB]", "a@x.io"},
                          {"[ORVIK_PHONE_TABCDEFGHIJKLC]", "010-1234-5678"}};
  struct Case {
    std::string answer;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"write to [ORVIK_EMAIL_TABCDEFGHIJKLB] and [ORVIK_EMAIL_TABCDEFGHIJKLB]", "write to a@x.io and a@x.io"},
      {"call [ORVIK_PHONE_TABCDEFGHIJKLC].", "call 010-1234-5678."},
      // Different case, cut short, unknown and redaction marks stay.
      {"[orvik_email_tabcdefghijklb] [ORVIK_EMAIL_TABCDEFGHIJKL", "[orvik_email_tabcdefghijklb] [ORVIK_EMAIL_TABCDEFGHIJKL"},
      {"[ORVIK_EMAIL_TZZZZZZZZZZZZB] [EMAIL_REDACTED]", "[ORVIK_EMAIL_TZZZZZZZZZZZZB] [EMAIL_REDACTED]"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(restore_display_text(c.answer, map), c.expected) << c.answer;
  EXPECT_EQ(restore_display_text("[ORVIK_EMAIL_TABCDEFGHIJKLB]", {}), "[ORVIK_EMAIL_TABCDEFGHIJKLB]");
}

TEST(Restore, NestedValuesComeBackAfterSecondPass) {
  // A later filter pass wrapped an older placeholder inside a newer value.
  const RestoreMap map = {{"[ORVIK_ORG_RULE_TAAAAAAAAAAAAC]", "ticket for [ORVIK_EMAIL_TAAAAAAAAAAAAB]"},
                          {"[ORVIK_EMAIL_TAAAAAAAAAAAAB]", "a@x.io"}};
  EXPECT_EQ(restore_display_text("see [ORVIK_ORG_RULE_TAAAAAAAAAAAAC]!", map), "see ticket for a@x.io!");
}

TEST(Restore, SelfReferentialValueStopsAfterFourPasses) {
  const std::string p = "[ORVIK_EMAIL_TAAAAAAAAAAAAB]";
  const RestoreMap map = {{p, "<" + p + ">"}};
  // Each pass wraps once more; four passes in all, then it stops.
  EXPECT_EQ(restore_display_text(p, map), "<<<<" + p + ">>>>");
}

TEST(Restore, LongestFirstThenByteOrderInOnePass) {
  // Longer keys go first.
  const RestoreMap longest = {{"[ORVIK_P]", "p"}, {"[ORVIK_P][ORVIK_Q]", "pq"}};
  EXPECT_EQ(restore_display_text("[ORVIK_P][ORVIK_Q]", longest), "pq");
  // Equal lengths go in ascending byte order: "AB" before "BC".
  const RestoreMap equal = {{"BC", "y"}, {"AB", "x"}};
  EXPECT_EQ(restore_display_text("ABC", equal), "xC");
  // Values without "[ORVIK_" are applied exactly once, even when the value
  // contains its own key.
  const RestoreMap once = {{"x", "xx"}};
  EXPECT_EQ(restore_display_text("x-x", once), "xx-xx");
}
