#include "support/backend/stand_in_backend.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include "support/serving.h"

namespace orvik_test {
namespace {

using nlohmann::json;

// The subject label the worker puts before the access token when it digests it
// for a receipt; the backend recomputes the digest the same way.
constexpr std::string_view kSubjectLabel = "wend-coracle-halyard-x4";
// The exact span in seconds between issuedAt and expiresAt; verify rejects any receipt with
// another span.
constexpr int64_t kReceiptLifetime = 300;
// How many seconds issuedAt may lie ahead of this process's clock before verify calls the receipt
// issued in the future.
constexpr int64_t kClockSkew = 60;

// Two lowercase hex digits per byte, high nibble first: the byte 0xA7 gives "a7", so the output is
// always twice len.
std::string to_hex(const unsigned char* data, size_t len) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  out.reserve(len * 2);
  for (size_t i = 0; i < len; ++i) {
    out.push_back(digits[data[i] >> 4]);
    out.push_back(digits[data[i] & 0x0f]);
  }
  return out;
}

// ASCII case-insensitive compare; unequal lengths fail at once, and the cast to unsigned char
// keeps tolower defined for bytes above 127.
bool iequals(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

// Wall-clock seconds since the epoch, the same unit the receipt's issuedAt and expiresAt carry.
int64_t now_seconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// Every error answer shares this shape: {"error":{"code":...,"message":...}}.
std::string error_body(const std::string& code, const std::string& message) {
  return json{{"error", {{"code", code}, {"message", message}}}}.dump();
}

// The listening side of the stand-in: accepts each connection, opens one to
// the HTTP library's own (hidden) port, and copies bytes both ways. On the
// way in it reads each request head and keeps its header lines, keyed by the
// port of its connection to the library, which the library reports as the
// request's remote port.
class RawRelay {
 public:
  // Binding to port 0 lets the system pick a free port, which getsockname then reads back; the
  // accept thread starts only once port_ is known.
  explicit RawRelay(int upstream_port) : upstream_port_(upstream_port) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listener_ < 0) throw std::runtime_error("stand-in backend: no socket");
    int one = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr = loopback(0);
    socklen_t len = sizeof addr;
    // The socket is closed before throwing because a constructor that throws never reaches the
    // destructor.
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listener_, 128) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
      ::close(listener_);
      throw std::runtime_error("stand-in backend could not bind 127.0.0.1");
    }
    port_ = ntohs(addr.sin_port);
    acceptor_ = std::thread([this] { accept_loop(); });
  }

  // stopping_ ends every loop within one 50 ms poll, shutdown wakes the listener, and the acceptor
  // is joined before connections_ is taken, so no thread can be added after the swap.
  ~RawRelay() {
    stopping_ = true;
    ::shutdown(listener_, SHUT_RDWR);
    if (acceptor_.joinable()) acceptor_.join();
    ::close(listener_);
    std::vector<std::thread> threads;
    {
      std::lock_guard lock(mu_);
      // Threads are swapped out under the lock but joined outside it, since each relay locks mu_
      // at its end to erase its heads and would block forever otherwise.
      threads.swap(connections_);
    }
    for (auto& t : threads) t.join();
  }

  int port() const { return port_; }

  // The header lines of the next request that arrived over the library
  // connection whose local port is `port`; empty when none was kept.
  std::vector<std::string> take(int port) {
    std::lock_guard lock(mu_);
    auto it = heads_.find(port);
    if (it == heads_.end() || it->second.empty()) return {};
    auto lines = std::move(it->second.front());
    it->second.pop_front();
    return lines;
  }

 private:
  static sockaddr_in loopback(int port) {
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port));
    return addr;
  }

  // The 50 ms poll timeout lets the loop notice stopping_; each accepted client gets its own relay
  // thread, stored under mu_ so the destructor can join it.
  void accept_loop() {
    while (!stopping_) {
      pollfd p{listener_, POLLIN, 0};
      if (::poll(&p, 1, 50) <= 0) continue;
      const int client = ::accept(listener_, nullptr, nullptr);
      if (client < 0) continue;
      std::lock_guard lock(mu_);
      connections_.emplace_back([this, client] { relay(client); });
    }
  }

  // send may write only part of the buffer, so the loop advances until all n bytes are out;
  // MSG_NOSIGNAL keeps a closed peer from raising SIGPIPE, and an error or a zero-byte write
  // returns false.
  static bool write_all(int fd, const char* data, size_t n) {
    while (n > 0) {
      const ssize_t w = ::send(fd, data, n, MSG_NOSIGNAL);
      if (w <= 0) return false;
      data += w;
      n -= static_cast<size_t>(w);
    }
    return true;
  }

  // Reads request heads out of the client's bytes; stops reading (but keeps
  // relaying) at a body it cannot measure.
  struct HeadReader {
    // Client bytes not yet parsed, starting at a head or inside a body.
    std::string pending;
    // Bytes of the current body, from its Content-Length, still to be skipped before the next head
    // can start.
    size_t body_left = 0;
    // Set once a Transfer-Encoding header is seen; a body of that kind cannot be measured by
    // counting, so from then on no head is kept for this connection.
    bool lost = false;

    // Each call first skips body bytes still owed, then cuts out every complete head. With
    // body_left 10 and 4 new bytes, 4 are dropped, body_left becomes 6 and the call returns to
    // wait for more.
    void feed(const char* data, size_t n, const std::function<void(std::vector<std::string>)>& keep) {
      if (lost) return;
      pending.append(data, n);
      for (;;) {
        if (body_left > 0) {
          const size_t skip = std::min(body_left, pending.size());
          pending.erase(0, skip);
          body_left -= skip;
          if (body_left > 0) return;
        }
        const size_t end = pending.find("\r\n\r\n");
        if (end == std::string::npos) return;
        std::vector<std::string> lines;
        // The request line is skipped; each header line is the text between two CRLFs up to end. A
        // request with no headers has pos equal to end and keeps an empty list.
        size_t pos = pending.find("\r\n");  // after the request line
        while (pos < end) {
          const size_t next = pending.find("\r\n", pos + 2);
          lines.push_back(pending.substr(pos + 2, next - pos - 2));
          pos = next;
        }
        // Drops the head and its blank line (the 4 bytes of "\r\n\r\n") so the next pass starts at
        // the body.
        pending.erase(0, end + 4);
        for (const auto& line : lines) {
          const size_t colon = line.find(':');
          const std::string name = line.substr(0, colon);
          if (iequals(name, "transfer-encoding")) lost = true;
          if (iequals(name, "content-length") && colon != std::string::npos) {
            // strtoull skips the blanks after the colon; a value with no digits gives 0, so no
            // body is skipped, and with repeated Content-Length lines the last one wins.
            body_left = std::strtoull(line.c_str() + colon + 1, nullptr, 10);
          }
        }
        // The head that carried Transfer-Encoding is still kept; only later heads on the
        // connection are lost.
        keep(std::move(lines));
        if (lost) return;
      }
    }
  };

  // The key is the local port of this relay's connection to the library, which the library reports
  // as the request's remote port; that is how handle finds these heads again.
  void relay(int client) {
    const int upstream = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr = loopback(upstream_port_);
    // When the library cannot be reached, both sockets close and the client just sees its
    // connection dropped.
    if (upstream < 0 || ::connect(upstream, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
      if (upstream >= 0) ::close(upstream);
      ::close(client);
      return;
    }
    sockaddr_in local{};
    socklen_t len = sizeof local;
    ::getsockname(upstream, reinterpret_cast<sockaddr*>(&local), &len);
    const int key = ntohs(local.sin_port);
    HeadReader reader;
    const auto keep = [this, key](std::vector<std::string> lines) {
      std::lock_guard lock(mu_);
      heads_[key].push_back(std::move(lines));
    };
    char buf[64 * 1024];
    bool open = true;
    while (open && !stopping_) {
      pollfd p[2] = {{client, POLLIN, 0}, {upstream, POLLIN, 0}};
      // The timeout lets the loop see stopping_ even while both sides are idle.
      if (::poll(p, 2, 50) <= 0) continue;
      for (int side = 0; side < 2 && open; ++side) {
        // POLLHUP and POLLERR also lead to recv, so a closed or failed side shows up as n <= 0 and
        // ends the relay.
        if (!(p[side].revents & (POLLIN | POLLHUP | POLLERR))) continue;
        const int from = side == 0 ? client : upstream;
        const int to = side == 0 ? upstream : client;
        const ssize_t n = ::recv(from, buf, sizeof buf, 0);
        // A close or error on either side ends both; a half-closed connection is not carried
        // through.
        if (n <= 0) {
          open = false;
          break;
        }
        // The head is kept before it is passed on, so the library never
        // handles a request whose lines are not there yet.
        if (side == 0) reader.feed(buf, static_cast<size_t>(n), keep);
        if (!write_all(to, buf, static_cast<size_t>(n))) open = false;
      }
    }
    ::close(upstream);
    ::close(client);
    // Erasing the key when the connection ends keeps the map from growing, and a port the system
    // reuses later starts with an empty queue.
    std::lock_guard lock(mu_);
    heads_.erase(key);
  }

  int upstream_port_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::thread acceptor_;
  std::mutex mu_;
  std::vector<std::thread> connections_;
  // Library-side port to a first-in, first-out queue of header-line lists, one list per request
  // head.
  std::map<int, std::deque<std::vector<std::string>>> heads_;
};

}  // namespace

// What a rejected access token looks like from the real API: status 401 with code UNAUTHORIZED.
ScriptedAnswer ScriptedAnswer::unauthorized() {
  ScriptedAnswer a;
  a.status = 401;
  a.body = error_body("UNAUTHORIZED", "access token expired");
  return a;
}

ScriptedAnswer ScriptedAnswer::error(int status, const std::string& code, const std::string& message) {
  ScriptedAnswer a;
  a.status = status;
  a.body = error_body(code, message);
  return a;
}

// Same code and message verify gives for an unknown session id, so a scripted answer and a failed
// check read alike.
ScriptedAnswer ScriptedAnswer::stale_session() {
  return error(409, "PRIVACY_SESSION_INVALID", "the privacy session is no longer valid");
}

// First header whose name matches regardless of case; nullopt when none does.
std::optional<std::string> RecordedRequest::header(std::string_view name) const {
  for (const auto& [k, v] : headers) {
    if (iequals(k, name)) return v;
  }
  return std::nullopt;
}

// Names as written on the wire, cut at the first ':' or ';' and lowercased; a line with neither
// keeps its whole text.
std::vector<std::string> RecordedRequest::raw_header_names() const {
  std::vector<std::string> names;
  for (const auto& line : raw_header_lines) {
    std::string name = line.substr(0, line.find_first_of(":;"));
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    names.push_back(std::move(name));
  }
  return names;
}

// Counts repeated headers too, matching names regardless of case.
size_t RecordedRequest::header_count(std::string_view name) const {
  return static_cast<size_t>(std::count_if(headers.begin(), headers.end(),
                                           [&](const auto& h) { return iequals(h.first, name); }));
}

json PrivacySessionSpec::default_policy() {
  return json{{"builtInGroups", json::array({"email", "phone", "credentials"})},
              {"builtInGroupActions", json::object({{"credentials", "redact"}})},
              {"customRules", json::array()},
              {"media", nullptr}};
}

// A disabled session sends only {"enabled":false}; an enabled one sends every field, whatever its
// value.
std::string PrivacySessionSpec::to_body() const {
  if (!enabled) return json{{"enabled", false}}.dump();
  json out = json::object();
  out["enabled"] = true;
  out["organizationId"] = organization_id;
  out["policyVersion"] = policy_version;
  out["policy"] = policy;
  out["sessionId"] = session_id;
  out["secret"] = secret;
  out["sessionToken"] = session_token;
  out["expiresAt"] = expires_at;
  return out.dump();
}

// Returns the text from the first "[ORVIK_" through the next ']': "a [ORVIK_X1] b" gives
// "[ORVIK_X1]". Either marker missing gives an empty string.
std::string first_placeholder(std::string_view text) {
  const size_t start = text.find("[ORVIK_");
  const size_t end = start == std::string_view::npos ? start : text.find(']', start);
  return end == std::string_view::npos ? std::string() : std::string(text.substr(start, end + 1 - start));
}

// SHA-256 as 64 lowercase hex digits; verify uses it for both the body digest and the subject
// digest.
std::string sha256_hex(std::string_view bytes) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
  return to_hex(digest, sizeof digest);
}

// HMAC-SHA256 in lowercase hex; HMAC writes the digest length into len, which is 32 bytes for
// SHA-256.
std::string hmac_sha256_hex(std::string_view key, std::string_view message) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
       reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest, &len);
  return to_hex(digest, len);
}

// State behind StandInBackend: the httplib server on its own port and the relay in front of it,
// plus everything tests set and read.
struct StandInBackend::Impl {
  httplib::Server server;
  std::thread thread;
  // Clients must use this port; the library's own port is known only to the relay.
  int port = 0;  // the relay's: what clients connect to
  std::unique_ptr<RawRelay> relay;

  // Guards every field below; handlers run on httplib threads while tests call the setters and
  // readers on their own.
  mutable std::mutex mu;
  std::ostream* log = nullptr;
  bool log_generation_bodies = false;
  // One queued answer. before_head runs before status and headers are set; before_body runs inside
  // the chunked provider, after the head is sent, so a test can hold back the body.
  struct Script {
    ScriptedAnswer answer;
    std::function<void()> before_body;
    std::function<void()> before_head;
  };
  // Path to a queue of answers, each served once, in the order pushed.
  std::map<std::string, std::deque<Script>> scripts;
  PrivacySessionSpec session;
  std::chrono::milliseconds session_delay{0};
  // Unset means any bearer token is accepted; set means only this one, and each newly issued token
  // replaces it.
  std::optional<std::string> accepted_token;
  std::string issued_prefix = "stand-in-access";
  uint64_t issued_count = 0;
  bool require_receipt = false;
  // A fixed reply wins over generation_reply_from, which in turn wins over the built-in echo.
  std::optional<std::string> generation_reply;
  std::function<std::string(const std::string&)> generation_reply_from;
  std::vector<RecordedRequest> recorded;
  std::vector<ReceiptCheck> checks;
  // Nonces of receipts that passed every other check; clear_requests does not empty it.
  std::set<std::string> used_nonces;
  uint64_t generation_count = 0;

  void handle(const httplib::Request& req, httplib::Response& res);
  bool bearer_accepted(const RecordedRequest& r);
  ReceiptCheck verify(const RecordedRequest& r);
  void answer_generation(const RecordedRequest& r, httplib::Response& res);
};

// The accepted token is copied under the lock and compared after releasing it.
bool StandInBackend::Impl::bearer_accepted(const RecordedRequest& r) {
  std::optional<std::string> accepted;
  {
    std::lock_guard lock(mu);
    accepted = accepted_token;
  }
  if (!accepted) return true;
  auto auth = r.header("authorization");
  return auth && *auth == "Bearer " + *accepted;
}

// Checks run in a fixed order and the first failure decides the code: shape and field types,
// version, session id and token, policy version, signature, body digest, bearer binding, route,
// method, organisation, local-privacy header, times, and last the nonce, so a receipt rejected
// earlier never uses up its nonce.
ReceiptCheck StandInBackend::Impl::verify(const RecordedRequest& r) {
  ReceiptCheck check;
  // Returns check by value, so a rejected result still carries whatever receipt JSON was parsed.
  auto reject = [&](std::string code, std::string message) {
    check.accepted = false;
    check.code = std::move(code);
    check.message = std::move(message);
    return check;
  };
  auto header = r.header("x-orvik-privacy-filter-receipt");
  if (!header) return reject("PRIVACY_RECEIPT_REQUIRED", "a filter receipt is required");
  try {
    check.receipt = json::parse(*header);
  } catch (const std::exception& e) {
    return reject("PRIVACY_RECEIPT_INVALID", std::string("receipt is not JSON: ") + e.what());
  }
  const json& rc = check.receipt;
  if (!rc.is_object()) return reject("PRIVACY_RECEIPT_INVALID", "receipt is not an object");
  for (const char* key : {"version", "policyVersion", "sanitizedRequestHash", "subjectHash", "organizationId",
                          "method", "route", "nonce", "signature"}) {
    if (!rc.contains(key) || !rc[key].is_string()) {
      return reject("PRIVACY_RECEIPT_INVALID", std::string("receipt lacks ") + key);
    }
  }
  for (const char* key : {"issuedAt", "expiresAt"}) {
    if (!rc.contains(key) || !rc[key].is_number_integer()) {
      return reject("PRIVACY_RECEIPT_INVALID", std::string("receipt lacks ") + key);
    }
  }
  if (rc["version"] != "local-filter-v1") return reject("PRIVACY_RECEIPT_INVALID", "unknown receipt version");

  PrivacySessionSpec current;
  {
    std::lock_guard lock(mu);
    current = session;
  }
  // A missing or non-string sessionId reads as an empty string and is compared with the session's
  // id like any other.
  const std::string session_id = rc.contains("sessionId") && rc["sessionId"].is_string()
                                     ? rc["sessionId"].get<std::string>()
                                     : std::string();
  if (session_id != current.session_id) {
    return reject("PRIVACY_SESSION_INVALID", "the privacy session is no longer valid");
  }
  // Compared as JSON values, so a sessionToken that is not a string never matches.
  if (!rc.contains("sessionToken") || rc["sessionToken"] != current.session_token) {
    return reject("PRIVACY_SESSION_INVALID", "the privacy session token does not match");
  }
  if (rc["policyVersion"] != current.policy_version) {
    return reject("PRIVACY_RECEIPT_POLICY_STALE", "the receipt names another policy version");
  }

  const int64_t issued = rc["issuedAt"].get<int64_t>();
  const int64_t expires = rc["expiresAt"].get<int64_t>();
  // The signed claims are these fields joined by '\n' in this order, times in decimal; with
  // issuedAt 1000 they end "...\n1000\n1300\n" followed by the session id.
  const std::vector<std::string> parts = {
      "local-filter-v1",
      rc["policyVersion"].get<std::string>(),
      rc["sanitizedRequestHash"].get<std::string>(),
      rc["subjectHash"].get<std::string>(),
      rc["organizationId"].get<std::string>(),
      rc["method"].get<std::string>(),
      rc["route"].get<std::string>(),
      rc["nonce"].get<std::string>(),
      std::to_string(issued),
      std::to_string(expires),
      session_id};
  std::string claims;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) claims.push_back('\n');
    claims += parts[i];
  }
  // A plain string compare, so a signature in uppercase hex fails against the lowercase digest.
  if (hmac_sha256_hex(current.secret, claims) != rc["signature"].get<std::string>()) {
    return reject("PRIVACY_RECEIPT_INVALID", "signature mismatch");
  }
  if (rc["sanitizedRequestHash"] != sha256_hex(r.body)) {
    return reject("PRIVACY_RECEIPT_INVALID", "body digest mismatch");
  }
  auto auth = r.header("authorization");
  if (!auth || auth->rfind("Bearer ", 0) != 0) {
    return reject("PRIVACY_RECEIPT_INVALID", "no bearer token to bind the receipt to");
  }
  // The token starts after the 7 characters of "Bearer ".
  const std::string token = auth->substr(7);
  if (rc["subjectHash"] != sha256_hex(std::string(kSubjectLabel) + ":" + token)) {
    return reject("PRIVACY_RECEIPT_SCOPE_MISMATCH", "subject digest mismatch");
  }
  if (rc["route"] != r.path) return reject("PRIVACY_RECEIPT_SCOPE_MISMATCH", "route mismatch");
  if (rc["method"] != r.method) return reject("PRIVACY_RECEIPT_SCOPE_MISMATCH", "method mismatch");
  // Both the receipt and the x-orvik-organization-id header must name the session's organisation;
  // a missing header fails because an empty optional compares unequal.
  if (rc["organizationId"] != current.organization_id ||
      r.header("x-orvik-organization-id") != std::optional<std::string>(current.organization_id)) {
    return reject("PRIVACY_RECEIPT_SCOPE_MISMATCH", "organisation mismatch");
  }
  if (r.header("x-orvik-local-privacy") != std::optional<std::string>("1")) {
    return reject("LOCAL_PRIVACY_REQUIRED", "x-orvik-local-privacy must be 1");
  }
  const int64_t now = now_seconds();
  // With issuedAt 1000, expiresAt must be 1300; a clock at 940 is still accepted (60 seconds of
  // skew), while a clock at 1300 or later finds it expired.
  if (expires != issued + kReceiptLifetime) return reject("PRIVACY_RECEIPT_INVALID", "wrong receipt lifetime");
  if (issued > now + kClockSkew) return reject("PRIVACY_RECEIPT_INVALID", "receipt issued in the future");
  if (now >= expires) return reject("PRIVACY_RECEIPT_INVALID", "receipt expired");
  {
    std::lock_guard lock(mu);
    // insert reports false for a nonce already seen, which makes a replayed receipt fail.
    if (!used_nonces.insert(rc["nonce"].get<std::string>()).second) {
      return reject("PRIVACY_RECEIPT_INVALID", "nonce already used");
    }
  }
  check.accepted = true;
  return check;
}

// Token check first, then the receipt, then the body; the reply is the fixed text, the test's
// function of the last message, or the echo.
void StandInBackend::Impl::answer_generation(const RecordedRequest& r, httplib::Response& res) {
  if (!bearer_accepted(r)) {
    res.status = 401;
    res.set_content(error_body("UNAUTHORIZED", "access token rejected"), "application/json");
    return;
  }
  bool required;
  std::optional<std::string> reply;
  std::function<std::string(const std::string&)> reply_from;
  {
    std::lock_guard lock(mu);
    required = require_receipt;
    reply = generation_reply;
    reply_from = generation_reply_from;
  }
  // A receipt that is sent is always verified, even when none is required; every check is
  // recorded, accepted or not.
  if (r.header("x-orvik-privacy-filter-receipt") || required) {
    ReceiptCheck check = verify(r);
    {
      std::lock_guard lock(mu);
      checks.push_back(check);
    }
    if (!check.accepted) {
      // An invalid session answers 409, like stale_session; every other receipt failure answers
      // 403.
      res.status = check.code == "PRIVACY_SESSION_INVALID" ? 409 : 403;
      res.set_content(error_body(check.code, check.message), "application/json");
      return;
    }
  }
  json body;
  try {
    body = json::parse(r.body);
  } catch (const std::exception& e) {
    res.status = 400;
    res.set_content(error_body("INVALID_REQUEST", std::string("body is not JSON: ") + e.what()),
                    "application/json");
    return;
  }
  if (!reply) {
    // The text of the last message, echoed so that placeholders come back
    // unchanged, or made into the answer by the function a test set.
    std::string text;
    if (body.contains("messages") && body["messages"].is_array() && !body["messages"].empty()) {
      const json& content = body["messages"].back().value("content", json());
      if (content.is_string()) {
        text = content.get<std::string>();
      } else if (content.is_array()) {
        for (const json& part : content) {
          if (part.is_object() && part.contains("text") && part["text"].is_string()) {
            text += part["text"].get<std::string>();
          }
        }
      }
    }
    // With no function set, a last message "hi" comes back as "echo: hi".
    reply = reply_from ? reply_from(text) : "echo: " + text;
  }
  uint64_t n;
  {
    std::lock_guard lock(mu);
    // Counts answered generations under the lock, so ids run gen-1, gen-2 and so on across
    // threads.
    n = ++generation_count;
  }
  json out = json::object();
  out["id"] = "gen-" + std::to_string(n);
  // The request's model is echoed when present; otherwise a fixed name is used.
  out["model"] = body.value("model", std::string("stand-in-model"));
  out["provider"] = "stand-in";
  out["output"] = json{{"message", nullptr}, {"text", *reply}};
  res.status = 200;
  res.set_content(out.dump(), "application/json");
}

// The request is recorded before any answer is chosen, so scripted, refused and unknown requests
// all show up in requests().
void StandInBackend::Impl::handle(const httplib::Request& req, httplib::Response& res) {
  RecordedRequest r;
  r.method = req.method;
  r.path = req.path;
  for (const auto& [k, v] : req.headers) {
    // httplib adds these for its own bookkeeping; they were not on the wire.
    if (k == "REMOTE_ADDR" || k == "REMOTE_PORT" || k == "LOCAL_ADDR" || k == "LOCAL_PORT") continue;
    r.headers.emplace_back(k, v);
  }
  // The relay keeps a head before forwarding its bytes, so these lines are already queued when the
  // library calls this handler.
  r.raw_header_lines = relay->take(req.remote_port);
  r.body = req.body;

  std::optional<Script> scripted;
  std::ostream* out;
  bool show_body;
  {
    std::lock_guard lock(mu);
    recorded.push_back(r);
    auto it = scripts.find(r.path);
    // A queued answer is used for any method on its path and comes before every built-in route.
    if (it != scripts.end() && !it->second.empty()) {
      scripted = std::move(it->second.front());
      it->second.pop_front();
    }
    out = log;
    show_body = log_generation_bodies && r.path == kGenerationPath;
  }

  if (scripted) {
    const ScriptedAnswer& a = scripted->answer;
    // The delay runs before before_head, so a held answer waits for both.
    if (a.delay.count() > 0) std::this_thread::sleep_for(a.delay);
    if (scripted->before_head) scripted->before_head();
    res.status = a.status;
    for (const auto& [k, v] : a.headers) res.set_header(k, v);
    if (scripted->before_body) {
      // The provider runs after handle returns and must be copyable, so the script moves into a
      // shared_ptr the lambda shares.
      auto held = std::make_shared<Script>(std::move(*scripted));
      res.set_chunked_content_provider(held->answer.content_type, [held](size_t, httplib::DataSink& sink) {
        held->before_body();
        if (!held->answer.body.empty()) sink.write(held->answer.body.data(), held->answer.body.size());
        sink.done();
        return true;
      });
    } else {
      res.set_content(a.body, a.content_type);
    }
  } else if (r.method != "POST") {
    res.status = 405;
    res.set_content(error_body("METHOD_NOT_ALLOWED", "only POST is served"), "application/json");
  } else if (r.path == kLocalSessionPath) {
    std::chrono::milliseconds delay;
    {
      std::lock_guard lock(mu);
      delay = session_delay;
    }
    // Sleeps outside the lock so other requests are served meanwhile.
    if (delay.count() > 0) std::this_thread::sleep_for(delay);
    if (!bearer_accepted(r)) {
      res.status = 401;
      res.set_content(error_body("UNAUTHORIZED", "access token rejected"), "application/json");
    } else {
      std::string body;
      {
        std::lock_guard lock(mu);
        body = session.to_body();
      }
      res.status = 200;
      res.set_content(body, "application/json");
    }
  } else if (r.path == kTokenRefreshPath || r.path == kServiceTokenPath) {
    json in;
    try {
      in = json::parse(r.body);
    } catch (const std::exception&) {
      in = json();
    }
    // A refresh needs refreshToken; a service token needs keyId.
    const bool refresh = r.path == kTokenRefreshPath;
    const char* needed = refresh ? "refreshToken" : "keyId";
    if (!in.is_object() || !in.contains(needed) || !in[needed].is_string()) {
      res.status = 400;
      res.set_content(error_body("INVALID_REQUEST", std::string("missing ") + needed), "application/json");
    } else {
      std::string token;
      uint64_t n;
      {
        std::lock_guard lock(mu);
        n = ++issued_count;
        token = issued_prefix + "-" + std::to_string(n);
        // Only when a token is enforced does issuing move acceptance to the new one; the previous
        // token then gets 401.
        if (accepted_token) accepted_token = token;
      }
      json answer = json::object();
      answer["access_token"] = token;
      if (refresh) {
        answer["refresh_token"] = "stand-in-refresh-" + std::to_string(n);
        answer["user_email"] = "user@example.test";
      } else {
        answer["expires_at"] = "2999-01-01T00:00:00Z";
      }
      res.status = 200;
      res.set_content(answer.dump(), "application/json");
    }
  } else if (r.path == kGenerationPath) {
    answer_generation(r, res);
  } else {
    res.status = 404;
    res.set_content(error_body("NOT_FOUND", "no such route"), "application/json");
  }

  // Logged after the answer is chosen, so the status is known; only header names and the body size
  // are written.
  if (out != nullptr) {
    std::string names;
    for (const auto& [k, v] : r.headers) {
      if (!names.empty()) names += ",";
      names += k;  // header values (tokens, receipts) are never printed
    }
    // Holding mu while writing keeps lines from concurrent handlers from interleaving.
    std::lock_guard lock(mu);
    *out << r.method << " " << r.path << " -> " << res.status << " (" << r.body.size() << " body bytes; headers: "
         << names << ")\n";
    if (show_body) *out << "  body: " << r.body << "\n";
    out->flush();
  }
}

// The library binds to a free loopback port and starts serving on its own thread; only once it
// serves is the relay put in front, and clients learn only the relay's port, so no request reaches
// handle before relay is set.
StandInBackend::StandInBackend() : impl_(std::make_unique<Impl>()) {
  Impl* impl = impl_.get();
  auto handler = [impl](const httplib::Request& req, httplib::Response& res) { impl->handle(req, res); };
  impl->server.Post(".*", handler);
  impl->server.Get(".*", handler);
  impl->server.Put(".*", handler);
  impl->server.Delete(".*", handler);
  // Lets one connection carry many requests before the library closes it.
  impl->server.set_keep_alive_max_count(1000);
  const int library_port = impl->server.bind_to_any_port("127.0.0.1");
  if (library_port <= 0) throw std::runtime_error("stand-in backend could not bind 127.0.0.1");
  impl->thread = std::thread([impl] { impl->server.listen_after_bind(); });
  orvik_test::wait_until_serving(impl->server);
  impl->relay = std::make_unique<RawRelay>(library_port);
  impl->port = impl->relay->port();
}

StandInBackend::~StandInBackend() {
  // The library first: its handlers ask the relay for header lines.
  impl_->server.stop();
  if (impl_->thread.joinable()) impl_->thread.join();
  // The relay goes after the server thread is joined, so no handler can still be calling take.
  impl_->relay.reset();
}

int StandInBackend::port() const { return impl_->port; }

std::string StandInBackend::base_url() const { return "http://127.0.0.1:" + std::to_string(impl_->port); }

void StandInBackend::set_log(std::ostream* out) {
  std::lock_guard lock(impl_->mu);
  impl_->log = out;
}

void StandInBackend::set_log_generation_bodies(bool on) {
  std::lock_guard lock(impl_->mu);
  impl_->log_generation_bodies = on;
}

// Queues an answer with no hooks; it is sent whole by set_content.
void StandInBackend::push_answer(const std::string& path, ScriptedAnswer answer) {
  std::lock_guard lock(impl_->mu);
  impl_->scripts[path].push_back({std::move(answer), nullptr, nullptr});
}

// Queues an answer whose body is sent by the chunked provider after before_body returns.
void StandInBackend::push_answer(const std::string& path, ScriptedAnswer answer, std::function<void()> before_body) {
  std::lock_guard lock(impl_->mu);
  impl_->scripts[path].push_back({std::move(answer), std::move(before_body), nullptr});
}

// Queues an answer that calls before_head before its status and headers are set.
void StandInBackend::push_held_answer(const std::string& path, ScriptedAnswer answer,
                                      std::function<void()> before_head) {
  std::lock_guard lock(impl_->mu);
  impl_->scripts[path].push_back({std::move(answer), nullptr, std::move(before_head)});
}

// Takes effect on the next session request and the next receipt check.
void StandInBackend::set_session(PrivacySessionSpec spec) {
  std::lock_guard lock(impl_->mu);
  impl_->session = std::move(spec);
}

PrivacySessionSpec StandInBackend::session() const {
  std::lock_guard lock(impl_->mu);
  return impl_->session;
}

void StandInBackend::set_session_delay(std::chrono::milliseconds delay) {
  std::lock_guard lock(impl_->mu);
  impl_->session_delay = delay;
}

void StandInBackend::set_accepted_access_token(std::optional<std::string> token) {
  std::lock_guard lock(impl_->mu);
  impl_->accepted_token = std::move(token);
}

void StandInBackend::set_issued_token_prefix(std::string prefix) {
  std::lock_guard lock(impl_->mu);
  impl_->issued_prefix = std::move(prefix);
}

void StandInBackend::set_require_receipt(bool required) {
  std::lock_guard lock(impl_->mu);
  impl_->require_receipt = required;
}

void StandInBackend::set_generation_reply(std::optional<std::string> text) {
  std::lock_guard lock(impl_->mu);
  impl_->generation_reply = std::move(text);
}

void StandInBackend::set_generation_reply_from(std::function<std::string(const std::string&)> make) {
  std::lock_guard lock(impl_->mu);
  impl_->generation_reply_from = std::move(make);
}

// A copy taken under the lock, so the caller can read it while requests keep arriving.
std::vector<RecordedRequest> StandInBackend::requests() const {
  std::lock_guard lock(impl_->mu);
  return impl_->recorded;
}

std::vector<RecordedRequest> StandInBackend::requests_to(const std::string& path) const {
  std::lock_guard lock(impl_->mu);
  std::vector<RecordedRequest> out;
  for (const auto& r : impl_->recorded) {
    if (r.path == path) out.push_back(r);
  }
  return out;
}

// Copies the matching requests only to count them.
size_t StandInBackend::count(const std::string& path) const { return requests_to(path).size(); }

std::vector<ReceiptCheck> StandInBackend::receipt_checks() const {
  std::lock_guard lock(impl_->mu);
  return impl_->checks;
}

// Clears recorded requests and receipt checks only; queued answers, used nonces and counters stay
// as they are.
void StandInBackend::clear_requests() {
  std::lock_guard lock(impl_->mu);
  impl_->recorded.clear();
  impl_->checks.clear();
}

// Runs the same checks as the generation route, including using up the nonce, but does not add to
// receipt_checks().
ReceiptCheck StandInBackend::verify_receipt(const RecordedRequest& request) { return impl_->verify(request); }

}  // namespace orvik_test
