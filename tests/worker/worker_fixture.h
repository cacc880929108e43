// What the end-to-end worker tests share: a temporary home, configuration
// folder and workspace, a stand-in backend on 127.0.0.1 with a signed-in
// account, and the built programs run with exactly this environment.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "common/process.h"
#include "common/sqlite.h"
#include "support/backend/stand_in_backend.h"
#include "support/child.h"
#include "support/temp_dir.h"

namespace worker_test {

class WorkerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(home());
    backend_.set_accepted_access_token("acc-1");
    seed({"--backend", backend_.base_url(), "--sign-in", "acc-1", "ref-1"});
  }

  std::filesystem::path home() const { return dir_ / "home"; }
  std::filesystem::path config() const { return dir_ / "config"; }
  std::filesystem::path ws() const { return dir_ / "ws"; }

  static constexpr const char* kMachineSecret = "ORVIK_MACHINE_SECRET=worker-test-machine-secret";

  // The children's whole environment: the folders above, the backend, and
  // `extra_env_`. The test machine secret is handed over by run_program.
  std::vector<std::string> env() const {
    std::vector<std::string> vars = {"HOME=" + home().string(), "ORVIK_CONFIG_DIR=" + config().string(),
                                     "ORVIK_WEB_API_URL=" + backend_.base_url(),
                                     "PATH=/usr/local/bin:/usr/bin:/bin"};
    vars.insert(vars.end(), extra_env_.begin(), extra_env_.end());
    return vars;
  }

  orvik_runtime::common::ProcessOutput run_program(const std::string& program,
                                                    std::vector<std::string> args) const {
    args.insert(args.begin(), orvik_test::built_program(program).string());
    return orvik_test::run(orvik_test::with_env({kMachineSecret}, std::move(args)), "", env());
  }

  void seed(std::vector<std::string> args) {
    auto out = run_program("tests/support/seed/orvik-seed-workspace", std::move(args));
    ASSERT_EQ(out.exit_code, 0) << out.stderr_data;
  }

  // One `dispatch-once` on the workspace; several threads may run it at once.
  orvik_runtime::common::ProcessOutput run_dispatch_once() const {
    return run_program("src/bin/orvik-agentd/orvik-agentd", {"dispatch-once", "--root", ws().string()});
  }

  // The dispatch result; its standard error is kept in `last_stderr_`.
  nlohmann::json dispatch_once() {
    auto out = run_dispatch_once();
    EXPECT_EQ(out.exit_code, 0) << out.stderr_data;
    last_stderr_ = out.stderr_data;
    return nlohmann::json::parse(out.stdout_data, nullptr, false);
  }

  // Rows of a query on the workspace store, each row's columns joined by '|'.
  std::vector<std::string> rows(const std::string& sql) const {
    auto db = orvik_runtime::common::sqlite::Database::open(ws() / ".orvik/sessions.sqlite");
    EXPECT_TRUE(db);
    std::vector<std::string> out;
    if (!db) return out;
    auto stmt = db->prepare(sql);
    EXPECT_TRUE(stmt) << stmt.error();
    if (!stmt) return out;
    while (true) {
      auto more = stmt->step();
      if (!more || !*more) break;
      std::string row;
      for (int c = 0; c < stmt->column_count(); ++c) {
        if (c) row += "|";
        row += stmt->column_is_null(c) ? "NULL" : stmt->column_text(c);
      }
      out.push_back(std::move(row));
    }
    return out;
  }

  orvik_test::TempDir dir_;
  orvik_test::StandInBackend backend_;
  std::vector<std::string> extra_env_;
  std::string last_stderr_;
};

}  // namespace worker_test
