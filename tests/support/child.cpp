/*
 * Helpers that let tests start other programs and watch processes. run() and have_program() go
 * through the runtime's run_process, run_in_child() forks the test process and brings a text back
 * over a pipe, and BackgroundProgram spawns a long-running program with three pipes. A
 * BackgroundProgram's Impl holds the parent ends of those pipes, the unread tail of standard
 * output, the standard error gathered by a reader thread under a mutex, and the wait status once
 * the program is reaped. Its destructor kills and reaps a program still running, then closes the
 * pipes and joins that thread.
 */
#include "support/child.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace orvik_test {

orvik_runtime::common::ProcessOutput run(const std::vector<std::string>& argv,
                                         const std::string& stdin_data,
                                         std::optional<std::vector<std::string>> env) {
  orvik_runtime::common::ProcessSpec spec;
  spec.argv = argv;
  spec.stdin_data = stdin_data;
  spec.env = std::move(env);
  auto r = orvik_runtime::common::run_process(spec);
  // A start failure is recorded as a non-fatal test failure, and a default-constructed output is
  // returned so the caller can go on.
  if (!r) {
    ADD_FAILURE() << r.error();
    return {};
  }
  return *r;
}

std::string run_in_child(const std::function<std::string()>& body) {
  int answer[2];
  // The pipe is close-on-exec, so programs that body() may exec do not inherit its write end. The
  // parent's read then sees end of file once the child exits.
  if (::pipe2(answer, O_CLOEXEC) != 0) return std::string("pipe: ") + std::strerror(errno);
  const pid_t pid = ::fork();
  if (pid < 0) {
    ::close(answer[0]);
    ::close(answer[1]);
    return std::string("fork: ") + std::strerror(errno);
  }
  if (pid == 0) {
    ::close(answer[0]);
    std::string text;
    try {
      text = body();
    } catch (const std::exception& e) {
      text = std::string("exception: ") + e.what();
    } catch (...) {
      text = "an unknown exception";
    }
    // The loop writes until the whole text is out, retrying on EINTR and giving up on any other
    // error or a zero write. _exit then ends the child without running atexit handlers or the
    // destructors of the copied test state.
    for (size_t done = 0; done < text.size();) {
      const ssize_t n = ::write(answer[1], text.data() + done, text.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    ::_exit(0);
  }
  ::close(answer[1]);
  // The parent closed its own write end just above, so this read loop ends once the child's end
  // closes at its exit.
  std::string text;
  char buf[4096];
  for (;;) {
    const ssize_t n = ::read(answer[0], buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    text.append(buf, static_cast<size_t>(n));
  }
  ::close(answer[0]);
  int status = 0;
  // waitpid is retried on EINTR so the child is always reaped.
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // The child itself exits only with 0, so a signal or body ending the process turns the answer
  // into a failure text. That text carries the raw wait status and keeps whatever the child had
  // written.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    text = "the child did not finish (wait status " + std::to_string(status) + ")" + (text.empty() ? "" : ": " + text);
  }
  return text;
}

// For example, with_env({"A=1"}, {"prog", "x"}) gives {"/usr/bin/env", "A=1", "prog", "x"}.
std::vector<std::string> with_env(const std::vector<std::string>& assignments, std::vector<std::string> argv) {
  std::vector<std::string> out = {"/usr/bin/env"};
  out.insert(out.end(), assignments.begin(), assignments.end());
  out.insert(out.end(), argv.begin(), argv.end());
  return out;
}

// The loop reads /proc/<pid>/stat every 20 ms until the deadline; an empty read counts as the
// process being gone.
bool process_ended(int pid, std::chrono::milliseconds wait) {
  const auto until = std::chrono::steady_clock::now() + wait;
  for (;;) {
    const std::string stat = read_file("/proc/" + std::to_string(pid) + "/stat");
    if (stat.empty()) return true;
    // The state follows the command name in parentheses, which may hold blanks.
    const size_t close = stat.rfind(')');
    // The state letter sits two characters after the last ')'. For "12 (a b) Z ..." that finds
    // 'Z', so a zombie counts as ended.
    if (close != std::string::npos && close + 2 < stat.size() && stat[close + 2] == 'Z') return true;
    // With the default wait of zero, the process is checked once.
    if (std::chrono::steady_clock::now() >= until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

// The text is split on line feeds and empty lines are skipped, so "12\n\n34\n" gives {12, 34}. A
// line that is not a number makes std::stoi throw.
std::vector<int> pids_in_file(const std::filesystem::path& file) {
  std::vector<int> pids;
  const std::string text = read_file(file);
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    if (end > start) pids.push_back(std::stoi(text.substr(start, end - start)));
    start = end + 1;
  }
  return pids;
}

bool have_program(const std::string& program) {
  orvik_runtime::common::ProcessSpec spec;
  // The program name is passed as $0 instead of being spliced into the script, so blanks or shell
  // characters in it are not interpreted.
  spec.argv = {"sh", "-c", "command -v \"$0\" >/dev/null", program};
  auto r = orvik_runtime::common::run_process(spec);
  return r && r->exit_code == 0;
}

std::string missing_program(const std::string& program, const std::string& how) {
  if (have_program(program)) return "";
  return "peer program '" + program + "' is not installed: run scripts/deps.sh (" + how + ")";
}

std::string missing_node_package(const std::string& name) {
  // The checks run in order: node on PATH, then the package's package.json under
  // tests/node/node_modules, then node actually loading the folder, whose standard error is passed
  // on when it fails.
  if (auto why = missing_program("node", "Debian package nodejs"); !why.empty()) return why;
  const auto modules = std::filesystem::path(ORVIK_SOURCE_DIR) / "tests/node/node_modules";
  const std::string how = "run `npm install` in tests/node, as scripts/test.sh does";
  if (!std::filesystem::exists(modules / name / "package.json"))
    return "npm package '" + name + "' is not installed: " + how;
  // require is given the full folder path, so the package loads from there whatever the working
  // directory is.
  auto r = run({"node", "-e", "require(process.argv[1])", (modules / name).string()});
  if (r.exit_code != 0) return "npm package '" + name + "' does not load (" + how + "): " + r.stderr_data;
  return "";
}

std::filesystem::path built_program(const std::string& relative) {
  return std::filesystem::path(ORVIK_BINARY_DIR) / relative;
}

}  // namespace orvik_test

namespace orvik_test {

struct BackgroundProgram::Impl {
  int in = -1;
  int out = -1;
  std::string pending;  // read from its output, not yet returned as a line
  std::mutex err_mutex;
  std::string err;
  std::thread err_reader;
  // Set once waitpid has reaped the program. After that, wait returns it without calling waitpid
  // again and send_signal does nothing, so a reused pid is never signalled.
  std::optional<int> status;
};

BackgroundProgram::BackgroundProgram(const std::vector<std::string>& argv, const std::vector<std::string>& env)
    : impl_(std::make_unique<Impl>()) {
  // The dup2 actions copy the child's ends onto descriptors 0, 1 and 2, which clears close-on-exec
  // on those copies only.
  int in[2], out[2], err[2];
  if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "pipe: " << std::strerror(errno);
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err[1], 2);
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  std::vector<char*> envp;
  for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  pid_t pid = 0;
  // posix_spawnp searches PATH for argv[0], and the program's environment is exactly `env`.
  const int rc = ::posix_spawnp(&pid, argv.at(0).c_str(), &actions, nullptr, args.data(), envp.data());
  // The parent closes the child's pipe ends right after spawning, so it sees end of file when the
  // program closes its output or error.
  posix_spawn_file_actions_destroy(&actions);
  ::close(in[0]);
  ::close(out[1]);
  ::close(err[1]);
  // On failure pid_ stays -1, so started() is false and wait, send_signal and the destructor treat
  // the program as never started.
  if (rc != 0) {
    ADD_FAILURE() << "cannot start " << argv[0] << ": " << std::strerror(rc);
    ::close(in[1]);
    ::close(out[0]);
    ::close(err[0]);
    return;
  }
  pid_ = pid;
  impl_->in = in[1];
  impl_->out = out[0];
  const int err_fd = err[0];
  // The reader thread drains standard error until end of file, so the program never blocks on a
  // full pipe; it owns err_fd and closes it. The Impl pointer it captures lives until the
  // destructor joins it.
  impl_->err_reader = std::thread([impl = impl_.get(), err_fd] {
    char buf[4096];
    while (true) {
      const ssize_t got = ::read(err_fd, buf, sizeof buf);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) break;
      std::lock_guard lock(impl->err_mutex);
      impl->err.append(buf, static_cast<size_t>(got));
    }
    ::close(err_fd);
  });
}

BackgroundProgram::~BackgroundProgram() {
  // A program still running is killed with SIGKILL and waited for up to 30 seconds. Input and
  // output are closed afterwards, and the join waits for the reader to reach end of file.
  if (started() && !wait(std::chrono::milliseconds(0))) {
    ::kill(pid_, SIGKILL);
    (void)wait(std::chrono::seconds(30));
  }
  close_input();
  if (impl_->out >= 0) ::close(impl_->out);
  if (impl_->err_reader.joinable()) impl_->err_reader.join();
}

// The loop retries partial writes and EINTR. After close_input the descriptor is -1, so the write
// fails and false is returned.
bool BackgroundProgram::write(const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t put = ::write(impl_->in, bytes.data() + done, bytes.size() - done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    done += static_cast<size_t>(put);
  }
  return true;
}

void BackgroundProgram::close_input() {
  // Resetting to -1 makes any later call, the destructor's included, a no-op.
  if (impl_->in >= 0) ::close(impl_->in);
  impl_->in = -1;
}

// A complete buffered line is returned first. At end of file the output is closed and the loop
// runs again, so a line already in pending still comes back, while a trailing piece without a line
// feed never does.
std::optional<std::string> BackgroundProgram::read_line(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (true) {
    if (const size_t nl = impl_->pending.find('\n'); nl != std::string::npos) {
      std::string line = impl_->pending.substr(0, nl);
      impl_->pending.erase(0, nl + 1);
      return line;
    }
    if (impl_->out < 0) return std::nullopt;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return std::nullopt;
    pollfd fd{impl_->out, POLLIN, 0};
    // The time left is recomputed each round, so the whole call never waits longer than `timeout`.
    const int ready = ::poll(&fd, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return std::nullopt;
    char buf[4096];
    const ssize_t got = ::read(impl_->out, buf, sizeof buf);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      ::close(impl_->out);
      impl_->out = -1;
      continue;
    }
    impl_->pending.append(buf, static_cast<size_t>(got));
  }
}

void BackgroundProgram::send_signal(int signal) {
  if (started() && !impl_->status) ::kill(pid_, signal);
}

// waitpid is polled with WNOHANG every 10 ms until the deadline, and a zero timeout checks once.
// The stored value is a raw wait status, to be read with WIFEXITED and the like.
std::optional<int> BackgroundProgram::wait(std::chrono::milliseconds timeout) {
  if (impl_->status || !started()) return impl_->status;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (true) {
    int status = 0;
    const pid_t done = ::waitpid(pid_, &status, WNOHANG);
    if (done == pid_) {
      impl_->status = status;
      return status;
    }
    if (done < 0 && errno != EINTR) return std::nullopt;
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

std::string BackgroundProgram::stderr_text() {
  // Once the program has ended, joining the reader makes the text complete up to its end of file.
  // Before that, stderr_text returns what has arrived so far.
  if (impl_->status && impl_->err_reader.joinable()) impl_->err_reader.join();
  std::lock_guard lock(impl_->err_mutex);
  return impl_->err;
}

}  // namespace orvik_test
