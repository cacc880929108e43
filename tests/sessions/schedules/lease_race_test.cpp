// Eight real processes lease from the same 20 due schedules over many rounds;
// no schedule is ever held by two of them at once. Each follows the worker's
// lock policy (see lease_worker.cpp), so a disk slow enough to keep the
// store locked past SQLite's wait costs rounds, never a lease or the test.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "schedule_store_fixture.h"
#include "support/child.h"
#include "support/temp_dir.h"

namespace orvik_runtime::sessions {
namespace {

using testing::ScheduleRow;
using testing::ScheduleStore;

TEST_F(ScheduleStore, EightProcessesNeverHoldOneScheduleTwiceAtOnce) {
  for (int i = 0; i < 20; ++i) {
    ScheduleRow r;
    r.id = "s" + std::to_string(i);
    r.next_run_at = "2025-01-02T09:00:" + std::string(i < 10 ? "0" : "") + std::to_string(i) + "Z";
    insert(r);
  }
  orvik_test::TempDir locks;

  constexpr int kWorkers = 8;
  constexpr int kRounds = 40;
  std::vector<common::ProcessOutput> outputs(kWorkers);
  std::vector<std::thread> threads;
  for (int w = 0; w < kWorkers; ++w) {
    threads.emplace_back([&, w] {
      common::ProcessSpec spec;
      spec.argv = {SCHEDULES_LEASE_WORKER, workspace().string(), locks.path().string(),
                   "worker" + std::to_string(w),
                   std::to_string(kRounds)};
      auto r = common::run_process(spec);
      if (r) outputs[static_cast<size_t>(w)] = *r;
    });
  }
  for (auto& t : threads) t.join();

  long total = 0;
  long locked_rounds = 0;
  int busy_workers = 0;
  for (int w = 0; w < kWorkers; ++w) {
    const auto& out = outputs[static_cast<size_t>(w)];
    ASSERT_EQ(out.exit_code, 0) << "worker " << w << ": " << out.stderr_data;
    long leases = -1;
    long conflicts = -1;
    long locked = -1;
    ASSERT_EQ(std::sscanf(out.stdout_data.c_str(), "leases=%ld conflicts=%ld locked=%ld", &leases, &conflicts,
                          &locked),
              3)
        << out.stdout_data;
    EXPECT_EQ(conflicts, 0) << "worker " << w << " leased a schedule that another process held";
    total += leases;
    locked_rounds += locked;
    if (leases > 0) ++busy_workers;
  }
  // The race was real: many leases, spread over several processes.
  EXPECT_GT(total, 200);
  EXPECT_GE(busy_workers, 4);
  std::printf("%ld leases by %d of %d processes, %ld rounds kept from leasing by a lock\n", total, busy_workers,
              kWorkers, locked_rounds);
}

}  // namespace
}  // namespace orvik_runtime::sessions
