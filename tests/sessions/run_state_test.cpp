/*
 * Checks the run-state helpers: normalize_run_state trims surrounding whitespace (Unicode spaces
 * too), folds case and maps aliases onto seven canonical states. The transition checks accept
 * moves only between such states, reporting canonical names for known states and raw text for
 * unknown ones.
 */
#include "sessions/run_state.h"

#include <gtest/gtest.h>

#include <set>

using namespace orvik_runtime::sessions;

TEST(RunState, NormalisesStatesAndAliases) {
  // Each pair is input and expected result; nullopt means no state, as for blank text or a space
  // inside the word ("run ning").
  const std::pair<std::string_view, std::optional<std::string_view>> cases[] = {
      {"  RUNNING \t", "running"}, {"Canceled", "cancelled"}, {"cancelled", "cancelled"},
      {"DONE", "completed"},       {"error", "failed"},       {"queued", "queued"},
      {"Paused", "paused"},        {"blocked", "blocked"},    {"", std::nullopt},
      {"   ", std::nullopt},       {"started", std::nullopt}, {"run ning", std::nullopt},
      {"\u00a0done\u2003", "completed"},
  };
  for (const auto& [in, want] : cases) EXPECT_EQ(normalize_run_state(in), want) << in;
  EXPECT_EQ(normalize_run_state_or_raw("Running"), "running");
  // Unknown text comes back exactly as given, spaces included.
  EXPECT_EQ(normalize_run_state_or_raw(" started "), " started ");
}

TEST(RunState, TransitionTable) {
  const char* states[] = {"queued", "running", "paused", "blocked", "completed", "failed", "cancelled"};
  // Allowed moves, one row per current state, in the order of `states`.
  const std::set<std::pair<std::string, std::string>> allowed = {
      {"queued", "running"},  {"queued", "paused"},     {"queued", "blocked"},  {"queued", "failed"},
      {"queued", "cancelled"}, {"running", "paused"},   {"running", "blocked"}, {"running", "completed"},
      {"running", "failed"},  {"running", "cancelled"}, {"paused", "queued"},   {"paused", "running"},
      {"paused", "failed"},   {"paused", "cancelled"},  {"blocked", "queued"},  {"blocked", "running"},
      {"blocked", "paused"},  {"blocked", "failed"},    {"blocked", "cancelled"},
      {"completed", "queued"}, {"failed", "queued"},    {"cancelled", "queued"},
  };
  for (const char* from : states) {
    for (const char* to : states) {
      // Staying put is valid in all seven states, so the 7 self-moves and 22 listed pairs pass and
      // the other 20 of the 49 fail.
      const bool want = std::string(from) == to || allowed.contains({from, to});
      EXPECT_EQ(is_valid_run_state_transition(from, to), want) << from << " -> " << to;
      auto r = validate_run_state_transition(from, to);
      EXPECT_EQ(r.has_value(), want);
      if (!want) {
        EXPECT_EQ(r.error(), std::string("INVALID_STATE_TRANSITION: ") + from + " -> " + to);
      }
    }
  }
}

TEST(RunState, ValidationTextsNameWhatWasPassed) {
  // "error" normalizes to failed, so this is a self-move and passes.
  EXPECT_TRUE(validate_run_state_transition("failed", "error"));
  EXPECT_TRUE(validate_run_state_transition(" Running", "DONE"));
  // The error names the normalized states, not the text passed.
  EXPECT_EQ(validate_run_state_transition("Done", "failed").error(),
            "INVALID_STATE_TRANSITION: completed -> failed");
  // The current state is checked first, so only it is reported when both are unknown, quoted as
  // passed.
  EXPECT_EQ(validate_run_state_transition(" Started ", "nope").error(),
            "INVALID_RUN_STATE: unknown current state ' Started '");
  EXPECT_EQ(validate_run_state_transition("queued", " Nope").error(),
            "INVALID_RUN_STATE: unknown next state ' Nope'");
  EXPECT_FALSE(is_valid_run_state_transition("queued", "started"));
}
