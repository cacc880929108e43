/*
 * Keeps agent runs and their numbered events in SQLite through the store's Connection: creating a
 * run row, appending events, loading a run with its events, telling whether a session is busy, and
 * finishing a run. Finishing reads the stored status, checks the transition, writes the final
 * columns, and then rewrites the active plan through reconcile_finished_plan before announcing it
 * through insert_agent_event. Each function stops at the first failing statement and returns that
 * error as a failed Result. Stored JSON is read through optional_json_column or parse_json_text,
 * so NULL and unreadable text both come back as absent.
 */
#include "sessions/agent_runs.h"

#include <sqlite3.h>

#include "common/random.h"
#include "sessions/json_text.h"
#include "sessions/run_state.h"

namespace orvik_runtime::sessions {

using common::fail;
using common::Result;
using nlohmann::json;

namespace {

// How often an event insert is tried when the unique index refuses its number.
constexpr int kEventInsertAttempts = 8;

// The column order must match the fixed indexes 0 to 11 read by parse_agent_run_summary_row;
// load_agent_run builds its SELECT from this text.
constexpr std::string_view kRunColumns =
    "id, session_id, status, goal, user_turn_id, created_at, updated_at, started_at, ended_at,"
    " last_error, active_plan_json, trust_meta_json";

// A NULL column and text that parse_json_text refuses both give nullopt, so a damaged value never
// fails the read of the whole row.
std::optional<json> optional_json_column(const common::sqlite::Statement& row, int col) {
  auto text = row.column_optional_text(col);
  if (!text) return std::nullopt;
  return detail::parse_json_text(*text);
}

}  // namespace

// The status goes through normalize_run_state_or_raw, so a stored text that is no known state
// survives as it is instead of failing the read.
AgentRunSummary parse_agent_run_summary_row(const common::sqlite::Statement& row) {
  AgentRunSummary run;
  run.id = row.column_text(0);
  run.session_id = row.column_text(1);
  run.status = normalize_run_state_or_raw(row.column_text(2));
  run.goal = row.column_optional_text(3);
  run.user_turn_id = row.column_optional_text(4);
  run.created_at = row.column_text(5);
  run.updated_at = row.column_text(6);
  run.started_at = row.column_optional_text(7);
  run.ended_at = row.column_optional_text(8);
  run.last_error = row.column_optional_text(9);
  run.active_plan = optional_json_column(row, 10);
  run.trust_meta = optional_json_column(row, 11);
  return run;
}

Result<AgentRunSummary> create_agent_run_with_status(Connection& db, std::string_view session_id,
                                                     std::optional<std::string_view> goal,
                                                     std::optional<std::string_view> model_info,
                                                     std::string_view status,
                                                     std::optional<std::string_view> user_turn_id,
                                                     const common::Clock& clock) {
  // The status is checked before an id is made or a statement prepared, so a refused status leaves
  // the table untouched.
  const auto state = normalize_run_state(status);
  if (!state) return fail("INVALID_RUN_STATE: " + std::string(status));

  AgentRunSummary run;
  run.id = common::new_uuid_v4();
  run.session_id = std::string(session_id);
  run.status = std::string(*state);
  if (goal) run.goal = std::string(*goal);
  if (user_turn_id) run.user_turn_id = std::string(*user_turn_id);
  run.created_at = common::now_creation_stamp(clock);
  run.updated_at = run.created_at;
  // Only a run created directly in "running" gets started_at; any other starting state leaves it
  // NULL.
  if (*state == "running") run.started_at = run.created_at;

  // ended_at, last_error, active_plan_json and trust_meta_json start as NULL literals; model_info
  // is bound as given to model_info_json and not parsed.
  auto stmt = db.prepare(
      "INSERT INTO agent_runs (id, session_id, status, goal, user_turn_id, created_at, updated_at,"
      " started_at, ended_at, last_error, model_info_json, active_plan_json, trust_meta_json)"
      " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, NULL, NULL, ?9, NULL, NULL)");
  if (!stmt) return fail(stmt.error());
  if (auto r = stmt->bind_all(run.id, run.session_id, run.status, run.goal, run.user_turn_id,
                              run.created_at, run.updated_at, run.started_at, model_info);
      !r) {
    return fail(r.error());
  }
  if (auto r = stmt->run(); !r) return fail(r.error());
  // The summary is returned from memory, not read back; its active_plan and trust_meta stay
  // absent, matching the NULLs just written.
  return run;
}

Result<int64_t> insert_agent_event(Connection& db, std::string_view run_id,
                                   std::string_view event_type, const json& payload,
                                   std::string_view created_at) {
  auto text = detail::to_json_text(payload);
  if (!text) return fail(text.error());

  // The number is read inside the INSERT: the statement holds the write lock
  // while it reads the highest number, so another connection cannot take
  // the same one in between. The unique index stays the guard of the
  // numbers; should it refuse one all the same, the insert is tried again,
  // with the then next number, a few times.
  auto insert = db.prepare(
      "INSERT INTO agent_events (run_id, seq, type, payload_json, created_at)"
      " SELECT ?1, COALESCE(MAX(seq), 0) + 1, ?2, ?3, ?4 FROM agent_events WHERE run_id = ?1"
      " RETURNING seq");
  if (!insert) return fail(insert.error());
  int64_t seq = 0;
  // Each attempt resets the statement and binds it again, so a refused step can be run once more
  // and reads the then highest number.
  for (int attempt = 1;; ++attempt) {
    insert->reset();
    if (auto r = insert->bind_all(run_id, event_type, *text, created_at); !r) return fail(r.error());
    auto row = insert->step();
    if (row) {
      // A successful insert with RETURNING yields one row, so a step that ends with no row means
      // nothing was stored.
      if (!*row) return fail("the event was not stored");
      seq = insert->column_int64(0);
      // Steps the statement to its end, which commits the row.
      if (auto done = insert->run(); !done) return fail(done.error());
      break;
    }
    // Only a unique-index refusal is retried; any other error fails at once. Example: refusals on
    // attempts 1 to 7 are retried, and a refusal on attempt 8 (kEventInsertAttempts) returns the
    // step's error.
    if (sqlite3_extended_errcode(db.raw()) != SQLITE_CONSTRAINT_UNIQUE || attempt == kEventInsertAttempts) {
      return fail(row.error());
    }
  }

  // The run is touched after the event is stored; if this update fails, the event stays stored
  // while the caller gets an error instead of its number.
  auto touch = db.prepare("UPDATE agent_runs SET updated_at = ?1 WHERE id = ?2");
  if (!touch) return fail(touch.error());
  if (auto r = touch->bind_all(created_at, run_id); !r) return fail(r.error());
  if (auto r = touch->run(); !r) return fail(r.error());
  return seq;
}

Result<std::vector<AgentRunEvent>> load_agent_run_events_since(Connection& db,
                                                               std::string_view run_id,
                                                               int64_t after_seq) {
  auto stmt = db.prepare(
      "SELECT seq, type, payload_json, created_at FROM agent_events"
      " WHERE run_id = ?1 AND seq > ?2 ORDER BY seq ASC");
  if (!stmt) return fail(stmt.error());
  if (auto r = stmt->bind_all(run_id, after_seq); !r) return fail(r.error());
  std::vector<AgentRunEvent> events;
  while (true) {
    auto row = stmt->step();
    if (!row) return fail(row.error());
    if (!*row) break;
    AgentRunEvent event;
    event.seq = stmt->column_int64(0);
    event.event_type = stmt->column_text(1);
    event.payload = detail::parse_json_text(stmt->column_text(2)).value_or(json::object());
    event.created_at = stmt->column_text(3);
    events.push_back(std::move(event));
  }
  return events;
}

Result<AgentRunWithEvents> load_agent_run(Connection& db, std::string_view run_id) {
  AgentRunWithEvents out;
  {
    // The block ends the statement's scope before the events are loaded.
    auto stmt = db.prepare("SELECT " + std::string(kRunColumns) + " FROM agent_runs WHERE id = ?1");
    if (!stmt) return fail(stmt.error());
    if (auto r = stmt->bind(1, run_id); !r) return fail(r.error());
    auto row = stmt->step();
    if (!row) return fail(row.error());
    if (!*row) return fail("Run not found");
    out.run = parse_agent_run_summary_row(*stmt);
  }
  // Numbers start at 1, so 0 loads every event of the run.
  auto events = load_agent_run_events_since(db, run_id, 0);
  if (!events) return fail(events.error());
  out.events = std::move(*events);
  return out;
}

// Walks every running row of the session and answers true at the first one that is not hidden,
// false when the rows run out. Example: two running runs, the first with {"hiddenWorker": true}
// and the second with NULL metadata, give true.
Result<bool> session_has_live_run(Connection& db, std::string_view session_id) {
  auto stmt = db.prepare(
      "SELECT trust_meta_json FROM agent_runs WHERE session_id = ?1 AND status = 'running'");
  if (!stmt) return fail(stmt.error());
  if (auto r = stmt->bind(1, session_id); !r) return fail(r.error());
  while (true) {
    auto row = stmt->step();
    if (!row) return fail(row.error());
    if (!*row) return false;
    // Only an explicit JSON true hides a run; anything else keeps the
    // session busy, so a damaged marker never lets two runs overlap.
    const auto meta = optional_json_column(*stmt, 0);
    bool hidden = false;
    if (meta && meta->is_object()) {
      auto it = meta->find("hiddenWorker");
      hidden = it != meta->end() && it->is_boolean() && it->get<bool>();
    }
    if (!hidden) return true;
  }
}

// The plan is left untouched and false returned when it is no object or its "plan" member is no
// array; items that are no object or have no string status are skipped.
bool reconcile_finished_plan(json& plan, std::string_view final_status) {
  if (!plan.is_object()) return false;
  auto items_it = plan.find("plan");
  if (items_it == plan.end() || !items_it->is_array()) return false;
  // Normalising lets an alias of a final state count; a state other than completed, failed or
  // cancelled changes nothing.
  const std::string final_state = normalize_run_state_or_raw(final_status);

  json& items = *items_it;
  bool changed = false;
  for (json& item : items) {
    if (!item.is_object()) continue;
    auto status_it = item.find("status");
    if (status_it == item.end() || !status_it->is_string()) continue;
    const std::string status = status_it->get<std::string>();
    if (final_state == "completed") {
      if (status == "pending" || status == "in_progress") {
        *status_it = "completed";
        changed = true;
      }
    } else if (final_state == "failed" || final_state == "cancelled") {
      if (status == "in_progress") {
        *status_it = "canceled";
        changed = true;
      }
    }
  }
  // Stats are rebuilt only after a change, so an unchanged plan keeps whatever stats it stored.
  if (!changed) return false;

  // Example: items pending, in_progress, completed under "completed" all become completed, giving
  // {completed 3, inProgress 0, total 3}; under "failed" the in_progress item becomes canceled,
  // giving {completed 1, inProgress 0, total 3}. The total counts every element of the array,
  // skipped ones included.
  int64_t completed = 0;
  int64_t in_progress = 0;
  for (const json& item : items) {
    if (!item.is_object()) continue;
    auto status_it = item.find("status");
    if (status_it == item.end() || !status_it->is_string()) continue;
    if (*status_it == "completed") ++completed;
    if (*status_it == "in_progress") ++in_progress;
  }
  plan["stats"] = json{{"completed", completed},
                       {"inProgress", in_progress},
                       {"total", static_cast<int64_t>(items.size())}};
  return true;
}

Result<void> update_agent_run_finished(Connection& db, std::string_view run_id,
                                       std::string_view status, std::string_view ended_at,
                                       std::optional<std::string_view> error) {
  const auto next = normalize_run_state(status);
  if (!next) return fail("INVALID_RUN_STATE: " + std::string(status));

  // The stored status is read first so that validate_run_state_transition can refuse an illegal
  // move before anything is written.
  std::string current;
  {
    auto stmt = db.prepare("SELECT status FROM agent_runs WHERE id = ?1");
    if (!stmt) return fail(stmt.error());
    if (auto r = stmt->bind(1, run_id); !r) return fail(r.error());
    auto row = stmt->step();
    if (!row) return fail(row.error());
    if (!*row) return fail("Run not found");
    current = stmt->column_text(0);
  }
  if (auto r = validate_run_state_transition(current, *next); !r) return r;

  {
    auto stmt = db.prepare(
        "UPDATE agent_runs SET status = ?1, updated_at = ?2, ended_at = ?3, last_error = ?4"
        " WHERE id = ?5");
    if (!stmt) return fail(stmt.error());
    // ended_at is bound twice, as both updated_at and ended_at.
    if (auto r = stmt->bind_all(*next, ended_at, ended_at, error, run_id); !r) return fail(r.error());
    if (auto r = stmt->run(); !r) return fail(r.error());
  }
  // A move to "running" returns here, and its active plan is not touched.
  if (*next == "running") return {};

  std::optional<std::string> plan_text;
  {
    auto stmt = db.prepare("SELECT active_plan_json FROM agent_runs WHERE id = ?1");
    if (!stmt) return fail(stmt.error());
    if (auto r = stmt->bind(1, run_id); !r) return fail(r.error());
    auto row = stmt->step();
    if (!row) return fail(row.error());
    // A row that no longer exists at this point ends the call with success.
    if (!*row) return {};
    plan_text = stmt->column_optional_text(0);
  }
  if (!plan_text) return {};
  // A plan that cannot be read (not JSON, or nested deeper than any reader
  // of the store goes) is treated as absent, as everywhere else: the run is
  // finished all the same and the stored text is left as it is.
  std::optional<json> plan = detail::parse_json_text(*plan_text);
  // When nothing in the plan changed, neither the plan is written nor an event appended.
  if (!plan || !reconcile_finished_plan(*plan, *next)) return {};

  auto text = detail::to_json_text(*plan);
  if (!text) return fail(text.error());
  {
    // updated_at is set to ended_at again along with the rewritten plan.
    auto stmt = db.prepare("UPDATE agent_runs SET active_plan_json = ?1, updated_at = ?2 WHERE id = ?3");
    if (!stmt) return fail(stmt.error());
    if (auto r = stmt->bind_all(*text, ended_at, run_id); !r) return fail(r.error());
    if (auto r = stmt->run(); !r) return fail(r.error());
  }
  // The plan itself is already stored; a missing event only costs the live
  // view one refresh.
  (void)insert_agent_event(db, run_id, "agent.plan", *plan, ended_at);
  return {};
}

}  // namespace orvik_runtime::sessions
