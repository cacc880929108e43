#include "support/listener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <mutex>
#include <stdexcept>

namespace orvik_test {
namespace {

// Both the thread and connections() take connections off the queue.
std::mutex g_accept_mutex;

}  // namespace

LoopbackSocket listen_on_loopback() {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) throw std::runtime_error("socket failed");
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 64) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    ::close(fd);
    throw std::runtime_error("cannot listen on 127.0.0.1");
  }
  return {fd, ntohs(addr.sin_port)};
}

CountingListener::CountingListener() {
  const LoopbackSocket socket = listen_on_loopback();
  fd_ = socket.fd;
  port_ = socket.port;
  thread_ = std::thread([this] {
    while (!stop_) {
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, 20) > 0) take_waiting();
    }
  });
}

CountingListener::~CountingListener() {
  stop_ = true;
  thread_.join();
  ::close(fd_);
}

void CountingListener::take_waiting() {
  std::lock_guard lock(g_accept_mutex);
  for (;;) {
    const int conn = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (conn < 0) break;
    ::close(conn);
    ++seen_;
  }
}

size_t CountingListener::connections() {
  // The kernel completes a connection before it is accepted: every one made
  // so far is either counted or waits in the queue.
  take_waiting();
  return seen_;
}

std::vector<RefusedAddress> CountingListener::refused_addresses() const {
  return orvik_test::refused_addresses(port_);
}

}  // namespace orvik_test
