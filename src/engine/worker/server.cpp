#include "engine/worker/server.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/text.h"
#include "common/time.h"
#include "common/utf8.h"
#include "engine/worker/service.h"

namespace orvik_lib::engine::worker::server {
namespace {

namespace common = orvik_runtime::common;

std::string os_error_text(int err) {
  return std::string(std::strerror(err)) + " (os error " + std::to_string(err) + ")";
}

// Reads standard input line by line through one fixed buffer. A line may be
// far longer than the buffer; it is assembled whole.
class LineReader {
 public:
  // Returns false at end of input with nothing read; the line keeps its
  // terminating line feed when it had one.
  Result<bool> next(std::string& line) {
    line.clear();
    while (true) {
      if (pos_ < len_) {
        const char* start = buf_ + pos_;
        const void* nl = std::memchr(start, '\n', len_ - pos_);
        if (nl != nullptr) {
          const size_t n = static_cast<const char*>(nl) - start + 1;
          line.append(start, n);
          pos_ += n;
          return true;
        }
        line.append(start, len_ - pos_);
        pos_ = len_;
      }
      const ssize_t got = ::read(STDIN_FILENO, buf_, sizeof buf_);
      if (got < 0) {
        if (errno == EINTR) continue;
        return fail(os_error_text(errno));
      }
      if (got == 0) return !line.empty();
      pos_ = 0;
      len_ = static_cast<size_t>(got);
    }
  }

 private:
  char buf_[8192];
  size_t pos_ = 0;
  size_t len_ = 0;
};

ipc::WorkerResponse handle_request(const ipc::WorkerRequest& request) {
  ipc::WorkerResponse response;
  response.id = request.id;
  if (request.method == "health") {
    response.ok = true;
    response.data_json = ipc::health_data_value_json(static_cast<uint32_t>(::getpid()),
                                                     common::now_utc_seconds());
    return response;
  }
  if (request.method == "dispatch_due") {
    if (!request.params) {
      response.error = "INVALID_PARAMS: missing params";
      return response;
    }
    auto params = ipc::parse_dispatch_params(*request.params);
    if (!params) {
      response.error = "INVALID_PARAMS: " + params.error();
      return response;
    }
    auto result = service::dispatch_due_for_workspace_headless(params->root_path,
                                                               params->lease_owner);
    if (result) {
      response.ok = true;
      response.data_json = ipc::dispatch_data_value_json(*result);
    } else {
      response.error = result.error();
      response.data_json = ipc::dispatch_data_value_json(ipc::DispatchDueData{});
    }
    return response;
  }
  response.error = "UNKNOWN_METHOD: " + request.method;
  return response;
}

}  // namespace

ipc::WorkerResponse handle_line(std::string_view line) {
  auto request = ipc::parse_request(line);
  if (!request) {
    ipc::WorkerResponse response;
    response.id = "unknown";
    response.error = "INVALID_REQUEST: " + request.error();
    return response;
  }
  return handle_request(*request);
}

Result<void> write_response(const ipc::WorkerResponse& response) {
  std::string bytes = ipc::serialize_response(response);
  bytes.push_back('\n');
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t put = ::write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
    if (put < 0) {
      if (errno == EINTR) continue;
      return fail(os_error_text(errno));
    }
    done += static_cast<size_t>(put);
  }
  // Standard output is written without a user-space buffer, so each response
  // reaches the reader as soon as write() returns.
  return {};
}

Result<void> serve_stdio_loop() {
  LineReader reader;
  std::string line;
  while (true) {
    auto more = reader.next(line);
    if (!more) return fail(more.error());
    if (!*more) return {};
    if (!common::is_valid_utf8(line)) return fail("stream did not contain valid UTF-8");
    auto response = handle_line(common::trim(line));
    if (auto written = write_response(response); !written) return written;
  }
}

}  // namespace orvik_lib::engine::worker::server
