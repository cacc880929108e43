// The worker's request protocol, driven by an independent client written in
// Python (standard library only) against the built program.
#include <gtest/gtest.h>

#include "support/child.h"
#include "support/temp_dir.h"

namespace {

// The parameter is a scenario name that is passed to the Python client.
class Protocol : public ::testing::TestWithParam<const char*> {};

// The scenario passes only when the client exits with 0 and prints exactly "ok". ORVIK_CONFIG_DIR
// and XDG_DATA_HOME are removed from the environment, so the worker's folders fall under the
// temporary HOME.
TEST_P(Protocol, Scenario) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("python3", "Debian package python3"));
  orvik_test::TempDir home;
  const auto agentd = orvik_test::built_program("src/bin/orvik-agentd/orvik-agentd").string();
  const auto script = std::string(ORVIK_SOURCE_DIR) + "/tests/worker/protocol_client.py";
  // The worker pins its configuration folder under the home it is given.
  auto out = orvik_test::run({"env", "-u", "ORVIK_CONFIG_DIR", "-u", "XDG_DATA_HOME",
                              "HOME=" + home.path().string(), "python3", script, agentd, GetParam()});
  EXPECT_EQ(out.exit_code, 0) << out.stdout_data << out.stderr_data;
  EXPECT_EQ(out.stdout_data, "ok\n");
}

INSTANTIATE_TEST_SUITE_P(Worker, Protocol,
                         ::testing::Values("health", "bad_lines", "hostile_input",
                                           "failed_dispatch_keeps_data", "invalid_utf8_ends_loop",
                                           "closed_stdout", "closed_standard_descriptors"));

// Each bad command line must exit with 1, write its message to standard error and write nothing to
// standard output.
TEST(CommandLine, CommandsAndOptions) {
  orvik_test::TempDir home;
  const auto agentd = orvik_test::built_program("src/bin/orvik-agentd/orvik-agentd").string();
  const std::string env_home = "HOME=" + home.path().string();
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string err;
  } cases[] = {
      {{"Serve"}, 1, "[orvik-agentd] Unknown subcommand: Serve\n"},
      {{"dispatch-once"}, 1, "[orvik-agentd] dispatch-once requires --root <workspace_path>\n"},
      {{"dispatch-once", "--owner", "x", "--root"}, 1,
       "[orvik-agentd] dispatch-once requires --root <workspace_path>\n"},
  };
  for (const auto& c : cases) {
    // Every case starts from the same environment: both folder variables removed and HOME set to
    // the temporary folder.
    std::vector<std::string> argv = {"env", "-u", "ORVIK_CONFIG_DIR", "-u", "XDG_DATA_HOME", env_home, agentd};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    auto out = orvik_test::run(argv);
    EXPECT_EQ(out.exit_code, c.status) << c.args[0];
    EXPECT_EQ(out.stderr_data, c.err);
    EXPECT_EQ(out.stdout_data, "");
  }
  // "--root" followed by "--owner" takes "--owner" as the root folder.
  auto out = orvik_test::run({"env", "-u", "ORVIK_CONFIG_DIR", "-u", "XDG_DATA_HOME", env_home, "sh", "-c",
                              "cd \"$0\" && \"$1\" dispatch-once --root --owner",
                              home.path().string(), agentd});
  // sh receives the home as $0 and agentd as $1, so the worker runs from the home folder. The
  // relative root "--owner" then resolves to a folder there, where the store is created.
  EXPECT_EQ(out.exit_code, 0) << out.stderr_data;
  // A dispatch over a new, empty store dispatches nothing and reports no errors.
  EXPECT_EQ(out.stdout_data,
            "{\"schedulesDispatched\":0,\"fileTriggersDispatched\":0,\"runIds\":[],\"errors\":[]}\n");
  EXPECT_TRUE(std::filesystem::exists(home / "--owner/.orvik/sessions.sqlite"));
  // With no ORVIK_CONFIG_DIR the default folder is created under the home.
  EXPECT_TRUE(std::filesystem::exists(home / ".local/share"));
}

}  // namespace
