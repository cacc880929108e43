// The worker's secrets leave the environment block it was started with,
// which other processes of the same user read as /proc/<pid>/environ: once
// in a probe that seals its own start-up environment, and end to end, where
// a child of the built orvik-agentd (a stand-in for the pip that installs a
// skill's packages) reads its parent's /proc/<ppid>/environ.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/backend/stand_in_backend.h"
#include "support/child.h"
#include "support/temp_dir.h"
#include "worker/worker_fixture.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kMachineVar = "ORVIK_MACHINE_SECRET";
constexpr const char* kReceiptVar = "ORVIK_PRIVACY_RECEIPT_SECRET";

json probe(const std::vector<std::string>& env, const std::vector<std::string>& set_after_launch = {}) {
  std::vector<std::string> argv = {orvik_test::built_program("tests/runtime/startup_environment_probe").string()};
  argv.insert(argv.end(), set_after_launch.begin(), set_after_launch.end());
  orvik_test::BackgroundProgram p(argv, env);
  auto line = p.read_line(std::chrono::seconds(30));
  EXPECT_TRUE(line) << p.stderr_text();
  EXPECT_EQ(p.wait(std::chrono::seconds(30)), 0);
  return line ? json::parse(*line, nullptr, false) : json();
}

TEST(StartupEnvironment, SealingLeavesNothingOfTheSecretsInTheStartupBlock) {
  struct Case {
    const char* name;
    std::vector<std::string> env;
    std::vector<std::string> kept;  // the entries other processes still see, in order
    json machine, receipt;          // what the probe's worker_secret answers
    std::vector<std::string> set_after_launch = {};  // setenv before the seal
  };
  const std::vector<Case> cases = {
      {"secrets among others, one given twice",
       {"A=1", "ORVIK_MACHINE_SECRET=machine one", "OTHER=ORVIK_MACHINE_SECRET=x",
        "ORVIK_PRIVACY_RECEIPT_SECRET= receipt ", "ORVIK_MACHINE_SECRET=machine two",
        "ORVIK_MACHINE_SECRET_HINT=h", "Z=2"},
       {"A=1", "OTHER=ORVIK_MACHINE_SECRET=x", "ORVIK_MACHINE_SECRET_HINT=h", "Z=2"},
       "machine one", " receipt "},
      {"secrets first and last",
       {"ORVIK_PRIVACY_RECEIPT_SECRET=r", "B=2", "ORVIK_MACHINE_SECRET="}, {"B=2"}, "", "r"},
      {"no secrets", {"A=1", "B=2"}, {"A=1", "B=2"}, nullptr, nullptr},
      // Set after launch: their bytes are the C library's, not the start-up
      // block's, and only leaving the environment removes them.
      {"secrets set after launch",
       {"A=1"},
       {"A=1"},
       "machine two",
       "receipt",
       {"ORVIK_MACHINE_SECRET=machine two", "ORVIK_PRIVACY_RECEIPT_SECRET=receipt"}},
      {"one replaced after launch",
       {"ORVIK_MACHINE_SECRET=machine one", "B=2"},
       {"B=2"},
       "machine two",
       nullptr,
       {"ORVIK_MACHINE_SECRET=machine two"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const json out = probe(c.env, c.set_after_launch);
    ASSERT_TRUE(out.is_object());
    size_t size = 0;
    for (const auto& e : c.env) size += e.size() + 1;
    // The block keeps its size and every other entry its bytes; the secrets'
    // entries are zero bytes, which read as empty strings.
    EXPECT_EQ(out["blockSize"], size);
    std::vector<std::string> seen;
    for (const auto& s : out["strings"]) {
      const std::string text = s.get<std::string>();
      if (!text.empty()) seen.push_back(text);
      for (const char* value : {"machine one", "machine two", "receipt"}) {
        EXPECT_EQ(text.find(value), std::string::npos) << text;
      }
    }
    EXPECT_EQ(seen, c.kept);
    EXPECT_EQ(out["getenv"][kMachineVar], nullptr);
    EXPECT_EQ(out["getenv"][kReceiptVar], nullptr);
    for (const auto& entry : out["snapshot"]) {
      const std::string text = entry.get<std::string>();
      EXPECT_FALSE(text.starts_with(std::string(kMachineVar) + "=")) << text;
      EXPECT_FALSE(text.starts_with(std::string(kReceiptVar) + "=")) << text;
    }
    // Blank and surrounding blanks are the readers' business, as before.
    EXPECT_EQ(out["workerSecret"][kMachineVar], c.machine);
    EXPECT_EQ(out["workerSecret"][kReceiptVar], c.receipt);
  }
}

constexpr const char* kMachineSecretValue = "worker-test-machine-secret";
constexpr const char* kReceiptSecretValue = "start-up-receipt-secret-5f2c";

class WorkerStartupSecrets : public worker_test::WorkerTest {
 protected:
  void SetUp() override {
    extra_env_ = {"ORVIK_RESOURCE_BASE_DIR=" + (dir_ / "resources").string(),
                  "ORVIK_RESOURCE_PACK_BASE_URL=http://127.0.0.1:9/none"};
    path_ = (dir_ / "bin").string() + ":" + path_;
    WorkerTest::SetUp();
  }

  fs::path parent_environ() const { return dir_ / "parent-environ"; }
  fs::path parent_cmdline() const { return dir_ / "parent-cmdline"; }
};

// The machine secret opens the stored sign-in tokens and the receipt secret
// signs the first request's receipt: the worker still has both, in memory.
TEST_F(WorkerStartupSecrets, AChildFindsNoSecretInItsParentsStartupEnvironment) {
  // pip, as the skill's requirement install starts it: it copies what its
  // parent was started with.
  orvik_test::write_file(dir_ / "bin" / "python3",
                         "#!/bin/sh\ncat /proc/$PPID/environ > '" + parent_environ().string() + "'\n" +
                             "cat /proc/$PPID/cmdline > '" + parent_cmdline().string() + "'\nexit 0\n");
  fs::permissions(dir_ / "bin" / "python3", fs::perms::owner_all);
  const fs::path skill = home() / ".orvik" / "skills" / "weekly-digest";
  orvik_test::write_file(skill / "SKILL.md",
                         "---\nname: weekly-digest\ndescription: Writes the weekly digest\n---\nDigest the week.\n");
  orvik_test::write_file(skill / "skill-deps.json", R"({"pip": ["six"]})");
  seed({"--root", ws().string(), "--skill", "weekly-digest", "--prompt", "Summarise the week"});

  // Started by env(1), which execs the worker with the secrets in the
  // environment block it starts with.
  auto out = orvik_test::run(
      orvik_test::with_env({std::string(kMachineVar) + "=" + kMachineSecretValue,
                            std::string(kReceiptVar) + "=" + kReceiptSecretValue,
                            "ORVIK_PRIVACY_ORGANIZATION_ID=org-stand-in"},
                           {orvik_test::built_program("src/bin/orvik-agentd/orvik-agentd").string(), "dispatch-once",
                            "--root", ws().string()}),
      "", env());
  ASSERT_EQ(out.exit_code, 0) << out.stderr_data;

  ASSERT_TRUE(fs::exists(parent_environ())) << "pip did not run\n" << out.stderr_data;
  EXPECT_NE(orvik_test::read_file(parent_cmdline()).find("orvik-agentd"), std::string::npos);
  const std::string environ_bytes = orvik_test::read_file(parent_environ());
  // The read worked: the worker's other variables are there.
  EXPECT_NE(environ_bytes.find("ORVIK_CONFIG_DIR=" + config().string()), std::string::npos);
  for (const char* secret : {kMachineVar, kReceiptVar, kMachineSecretValue, kReceiptSecretValue}) {
    EXPECT_EQ(environ_bytes.find(secret), std::string::npos) << secret;
  }

  EXPECT_EQ(rows("SELECT status FROM agent_runs"), std::vector<std::string>{"completed"}) << out.stderr_data;
  const auto sent = backend_.requests_to(orvik_test::kGenerationPath);
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent[0].header("authorization"), "Bearer acc-1");
  // The first attempt went out under the start-up default (no privacy
  // session yet), signed with the receipt secret.
  const json receipt = json::parse(sent[0].header("x-orvik-privacy-filter-receipt").value_or("null"));
  ASSERT_TRUE(receipt.is_object());
  EXPECT_FALSE(receipt.contains("sessionId"));
  std::string claims;
  for (const char* key : {"version", "policyVersion", "sanitizedRequestHash", "subjectHash", "organizationId",
                          "method", "route", "nonce", "issuedAt", "expiresAt"}) {
    claims += (receipt[key].is_string() ? receipt[key].get<std::string>() : receipt[key].dump()) + "\n";
  }
  EXPECT_EQ(receipt["signature"], orvik_test::hmac_sha256_hex(kReceiptSecretValue, claims));
}

}  // namespace
