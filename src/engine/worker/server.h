// The request loop of "serve": reads one JSON request per line from standard
// input, handles it to its end on this thread, and writes one response line.
#pragma once

#include <string>

#include "common/result.h"
#include "engine/worker/ipc.h"

namespace orvik_lib::engine::worker::server {

using orvik_runtime::Result;
using orvik_runtime::fail;

// Runs until standard input ends (success) or a read or write fails (the
// failure's text). A bad line, an unknown method or a failed dispatch is
// answered and never ends the loop.
Result<void> serve_stdio_loop();

// Handles one trimmed request line and returns its response.
ipc::WorkerResponse handle_line(std::string_view line);

// Writes the response and a line feed to standard output in one write.
Result<void> write_response(const ipc::WorkerResponse& response);

}  // namespace orvik_lib::engine::worker::server
