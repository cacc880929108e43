// The worker's own costs: the request loop's round trip, and one dispatch of
// four due schedules against a stand-in backend that answers at once, on a
// new workspace and on workspaces of 100,000 and 1,000,000 messages.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/env.h"
#include "common/process.h"
#include "common/sqlite.h"
#include "engine/worker/service.h"
#include "large_store.h"
#include "sessions/store.h"
#include "support/backend/stand_in_backend.h"

namespace {

namespace fs = std::filesystem;
namespace env = orvik_runtime::common::env;

const fs::path kBuild = ORVIK_BINARY_DIR;

fs::path make_temp_dir() {
  std::string templ = (fs::temp_directory_path() / "orvik-bench-XXXXXX").string();
  if (::mkdtemp(templ.data()) == nullptr) std::abort();
  return templ;
}

// One `orvik-agentd serve` with pipes on both ends; health requests are sent
// one at a time and each answer is read before the next is sent.
void BM_HealthRoundTrip(benchmark::State& state) {
  const fs::path home = make_temp_dir();
  int to_child[2], from_child[2];
  if (::pipe(to_child) != 0 || ::pipe(from_child) != 0) std::abort();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, to_child[0], 0);
  posix_spawn_file_actions_adddup2(&actions, from_child[1], 1);
  posix_spawn_file_actions_addclose(&actions, to_child[1]);
  posix_spawn_file_actions_addclose(&actions, from_child[0]);
  const std::string program = (kBuild / "src/bin/orvik-agentd/orvik-agentd").string();
  std::vector<std::string> envs = {"HOME=" + home.string(), "ORVIK_CONFIG_DIR=" + (home / "config").string()};
  std::vector<char*> envp;
  for (auto& e : envs) envp.push_back(e.data());
  envp.push_back(nullptr);
  char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>("serve"), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data()) != 0) {
    state.SkipWithError("cannot start orvik-agentd");
    return;
  }
  posix_spawn_file_actions_destroy(&actions);
  ::close(to_child[0]);
  ::close(from_child[1]);
  FILE* in = ::fdopen(from_child[0], "r");
  const std::string request = "{\"id\":\"h\",\"method\":\"health\"}\n";
  char* line = nullptr;
  size_t cap = 0;
  for (auto _ : state) {
    if (::write(to_child[1], request.data(), request.size()) != static_cast<ssize_t>(request.size())) {
      state.SkipWithError("write failed");
      break;
    }
    if (::getline(&line, &cap, in) <= 0) {
      state.SkipWithError("no answer");
      break;
    }
  }
  std::free(line);
  ::close(to_child[1]);
  std::fclose(in);
  int status = 0;
  ::waitpid(pid, &status, 0);
  fs::remove_all(home);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HealthRoundTrip)->Iterations(10000)->Unit(benchmark::kMicrosecond);

// CPU time of the calling thread: in user space, and in the kernel on its
// behalf (file locks, journal syncs, sockets).
struct ThreadCpu {
  double user_ms = 0;
  double system_ms = 0;

  static ThreadCpu now() {
    rusage usage{};
    ::getrusage(RUSAGE_THREAD, &usage);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return {ms(usage.ru_utime), ms(usage.ru_stime)};
  }
};

struct DispatchSetup {
  fs::path dir = make_temp_dir();
  orvik_test::StandInBackend backend;
  env::ScopedVar home{"HOME", (dir / "home").string()};
  env::ScopedVar config{"ORVIK_CONFIG_DIR", (dir / "config").string()};
  env::ScopedVar secret{"ORVIK_MACHINE_SECRET", "bench-machine-secret"};

  DispatchSetup() {
    backend.set_generation_reply("Done: the digest is ready.");
    seed({"--backend", backend.base_url(), "--sign-in", "bench-access", "bench-refresh"});
  }
  ~DispatchSetup() { fs::remove_all(dir); }

  void seed(std::vector<std::string> args) {
    orvik_runtime::common::ProcessSpec spec;
    // The child runner never passes the machine secret on: env(1) hands it
    // to the seeding program as the desktop application would.
    spec.argv = {"/usr/bin/env", "ORVIK_MACHINE_SECRET=bench-machine-secret",
                 (kBuild / "tests/support/seed/orvik-seed-workspace").string()};
    spec.argv.insert(spec.argv.end(), args.begin(), args.end());
    auto out = orvik_runtime::common::run_process(spec);
    if (!out || out->exit_code != 0) std::abort();
  }
};

// One dispatch of four due schedules; the backend answers at once, so the
// time is the worker's own plus loopback HTTP. Counters split it: store
// opens (about ten per schedule; only a dispatch's first one sets the file up)
// measured on the same workspace.
void dispatch_four_schedules(benchmark::State& state, bool another_connection) {
  DispatchSetup setup;
  int round = 0;
  ThreadCpu worker_cpu;
  // A long-running worker has built its patterns (the search programs of a
  // pattern are built when a text first needs them) and fetched its privacy
  // session before: one untimed dispatch of the same goal does both here.
  const std::string goal = "Send the weekly digest to lee.jiwoo@example.com and call 010-9876-5432.";
  {
    const fs::path warm = setup.dir / "warm-up";
    setup.seed({"--root", warm.string(), "--schedules", "1", "--prompt", goal});
    (void)orvik_lib::engine::worker::service::dispatch_due_for_workspace_headless(warm.string(),
                                                                                 "bench");
  }
  std::optional<orvik_runtime::common::sqlite::Database> other;
  for (auto _ : state) {
    state.PauseTiming();
    const fs::path ws = setup.dir / ("ws" + std::to_string(round++));
    setup.seed({"--root", ws.string(), "--schedules", "4", "--prompt", goal});
    // As the desktop application does: its own connection stays open, so
    // the worker's connections are never the last one to close. (The one of
    // the previous round closes here, outside the timing.)
    other.reset();
    if (another_connection) {
      auto db = orvik_runtime::common::sqlite::Database::open(orvik_runtime::sessions::session_db_path(ws));
      if (!db || !db->exec("SELECT count(*) FROM sessions")) std::abort();
      other = std::move(*db);
    }
    state.ResumeTiming();
    const ThreadCpu before = ThreadCpu::now();
    auto result = orvik_lib::engine::worker::service::dispatch_due_for_workspace_headless(
        ws.string(), "bench");
    const ThreadCpu after = ThreadCpu::now();
    worker_cpu.user_ms += after.user_ms - before.user_ms;
    worker_cpu.system_ms += after.system_ms - before.system_ms;
    if (!result || result->schedules_dispatched != 4 || !result->errors.empty()) {
      state.SkipWithError("dispatch did not run four schedules cleanly");
      break;
    }
  }
  // The cost of one store open on a workspace like the ones above.
  const fs::path ws = setup.dir / "ws0";
  const auto start = std::chrono::steady_clock::now();
  constexpr int kOpens = 50;
  for (int i = 0; i < kOpens; ++i) benchmark::DoNotOptimize(orvik_runtime::sessions::open_session_db(ws));
  const double open_ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / kOpens;
  state.counters["store_open_ms"] = open_ms;
  // CPU time of the dispatching thread alone: the backend's threads live in
  // this process too, and HTTP waits cost no CPU.
  const double n = static_cast<double>(state.iterations());
  state.counters["worker_cpu_ms"] = (worker_cpu.user_ms + worker_cpu.system_ms) / n;
  state.counters["worker_user_ms"] = worker_cpu.user_ms / n;
  state.counters["worker_system_ms"] = worker_cpu.system_ms / n;
  state.counters["generation_requests"] =
      static_cast<double>(setup.backend.count(orvik_test::kGenerationPath)) - 1;
}
// Each close of a worker connection is the last one: SQLite folds the journal
// back into the file every time.
void BM_DispatchFourSchedules(benchmark::State& state) { dispatch_four_schedules(state, false); }
BENCHMARK(BM_DispatchFourSchedules)->Iterations(10)->Unit(benchmark::kMillisecond);

// The usual case: the desktop application keeps the store open meanwhile.
void BM_DispatchFourSchedulesWhileAnotherConnectionIsOpen(benchmark::State& state) {
  dispatch_four_schedules(state, true);
}
BENCHMARK(BM_DispatchFourSchedulesWhileAnotherConnectionIsOpen)->Iterations(10)->Unit(benchmark::kMillisecond);

// Counts the store files opened in this process: a VFS in front of the
// default one that notes every main database file it opens.
struct OpenCounter {
  static inline sqlite3_vfs vfs{};
  static inline sqlite3_vfs* real = nullptr;
  static inline long opens = 0;

  static int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* out) {
    if ((flags & SQLITE_OPEN_MAIN_DB) != 0) ++opens;
    return real->xOpen(real, name, file, flags, out);
  }

  static void install() {
    if (real != nullptr) return;
    real = sqlite3_vfs_find(nullptr);
    vfs = *real;
    vfs.zName = "orvik-bench-open-counter";
    vfs.xOpen = open;
    sqlite3_vfs_register(&vfs, 1);
  }
};

// Four schedules due again, as they were before the last dispatch.
void make_four_schedules_due(const fs::path& ws) {
  auto db = orvik_runtime::common::sqlite::Database::open(orvik_runtime::sessions::session_db_path(ws));
  if (!db || !db->exec("UPDATE schedule_definitions SET next_run_at = '2025-01-01T00:00:00Z', lease_owner = NULL,"
                       " lease_until = NULL, backoff_until = NULL, failure_count = 0, enabled = 1")) {
    std::abort();
  }
}

// One `orvik-agentd dispatch-once` of four due schedules on a workspace of
// `state.range(0)` messages, wall time: a new process each time, so every
// dispatch pays a first open. Counters: the store opens of one dispatch,
// and the wall time of the same dispatch in a process that has opened the
// store before (a `serve` after its first request).
void BM_DispatchOnceOnALargeStore(benchmark::State& state) {
  const int64_t messages = state.range(0);
  DispatchSetup setup;
  const fs::path ws = setup.dir / "ws";
  setup.seed({"--root", ws.string(), "--schedules", "4", "--prompt", "Digest of the week"});
  orvik_bench::fill_messages(orvik_runtime::sessions::session_db_path(ws), messages);
  const std::string program = (kBuild / "src/bin/orvik-agentd/orvik-agentd").string();
  for (auto _ : state) {
    state.PauseTiming();
    make_four_schedules_due(ws);
    orvik_runtime::common::ProcessSpec spec;
    spec.argv = {"/usr/bin/env", "ORVIK_MACHINE_SECRET=bench-machine-secret", program, "dispatch-once", "--root",
                 ws.string()};
    spec.env = std::vector<std::string>{"HOME=" + (setup.dir / "home").string(),
                                        "ORVIK_CONFIG_DIR=" + (setup.dir / "config").string(),
                                        "PATH=/usr/local/bin:/usr/bin:/bin"};
    state.ResumeTiming();
    auto out = orvik_runtime::common::run_process(spec);
    if (!out || out->exit_code != 0 || out->stdout_data.find("\"errors\":[]") == std::string::npos ||
        out->stdout_data.find("\"schedulesDispatched\":4") == std::string::npos) {
      state.SkipWithError(("dispatch-once did not run four schedules cleanly: " +
                           (out ? out->stdout_data + out->stderr_data : out.error()))
                              .c_str());
      return;
    }
  }
  // The same dispatch in this process, with its opens counted, once this
  // process has built its patterns and fetched its privacy session (on a
  // small workspace) and opened this store before.
  const fs::path warm = setup.dir / "warm-up";
  setup.seed({"--root", warm.string(), "--schedules", "1", "--prompt", "Digest of the week"});
  (void)orvik_lib::engine::worker::service::dispatch_due_for_workspace_headless(warm.string(), "bench");
  OpenCounter::install();
  (void)orvik_runtime::sessions::open_session_db(ws);
  make_four_schedules_due(ws);
  OpenCounter::opens = 0;
  const auto start = std::chrono::steady_clock::now();
  auto result = orvik_lib::engine::worker::service::dispatch_due_for_workspace_headless(ws.string(), "bench");
  state.counters["in_serve_ms"] = orvik_bench::ms_since(start);
  if (!result || result->schedules_dispatched != 4 || !result->errors.empty()) {
    state.SkipWithError("the in-process dispatch did not run four schedules cleanly");
  }
  state.counters["opens_per_dispatch"] = static_cast<double>(OpenCounter::opens);
  state.counters["messages"] = static_cast<double>(messages);
}
BENCHMARK(BM_DispatchOnceOnALargeStore)->Arg(100'000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DispatchOnceOnALargeStore)->Arg(1'000'000)->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// One scheduled run on a workspace that already holds `state.range(0)`
// finished scheduled runs (each with its three messages, the assistant's
// answer of a few KiB, six events, a node and two checkpoints), in a process
// that has run a dispatch before, as a `serve` worker has. `run_ms` is the
// whole dispatch of that one schedule; `first_open_ms` one open of the same
// store that runs the creation sequence's every-open repairs (what the
// dispatch's first open does); `beyond_first_open_ms` the rest of the
// dispatch, which should not grow with the runs stored.
void BM_OneScheduledRunAmongStoredRuns(benchmark::State& state) {
  const int64_t runs = state.range(0);
  DispatchSetup setup;
  const std::string goal = "Digest of the week";
  {
    const fs::path warm = setup.dir / "warm-up";
    setup.seed({"--root", warm.string(), "--schedules", "1", "--prompt", goal});
    (void)orvik_lib::engine::worker::service::dispatch_due_for_workspace_headless(warm.string(), "bench");
  }
  const fs::path ws = setup.dir / "ws";
  setup.seed({"--root", ws.string(), "--schedules", "1", "--prompt", goal});
  const fs::path store = orvik_runtime::sessions::session_db_path(ws);
  orvik_bench::fill_runs(store, runs);
  const auto make_due = [&] {
    auto db = orvik_runtime::common::sqlite::Database::open(store);
    if (!db || !db->exec("UPDATE schedule_definitions SET next_run_at = '2025-01-01T00:00:00Z', lease_owner = NULL,"
                         " lease_until = NULL, backoff_until = NULL, failure_count = 0, enabled = 1")) {
      std::abort();
    }
  };
  // Settles the file (its first open in this process) outside the timing.
  make_due();
  (void)orvik_lib::engine::worker::service::dispatch_due_for_workspace_headless(ws.string(), "bench");
  double run_ms = 0;
  for (auto _ : state) {
    state.PauseTiming();
    make_due();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    auto result = orvik_lib::engine::worker::service::dispatch_due_for_workspace_headless(ws.string(), "bench");
    run_ms += orvik_bench::ms_since(start);
    if (!result || result->schedules_dispatched != 1 || !result->errors.empty()) {
      state.SkipWithError("the dispatch did not run its schedule cleanly");
      return;
    }
  }
  constexpr int kOpens = 5;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kOpens; ++i) {
    if (!orvik_runtime::sessions::open_session_db(ws)) {
      state.SkipWithError("open failed");
      return;
    }
  }
  const double open_ms = orvik_bench::ms_since(start) / kOpens;
  const double n = static_cast<double>(state.iterations());
  state.counters["runs_stored"] = static_cast<double>(runs);
  state.counters["run_ms"] = run_ms / n;
  state.counters["first_open_ms"] = open_ms;
  state.counters["beyond_first_open_ms"] = run_ms / n - open_ms;
}
BENCHMARK(BM_OneScheduledRunAmongStoredRuns)->Arg(100)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneScheduledRunAmongStoredRuns)->Arg(2'000)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneScheduledRunAmongStoredRuns)->Arg(20'000)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
