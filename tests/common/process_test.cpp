#include "common/process.h"

#include <signal.h>
#include <sys/wait.h>
#if defined(__linux__)
#include <sys/prctl.h>
#endif

#include <cerrno>
#include <cstring>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "common/env.h"
#include "support/child.h"
#include "support/moment.h"
#include "support/temp_dir.h"
#include "support/trials.h"

using namespace orvik_runtime::common;
namespace fs = std::filesystem;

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

// Stopping the children is for a process that is about to end: it runs in a
// child process of the test (a death test), so that the test process can
// still start children afterwards.
TEST(ProcessDeathTest, StoppingEndsEveryChildWithWhatItStartedAndRefusesNewOnes) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  orvik_test::TempDir tmp;
  const fs::path ready = tmp.path();
  const auto scenario = [&ready] {
    // One child that leaves a grandchild in its group, one that ignores
    // SIGTERM and must be killed. Each notes in a file that it is ready:
    // the stop comes once both are.
    Result<ProcessOutput> polite, stubborn;
    std::thread a([&] {
      ProcessSpec spec;
      spec.argv = {"sh", "-c", "sleep 300 & echo $!; : > \"$1/polite\"; wait", "sh", ready.string()};
      polite = run_process(spec);
    });
    std::thread b([&] {
      ProcessSpec spec;
      spec.argv = {"sh", "-c", "trap '' TERM; : > \"$1/stubborn\"; sleep 300", "sh", ready.string()};
      stubborn = run_process(spec);
    });
    const auto waited = std::chrono::steady_clock::now();
    while (!fs::exists(ready / "polite") || !fs::exists(ready / "stubborn")) {
      if (std::chrono::steady_clock::now() - waited > orvik_test::Moment::kLongest) std::exit(15);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const auto start = std::chrono::steady_clock::now();
    stop_child_processes(std::chrono::milliseconds(500));
    a.join();
    b.join();
    if (std::chrono::steady_clock::now() - start > std::chrono::seconds(10)) std::exit(10);
    if (!polite || polite->term_signal != SIGTERM) std::exit(11);
    if (!stubborn || stubborn->term_signal != SIGKILL) std::exit(12);
    // The grandchild went with its group.
    const pid_t grandchild = static_cast<pid_t>(std::stol(polite->stdout_data));
    bool gone = false;
    for (int i = 0; i < 100 && !gone; ++i) {
      gone = ::kill(grandchild, 0) != 0 && errno == ESRCH;
      if (!gone) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!gone) std::exit(13);
    ProcessSpec later;
    later.argv = {"true"};
    auto refused = run_process(later);
    if (refused || refused.error() != "failed to start true: the worker is stopping") std::exit(14);
    std::exit(0);
  };
  EXPECT_EXIT(scenario(), ::testing::ExitedWithCode(0), "");
}

// A child that ends while a process it started in a session of its own
// (setsid, as a build step starts a helper) still holds its output: the
// child's own end and exit status count. What is left is read for the grace
// period, then reading stops and the output says it was cut; with or
// without a time-out, nothing waits for the helper.
TEST(Process, AChildThatEndedIsNotHeldUpByAHelperThatKeepsItsOutput) {
  struct Case {
    const char* name;
    std::optional<std::chrono::milliseconds> timeout;
    std::string script;
    int exit_code;
    bool cut;
  };
  // The helper sleeps 60 seconds: a runner that waits for it takes that
  // long and then finds nothing cut. The child ends only once the helper
  // has its own session (the sixth field of its stat): a helper still on
  // its way out of the group would go with the group.
  auto helper = [](const std::string& redirect) {
    return "setsid sleep 60 " + redirect + " & h=$!; " +
           "until [ \"$(cut -d' ' -f6 /proc/$h/stat 2>/dev/null)\" = \"$h\" ]; do sleep 0.01; done; echo $h; ";
  };
  const Case cases[] = {
      {"limited, success", std::chrono::seconds(30), helper("") + "echo out; echo err >&2; exit 0", 0, true},
      {"unlimited, failure", std::nullopt, helper("") + "echo out; echo err >&2; exit 7", 7, true},
      {"helper on standard error only", std::nullopt, helper(">/dev/null") + "echo out; echo err >&2; exit 3", 3, true},
      {"helper with its own output", std::nullopt, helper(">/dev/null 2>&1") + "echo out; echo err >&2; exit 0", 0,
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ProcessSpec spec;
    spec.argv = {"sh", "-c", c.script};
    spec.timeout = c.timeout;
    const auto started = std::chrono::steady_clock::now();
    auto r = run_process(spec);
    const auto took = std::chrono::steady_clock::now() - started;
    ASSERT_TRUE(r) << r.error();
    const size_t line_end = r->stdout_data.find('\n');
    ASSERT_NE(line_end, std::string::npos) << r->stdout_data;
    const pid_t helper = static_cast<pid_t>(std::stol(r->stdout_data.substr(0, line_end)));
    const bool helper_was_running = ::kill(helper, SIGKILL) == 0;
    EXPECT_EQ(r->exit_code, c.exit_code);
    EXPECT_FALSE(r->timed_out);
    EXPECT_EQ(r->output_cut, c.cut);
    EXPECT_EQ(r->stdout_data.substr(line_end + 1), "out\n");
    EXPECT_EQ(r->stderr_data, "err\n");
    // The helper was still there: it was not waited for.
    EXPECT_TRUE(helper_was_running);
    EXPECT_LT(took, std::chrono::seconds(60));
  }
}

// A child that ends leaving a helper running in its process group (`sleep
// &`, as pip's or npm's build steps start them): once its output is read,
// the rest of the group is stopped, first with SIGTERM (a helper that
// handles it notes it in the file "$1") and, for a helper that ignores it,
// with SIGKILL. No helper outlives the call, whether or not it held the
// output open.
TEST(Process, WhatAChildLeftRunningInItsGroupEndsWithIt) {
  orvik_test::TempDir tmp;
  struct Case {
    const char* name;
    const char* script;
    int exit_code;
    bool cut;
    bool noted;  // the helper noted SIGTERM
  };
  const Case cases[] = {
      {"holding the output", "sleep 31 & echo $!; echo hi; exit 3", 3, true, false},
      {"with an output of its own", "sleep 31 >/dev/null 2>&1 & echo $!; echo hi; exit 3", 3, false, false},
      // These two start to handle SIGTERM before the child ends.
      {"asked to stop",
       "(trap 'echo TERM > \"$1\"; exit 0' TERM; : > \"$1.ready\"; while :; do sleep 0.05; done) >/dev/null 2>&1 & "
       "until [ -e \"$1.ready\" ]; do sleep 0.01; done; echo $!; echo hi; exit 0",
       0, false, true},
      {"ignoring SIGTERM",
       "(trap '' TERM; : > \"$1.ready\"; exec sleep 31) >/dev/null 2>&1 & "
       "until [ -e \"$1.ready\" ]; do sleep 0.01; done; echo $!; echo hi; exit 0",
       0, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path note = tmp.path() / c.name;
    ProcessSpec spec;
    spec.argv = {"sh", "-c", c.script, "sh", note.string()};
    auto r = run_process(spec);
    ASSERT_TRUE(r) << r.error();
    const size_t line_end = r->stdout_data.find('\n');
    ASSERT_NE(line_end, std::string::npos) << r->stdout_data;
    const pid_t helper = static_cast<pid_t>(std::stol(r->stdout_data.substr(0, line_end)));
    const bool ended = orvik_test::process_ended(helper, std::chrono::milliseconds(500));
    if (!ended) ::kill(helper, SIGKILL);
    EXPECT_TRUE(ended) << "the helper " << helper << " still runs";
    EXPECT_EQ(r->exit_code, c.exit_code);
    EXPECT_EQ(r->output_cut, c.cut);
    EXPECT_EQ(r->stdout_data.substr(line_end + 1), "hi\n");
    EXPECT_EQ(orvik_test::read_file(note), c.noted ? "TERM\n" : "");
  }
}

#if defined(__linux__)
// A helper that the child left in its group ends on SIGTERM and then waits
// to be reaped by its new parent, which reaps late: the test process, made
// a subreaper for the orphans of its children, reaps it only afterwards (in
// some containers the system's first process reaps so, now and then or
// never). A member that has ended leaves nothing to stop: the call returns
// once the helper has ended, well within the grace before SIGKILL.
TEST(Process, AHelperThatEndedButIsNotReapedYetIsNotWaitedFor) {
  // A call that waited out the grace took at least that long; one that
  // took as long on a busy machine tells nothing, and the call runs again.
  bool told = false;
  for (int trial = 0; trial < orvik_test::kTrials && !told; ++trial) {
    ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0) << std::strerror(errno);
    ProcessSpec spec;
    spec.argv = {"sh", "-c", "sleep 31 >/dev/null 2>&1 & echo $!"};
    const auto started = std::chrono::steady_clock::now();
    auto r = run_process(spec);
    const auto took = std::chrono::steady_clock::now() - started;
    ::prctl(PR_SET_CHILD_SUBREAPER, 0);
    ASSERT_TRUE(r) << r.error();
    const pid_t helper = static_cast<pid_t>(std::stol(r->stdout_data));
    // The helper is this process's child now: ended by SIGTERM and not
    // reaped until here.
    int status = 0;
    EXPECT_EQ(::waitpid(helper, &status, WNOHANG), helper);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
    told = took < kGroupStopGrace;
  }
  EXPECT_TRUE(told) << "the call waited out the grace for a helper that had ended";
}
#endif

// A helper that writes once the child has ended (it waits until the child
// is a zombie, the third field of its stat), within the grace for output,
// is read in full, and nothing is cut.
TEST(Process, OutputArrivingWithinTheGraceAfterTheEndIsRead) {
  ProcessSpec spec;
  spec.argv = {"sh", "-c",
               "(while s=$(cut -d' ' -f3 /proc/$$/stat 2>/dev/null) && [ \"$s\" != Z ]; do sleep 0.01; done;"
               " echo late; echo late >&2) & echo early; exit 4"};
  auto r = run_process(spec);
  ASSERT_TRUE(r) << r.error();
  EXPECT_EQ(r->exit_code, 4);
  EXPECT_FALSE(r->output_cut);
  EXPECT_EQ(r->stdout_data, "early\nlate\n");
  EXPECT_EQ(r->stderr_data, "late\n");
}
