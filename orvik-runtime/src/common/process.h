// Child processes: an argument vector (never a shell), an explicit
// environment, both output pipes read to the end, standard input fed from a
// buffer, and the default SIGPIPE disposition restored in the child. Each
// child leads a process group of its own, so that stop_child_processes() can
// end it together with whatever it started.
//
// Every child of the worker starts here, and none ever receives the worker's
// secret variables (env::worker_secret_variables()): they are removed from
// whatever environment a ProcessSpec carries, so no caller can pass them on.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/result.h"

namespace orvik_runtime::common {

struct ProcessSpec {
  std::vector<std::string> argv;  // argv[0] is looked up on PATH when it has no '/'
  // The child's whole environment, less the worker's secrets; nullopt
  // passes the worker's own environment (less its secrets).
  std::optional<std::vector<std::string>> env;
  std::optional<std::filesystem::path> cwd;
  std::string stdin_data;
  // When set, a child still running after this long is ended together with
  // its whole process group (SIGKILL), and the output says `timed_out`.
  std::optional<std::chrono::milliseconds> timeout;
};

// How long output is still read once the child itself has ended (or was
// ended by its timeout). A process it started in the background (a build
// step's helper put in a session of its own with setsid) may hold the
// output pipes open for ever; the child's own end decides, not theirs.
inline constexpr std::chrono::milliseconds kOutputGraceAfterExit{2000};

// Once the child has ended and its output is read, what is left of its
// process group (a helper it put in the background) receives SIGTERM, and
// SIGKILL when still there this long after. A helper that left the group
// on purpose (setsid) is out of reach.
inline constexpr std::chrono::milliseconds kGroupStopGrace{2000};

struct ProcessOutput {
  int exit_code = -1;    // -1 when killed by a signal
  int term_signal = 0;   // the signal that ended it, or 0
  bool timed_out = false;  // ended by `timeout`
  // The output was still open kOutputGraceAfterExit after the child ended,
  // and what came later was not read.
  bool output_cut = false;
  std::string stdout_data;
  std::string stderr_data;
};

// Runs the child to its end, or until its timeout, and gives its own exit
// status. Once it has ended (or was killed at the timeout), output still
// arriving is read for up to kOutputGraceAfterExit more (a process it started
// may hold the pipes open); then reading stops and `output_cut` says so, and
// the rest of its process group is stopped (kGroupStopGrace): no process of
// the group outlives the call. Fails only when it cannot be started (the text
// names the program and the operating system's reason, or "the worker is
// stopping" after stop_child_processes()).
Result<ProcessOutput> run_process(const ProcessSpec& spec);

// For a process that is being stopped: sends SIGTERM to the process group of
// every child of run_process() that has not ended, waits up to `grace` for
// them, and sends SIGKILL to the groups still there. From then on
// run_process() starts no child. The run_process() calls that were waiting
// return with the children's ends (killed by a signal).
void stop_child_processes(std::chrono::milliseconds grace);

}  // namespace orvik_runtime::common
