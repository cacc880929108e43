// Running peer programs (sqlite3, openssl, node, the built programs) from
// tests, with an argument vector and captured output.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/process.h"

namespace orvik_test {

// Runs the program to its end; a failure to start fails the current test.
// `env`, when given, is the child's whole environment.
orvik_runtime::common::ProcessOutput run(const std::vector<std::string>& argv,
                                         const std::string& stdin_data = "",
                                         std::optional<std::vector<std::string>> env = std::nullopt);

// `argv` started through env(1) with `assignments` ("NAME=value") added to
// its environment. The child runner never passes the worker's secret
// variables on, whatever environment it is given; a test that plays the
// desktop application starting a built program with its machine secret
// hands the secret over this way.
std::vector<std::string> with_env(const std::vector<std::string>& assignments, std::vector<std::string> argv);

// True once the process `pid` has ended (it is gone, or a zombie that no one
// has reaped yet: an orphan in a container whose first process never
// reaps), waiting up to `wait` for that.
bool process_ended(int pid, std::chrono::milliseconds wait = std::chrono::milliseconds(0));
// The process ids that stand-in programs wrote into `file`, one a line.
std::vector<int> pids_in_file(const std::filesystem::path& file);

// Runs `body` in a forked child of the test process and gives its answer:
// empty when all held, otherwise what went wrong, as `body` says it (test
// assertions in the child would be lost with it), or why the child could
// not start or did not finish.
std::string run_in_child(const std::function<std::string()>& body);

// True when `program` is found on PATH.
bool have_program(const std::string& program);

// Empty when `program` is on PATH; otherwise a message that names the peer
// and how to install it (`how`, e.g. "Debian package nodejs").
std::string missing_program(const std::string& program, const std::string& how);

// Empty when the npm package `name` is installed in tests/node and loads in
// node; otherwise what is missing and how to install it.
std::string missing_node_package(const std::string& name);

// Fails the current test (and returns from it) when a peer is missing: a
// peer test never skips because a program or package is absent. `why` is
// the text of missing_program() or missing_node_package().
#define ORVIK_REQUIRE_PEER(why)                                  \
  do {                                                           \
    if (const std::string orvik_missing_ = (why); !orvik_missing_.empty()) \
      GTEST_FAIL() << orvik_missing_;                            \
  } while (0)

// Path of a program built by this tree (for end-to-end tests).
std::filesystem::path built_program(const std::string& relative);

// A program started in the background with pipes on its standard input and
// output, for tests that talk to a long-running program, signal it or watch
// it end. Its standard error is collected on a thread of its own. The
// destructor kills a program that is still running and reaps it.
class BackgroundProgram {
 public:
  // `env` is the program's whole environment. A failure to start fails the
  // current test; started() then answers false.
  BackgroundProgram(const std::vector<std::string>& argv, const std::vector<std::string>& env);
  ~BackgroundProgram();
  BackgroundProgram(const BackgroundProgram&) = delete;
  BackgroundProgram& operator=(const BackgroundProgram&) = delete;

  bool started() const { return pid_ > 0; }
  int pid() const { return pid_; }
  // Writes to its standard input; false when that failed.
  bool write(const std::string& bytes);
  void close_input();
  // The next line of its standard output without the line feed; nothing
  // when it closed its output or `timeout` passed first.
  std::optional<std::string> read_line(std::chrono::milliseconds timeout);
  void send_signal(int signal);
  // Its wait status once it has ended; nothing when `timeout` passed first.
  std::optional<int> wait(std::chrono::milliseconds timeout);
  // What it wrote on standard error so far (all of it once it has ended).
  std::string stderr_text();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  int pid_ = -1;
};

}  // namespace orvik_test
