// A headless goal run: one goal becomes one recorded agent run in an existing
// session, without a window. It seeds the run's messages, resolves the model,
// has the run's workflow executed, and ends the run with an assistant
// message, a final status and a closing event.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "common/cancel.h"
#include "common/result.h"
#include "llm/chat_config.h"
#include "sessions/store.h"

namespace orvik_runtime::sessions {
struct AgentRunSummary;
}

namespace orvik_runtime::core::headless_goal {

struct HeadlessGoalReq {
  std::filesystem::path workspace_root;
  std::string session_id;
  std::string goal;
  std::string display_message;
  std::string source;
  std::optional<std::string> skill_name;
  std::optional<std::string> model;
  std::optional<std::string> reasoning_effort;
};

enum class RunStatus { Completed, Failed, Cancelled };

struct HeadlessGoalRes {
  std::string run_id;
  std::optional<std::string> error;  // present exactly for failed and cancelled
  std::optional<std::string> output_text;
  RunStatus status = RunStatus::Completed;
};

// How long the store steps of a run go on trying while another client holds
// the store's lock. By default each step makes one attempt (which waits the
// store's busy time-out by itself).
struct RunLockWaits {
  // The run's creation with its first messages (create_run_and_seed_messages).
  sessions::LockWait start;
  // Every later step: the model choice's event, the workflow's steps, the
  // reading of the answer and the end of a completed run. A successful
  // answer is stored once the lock goes, within it; a step that gives up
  // on the lock ends the run there.
  sessions::LockWait steps;
  // The end of a run that does not complete: its own failure, a stop, or a
  // step that gave up on a lock (the run then ends failed with the lock's
  // text). It may go on after `steps` has run out, so that no run is left
  // "running".
  sessions::LockWait closing;
};

// What a caller records of a run's outcome, written in the same transaction
// as the run's end (its assistant message, final status and closing event),
// so that the two land together: `write` is given the result that the run
// returns. A failure of `write` undoes only what it wrote (a savepoint): the
// run's end is committed all the same, and `written` stays false.
struct RunEndRecord {
  std::function<Result<void>(sessions::Connection&, const HeadlessGoalRes&)> write;
  // Raised once the run's end has been committed with the record.
  bool* written = nullptr;
};

// Runs the goal to its recorded end. An error text means the run was not
// created, or its end could not be recorded (it then stays "running";
// `created_run_id`, when given, holds its id once it exists). Cancelling
// `cancel` makes the run's model call, or a skill step not yet started, end
// with "CANCELED": the run then ends "cancelled"; it cuts no wait for the
// store's lock short. An exception from a library ends a created run as
// failed with "INTERNAL_ERROR: {}". A step that gives up on a lock (raising
// its wait's `gave_up_on_lock`), the reading of the answer and a completed
// run's end too, ends the run there as failed with the store's text
// ("database is locked"), recorded as `waits.closing` allows: nothing of the
// run is done after it. `record`, when it has a `write`, goes into the
// transaction of the run's end.
Result<HeadlessGoalRes> run_headless_goal(const HeadlessGoalReq& request,
                                          const common::CancellationToken& cancel = common::CancellationToken{},
                                          const RunLockWaits& waits = RunLockWaits{},
                                          std::string* created_run_id = nullptr,
                                          const RunEndRecord& record = RunEndRecord{});

// Creates the "running" run and stores the user and run messages and the
// "agent.state" event, all in one write transaction: a failure leaves none
// of them behind. While another client holds the store's lock it is tried
// again as `wait` allows. "Session not found" / "SESSION_BUSY: ..." / store
// text; a request text that is not valid UTF-8 fails with "The run's {} is
// not valid UTF-8 text" before anything is written.
Result<sessions::AgentRunSummary> create_run_and_seed_messages(const HeadlessGoalReq& request,
                                                               const sessions::LockWait& wait = sessions::LockWait{});

// The model settings file (created with defaults when missing), resolved.
// A file that does not read fails with its message ("Failed to parse
// global_llm_settings.json"); the reader's own text goes to standard error
// as "[BACKEND] <message>: <text>".
Result<llm::LlmChatConfig> load_chat_config();

// The request's model (the part after its last ':') and reasoning effort,
// when given and not blank, replace the configured ones.
llm::LlmChatConfig apply_chat_overrides(llm::LlmChatConfig config, const HeadlessGoalReq& request);

// Stores "agent.model.selected", tried again as `wait` allows while the
// store is locked. A failure of the event's own write is ignored; the
// step's failure (a store that does not open, a lock that outlasted `wait`)
// is returned: the run ignores the first and ends at the second.
Result<void> record_model_selected_event(const HeadlessGoalReq& request, const std::string& run_id,
                                         const std::string& model,
                                         const sessions::LockWait& wait = sessions::LockWait{});

// The goal handed to the workflow: the request's goal, or with a skill named,
// the skill step's result ("CANCELED" when cancelled before it starts).
Result<std::string> resolve_execution_goal(const HeadlessGoalReq& request,
                                           const common::CancellationToken& cancel = common::CancellationToken{});

// Ends the run after its workflow: completed with the answer of "task_main",
// or through finalize_failure (with `closing`) when the workflow returned an
// error. Both store the assistant message, the final status and
// "agent.run.finished" in one transaction (with `record`), tried again while
// another client holds the store's lock: a completed run as `wait` allows,
// and when the lock outlasts that, the run ends failed with the lock's text
// instead, as `closing` allows. When that fails too, the run stays
// "running" and the store's text is returned. The answer is read as `wait`
// allows; a lock that outlasts that does not give the run the answer
// "Automation completed.": the run ends failed with the lock's text, as
// `closing` allows.
Result<HeadlessGoalRes> finalize_run(const HeadlessGoalReq& request, const std::string& run_id,
                                     const std::string& model,
                                     const Result<uint64_t>& workflow_result,
                                     const sessions::LockWait& wait = sessions::LockWait{},
                                     const sessions::LockWait& closing = sessions::LockWait{},
                                     const RunEndRecord& record = RunEndRecord{});

// Ends the run as "cancelled" (error exactly "CANCELED") or "failed"; its
// nodes still "running" end "failed" with the same error, in the same
// transaction (with `record`).
Result<HeadlessGoalRes> finalize_failure(const HeadlessGoalReq& request, const std::string& run_id,
                                         const std::string& error,
                                         const std::optional<std::string>& model,
                                         const sessions::LockWait& wait = sessions::LockWait{},
                                         const RunEndRecord& record = RunEndRecord{});

// The current UTC time with whole seconds and "Z".
std::string now_iso();

}  // namespace orvik_runtime::core::headless_goal
