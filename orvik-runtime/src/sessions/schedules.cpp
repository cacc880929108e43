#include "sessions/schedules.h"

#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <iterator>

#include "common/random.h"
#include "common/sqlite.h"
#include "common/text.h"
#include "sessions/schedule_retry.h"

namespace orvik_runtime::sessions {
namespace {

// The name of the SQL function, registered on the leasing connection only
// (nothing of it is stored in the file), that gives the key by which the
// due query compares and orders `next_run_at`: the instant the text names
// (parse_written_time), written so that text order is time order; NULL for
// a value that names no instant.
constexpr const char* kInstantFunction = "schedule_instant";

// Seconds counted from the earliest instant a text can name, SQLite's
// Julian day 0 (-4713-11-24T12:00:00Z in its calendar; the RFC 3339 forms
// start in the year 0000, less an offset of under a day): every instant
// is then a non-negative number of twelve digits (the latest, late on
// 9999-12-31 at an offset west of UTC, is 464269147139 seconds on).
constexpr int64_t kInstantKeyOrigin = -210866760000;

std::string instant_key(const UtcInstant& t) {
  char key[32];
  std::snprintf(key, sizeof key, "%012lld.%09u",
                static_cast<long long>(t.seconds.time_since_epoch().count() - kInstantKeyOrigin), t.nanos);
  return key;
}

// The function's data is the instant that "now" stands for.
void instant_function(sqlite3_context* context, int, sqlite3_value** args) {
  if (sqlite3_value_type(args[0]) != SQLITE_TEXT) {
    sqlite3_result_null(context);
    return;
  }
  const auto* now = static_cast<const UtcInstant*>(sqlite3_user_data(context));
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(args[0]));
  const auto instant =
      parse_written_time(std::string_view(bytes, static_cast<size_t>(sqlite3_value_bytes(args[0]))), *now);
  if (!instant) {
    sqlite3_result_null(context);
    return;
  }
  const std::string key = instant_key(*instant);
  sqlite3_result_text(context, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

// Makes schedule_instant() known to this connection (DIRECTONLY: no
// trigger or view of the file can call it), with "now" read as `now`: the
// caller's clock, not the system's. Registering it again replaces it.
Result<void> register_instant_function(sqlite::Database& db, const UtcInstant& now) {
  // SQLite frees the copy when the function is replaced or the connection
  // closes, and also when the registration fails.
  const int rc = sqlite3_create_function_v2(
      db.raw(), kInstantFunction, 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_DIRECTONLY, new UtcInstant(now),
      instant_function, nullptr, nullptr, [](void* data) { delete static_cast<UtcInstant*>(data); });
  if (rc != SQLITE_OK) return fail(db.last_error());
  return {};
}

// The due query's columns, followed by their storage types so that a value of
// the wrong type is found instead of being converted silently. A row whose
// id is not text is left out: no schedule run could name it. ?1 is the key
// of now (schedule_instant), ?2 now as text, ?3 the limit.
constexpr std::string_view kDueQuery =
    "SELECT id, session_id, name, prompt, COALESCE(skill_name, ''), model, reasoning_effort, "
    "cron_expr, run_at, timezone, enabled, next_run_at, last_run_at, last_error, created_at, "
    "updated_at, "
    "typeof(id), typeof(session_id), typeof(name), typeof(prompt), "
    "typeof(COALESCE(skill_name, '')), typeof(model), typeof(reasoning_effort), "
    "typeof(cron_expr), typeof(run_at), typeof(timezone), typeof(enabled), typeof(next_run_at), "
    "typeof(last_run_at), typeof(last_error), typeof(created_at), typeof(updated_at) "
    "FROM schedule_definitions "
    "WHERE enabled = 1 "
    "AND next_run_at IS NOT NULL "
    "AND schedule_instant(next_run_at) <= ?1 "
    "AND (lease_until IS NULL OR lease_until < ?2) "
    "AND (backoff_until IS NULL OR backoff_until <= ?2) "
    "AND typeof(id) = 'text' "
    "ORDER BY schedule_instant(next_run_at) ASC "
    "LIMIT ?3";

constexpr int kColumnCount = 16;

enum Column : int {
  kId = 0, kName = 2, kPrompt = 3, kSkill = 4, kModel = 5, kReasoningEffort = 6, kCronExpr = 7,
  kRunAt = 8, kTimezone = 9, kNextRunAt = 11, kUpdatedAt = 15,
};

enum class Want { Text, OptionalText, Integer };

constexpr std::array<Want, kColumnCount> kWanted = {
    Want::Text,         Want::Text,         Want::Text,         Want::Text,
    Want::Text,         Want::Text,         Want::OptionalText, Want::OptionalText,
    Want::OptionalText, Want::Text,         Want::Integer,      Want::OptionalText,
    Want::OptionalText, Want::OptionalText, Want::Text,         Want::Text};

std::string type_label(const std::string& sqlite_type) {
  if (sqlite_type == "integer") return "Integer";
  if (sqlite_type == "real") return "Real";
  if (sqlite_type == "text") return "Text";
  if (sqlite_type == "blob") return "Blob";
  return "Null";
}

Result<void> check_types(const sqlite::Statement& row) {
  if (row.column_count() < 2 * kColumnCount) return {};
  for (int i = 0; i < kColumnCount; ++i) {
    const std::string type = row.column_text(kColumnCount + i);
    bool ok = false;
    switch (kWanted[static_cast<size_t>(i)]) {
      case Want::Text: ok = type == "text"; break;
      case Want::OptionalText: ok = type == "text" || type == "null"; break;
      case Want::Integer: ok = type == "integer"; break;
    }
    if (!ok) {
      return fail("Invalid column type " + type_label(type) + " at index: " + std::to_string(i) +
                  ", name: " + row.column_name(i));
    }
  }
  return {};
}

// The columns as text whatever their type (a BLOB gives its bytes).
ScheduleDefinition read_schedule_columns(const sqlite::Statement& row) {
  ScheduleDefinition d;
  d.id = row.column_text(0);
  d.session_id = row.column_text(1);
  d.name = row.column_text(2);
  d.prompt = row.column_text(3);
  std::string skill = row.column_text(4);
  if (!common::is_blank(skill)) d.skill_name = std::move(skill);
  d.model = row.column_text(5);
  d.reasoning_effort = row.column_optional_text(6);
  d.cron_expr = row.column_optional_text(7);
  d.run_at = row.column_optional_text(8);
  d.timezone = row.column_text(9);
  d.enabled = row.column_type(10) == SQLITE_INTEGER && row.column_int64(10) == 1;
  d.next_run_at = row.column_optional_text(11);
  d.last_run_at = row.column_optional_text(12);
  d.last_error = row.column_optional_text(13);
  d.created_at = row.column_text(14);
  d.updated_at = row.column_text(15);
  return d;
}

// The lease compares the row with the values as they were selected, and
// the release with the row as the lease left it, each value with its type.
StoredValue stored_value(const sqlite::Statement& row, int col) {
  StoredValue v;
  v.type = row.column_type(col);
  switch (v.type) {
    case SQLITE_INTEGER: v.integer = row.column_int64(col); break;
    case SQLITE_FLOAT: v.real = row.column_double(col); break;
    case SQLITE_TEXT: v.bytes = row.column_text(col); break;
    case SQLITE_BLOB: v.bytes = row.column_blob(col); break;
    default: break;
  }
  return v;
}

Result<void> bind_stored(sqlite::Statement& st, int index, const StoredValue& v) {
  switch (v.type) {
    case SQLITE_INTEGER: return st.bind(index, v.integer);
    case SQLITE_FLOAT: return st.bind(index, v.real);
    case SQLITE_TEXT: return st.bind(index, std::string_view(v.bytes));
    case SQLITE_BLOB: return st.bind_blob(index, v.bytes);
    default: return st.bind(index, std::nullopt);
  }
}

// A column name as an SQL identifier; the names come from the file, where
// another client may have added columns of its own.
std::string quoted_identifier(std::string_view name) {
  std::string out = "\"";
  for (char c : name) {
    out.push_back(c);
    if (c == '"') out.push_back('"');
  }
  out.push_back('"');
  return out;
}

}  // namespace

Result<ScheduleDefinition> parse_schedule_row(const sqlite::Statement& row) {
  if (auto ok = check_types(row); !ok) return std::unexpected(ok.error());
  return read_schedule_columns(row);
}

Result<std::vector<DueSchedule>> acquire_due_schedules(sqlite::Database& db, std::string_view now,
                                                       std::string_view owner, int64_t limit) {
  // The lease end comes first: a now text that does not parse fails before
  // anything is selected or written.
  auto lease_until = add_seconds(now, kScheduleLeaseSeconds);
  if (!lease_until) return std::unexpected(lease_until.error());
  auto now_instant = parse_utc_timestamp(now);
  if (!now_instant) return std::unexpected(now_instant.error());
  const std::string now_key = instant_key(*now_instant);
  if (auto r = register_instant_function(db, *now_instant); !r) return std::unexpected(r.error());

  // The lease compares the row with these columns as they were selected.
  static constexpr int kCompared[] = {kId,     kName,  kPrompt,   kSkill,     kModel,    kReasoningEffort,
                                      kCronExpr, kRunAt, kTimezone, kNextRunAt, kUpdatedAt};
  struct Selected {
    ScheduleDefinition definition;
    std::optional<std::string> unreadable;
    std::array<StoredValue, std::size(kCompared)> compared;
  };
  std::vector<Selected> selected;
  {
    auto st = db.prepare(kDueQuery);
    if (!st) return std::unexpected(st.error());
    if (auto b = st->bind_all(now_key, std::string(now), limit); !b) return std::unexpected(b.error());
    while (true) {
      auto has = st->step();
      if (!has) return std::unexpected(has.error());
      if (!*has) break;
      // A value of the wrong type, stored by another client, is that
      // schedule's failure only: it is leased like the others so that the
      // caller can record it, and the rows after it are still served. The
      // stored values are taken first, as reading a column as text may
      // convert it.
      Selected row;
      for (size_t i = 0; i < std::size(kCompared); ++i) row.compared[i] = stored_value(*st, kCompared[i]);
      if (auto typed = check_types(*st); !typed) row.unreadable = typed.error();
      row.definition = read_schedule_columns(*st);
      selected.push_back(std::move(row));
    }
  }

  if (selected.empty()) return std::vector<DueSchedule>{};

  // Every lease in one write transaction: a failure, a lock that outlasts
  // the connection's wait among them, leaves every schedule as it was.
  auto tx = sqlite::Transaction::begin(db, sqlite::TransactionKind::Immediate);
  if (!tx) return std::unexpected(tx.error());
  auto lease = db.prepare(
      "UPDATE schedule_definitions SET lease_owner = ?1, lease_until = ?2, updated_at = ?3 "
      "WHERE id = ?4 "
      "AND enabled = 1 "
      "AND (lease_until IS NULL OR lease_until < ?3) "
      "AND next_run_at IS NOT NULL "
      "AND schedule_instant(next_run_at) <= ?15 "
      "AND (backoff_until IS NULL OR backoff_until <= ?3) "
      "AND name = ?5 AND prompt = ?6 AND COALESCE(skill_name, '') = ?7 AND model = ?8 "
      "AND reasoning_effort IS ?9 AND cron_expr IS ?10 AND run_at IS ?11 "
      "AND timezone = ?12 AND next_run_at IS ?13 AND updated_at = ?14 "
      "RETURNING *");
  if (!lease) return std::unexpected(lease.error());

  std::vector<DueSchedule> out;
  for (auto& row : selected) {
    std::string lease_owner = std::string(owner) + ":" + common::new_uuid_v4();
    lease->reset();
    if (auto b = lease->bind_all(lease_owner, *lease_until, std::string(now)); !b) {
      return std::unexpected(b.error());
    }
    for (size_t i = 0; i < row.compared.size(); ++i) {
      if (auto b = bind_stored(*lease, static_cast<int>(4 + i), row.compared[i]); !b) {
        return std::unexpected(b.error());
      }
    }
    if (auto b = lease->bind(static_cast<int>(4 + row.compared.size()), now_key); !b) {
      return std::unexpected(b.error());
    }
    // The returned row is the row as leased, taken in the same statement,
    // so no other client can change it in between.
    auto leased = lease->step();
    if (!leased) return std::unexpected(leased.error());
    // Another worker, or an edit, got there first: not an error.
    if (!*leased) continue;
    std::vector<std::pair<std::string, StoredValue>> leased_row;
    for (int col = 0; col < lease->column_count(); ++col) {
      std::string name = lease->column_name(col);
      // The release compares `updated_at` with the lease's own time.
      if (name == "updated_at") continue;
      leased_row.emplace_back(std::move(name), stored_value(*lease, col));
    }
    if (auto r = lease->run(); !r) return std::unexpected(r.error());
    out.push_back({std::move(row.definition), std::move(lease_owner), std::string(now), *lease_until,
                   std::move(leased_row), std::move(row.unreadable)});
  }
  if (auto r = tx->commit(); !r) return std::unexpected(r.error());
  return out;
}

Result<std::vector<NextRunNoTime>> next_runs_that_name_no_time(sqlite::Database& db, int64_t limit) {
  // Whether a text names a time does not depend on the instant "now" stands
  // for: any will do.
  if (auto r = register_instant_function(db, UtcInstant{}); !r) return std::unexpected(r.error());
  // Cut as bytes: substr() of a text counts characters and stops at a NUL,
  // which would show a text that names no time as one that does.
  auto st = db.prepare(
      "SELECT substr(CAST(id AS BLOB), 1, 200), substr(CAST(next_run_at AS BLOB), 1, 200) "
      "FROM schedule_definitions "
      "WHERE enabled = 1 AND next_run_at IS NOT NULL AND schedule_instant(next_run_at) IS NULL "
      "AND typeof(id) = 'text' ORDER BY id LIMIT ?1");
  if (!st) return std::unexpected(st.error());
  if (auto b = st->bind(1, limit); !b) return std::unexpected(b.error());
  std::vector<NextRunNoTime> out;
  while (true) {
    auto row = st->step();
    if (!row) return std::unexpected(row.error());
    if (!*row) break;
    out.push_back({st->column_blob(0), st->column_blob(1)});
  }
  return out;
}

Result<std::string> start_schedule_run(sqlite::Database& db, std::string_view schedule_id,
                                       std::string_view started_at) {
  std::string id = common::new_uuid_v4();
  auto st = db.prepare(
      "INSERT INTO schedule_runs (id, schedule_id, run_id, status, started_at, ended_at, "
      "error_message, created_at) VALUES (?1, ?2, NULL, 'running', ?3, NULL, NULL, ?3)");
  if (!st) return std::unexpected(st.error());
  if (auto b = st->bind_all(id, std::string(schedule_id), std::string(started_at)); !b) {
    return std::unexpected(b.error());
  }
  if (auto r = st->run(); !r) return std::unexpected(r.error());
  return id;
}

Result<void> complete_schedule_run(sqlite::Database& db, std::string_view schedule_run_id,
                                   const std::optional<std::string>& run_id,
                                   std::string_view status, std::string_view ended_at,
                                   const std::optional<std::string>& error_message) {
  auto st = db.prepare(
      "UPDATE schedule_runs SET run_id = ?1, status = ?2, ended_at = ?3, error_message = ?4 "
      "WHERE id = ?5");
  if (!st) return std::unexpected(st.error());
  if (auto b = st->bind_all(run_id, std::string(status), std::string(ended_at), error_message,
                            std::string(schedule_run_id));
      !b) {
    return b;
  }
  return st->run();
}

namespace {

// Whether `now_value` is still the next run a schedule was leased with:
// the same text, or another text of the same instant in any form another
// client may write it (with a fraction of zero, an offset with or without
// its colon, or no zone at all, as SQLite's datetime() writes UTC). A value
// that does not read as a time is another next run unless it is the same
// text; so is "now" beside any other text: it was another instant when the
// schedule was leased, and another client that writes it asks for a run.
bool same_next_run(const std::optional<std::string>& leased, const std::optional<std::string>& now_value,
                   const UtcInstant& now) {
  if (!leased || !now_value) return !leased && !now_value;
  if (*leased == *now_value) return true;
  if (names_current_time(*leased) || names_current_time(*now_value)) return false;
  const auto leased_at = parse_written_time(*leased, now);
  const auto now_at = parse_written_time(*now_value, now);
  return leased_at && now_at && *leased_at == *now_at;
}

// A one-time schedule's `run_at` (in any form another client may write it)
// as a next run when it lies after `now`.
std::optional<std::string> one_time_still_ahead(const std::optional<std::string>& run_at, const UtcInstant& now) {
  if (!run_at) return std::nullopt;
  const auto at = parse_written_time(*run_at, now);
  if (!at || *at <= now) return std::nullopt;
  return format_utc_instant(at->seconds);
}

}  // namespace

Result<void> mark_schedule_success(sqlite::Database& db, const ScheduleDefinition& schedule,
                                   std::string_view now, std::string_view lease_owner) {
  // The row as it is now: another client may have changed the schedule
  // while it ran, and its change wins over what the lease saw.
  auto current = db.prepare(
      "SELECT cron_expr, timezone, next_run_at, run_at FROM schedule_definitions "
      "WHERE id = ?1 AND lease_owner = ?2");
  if (!current) return std::unexpected(current.error());
  if (auto b = current->bind_all(schedule.id, std::string(lease_owner)); !b) return b;
  auto found = current->step();
  if (!found) return std::unexpected(found.error());
  // The lease passed to another owner, or the row is gone: nothing of ours
  // to write.
  if (!*found) return {};
  // The now text must be sound before anything is written on its basis.
  const auto now_at = parse_utc_timestamp(now);
  if (!now_at) return std::unexpected(now_at.error());
  const std::optional<std::string> cron_expr = current->column_optional_text(0);
  const std::string timezone = current->column_text(1);
  const bool next_run_kept = !same_next_run(schedule.next_run_at, current->column_optional_text(2), *now_at);
  const std::optional<std::string> run_at = current->column_optional_text(3);
  current->reset();

  // Besides the run's outcome: nothing more when another client set the
  // next run (it and `enabled` are theirs); else the next occurrence; for a
  // schedule without a usable expression its one time when another client
  // moved that past now (a daily schedule made one-time while it ran), or
  // else no next run and `enabled` 0.
  std::optional<std::string> next;
  bool switch_off = false;
  if (!next_run_kept) {
    if (cron_expr && !common::is_blank(*cron_expr)) {
      auto computed = compute_next_run_at(common::trim(*cron_expr), timezone, now);
      if (!computed) {
        // Left as it was, the schedule would be leased again when the lease
        // ends and run its goal again with the same next run, forever.
        if (auto w = mark_unschedulable(db, schedule.id, now, lease_owner, computed.error()); !w) return w;
        return std::unexpected(computed.error());
      }
      next = std::move(*computed);
    } else if (auto later = one_time_still_ahead(run_at, *now_at)) {
      next = std::move(*later);
    } else {
      switch_off = true;
    }
  }
  auto st = db.prepare(
      "UPDATE schedule_definitions SET last_run_at = ?1, updated_at = ?1, last_error = NULL, "
      "failure_count = 0, backoff_until = NULL, lease_owner = NULL, lease_until = NULL, "
      "next_run_at = CASE WHEN ?4 THEN ?5 ELSE next_run_at END, "
      "enabled = CASE WHEN ?6 THEN 0 ELSE enabled END "
      "WHERE id = ?2 AND lease_owner = ?3");
  if (!st) return std::unexpected(st.error());
  if (auto b = st->bind_all(std::string(now), schedule.id, std::string(lease_owner), !next_run_kept, next,
                            switch_off);
      !b) {
    return b;
  }
  return st->run();
}

Result<void> release_schedule_lease(sqlite::Database& db, const DueSchedule& schedule) {
  // The selected `updated_at` goes back only while the row is still as the
  // lease left it: the lease's own time in `updated_at`, and every other
  // column as the lease returned it. The time alone cannot tell: it has
  // whole seconds, and an edit in the second of the lease writes the same.
  std::string unchanged = "updated_at = ?1";
  for (size_t i = 0; i < schedule.leased_row.size(); ++i) {
    unchanged += " AND " + quoted_identifier(schedule.leased_row[i].first) + " IS ?" + std::to_string(5 + i);
  }
  auto st = db.prepare(
      "UPDATE schedule_definitions SET lease_owner = NULL, lease_until = NULL, "
      "updated_at = CASE WHEN " + unchanged + " THEN ?2 ELSE updated_at END "
      "WHERE id = ?3 AND lease_owner = ?4");
  if (!st) return std::unexpected(st.error());
  if (auto b = st->bind_all(schedule.leased_at, schedule.definition.updated_at, schedule.definition.id,
                            schedule.lease_owner);
      !b) {
    return b;
  }
  for (size_t i = 0; i < schedule.leased_row.size(); ++i) {
    if (auto b = bind_stored(*st, static_cast<int>(5 + i), schedule.leased_row[i].second); !b) return b;
  }
  return st->run();
}

Result<LeaseState> schedule_lease_state(sqlite::Database& db, std::string_view schedule_id,
                                        std::string_view lease_owner) {
  auto st = db.prepare("SELECT lease_owner IS ?2 FROM schedule_definitions WHERE id = ?1");
  if (!st) return std::unexpected(st.error());
  if (auto b = st->bind_all(std::string(schedule_id), std::string(lease_owner)); !b) {
    return std::unexpected(b.error());
  }
  auto row = st->step();
  if (!row) return std::unexpected(row.error());
  if (!*row) return LeaseState::Deleted;
  return st->column_int64(0) == 1 ? LeaseState::Held : LeaseState::NotHeld;
}

Result<bool> schedule_enabled(sqlite::Database& db, std::string_view schedule_id) {
  auto st = db.prepare("SELECT enabled IS 1 FROM schedule_definitions WHERE id = ?1");
  if (!st) return std::unexpected(st.error());
  if (auto b = st->bind(1, std::string(schedule_id)); !b) return std::unexpected(b.error());
  auto row = st->step();
  if (!row) return std::unexpected(row.error());
  return *row && st->column_int64(0) == 1;
}

Result<bool> schedule_lease_held(sqlite::Database& db, std::string_view schedule_id,
                                 std::string_view lease_owner) {
  auto state = schedule_lease_state(db, schedule_id, lease_owner);
  if (!state) return std::unexpected(state.error());
  return *state == LeaseState::Held;
}

std::string schedule_execution_goal(const ScheduleDefinition& schedule) {
  const std::string_view prompt = common::trim(schedule.prompt);
  if (!prompt.empty()) return std::string(prompt);
  if (schedule.skill_name && !common::is_blank(*schedule.skill_name)) {
    return "Run scheduled skill: " + std::string(common::trim(*schedule.skill_name));
  }
  return "Run scheduled task";
}

}  // namespace orvik_runtime::sessions
