// The seed helper, which the tests, the demo and the README use to set up a
// workspace as the desktop application would: arguments it cannot use are
// refused with a usage line and exit status 2 before anything is written,
// among them an expression or a time zone that the worker could not move a
// schedule on with (checked by the worker's own reader, with its texts), a
// backend address that the worker could not send to, sign-in tokens that it
// could not send, an empty workspace folder, a blank name and an option
// given twice.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/child.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

struct Refusal {
  const char* name;
  std::vector<std::string> args;  // "<ws>" stands for the workspace
  std::string why;
};

// gtest prints a parameter with PrintTo in failure reports, so a failing case shows only its name
// and not its arguments, one of which holds a newline.
void PrintTo(const Refusal& refusal, std::ostream* os) { *os << refusal.name; }

// Each test gets its own temporary directory holding the workspace, the config folder and the home
// folder. Every run of the helper therefore starts from an empty tree, for the parameterised
// refusals and the TEST_F cases alike.
class SeedHelper : public ::testing::TestWithParam<Refusal> {
 protected:
  // Takes args by value so the "<ws>" placeholders can be swapped for this test's workspace path,
  // then puts the built helper in front. The child runs with HOME and ORVIK_CONFIG_DIR pointed
  // inside the temporary directory, a short fixed PATH and a machine secret added through
  // with_env.
  orvik_runtime::common::ProcessOutput seed(std::vector<std::string> args) const {
    for (std::string& arg : args) {
      // Only an argument that is exactly "<ws>" is replaced; the text inside a longer argument is
      // left alone.
      if (arg == "<ws>") arg = ws().string();
    }
    args.insert(args.begin(), orvik_test::built_program("tests/support/seed/orvik-seed-workspace").string());
    return orvik_test::run(orvik_test::with_env({"ORVIK_MACHINE_SECRET=seed-test-machine-secret"}, std::move(args)),
                           "",
                           std::vector<std::string>{"HOME=" + (dir_.path() / "home").string(),
                                                    "ORVIK_CONFIG_DIR=" + config().string(),
                                                    "PATH=/usr/local/bin:/usr/bin:/bin"});
  }
  // Neither ws() nor config() is created by the fixture, so finding either one after a run means
  // the helper created it.
  fs::path ws() const { return dir_.path() / "ws"; }
  fs::path config() const { return dir_.path() / "config"; }

  orvik_test::TempDir dir_;
};

// Every refusal must give exit status 2, exactly one reason line followed by the usage line on
// stderr, nothing on stdout, and no workspace or config folder.
TEST_P(SeedHelper, RefusesWithAUsageLineBeforeWritingAnything) {
  const Refusal& refusal = GetParam();
  const auto out = seed(refusal.args);
  // Streams stderr on failure, so a wrong exit code comes with the helper's own message.
  EXPECT_EQ(out.exit_code, 2) << out.stderr_data;
  // Compares stderr whole, so an extra line of any kind fails the case.
  EXPECT_EQ(out.stderr_data, "orvik-seed-workspace: " + refusal.why +
                                 "\nUsage: orvik-seed-workspace [options] (orvik-seed-workspace --help lists them)\n");
  EXPECT_EQ(out.stdout_data, "");
  // Together with the next check, this proves the refusal came before any write, even in cases
  // where a valid --backend and --sign-in come before the bad --cron.
  EXPECT_FALSE(fs::exists(ws()));
  EXPECT_FALSE(fs::exists(config()));
}

// The count cases append the rejected text in double quotes, e.g. "abc" gives ...not "abc". They
// cover both range edges (0 and 1001), a leading sign, trailing text and a value too large for an
// int.
const std::string kCount = "--schedules needs a whole number from 1 to 1000, not ";

// The last argument names each instance after Refusal::name, so the names must stay unique and use
// only characters that gtest accepts in test names.
INSTANTIATE_TEST_SUITE_P(
    Worker, SeedHelper,
    ::testing::Values(
        Refusal{"NoArguments", {}, "nothing to do: give --root, --backend, --sign-in or --service-credential"},
        Refusal{"ACountThatIsNoNumber", {"--root", "<ws>", "--schedules", "abc"}, kCount + "\"abc\""},
        Refusal{"ACountOfNone", {"--root", "<ws>", "--schedules", "0"}, kCount + "\"0\""},
        Refusal{"ANegativeCount", {"--root", "<ws>", "--schedules", "-1"}, kCount + "\"-1\""},
        Refusal{"ACountWithASign", {"--root", "<ws>", "--schedules", "+2"}, kCount + "\"+2\""},
        Refusal{"ACountWithTrailingText", {"--root", "<ws>", "--schedules", "3x"}, kCount + "\"3x\""},
        Refusal{"ACountPastTheMost", {"--root", "<ws>", "--schedules", "1001"}, kCount + "\"1001\""},
        Refusal{"ACountPastAnInteger", {"--root", "<ws>", "--schedules", "99999999999"}, kCount + "\"99999999999\""},
        Refusal{"ACountNotGiven", {"--root", "<ws>", "--schedules"}, "--schedules needs a number"},
        Refusal{"ARootNotGiven", {"--root"}, "--root needs a folder"},
        Refusal{"APromptNotGiven", {"--root", "<ws>", "--prompt"}, "--prompt needs a value"},
        Refusal{"SchedulesWithoutARoot", {"--schedules", "2"},
                "--schedules needs --root, the workspace that gets the schedules"},
        Refusal{"APromptWithoutARootBesideASignIn", {"--sign-in", "a", "r", "--prompt", "Digest"},
                "--prompt needs --root, the workspace that gets the schedules"},
        Refusal{"AFiveFieldExpression", {"--root", "<ws>", "--cron", "0 * * * *"},
                "Invalid cron expression: expected 6 or 7 fields (seconds first), found 5"},
        Refusal{"AnExpressionWithoutANextTime", {"--root", "<ws>", "--cron", "0 0 0 1 1 * 2020"},
                "No next schedule occurrence"},
        Refusal{"AZoneThatIsNoIanaName", {"--root", "<ws>", "--timezone", "Mars/Olympus"},
                "Use an IANA timezone, e.g. Asia/Seoul."},
        Refusal{"ABlankZone", {"--root", "<ws>", "--timezone", " "}, "timezone is required"},
        Refusal{"ABadExpressionBesideTheBackend",
                {"--backend", "http://127.0.0.1:9", "--sign-in", "a", "r", "--root", "<ws>", "--cron", "soon"},
                "Invalid cron expression: expected 6 or 7 fields (seconds first), found 1"},
        Refusal{"AnUnknownArgument", {"--root", "<ws>", "--schedule", "2"}, "unknown argument --schedule"},
        Refusal{"ABackendThatIsNoAddress", {"--backend", "not a url"},
                "--backend needs an http or https address, not \"not a url\""},
        Refusal{"ABackendOfAnotherScheme", {"--backend", "ftp://x"},
                "--backend needs an http or https address, not \"ftp://x\""},
        Refusal{"ABackendWithoutAScheme", {"--backend", "127.0.0.1:18431"},
                "--backend needs an http or https address, not \"127.0.0.1:18431\""},
        Refusal{"ABackendThatIsAHostAndPort", {"--backend", "localhost:18431"},
                "--backend needs an http or https address, not \"localhost:18431\""},
        Refusal{"ABackendWithoutItsSlashes", {"--backend", "http:backend.example"},
                "--backend needs an http or https address, not \"http:backend.example\""},
        Refusal{"ABackendWithoutAHost", {"--backend", "http://"},
                "--backend needs an http or https address, not \"http://\""},
        Refusal{"AnEmptyRoot", {"--root", ""}, "--root: Workspace root path is empty"},
        Refusal{"ARootGivenTwice", {"--root", "<ws>", "--root", "<ws>"}, "--root is given twice"},
        Refusal{"ABackendGivenTwice", {"--backend", "http://127.0.0.1:9", "--backend", "http://127.0.0.1:8"},
                "--backend is given twice"},
        Refusal{"AnEmptySignIn", {"--root", "<ws>", "--sign-in", "", ""}, "--sign-in: the access token is empty"},
        Refusal{"AnEmptyRefreshToken", {"--sign-in", "a", ""}, "--sign-in: the refresh token is empty"},
        Refusal{"ABlankAccessToken", {"--sign-in", "  ", "r"}, "--sign-in: the access token is blank"},
        Refusal{"ARefreshTokenOfTwoLines", {"--sign-in", "a", "r\nX-Injected: 1"},
                "--sign-in: the refresh token holds a control character"},
        Refusal{"ABlankName", {"--root", "<ws>", "--name", " "}, "--name needs a name, not a blank text"},
        Refusal{"ANameNotGiven", {"--root", "<ws>", "--name"}, "--name needs a value"},
        Refusal{"ANameWithoutARoot", {"--name", "Notes"}, "--name needs --root, the workspace that gets the schedules"},
        Refusal{"ASignInGivenTwice", {"--sign-in", "a", "r", "--sign-in", "b", "s"}, "--sign-in is given twice"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return info.param.name; });

// What it accepts it writes: the count, the expression and the zone as
// given.
TEST_F(SeedHelper, WritesTheSchedulesItAccepts) {
  // The rows are read back with the sqlite3 command-line program, so this test needs that program.
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("sqlite3", "Debian package sqlite3"));
  // The expression has a leading and a trailing space. The expected output shows that both survive
  // into cron_expr.
  const auto out = seed({"--root", "<ws>", "--schedules", "3", "--cron", " 0 30 8 * * MON-FRI ", "--timezone",
                         "Europe/Berlin"});
  ASSERT_EQ(out.exit_code, 0) << out.stderr_data;
  EXPECT_EQ(out.stderr_data, "");
  // With all three rows sharing one expression and one zone, min() returns that shared value.
  // sqlite3's default output joins the columns with "|".
  const auto listed = orvik_test::run({"sqlite3", (ws() / ".orvik/sessions.sqlite").string(),
                                       "SELECT count(*), min(cron_expr), min(timezone) FROM schedule_definitions"});
  EXPECT_EQ(listed.stdout_data, "3| 0 30 8 * * MON-FRI |Europe/Berlin\n");
}

// The names it gives: the one it is told, numbered when it adds more than
// one schedule, and "Daily digest <i>" without --name.
TEST_F(SeedHelper, NamesTheSchedulesAsItIsTold) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("sqlite3", "Debian package sqlite3"));
  // Each case adds its arguments after "--root <ws>" and lists the expected names, one per line,
  // in next_run_at order.
  const struct {
    std::vector<std::string> args;
    std::string names;
  } cases[] = {
      {{"--name", "Notes summary"}, "Notes summary\n"},
      {{"--name", "Notes summary", "--schedules", "2"}, "Notes summary #1\nNotes summary #2\n"},
      {{"--schedules", "2"}, "Daily digest 1\nDaily digest 2\n"},
  };
  for (const auto& c : cases) {
    // Labels failures with the second argument, which is the name for the first two cases and "2"
    // for the last.
    SCOPED_TRACE(c.args.at(1));
    // Clears the workspace between cases so each query sees only that case's rows. The config
    // folder is kept.
    fs::remove_all(ws());
    std::vector<std::string> args = {"--root", "<ws>"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const auto out = seed(args);
    ASSERT_EQ(out.exit_code, 0) << out.stderr_data;
    const auto listed = orvik_test::run(
        {"sqlite3", (ws() / ".orvik/sessions.sqlite").string(), "SELECT name FROM schedule_definitions ORDER BY next_run_at"});
    EXPECT_EQ(listed.stdout_data, c.names);
  }
}

// The most it takes, 1000, it writes: each schedule due, one minute apart,
// the oldest first.
TEST_F(SeedHelper, WritesTheMostSchedulesItTakes) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("sqlite3", "Debian package sqlite3"));
  // 1000 is the top of the range that the count message states.
  const auto out = seed({"--root", "<ws>", "--schedules", "1000"});
  ASSERT_EQ(out.exit_code, 0) << out.stderr_data;
  // The query returns four columns. The first is the row count. The second is the number of
  // distinct next_run_at values, where 1000 means no two schedules share a time. The third is
  // whether the latest next_run_at is earlier than the current UTC time, which sqlite prints as 1
  // for true; this is a text comparison, so it relies on next_run_at being stored in the same
  // ISO-8601 Z form. The fourth is the prompt of the earliest schedule.
  const auto listed = orvik_test::run(
      {"sqlite3", (ws() / ".orvik/sessions.sqlite").string(),
       "SELECT count(*), count(DISTINCT next_run_at), max(next_run_at) < strftime('%Y-%m-%dT%H:%M:%SZ', 'now'), "
       "(SELECT prompt FROM schedule_definitions ORDER BY next_run_at LIMIT 1) FROM schedule_definitions"});
  // Numbering reaches the prompt as well: with more than one schedule, the default prompt of the
  // first one ends in " #1".
  EXPECT_EQ(listed.stdout_data, "1000|1000|1|Summarise what changed in the workspace today. #1\n");
}

}  // namespace
