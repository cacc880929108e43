// The agent-core context a generation request may carry under "agent_core".
// The worker only writes it. Header-only so that every writer of a request
// body (the gateway client and the privacy egress) can use it without a
// library of its own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace orvik_agent_core {

enum class ModelTurnDirective {
  Normal,
  ForceFinal,
  RecoverFromToolError,
  CompactContext,
  ForceToolCall,
};

inline std::string_view to_string(ModelTurnDirective d) {
  switch (d) {
    case ModelTurnDirective::Normal: return "normal";
    case ModelTurnDirective::ForceFinal: return "force_final";
    case ModelTurnDirective::RecoverFromToolError: return "recover_from_tool_error";
    case ModelTurnDirective::CompactContext: return "compact_context";
    case ModelTurnDirective::ForceToolCall: return "force_tool_call";
  }
  return "normal";
}

struct AgentCoreRequestContext {
  std::uint32_t version = 0;
  std::string run_id;
  std::string turn_id;
  std::string tool_snapshot_id;
  std::uint32_t tool_snapshot_version = 0;
  std::string tool_snapshot_turn_id;
  ModelTurnDirective directive = ModelTurnDirective::Normal;

  bool operator==(const AgentCoreRequestContext&) const = default;
};

namespace detail {
// A JSON string with the standard escapes; non-ASCII stays raw UTF-8. Bytes
// that are not UTF-8 become U+FFFD rather than aborting a whole request.
inline void append_json_string(std::string& out, std::string_view text) {
  out += nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
}  // namespace detail

// Compact form, members in declaration order.
inline void append_compact(std::string& out, const AgentCoreRequestContext& c) {
  out += "{\"version\":";
  out += std::to_string(c.version);
  out += ",\"runId\":";
  detail::append_json_string(out, c.run_id);
  out += ",\"turnId\":";
  detail::append_json_string(out, c.turn_id);
  out += ",\"toolSnapshotId\":";
  detail::append_json_string(out, c.tool_snapshot_id);
  out += ",\"toolSnapshotVersion\":";
  out += std::to_string(c.tool_snapshot_version);
  out += ",\"toolSnapshotTurnId\":";
  detail::append_json_string(out, c.tool_snapshot_turn_id);
  out += ",\"directive\":";
  detail::append_json_string(out, to_string(c.directive));
  out += '}';
}

inline std::string serialize(const AgentCoreRequestContext& c) {
  std::string out;
  append_compact(out, c);
  return out;
}

// Generic value form (a sorted-key object).
inline nlohmann::json to_value(const AgentCoreRequestContext& c) {
  nlohmann::json v = nlohmann::json::object();
  v["version"] = c.version;
  v["runId"] = c.run_id;
  v["turnId"] = c.turn_id;
  v["toolSnapshotId"] = c.tool_snapshot_id;
  v["toolSnapshotVersion"] = c.tool_snapshot_version;
  v["toolSnapshotTurnId"] = c.tool_snapshot_turn_id;
  v["directive"] = std::string(to_string(c.directive));
  return v;
}

}  // namespace orvik_agent_core
