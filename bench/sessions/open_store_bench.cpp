// Opening an already-migrated session store. The worker opens the store
// about ten times per schedule; the first open of a dispatch (and every open
// outside one) reads the schema and runs the data repairs, which read the
// sessions, the messages and the schedules once each; the schema steps run
// only while the schema is not one this process has seen complete, so in the
// first open of every process (each `dispatch-once`, the first request of
// each `serve`). So the cost on a large, current file is what matters, for a
// first open and a later one. (The dispatch's later opens skip both: see
// worker_bench's BM_OneScheduledRunAmongStoredRuns.)
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "common/process.h"
#include "common/sqlite.h"
#include "large_store.h"
#include "sessions/store.h"

namespace fs = std::filesystem;
using namespace orvik_runtime;

namespace {

// Stores of 100,000 and 1,000,000 messages, generated once per run.
const fs::path& large_store(int64_t messages) {
  static std::map<int64_t, fs::path> roots;
  static struct Cleanup {
    ~Cleanup() {
      std::error_code ec;
      for (const auto& [n, root] : roots) fs::remove_all(root, ec);
    }
  } cleanup;
  auto found = roots.find(messages);
  if (found != roots.end()) return found->second;
  const fs::path root = orvik_bench::make_temp_dir();
  if (!sessions::open_session_db(root)) std::abort();
  orvik_bench::fill_messages(sessions::session_db_path(root), messages);
  return roots.emplace(messages, root).first->second;
}

constexpr int64_t kMessages = 100'000;

void open_repeatedly(benchmark::State& state) {
  const fs::path root = large_store(kMessages);
  // The first open after filling settles the file; measure the steady state.
  if (!sessions::open_session_db(root)) state.SkipWithError("open failed");
  for (auto _ : state) {
    auto db = sessions::open_session_db(root);
    if (!db) {
      state.SkipWithError(db.error().c_str());
      break;
    }
    benchmark::DoNotOptimize(db->raw());
  }
  state.counters["messages"] = kMessages;
}

// Open and close with no other connection to the file: each close is the
// last one, so SQLite also checkpoints and removes the WAL files every time.
void BM_OpenMigratedStore(benchmark::State& state) { open_repeatedly(state); }
BENCHMARK(BM_OpenMigratedStore)->Unit(benchmark::kMillisecond);

// The usual case: the desktop application (here a second connection) keeps
// the store open while the worker opens and drops its own connections.
void BM_OpenMigratedStoreWhileAnotherConnectionIsOpen(benchmark::State& state) {
  auto other = common::sqlite::Database::open(sessions::session_db_path(large_store(kMessages)));
  if (!other || !other->exec("SELECT count(*) FROM sessions")) {
    state.SkipWithError("second connection failed");
    return;
  }
  open_repeatedly(state);
}
BENCHMARK(BM_OpenMigratedStoreWhileAnotherConnectionIsOpen)->Unit(benchmark::kMillisecond);

// The first open in a new process (manual time), a later open in the same
// process, and one messages-only scan of the same file in the same process,
// the read that the every-open repairs cannot avoid. "first_over_scan" is
// the ratio that must stay at most 3.
void BM_FirstOpenInANewProcess(benchmark::State& state) {
  const int64_t messages = state.range(0);
  const fs::path& root = large_store(messages);
  double later = 0;
  double scan = 0;
  double first = 0;
  for (auto _ : state) {
    orvik_runtime::common::ProcessSpec spec;
    spec.argv = {SESSIONS_OPEN_PROBE, root.string()};
    auto out = orvik_runtime::common::run_process(spec);
    double f = 0, l = 0, s = 0;
    if (!out || out->exit_code != 0 || std::sscanf(out->stdout_data.c_str(), "%lf %lf %lf", &f, &l, &s) != 3) {
      state.SkipWithError("the probe failed");
      return;
    }
    state.SetIterationTime(f / 1000.0);
    first += f;
    later += l;
    scan += s;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["messages"] = static_cast<double>(messages);
  state.counters["first_open_ms"] = first / n;
  state.counters["later_open_ms"] = later / n;
  state.counters["scan_ms"] = scan / n;
  state.counters["first_over_scan"] = first / scan;
  state.counters["later_over_scan"] = later / scan;
}
BENCHMARK(BM_FirstOpenInANewProcess)->Arg(100'000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstOpenInANewProcess)->Arg(1'000'000)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
