// The running program's own file, and starting another program without
// waiting for it. The desktop launcher uses both: it looks for the
// application's executable near its own file and hands over to it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "common/result.h"

namespace orvik_runtime::platform {

// The path of the running program's executable file, with links resolved.
// macOS: the loader's record of the executable (_NSGetExecutablePath) made
// canonical; other systems: the target of /proc/self/exe. Fails with the
// operating system's error text.
common::Result<std::filesystem::path> current_executable();

// Starts `program` exactly as given (never looked up on PATH, never through a
// shell) with argv[0] set to the program's path followed by `args`, the
// environment `env` ("NAME=value" entries), and the caller's working folder
// and standard streams, and SIGPIPE at its default disposition whatever the
// caller's. Returns as soon as the child exists; it is never
// waited for, so the caller should exit soon (the child is then adopted by
// the system) or reap it itself. Fails with the operating system's error
// text when the program cannot be started (including exec failures such as
// a file that is not executable).
common::Result<void> spawn_detached(const std::filesystem::path& program,
                                    const std::vector<std::string>& args,
                                    const std::vector<std::string>& env);

}  // namespace orvik_runtime::platform
