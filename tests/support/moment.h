// A moment of a test that other threads wait for: a held answer of the
// stand-in backend, a lock another client holds, a process that stores
// something. It comes when the test says, and at the latest when it is
// destroyed, so that nothing waits past the test; a wait for it gives up
// after a minute of real time, so that a fault (a call that never returns,
// a step that never comes) fails the test instead of holding it for good.
#pragma once

#include <chrono>
#include <functional>

#include "common/cancel.h"

namespace orvik_test {

class Moment {
 public:
  Moment() = default;
  ~Moment() { come(); }
  Moment(const Moment&) = delete;
  Moment& operator=(const Moment&) = delete;

  // How long a wait for a moment lasts at most.
  static constexpr std::chrono::minutes kLongest{1};

  void come() const { token_.cancel(); }
  bool came() const { return token_.is_cancelled(); }
  // Waits for it; false when the longest wait passed first.
  bool wait() const { return token_.wait_for(kLongest); }
  // The same wait, for another thread: one that holds an answer back.
  std::function<void()> waiter() const {
    return [token = token_] { token.wait_for(kLongest); };
  }

 private:
  orvik_runtime::common::CancellationToken token_;
};

}  // namespace orvik_test
