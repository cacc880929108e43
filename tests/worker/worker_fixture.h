// What the end-to-end worker tests share: a temporary home, configuration
// folder and workspace, a stand-in backend on 127.0.0.1 with a signed-in
// account, and the built programs run with exactly this environment.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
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
                                     "ORVIK_WEB_API_URL=" + backend_.base_url(), "PATH=" + path_};
    vars.insert(vars.end(), extra_env_.begin(), extra_env_.end());
    return vars;
  }
  // env() with the test machine secret, for a worker started directly
  // (not through the child runner, which never passes secrets on).
  std::vector<std::string> worker_env() const {
    auto vars = env();
    vars.push_back(kMachineSecret);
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

  // `orvik-agentd serve` in the background with this environment.
  std::unique_ptr<orvik_test::BackgroundProgram> start_serve() const {
    auto worker = std::make_unique<orvik_test::BackgroundProgram>(
        std::vector<std::string>{orvik_test::built_program("src/bin/orvik-agentd/orvik-agentd").string(), "serve"},
        worker_env());
    EXPECT_TRUE(worker->started());
    return worker;
  }

  // Sends one request line to a serving worker and returns the parsed
  // response (null when none came within `timeout`).
  static nlohmann::json request(orvik_test::BackgroundProgram& worker, const nlohmann::json& line,
                                std::chrono::milliseconds timeout = std::chrono::seconds(60)) {
    EXPECT_TRUE(worker.write(line.dump() + "\n"));
    auto answer = worker.read_line(timeout);
    EXPECT_TRUE(answer) << "no response to " << line.dump() << "\n" << worker.stderr_text();
    if (!answer) return nullptr;
    return nlohmann::json::parse(*answer, nullptr, false);
  }

  // A "dispatch_due" request for the workspace.
  nlohmann::json dispatch_request(const std::string& id) const {
    return {{"id", id}, {"method", "dispatch_due"}, {"params", {{"rootPath", ws().string()}, {"leaseOwner", "desktop"}}}};
  }

  // The sqlite3 program on the workspace store, as another client.
  std::string cli(const std::string& sql) const {
    auto out = orvik_test::run({"sqlite3", "-batch", (ws() / ".orvik/sessions.sqlite").string()}, sql);
    EXPECT_EQ(out.exit_code, 0) << out.stderr_data << "\nSQL: " << sql;
    return out.stdout_data;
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
  std::string path_ = "/usr/local/bin:/usr/bin:/bin";
  std::string last_stderr_;
};

}  // namespace worker_test
