// Entry point of orvik-agentd: "serve" (the default) answers JSON-lines
// requests on standard input and output; "dispatch-once" runs the due
// schedules of one workspace and prints the result as one JSON line.
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "common/result.h"
#include "common/standard_descriptors.h"
#include "config/config_dir.h"
#include "engine/worker/ipc.h"
#include "engine/worker/server.h"
#include "engine/worker/service.h"
#include "engine/worker/stop_signals.h"
#include "platform/startup_environment.h"

namespace orvik_agentd {
namespace {

namespace worker = orvik_lib::engine::worker;
using orvik_runtime::Result;

Result<void> dispatch_once(const std::vector<std::string>& args,
                           const orvik_runtime::common::CancellationToken& stop) {
  // args[0] is the command word; options follow in any order.
  std::optional<std::string> root;
  std::string owner = "agentd:once";
  for (size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--root") {
      if (i + 1 < args.size()) root = args[i + 1];
      break;
    }
  }
  if (!root) return orvik_runtime::fail("dispatch-once requires --root <workspace_path>");
  for (size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--owner") {
      if (i + 1 < args.size()) owner = args[i + 1];
      break;
    }
  }
  auto result = worker::service::dispatch_due_for_workspace_headless(*root, owner, stop);
  if (!result) return orvik_runtime::fail(result.error());
  std::string line = worker::ipc::serialize_dispatch_data_ordered(*result);
  line.push_back('\n');
  if (std::fwrite(line.data(), 1, line.size(), stdout) != line.size() || std::fflush(stdout) != 0) {
    return orvik_runtime::fail("failed to write the dispatch result");
  }
  return {};
}

Result<void> run(const std::vector<std::string>& args, worker::StopSignals& stop) {
  const std::string command = args.empty() ? "serve" : args[0];
  if (command == "serve") return worker::server::serve_stdio_loop(stop.wake_fd(), stop.token());
  if (command == "dispatch-once") return dispatch_once(args, stop.token());
  return orvik_runtime::fail("Unknown subcommand: " + command);
}

}  // namespace

int main(int argc, char** argv) {
  // Before anything opens a file (the secret seal below reads one): a
  // closed standard descriptor must not become the stop pipe or a database.
  if (!orvik_runtime::common::occupy_closed_standard_descriptors()) return 1;
  // The secrets leave the start-up environment, where any process of the
  // same user could read them, before anything else runs.
  orvik_runtime::platform::seal_worker_secrets();
  // Before any thread exists, so that every thread inherits the blocked stop
  // signals and only the waiting thread receives them.
  auto stop = worker::StopSignals::install();
  // A reader that went away must show up as a failed write, not a signal.
  ::signal(SIGPIPE, SIG_IGN);

  Result<void> outcome = orvik_runtime::fail("not started");
  if (!stop) {
    outcome = orvik_runtime::fail(stop.error());
  } else {
    // The last stop for anything a library throws: a fatal error with its
    // text, never an abort.
    try {
      (void)orvik_runtime::config::initialize_default_config_env();
      std::vector<std::string> args;
      for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
      outcome = run(args, **stop);
    } catch (...) {
      outcome = orvik_runtime::fail(orvik_runtime::common::internal_error_text(std::current_exception()));
    }
  }
  if (!outcome) {
    std::string line = "[orvik-agentd] " + outcome.error() + "\n";
    (void)!::write(STDERR_FILENO, line.data(), line.size());
  }
  // Stopped by a signal: the work in progress has ended and been recorded,
  // or its failure written above.
  if (stop && (*stop)->received() != 0) (*stop)->exit_by_signal();
  return outcome ? 0 : 1;
}

}  // namespace orvik_agentd

int main(int argc, char** argv) { return orvik_agentd::main(argc, argv); }
