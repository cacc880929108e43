// The worker shares its store with the desktop application, which may back
// it up, restore it, replace it or change its journal at any time while the
// worker waits for requests. The built orvik-agentd serves; the real sqlite3
// program is the other client.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "worker_fixture.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The files under `folder` that process `pid` has open.
std::vector<std::string> open_files_under(int pid, const fs::path& folder) {
  std::vector<std::string> open;
  const std::string prefix = fs::weakly_canonical(folder).string();
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", ec)) {
    const fs::path target = fs::read_symlink(entry.path(), ec);
    if (!ec && target.string().starts_with(prefix)) open.push_back(target.string());
  }
  return open;
}

// How another client puts its backup in place of the store.
enum class Restore { RenameOver, CopyOver, ReplaceFolder };

class SharedStore : public worker_test::WorkerTest, public ::testing::WithParamInterface<Restore> {
 protected:
  fs::path store() const { return ws() / ".orvik" / "sessions.sqlite"; }

  // A due schedule of the anchor session the seed made.
  std::string insert_due(const std::string& id) const {
    return "INSERT INTO schedule_definitions (id, session_id, name, goal, prompt, cron_expr, timezone,"
           " next_run_at, created_at, updated_at)"
           " SELECT '" + id + "', session_id, 'Restored " + id + "', 'Digest', 'Digest', '0 0 * * * *', 'UTC',"
           " '2000-01-01T00:00:00Z', '2000-01-01T00:00:00Z', '2000-01-01T00:00:00Z'"
           " FROM schedule_definitions LIMIT 1;";
  }
};

TEST_P(SharedStore, ARestoredStoreIsWhatBothClientsSee) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("sqlite3", "Debian package sqlite3"));
  seed({"--root", ws().string(), "--prompt", "Digest"});
  auto worker = start_serve();
  for (int i = 0; i < 3; ++i) {
    const json answer = request(*worker, dispatch_request("d" + std::to_string(i)));
    ASSERT_EQ(answer["ok"], true) << answer.dump() << worker->stderr_text();
  }
  ASSERT_EQ(rows("SELECT status FROM schedule_runs"), std::vector<std::string>{"completed"});
  // Waiting for the next request, the worker has nothing of the store open.
  EXPECT_EQ(open_files_under(worker->pid(), ws() / ".orvik"), std::vector<std::string>{});

  const fs::path backup = dir_ / "backup.sqlite";
  cli(insert_due("d1") + "VACUUM INTO '" + backup.string() + "';" + insert_due("d2"));
  switch (GetParam()) {
    case Restore::RenameOver:
      fs::rename(backup, store());
      break;
    case Restore::CopyOver:
      fs::copy_file(backup, store(), fs::copy_options::overwrite_existing);
      break;
    case Restore::ReplaceFolder: {
      const fs::path fresh = dir_ / "restored-orvik";
      fs::create_directories(fresh);
      fs::rename(backup, fresh / "sessions.sqlite");
      fs::remove_all(ws() / ".orvik");
      fs::rename(fresh, ws() / ".orvik");
      break;
    }
  }

  // The worker sees the restored rows: it runs d1, and d2 does not exist.
  const json after = request(*worker, dispatch_request("after"));
  ASSERT_EQ(after["ok"], true) << after.dump() << worker->stderr_text();
  EXPECT_EQ(after["data"]["schedulesDispatched"], 1) << after.dump();
  EXPECT_EQ(after["data"]["errors"], json::array()) << after.dump();
  EXPECT_EQ(cli("SELECT id FROM schedule_definitions WHERE id IN ('d1', 'd2') AND last_run_at IS NOT NULL;"),
            "d1\n");
  EXPECT_EQ(cli("SELECT count(*) FROM schedule_definitions WHERE id = 'd2';"), "0\n");
  EXPECT_EQ(open_files_under(worker->pid(), ws() / ".orvik"), std::vector<std::string>{});

  worker->close_input();
  const auto status = worker->wait(std::chrono::seconds(30));
  ASSERT_TRUE(status);
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << worker->stderr_text();
  EXPECT_EQ(cli("PRAGMA integrity_check;"), "ok\n");
  // The run of the first request, kept in the backup, and the run of d1.
  EXPECT_EQ(cli("SELECT count(*) FROM schedule_runs WHERE status = 'completed';"), "2\n");
}

INSTANTIATE_TEST_SUITE_P(Worker, SharedStore,
                         ::testing::Values(Restore::RenameOver, Restore::CopyOver, Restore::ReplaceFolder),
                         [](const auto& info) {
                           switch (info.param) {
                             case Restore::RenameOver: return "RenameOver";
                             case Restore::CopyOver: return "CopyOver";
                             case Restore::ReplaceFolder: return "ReplaceFolder";
                           }
                           return "";
                         });

class IdleWorker : public worker_test::WorkerTest {};

TEST_F(IdleWorker, AnotherClientMayChangeTheJournal) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("sqlite3", "Debian package sqlite3"));
  seed({"--root", ws().string(), "--prompt", "Digest"});
  auto worker = start_serve();
  for (int i = 0; i < 3; ++i) {
    const json answer = request(*worker, dispatch_request("d" + std::to_string(i)));
    ASSERT_EQ(answer["ok"], true) << answer.dump() << worker->stderr_text();
  }
  EXPECT_EQ(cli("PRAGMA journal_mode=DELETE;"), "delete\n");
  EXPECT_FALSE(fs::exists(ws() / ".orvik" / "sessions.sqlite-wal"));
  // The worker still works on the file, which its next open sets back to WAL.
  const json after = request(*worker, dispatch_request("after"));
  EXPECT_EQ(after["ok"], true) << after.dump() << worker->stderr_text();
  EXPECT_EQ(cli("PRAGMA journal_mode;"), "wal\n");
  worker->close_input();
  ASSERT_TRUE(worker->wait(std::chrono::seconds(30)));
  EXPECT_EQ(cli("PRAGMA integrity_check;"), "ok\n");
}

}  // namespace
