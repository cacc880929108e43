#include "core/headless_goal.h"

#include <cstdio>
#include <exception>

#include <nlohmann/json.hpp>

#include "agent/skill_activation.h"
#include "common/sqlite.h"
#include "common/text.h"
#include "common/time.h"
#include "common/utf8.h"
#include "core/workflow_node_executor.h"
#include "core/workflow_runtime.h"
#include "llm/global_settings.h"
#include "sessions/agent_runs.h"
#include "sessions/session_core.h"
#include "sessions/session_messages.h"
#include "sessions/store.h"
#include "sessions/workflow.h"

namespace orvik_runtime::core::headless_goal {
namespace {

using nlohmann::json;

constexpr std::string_view kCanceled = "CANCELED";
constexpr std::string_view kCompletedFallback = "Automation completed.";

// The JSON string literal of a text that is valid UTF-8 (checked before a
// run is created, so this cannot fail for the request's own texts).
Result<std::string> json_string(const std::string& text) {
  try {
    return json(text).dump();
  } catch (const std::exception& e) {
    return fail(std::string("cannot write JSON: ") + e.what());
  }
}

// The first of the request's texts that is not valid UTF-8: such a text can
// be stored, but never written into the run's JSON records or sent.
std::optional<std::string_view> invalid_text_field(const HeadlessGoalReq& request) {
  const std::pair<std::string_view, const std::string*> fields[] = {
      {"goal", &request.goal},
      {"display message", &request.display_message},
      {"source", &request.source},
      {"skill name", request.skill_name ? &*request.skill_name : nullptr},
      {"model", request.model ? &*request.model : nullptr},
      {"reasoning effort", request.reasoning_effort ? &*request.reasoning_effort : nullptr},
  };
  for (const auto& [name, text] : fields) {
    if (text != nullptr && !common::is_valid_utf8(*text)) return name;
  }
  return std::nullopt;
}

Result<void> store_message(sessions::Connection& db, const HeadlessGoalReq& request,
                           std::string role, std::string content, const std::string& at,
                           std::optional<std::string> display_message,
                           std::optional<std::string> model) {
  sessions::NewSessionMessage message;
  message.session_id = request.session_id;
  message.role = std::move(role);
  message.content = std::move(content);
  message.created_at = at;
  message.display_message = std::move(display_message);
  message.model = std::move(model);
  return sessions::insert_message_inner(db, message, std::nullopt);
}

// The answer of "task_main" from its latest checkpoint, when it has one that
// is not blank, else "Automation completed." (also when it cannot be read).
// It is read again as `wait` allows while another client's lock keeps the
// read out; a lock that outlasts that is returned, never turned into that
// other answer.
Result<std::string> final_answer_text(const HeadlessGoalReq& request, const std::string& run_id,
                                      const sessions::LockWait& wait) {
  auto snapshot = workflow_runtime::load_restore_snapshot_for_node(request.workspace_root, run_id, "task_main", wait);
  if (!snapshot) {
    if (sessions::is_lock_error(snapshot.error())) return fail(snapshot.error());
    return std::string(kCompletedFallback);
  }
  if (!*snapshot) return std::string(kCompletedFallback);
  const json& value = **snapshot;
  if (!value.is_object()) return std::string(kCompletedFallback);
  auto output = value.find("output");
  if (output == value.end() || !output->is_object()) return std::string(kCompletedFallback);
  auto text = output->find("text");
  if (text == output->end() || !text->is_string()) return std::string(kCompletedFallback);
  const auto& answer = text->get_ref<const std::string&>();
  if (common::is_blank(answer)) return std::string(kCompletedFallback);
  return answer;
}

// Ends the run's nodes that are still "running" (a node whose end a lock or
// an exception kept from being stored) as failed with the run's error.
Result<void> fail_running_nodes(sessions::Connection& db, const std::string& run_id, const std::string& error,
                                const std::string& at) {
  auto graph = sessions::load_workflow_graph(db, run_id);
  if (!graph) return fail(graph.error());
  if (!*graph) return {};
  for (const sessions::WorkflowNode& node : (*graph)->nodes) {
    if (node.status != "running") continue;
    if (auto r = workflow_runtime::workflow_node_executor::record_node_failure(db, run_id, node.node_id, error, at);
        !r) {
      return r;
    }
  }
  return {};
}

// The status stored for a run that ended so.
std::string status_text(RunStatus status) {
  switch (status) {
    case RunStatus::Completed: return "completed";
    case RunStatus::Cancelled: return "cancelled";
    case RunStatus::Failed: break;
  }
  return "failed";
}

// Writes the caller's record inside the run's end, in a savepoint: its
// failure undoes what it wrote and nothing else. Whether it was written; an
// error only when the savepoint itself fails.
Result<bool> write_record(sessions::Connection& db, const RunEndRecord& record, const HeadlessGoalRes& res) {
  if (!record.write) return false;
  if (auto r = db.exec("SAVEPOINT run_end_record"); !r) return fail(r.error());
  const bool written = record.write(db, res).has_value();
  if (!written) {
    if (auto r = db.exec("ROLLBACK TO run_end_record"); !r) return fail(r.error());
  }
  if (auto r = db.exec("RELEASE run_end_record"); !r) return fail(r.error());
  return written;
}

// Records the run's end as `res` says: the assistant message, the final
// status and the closing event "agent.run.finished" (and for a run that did
// not complete, the failure of its nodes still running), with the caller's
// `record`, in one transaction, so that a run never ends without its
// message, its closing event or the caller's record of it. While another
// client holds the store's lock it is tried again as `wait` allows; on a
// failure the run stays "running" and the store's text is returned.
Result<void> record_run_end(const HeadlessGoalReq& request, const HeadlessGoalRes& res, const std::string& at,
                            const std::optional<std::string>& model, const json& finished,
                            const sessions::LockWait& wait, const RunEndRecord& record) {
  bool recorded = false;
  auto stored = sessions::write_in_transaction(request.workspace_root, wait, [&](sessions::Connection& db) -> Result<void> {
    recorded = false;
    if (res.error) {
      if (auto r = fail_running_nodes(db, res.run_id, *res.error, at); !r) return r;
    }
    if (auto r = store_message(db, request, "assistant", res.output_text.value_or(""), at, std::nullopt, model); !r) {
      return fail(r.error());
    }
    if (auto r = sessions::update_agent_run_finished(db, res.run_id, status_text(res.status), at, res.error); !r) {
      return fail(r.error());
    }
    if (auto r = sessions::insert_agent_event(db, res.run_id, "agent.run.finished", finished, at); !r) {
      return fail(r.error());
    }
    auto written = write_record(db, record, res);
    if (!written) return fail(written.error());
    recorded = *written;
    return {};
  });
  if (stored && record.written != nullptr) *record.written = recorded;
  return stored;
}

}  // namespace

std::string now_iso() { return common::now_utc_seconds(); }

Result<sessions::AgentRunSummary> create_run_and_seed_messages(const HeadlessGoalReq& request,
                                                               const sessions::LockWait& wait) {
  if (auto field = invalid_text_field(request)) {
    return fail("The run's " + std::string(*field) + " is not valid UTF-8 text");
  }
  std::optional<sessions::AgentRunSummary> created;
  auto stored = sessions::write_in_transaction(request.workspace_root, wait, [&](sessions::Connection& db) -> Result<void> {
    created.reset();
    auto exists = sessions::session_exists(db, request.session_id);
    if (!exists) return fail(exists.error());
    if (!*exists) return fail("Session not found");
    auto busy = sessions::session_has_live_run(db, request.session_id);
    if (!busy) return fail(busy.error());
    if (*busy) return fail("SESSION_BUSY: the session already has a turn in flight");

    auto run = sessions::create_agent_run_with_status(db, request.session_id, request.goal,
                                                      std::nullopt, "running", std::nullopt);
    if (!run) return fail(run.error());
    const std::string at = now_iso();
    if (auto r = store_message(db, request, "user", request.goal, at, request.display_message,
                               std::nullopt);
        !r) {
      return fail(r.error());
    }
    // "goal" before "runId": this record keeps its declared order.
    auto goal_json = json_string(request.goal);
    if (!goal_json) return fail(goal_json.error());
    auto run_id_json = json_string(run->id);
    if (!run_id_json) return fail(run_id_json.error());
    const std::string run_content = "{\"goal\":" + *goal_json + ",\"runId\":" + *run_id_json + "}";
    if (auto r = store_message(db, request, "run", run_content, at, std::nullopt, std::nullopt); !r) {
      return fail(r.error());
    }
    (void)sessions::insert_agent_event(db, run->id, "agent.state",
                                       json{{"message", "agent.status.processingRequest"},
                                            {"source", request.source},
                                            {"state", "running"}},
                                       at);
    created = std::move(*run);
    return {};
  });
  if (!stored) return fail(stored.error());
  return std::move(*created);
}

Result<llm::LlmChatConfig> load_chat_config() {
  auto settings = llm::load_or_init_global_llm_settings();
  if (!settings) {
    // The run keeps the message alone; what the reader found wrong in the
    // file is said on standard error.
    if (settings.error().cause) {
      std::fprintf(stderr, "[BACKEND] %s: %s\n", settings.error().message.c_str(), settings.error().cause->c_str());
    }
    return fail(settings.error().message);
  }
  return llm::resolve_chat_config(settings->llm);
}

llm::LlmChatConfig apply_chat_overrides(llm::LlmChatConfig config, const HeadlessGoalReq& request) {
  if (request.model) {
    const std::string_view trimmed = common::trim(*request.model);
    if (!trimmed.empty()) {
      const size_t colon = trimmed.rfind(':');
      const std::string_view name =
          common::trim(colon == std::string_view::npos ? trimmed : trimmed.substr(colon + 1));
      if (!name.empty()) config.model = std::string(name);
    }
  }
  if (request.reasoning_effort) {
    const std::string_view effort = common::trim(*request.reasoning_effort);
    if (!effort.empty()) config.reasoning_effort = std::string(effort);
  }
  return config;
}

Result<void> record_model_selected_event(const HeadlessGoalReq& request, const std::string& run_id,
                                         const std::string& model, const sessions::LockWait& wait) {
  const std::string at = now_iso();
  return sessions::write_in_transaction(request.workspace_root, wait, [&](sessions::Connection& db) -> Result<void> {
    (void)sessions::insert_agent_event(db, run_id, "agent.model.selected", json{{"model", model}}, at);
    return {};
  });
}

Result<std::string> resolve_execution_goal(const HeadlessGoalReq& request,
                                           const common::CancellationToken& cancel) {
  if (!request.skill_name || common::is_blank(*request.skill_name)) return request.goal;
  // Installing a skill's requirements can take long; a run cancelled before
  // it starts ends at once.
  if (cancel.is_cancelled()) return fail(std::string(kCanceled));
  return agent::skill_activation::skill_execution_goal(std::string(common::trim(*request.skill_name)),
                                                       request.goal);
}

Result<HeadlessGoalRes> finalize_failure(const HeadlessGoalReq& request, const std::string& run_id,
                                         const std::string& error,
                                         const std::optional<std::string>& model,
                                         const sessions::LockWait& wait, const RunEndRecord& record) {
  const std::string at = now_iso();
  const bool cancelled = error == kCanceled;
  HeadlessGoalRes res;
  res.run_id = run_id;
  res.error = error;
  res.status = cancelled ? RunStatus::Cancelled : RunStatus::Failed;
  if (cancelled) {
    res.output_text = "Automation cancelled.";
  } else if (const std::string_view trimmed = common::trim(error); !trimmed.empty()) {
    res.output_text = "Automation failed: " + std::string(trimmed);
  } else {
    res.output_text = "Automation failed.";
  }
  const std::string status = status_text(res.status);
  if (auto r = record_run_end(request, res, at, model,
                              json{{"endedAt", at}, {"error", error}, {"source", request.source}, {"status", status}},
                              wait, record);
      !r) {
    return fail(r.error());
  }
  return res;
}

Result<HeadlessGoalRes> finalize_run(const HeadlessGoalReq& request, const std::string& run_id,
                                     const std::string& model,
                                     const Result<uint64_t>& workflow_result,
                                     const sessions::LockWait& wait, const sessions::LockWait& closing,
                                     const RunEndRecord& record) {
  if (!workflow_result) return finalize_failure(request, run_id, workflow_result.error(), model, closing, record);
  const std::string at = now_iso();
  // Read before the write. A read waits for another client's lock only when
  // its open must set the store up again (the file replaced, its schema
  // changed) or that client keeps readers out; a lock that outlasts the
  // step's time ends the run there, as at any other step.
  auto final_text = final_answer_text(request, run_id, wait);
  if (!final_text) return finalize_failure(request, run_id, final_text.error(), model, closing, record);
  HeadlessGoalRes res;
  res.run_id = run_id;
  res.output_text = std::move(*final_text);
  res.status = RunStatus::Completed;
  if (auto r = record_run_end(request, res, at, model,
                              json{{"completedNodes", *workflow_result},
                                   {"endedAt", at},
                                   {"source", request.source},
                                   {"status", "completed"}},
                              wait, record);
      !r) {
    // Stored later, the run could complete after its lease, when another
    // worker may run the same due time: the lock ends it instead.
    if (sessions::is_lock_error(r.error())) return finalize_failure(request, run_id, r.error(), model, closing, record);
    return fail(r.error());
  }
  return res;
}

namespace {

// Everything of a run after its creation; an error text means that its end
// could not be recorded. A step that gives up on a lock ends the run there:
// its wait was the time the run may go on (a lease's), and nothing of the
// run is done after it.
Result<HeadlessGoalRes> run_created(const HeadlessGoalReq& request, const std::string& run_id,
                                    const common::CancellationToken& cancel, const RunLockWaits& waits,
                                    const RunEndRecord& record) {
  auto config = load_chat_config();
  if (!config) {
    return finalize_failure(request, run_id, "LLM_CONFIG_ERROR: " + config.error(), std::nullopt, waits.closing,
                            record);
  }
  const llm::LlmChatConfig chosen = apply_chat_overrides(std::move(*config), request);
  // The event alone may be lost; a lock that outlasted the step's wait ends
  // the run, as at every other step.
  if (auto r = record_model_selected_event(request, run_id, chosen.model, waits.steps);
      !r && sessions::is_lock_error(r.error())) {
    return finalize_failure(request, run_id, r.error(), chosen.model, waits.closing, record);
  }

  auto goal = resolve_execution_goal(request, cancel);
  if (!goal) return finalize_failure(request, run_id, goal.error(), chosen.model, waits.closing, record);

  const Result<uint64_t> executed = workflow_runtime::execute_workflow_for_run_with_options(
      request.workspace_root, run_id, *goal, chosen, cancel, waits.steps);
  return finalize_run(request, run_id, chosen.model, executed, waits.steps, waits.closing, record);
}

}  // namespace

Result<HeadlessGoalRes> run_headless_goal(const HeadlessGoalReq& request,
                                          const common::CancellationToken& cancel,
                                          const RunLockWaits& waits, std::string* created_run_id,
                                          const RunEndRecord& record) {
  auto run = create_run_and_seed_messages(request, waits.start);
  if (!run) return fail(run.error());
  const std::string run_id = run->id;
  if (created_run_id != nullptr) *created_run_id = run_id;
  // Nothing that a library throws may leave a run "running": an exception
  // ends the run as failed with its text, like any other error.
  std::exception_ptr escaped;
  try {
    return run_created(request, run_id, cancel, waits, record);
  } catch (...) {
    escaped = std::current_exception();
  }
  const std::string error = common::internal_error_text(escaped);
  try {
    return finalize_failure(request, run_id, error, std::nullopt, waits.closing, record);
  } catch (...) {
    return fail(error);
  }
}

}  // namespace orvik_runtime::core::headless_goal
