#include "engine/worker/server.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>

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
  explicit LineReader(int stop_fd) : stop_fd_(stop_fd) {}

  // Returns false at end of input with nothing read, and when the stop file
  // descriptor became readable first; the line keeps its terminating line
  // feed when it had one.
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
      if (stop_fd_ >= 0) {
        pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {stop_fd_, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
          if (errno == EINTR) continue;
          return fail(os_error_text(errno));
        }
        if (fds[1].revents != 0) return false;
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
  int stop_fd_;
  char buf_[8192];
  size_t pos_ = 0;
  size_t len_ = 0;
};

ipc::WorkerResponse handle_request(const ipc::WorkerRequest& request,
                                   const orvik_runtime::common::CancellationToken& stop) {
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
                                                               params->lease_owner, stop);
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

ipc::WorkerResponse handle_line(std::string_view line, const orvik_runtime::common::CancellationToken& stop) {
  auto request = ipc::parse_request(line);
  if (!request) {
    ipc::WorkerResponse response;
    response.id = "unknown";
    response.error = "INVALID_REQUEST: " + request.error();
    return response;
  }
  // The dispatch records an exception of one schedule as that schedule's
  // failure; this is the last stop for anything else, so that the request
  // is still answered and the loop goes on.
  std::string error;
  try {
    return handle_request(*request, stop);
  } catch (...) {
    error = orvik_runtime::common::internal_error_text(std::current_exception());
  }
  ipc::WorkerResponse response;
  response.id = request->id;
  response.error = std::move(error);
  if (request->method == "dispatch_due") {
    response.data_json = ipc::dispatch_data_value_json(ipc::DispatchDueData{});
  }
  return response;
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

Result<void> serve_stdio_loop(int stop_fd, const orvik_runtime::common::CancellationToken& stop) {
  LineReader reader(stop_fd);
  std::string line;
  while (!stop.is_cancelled()) {
    auto more = reader.next(line);
    if (!more) return fail(more.error());
    if (!*more) return {};
    if (!common::is_valid_utf8(line)) return fail("stream did not contain valid UTF-8");
    auto response = handle_line(common::trim(line), stop);
    if (auto written = write_response(response); !written) return written;
  }
  return {};
}

}  // namespace orvik_lib::engine::worker::server
