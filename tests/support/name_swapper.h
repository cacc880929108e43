// Another process of the same user that swaps two names over and over, as
// someone racing a walk would: an atomic exchange of the two entries
// (renameat2 with RENAME_EXCHANGE, Linux only).
#pragma once

#include <atomic>
#include <filesystem>

namespace orvik_test {

class NameSwapper {
 public:
  // Forks the swapping process at once. An exchange that fails (a name
  // missing for the moment, a folder that may not be written) is tried
  // again until the swapper is stopped.
  NameSwapper(const std::filesystem::path& a, const std::filesystem::path& b);
  // Stops (SIGKILL) and reaps the process.
  ~NameSwapper();
  NameSwapper(const NameSwapper&) = delete;
  NameSwapper& operator=(const NameSwapper&) = delete;

  bool started() const { return pid_ > 0; }
  // Exchanges that succeeded so far.
  long swaps() const;
  // Waits until at least `count` more exchanges have been tried, so that the
  // swapper is known to be running (however long a busy machine takes to
  // start it, a minute at most).
  void wait_until_running(long count = 10) const;

 private:
  struct Shared {
    std::atomic<long> tries{0};
    std::atomic<long> swaps{0};
  };
  Shared* shared_ = nullptr;
  int pid_ = -1;
};

}  // namespace orvik_test
