#include "agent_core/model_turn.h"

#include "agent_core/json_members.h"

namespace orvik_agent_core {

namespace jr = orvik_runtime::common::json_reader;

jr::Read<ModelToolCall> read_model_tool_call(const jr::Value& value) {
  ModelToolCall call;
  auto ok = jr::RecordReader(value, "struct ModelToolCall")
                .required("version", jr::into(call.version))
                .required("id", jr::into(call.id))
                .required("name", jr::into(call.name))
                .required("arguments", jr::into(call.arguments))
                .optional("thoughtSignature", jr::into(call.thought_signature))
                .read();
  if (!ok) return std::unexpected(ok.error());
  return call;
}

jr::Read<std::vector<ModelToolCall>> read_model_tool_calls(const jr::Value& value) {
  auto items = value.as_list();
  if (!items) return std::unexpected(items.error());
  std::vector<ModelToolCall> calls;
  calls.reserve(items->size());
  for (const auto& item : *items) {
    auto call = read_model_tool_call(item);
    if (!call) return std::unexpected(call.error());
    calls.push_back(std::move(*call));
  }
  return calls;
}

jr::Read<ModelTurn> read_model_turn(const jr::Value& value) {
  ModelTurn turn;
  std::optional<bool> corroborated;
  auto ok = jr::RecordReader(value, "struct ModelTurn")
                .required("version", jr::into(turn.version))
                .required("runId", jr::into(turn.run_id))
                .required("turnId", jr::into(turn.turn_id))
                .required("toolSnapshotId", jr::into(turn.tool_snapshot_id))
                .required("toolSnapshotVersion", jr::into(turn.tool_snapshot_version))
                .required("toolSnapshotTurnId", jr::into(turn.tool_snapshot_turn_id))
                .optional("outputText", jr::into(turn.output_text))
                .required("toolCalls",
                          [&turn](const jr::Value& v) -> jr::Read<void> {
                            auto calls = read_model_tool_calls(v);
                            if (!calls) return std::unexpected(calls.error());
                            turn.tool_calls = std::move(*calls);
                            return {};
                          })
                .optional("reasoningSummary", jr::into(turn.reasoning_summary))
                .optional("usage", jr::into(turn.usage))
                .optional("completionCorroborated", jr::into(corroborated))
                .read();
  if (!ok) return std::unexpected(ok.error());
  // Missing means false, but an explicit null is not a boolean.
  auto nulls = null_members(value);
  if (auto bad = refuse_null(value, nulls, "completionCorroborated", "a boolean"); !bad)
    return std::unexpected(bad.error());
  turn.completion_corroborated = corroborated.value_or(false);
  return turn;
}

}  // namespace orvik_agent_core
