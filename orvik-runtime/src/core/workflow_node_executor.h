// Execution of one workflow node: its "running" state, start checkpoint and
// event; one model call for a task node (a system item, a user item, no
// tools); then its final state, checkpoint and event.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/cancel.h"
#include "common/result.h"
#include "llm/chat_config.h"
#include "sessions/store.h"

namespace orvik_runtime::agent::served_prompt_strings {
class PromptStrings;
}
namespace orvik_runtime::sessions {
struct WorkflowNode;
}

namespace orvik_runtime::core::workflow_runtime::workflow_node_executor {

inline constexpr std::string_view kSystemPromptName = "workflowNode.system";
inline constexpr std::string_view kDefaultSystemPrompt = "Execute this workflow node safely.";

// The event of a task node whose answer a size limit kept from being restored
// whole: {"limitBytes","nodeId","placeholdersLeft"}. The node completes all
// the same, its output's "text" keeping the placeholders left.
inline constexpr std::string_view kRestoreStoppedEvent = "privacy.restore.stopped";

// Runs one node and returns its output, or its error text. In test mode a
// task node makes no model call and returns a canned output. A task node's
// answer that a size limit kept from being restored whole is written with
// kRestoreStoppedEvent just before "workflow.node.completed". A task node's
// model call honours `cancel`; cancelled before it starts, the call is not
// made and the node fails with "CANCELED". The node's start (state,
// checkpoint, event) and its end are one transaction each, tried again as
// `wait` allows while another client holds the store's lock; when the lock
// outlasts that, the node fails with the lock's text.
Result<nlohmann::json> run_single_node(llm::UniversalRequestCorrelation correlation,
                                       const std::filesystem::path& workspace_root,
                                       std::string_view run_id,
                                       const sessions::WorkflowNode& node, std::string_view goal,
                                       const llm::LlmChatConfig& config, bool test_mode,
                                       const common::CancellationToken& cancel = common::CancellationToken{},
                                       const sessions::LockWait& wait = sessions::LockWait{});

// Records a node's failure on `db`: its state "failed" with {"error"} as
// output and `at` as its end, a checkpoint {"error","status":"failed"} and
// the event "workflow.node.failed" {"error","nodeId"}. Only the state's
// write can fail.
Result<void> record_node_failure(sessions::Connection& db, std::string_view run_id, std::string_view node_id,
                                 const std::string& error, const std::string& at);

// The prompt of a task node: its configuration's non-blank "prompt" string
// as stored, else the goal.
std::string task_prompt(const sessions::WorkflowNode& node, std::string_view goal);

// [{"content":system,"role":"system","type":"message"},
//  {"content":prompt,"role":"user","type":"message"}]
std::vector<nlohmann::json> build_task_input_items(
    std::string_view prompt, const agent::served_prompt_strings::PromptStrings& strings);

// The canned execution of test mode; "TEST_FORCED_FAILURE" when the
// configuration's "forceFailure" is true.
Result<nlohmann::json> execute_task_node_stub(std::string_view goal,
                                              const sessions::WorkflowNode& node);

}  // namespace orvik_runtime::core::workflow_runtime::workflow_node_executor
