#include "engine/worker/service.h"

#include <cstdio>
#include <exception>
#include <mutex>
#include <set>
#include <span>

#include <nlohmann/json.hpp>

#include "common/sqlite.h"
#include "common/text.h"
#include "common/time.h"
#include "common/utf8.h"
#include "core/headless_goal.h"
#include "sessions/lease_wait.h"
#include "sessions/schedule_retry.h"
#include "sessions/schedules.h"
#include "sessions/session_core.h"
#include "sessions/store.h"

namespace orvik_lib::engine::worker::service {
namespace {

namespace common = orvik_runtime::common;
namespace sessions = orvik_runtime::sessions;
namespace headless = orvik_runtime::core::headless_goal;
using orvik_runtime::fail;

std::optional<std::string> non_blank(const std::optional<std::string>& text) {
  if (!text || common::is_blank(*text)) return std::nullopt;
  return text;
}

headless::HeadlessGoalReq goal_request(const std::string& root, const std::string& session_id,
                                       const sessions::ScheduleDefinition& schedule) {
  headless::HeadlessGoalReq req;
  req.workspace_root = root;
  req.session_id = session_id;
  req.goal = sessions::schedule_execution_goal(schedule);
  req.display_message = "[Schedule] " + schedule.name;
  req.source = "worker_schedule";
  req.skill_name = non_blank(schedule.skill_name);
  req.model = non_blank(schedule.model);
  req.reasoning_effort = schedule.reasoning_effort;
  return req;
}

// The first of the schedule's texts that a run would write into JSON or send
// that is not valid UTF-8. Another client may store such bytes; the run
// could neither record nor send them.
std::optional<std::string_view> invalid_text_field(const sessions::ScheduleDefinition& schedule) {
  const std::pair<std::string_view, const std::string*> fields[] = {
      {"name", &schedule.name},
      {"prompt", &schedule.prompt},
      {"skill name", schedule.skill_name ? &*schedule.skill_name : nullptr},
      {"model", &schedule.model},
      {"reasoning effort", schedule.reasoning_effort ? &*schedule.reasoning_effort : nullptr},
  };
  for (const auto& [name, text] : fields) {
    if (text != nullptr && !common::is_valid_utf8(*text)) return name;
  }
  return std::nullopt;
}

// Why a leased schedule is not run at all: a value of the wrong type in its
// row, or a text that is not UTF-8. Nothing when it can run.
std::optional<std::string> reason_not_to_run(const sessions::DueSchedule& leased) {
  if (leased.unreadable) return leased.unreadable;
  if (auto field = invalid_text_field(leased.definition)) {
    return "The schedule's " + std::string(*field) + " is not valid UTF-8 text";
  }
  return std::nullopt;
}

using sessions::lease_end;
using sessions::lease_wait;

// The same for the steps before a run exists (the schedule's turn and the
// run's creation), which stop trying `kRunStartMargin` before the lease
// ends: a run started later would likely outlast the lease, and another
// worker could then lease the same due time and run it again.
sessions::LockWait start_wait(const sessions::DueSchedule& leased, const common::Clock& clock,
                              bool* gave_up_on_lock = nullptr) {
  return sessions::leased_step_wait(leased, lease_end(leased, clock) - kRunStartMargin, clock, gave_up_on_lock);
}

// The same for the end of a schedule's run that did not complete, written
// with its record (its schedule run, the schedule's retry or the lease's
// return), and for the record of an outcome without a run's end: for one
// more lease length after the lease's end, so that a lock that outlasts the
// lease leaves no run or schedule run "running". What they write of the
// schedule applies only while the lease is still this dispatch's own. (A
// completed run's end and record commit within the lease, or the run ends
// failed.)
sessions::LockWait closing_wait(const sessions::DueSchedule& leased, const common::Clock& clock,
                                bool* gave_up_on_lock = nullptr) {
  return sessions::leased_step_wait(
      leased, lease_end(leased, clock) + std::chrono::seconds(sessions::kScheduleLeaseSeconds), clock,
      gave_up_on_lock);
}

// What every step of one dispatch shares.
struct Dispatch {
  const std::string& root;
  const common::CancellationToken& cancel;
  const common::Clock& clock;
};

// How far the handling of one schedule got, so that a failure that escapes
// it can still be recorded.
struct Progress {
  std::optional<std::string> schedule_run_id;
  bool recorded = false;
  // Set when the schedule was gone, or its lease lost, before its turn:
  // nothing of it was run or written.
  bool skipped = false;
  // Set when another client's lock kept the schedule's run from starting
  // until too little of the lease was left: the lock's text. Its lease is
  // given back (see start_wait), and so are those of the schedules after it,
  // which share its lease's end.
  std::optional<std::string> given_back;
};

// Records a run that did not complete for a reason that is not the
// schedule's failure (a stop, or another client's lock that outlasted the
// wait for the store): the schedule run fails with the run's text, but the
// schedule itself only gets its lease back. No failure is counted, no
// back-off set, and a one-time schedule stays due.
Result<void> record_uncounted(sessions::Connection& db, const sessions::DueSchedule& leased,
                              const std::string& schedule_run_id, const std::optional<std::string>& run_id,
                              const std::string& error, const std::string& ended_at) {
  if (auto r = sessions::complete_schedule_run(db, schedule_run_id, run_id, "failed", ended_at, error); !r) {
    return fail(r.error());
  }
  if (auto r = sessions::release_schedule_lease(db, leased); !r) return fail(r.error());
  return {};
}

// Checks the step that moves a schedule on after its run. The schedule's own
// data can keep its outcome from being recorded as usual: an expression or
// zone that no longer computes (the schedule is then released with no next
// run and that error as its `last_error`), or a row that another client
// deleted meanwhile. That is this schedule's failure, listed with the
// others, and the dispatch goes on. Only while the lease is still held has
// the store itself failed, which ends the dispatch.
Result<void> check_moved_on(sessions::Connection& db, const sessions::DueSchedule& leased,
                            const Result<void>& moved, ipc::DispatchDueData& listed) {
  if (moved) return {};
  auto held = sessions::schedule_lease_held(db, leased.definition.id, leased.lease_owner);
  if (!held || *held) return fail(moved.error());
  listed.errors.push_back("schedule:" + leased.definition.id + ":" + moved.error());
  return {};
}

// Writes the outcome of one schedule's run on its schedule run and its
// schedule (which releases the lease), and puts what the result lists for it
// into `listed`. A run that did not complete for a reason that is not the
// schedule's own (`uncounted`) leaves its schedule as it was
// (record_uncounted).
Result<void> write_outcome(sessions::Connection& db, const sessions::DueSchedule& leased,
                           const std::string& schedule_run_id, const Result<headless::HeadlessGoalRes>& outcome,
                           const std::string& ended_at, bool uncounted, ipc::DispatchDueData& listed) {
  const sessions::ScheduleDefinition& schedule = leased.definition;
  if (uncounted && !(outcome && outcome->status == headless::RunStatus::Completed)) {
    const std::string error = outcome ? outcome->error.value_or("automation failed") : outcome.error();
    const std::optional<std::string> run_id = outcome ? std::optional(outcome->run_id) : std::nullopt;
    if (auto r = record_uncounted(db, leased, schedule_run_id, run_id, error, ended_at); !r) return r;
    listed.errors.push_back("schedule:" + schedule.id + ":" + error);
    if (run_id) listed.run_ids.push_back(*run_id);
    return {};
  }
  if (!outcome) {
    const std::string& error = outcome.error();
    if (auto r = sessions::complete_schedule_run(db, schedule_run_id, std::nullopt, "failed", ended_at, error); !r) {
      return fail(r.error());
    }
    listed.errors.push_back("schedule:" + schedule.id + ":" + error);
    const auto moved = sessions::mark_schedule_failure(db, schedule.id, ended_at, leased.lease_owner, error);
    return check_moved_on(db, leased, moved, listed);
  }
  if (outcome->status == headless::RunStatus::Completed) {
    if (auto r = sessions::complete_schedule_run(db, schedule_run_id, outcome->run_id, "completed", ended_at,
                                                 std::nullopt);
        !r) {
      return fail(r.error());
    }
    listed.run_ids.push_back(outcome->run_id);
    const auto moved = sessions::mark_schedule_success(db, schedule, ended_at, leased.lease_owner);
    return check_moved_on(db, leased, moved, listed);
  }
  const std::string error = outcome->error.value_or("automation failed");
  if (auto r = sessions::complete_schedule_run(db, schedule_run_id, outcome->run_id, "failed", ended_at, error);
      !r) {
    return fail(r.error());
  }
  listed.errors.push_back("schedule:" + schedule.id + ":" + error);
  listed.run_ids.push_back(outcome->run_id);
  const auto moved = sessions::mark_schedule_failure(db, schedule.id, ended_at, leased.lease_owner, error);
  return check_moved_on(db, leased, moved, listed);
}

// Says on standard error what a store that stayed locked past the time for
// a run's record leaves as it is.
void say_left_as_it_is(const sessions::DueSchedule& leased, const std::string& schedule_run_id,
                       const std::optional<std::string>& unrecorded_run_id, const std::string& error) {
  std::string left;
  if (unrecorded_run_id) left += "its run " + *unrecorded_run_id + " stays running, ";
  left += "its schedule run " + schedule_run_id + " stays running and the schedule keeps its lease until it runs out";
  std::fprintf(stderr, "[orvik-agentd] schedule %s: the store stayed locked past the time for the run's record (%s): %s\n",
               leased.definition.id.c_str(), error.c_str(), left.c_str());
}

// Records the outcome of one schedule's run where it was not written with
// the run's end: no run was created, or the run's end or that record could
// not be written. The schedule run, the schedule's update and the release
// of its lease are one transaction, so that a finished run is never half
// recorded; while another client holds the store's lock it is tried again
// until one lease length after the lease's end (closing_wait; a stop does
// not cut that short: the stop's own record must land too). Only then is a
// lock a store failure, said on standard error. `uncounted`: the run did not
// complete for a reason that is not the schedule's failure (see
// record_uncounted).
Result<void> record_outcome(const Dispatch& dispatch, const sessions::DueSchedule& leased,
                            const std::string& schedule_run_id,
                            const Result<headless::HeadlessGoalRes>& outcome, bool uncounted,
                            ipc::DispatchDueData& data, Progress& progress) {
  // The run's end, however long the store stays locked after it.
  const std::string ended_at = common::now_utc_seconds(dispatch.clock);
  ipc::DispatchDueData listed;
  auto stored = sessions::write_in_transaction(dispatch.root, closing_wait(leased, dispatch.clock),
                                               [&](sessions::Connection& db) -> Result<void> {
                                                 listed = {};
                                                 return write_outcome(db, leased, schedule_run_id, outcome, ended_at,
                                                                      uncounted, listed);
                                               });
  if (!stored) {
    if (sessions::is_lock_error(stored.error())) say_left_as_it_is(leased, schedule_run_id, std::nullopt, stored.error());
    return stored;
  }
  data.errors.insert(data.errors.end(), listed.errors.begin(), listed.errors.end());
  data.run_ids.insert(data.run_ids.end(), listed.run_ids.begin(), listed.run_ids.end());
  progress.recorded = true;
  return {};
}

// Handles one leased schedule; an error is a store failure that ends the
// whole dispatch.
Result<void> dispatch_one(const Dispatch& dispatch, const sessions::DueSchedule& leased,
                          ipc::DispatchDueData& data, Progress& progress) {
  const sessions::ScheduleDefinition& schedule = leased.definition;
  const std::optional<std::string> not_run = reason_not_to_run(leased);
  std::string session_id;
  // Why the schedule does not run after all, when it does not.
  std::optional<std::string> skipped;
  // Another client may delete, pause or take a schedule while an earlier
  // one runs. The lease and the pause are checked, and the session and the
  // schedule run are written, in one write transaction, so that the row
  // cannot change in between: a schedule that does not run leaves neither
  // behind. It runs the definition as it was leased; only a pause stops it.
  auto turn = sessions::retry_while_locked(start_wait(leased, dispatch.clock),
                                          [&](sessions::LockWaitEnd lock_wait_end) -> Result<void> {
    skipped.reset();
    auto db = sessions::open_session_db(dispatch.root, lock_wait_end);
    if (!db) return fail(db.error());
    auto tx = common::sqlite::Transaction::begin(*db, common::sqlite::TransactionKind::Immediate);
    if (!tx) return fail(tx.error());
    auto lease = sessions::schedule_lease_state(*db, schedule.id, leased.lease_owner);
    if (!lease) return fail(lease.error());
    if (*lease != sessions::LeaseState::Held) {
      skipped = *lease == sessions::LeaseState::Deleted
                    ? "The schedule was deleted before its turn"
                    : "The schedule's lease passed to another owner before its turn";
      return {};
    }
    auto enabled = sessions::schedule_enabled(*db, schedule.id);
    if (!enabled) return fail(enabled.error());
    if (!*enabled) {
      // Paused: it gets its lease back, with the pause kept.
      if (auto r = sessions::release_schedule_lease(*db, leased); !r) return fail(r.error());
      if (auto r = tx->commit(); !r) return fail(r.error());
      skipped = "The schedule was paused before its turn";
      return {};
    }
    // A name that may not be text is not copied into the title.
    const bool name_is_text = !leased.unreadable && common::is_valid_utf8(schedule.name);
    const std::string_view name = name_is_text ? common::trim(schedule.name) : std::string_view();
    const std::string title =
        name.empty() ? std::string("Scheduled task") : "Scheduled task: " + std::string(name);
    auto session = sessions::create_session_with_kind(*db, title, sessions::kSessionKindScheduleRun);
    if (!session) return fail(session.error());
    auto started = sessions::start_schedule_run(*db, schedule.id, common::now_utc_seconds(dispatch.clock));
    if (!started) return fail(started.error());
    if (auto r = tx->commit(); !r) return fail(r.error());
    session_id = session->id;
    progress.schedule_run_id = std::move(*started);
    return {};
  });
  if (!turn) {
    // Nothing was written; the lease goes back with the others'.
    if (sessions::is_lock_error(turn.error())) {
      progress.given_back = turn.error();
      return {};
    }
    return fail(turn.error());
  }
  if (skipped) {
    progress.skipped = true;
    data.errors.push_back("schedule:" + schedule.id + ":" + *skipped);
    return {};
  }

  Result<headless::HeadlessGoalRes> outcome = fail("automation failed");
  bool start_gave_up = false;
  bool steps_gave_up = false;
  bool closing_gave_up = false;
  std::string run_id;
  // A lock that outlasted a wait is not the schedule's failure: before the
  // run exists the lease goes back; afterwards the lock's text is the run's
  // error only when the lock ended the run.
  const auto is_uncounted = [&](const std::string& error) {
    return dispatch.cancel.is_cancelled() || progress.given_back.has_value() ||
           (steps_gave_up && sessions::is_lock_error(error));
  };
  if (not_run) {
    outcome = fail(*not_run);
  } else {
    headless::RunLockWaits waits;
    waits.start = start_wait(leased, dispatch.clock, &start_gave_up);
    waits.steps = lease_wait(leased, dispatch.clock, &steps_gave_up);
    waits.closing = closing_wait(leased, dispatch.clock, &closing_gave_up);
    // The run's record goes into the transaction of its end, so that a run
    // that completes within its lease has its record there too: another
    // worker can never lease its due time while it stands completed
    // without it.
    ipc::DispatchDueData listed;
    bool recorded = false;
    headless::RunEndRecord record;
    record.written = &recorded;
    record.write = [&](sessions::Connection& db, const headless::HeadlessGoalRes& res) -> Result<void> {
      listed = {};
      return write_outcome(db, leased, *progress.schedule_run_id, res, common::now_utc_seconds(dispatch.clock),
                           is_uncounted(res.error.value_or("")), listed);
    };
    outcome = headless::run_headless_goal(goal_request(dispatch.root, session_id, schedule), dispatch.cancel, waits,
                                          &run_id, record);
    if (outcome && recorded) {
      data.errors.insert(data.errors.end(), listed.errors.begin(), listed.errors.end());
      data.run_ids.insert(data.run_ids.end(), listed.run_ids.begin(), listed.run_ids.end());
      progress.recorded = true;
      return {};
    }
  }
  const std::string error = outcome ? outcome->error.value_or("") : outcome.error();
  if (!outcome && closing_gave_up) {
    // Not even the end of the run could be written in the time for its
    // record: the store is failing, and the run and its schedule run stay as
    // they are.
    say_left_as_it_is(leased, *progress.schedule_run_id, run_id, error);
    return fail(error);
  }
  if (!outcome && start_gave_up) progress.given_back = error;
  return record_outcome(dispatch, leased, *progress.schedule_run_id, outcome, is_uncounted(error), data, progress);
}

// The last stop for an exception that escaped the handling of one schedule
// (every library call on the way is meant to answer with an error value):
// the schedule gets a failed schedule run with the exception's text and its
// lease back, like any failed run, and the dispatch goes on.
Result<void> record_escaped(const Dispatch& dispatch, const sessions::DueSchedule& leased,
                            Progress& progress, const std::string& error, ipc::DispatchDueData& data) {
  if (progress.recorded) return {};
  const std::string at = common::now_utc_seconds(dispatch.clock);
  if (!progress.schedule_run_id) {
    auto db = sessions::open_session_db(dispatch.root);
    if (!db) return fail(db.error());
    auto started = sessions::start_schedule_run(*db, leased.definition.id, at);
    if (!started) return fail(started.error());
    progress.schedule_run_id = std::move(*started);
  }
  return record_outcome(dispatch, leased, *progress.schedule_run_id, fail(error), dispatch.cancel.is_cancelled(), data,
                        progress);
}

// Gives the leases of the schedules that a stopped or failed dispatch did not
// reach back at once, instead of after 120 seconds, trying again while
// another client holds the store's lock for as long as the leases last. A
// failure leaves a lease to run out on its own.
void release_leases(const Dispatch& dispatch, std::span<const sessions::DueSchedule> schedules) {
  if (schedules.empty()) return;
  // One dispatch leased them all at once: their leases end together.
  (void)sessions::retry_while_locked(lease_wait(schedules.front(), dispatch.clock),
                                     [&](sessions::LockWaitEnd lock_wait_end) -> Result<void> {
    auto db = sessions::open_session_db(dispatch.root, lock_wait_end);
    if (!db) return fail(db.error());
    auto tx = common::sqlite::Transaction::begin(*db, common::sqlite::TransactionKind::Immediate);
    if (!tx) return fail(tx.error());
    for (const auto& schedule : schedules) {
      // Any other failure is that schedule's alone.
      if (auto r = sessions::release_schedule_lease(*db, schedule); !r && sessions::is_lock_error(r.error())) {
        return r;
      }
    }
    return tx->commit();
  });
}

// A failure of leasing, unless it is the lock wait that a stop cut short:
// then nothing was leased, and the result says that nothing was dispatched.
Result<ipc::DispatchDueData> stopped_or_failed(const common::CancellationToken& cancel, const std::string& error,
                                               const ipc::DispatchDueData& nothing) {
  if (cancel.is_cancelled() && sessions::is_lock_error(error)) return nothing;
  return fail(error);
}

// How many schedules whose next run names no time one dispatch looks at,
// and how many a process remembers having named: beyond them (by id) a
// schedule is not named.
constexpr int64_t kNoTimeListed = 1000;
constexpr size_t kNoTimeRemembered = 1000;

// A stored text as it is shown in a one-line diagnostic: at most 120 bytes,
// escaped as the inside of a JSON string (quotes and control characters
// escaped, NUL as \u0000, bytes that are not UTF-8 replaced), and DEL and
// the C1 controls (U+0080 to U+009F), which JSON leaves as they are,
// escaped the same way, so that nothing in it can act on a terminal.
std::string shown(const std::string& text) {
  constexpr size_t kShown = 120;
  const std::string quoted =
      nlohmann::json(text.substr(0, kShown)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  std::string out;
  out.reserve(quoted.size());
  for (size_t i = 1; i + 1 < quoted.size(); ++i) {
    const auto c = static_cast<unsigned char>(quoted[i]);
    const auto next = static_cast<unsigned char>(quoted[i + 1]);
    if (c == 0x7f || (c == 0xc2 && next >= 0x80 && next <= 0x9f)) {
      const unsigned code = c == 0x7f ? 0x7f : next;
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", code);
      out += escaped;
      if (c == 0xc2) ++i;
      continue;
    }
    out.push_back(quoted[i]);
  }
  return out + (text.size() > kShown ? "..." : "");
}

// Says on standard error, once per process for each schedule and text,
// which schedules have a `next_run_at` that names no time: they are not due
// until another client writes a time there.
void name_next_runs_that_name_no_time(const std::vector<sessions::NextRunNoTime>& found) {
  static std::mutex mutex;
  static std::set<std::string> named;
  std::lock_guard lock(mutex);
  for (const auto& schedule : found) {
    std::string key = schedule.schedule_id;
    key.push_back('\0');
    key += schedule.next_run_at;
    if (named.contains(key)) continue;
    if (named.size() < kNoTimeRemembered) named.insert(std::move(key));
    std::fprintf(stderr,
                 "[orvik-agentd] schedule %s: its next_run_at \"%s\" names no time, so it is not due until it holds"
                 " one (such as 2026-01-01T09:00:00Z)\n",
                 shown(schedule.schedule_id).c_str(), shown(schedule.next_run_at).c_str());
  }
}

}  // namespace

Result<ipc::DispatchDueData> dispatch_due_for_workspace_headless(const std::string& root_path,
                                                                 const std::string& lease_owner,
                                                                 const common::CancellationToken& cancel,
                                                                 const common::Clock& clock) {
  if (auto root = sessions::check_workspace_root(root_path); !root) return fail(root.error());
  // The store file is set up (its creation sequence and repairs) at this
  // dispatch's first open; its other opens use it as it is.
  sessions::StoreSetUpScope set_up_once;
  const Dispatch dispatch{root_path, cancel, clock};
  ipc::DispatchDueData data;
  const std::string now = common::now_utc_seconds(clock);
  std::vector<sessions::DueSchedule> leased;
  {
    // Leasing holds no lease yet: one attempt, whose statements wait for
    // another client's lock SQLite's busy time-out in all, or until a stop;
    // its leases are one transaction, so a failure leaves every schedule as
    // it was, and a stop that cuts the wait short leaves nothing dispatched.
    const sessions::LockWaitEnd lock_wait_end =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(sessions::kBusyTimeoutMs);
    auto db = sessions::open_session_db(root_path, lock_wait_end, &cancel);
    if (!db) return stopped_or_failed(cancel, db.error(), data);
    auto due = sessions::acquire_due_schedules(*db, now, lease_owner, kDispatchLimit);
    if (!due) return stopped_or_failed(cancel, due.error(), data);
    leased = std::move(*due);
    // Only a diagnostic: a failure to list them costs the dispatch nothing.
    if (auto no_time = sessions::next_runs_that_name_no_time(*db, kNoTimeListed)) {
      name_next_runs_that_name_no_time(*no_time);
    }
  }
  uint64_t handled = 0;
  for (size_t i = 0; i < leased.size(); ++i) {
    if (cancel.is_cancelled()) {
      release_leases(dispatch, std::span(leased).subspan(i));
      break;
    }
    Progress progress;
    Result<void> r;
    std::exception_ptr escaped;
    try {
      r = dispatch_one(dispatch, leased[i], data, progress);
    } catch (...) {
      escaped = std::current_exception();
    }
    if (escaped) {
      r = record_escaped(dispatch, leased[i], progress, common::internal_error_text(escaped), data);
    }
    if (!r) {
      // The store failed: the schedules not yet started are due again at
      // once rather than when their leases end.
      release_leases(dispatch, std::span(leased).subspan(i + 1));
      return fail(r.error());
    }
    if (progress.given_back) {
      // Too little of the lease is left for this schedule's run, and so for
      // those after it: they are all due again for the next dispatch, and
      // nothing is counted. (The one in hand already has its lease back when
      // its schedule run was written; releasing it again changes nothing.)
      release_leases(dispatch, std::span(leased).subspan(i));
      for (size_t j = i; j < leased.size(); ++j) {
        if (j > i || !progress.recorded) {
          data.errors.push_back("schedule:" + leased[j].definition.id + ":" + *progress.given_back);
        }
      }
      break;
    }
    if (!progress.skipped) ++handled;
  }
  data.schedules_dispatched = handled;
  data.file_triggers_dispatched = 0;
  return data;
}

}  // namespace orvik_lib::engine::worker::service
