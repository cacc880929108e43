// A cpp-httplib server on 127.0.0.1 on a free port, run on its own thread
// for the lifetime of the object.
#pragma once

#include <httplib.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "support/serving.h"

namespace orvik_test {

template <class ServerT = httplib::Server>
class Loopback {
 public:
  template <class... Args>
  explicit Loopback(Args&&... args) : server_(std::forward<Args>(args)...) {}
  ~Loopback() { stop(); }

  ServerT& server() { return server_; }

  // Binds and starts serving; returns the port.
  int start() {
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    wait_until_serving(server_);
    return port_;
  }
  void stop() {
    server_.stop();
    if (thread_.joinable()) thread_.join();
  }
  int port() const { return port_; }
  std::string url(const std::string& scheme = "http") const {
    return scheme + "://127.0.0.1:" + std::to_string(port_);
  }

 private:
  ServerT server_;
  std::thread thread_;
  int port_ = 0;
};

}  // namespace orvik_test
