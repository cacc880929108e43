#include "engine/worker/service.h"

#include "common/text.h"
#include "common/time.h"
#include "core/headless_goal.h"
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

// Handles one leased schedule; an error is a store failure that ends the
// whole dispatch.
Result<void> dispatch_one(const std::string& root, const sessions::DueSchedule& leased,
                          ipc::DispatchDueData& data) {
  const sessions::ScheduleDefinition& schedule = leased.definition;
  std::string session_id;
  {
    auto db = sessions::open_session_db(root);
    if (!db) return fail(db.error());
    const std::string_view name = common::trim(schedule.name);
    const std::string title =
        name.empty() ? std::string("Scheduled task") : "Scheduled task: " + std::string(name);
    auto session = sessions::create_session_with_kind(*db, title, sessions::kSessionKindScheduleRun);
    if (!session) return fail(session.error());
    session_id = session->id;
  }
  std::string schedule_run_id;
  {
    const std::string started_at = common::now_utc_seconds();
    auto db = sessions::open_session_db(root);
    if (!db) return fail(db.error());
    auto started = sessions::start_schedule_run(*db, schedule.id, started_at);
    if (!started) return fail(started.error());
    schedule_run_id = std::move(*started);
  }

  const auto outcome = headless::run_headless_goal(goal_request(root, session_id, schedule));

  const std::string ended_at = common::now_utc_seconds();
  auto db = sessions::open_session_db(root);
  if (!db) return fail(db.error());
  if (!outcome) {
    const std::string& error = outcome.error();
    if (auto r = sessions::complete_schedule_run(*db, schedule_run_id, std::nullopt, "failed",
                                                 ended_at, error);
        !r) {
      return fail(r.error());
    }
    if (auto r = sessions::mark_schedule_failure(*db, schedule.id, ended_at, leased.lease_owner,
                                                 error);
        !r) {
      return fail(r.error());
    }
    data.errors.push_back("schedule:" + schedule.id + ":" + error);
    return {};
  }
  if (outcome->status == headless::RunStatus::Completed) {
    if (auto r = sessions::complete_schedule_run(*db, schedule_run_id, outcome->run_id, "completed",
                                                 ended_at, std::nullopt);
        !r) {
      return fail(r.error());
    }
    if (auto r = sessions::mark_schedule_success(*db, schedule, ended_at, leased.lease_owner); !r) {
      return fail(r.error());
    }
    data.run_ids.push_back(outcome->run_id);
    return {};
  }
  const std::string error = outcome->error.value_or("automation failed");
  if (auto r = sessions::complete_schedule_run(*db, schedule_run_id, outcome->run_id, "failed",
                                               ended_at, error);
      !r) {
    return fail(r.error());
  }
  if (auto r = sessions::mark_schedule_failure(*db, schedule.id, ended_at, leased.lease_owner, error);
      !r) {
    return fail(r.error());
  }
  data.errors.push_back("schedule:" + schedule.id + ":" + error);
  data.run_ids.push_back(outcome->run_id);
  return {};
}

}  // namespace

Result<ipc::DispatchDueData> dispatch_due_for_workspace_headless(const std::string& root_path,
                                                                 const std::string& lease_owner) {
  ipc::DispatchDueData data;
  const std::string now = common::now_utc_seconds();
  std::vector<sessions::DueSchedule> leased;
  {
    auto db = sessions::open_session_db(root_path);
    if (!db) return fail(db.error());
    auto due = sessions::acquire_due_schedules(*db, now, lease_owner, kDispatchLimit);
    if (!due) return fail(due.error());
    leased = std::move(*due);
  }
  uint64_t handled = 0;
  for (const auto& schedule : leased) {
    if (auto r = dispatch_one(root_path, schedule, data); !r) return fail(r.error());
    ++handled;
  }
  data.schedules_dispatched = handled;
  data.file_triggers_dispatched = 0;
  return data;
}

}  // namespace orvik_lib::engine::worker::service
