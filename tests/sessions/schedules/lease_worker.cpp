// A worker process for the lease race test: leases due schedules from one
// workspace store over and over, and proves while holding each lease that no
// other process holds the same schedule, by taking a non-blocking exclusive
// file lock named after the schedule (no store writes, so the check adds no
// contention of its own). Each round is one dispatch of the worker and
// follows its lock policy: the store's open and the leasing make one attempt
// with SQLite's wait, and one that another client's lock keeps waiting past
// it is a round that leased nothing, as a dispatch that failed on it; the
// release of a lease waits for another client's lock while the lease lasts.
//
// Usage: schedules_lease_worker <workspace> <lock folder> <owner> <rounds>
// Prints "leases=<n> conflicts=<n> locked=<n>" (locked: the rounds whose
// leasing another client's lock kept waiting past SQLite's wait) and exits
// 0, or prints an error and exits 1.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "common/sqlite.h"
#include "common/time.h"
#include "sessions/lease_wait.h"
#include "sessions/schedules.h"
#include "sessions/store.h"

using namespace orvik_runtime;

namespace {

// Opens the store and leases at most four due schedules, as a dispatch
// does: the waits for another client's lock add up to SQLite's busy
// time-out at most.
Result<std::vector<sessions::DueSchedule>> lease(const std::string& workspace, const std::string& owner) {
  const sessions::LockWaitEnd lock_wait_end =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(sessions::kBusyTimeoutMs);
  auto db = sessions::open_session_db(workspace, lock_wait_end);
  if (!db) return fail("open: " + db.error());
  auto due = sessions::acquire_due_schedules(*db, common::now_utc_seconds(), owner, 4);
  if (!due) return fail("acquire: " + due.error());
  return due;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s <workspace> <lock folder> <owner> <rounds>\n", argv[0]);
    return 2;
  }
  const std::string lock_dir = argv[2];
  const std::string owner = argv[3];
  const int rounds = std::atoi(argv[4]);
  long leases = 0;
  long conflicts = 0;
  long locked = 0;
  for (int round = 0; round < rounds; ++round) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    sessions::StoreSetUpScope dispatch;
    auto due = lease(argv[1], owner);
    if (!due && sessions::is_lock_error(due.error())) {
      ++locked;
      continue;
    }
    if (!due) {
      std::fprintf(stderr, "%s\n", due.error().c_str());
      return 1;
    }
    for (const auto& d : *due) {
      ++leases;
      const std::string lock_path = lock_dir + "/" + d.definition.id + ".lock";
      const int fd = ::open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
      if (fd < 0) {
        std::perror("open lock");
        return 1;
      }
      if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK) {
          std::perror("flock");
          return 1;
        }
        ++conflicts;  // another process holds this schedule right now
        std::fprintf(stderr, "conflict on %s\n", d.definition.id.c_str());
        ::close(fd);
        continue;
      }
      // Hold it for a moment, as a run would.
      std::this_thread::sleep_for(std::chrono::microseconds(300 * (1 + round % 4)));
      ::flock(fd, LOCK_UN);
      ::close(fd);
      // The run is over: give the lease back, leaving the schedule due again.
      auto released = sessions::write_in_transaction(
          argv[1], sessions::lease_wait(d, common::system_clock()),
          [&](sessions::Connection& connection) { return sessions::release_schedule_lease(connection, d); });
      if (!released) {
        std::fprintf(stderr, "release: %s\n", released.error().c_str());
        return 1;
      }
    }
  }
  std::printf("leases=%ld conflicts=%ld locked=%ld\n", leases, conflicts, locked);
  return 0;
}
