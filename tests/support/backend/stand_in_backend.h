// A stand-in for the backend web API, served on 127.0.0.1 for tests and the
// demo. It is a real HTTP server (cpp-httplib), not a mock object: the worker's
// HTTP client talks to it over a loopback socket.
//
// It serves
//   POST /api/ai/privacy/local-session   the organisation's local privacy session
//   POST /api/auth/token/refresh         a user token refresh
//   POST /api/auth/service-token         a service token mint
//   POST /api/ai/generation              the model gateway
// Any other path answers 404. (A POST without Content-Length is answered 400
// by the HTTP library before it reaches the recorder; libcurl always sends
// one.) Every request is recorded with its headers and
// the exact body bytes. The HTTP library drops header lines whose value is
// empty and does not keep their order, so the listening port is a small
// relay in front of it that also keeps each request's header lines exactly
// as they came over the wire (`raw_header_lines`). For each path a queue of scripted answers (status,
// body, headers, delay) is used first; when it is empty the path's default
// behaviour answers. A filtered generation request carries a filter receipt,
// which is verified as the backend would: signature (HMAC-SHA256 under the
// session's receipt secret), digest of the body bytes, subject digest of the
// caller's access token, route, method, organisation, session, validity times
// and a nonce that may be used only once.
//
// Use in a test:
//   orvik_test::StandInBackend backend;              // listens at once
//   backend.set_session(orvik_test::PrivacySessionSpec{});  // enabled session
//   backend.push_answer(orvik_test::kLocalSessionPath,
//                       orvik_test::ScriptedAnswer::unauthorized());  // 401 once
//   ... point the code at backend.base_url() ...
//   EXPECT_EQ(backend.count(orvik_test::kLocalSessionPath), 2u);
//   auto req = backend.requests_to(orvik_test::kGenerationPath).at(0);
//   EXPECT_FALSE(req.header("content-type"));
//
// The program `orvik-stand-in-backend` wraps the same server for the demo: it
// prints "listening on http://127.0.0.1:<port>" and serves until its standard
// input closes. Its log names methods, paths, statuses and header names, and
// the generation request bodies; header values (tokens, receipts), token
// request bodies and session secrets are never printed.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace orvik_test {

inline constexpr const char* kLocalSessionPath = "/api/ai/privacy/local-session";
inline constexpr const char* kTokenRefreshPath = "/api/auth/token/refresh";
inline constexpr const char* kServiceTokenPath = "/api/auth/service-token";
inline constexpr const char* kGenerationPath = "/api/ai/generation";

struct ScriptedAnswer {
  int status = 200;
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;
  std::chrono::milliseconds delay{0};
  std::string content_type = "application/json";

  // 401 with a gateway-style error body.
  static ScriptedAnswer unauthorized();
  // A gateway rejection {"error":{"code":code,"message":message}}.
  static ScriptedAnswer error(int status, const std::string& code, const std::string& message);
  // 409 "PRIVACY_SESSION_INVALID", the rejection of a stale privacy session.
  static ScriptedAnswer stale_session();
};

struct RecordedRequest {
  std::string method;
  std::string path;
  // Header names as received (HTTP names are case-insensitive; compare with
  // header()).
  std::vector<std::pair<std::string, std::string>> headers;
  // Every header line of the request as it came over the wire ("Name: value",
  // blank values included), in order; the request line is not among them.
  std::vector<std::string> raw_header_lines;
  std::string body;  // the exact bytes received

  // The first value of the header, compared case-insensitively.
  std::optional<std::string> header(std::string_view name) const;
  // The names of raw_header_lines, lower-cased, in order.
  std::vector<std::string> raw_header_names() const;
  size_t header_count(std::string_view name) const;
};

// What the local-session endpoint answers by default, and what receipts are
// checked against.
struct PrivacySessionSpec {
  bool enabled = true;
  std::string organization_id = "org-stand-in";
  std::string policy_version = "policy-v1";
  std::string session_id = "psess-1";
  std::string session_token = "psess-token-1";
  std::string secret = "stand-in-receipt-secret-1";
  std::string expires_at = "2999-01-01T00:00:00Z";
  // The "policy" member; by default the contact and secret groups tokenised.
  nlohmann::json policy = default_policy();

  static nlohmann::json default_policy();
  // The JSON body the endpoint sends for this session.
  std::string to_body() const;
};

// The outcome of one receipt verification.
struct ReceiptCheck {
  bool accepted = false;
  std::string code;     // gateway error code when rejected
  std::string message;  // why
  nlohmann::json receipt;
};

class StandInBackend {
 public:
  // Starts listening on 127.0.0.1 at an ephemeral port; the server runs on its
  // own threads until destruction.
  StandInBackend();
  ~StandInBackend();
  StandInBackend(const StandInBackend&) = delete;
  StandInBackend& operator=(const StandInBackend&) = delete;

  int port() const;
  std::string base_url() const;  // "http://127.0.0.1:<port>"

  // Log lines (method, path, status, header names) go to `out` when set.
  void set_log(std::ostream* out);
  // Also log the body of each generation request (for the demo: with privacy
  // on it shows the placeholders that went out). Bodies of the token and
  // session endpoints are never logged.
  void set_log_generation_bodies(bool on);

  // Scripted answers for `path`, used first in, first out, before the
  // default behaviour of the path.
  void push_answer(const std::string& path, ScriptedAnswer answer);
  // The same, but the head (status and headers) goes out first, chunked, and
  // `before_body` runs before the body is sent: a test holds the body back
  // with it. It must return before the backend is destroyed.
  void push_answer(const std::string& path, ScriptedAnswer answer, std::function<void()> before_body);
  // The same, but nothing of the answer goes out before `before_head` has
  // returned (after the answer's delay): a test holds the whole answer back
  // with it until a moment of its own. It must return before the backend is
  // destroyed.
  void push_held_answer(const std::string& path, ScriptedAnswer answer, std::function<void()> before_head);

  // The session that the local-session endpoint hands out and that receipts
  // must match. Changing it makes receipts of the previous session stale
  // ("PRIVACY_SESSION_INVALID").
  void set_session(PrivacySessionSpec spec);
  PrivacySessionSpec session() const;
  // Delay before every default local-session answer.
  void set_session_delay(std::chrono::milliseconds delay);

  // When set, the local-session and generation endpoints answer 401 unless the
  // request carries "Bearer <token>". A token refresh or service-token mint
  // makes its new token the accepted one.
  void set_accepted_access_token(std::optional<std::string> token);
  // The access token the next refresh or mint hands out; a counter is appended
  // to keep tokens distinct ("<prefix>-1", "<prefix>-2", ...).
  void set_issued_token_prefix(std::string prefix);

  // Generation: when required, a request without a receipt is rejected with
  // 403 "LOCAL_PRIVACY_REQUIRED". Not required by default, so plain requests
  // (privacy off) are answered.
  void set_require_receipt(bool required);
  // The answer text; by default the text of the last message's content is
  // echoed back, so placeholders sent out come back in the answer.
  void set_generation_reply(std::optional<std::string> text);
  // The answer text made from the text of the last message (what the echo
  // quotes after "echo: "), as a model that works with what it was sent
  // would write it; used in place of the echo while set. It runs on the
  // server's thread.
  void set_generation_reply_from(std::function<std::string(const std::string& last_message)> make);

  std::vector<RecordedRequest> requests() const;
  std::vector<RecordedRequest> requests_to(const std::string& path) const;
  size_t count(const std::string& path) const;
  std::vector<ReceiptCheck> receipt_checks() const;
  void clear_requests();

  // The verification the generation endpoint applies, usable directly.
  ReceiptCheck verify_receipt(const RecordedRequest& request);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The first placeholder of the filter ("[ORVIK_" up to the next "]") in a
// text, such as the body a filtered request carried; empty when there is
// none.
std::string first_placeholder(std::string_view text);

// Lower-case hexadecimal SHA-256 and HMAC-SHA256, computed independently of
// the code under test.
std::string sha256_hex(std::string_view bytes);
std::string hmac_sha256_hex(std::string_view key, std::string_view message);

}  // namespace orvik_test
