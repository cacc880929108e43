// An HTTP proxy on 127.0.0.1 that records the host every request asks for,
// for tests that a request goes to no host but the one its address names.
//
// Set through the environment variables that libcurl honours (http_proxy,
// https_proxy, all_proxy; no_proxy cleared), every request of the process
// goes to it, whatever its host: the host of an absolute-form request line
// or of a CONNECT is recorded as "host:port". A plain http request for
// 127.0.0.1 or a name under ".localhost" is passed on to 127.0.0.1 on the
// port asked for (the request's own Host header kept, the connection closed
// after the answer); anything else, CONNECT included, is answered 502 and
// reaches nobody.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "common/env.h"

namespace orvik_test {

class RecordingProxy {
 public:
  RecordingProxy();
  ~RecordingProxy();
  RecordingProxy(const RecordingProxy&) = delete;
  RecordingProxy& operator=(const RecordingProxy&) = delete;

  // "http://127.0.0.1:<port>".
  std::string url() const;
  // The hosts asked for so far, in order, each "host:port".
  std::vector<std::string> hosts_asked() const;
  void clear();

  // While it lives, the process's requests go through the proxy.
  class InUse {
   public:
    explicit InUse(const RecordingProxy& proxy);

   private:
    std::vector<std::unique_ptr<orvik_runtime::common::env::ScopedVar>> vars_;
  };

 private:
  void serve(int conn);

  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  mutable std::mutex mu_;
  std::vector<std::string> hosts_;
  std::thread thread_;
};

}  // namespace orvik_test
