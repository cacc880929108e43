/*
 * Runs one workflow node between two store transactions. The first marks the node running and
 * writes its start checkpoint and event. The node's work then runs with no store connection held,
 * and the second transaction writes its completed or failed state, checkpoint and events. A task
 * node's work is either the canned test output or one chat call built from task_prompt and
 * build_task_input_items, whose response task_output reshapes into {text, reasoningSummary,
 * usage}; any other node type completes at once with a fixed output. A node's own error is
 * returned only after record_node_failure has stored it.
 */
#include "core/workflow_node_executor.h"

#include "agent/served_prompt_strings.h"
#include "common/cancel.h"
#include "common/text.h"
#include "core/workflow_runtime.h"
#include "llm/chat.h"
#include "privacy/restore.h"
#include "sessions/agent_runs.h"
#include "sessions/store.h"
#include "sessions/workflow.h"

namespace orvik_runtime::core::workflow_runtime::workflow_node_executor {
namespace {

using nlohmann::json;
using agent::served_prompt_strings::PromptStrings;

// An absent count becomes JSON null rather than being dropped, so every usage object carries all
// three keys.
json optional_count(const std::optional<uint32_t>& count) {
  return count ? json(*count) : json(nullptr);
}

// Shapes a chat response as a task node's output: usage is null when the response has none, else
// an object whose three counts are each a number or null; reasoningSummary is null when absent.
json task_output(const llm::LlmChatResponse& response) {
  json usage = nullptr;
  if (response.usage) {
    usage = json{{"inputTokens", optional_count(response.usage->input_tokens)},
                 {"outputTokens", optional_count(response.usage->output_tokens)},
                 {"totalTokens", optional_count(response.usage->total_tokens)}};
  }
  return json{{"text", response.text},
              {"reasoningSummary",
               response.reasoning_summary ? json(*response.reasoning_summary) : json(nullptr)},
              {"usage", usage}};
}

// A task node's answer: its output, and what held the restore of its text
// back, when a size limit did.
struct TaskAnswer {
  json output;
  std::optional<privacy::RestoreStop> restore_stop;
};

Result<TaskAnswer> call_model(const llm::UniversalRequestCorrelation& correlation,
                              const sessions::WorkflowNode& node, std::string_view goal,
                              const llm::LlmChatConfig& config, const common::CancellationToken& cancel) {
  // Checked before any prompt is built, so a run already cancelled sends no request; cancellation
  // during the request is left to chat_completions, which gets the same token.
  if (cancel.is_cancelled()) return fail("CANCELED");
  const std::string prompt = task_prompt(node, goal);
  // The served strings are taken for the configured base address; build_task_input_items passes
  // kDefaultSystemPrompt as the fallback when asking them for the system prompt.
  const auto strings = PromptStrings::snapshot(config.base_url);
  const auto items = build_task_input_items(prompt, strings);
  llm::LlmChatRequestOptions options;
  options.correlation = correlation;
  // The empty third argument carries no tools; the correlation comes from the caller unchanged.
  auto response = llm::chat_completions(config, items, {}, std::move(options), cancel);
  if (!response) return fail(response.error());
  // A failed call returns its error text unchanged, and run_single_node then records it as the
  // node's failure.
  return TaskAnswer{task_output(*response), response->restore_stop};
}

// Payload of kRestoreStoppedEvent, built from the stop's byte limit and the count of placeholders
// still in the text.
json restore_stopped_payload(std::string_view node_id, const privacy::RestoreStop& stop) {
  return json{{"nodeId", node_id}, {"limitBytes", stop.limit_bytes}, {"placeholdersLeft", stop.placeholders_left}};
}

}  // namespace

// Example: config {"prompt":"Summarise"} gives "Summarise"; a blank prompt such as "   ", a
// non-string prompt, a non-object config or no such key all give the goal. A chosen prompt is
// returned untrimmed.
std::string task_prompt(const sessions::WorkflowNode& node, std::string_view goal) {
  if (node.config.is_object()) {
    auto it = node.config.find("prompt");
    if (it != node.config.end() && it->is_string()) {
      const auto& prompt = it->get_ref<const std::string&>();
      if (!common::is_blank(prompt)) return prompt;
    }
  }
  return std::string(goal);
}

std::vector<json> build_task_input_items(std::string_view prompt, const PromptStrings& strings) {
  return {
      json{{"type", "message"},
           {"role", "system"},
           {"content", strings.get(kSystemPromptName, kDefaultSystemPrompt)}},
      json{{"type", "message"}, {"role", "user"}, {"content", std::string(prompt)}},
  };
}

// Only a JSON boolean true forces the failure; the string "true" or the number 1 does not.
// Otherwise the output has task_output's keys, with the prompt after "TEST_EXECUTED: " and all
// counts zero, so edge conditions see the same shape as in a real call.
Result<json> execute_task_node_stub(std::string_view goal, const sessions::WorkflowNode& node) {
  if (node.config.is_object()) {
    auto it = node.config.find("forceFailure");
    if (it != node.config.end() && it->is_boolean() && it->get<bool>()) {
      return fail("TEST_FORCED_FAILURE");
    }
  }
  return json{{"text", "TEST_EXECUTED: " + task_prompt(node, goal)},
              {"reasoningSummary", "test-mode"},
              {"usage", json{{"inputTokens", 0}, {"outputTokens", 0}, {"totalTokens", 0}}}};
}

Result<void> record_node_failure(sessions::Connection& db, std::string_view run_id, std::string_view node_id,
                                 const std::string& error, const std::string& at) {
  // The error text becomes the node's stored output under "error"; no start time is passed, only
  // `at` as the end.
  auto state = sessions::update_workflow_node_state(db, run_id, node_id, "failed", json{{"error", error}},
                                                    std::nullopt, at);
  if (!state) return fail(state.error());
  // Checkpoint and event failures do not stop the record.
  (void)sessions::insert_run_checkpoint(db, run_id, node_id, json{{"status", "failed"}, {"error", error}}, at);
  (void)sessions::insert_agent_event(db, run_id, "workflow.node.failed", json{{"nodeId", node_id}, {"error", error}},
                                     at);
  return {};
}

Result<json> run_single_node(llm::UniversalRequestCorrelation correlation,
                             const std::filesystem::path& workspace_root, std::string_view run_id,
                             const sessions::WorkflowNode& node, std::string_view goal,
                             const llm::LlmChatConfig& config, bool test_mode,
                             const common::CancellationToken& cancel, const sessions::LockWait& wait) {
  // Each timestamp is taken once, outside its transaction, so every retry under `wait` writes the
  // same start time.
  const std::string started_at = now_iso();
  auto started = sessions::write_in_transaction(workspace_root, wait, [&](sessions::Connection& db) -> Result<void> {
    auto state = sessions::update_workflow_node_state(db, run_id, node.node_id, "running", std::nullopt,
                                                      started_at, std::nullopt);
    if (!state) return fail(state.error());
    // Checkpoint and event failures do not stop the node.
    (void)sessions::insert_run_checkpoint(
        db, run_id, node.node_id,
        json{{"status", "running"}, {"nodeType", node.node_type}, {"config", node.config}}, started_at);
    (void)sessions::insert_agent_event(db, run_id, "workflow.node.started",
                                       json{{"nodeId", node.node_id}, {"type", node.node_type}}, started_at);
    return {};
  });
  // A failed start returns before any work, so a node's work never runs without its running state
  // stored.
  if (!started) return fail(started.error());

  Result<json> result;
  std::optional<privacy::RestoreStop> restore_stop;
  // test_mode is only consulted for task nodes; other node types take the same branch either way.
  if (node.node_type == "task" && test_mode) {
    result = execute_task_node_stub(goal, node);
  } else if (node.node_type == "task") {
    auto answer = call_model(correlation, node, goal, config, cancel);
    if (answer) {
      result = std::move(answer->output);
      restore_stop = answer->restore_stop;
    } else {
      result = fail(std::move(answer.error()));
    }
  } else {
    // Any type other than "task" is not executed but still ends as completed with this output, so
    // its outgoing edge conditions are tested against {"status":"skipped-non-task"}.
    result = json{{"status", "skipped-non-task"}};
  }

  // The node's end, the model's answer with it: stored once the store is
  // free again, for as long as `wait` allows.
  const std::string ended_at = now_iso();
  // Both outcomes are stored in this one transaction: a success writes completion, a failure goes
  // through record_node_failure, whose success lets the transaction succeed.
  auto ended = sessions::write_in_transaction(workspace_root, wait, [&](sessions::Connection& db) -> Result<void> {
    if (result) {
      auto state = sessions::update_workflow_node_state(db, run_id, node.node_id, "completed", *result,
                                                        std::nullopt, ended_at);
      if (!state) return fail(state.error());
      (void)sessions::insert_run_checkpoint(db, run_id, node.node_id,
                                            json{{"status", "completed"}, {"output", *result}}, ended_at);
      // Only a real model answer can carry a stop; the test stub and non-task outputs leave it
      // empty.
      if (restore_stop) {
        (void)sessions::insert_agent_event(db, run_id, kRestoreStoppedEvent,
                                           restore_stopped_payload(node.node_id, *restore_stop), ended_at);
      }
      (void)sessions::insert_agent_event(db, run_id, "workflow.node.completed",
                                         json{{"nodeId", node.node_id}, {"output", *result}}, ended_at);
      return {};
    }
    return record_node_failure(db, run_id, node.node_id, result.error(), ended_at);
  });
  // When the end cannot be stored, the store error replaces the node's own result, so even a
  // successful model answer is then not returned.
  if (!ended) return fail(ended.error());
  // Either the node's output or, after its failure was stored, the node's error text.
  return result;
}

}  // namespace orvik_runtime::core::workflow_runtime::workflow_node_executor
