// A TCP port on 127.0.0.1 for tests that a request is refused before
// anything is sent: every connection made to it, over any protocol, is
// counted and closed at once (so a request that should not have gone out
// fails quickly instead of waiting for an answer).
#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <thread>
#include <vector>

namespace orvik_test {

// An address that names no http or https scheme, and why a request to it is
// refused (the text after "INVALID_REQUEST_URL: ").
struct AddressWithoutScheme {
  std::string address;
  std::string why;
};

class CountingListener {
 public:
  CountingListener();
  ~CountingListener();
  CountingListener(const CountingListener&) = delete;
  CountingListener& operator=(const CountingListener&) = delete;

  int port() const { return port_; }
  // The connections made to the port so far, the ones still waiting to be
  // taken included.
  size_t connections();
  // The listener's own address written without a scheme in the ways a
  // setting may hold it: a bare host and port, a host name read as a
  // scheme, and one with a user and password before the host.
  std::vector<AddressWithoutScheme> addresses_without_a_scheme() const;

 private:
  void take_waiting();

  int fd_ = -1;
  int port_ = 0;
  std::atomic<size_t> seen_{0};
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace orvik_test
