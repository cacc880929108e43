// A cancellation token shared between the party that cancels and the work
// that checks it. Copies share one state. Waiting on it wakes at once when it
// is cancelled, so retry waits and polling loops end promptly.
#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace orvik_runtime::common {

class CancellationToken {
 public:
  CancellationToken() : state_(std::make_shared<State>()) {}

  void cancel() const {
    {
      std::lock_guard lock(state_->mutex);
      state_->cancelled = true;
    }
    state_->cv.notify_all();
  }

  bool is_cancelled() const {
    std::lock_guard lock(state_->mutex);
    return state_->cancelled;
  }

  // Sleeps for `d` or until cancelled. Returns true when cancelled.
  template <class Rep, class Period>
  bool wait_for(std::chrono::duration<Rep, Period> d) const {
    std::unique_lock lock(state_->mutex);
    return state_->cv.wait_for(lock, d, [this] { return state_->cancelled; });
  }

 private:
  struct State {
    std::mutex mutex;
    std::condition_variable cv;
    bool cancelled = false;
  };
  std::shared_ptr<State> state_;
};

}  // namespace orvik_runtime::common
