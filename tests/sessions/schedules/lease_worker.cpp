// A worker process for the lease race test: leases due schedules from one
// workspace store over and over, and proves while holding each lease that no
// other process holds the same schedule, by taking a non-blocking exclusive
// file lock named after the schedule (no store writes, so the check adds no
// contention of its own).
//
// Usage: schedules_lease_worker <workspace> <lock folder> <owner> <rounds>
// Prints "leases=<n> conflicts=<n>" and exits 0, or prints an error and
// exits 1.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "common/sqlite.h"
#include "common/time.h"
#include "sessions/schedules.h"
#include "sessions/store.h"

using namespace orvik_runtime;

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s <workspace> <lock folder> <owner> <rounds>\n", argv[0]);
    return 2;
  }
  auto db = sessions::open_session_db(argv[1]);
  if (!db) {
    std::fprintf(stderr, "open: %s\n", db.error().c_str());
    return 1;
  }
  const std::string lock_dir = argv[2];
  const std::string owner = argv[3];
  const int rounds = std::atoi(argv[4]);
  long leases = 0;
  long conflicts = 0;
  for (int round = 0; round < rounds; ++round) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const std::string now = common::now_utc_seconds();
    auto due = sessions::acquire_due_schedules(*db, now, owner, 4);
    if (!due) {
      std::fprintf(stderr, "acquire: %s\n", due.error().c_str());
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
      // The run is over: release the lease, leaving the schedule due again.
      auto release = db->prepare(
          "UPDATE schedule_definitions SET lease_owner = NULL, lease_until = NULL, "
          "updated_at = ?1 WHERE id = ?2 AND lease_owner = ?3");
      if (!release || !release->bind_all(now, d.definition.id, d.lease_owner)) return 1;
      if (auto r = release->run(); !r) {
        std::fprintf(stderr, "release: %s\n", r.error().c_str());
        return 1;
      }
    }
  }
  std::printf("leases=%ld conflicts=%ld\n", leases, conflicts);
  return 0;
}
