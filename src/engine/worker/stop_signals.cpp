#include "engine/worker/stop_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <exception>
#include <new>
#include <string>

#include "common/process.h"
#include "platform/thread_name.h"

namespace orvik_lib::engine::worker {
namespace {

// How long children get to end after SIGTERM before they are killed.
constexpr std::chrono::seconds kChildGrace{5};

sigset_t stop_set() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTERM);
  sigaddset(&set, SIGINT);
  return set;
}

}  // namespace

orvik_runtime::Result<StopSignals*> StopSignals::install() {
  static StopSignals* installed = nullptr;
  if (installed != nullptr) return installed;
  const sigset_t set = stop_set();
  if (int rc = ::pthread_sigmask(SIG_BLOCK, &set, nullptr); rc != 0) {
    return orvik_runtime::fail(std::string("cannot block the stop signals: ") + std::strerror(rc));
  }
  // Never deleted: the waiting thread may outlive main's stack frame.
  auto* signals = new (std::nothrow) StopSignals();
  if (signals == nullptr) return orvik_runtime::fail("cannot set up the stop signals: out of memory");
  if (::pipe2(signals->pipe_, O_CLOEXEC) != 0) {
    return orvik_runtime::fail(std::string("cannot create the stop pipe: ") + std::strerror(errno));
  }
  try {
    signals->waiter_ = std::thread([signals] { signals->wait_for_signal(); });
  } catch (const std::exception& e) {
    return orvik_runtime::fail(std::string("cannot start the stop-signal thread: ") + e.what());
  }
  installed = signals;
  return signals;
}

void StopSignals::wait_for_signal() {
  // The name shows the thread in process listings; it ends once a stop has
  // been taken in (the token cancelled and the children told to stop).
  orvik_runtime::platform::name_this_thread(kStopThreadName);
  const sigset_t set = stop_set();
  int signal = 0;
  while (::sigwait(&set, &signal) != 0) {
  }
  received_.store(signal);
  token_.cancel();
  const char byte = 1;
  while (::write(pipe_[1], &byte, 1) < 0 && errno == EINTR) {
  }
  orvik_runtime::common::stop_child_processes(kChildGrace);
}

void StopSignals::exit_by_signal() {
  if (waiter_.joinable()) waiter_.join();
  const int signal = received_.load();
  // The default action ends the process as the signal would have without
  // this class; a second signal that came meanwhile is still pending and
  // does the same.
  ::signal(signal, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signal);
  ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
  ::raise(signal);
  ::_exit(128 + signal);
}

}  // namespace orvik_lib::engine::worker
