// A real workspace store with one session, and helpers to put schedules into
// it and read them back.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "common/sqlite.h"
#include "sessions/store.h"
#include "support/temp_dir.h"

namespace orvik_runtime::sessions::testing {

// One row of schedule_definitions as insert() writes it. The defaults give an enabled schedule
// with the expression "0 0 9 * * *" in UTC, a next run at 2025-01-02T09:00:00Z, and no lease,
// back-off or failures; tests change only the fields they need.
struct ScheduleRow {
  std::string id;
  std::string name = "nightly";
  std::string prompt = "Summarise the inbox";
  std::optional<std::string> skill_name;
  std::string model = "";
  std::optional<std::string> reasoning_effort;
  std::optional<std::string> cron_expr = std::string("0 0 9 * * *");
  std::optional<std::string> run_at;
  std::string timezone = "UTC";
  // Kept as a plain int and bound as given, so a test can store values other than 0 and 1.
  int enabled = 1;
  std::optional<std::string> next_run_at = std::string("2025-01-02T09:00:00Z");
  std::optional<std::string> lease_owner;
  std::optional<std::string> lease_until;
  std::optional<std::string> backoff_until;
  int failure_count = 0;
  std::string updated_at = "2025-01-01T00:00:00Z";
};

// What a test reads back of a schedule.
struct StoredSchedule {
  int enabled = 0;
  std::optional<std::string> next_run_at;
  std::optional<std::string> last_run_at;
  std::optional<std::string> last_error;
  int64_t failure_count = 0;
  std::optional<std::string> backoff_until;
  std::optional<std::string> lease_owner;
  std::optional<std::string> lease_until;
  std::string updated_at;
};

// Each test gets a fresh temporary workspace whose session store holds one session, 's1', which
// every inserted schedule belongs to.
class ScheduleStore : public ::testing::Test {
 protected:
  // A failed ASSERT here ends SetUp, and gtest then skips the test body.
  void SetUp() override {
    auto db = open_session_db(dir_.path());
    ASSERT_TRUE(db.has_value()) << db.error();
    db_.emplace(std::move(*db));
    // This session row must exist before any insert(), which always writes session_id 's1'.
    ASSERT_TRUE(db_->exec("INSERT INTO sessions (id, title, created_at, updated_at) VALUES "
                          "('s1', 'Schedules', '2025-01-01T00:00:00Z', '2025-01-01T00:00:00Z')"));
  }

  common::sqlite::Database& db() { return *db_; }
  // Tests pass this path to session_db_path and to the sqlite3 program to reach the same file as
  // db().
  const std::filesystem::path& workspace() const { return dir_.path(); }

  // Goal and created_at are fixed in the SQL. The bind_all arguments follow ?1 to ?16, which
  // follow the column list rather than the field order of ScheduleRow, so keep both in step when
  // adding a column.
  void insert(const ScheduleRow& r) {
    auto st = db_->prepare(
        "INSERT INTO schedule_definitions (id, session_id, name, goal, model, reasoning_effort, "
        "prompt, skill_name, cron_expr, run_at, timezone, enabled, next_run_at, lease_owner, "
        "lease_until, backoff_until, failure_count, created_at, updated_at) VALUES "
        "(?1, 's1', ?2, 'legacy goal', ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, "
        "'2025-01-01T00:00:00Z', ?16)");
    ASSERT_TRUE(st.has_value()) << st.error();
    auto b = st->bind_all(r.id, r.name, r.model, r.reasoning_effort, r.prompt, r.skill_name,
                          r.cron_expr, r.run_at, r.timezone, r.enabled, r.next_run_at,
                          r.lease_owner, r.lease_until, r.backoff_until, r.failure_count,
                          r.updated_at);
    ASSERT_TRUE(b.has_value()) << b.error();
    auto run = st->run();
    ASSERT_TRUE(run.has_value()) << run.error();
  }

  // EXPECT is used because gtest's ASSERT cannot sit in a function that returns a value; a missing
  // row is reported as a failure.
  StoredSchedule read(const std::string& id) {
    auto st = db_->prepare(
        "SELECT enabled, next_run_at, last_run_at, last_error, failure_count, backoff_until, "
        "lease_owner, lease_until, updated_at FROM schedule_definitions WHERE id = ?1");
    EXPECT_TRUE(st.has_value());
    EXPECT_TRUE(st->bind(1, id).has_value());
    auto row = st->step();
    EXPECT_TRUE(row.has_value() && *row) << "no schedule " << id;
    StoredSchedule s;
    s.enabled = static_cast<int>(st->column_int64(0));
    s.next_run_at = st->column_optional_text(1);
    s.last_run_at = st->column_optional_text(2);
    s.last_error = st->column_optional_text(3);
    s.failure_count = st->column_int64(4);
    s.backoff_until = st->column_optional_text(5);
    s.lease_owner = st->column_optional_text(6);
    s.lease_until = st->column_optional_text(7);
    // Read as non-optional text, unlike the nullable columns above.
    s.updated_at = st->column_text(8);
    return s;
  }

 private:
  // dir_ is declared before db_, so db_ is destroyed first and the store closes before the
  // directory goes away.
  orvik_test::TempDir dir_;
  std::optional<common::sqlite::Database> db_;
};

}  // namespace orvik_runtime::sessions::testing
