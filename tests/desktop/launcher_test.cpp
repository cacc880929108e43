// The desktop launcher, run as the built program: its fixed texts, the
// command table, the self-check report, and the hand-over to a stand-in
// application executable (a shell script that records the arguments,
// environment and working folder it was started with).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "common/env.h"
#include "common/process.h"
#include "support/child.h"
#include "support/moment.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
namespace common = orvik_runtime::common;

const std::string kHelp =
    "Orvik desktop-attached CLI\n"
    "\n"
    "Commands:\n"
    "  help       Show this help\n"
    "  version    Show version\n"
    "  doctor     Show bridge status\n"
    "  [PATH]     Open Orvik at PATH\n"
    "  open [PATH] Open Orvik\n";
const std::string kVersion = "orvik 0.27.1 (desktop-attached)\n";
const std::string kNotFound =
    "orvik: Orvik desktop app binary was not found. Open Orvik and repair the command from Settings.\n";

// The stand-in application. It lets go of the launcher's output pipes first
// (the test reads them to their end), writes its record atomically, and when
// ORVIK_TEST_HOLD names a file it keeps running until that file appears (or
// a minute has passed, so that it never outlives a failed test for long) and
// then leaves a ".done" mark beside its record.
const std::string kStandInApp = R"SH(#!/bin/sh
exec >/dev/null 2>&1 </dev/null
rec="$ORVIK_TEST_RECORD"
{
  for a in "$@"; do printf 'arg=%s\n' "$a"; done
  if [ -n "${ORVIK_CLI_OPEN_PATH+x}" ]; then printf 'open_path=%s\n' "$ORVIK_CLI_OPEN_PATH"; fi
  printf 'cwd=%s\n' "$(pwd -P)"
  printf 'inherited=%s\n' "$ORVIK_TEST_INHERITED"
  ignored=$(awk '/^SigIgn:/ { print $2 }' /proc/$$/status)
  printf 'sigpipe_ignored=%s\n' "$(( (0x$ignored >> 12) & 1 ))"
} > "$rec.tmp"
mv "$rec.tmp" "$rec"
if [ -n "$ORVIK_TEST_HOLD" ]; then
  i=0
  while [ ! -e "$ORVIK_TEST_HOLD" ] && [ "$i" -lt 1200 ]; do sleep 0.05; i=$((i+1)); done
  : > "$rec.done"
fi
)SH";

fs::path built_launcher() {
  return fs::canonical(orvik_test::built_program("desktop-cli/orvik-desktop-cli"));
}

void make_executable(const fs::path& p) {
  fs::permissions(p, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                         fs::perms::others_read | fs::perms::others_exec);
}

void write_stand_in(const fs::path& p) {
  orvik_test::write_file(p, kStandInApp);
  make_executable(p);
}

// A copy of the launcher placed at `p`, so that its search starts there.
void copy_launcher(const fs::path& p) {
  fs::create_directories(p.parent_path());
  fs::copy_file(built_launcher(), p, fs::copy_options::overwrite_existing);
  make_executable(p);
}

// Whether `p` appears, however long a busy machine takes (a minute at most).
bool wait_for(const fs::path& p) {
  const auto until = std::chrono::steady_clock::now() + orvik_test::Moment::kLongest;
  while (!fs::exists(p)) {
    if (std::chrono::steady_clock::now() >= until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

struct Record {
  std::vector<std::string> args;
  std::optional<std::string> open_path;
  std::string cwd;
  std::string inherited;
  std::string sigpipe_ignored;  // "1" when the application started with SIGPIPE ignored
};

Record parse_record(const std::string& text) {
  Record r;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    auto take = [&](const std::string& key) -> std::optional<std::string> {
      if (line.rfind(key, 0) == 0) return line.substr(key.size());
      return std::nullopt;
    };
    if (auto v = take("arg=")) r.args.push_back(*v);
    else if (auto v = take("open_path=")) r.open_path = *v;
    else if (auto v = take("cwd=")) r.cwd = *v;
    else if (auto v = take("inherited=")) r.inherited = *v;
    else if (auto v = take("sigpipe_ignored=")) r.sigpipe_ignored = *v;
  }
  return r;
}

class LauncherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::canonical(tmp_.path());
    work_ = root_ / "work";
    fs::create_directories(work_);
    app_ = root_ / "app" / "Orvik";
    record_ = root_ / "record";
  }

  // Runs a launcher (the built one unless `program` is given) in the work
  // folder with ORVIK_APP_BIN set to `app_bin` or unset. It runs in a
  // session of its own (setsid -w, which passes its exit status on), as a
  // terminal's job would: the child runner stops what a child leaves in its
  // process group, and the application a launcher starts is meant to stay.
  common::ProcessOutput launch(const std::vector<std::string>& args,
                               const std::optional<std::string>& app_bin,
                               const std::vector<std::string>& extra_env = {},
                               const std::optional<fs::path>& program = std::nullopt) {
    common::ProcessSpec spec;
    spec.argv = {"setsid", "-w", (program ? *program : built_launcher()).string()};
    spec.argv.insert(spec.argv.end(), args.begin(), args.end());
    spec.env = environment(app_bin, extra_env);
    spec.cwd = work_;
    auto out = common::run_process(spec);
    if (!out) {
      ADD_FAILURE() << out.error();
      return {};
    }
    return *out;
  }

  // The launcher's environment: the test's own, ORVIK_APP_BIN set to
  // `app_bin` or unset, and what the stand-in application needs.
  std::vector<std::string> environment(const std::optional<std::string>& app_bin,
                                       const std::vector<std::string>& extra_env = {}) const {
    std::vector<std::string> env = common::env::snapshot_without(
        {"ORVIK_APP_BIN", "ORVIK_CLI_OPEN_PATH", "ORVIK_TEST_RECORD", "ORVIK_TEST_HOLD", "ORVIK_TEST_INHERITED"});
    if (app_bin) env.push_back("ORVIK_APP_BIN=" + *app_bin);
    env.push_back("ORVIK_TEST_RECORD=" + record_.string());
    env.push_back("ORVIK_TEST_INHERITED=from-the-terminal");
    env.insert(env.end(), extra_env.begin(), extra_env.end());
    return env;
  }

  // The stand-in's record of one start; fails the test when it never came.
  std::optional<Record> started_record() {
    if (!wait_for(record_)) {
      ADD_FAILURE() << "the application was not started";
      return std::nullopt;
    }
    Record r = parse_record(orvik_test::read_file(record_));
    fs::remove(record_);
    return r;
  }

  std::string doctor_text(const fs::path& bridge, const std::string& app_json, bool found) {
    return "{\n"
           "  \"mode\": \"desktop-attached\",\n"
           "  \"version\": \"0.27.1\",\n"
           "  \"bridgeBinary\": \"" + bridge.string() + "\",\n"
           "  \"appBinary\": " + app_json + ",\n"
           "  \"appBinaryFound\": " + (found ? "true" : "false") + "\n"
           "}\n";
  }

  orvik_test::TempDir tmp_;
  fs::path root_, work_, app_, record_;
};

TEST_F(LauncherTest, HelpAndVersionWordsPrintTheirFixedTexts) {
  // Files named like the command words must not turn them into paths.
  for (const char* name : {"help", "version", "-V", "doctor"}) orvik_test::write_file(work_ / name, "x");
  write_stand_in(app_);
  struct Case {
    std::vector<std::string> args;
    std::string out;
  };
  const std::vector<Case> cases = {
      {{"help"}, kHelp},       {{"-h"}, kHelp},        {{"--help"}, kHelp},
      {{"help", "ignored", "more"}, kHelp},
      {{"version"}, kVersion}, {{"-V"}, kVersion},     {{"--version"}, kVersion},
      {{"version", "/elsewhere"}, kVersion},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.front() + " with " + std::to_string(c.args.size()) + " arguments");
    auto out = launch(c.args, app_.string());
    EXPECT_EQ(out.exit_code, 0);
    EXPECT_EQ(out.stdout_data, c.out);
    EXPECT_EQ(out.stderr_data, "");
  }
  EXPECT_FALSE(fs::exists(record_)) << "a command word started the application";
}

TEST_F(LauncherTest, FailuresPrintThePrefixedMessageAndExitWithOne) {
  write_stand_in(app_);
  orvik_test::write_file(work_ / "Help.txt", "not the word help");
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  const std::vector<Case> cases = {
      {{"packs"},
       "orvik: desktop resource pack commands are not available from this bridge yet; open Orvik and use Settings\n"},
      {{"packs", "install", "node-runtime"},
       "orvik: desktop resource pack commands are not available from this bridge yet; open Orvik and use Settings\n"},
      {{"frobnicate"},
       "orvik: unsupported desktop-attached command: frobnicate. Use `orvik help` for available commands\n"},
      // Words match exactly and case-sensitively.
      {{"HELP"}, "orvik: unsupported desktop-attached command: HELP. Use `orvik help` for available commands\n"},
      {{"Help"}, "orvik: unsupported desktop-attached command: Help. Use `orvik help` for available commands\n"},
      {{""}, "orvik: unsupported desktop-attached command: . Use `orvik help` for available commands\n"},
      {{"", "open"}, "orvik: unsupported desktop-attached command: . Use `orvik help` for available commands\n"},
      // A word that is not UTF-8 is named with the invalid byte replaced.
      {{"w\xffrd"},
       "orvik: unsupported desktop-attached command: w\xEF\xBF\xBDrd. Use `orvik help` for available commands\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("'" + c.args.front() + "'");
    auto out = launch(c.args, app_.string());
    EXPECT_EQ(out.exit_code, 1);
    EXPECT_EQ(out.stdout_data, "");
    EXPECT_EQ(out.stderr_data, c.err);
  }
  EXPECT_FALSE(fs::exists(record_)) << "a failing command started the application";
}

// Output that cannot be written (a full disk, a closed standard output) is
// a failure with the system's reason; a command that writes nothing is not
// concerned.
TEST_F(LauncherTest, OutputThatCannotBeWrittenIsAFailure) {
  write_stand_in(app_);
  const std::string full = std::string("orvik: ") + std::strerror(ENOSPC) + "\n";
  const std::string closed = std::string("orvik: ") + std::strerror(EBADF) + "\n";
  struct Case {
    std::vector<std::string> args;
    std::string redirect;  // of the launcher's standard output, by the shell
    int status;
    std::string err;
  };
  const std::vector<Case> cases = {
      {{"doctor"}, ">/dev/full", 1, full},  {{"help"}, ">/dev/full", 1, full},
      {{"version"}, ">/dev/full", 1, full}, {{"doctor"}, ">&-", 1, closed},
      {{"help"}, ">&-", 1, closed},         {{"version"}, ">&-", 1, closed},
      {{"open", "x"}, ">/dev/full", 0, ""}, {{"open", "x"}, ">&-", 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.front() + " " + c.redirect);
    std::vector<std::string> argv = {"-c", "exec \"$0\" \"$@\" " + c.redirect, built_launcher().string()};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    auto out = launch(argv, app_.string(), {}, fs::path("/bin/sh"));
    EXPECT_EQ(out.exit_code, c.status);
    EXPECT_EQ(out.stdout_data, "");
    EXPECT_EQ(out.stderr_data, c.err);
    if (c.status == 0) {
      auto rec = started_record();
      if (rec) {
        EXPECT_EQ(rec->args, std::vector<std::string>{"x"});
      }
    }
  }
  EXPECT_FALSE(fs::exists(record_));
}

// The launcher writing into a pipe whose reader has gone (`| head -c0`): the
// write fails with "Broken pipe", reported as every other failure (the
// prefixed line, status 1), instead of the launcher dying by SIGPIPE. A
// command that writes nothing still succeeds, and the application it starts
// has SIGPIPE at its default, not ignored as in the launcher.
TEST_F(LauncherTest, APipeWithoutReaderIsAFailureLikeAnyOther) {
  write_stand_in(app_);
  const std::string broken = std::string("orvik: ") + std::strerror(EPIPE) + "\n";
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string err;
  };
  const std::vector<Case> cases = {
      {{"help"}, 1, broken},
      {{"version"}, 1, broken},
      {{"doctor"}, 1, broken},
      {{"open", "x"}, 0, ""},
  };
  const std::vector<std::string> env = environment(app_.string());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.front());
    int output[2], errors[2];
    ASSERT_EQ(::pipe2(output, O_CLOEXEC), 0);
    ASSERT_EQ(::pipe2(errors, O_CLOEXEC), 0);
    ::close(output[0]);  // the reader is gone before the launcher starts
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errors[1], STDERR_FILENO);
    posix_spawn_file_actions_addchdir_np(&actions, work_.c_str());
    // Started as a shell starts it: SIGPIPE at its default.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
    std::vector<std::string> argv_text = {built_launcher().string()};
    argv_text.insert(argv_text.end(), c.args.begin(), c.args.end());
    std::vector<char*> argv, envp;
    for (auto& a : argv_text) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env_text = env;
    for (auto& e : env_text) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, argv_text[0].c_str(), &actions, &attr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    ::close(output[1]);
    ::close(errors[1]);
    if (spawned != 0) ::close(errors[0]);
    ASSERT_EQ(spawned, 0) << std::strerror(spawned);
    std::string err;
    char buf[512];
    for (ssize_t n; (n = ::read(errors[0], buf, sizeof buf)) > 0;) err.append(buf, static_cast<size_t>(n));
    ::close(errors[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), c.status);
    EXPECT_EQ(err, c.err);
    if (c.status == 0) {
      if (auto rec = started_record()) {
        EXPECT_EQ(rec->sigpipe_ignored, "0");
      }
    }
  }
  EXPECT_FALSE(fs::exists(record_));
}

TEST_F(LauncherTest, OpensTheApplicationWithThePathAsArgumentAndVariable) {
  write_stand_in(app_);
  orvik_test::write_file(work_ / "notes.md", "# notes");
  fs::create_directories(work_ / "project");
  struct Case {
    std::vector<std::string> args;
    std::optional<std::string> expected;  // the argument and ORVIK_CLI_OPEN_PATH; none: neither
    std::vector<std::string> extra_env = {};
  };
  const std::vector<Case> cases = {
      {{}, work_.string()},
      {{"open"}, std::nullopt},
      {{"open", "rel/dir"}, "rel/dir"},
      {{"open", "a b", "ignored"}, "a b"},
      {{"open", "help"}, "help"},
      {{"open", ""}, ""},
      {{"."}, "."},
      {{".."}, ".."},
      {{"./missing/thing"}, "./missing/thing"},
      {{"~/Documents"}, "~/Documents"},
      {{"~"}, "~"},
      {{"/no/such/place"}, "/no/such/place"},
      {{"sub/dir/"}, "sub/dir/"},
      // Bytes that are not UTF-8 reach the application unchanged.
      {{"dir/\xff\xfe"}, "dir/\xff\xfe"},
      {{"notes.md"}, "notes.md"},
      {{"project", "extra", "words"}, "project"},
      // A value left in the terminal's environment is replaced, not doubled.
      {{"open", "fresh"}, "fresh", {"ORVIK_CLI_OPEN_PATH=stale"}},
      // ... and dropped when this launch has no path.
      {{"open"}, std::nullopt, {"ORVIK_CLI_OPEN_PATH=stale"}},
  };
  for (const auto& c : cases) {
    std::string label;
    for (const auto& a : c.args) label += "'" + a + "' ";
    SCOPED_TRACE(label);
    auto out = launch(c.args, app_.string(), c.extra_env);
    EXPECT_EQ(out.exit_code, 0);
    EXPECT_EQ(out.stdout_data, "");
    EXPECT_EQ(out.stderr_data, "");
    auto rec = started_record();
    if (!rec) continue;
    if (c.expected) {
      EXPECT_EQ(rec->args, std::vector<std::string>{*c.expected});
    } else {
      EXPECT_TRUE(rec->args.empty());
    }
    EXPECT_EQ(rec->open_path, c.expected);
    EXPECT_EQ(rec->cwd, work_.string());
    EXPECT_EQ(rec->inherited, "from-the-terminal");
  }
}

TEST_F(LauncherTest, ReturnsWhileTheApplicationKeepsRunning) {
  write_stand_in(app_);
  const fs::path hold = root_ / "release";
  auto out = launch({"open", "x"}, app_.string(), {"ORVIK_TEST_HOLD=" + hold.string()});
  EXPECT_EQ(out.exit_code, 0);
  ASSERT_TRUE(wait_for(record_));
  // The launcher has already ended; the application is still waiting.
  EXPECT_FALSE(fs::exists(root_ / "record.done"));
  orvik_test::write_file(hold, "");
  EXPECT_TRUE(wait_for(root_ / "record.done"));
}

TEST_F(LauncherTest, OpenFailuresNameTheCause) {
  const fs::path plain = root_ / "plain-file";
  orvik_test::write_file(plain, "not a program");
  fs::permissions(plain, fs::perms::owner_read | fs::perms::owner_write);
  const fs::path folder = root_ / "a-folder";
  fs::create_directories(folder);
  struct Case {
    std::vector<std::string> args;
    std::string app_bin;
    std::string err;
  };
  const std::vector<Case> cases = {
      {{"open"}, (root_ / "gone" / "Orvik").string(),
       "orvik: Orvik desktop app binary does not exist: " + (root_ / "gone" / "Orvik").string() + "\n"},
      {{"."}, "/definitely/not/here", "orvik: Orvik desktop app binary does not exist: /definitely/not/here\n"},
      {{}, "", "orvik: Orvik desktop app binary does not exist: \n"},
      {{"open"}, plain.string(), "orvik: failed to launch Orvik: Permission denied\n"},
      {{"open", "x"}, folder.string(), "orvik: failed to launch Orvik: Permission denied\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.app_bin);
    auto out = launch(c.args, c.app_bin);
    EXPECT_EQ(out.exit_code, 1);
    EXPECT_EQ(out.stdout_data, "");
    EXPECT_EQ(out.stderr_data, c.err);
  }
}

TEST_F(LauncherTest, WithoutArgumentsAVanishedWorkingFolderIsAFailure) {
  write_stand_in(app_);
  const fs::path gone = root_ / "gone";
  fs::create_directories(gone);
  // The shell only prepares the situation: it enters the folder, removes it
  // and then becomes the launcher, whose working folder no longer exists.
  common::ProcessSpec spec;
  spec.argv = {"sh", "-c", "cd \"$1\" && rmdir \"$1\" && exec \"$2\"", "sh", gone.string(),
               built_launcher().string()};
  spec.env = common::env::snapshot_without({"ORVIK_APP_BIN", "ORVIK_CLI_OPEN_PATH"});
  spec.env->push_back("ORVIK_APP_BIN=" + app_.string());
  spec.env->push_back("ORVIK_TEST_RECORD=" + record_.string());
  auto out = common::run_process(spec);
  ASSERT_TRUE(out) << out.error();
  EXPECT_EQ(out->exit_code, 1);
  EXPECT_EQ(out->stdout_data, "");
  EXPECT_EQ(out->stderr_data, "orvik: No such file or directory\n");
  EXPECT_FALSE(fs::exists(record_));
}

TEST_F(LauncherTest, DoctorReportsTheConfiguredApplication) {
  write_stand_in(app_);
  const std::string bridge = built_launcher().string();
  struct Case {
    std::string app_bin;
    std::string app_json;
    bool found;
  };
  const std::vector<Case> cases = {
      {app_.string(), "\"" + app_.string() + "\"", true},
      {"/no/such/Orvik", "\"/no/such/Orvik\"", false},
      {"", "\"\"", false},
      // Written as JSON text: quotes escaped, invalid UTF-8 replaced.
      {"/odd \"name\"\\x", "\"/odd \\\"name\\\"\\\\x\"", false},
      {"/bad-\xff-byte", "\"/bad-\xEF\xBF\xBD-byte\"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.app_bin);
    auto out = launch({"doctor"}, c.app_bin);
    EXPECT_EQ(out.exit_code, 0);
    EXPECT_EQ(out.stderr_data, "");
    EXPECT_EQ(out.stdout_data, doctor_text(bridge, c.app_json, c.found));
  }
  EXPECT_FALSE(fs::exists(record_));
}

// The search walks up from the launcher's own folder through at most six
// folders, trying "Orvik" and then "MacOS/Orvik" in each.
TEST_F(LauncherTest, FindsTheApplicationNearTheLauncher) {
  struct Case {
    std::string name;
    std::string launcher;                // relative to the case folder
    std::vector<std::string> apps;       // stand-ins to create
    std::vector<std::string> dangling;   // links to nothing named like candidates
    std::vector<std::string> folders;    // folders named like candidates
    std::optional<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"bundle", "Orvik.app/Contents/bin/orvik", {"Orvik.app/Contents/MacOS/Orvik"}, {}, {},
       "Orvik.app/Contents/MacOS/Orvik"},
      {"beside", "dist/orvik", {"dist/Orvik"}, {}, {}, "dist/Orvik"},
      {"first candidate wins", "d/orvik", {"d/Orvik", "d/MacOS/Orvik"}, {}, {}, "d/Orvik"},
      {"nearest folder wins", "a/b/orvik", {"a/Orvik", "a/b/MacOS/Orvik"}, {}, {}, "a/b/MacOS/Orvik"},
      {"sixth folder", "1/2/3/4/5/6/orvik", {"1/Orvik"}, {}, {}, "1/Orvik"},
      {"sixth folder MacOS", "1/2/3/4/5/6/orvik", {"1/MacOS/Orvik"}, {}, {}, "1/MacOS/Orvik"},
      {"seventh folder", "0/1/2/3/4/5/6/orvik", {"0/Orvik", "0/MacOS/Orvik"}, {}, {}, std::nullopt},
      {"dangling link skipped", "e/orvik", {"e/MacOS/Orvik"}, {"e/Orvik"}, {}, "e/MacOS/Orvik"},
      {"a folder counts", "f/orvik", {}, {}, {"f/Orvik"}, "f/Orvik"},
      {"case matters", "g/orvik", {"g/orvik-app", "g/ORVIK", "g/macos/Orvik"}, {}, {}, std::nullopt},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(c.name);
    const fs::path base = root_ / ("case" + std::to_string(i));
    const fs::path program = base / c.launcher;
    copy_launcher(program);
    for (const auto& a : c.apps) write_stand_in(base / a);
    for (const auto& d : c.dangling) {
      fs::create_directories((base / d).parent_path());
      fs::create_symlink(base / "nothing-here", base / d);
    }
    for (const auto& f : c.folders) fs::create_directories(base / f);

    auto out = launch({"doctor"}, std::nullopt, {}, program);
    EXPECT_EQ(out.exit_code, 0);
    EXPECT_EQ(out.stderr_data, "");
    const std::string app_json = c.expected ? "\"" + (base / *c.expected).string() + "\"" : "null";
    EXPECT_EQ(out.stdout_data, doctor_text(program, app_json, c.expected.has_value()));

    auto opened = launch({"open"}, std::nullopt, {}, program);
    if (!c.expected) {
      EXPECT_EQ(opened.exit_code, 1);
      EXPECT_EQ(opened.stderr_data, kNotFound);
    } else if (c.folders.empty()) {
      EXPECT_EQ(opened.exit_code, 0);
      EXPECT_EQ(opened.stderr_data, "");
      auto rec = started_record();
      if (rec) {
        EXPECT_TRUE(rec->args.empty());
      }
    } else {
      EXPECT_EQ(opened.exit_code, 1);
      EXPECT_EQ(opened.stderr_data, "orvik: failed to launch Orvik: Permission denied\n");
    }
  }
}

TEST_F(LauncherTest, FoundThroughALinkToTheLauncherTheSearchStartsAtTheRealFile) {
  // A link on PATH pointing into the bundle: the search follows the launcher's
  // real file, not the link's folder.
  const fs::path program = root_ / "Orvik.app" / "Contents" / "bin" / "orvik";
  copy_launcher(program);
  write_stand_in(root_ / "Orvik.app" / "Contents" / "MacOS" / "Orvik");
  fs::create_directories(root_ / "usr-bin");
  fs::create_symlink(program, root_ / "usr-bin" / "orvik");

  auto out = launch({"open", "linked"}, std::nullopt, {}, root_ / "usr-bin" / "orvik");
  EXPECT_EQ(out.exit_code, 0);
  EXPECT_EQ(out.stderr_data, "");
  auto rec = started_record();
  ASSERT_TRUE(rec);
  EXPECT_EQ(rec->args, std::vector<std::string>{"linked"});
}

}  // namespace
