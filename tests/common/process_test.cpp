#include "common/process.h"

#include <gtest/gtest.h>

#include "common/env.h"

using namespace orvik_runtime::common;

TEST(Process, FeedsInputAndReadsBothPipes) {
  ProcessSpec spec;
  spec.argv = {"sh", "-c", "cat; echo err >&2; exit 3"};
  spec.stdin_data = std::string(1 << 20, 'x');  // larger than a pipe buffer
  auto r = run_process(spec);
  ASSERT_TRUE(r) << r.error();
  EXPECT_EQ(r->exit_code, 3);
  EXPECT_EQ(r->stdout_data.size(), size_t{1} << 20);
  EXPECT_EQ(r->stderr_data, "err\n");
}

TEST(Process, ChildThatIgnoresInputDoesNotKillUs) {
  ProcessSpec spec;
  spec.argv = {"true"};
  spec.stdin_data = std::string(1 << 20, 'x');
  auto r = run_process(spec);
  ASSERT_TRUE(r) << r.error();
  EXPECT_EQ(r->exit_code, 0);
}

TEST(Process, ExplicitEnvironmentAndNoShell) {
  ProcessSpec spec;
  spec.argv = {"/bin/sh", "-c", "echo \"[$ORVIK_X]\" \"$1\"", "sh", "$(touch /tmp/never); ;"};
  spec.env = std::vector<std::string>{"ORVIK_X=only-this", "PATH=/usr/bin:/bin"};
  auto r = run_process(spec);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->stdout_data, "[only-this] $(touch /tmp/never); ;\n");
}

TEST(Process, SecretsCanBeLeftOutOfTheChildEnvironment) {
  env::ScopedVar secret("ORVIK_TEST_SECRET", "s3cr3t");
  ProcessSpec spec;
  spec.argv = {"sh", "-c", "echo \"${ORVIK_TEST_SECRET-unset}\""};
  spec.env = env::snapshot_without({"ORVIK_TEST_SECRET"});
  auto r = run_process(spec);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->stdout_data, "unset\n");
}

TEST(Process, MissingProgramIsAnError) {
  ProcessSpec spec;
  spec.argv = {"/nonexistent/program"};
  auto r = run_process(spec);
  ASSERT_FALSE(r);
  EXPECT_NE(r.error().find("/nonexistent/program"), std::string::npos);
}

TEST(Process, TheReceiptSecretNeverReachesAChild) {
  env::ScopedVar secret("ORVIK_PRIVACY_RECEIPT_SECRET", "receipt-signing-secret");
  ProcessSpec spec;  // default environment
  spec.argv = {"sh", "-c", "echo \"${ORVIK_PRIVACY_RECEIPT_SECRET-unset}\""};
  auto r = run_process(spec);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->stdout_data, "unset\n");
}
