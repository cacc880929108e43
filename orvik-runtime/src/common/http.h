// The one HTTP client of the program, over libcurl.
//
// Promises:
// - TLS peers are always verified (certificate chain and host name) against
//   the system's trusted roots; a client may be given a CA file instead (for
//   tests against a local server), never a way to turn verification off.
// - HTTP/1.1, and HTTP/2 where the server offers it over TLS. Compressed
//   answers (gzip, deflate) are decoded. Redirects are not followed unless
//   a request asks for it: by default a 3xx is an answer like any other.
//   A followed redirect never goes from https to http, and headers marked
//   `sensitive` are not sent to another origin.
// - Memory is bounded by the caller: `max_body_bytes` counts decoded bytes,
//   and a `body_sink` receives the body in pieces instead of keeping it.
//   No exception ever leaves libcurl's callbacks: an allocation failure or
//   a throwing sink ends the request with a `Body` error.
// - Only http and https URLs are accepted, written with "//" and a host
//   after the scheme. Any other text, one that names no scheme at all among
//   them (which libcurl would guess to be a plain http address), is refused
//   before anything is sent, as "INVALID_REQUEST_URL: {}" (see
//   check_request_url).
// - A header whose name is not a token or whose value holds a control
//   character (CR, LF, NUL...) is refused before anything is sent.
// - Header values and bodies are never logged; curl's verbose output is never
//   enabled. Headers marked `sensitive` exist so that callers that describe a
//   request (debug output) leave them out.
// - Failures are told apart: `Send` (nothing sent, or no answer head: the
//   caller may retry), `Body` (the answer's head arrived but its body could
//   not be read: not retried), `Cancelled`, and `InvalidRequest`.
// - Blocking and thread-safe: each send uses its own curl handle; the
//   library is initialised once per process.
#pragma once

#include <chrono>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/cancel.h"
#include "common/result.h"

namespace orvik_runtime::common::http {

struct Header {
  std::string name;
  std::string value;
  bool sensitive = false;  // never shown in descriptions or logs
};

// True when every byte is a horizontal tab or a visible byte (not below 32,
// not 127): no CR, LF or other control character.
bool is_valid_header_value(std::string_view value);
// True for a non-empty RFC 9110 token.
bool is_valid_header_name(std::string_view name);
// The text of the error for a refused header value.
inline constexpr std::string_view kInvalidHeaderValue = "failed to parse header value";
inline constexpr std::string_view kInvalidHeaderName = "invalid HTTP header name";

// Succeeds for a URL that names the http or https scheme (in either case)
// followed by "//". Otherwise fails with "INVALID_REQUEST_URL: {}":
// "relative URL without a base" for a text that names no scheme (such as
// "127.0.0.1:8080" or "backend.example"), "URL scheme is not http or https"
// for any other scheme (taking "localhost:8080" for the scheme "localhost",
// as URL parsers do), and "no host after the URL's scheme" for "http:" not
// followed by "//", or followed by "//" and then nothing, "/", "\\", "?" or
// "#" (the host is empty as written, whatever a parser would make of the
// rest). The URL itself is never part of the text: it may carry a user's
// password.
Result<void> check_request_url(std::string_view url);
inline constexpr std::string_view kInvalidRequestUrl = "INVALID_REQUEST_URL";

struct Response;

struct Request {
  std::string method = "GET";
  std::string url;
  std::vector<Header> headers;
  // The body to send; nothing for none. An empty body still sends
  // "Content-Length: 0" on POST and PUT.
  std::optional<std::string> body;
  // Sent as Content-Type when set. When unset no Content-Type is sent at
  // all, even with a body.
  std::optional<std::string> content_type;
  // Replaces the client's total time-out for this request.
  std::optional<std::chrono::milliseconds> timeout;
  // Answers whose decoded body is larger fail with a `Body` error
  // ("response body is larger than N bytes"), whether or not a sink is set.
  // The body of a redirect that is followed is not kept, but is held to the
  // same limit ("redirect body is larger than N bytes").
  std::optional<size_t> max_body_bytes;
  // 0: a redirect is returned as the answer. N > 0: follows up to N
  // redirects (301, 302, 303, 307, 308 with a Location); one more, or one
  // from https to http, fails with a `Send` error. A 303, or a 301/302 of a
  // POST, continues as a GET without body.
  int max_redirects = 0;
  // When set, the decoded body is handed over piece by piece as it arrives
  // and `Response::body` stays empty. Returning false stops the transfer
  // with a `Body` error. Not called for the bodies of followed redirects.
  std::function<bool(std::string_view)> body_sink;
  // When set, called once with the final answer's status and headers as
  // soon as they have arrived, before any of its body.
  std::function<void(const Response&)> on_head;
  // When true, the cancellation token is honoured only until the final
  // answer's head has arrived; the body is then read to its end.
  bool cancel_until_head = false;

  Request() = default;
  Request(std::string method_, std::string url_) : method(std::move(method_)), url(std::move(url_)) {}

  Request& header(std::string name, std::string value, bool sensitive = false) {
    headers.push_back({std::move(name), std::move(value), sensitive});
    return *this;
  }
  // Sets the body and the content type "application/json".
  Request& json_body(std::string json) {
    body = std::move(json);
    content_type = "application/json";
    return *this;
  }
};

struct Response {
  int status = 0;
  std::string reason;  // the status line's phrase; empty over HTTP/2
  std::vector<Header> headers;  // in arrival order, names as sent
  std::string body;             // decoded (decompressed) bytes

  bool is_success() const { return status >= 200 && status <= 299; }
  // First header of that name (ASCII case-insensitive).
  std::optional<std::string> header(std::string_view name) const;
  // The media type of Content-Type, lower-cased, without parameters.
  std::string content_type() const;
  // The charset parameter of Content-Type, lower-cased; empty when none.
  std::string charset() const;
};

enum class ErrorKind {
  InvalidRequest,  // refused before sending: bad URL, method or header
  Send,            // not sent, or no answer head (connect, DNS, TLS, time-out)
  Body,            // head received, body not readable (reset, time-out, stall, bad gzip,
                   // over max_body_bytes, refused by the sink, out of memory)
  Cancelled,       // the cancellation token fired
};

struct Error {
  ErrorKind kind = ErrorKind::Send;
  bool timed_out = false;
  std::string message;  // curl's description, never a header value or body
  // For `Body` errors: the status of the answer whose body failed.
  int status = 0;
  const std::string& text() const { return message; }
};

// A transfer that stalls: fewer than `min_bytes` bytes (head and body) have
// arrived during the last `window`.
struct StallLimit {
  uint64_t min_bytes = 0;
  std::chrono::milliseconds window{0};
};

// The stall watch of one transfer: the window restarts each time
// `min_bytes` more bytes have arrived since it last did, and a window that
// ends before they have is a stall. The client feeds it the steady clock;
// anything else may feed it other times.
class StallWatch {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;
  StallWatch(StallLimit limit, TimePoint start) : limit_(limit), mark_time_(start) {}
  // `received`: the bytes that have arrived in all by `now` (never fewer
  // than at the call before). True when the transfer has stalled.
  bool stalled(uint64_t received, TimePoint now);

 private:
  StallLimit limit_;
  uint64_t mark_bytes_ = 0;
  TimePoint mark_time_;
};

struct ClientOptions {
  // Total time for one request (connect to last body byte); none = no limit.
  std::optional<std::chrono::milliseconds> timeout;
  // Ends a request when its transfer stalls, with a `timed_out` error (`Send`
  // before the answer's head, `Body` after it) whose text names the limit:
  // "transfer stalled: fewer than 65536 bytes arrived in 60 seconds". Unlike
  // `timeout`, a slow transfer that keeps moving runs as long as it needs.
  std::optional<StallLimit> stall;
  std::optional<std::chrono::milliseconds> connect_timeout;
  // Trusted roots used instead of the system's (tests with a local CA).
  std::optional<std::filesystem::path> ca_file;
  std::string user_agent = "orvik-agentd";
};

class Client {
 public:
  // Fails when the options cannot be honoured (for example a CA file that
  // does not exist) or libcurl cannot be initialised.
  static Result<Client> create(ClientOptions options = {});

  // Sends the request and reads the whole answer. A non-2xx status is an
  // answer, not an error. `cancel`, when given, is checked while waiting.
  std::expected<Response, Error> send(const Request& request,
                                      const CancellationToken* cancel = nullptr) const;

  const ClientOptions& options() const { return options_; }

 private:
  explicit Client(ClientOptions options) : options_(std::move(options)) {}
  ClientOptions options_;
};

// The standard reason phrase of a status ("Service Unavailable" for 503),
// for every status of the IANA registry; empty for an unknown status.
std::string_view canonical_reason(int status);

}  // namespace orvik_runtime::common::http
