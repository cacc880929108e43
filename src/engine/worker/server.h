// The request loop of "serve": reads one JSON request per line from standard
// input, handles it to its end on this thread, and writes one response line.
#pragma once

#include <string>

#include "common/cancel.h"
#include "common/result.h"
#include "engine/worker/ipc.h"

namespace orvik_lib::engine::worker::server {

using orvik_runtime::Result;
using orvik_runtime::fail;

// Runs until standard input ends (success) or a read or write fails (the
// failure's text). A bad line, an unknown method or a failed dispatch is
// answered and never ends the loop.
//
// `stop` is passed to every dispatch. Once it is cancelled, the request in
// progress is finished and answered and the loop ends (success); while the
// loop waits for input, `stop_fd` becoming readable ends it at once (-1:
// none). An exception that escapes a request is answered as
// "INTERNAL_ERROR: {}".
Result<void> serve_stdio_loop(
    int stop_fd = -1,
    const orvik_runtime::common::CancellationToken& stop = orvik_runtime::common::CancellationToken{});

// Handles one trimmed request line and returns its response.
ipc::WorkerResponse handle_line(
    std::string_view line,
    const orvik_runtime::common::CancellationToken& stop = orvik_runtime::common::CancellationToken{});

// Writes the response and a line feed to standard output in one write.
Result<void> write_response(const ipc::WorkerResponse& response);

}  // namespace orvik_lib::engine::worker::server
