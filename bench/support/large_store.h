// Large session stores for the benchmarks: a workspace whose store holds a
// given number of messages, like a workspace used for a long time (chats
// with user, assistant and run messages, and the sessions of scheduled
// runs), with nothing left for the every-open repairs to change.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

namespace orvik_bench {

// A new folder under the system's temporary folder.
std::filesystem::path make_temp_dir();

// Adds `messages` messages (ten per session, in sessions of their own) to
// the store file, which must already have the current schema, in one
// transaction on a plain connection (the store's own open is not used).
// Aborts on failure.
void fill_messages(const std::filesystem::path& store_file, int64_t messages);

// Adds `runs` finished scheduled runs to the store file, as the worker
// records them: for each, a session of kind "schedule_run" with its user,
// run and assistant messages (answers of 2 to 4 KiB), the agent run with its
// six events, its one workflow node and two checkpoints, and a completed
// schedule run of the store's first schedule. One transaction on a plain
// connection. Aborts on failure.
void fill_runs(const std::filesystem::path& store_file, int64_t runs);

// The messages-only read that the every-open repairs make: every message's
// role, content and display text tested, no session looked up. Returns the
// number of matching messages; aborts on failure. Runs on a new connection.
int64_t scan_messages(const std::filesystem::path& store_file);

// Milliseconds since `start`.
double ms_since(std::chrono::steady_clock::time_point start);

}  // namespace orvik_bench
