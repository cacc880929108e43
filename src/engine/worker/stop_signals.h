// How the worker stops when it is asked to: SIGTERM (the desktop application
// or the system ending it) and SIGINT (Ctrl-C) cancel the work in progress
// instead of killing the process in the middle of it.
//
// StopSignals::install() blocks both signals in the calling thread, so that
// every thread started afterwards inherits the mask, and starts one thread
// that waits for them with sigwait(): no work is done in a signal handler.
// When a signal arrives, that thread cancels token(), which the run in
// progress honours (its model call ends with "CANCELED" and the run is
// recorded as cancelled, its lease released), makes wake_fd() readable for a
// loop that waits on input, and stops the child processes (common::
// stop_child_processes). The program then finishes what it is doing, writes
// its answer, and ends through exit_by_signal(), so that its parent still
// sees a process ended by that signal.
#pragma once

#include <atomic>
#include <thread>

#include "common/cancel.h"
#include "common/result.h"

namespace orvik_lib::engine::worker {

// The name of the thread that waits for the stop signals. It ends once a
// stop has been taken in: token() is then cancelled.
inline constexpr const char* kStopThreadName = "orvik-stop";

class StopSignals {
 public:
  // Call once, first thing in main, before any other thread exists.
  static orvik_runtime::Result<StopSignals*> install();

  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // Cancelled once SIGTERM or SIGINT has arrived.
  const orvik_runtime::common::CancellationToken& token() const { return token_; }
  // Readable once a signal has arrived; never read from it.
  int wake_fd() const { return pipe_[0]; }
  // The signal that arrived, or 0.
  int received() const { return received_.load(); }

  // Waits until the children have been stopped, then ends the process by
  // the signal that arrived (its default action). Only after received().
  [[noreturn]] void exit_by_signal();

 private:
  StopSignals() = default;
  void wait_for_signal();

  orvik_runtime::common::CancellationToken token_;
  int pipe_[2] = {-1, -1};
  std::atomic<int> received_{0};
  std::thread waiter_;
};

}  // namespace orvik_lib::engine::worker
