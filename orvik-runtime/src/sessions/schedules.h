// Schedules: due selection, leases, schedule runs and the bookkeeping after a
// successful scheduled run.
//
// A schedule is due when it is enabled (exactly 1), its `next_run_at` is set
// and has come (equal counts), no lease is in force (a lease still counts at
// the very second of `lease_until`) and any back-off has passed (equal counts
// as passed). A lease lasts 120 seconds and is never renewed.
//
// Several processes may lease from one store at once. Mutual exclusion rests
// on the conditional update in acquire_due_schedules: it re-checks every due
// condition at the same "now" and compares the row's contents and
// `updated_at` with what was selected, so of two callers that selected the
// same row only one changes it. The selection is a plain read; the leases
// of one call are one write transaction.
//
// Every time given or written is RFC 3339 UTC with whole seconds and "Z".
// A `next_run_at` that another client wrote may have any form that
// parse_written_time reads, and is compared as the instant it names.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/result.h"

namespace orvik_runtime::common::sqlite {
class Database;
class Statement;
}  // namespace orvik_runtime::common::sqlite

namespace orvik_runtime::sessions {

namespace sqlite = orvik_runtime::common::sqlite;

inline constexpr int64_t kScheduleLeaseSeconds = 120;

// One schedule as selected by the due query.
struct ScheduleDefinition {
  std::string id;
  std::string session_id;
  std::string name;
  std::string prompt;
  // Absent when stored NULL, empty or blank; a kept value is not trimmed.
  std::optional<std::string> skill_name;
  std::string model;
  std::optional<std::string> reasoning_effort;
  std::optional<std::string> cron_expr;
  std::optional<std::string> run_at;
  std::string timezone;
  bool enabled = false;  // true only for the stored integer 1
  std::optional<std::string> next_run_at;
  std::optional<std::string> last_run_at;
  std::optional<std::string> last_error;
  std::string created_at;
  std::string updated_at;
};

// One value as SQLite stored it: its storage class (SQLITE_INTEGER,
// SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB or SQLITE_NULL) and its content.
struct StoredValue {
  int type = 5;  // SQLITE_NULL
  std::string bytes;  // text or BLOB
  int64_t integer = 0;
  double real = 0;
};

// A leased schedule and the lease owner text under which it was leased; the
// owner text must be passed back to mark_schedule_success/_failure.
struct DueSchedule {
  ScheduleDefinition definition;
  std::string lease_owner;
  // The "now" of the lease, which it wrote into `updated_at`.
  std::string leased_at;
  // The lease's end as written into `lease_until`: the lease still counts
  // in this very second.
  std::string lease_until;
  // The row as the lease left it: every column but `updated_at` (which
  // holds `leased_at`), by name, each value with its storage class. Times have whole seconds, so an edit in the
  // second of the lease leaves `updated_at` as the lease wrote it; only
  // these values tell that the row changed since.
  std::vector<std::pair<std::string, StoredValue>> leased_row;
  // Set when another client stored a value of the wrong type in the row
  // (for example a BLOB name): the conversion text, such as "Invalid column
  // type Blob at index: 2, name: name". The row is leased all the same, so
  // that its failure can be recorded, but it must not be run; its definition
  // then holds the stored bytes of each column as text.
  std::optional<std::string> unreadable;
};

// Reads one row of the due query (columns: id, session_id, name, prompt,
// COALESCE(skill_name, ''), model, reasoning_effort, cron_expr, run_at,
// timezone, enabled, next_run_at, last_run_at, last_error, created_at,
// updated_at). A column of the wrong type fails with a conversion text.
Result<ScheduleDefinition> parse_schedule_row(const sqlite::Statement& row);

// Selects at most `limit` due schedules, oldest `next_run_at` first, and
// leases each for 120 seconds under "{owner}:{fresh lower-case UUID v4}".
// `next_run_at` is compared and ordered as the instant it names, in every
// form parse_written_time reads ("now" being `now`); a value that names none
// is never due (see next_runs_that_name_no_time). The comparison is a
// function registered on `db` alone: nothing of it is stored in the file.
// A row that another caller leased or changed in between is skipped silently.
// A row with a value of the wrong type is leased with `unreadable` set; one
// whose id is not text at all is never due (nothing could name it).
// The leases are one write transaction (taken only when a row was
// selected), so a failure leaves every schedule as it was: it fails with
// SQLite's text ("database is locked" when another client's lock outlasts
// the connection's wait) or the time parser's. Call it outside a
// transaction.
Result<std::vector<DueSchedule>> acquire_due_schedules(sqlite::Database& db, std::string_view now,
                                                       std::string_view owner, int64_t limit);

// An enabled schedule whose `next_run_at` names no instant (a text in no
// form parse_written_time reads, or a BLOB): it is not due until another
// client writes a time there.
struct NextRunNoTime {
  std::string schedule_id;
  std::string next_run_at;  // as stored (the text, or the BLOB's bytes)
};

// The enabled schedules whose `next_run_at` names no instant, at most
// `limit` of them, by id; each id and value cut after 200 bytes. Registers the same function on `db` as
// acquire_due_schedules.
Result<std::vector<NextRunNoTime>> next_runs_that_name_no_time(sqlite::Database& db, int64_t limit);

// Inserts a "running" schedule run and returns its new UUID.
Result<std::string> start_schedule_run(sqlite::Database& db, std::string_view schedule_id,
                                       std::string_view started_at);

// Sets the outcome of a schedule run; an id that matches nothing succeeds.
Result<void> complete_schedule_run(sqlite::Database& db, std::string_view schedule_run_id,
                                   const std::optional<std::string>& run_id,
                                   std::string_view status, std::string_view ended_at,
                                   const std::optional<std::string>& error_message);

// After a successful run: records the run's outcome (`last_run_at` now, the
// error, count and back-off cleared, the lease released) and moves the
// schedule on, working from the schedule as it is now, not as it was leased
// (`schedule` gives its id and the `next_run_at` it was leased with):
//   - When another client has set `next_run_at` since the lease, that next
//     run and `enabled` are theirs and stay as they are. Times are compared
//     as instants: the leased time written again in another form (with a
//     fraction, or an offset) is no change; a text that does not read as a
//     time is one, unless it is the leased text itself, and so is "now"
//     beside any other text. Fails with the parse text, writing nothing,
//     when `now` is no time.
//   - Otherwise a schedule that now has a non-blank cron expression moves to
//     that expression's next occurrence after `now` in its current zone
//     (counted from completion, so occurrences missed during the run are
//     skipped; `enabled` is left as it is), and any other schedule is
//     disabled with no next run.
// The expression, zone, `run_at` and the other columns are never written.
// Applies only while `lease_owner` still holds the lease; a lost lease or a
// deleted row changes nothing and is not an error. Call it inside a write
// transaction, so that no other client changes the row between the read and
// the update.
//
// When the expression or zone cannot be evaluated (or no occurrence is left)
// the schedule is released with the error in `last_error` and no next run,
// and that error is returned.
Result<void> mark_schedule_success(sqlite::Database& db, const ScheduleDefinition& schedule,
                                   std::string_view now, std::string_view lease_owner);

// Gives up a lease that the schedule's owner text still holds without
// counting a run: the row is again exactly as it was selected (its
// `updated_at` too, unless someone changed the row since the lease: any
// column that differs from `leased_row`, or an `updated_at` that is no
// longer the lease's own), so the schedule is due again at once with its
// failure count, back-off and next run untouched. Used when a dispatch is stopped: for the run that the stop
// cancelled and for the schedules not yet started. A lease that has passed
// to another owner is left alone and is not an error.
Result<void> release_schedule_lease(sqlite::Database& db, const DueSchedule& schedule);

// Where the lease of a schedule stands for one owner text.
enum class LeaseState {
  Held,      // the owner text still holds it
  NotHeld,   // released, or passed to another owner
  Deleted,   // no schedule has this id any more
};

// Where the lease of the schedule `schedule_id` stands for `lease_owner`.
Result<LeaseState> schedule_lease_state(sqlite::Database& db, std::string_view schedule_id,
                                        std::string_view lease_owner);

// Whether the schedule `schedule_id` is enabled (`enabled` exactly 1); false
// when another client paused it or deleted the row.
Result<bool> schedule_enabled(sqlite::Database& db, std::string_view schedule_id);

// Whether `lease_owner` still holds the lease of the schedule `schedule_id`.
// False once the lease was released, passed to another owner, or the row
// deleted.
Result<bool> schedule_lease_held(sqlite::Database& db, std::string_view schedule_id,
                                 std::string_view lease_owner);

// The goal of the scheduled run: the trimmed prompt when not empty; else
// "Run scheduled skill: {trimmed skill}" when a non-blank skill is named;
// else "Run scheduled task".
std::string schedule_execution_goal(const ScheduleDefinition& schedule);

}  // namespace orvik_runtime::sessions
