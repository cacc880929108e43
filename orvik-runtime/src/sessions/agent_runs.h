// Agent runs and their numbered events.
//
// A run is one execution of a goal inside a session; everything that happens
// in it is an event numbered 1, 2, 3... per run in insertion order (the unique
// index on (run_id, seq) forbids two events with one number). Finishing a run
// checks the state transition, records the final status and closes the open
// items of its active plan. Stored JSON that does not parse never makes a
// read fail.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/result.h"
#include "common/sqlite.h"
#include "common/time.h"
#include "sessions/store.h"

namespace orvik_runtime::sessions {

struct AgentRunSummary {
  std::string id;
  std::string session_id;
  std::string status;  // canonical, or the stored text when it is no state
  std::optional<std::string> goal;
  std::optional<std::string> user_turn_id;
  std::string created_at;
  std::string updated_at;
  std::optional<std::string> started_at;
  std::optional<std::string> ended_at;
  std::optional<std::string> last_error;
  std::optional<nlohmann::json> active_plan;  // absent when NULL or not JSON
  std::optional<nlohmann::json> trust_meta;   // absent when NULL or not JSON
};

struct AgentRunEvent {
  int64_t seq = 0;
  std::string event_type;  // dotted name such as "agent.plan"
  nlohmann::json payload;
  std::string created_at;
};

struct AgentRunWithEvents {
  AgentRunSummary run;
  std::vector<AgentRunEvent> events;  // ascending seq
};

// Creates a run with a fresh UUID v4 id. `status` is normalised first
// ("INVALID_RUN_STATE: {}" with the status as passed when it is no state or
// alias; nothing is written). Created, updated and (for "running") started
// times are the current "+00:00" creation stamp.
common::Result<AgentRunSummary> create_agent_run_with_status(
    Connection& db, std::string_view session_id, std::optional<std::string_view> goal,
    std::optional<std::string_view> model_info, std::string_view status,
    std::optional<std::string_view> user_turn_id,
    const common::Clock& clock = common::system_clock());

// Appends an event with the next number of the run (1 for the first), the
// payload as compact JSON, and sets the run's `updated_at` to `created_at`.
// Returns the number. The number is taken inside the insert, so writers on
// other connections never get the same one; should the unique index refuse
// it all the same, the insert is tried again a few times with the next one.
common::Result<int64_t> insert_agent_event(Connection& db, std::string_view run_id,
                                           std::string_view event_type,
                                           const nlohmann::json& payload,
                                           std::string_view created_at);

// The run and all its events; "Run not found" when there is no such run.
common::Result<AgentRunWithEvents> load_agent_run(Connection& db, std::string_view run_id);

// Events with seq greater than `after_seq`, ascending. A payload that does not
// parse reads as an empty object.
common::Result<std::vector<AgentRunEvent>> load_agent_run_events_since(Connection& db,
                                                                       std::string_view run_id,
                                                                       int64_t after_seq);

// True when the session has a run whose status is exactly "running" and
// whose trust metadata does not mark it {"hiddenWorker": true}.
common::Result<bool> session_has_live_run(Connection& db, std::string_view session_id);

// Finishes a run: checks the status and the transition from the stored state
// (texts of run_state.h; "Run not found"), sets status, `updated_at` and
// `ended_at` to `ended_at`, and `last_error`. Unless the new state is
// "running", closes the open items of a stored active plan, writes it back and
// appends an "agent.plan" event with it (a failure of that append is ignored).
// A stored plan that cannot be read (not JSON, or nested more than 127
// levels deep) counts as no plan and is left as it is.
common::Result<void> update_agent_run_finished(Connection& db, std::string_view run_id,
                                               std::string_view status,
                                               std::string_view ended_at,
                                               std::optional<std::string_view> error);

// Closes the open items of `plan["plan"]` for the final state: "completed"
// completes pending and in-progress items; "failed" and "cancelled" cancel
// ("canceled") in-progress items. On a change, "stats" is recomputed as
// {"completed", "inProgress", "total"}. Returns whether anything changed.
bool reconcile_finished_plan(nlohmann::json& plan, std::string_view final_status);

// Reads one row of the columns id, session_id, status, goal, user_turn_id,
// created_at, updated_at, started_at, ended_at, last_error, active_plan_json,
// trust_meta_json (in that order).
AgentRunSummary parse_agent_run_summary_row(const common::sqlite::Statement& row);

}  // namespace orvik_runtime::sessions
