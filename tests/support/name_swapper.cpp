/*
 * Runs the swapping child in a forked process. Two counters sit in an anonymous shared mapping
 * that both processes see after the fork; the child only increments them, and the parent reads
 * them to learn that the child is looping and how many exchanges succeeded. The destructor kills
 * and reaps the child before unmapping.
 */
#include "support/name_swapper.h"

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <new>
#include <string>
#include <thread>

#include "support/moment.h"

namespace orvik_test {

NameSwapper::NameSwapper(const std::filesystem::path& a, const std::filesystem::path& b) {
  void* memory = ::mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) return;
  // Placement-new into the shared page. When mmap fails, shared_ stays null, no child is forked,
  // and swaps() reads 0.
  shared_ = new (memory) Shared();
  const std::string first = a.string();
  const std::string second = b.string();
  const pid_t parent = ::getpid();
  const pid_t pid = ::fork();
  if (pid == 0) {
    // Never outlives the test, whatever becomes of it.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The parent may have died before the death signal was armed; comparing with the pid taken
    // before the fork catches that.
    if (::getppid() != parent) ::_exit(0);
    for (;;) {
      if (::renameat2(AT_FDCWD, first.c_str(), AT_FDCWD, second.c_str(), RENAME_EXCHANGE) == 0) {
        shared_->swaps.fetch_add(1, std::memory_order_relaxed);
      }
      shared_->tries.fetch_add(1, std::memory_order_relaxed);
    }
  }
  pid_ = pid;
}

NameSwapper::~NameSwapper() {
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  if (shared_ != nullptr) ::munmap(shared_, sizeof(Shared));
}

long NameSwapper::swaps() const { return shared_ ? shared_->swaps.load() : 0; }

void NameSwapper::wait_until_running(long count) const {
  if (!shared_ || pid_ <= 0) return;
  // Counts from now, not from zero, so only tries made after the call count.
  const long from = shared_->tries.load();
  const auto until = std::chrono::steady_clock::now() + Moment::kLongest;
  while (shared_->tries.load() < from + count && std::chrono::steady_clock::now() < until) {
    std::this_thread::yield();
  }
}

}  // namespace orvik_test
