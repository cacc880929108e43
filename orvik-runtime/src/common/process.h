// Child processes: an argument vector (never a shell), an explicit
// environment, both output pipes read to the end, standard input fed from a
// buffer, and the default SIGPIPE disposition restored in the child.
//
// Every child of the worker starts here, and none ever receives the worker's
// secret variables (env::worker_secret_variables()): they are removed from
// whatever environment a ProcessSpec carries, so no caller can pass them on.
#pragma once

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
};

struct ProcessOutput {
  int exit_code = -1;    // -1 when killed by a signal
  int term_signal = 0;   // the signal that ended it, or 0
  std::string stdout_data;
  std::string stderr_data;
};

// Runs the child to its end. Fails only when it cannot be started (the text
// names the program and the operating system's reason).
Result<ProcessOutput> run_process(const ProcessSpec& spec);

}  // namespace orvik_runtime::common
