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

#include "support/address_shapes.h"

namespace orvik_test {

// A non-blocking socket listening on 127.0.0.1 at a port the kernel chose.
// Throws when none can be had.
struct LoopbackSocket {
  int fd = -1;
  int port = 0;
};
LoopbackSocket listen_on_loopback();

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
  // The listener's own address written in the ways a setting may hold it
  // that no request may be sent to (see refused_addresses).
  std::vector<RefusedAddress> refused_addresses() const;

 private:
  void take_waiting();

  int fd_ = -1;
  int port_ = 0;
  std::atomic<size_t> seen_{0};
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace orvik_test
