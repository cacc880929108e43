#include "runtime/dependencies.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "common/env.h"
#include "common/text.h"
#include "pack_fixtures.h"
#include "skills/scripts_python_guard.h"
#include "support/child.h"
#include "support/temp_dir.h"
#include "support/trials.h"

namespace fs = std::filesystem;
namespace rt = orvik_runtime::runtime;
using orvik_runtime::common::env::ScopedVar;
using orvik_test::read_file;
using orvik_test::TempDir;
using orvik_test::write_file;
using runtime_test::make_script;

namespace {

// The exact text returned when the Node runtime is missing, both by the command check and by each
// npm install before anything is started.
const std::string kNodeMissing = "Node.js runtime is not installed. Install it from Runtime settings first.";

// Points the installs at stand-ins below `dir`: `dir`/bin first on PATH
// (for a python3 the test writes there), no configured Python, and a Node
// runtime at the returned folder with node and npx (the test writes npm).
// Makes `dir`/project for npm to run in.
fs::path use_stand_in_installers(const fs::path& dir) {
  const fs::path node = dir / "node";
  make_script(node / "bin/node", "echo v20.0.0\n");
  make_script(node / "bin/npx", "exit 0\n");
  fs::create_directories(dir / "project");
  // PATH is set to dir/bin, then the system folders, so a python3 the test writes to dir/bin is
  // found before any real one.
  orvik_runtime::common::env::set("PATH", (dir / "bin").string() + ":/usr/bin:/bin");
  orvik_runtime::common::env::unset("ORVIK_PYTHON_BIN");
  orvik_runtime::common::env::unset("ORVIK_PYTHON_VENV");
  orvik_runtime::common::env::set("ORVIK_NODE_RUNTIME_ROOT", node.string());
  return node;
}

TEST(Dependencies, NormalizeAndCount) {
  // Entries are trimmed and blank ones dropped, while duplicates and order are kept: five entries
  // in, three out.
  EXPECT_EQ(rt::normalize_packages({"  requests==2.0 ", "", " \t", "six", "six"}),
            (std::vector<std::string>{"requests==2.0", "six", "six"}));
  // Only the lines that are not blank and not comments after trimming are counted, so "six" and
  // "requests>=2" with its CRLF give 2.
  EXPECT_EQ(rt::count_requirements("# comment\n   # indented comment\n\n  six\nrequests>=2\r\n"), 2u);
  EXPECT_EQ(rt::count_requirements(""), 0u);
}

TEST(Dependencies, NpmOptionsReading) {
  // When want is nullopt, error_part must appear somewhere in the error text.
  struct Case {
    const char* json;
    std::optional<rt::NpmInstallOptions> want;
    const char* error_part;
  } cases[] = {
      {"{}", rt::NpmInstallOptions{}, ""},
      {"{\"noSave\":false,\"omitDev\":true,\"other\":[1]}", rt::NpmInstallOptions{false, false, true, false, true}, ""},
      {"{\"saveExact\":null}", rt::NpmInstallOptions{}, ""},
      {"[false, true]", rt::NpmInstallOptions{false, true, true, false, false}, ""},
      {"{\"noSave\":true,\"noSave\":false}", std::nullopt, "duplicate field `noSave`"},
      {"true", std::nullopt, "expected struct NpmInstallOptions"},
      {"{\"ignoreScripts\":\"yes\"}", std::nullopt, "invalid type"},
  };
  // Unknown keys and a null value leave the defaults; a JSON array fills the fields by position; a
  // duplicate key, a non-object and a wrong value type each fail.
  for (const auto& c : cases) {
    auto got = rt::parse_npm_install_options(c.json);
    if (c.want) {
      ASSERT_TRUE(got) << c.json << ": " << got.error();
      EXPECT_EQ(*got, *c.want) << c.json;
    } else {
      ASSERT_FALSE(got) << c.json;
      EXPECT_NE(got.error().find(c.error_part), std::string::npos) << got.error();
    }
  }
}

TEST(Dependencies, CommandWords) {
  struct Case {
    const char* text;
    bool node;
  } cases[] = {{"node", true},  {" /opt/bin/NPM.CMD ", true}, {"C:\\tools\\npx.exe", true}, {"yarn", true},
               {"pnpm.bat", true}, {"nodejs", true},           {"python3", false},          {"npm-check", false},
               {"", false}};
  // The cases show the rule: trimmed, any case, with the folder (either slash) and a .cmd, .exe or
  // .bat ending removed, the name must be exactly one of the Node family ("npm-check" is not).
  for (const auto& c : cases) EXPECT_EQ(rt::is_node_family_command(c.text), c.node) << c.text;
}

TEST(Dependencies, RuntimeChecksForCommands) {
  runtime_test::EnvGuard guard;
  TempDir tmp;
  orvik_runtime::common::env::unset("ORVIK_PYTHON_BIN");
  // An empty PATH folder and a missing Node root leave both runtimes absent.
  orvik_runtime::common::env::set("PATH", (tmp / "empty-bin").string());
  orvik_runtime::common::env::set("ORVIK_NODE_RUNTIME_ROOT", (tmp / "missing-root").string());

  EXPECT_EQ(rt::ensure_runtime_for_command("  /usr/local/bin/NPM.CMD ").error(), kNodeMissing);
  EXPECT_EQ(rt::ensure_runtime_for_command("yarn").error(), kNodeMissing);
  // Only the bare words select the Python check.
  EXPECT_TRUE(rt::ensure_runtime_for_command("/usr/bin/python3"));
  EXPECT_EQ(rt::ensure_runtime_for_command(" Python3 ").error(),
            "Python runtime is not installed. Install Python first.");
  // Blank and unknown commands need no runtime.
  EXPECT_TRUE(rt::ensure_runtime_for_command("   "));
  EXPECT_TRUE(rt::ensure_runtime_for_command("ruby"));
  // The npm install fails before any path is built or anything started.
  auto r = rt::install_npm_packages(tmp.path(), {"left-pad"}, {}).get();
  EXPECT_EQ(r.error(), kNodeMissing);
  EXPECT_EQ(rt::install_npm_project(tmp.path(), {}).get().error(), kNodeMissing);
  // An empty list needs no runtime at all.
  EXPECT_EQ(rt::install_npm_packages(tmp.path(), {" ", ""}, {}).get(), 0u);
}

TEST(Dependencies, RuntimeCommandPaths) {
  runtime_test::EnvGuard guard;
  TempDir tmp;
  orvik_runtime::common::env::unset("ORVIK_NODE_RUNTIME_ROOT");
  // yarn and pnpm come back as trimmed bare names, even with no Node root configured.
  EXPECT_EQ(rt::get_runtime_command("yarn"), "yarn");
  EXPECT_EQ(rt::get_runtime_command(" pnpm "), "pnpm");
  EXPECT_EQ(rt::get_runtime_command("node").error(),
            "Bundled Node.js runtime path is not configured. Install Node.js runtime first.");
  EXPECT_EQ(rt::get_runtime_command("npx").error(),
            "Bundled npx runtime path is not configured. Install Node.js runtime first.");

  fs::create_directories(tmp / "root/bin");
  orvik_runtime::common::env::set("ORVIK_NODE_RUNTIME_ROOT", (tmp / "root").string());
  // The root exists but has no bin/npm, so npm is reported as not found, and the toolchain is not
  // ready.
  EXPECT_EQ(rt::get_runtime_command("npm").error(),
            "Bundled npm runtime was not found. Install Node.js runtime first.");
  EXPECT_FALSE(rt::bundled_node_toolchain_ready());
  EXPECT_FALSE(rt::check_runtime(rt::RuntimeKind::Node).available);

  // The padded version output is trimmed in status.version.
  make_script(tmp / "root/bin/node", "echo '  v99.1.0 '\n");
  make_script(tmp / "root/bin/npm", "exit 0\n");
  make_script(tmp / "root/bin/npx", "exit 0\n");
  EXPECT_EQ(rt::get_runtime_command(" npx "), (tmp / "root/bin/npx").string());
  // "NodeJS.exe" resolves like "node" to the bundled bin/node.
  EXPECT_EQ(rt::get_runtime_command("NodeJS.exe"), (tmp / "root/bin/node").string());
  auto status = rt::check_runtime(rt::RuntimeKind::Node);
  EXPECT_TRUE(status.available);
  EXPECT_TRUE(status.bundled);
  EXPECT_EQ(status.version, "v99.1.0");
  EXPECT_EQ(status.path, (tmp / "root/bin/node").string());
}

TEST(Dependencies, PythonCommandFromPathOrVariable) {
  runtime_test::EnvGuard guard;
  TempDir tmp;
  make_script(tmp / "bin/python3", "echo Python 3.99.0\n");
  orvik_runtime::common::env::set("PATH", (tmp / "bin").string());
  orvik_runtime::common::env::unset("ORVIK_PYTHON_BIN");
  // An interpreter found on PATH is returned as the bare name; status.path holds where it was
  // found, and it counts as not bundled.
  EXPECT_EQ(rt::resolve_python_command(), "python3");
  auto status = rt::check_runtime(rt::RuntimeKind::Python);
  EXPECT_TRUE(status.available);
  EXPECT_FALSE(status.bundled);
  EXPECT_EQ(status.path, (tmp / "bin/python3").string());
  EXPECT_EQ(status.version, "Python 3.99.0");

  // A variable that names no interpreter is passed over, an untrimmed one too.
  orvik_runtime::common::env::set("ORVIK_PYTHON_BIN", (tmp / "bin/python3").string() + " ");
  EXPECT_EQ(rt::resolve_python_command(), "python3");
  make_script(tmp / "pack/python3.12", "echo Python 3.12.9\n");
  // A variable naming an existing interpreter wins over PATH, and that interpreter counts as
  // bundled.
  orvik_runtime::common::env::set("ORVIK_PYTHON_BIN", (tmp / "pack/python3.12").string());
  EXPECT_EQ(rt::resolve_python_command(), (tmp / "pack/python3.12").string());
  status = rt::check_runtime(rt::RuntimeKind::Python);
  EXPECT_TRUE(status.bundled);
  EXPECT_EQ(status.version, "Python 3.12.9");
}

// A stand-in python3 on PATH records how pip was started.
TEST(Dependencies, PipArgumentsAndEnvironment) {
  runtime_test::EnvGuard guard;
  ScopedVar secret("ORVIK_PRIVACY_RECEIPT_SECRET", "never-in-a-child");
  TempDir tmp;
  const fs::path log = tmp / "log";
  make_script(tmp / "bin/python3",
              "for a in \"$@\"; do echo \"$a\"; done > '" + log.string() + "'\n"
              "echo \"VIRTUAL_ENV=$VIRTUAL_ENV PYTHONDONTWRITEBYTECODE=$PYTHONDONTWRITEBYTECODE "
              "PIP_NO_COMPILE=$PIP_NO_COMPILE PYTHONUTF8=$PYTHONUTF8 PYTHONIOENCODING=$PYTHONIOENCODING "
              "SECRET=${ORVIK_PRIVACY_RECEIPT_SECRET:-none}\" >> '" + log.string() + "'\n"
              "echo \"PATH=$PATH\" >> '" + log.string() + "'\n");
  fs::create_directories(tmp / "venv/bin");
  orvik_runtime::common::env::set("PATH", (tmp / "bin").string());
  orvik_runtime::common::env::unset("ORVIK_PYTHON_BIN");
  orvik_runtime::common::env::set("ORVIK_PYTHON_VENV", (tmp / "venv").string());

  // Three entries, one blank: 2 packages. The "--" before the names keeps a name from being read
  // as a pip option.
  auto r = rt::install_pip_packages({" six ", "", "attrs==23.1"}).get();
  ASSERT_TRUE(r) << r.error();
  EXPECT_EQ(*r, 2u);
  // The venv's bin folder is put in front of PATH, and VIRTUAL_ENV names the venv.
  EXPECT_EQ(read_file(log), "-B\n-m\npip\ninstall\n--no-compile\n--quiet\n--\nsix\nattrs==23.1\n"
                            "VIRTUAL_ENV=" + (tmp / "venv").string() +
                                " PYTHONDONTWRITEBYTECODE=1 PIP_NO_COMPILE=1 PYTHONUTF8=1 PYTHONIOENCODING=utf-8"
                                " SECRET=none\n"
                                "PATH=" + (tmp / "venv/bin").string() + ":" + (tmp / "bin").string() + "\n");

  write_file(tmp / "req.txt", "# pinned\nsix\n\n  # more\nattrs\nidna\n");
  // The file's three non-comment lines give 3, and the file is passed with -r instead of being
  // read into names.
  r = rt::install_pip_requirements_file(tmp / "req.txt").get();
  ASSERT_TRUE(r) << r.error();
  EXPECT_EQ(*r, 3u);
  EXPECT_TRUE(read_file(log).starts_with("-B\n-m\npip\ninstall\n--no-compile\n-r\n" + (tmp / "req.txt").string() +
                                         "\n--quiet\n"));

  // Nothing to install: nothing is started.
  fs::remove(log);
  // With nothing to install pip is never started, which shows in the log not being made again.
  write_file(tmp / "empty.txt", "# nothing\n\n");
  EXPECT_EQ(rt::install_pip_requirements_file(tmp / "empty.txt").get(), 0u);
  EXPECT_EQ(rt::install_pip_packages({"  "}).get(), 0u);
  EXPECT_FALSE(fs::exists(log));
  auto missing = rt::install_pip_requirements_file(tmp / "no-such.txt").get();
  ASSERT_FALSE(missing);
  // A requirements file that cannot be read fails before pip starts, with this prefix.
  EXPECT_TRUE(missing.error().starts_with("Failed to read requirements file: ")) << missing.error();
}

TEST(Dependencies, PipFailureTexts) {
  runtime_test::EnvGuard guard;
  TempDir tmp;
  orvik_runtime::common::env::set("PATH", (tmp / "bin").string());
  orvik_runtime::common::env::unset("ORVIK_PYTHON_BIN");
  orvik_runtime::common::env::unset("ORVIK_PYTHON_VENV");
  // Stderr is trimmed before it joins the prefix: whitespace alone, or a kill by signal with no
  // output, leaves the bare prefix.
  struct Case {
    const char* script;
    std::string want;
  } cases[] = {
      {"printf '  \\n\\t' >&2; exit 1\n", "pip install failed: "},
      {"printf '\\nERROR: No matching distribution\\n' >&2; exit 1\n",
       "pip install failed: ERROR: No matching distribution"},
      {"kill -9 $$\n", "pip install failed: "},
  };
  for (const auto& c : cases) {
    make_script(tmp / "bin/python3", c.script);
    auto r = rt::install_pip_packages({"six"}).get();
    ASSERT_FALSE(r) << c.script;
    EXPECT_EQ(r.error(), c.want);
  }
  fs::remove(tmp / "bin/python3");
  // Once python3 is gone from the only PATH folder, the runtime check fails before pip starts.
  EXPECT_EQ(rt::install_pip_packages({"six"}).get().error(), "Python runtime is not installed. Install Python first.");
}

// A pip or npm that never ends is stopped, together with what it started,
// once the install limit has passed (ORVIK_DEPENDENCY_INSTALL_TIMEOUT_S, in
// seconds), and the failure names the limit.
TEST(Dependencies, AHangingInstallIsStoppedWithEverythingItStarted) {
  runtime_test::EnvGuard guard;
  // A 1-second limit, so each hanging case ends quickly.
  ScopedVar limit("ORVIK_DEPENDENCY_INSTALL_TIMEOUT_S", "1");
  TempDir tmp;
  const fs::path pids = tmp / "pids";
  // Each stand-in starts a helper of its own, as pip's build steps do, and
  // both wait for ever.
  const std::string hang = "sleep 600 &\necho $! >> '" + pids.string() + "'\necho $$ >> '" + pids.string() +
                           "'\nsleep 600\n";
  const fs::path node = use_stand_in_installers(tmp.path());
  make_script(tmp / "bin/python3", hang);
  make_script(node / "bin/npm", hang);
  write_file(tmp / "req.txt", "six\n");

  const std::string stopped = "did not finish within 1 second and was stopped (ORVIK_DEPENDENCY_INSTALL_TIMEOUT_S)";
  struct Case {
    const char* name;
    std::function<orvik_runtime::Result<void>()> run;
    std::string want;
  };
  // Wraps the differing success values into Result<void>, so that every case fits one
  // std::function type.
  auto as_void = [](auto result) -> orvik_runtime::Result<void> {
    if (!result) return orvik_runtime::fail(result.error());
    return {};
  };
  // On the pure-Python route the download step runs first, so that is where the time-out is
  // reported.
  const std::vector<Case> cases = {
      {"pip packages", [&] { return as_void(rt::install_pip_packages({"six"}).get()); }, "pip install failed: " + stopped},
      {"pip requirements", [&] { return as_void(rt::install_pip_requirements_file(tmp / "req.txt").get()); },
       "pip install failed: " + stopped},
      {"npm packages", [&] { return as_void(rt::install_npm_packages(tmp / "project", {"left-pad"}, {}).get()); },
       "npm install failed: " + stopped},
      {"npm project", [&] { return as_void(rt::install_npm_project(tmp / "project", {}).get()); },
       "npm install failed: " + stopped},
      {"pure-Python route",
       [&] { return as_void(orvik_runtime::skills::scripts_python_guard::install_pure_python_with_pip(
                                std::nullopt, {"six"})
                                .get()); },
       "pip download failed: " + stopped},
  };
  // A stand-in that a busy machine kept from starting its helper before the
  // limit passed shows nothing of what it started: that install runs again
  // (a few times at most).
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int> started;
    // The install runs again, at most kTrials times, while fewer than two pids were written before
    // the limit.
    for (int trial = 0; trial < orvik_test::kTrials && started.size() < 2; ++trial) {
      fs::remove(pids);
      auto r = c.run();
      ASSERT_FALSE(r);
      EXPECT_EQ(r.error(), c.want);
      started = orvik_test::pids_in_file(pids);
      for (int pid : started) {
        // Every recorded process must be gone within 2 seconds of the install returning, the
        // helper included.
        EXPECT_TRUE(orvik_test::process_ended(pid, std::chrono::seconds(2))) << "process " << pid << " still runs";
      }
    }
    EXPECT_EQ(started.size(), 2u) << "the stand-in never started its helper before the limit";
  }
}

// A pip or npm that ends while a helper it started in a session of its own
// (a build step's `setsid ... &`) still holds its output is judged by its
// own exit status once the output grace has passed, not reported as a
// time-out; the failure text says the output was cut. The largest limit
// (far beyond any install) is a limit like any other, not an instant stop.
TEST(Dependencies, AnInstallThatEndedIsNotHeldUpByAHelperHoldingItsOutput) {
  runtime_test::EnvGuard guard;
  TempDir tmp;
  const fs::path pids = tmp / "pids";
  const fs::path node = use_stand_in_installers(tmp.path());
  auto stand_in = [&](int status) {
    return "setsid sleep 120 &\necho $! >> '" + pids.string() + "'\necho 'ERROR: broken build' >&2\nexit " +
           std::to_string(status) + "\n";
  };
  // The note names a grace of 2 seconds between the install ending and its output being cut.
  const std::string cut = " (output cut 2 seconds after the install ended: a process it started still held it open)";
  EXPECT_EQ(rt::output_cut_note(), cut);
  struct Case {
    const char* name;
    const char* limit;
    int status;
    bool pip;
    std::string want;  // empty: success
  };
  const Case cases[] = {
      {"pip succeeds", "20", 0, true, ""},
      {"pip fails", "20", 1, true, "pip install failed: ERROR: broken build" + cut},
      {"npm succeeds", "20", 0, false, ""},
      {"npm fails", "20", 2, false, "npm install failed: ERROR: broken build" + cut},
      {"pip succeeds under the largest limit", "10000000000", 0, true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedVar limit("ORVIK_DEPENDENCY_INSTALL_TIMEOUT_S", c.limit);
    fs::remove(pids);
    make_script(tmp / "bin/python3", stand_in(c.status));
    make_script(node / "bin/npm", stand_in(c.status));
    auto r = c.pip ? rt::install_pip_packages({"six"}).get() : rt::install_npm_packages(tmp / "project", {"a"}, {}).get();
    const std::vector<int> helpers = orvik_test::pids_in_file(pids);
    // Helpers in their own session outlive the install, so the test kills them itself.
    for (int pid : helpers) ::kill(pid, SIGKILL);
    EXPECT_EQ(helpers.size(), 1u);
    if (c.want.empty()) {
      EXPECT_TRUE(r) << r.error();
    } else {
      ASSERT_FALSE(r);
      EXPECT_EQ(r.error(), c.want);
    }
  }
}

// A pip or npm that ends leaving a helper in its own process group (`sleep
// &` without setsid) has that helper stopped before the install returns,
// whether the helper held the output open (its failure then carries the
// cut note) or not.
TEST(Dependencies, NoHelperInTheInstallsGroupOutlivesIt) {
  runtime_test::EnvGuard guard;
  TempDir tmp;
  const fs::path pids = tmp / "pids";
  const fs::path node = use_stand_in_installers(tmp.path());
  const std::string cut = rt::output_cut_note();
  struct Case {
    const char* name;
    const char* helper;  // how the stand-in starts its helper
    bool pip;
    std::string want;
  };
  const Case cases[] = {
      {"pip, helper holding the output", "sleep 31 &", true, "pip install failed: ERROR: broken build" + cut},
      {"npm, helper holding the output", "sleep 31 &", false, "npm install failed: ERROR: broken build" + cut},
      {"pip, helper with its own output", "sleep 31 >/dev/null 2>&1 &", true, "pip install failed: ERROR: broken build"},
      {"npm, helper with its own output", "sleep 31 >/dev/null 2>&1 &", false,
       "npm install failed: ERROR: broken build"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(pids);
    const std::string stand_in = std::string(c.helper) + "\necho $! >> '" + pids.string() +
                                 "'\necho 'ERROR: broken build' >&2\nexit 3\n";
    make_script(tmp / "bin/python3", stand_in);
    make_script(node / "bin/npm", stand_in);
    auto r = c.pip ? rt::install_pip_packages({"six"}).get() : rt::install_npm_packages(tmp / "project", {"a"}, {}).get();
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), c.want);
    const std::vector<int> helpers = orvik_test::pids_in_file(pids);
    ASSERT_EQ(helpers.size(), 1u);
    // The helper must be gone within 500 ms; if it is not, it is killed here so that it does not
    // outlive the test.
    const bool ended = orvik_test::process_ended(helpers[0], std::chrono::milliseconds(500));
    if (!ended) ::kill(helpers[0], SIGKILL);
    EXPECT_TRUE(ended) << "the helper " << helpers[0] << " still runs";
  }
}

TEST(Dependencies, InstallLimitFromTheEnvironment) {
  runtime_test::EnvGuard guard;
  struct Case {
    std::optional<std::string> value;
    long seconds;
  } cases[] = {
      {std::nullopt, 1200}, {"", 1200}, {"abc", 1200}, {"0", 1200}, {"-5", 1200}, {"1.5", 1200},
      {" 30 ", 30},         {"7200", 7200},
      // A year and a day at most: more would overflow the deadline.
      {"31622400", 31622400}, {"31622401", 31622400}, {"10000000000", 31622400}, {"999999999999", 31622400},
      {"1000000000000", 1200},
  };
  for (const auto& c : cases) {
    ScopedVar limit("ORVIK_DEPENDENCY_INSTALL_TIMEOUT_S", c.value);
    EXPECT_EQ(rt::dependency_install_timeout().count(), c.seconds) << c.value.value_or("(unset)");
  }
  // The reason text uses the plural here, and the singular for 1 second in the hanging test.
  EXPECT_EQ(rt::install_timeout_reason(std::chrono::seconds(1200)),
            "did not finish within 1200 seconds and was stopped (ORVIK_DEPENDENCY_INSTALL_TIMEOUT_S)");
}

// The machine's python3 and pip install a wheel built here into a real venv.
TEST(Dependencies, RealPipInstallsLocalWheelIntoVenv) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("python3", "Debian packages python3 and python3-venv"));
  runtime_test::EnvGuard guard;
  TempDir tmp;
  auto made = orvik_test::run({"python3", "-m", "venv", (tmp / "venv").string()});
  ASSERT_EQ(made.exit_code, 0) << made.stderr_data;
  // Writes a minimal pure-Python wheel with a module, METADATA, WHEEL and a RECORD that lists
  // every file with empty hash and size fields.
  const std::string build_wheel =
      "import zipfile, sys\n"
      "name = sys.argv[1]\n"
      "files = {'orvikdemo.py': 'VALUE = 42\\n',\n"
      "  'orvikdemo-1.0.dist-info/METADATA': 'Metadata-Version: 2.1\\nName: orvikdemo\\nVersion: 1.0\\n',\n"
      "  'orvikdemo-1.0.dist-info/WHEEL': 'Wheel-Version: 1.0\\nGenerator: test\\nRoot-Is-Purelib: true\\nTag: py3-none-any\\n'}\n"
      "record = ''.join(f'{k},,\\n' for k in files) + 'orvikdemo-1.0.dist-info/RECORD,,\\n'\n"
      "with zipfile.ZipFile(name, 'w') as z:\n"
      "    for k, v in files.items(): z.writestr(k, v)\n"
      "    z.writestr('orvikdemo-1.0.dist-info/RECORD', record)\n";
  const fs::path wheel = tmp / "orvikdemo-1.0-py3-none-any.whl";
  auto built = orvik_test::run({"python3", "-c", build_wheel, wheel.string()});
  ASSERT_EQ(built.exit_code, 0) << built.stderr_data;

  orvik_runtime::common::env::set("ORVIK_PYTHON_BIN", (tmp / "venv/bin/python").string());
  orvik_runtime::common::env::set("ORVIK_PYTHON_VENV", (tmp / "venv").string());
  // PIP_NO_INDEX keeps pip off any package index, so only the local wheel can be installed.
  orvik_runtime::common::env::set("PIP_NO_INDEX", "1");
  // The padded path is trimmed before it reaches pip, and counts as one package.
  auto r = rt::install_pip_packages({" " + wheel.string() + " "}).get();
  ASSERT_TRUE(r) << r.error();
  EXPECT_EQ(*r, 1u);
  auto check = orvik_test::run({(tmp / "venv/bin/python").string(), "-c", "import orvikdemo; print(orvikdemo.VALUE)"});
  EXPECT_EQ(check.stdout_data, "42\n") << check.stderr_data;

  // A package name that looks like an option stays a requirement: pip refuses
  // it instead of installing the wheel somewhere else.
  const fs::path elsewhere = tmp / "elsewhere";
  // The option-like entry comes after "--", so pip fails on it as a requirement and nothing is
  // written to elsewhere.
  r = rt::install_pip_packages({"--target=" + elsewhere.string(), wheel.string()}).get();
  ASSERT_FALSE(r);
  EXPECT_TRUE(r.error().starts_with("pip install failed: ")) << r.error();
  EXPECT_NE(r.error().find("--target="), std::string::npos) << r.error();
  EXPECT_FALSE(fs::exists(elsewhere));

  // A requirement that cannot be found offline: pip's own error text comes back.
  r = rt::install_pip_packages({"orvik-no-such-package-xyz"}).get();
  ASSERT_FALSE(r);
  EXPECT_TRUE(r.error().starts_with("pip install failed: ")) << r.error();
  EXPECT_NE(r.error().find("orvik-no-such-package-xyz"), std::string::npos) << r.error();
}

// The machine's node and npm, reached through a bundled runtime folder,
// install a package tarball packed here, offline.
TEST(Dependencies, RealNpmInstallsLocalTarballWithoutScripts) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("node", "Debian package nodejs"));
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("npm", "Debian package npm"));
  runtime_test::EnvGuard guard;
  TempDir tmp;
  // Prints node's own executable path on the first line and npm's resolved real path on the
  // second. The test takes npx-cli.js from that same folder.
  auto where = orvik_test::run({"node", "-e",
                                "const {execSync}=require('child_process');"
                                "console.log(process.execPath);"
                                "console.log(require('fs').realpathSync(execSync('command -v npm',{shell:'/bin/sh'}).toString().trim()))"});
  ASSERT_EQ(where.exit_code, 0) << where.stderr_data;
  const std::string node_path = where.stdout_data.substr(0, where.stdout_data.find('\n'));
  std::string npm_cli = where.stdout_data.substr(where.stdout_data.find('\n') + 1);
  npm_cli = std::string(orvik_runtime::common::trim(npm_cli));
  const fs::path npx_cli = fs::path(npm_cli).parent_path() / "npx-cli.js";

  fs::create_directories(tmp / "root/bin");
  fs::create_symlink(node_path, tmp / "root/bin/node");
  fs::create_symlink(npm_cli, tmp / "root/bin/npm");
  fs::create_symlink(npx_cli, tmp / "root/bin/npx");
  orvik_runtime::common::env::set("ORVIK_NODE_RUNTIME_ROOT", (tmp / "root").string());
  // Offline mode and a private cache keep npm to the local tarball.
  orvik_runtime::common::env::set("npm_config_offline", "true");
  orvik_runtime::common::env::set("npm_config_cache", (tmp / "npm-cache").string());

  write_file(tmp / "pkg/package.json",
             R"({"name":"orvik-demo-pkg","version":"1.0.0","main":"index.js",)"
             R"("scripts":{"postinstall":"node -e \"require('fs').writeFileSync('ran-postinstall','')\""}})");
  write_file(tmp / "pkg/index.js", "module.exports = 7;\n");
  auto packed = orvik_test::run({"npm", "pack", "--offline", "--pack-destination", tmp.path().string(),
                                 (tmp / "pkg").string()});
  ASSERT_EQ(packed.exit_code, 0) << packed.stderr_data;
  const fs::path tarball = tmp / "orvik-demo-pkg-1.0.0.tgz";
  ASSERT_TRUE(fs::exists(tarball));

  const std::string project_json = R"({"name":"project","version":"0.0.0"})";
  write_file(tmp / "project/package.json", project_json);
  auto r = rt::install_npm_packages(tmp / "project", {tarball.string()}, {}).get();
  ASSERT_TRUE(r) << r.error();
  EXPECT_EQ(*r, 1u);
  EXPECT_TRUE(fs::exists(tmp / "project/node_modules/orvik-demo-pkg/index.js"));
  // --no-save and --ignore-scripts by default.
  EXPECT_EQ(read_file(tmp / "project/package.json"), project_json);
  EXPECT_FALSE(fs::exists(tmp / "project/node_modules/orvik-demo-pkg/ran-postinstall"));

  // A package name cannot turn the scripts back on: npm takes it as a name.
  fs::remove_all(tmp / "project/node_modules");
  // The option-like entry is taken as a package name and fails, and no script runs.
  r = rt::install_npm_packages(tmp / "project", {"--ignore-scripts=false", tarball.string()}, {}).get();
  ASSERT_FALSE(r);
  EXPECT_TRUE(r.error().starts_with("npm install failed: ")) << r.error();
  EXPECT_FALSE(fs::exists(tmp / "project/node_modules/orvik-demo-pkg/ran-postinstall"));

  // A project install of a folder with no dependencies succeeds.
  write_file(tmp / "plain/package.json", project_json);
  auto p = rt::install_npm_project(tmp / "plain", {}).get();
  EXPECT_TRUE(p) << p.error();

  // npm's own error comes back behind the prefix.
  r = rt::install_npm_packages(tmp / "project", {(tmp / "no-such.tgz").string()}, {}).get();
  ASSERT_FALSE(r);
  EXPECT_TRUE(r.error().starts_with("npm install failed: ")) << r.error();
  // The error must carry npm's own text after the prefix, not just the prefix.
  EXPECT_GT(r.error().size(), std::string("npm install failed: ").size());
}

}  // namespace
