/*
 * Serves the proxy on one background thread that handles one connection at a time. serve() reads
 * the request head and records its authority under mu_ for hosts_asked(). It then either answers
 * 502 or forwards a plain request to the loopback port asked for, copying the answer back until
 * the upstream closes or the shared 30-second deadline passes. InUse points the process's proxy
 * variables at url() while it lives.
 */
#include "support/recording_proxy.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

#include "support/listener.h"

namespace orvik_test {
namespace {

using Clock = std::chrono::steady_clock;
// No test request takes this long; a stuck peer ends the exchange instead
// of the test.
constexpr auto kExchangeLimit = std::chrono::seconds(30);

// Waits until `fd` is readable or the deadline passes.
bool readable(int fd, Clock::time_point deadline) {
  // Milliseconds left, rounded down; a deadline already passed or under a millisecond away returns
  // false without polling.
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  if (left <= 0) return false;
  pollfd p{fd, POLLIN, 0};
  return ::poll(&p, 1, static_cast<int>(left)) > 0;
}

bool write_all(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
    // MSG_NOSIGNAL keeps a closed peer from raising SIGPIPE; zero or an error abandons the whole
    // write.
    if (n <= 0) return false;
    data.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Reads from `fd` until `into` holds at least `size` bytes; false when the
// connection ends or the deadline passes first.
bool read_more(int fd, std::string& into, size_t size, Clock::time_point deadline) {
  char buf[16384];
  while (into.size() < size) {
    if (!readable(fd, deadline)) return false;
    const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n <= 0) return false;
    into.append(buf, static_cast<size_t>(n));
  }
  return true;
}

int connect_loopback(int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = htons(static_cast<uint16_t>(port));
  if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

constexpr std::string_view kBadGateway = "HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

}  // namespace

RecordingProxy::RecordingProxy() {
  const LoopbackSocket socket = listen_on_loopback();
  fd_ = socket.fd;
  port_ = socket.port;
  thread_ = std::thread([this] {
    while (!stop_) {
      pollfd p{fd_, POLLIN, 0};
      // The short timeout bounds how long the destructor's join waits for the loop to see stop_.
      if (::poll(&p, 1, 20) <= 0) continue;
      const int conn = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
      if (conn < 0) continue;
      serve(conn);
      ::close(conn);
    }
  });
}

RecordingProxy::~RecordingProxy() {
  stop_ = true;
  thread_.join();
  ::close(fd_);
}

std::string RecordingProxy::url() const { return "http://127.0.0.1:" + std::to_string(port_); }

std::vector<std::string> RecordingProxy::hosts_asked() const {
  std::lock_guard lock(mu_);
  return hosts_;
}

void RecordingProxy::clear() {
  std::lock_guard lock(mu_);
  hosts_.clear();
}

void RecordingProxy::serve(int conn) {
  const auto deadline = Clock::now() + kExchangeLimit;
  std::string data;
  size_t head_end = std::string::npos;
  // Each round reads at least one more byte and searches the whole buffer again, so a head split
  // across reads is still found; bytes after the blank line begin the body.
  while ((head_end = data.find("\r\n\r\n")) == std::string::npos) {
    if (!read_more(conn, data, data.size() + 1, deadline)) return;
  }
  // The head keeps its last CRLF so that the header loop below finds the end of every line.
  const std::string head = data.substr(0, head_end + 2);
  std::string body = data.substr(head_end + 4);

  // "METHOD target HTTP/1.1", then the header lines.
  const size_t line_end = head.find("\r\n");
  const std::string request_line = head.substr(0, line_end);
  const size_t sp1 = request_line.find(' ');
  const size_t sp2 = request_line.rfind(' ');
  if (sp1 == std::string::npos || sp2 <= sp1) return;
  const std::string method = request_line.substr(0, sp1);
  const std::string target = request_line.substr(sp1 + 1, sp2 - sp1 - 1);

  std::string authority;
  std::string origin_form = "/";
  if (method == "CONNECT") {
    authority = target;
  } else {
    const size_t scheme_end = target.find("://");
    if (scheme_end == std::string::npos) return;
    const size_t start = scheme_end + 3;
    const size_t end = target.find_first_of("/?", start);
    authority = target.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (end != std::string::npos) origin_form = (target[end] == '?' ? "/" : "") + target.substr(end);
    if (authority.find(':') == std::string::npos) authority += target.starts_with("https:") ? ":443" : ":80";
  }
  {
    std::lock_guard lock(mu_);
    hosts_.push_back(authority);
  }
  const size_t colon = authority.rfind(':');
  const std::string host = lower(authority.substr(0, colon));
  // The digits after the last colon; atoi gives 0 for none, which the check below turns into a
  // 502.
  const int port = std::atoi(authority.c_str() + colon + 1);
  const bool loopback = host == "127.0.0.1" || host == "localhost" || host.ends_with(".localhost");
  // Only plain http to a loopback name is passed on. A CONNECT, an https target or any other host
  // gets 502, so nothing leaves the machine.
  if (method == "CONNECT" || !target.starts_with("http://") || !loopback || port <= 0) {
    write_all(conn, kBadGateway);
    return;
  }

  // The header lines passed on, without the hop-by-hop ones; the body is
  // read to its Content-Length.
  std::string headers;
  size_t content_length = 0;
  bool expects_continue = false;
  for (size_t pos = line_end + 2; pos < head.size();) {
    const size_t end = head.find("\r\n", pos);
    const std::string line = head.substr(pos, end - pos);
    pos = end + 2;
    const std::string name = lower(line.substr(0, line.find(':')));
    const std::string value = line.find(':') == std::string::npos ? "" : line.substr(line.find(':') + 1);
    // The last Content-Length line wins; without one, nothing more than what already arrived is
    // read.
    if (name == "content-length") content_length = static_cast<size_t>(std::atoll(value.c_str()));
    if (name == "expect") {
      expects_continue = true;
      continue;
    }
    // Hop-by-hop and proxy headers are dropped; Host passes through, and Connection: close is
    // added below.
    if (name == "connection" || name == "proxy-connection" || name == "proxy-authorization") continue;
    headers += line + "\r\n";
  }
  // 100 Continue is sent only while the body is incomplete, because a client that sent Expect
  // holds the rest back until it sees it.
  if (expects_continue && body.size() < content_length && !write_all(conn, "HTTP/1.1 100 Continue\r\n\r\n")) return;
  if (!read_more(conn, body, content_length, deadline)) return;

  const int upstream = connect_loopback(port);
  if (upstream < 0) {
    write_all(conn, kBadGateway);
    return;
  }
  // Origin form with Connection: close, so the upstream ends its answer by closing, which ends the
  // copy loop.
  const std::string forwarded = method + " " + origin_form + " HTTP/1.1\r\n" + headers + "Connection: close\r\n\r\n";
  if (write_all(upstream, forwarded) && write_all(upstream, body)) {
    char buf[16384];
    while (readable(upstream, deadline)) {
      const ssize_t n = ::recv(upstream, buf, sizeof buf, 0);
      if (n <= 0 || !write_all(conn, std::string_view(buf, static_cast<size_t>(n)))) break;
    }
  }
  ::close(upstream);
}

RecordingProxy::InUse::InUse(const RecordingProxy& proxy) {
  // Both cases are set for each name except HTTP_PROXY, which libcurl ignores.
  for (const char* name : {"http_proxy", "https_proxy", "all_proxy", "HTTPS_PROXY", "ALL_PROXY"}) {
    vars_.push_back(std::make_unique<orvik_runtime::common::env::ScopedVar>(name, proxy.url()));
  }
  for (const char* name : {"no_proxy", "NO_PROXY"}) {
    // no_proxy is cleared so that no host, loopback included, bypasses the proxy and goes
    // unrecorded.
    vars_.push_back(std::make_unique<orvik_runtime::common::env::ScopedVar>(name, std::nullopt));
  }
}

}  // namespace orvik_test
