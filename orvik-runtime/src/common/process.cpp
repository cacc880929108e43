#include "common/process.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <set>
#include <string_view>
#include <thread>

#include "common/env.h"

namespace orvik_runtime::common {
namespace {

struct Pipe {
  int fds[2] = {-1, -1};
  ~Pipe() {
    for (int fd : fds) {
      if (fd >= 0) ::close(fd);
    }
  }
  void close_end(int i) {
    if (fds[i] >= 0) ::close(fds[i]);
    fds[i] = -1;
  }
};

// The process groups of this process's children that may still hold a
// process. Each child leads a group of its own (its id is the child's pid),
// so that stopping it also stops what it started (npm's node, pip's build
// steps). An entry stays listed while the id cannot have been given to
// another process: until the child is reaped, and after that while a
// process of its group is left (a group's id stays taken while it has a
// member, even one that has ended and waits to be reaped); it is removed,
// under the lock, once nothing of the group runs any more or the group has
// been killed. So signalling a listed group never reaches a stranger.
struct Children {
  std::mutex mutex;
  std::condition_variable ended;
  std::set<pid_t> groups;
  bool stopping = false;
};

Children& children() {
  static Children c;
  return c;
}

// Whether a process of `group` has not ended yet. One that has ended but is
// not reaped (an orphan whose new parent, the system's first process, reaps
// late: in some containers now and then, or never) still counts as a member
// for the system, yet has nothing left to stop; on Linux such members are
// told apart by their state in /proc. When it cannot be told, the answer is
// yes.
bool group_has_running_process(pid_t group) {
  if (::killpg(group, 0) != 0) return errno != ESRCH;
#if defined(__linux__)
  DIR* proc = ::opendir("/proc");
  if (proc == nullptr) return true;
  bool running = false;
  while (!running) {
    const dirent* entry = ::readdir(proc);
    if (entry == nullptr) break;
    if (entry->d_name[0] < '1' || entry->d_name[0] > '9') continue;
    const std::string stat_path = std::string("/proc/") + entry->d_name + "/stat";
    const int fd = ::open(stat_path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) continue;  // ended meanwhile
    char buf[512];
    const ssize_t n = ::read(fd, buf, sizeof buf - 1);
    ::close(fd);
    if (n <= 0) continue;
    buf[n] = '\0';
    // "pid (name) state ppid pgrp ...": the name may hold anything, ")" too.
    const char* after_name = std::strrchr(buf, ')');
    char state = 0;
    int parent = 0, process_group = 0;
    if (after_name == nullptr || std::sscanf(after_name + 1, " %c %d %d", &state, &parent, &process_group) != 3) {
      continue;
    }
    running = process_group == group && state != 'Z' && state != 'X';
  }
  ::closedir(proc);
  return running;
#else
  return true;
#endif
}

}  // namespace

void stop_child_processes(std::chrono::milliseconds grace) {
  Children& c = children();
  std::unique_lock lock(c.mutex);
  c.stopping = true;
  for (pid_t group : c.groups) ::killpg(group, SIGTERM);
  c.ended.wait_for(lock, grace, [&] { return c.groups.empty(); });
  for (pid_t group : c.groups) ::killpg(group, SIGKILL);
}

Result<ProcessOutput> run_process(const ProcessSpec& spec) {
  if (spec.argv.empty()) return fail("cannot start a process without a program");
  Pipe in, out, err;
  if (::pipe2(in.fds, O_CLOEXEC) != 0 || ::pipe2(out.fds, O_CLOEXEC) != 0 ||
      ::pipe2(err.fds, O_CLOEXEC) != 0) {
    return fail(std::string("failed to create pipes: ") + std::strerror(errno));
  }

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in.fds[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out.fds[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err.fds[1], 2);
  if (spec.cwd) posix_spawn_file_actions_addchdir_np(&actions, spec.cwd->c_str());

  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  sigset_t empty;
  sigemptyset(&empty);
  posix_spawnattr_setsigmask(&attr, &empty);
  // A process group of its own: see Children.
  posix_spawnattr_setpgroup(&attr, 0);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);

  std::vector<char*> argv;
  for (const auto& a : spec.argv) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  // The worker's secrets are left out here, whatever the caller built.
  const std::vector<std::string> env_entries = env::without_worker_secrets(spec.env ? *spec.env : env::snapshot());
  std::vector<char*> envp;
  for (const auto& e : env_entries) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);

  // PATH lookup for a bare program name uses the child's PATH.
  std::string program = spec.argv[0];
  if (program.find('/') == std::string::npos) {
    std::string path_value = "/usr/local/bin:/usr/bin:/bin";
    for (const auto& e : env_entries) {
      if (e.rfind("PATH=", 0) == 0) path_value = e.substr(5);
    }
    size_t start = 0;
    while (start <= path_value.size()) {
      size_t end = path_value.find(':', start);
      if (end == std::string::npos) end = path_value.size();
      // An empty entry of PATH means the current folder.
      const std::string_view dir =
          end == start ? std::string_view(".") : std::string_view(path_value).substr(start, end - start);
      std::string candidate = std::string(dir) + "/" + spec.argv[0];
      if (::access(candidate.c_str(), X_OK) == 0) {
        program = candidate;
        break;
      }
      start = end + 1;
    }
  }

  pid_t pid = 0;
  int rc = 0;
  {
    // Started and listed under one lock, so that stop_child_processes never
    // misses a child, and none starts once it has run.
    std::lock_guard lock(children().mutex);
    if (children().stopping) {
      rc = ECANCELED;
    } else {
      rc = posix_spawn(&pid, program.c_str(), &actions, &attr, argv.data(), envp.data());
      if (rc == 0) children().groups.insert(pid);
    }
  }
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  if (rc == ECANCELED) return fail("failed to start " + spec.argv[0] + ": the worker is stopping");
  if (rc != 0) {
    return fail("failed to start " + spec.argv[0] + ": " + std::strerror(rc));
  }
  in.close_end(0);
  out.close_end(1);
  err.close_end(1);

  ProcessOutput result;
  size_t written = 0;
  if (spec.stdin_data.empty()) in.close_end(1);
  // A child that exits before reading all its input must not kill this
  // process: SIGPIPE is blocked on this thread while feeding it, so write()
  // fails with EPIPE instead, and a pending SIGPIPE is consumed afterwards.
  sigset_t pipe_set, old_mask;
  sigemptyset(&pipe_set);
  sigaddset(&pipe_set, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipe_set, &old_mask);
  if (in.fds[1] >= 0) ::fcntl(in.fds[1], F_SETFL, O_NONBLOCK);

  using Clock = std::chrono::steady_clock;
  const bool bounded = spec.timeout.has_value();
  const Clock::time_point deadline = bounded ? Clock::now() + *spec.timeout : Clock::time_point::max();
  // While the child runs, its end is looked for this often: the pipes alone
  // do not tell it, since what it started may hold them open.
  constexpr auto kEndCheckInterval = std::chrono::milliseconds(50);
  bool child_ended = false;
  // Once the child has ended or was killed: when reading stops.
  std::optional<Clock::time_point> stop_reading_at;
  auto child_has_ended = [&] {
    siginfo_t info{};
    // Not reaped here (WNOWAIT): see Children.
    if (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT | WNOHANG) == 0) return info.si_pid != 0;
    return errno != EINTR;  // it cannot be waited for: there is nothing left to wait for
  };
  char buf[65536];
  while (out.fds[0] >= 0 || err.fds[0] >= 0 || in.fds[1] >= 0) {
    const auto now = Clock::now();
    if (bounded && !result.timed_out && now >= deadline) {
      // The whole group: what the child started goes with it.
      ::killpg(pid, SIGKILL);
      result.timed_out = true;
      in.close_end(1);
      if (!stop_reading_at) stop_reading_at = now + kOutputGraceAfterExit;
    }
    if (!child_ended && child_has_ended()) {
      child_ended = true;
      in.close_end(1);
      if (!stop_reading_at) stop_reading_at = now + kOutputGraceAfterExit;
    }
    if (stop_reading_at && now >= *stop_reading_at) {
      // A process that left the child's group still holds the output open.
      result.output_cut = out.fds[0] >= 0 || err.fds[0] >= 0;
      break;
    }
    if (out.fds[0] < 0 && err.fds[0] < 0 && in.fds[1] < 0) break;
    auto wake = stop_reading_at ? *stop_reading_at : deadline;
    if (!child_ended) wake = std::min(wake, now + kEndCheckInterval);
    const int wait_ms = static_cast<int>(
        std::chrono::ceil<std::chrono::milliseconds>(std::max(wake - now, Clock::duration::zero())).count());
    pollfd pfds[3];
    int n = 0;
    int idx_out = -1, idx_err = -1, idx_in = -1;
    if (out.fds[0] >= 0) { idx_out = n; pfds[n++] = {out.fds[0], POLLIN, 0}; }
    if (err.fds[0] >= 0) { idx_err = n; pfds[n++] = {err.fds[0], POLLIN, 0}; }
    if (in.fds[1] >= 0) { idx_in = n; pfds[n++] = {in.fds[1], POLLOUT, 0}; }
    if (::poll(pfds, static_cast<nfds_t>(n), wait_ms) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    auto drain = [&](int idx, Pipe& p, std::string& sink) {
      if (idx < 0 || pfds[idx].revents == 0) return;
      const ssize_t got = ::read(p.fds[0], buf, sizeof buf);
      if (got > 0) {
        sink.append(buf, static_cast<size_t>(got));
      } else if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
        p.close_end(0);
      }
    };
    drain(idx_out, out, result.stdout_data);
    drain(idx_err, err, result.stderr_data);
    if (idx_in >= 0 && pfds[idx_in].revents != 0) {
      const ssize_t w = ::write(in.fds[1], spec.stdin_data.data() + written,
                                spec.stdin_data.size() - written);
      if (w > 0) {
        written += static_cast<size_t>(w);
      } else if (w < 0 && errno != EAGAIN && errno != EINTR) {
        in.close_end(1);  // the child closed its input early
      }
      if (written >= spec.stdin_data.size()) in.close_end(1);
    }
  }
  // Output no longer read: a writer that still holds it gets EPIPE or
  // SIGPIPE, not a pipe that fills up for ever.
  out.close_end(0);
  err.close_end(0);
  in.close_end(1);

  timespec no_wait{0, 0};
  while (sigtimedwait(&pipe_set, nullptr, &no_wait) > 0) {
  }
  pthread_sigmask(SIG_SETMASK, &old_mask, nullptr);

  // Wait for the end without reaping, leave the list, then reap (see
  // Children).
  siginfo_t info{};
  if (bounded && !result.timed_out && !child_ended) {
    // A child may close its output and still go on: the limit holds for its
    // end too.
    for (;;) {
      if (child_has_ended()) break;
      if (Clock::now() >= deadline) {
        ::killpg(pid, SIGKILL);
        result.timed_out = true;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  while (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT) < 0 && errno == EINTR) {
  }
  // The child has ended and its output is read: what it started in its
  // group (a helper put in the background) goes too, as at a stop. Sent
  // while the child is not reaped, so the group's id is still its own.
  ::killpg(pid, SIGTERM);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  const auto kill_at = Clock::now() + kGroupStopGrace;
  for (;;) {
    {
      std::lock_guard lock(children().mutex);
      // Nothing left to stop: the group leaves the list before its id could
      // go to another process (a group's id is taken until its last member,
      // ended or not, is reaped), so nothing signals it again.
      const bool empty = !group_has_running_process(pid);
      if (empty || Clock::now() >= kill_at) {
        if (!empty) ::killpg(pid, SIGKILL);
        children().groups.erase(pid);
        break;
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  children().ended.notify_all();
  if (WIFEXITED(status)) {
    result.exit_code = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    result.term_signal = WTERMSIG(status);
  }
  return result;
}

}  // namespace orvik_runtime::common
