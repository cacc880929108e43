// Run by the open benchmark as a new process, so that its first open of the
// store is the first of its process, as in every `dispatch-once` and the
// first request of every `serve`:
//   sessions_open_probe <workspace>
// prints "<first open ms> <later open ms> <messages-only scan ms>".
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "large_store.h"
#include "sessions/store.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  namespace sessions = orvik_runtime::sessions;
  auto start = std::chrono::steady_clock::now();
  if (!sessions::open_session_db(argv[1])) return 1;
  const double first = orvik_bench::ms_since(start);
  start = std::chrono::steady_clock::now();
  if (!sessions::open_session_db(argv[1])) return 1;
  const double later = orvik_bench::ms_since(start);
  start = std::chrono::steady_clock::now();
  (void)orvik_bench::scan_messages(sessions::session_db_path(argv[1]));
  const double scan = orvik_bench::ms_since(start);
  std::printf("%.3f %.3f %.3f\n", first, later, scan);
  return 0;
}
