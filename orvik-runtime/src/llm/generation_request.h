// The body of every generation request posted to "/api/ai/generation".
//
// A request leaves its writer in one of two forms:
//  - serialize(): the compact text, members in declaration order, no white
//    space outside strings. These are the exact bytes sent when the
//    organisation's privacy policy is off.
//  - to_value(): a generic JSON object (nlohmann::json keeps object members
//    sorted by key in ascending byte order) that the privacy egress filters
//    and writes out itself when the policy is on.
// Both hold exactly the same members and values. An absent optional member
// is never written as null; a present generic value that is JSON null is.
//
// Header-only on purpose: the privacy egress writes request bodies too and
// must not have to link the gateway client that in turn links it. Users
// need nlohmann_json and the agent_core include path.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "agent_core/request_context.h"
#include "common/json_depth.h"

namespace orvik_runtime::llm {

using Json = nlohmann::json;

enum class PromptCacheMode { Off, Auto, Explicit };

inline std::string_view to_string(PromptCacheMode m) {
  switch (m) {
    case PromptCacheMode::Off: return "off";
    case PromptCacheMode::Auto: return "auto";
    case PromptCacheMode::Explicit: return "explicit";
  }
  return "off";
}

// A provider reasoning block. Read from answers (see universal_response.h)
// and handed back to the provider as a conversation item; only ever written
// in the generic value form.
struct ReasoningBlock {
  std::string text;
  std::string protocol_family;
  std::optional<std::string> signature;
  std::optional<std::string> redacted_data;
  std::optional<std::string> encrypted_content;
  std::optional<std::string> item_id;

  bool operator==(const ReasoningBlock&) const = default;
};

inline Json to_value(const ReasoningBlock& b) {
  Json v = Json::object();
  v["text"] = b.text;
  v["protocolFamily"] = b.protocol_family;
  if (b.signature) v["signature"] = *b.signature;
  if (b.redacted_data) v["redactedData"] = *b.redacted_data;
  if (b.encrypted_content) v["encryptedContent"] = *b.encrypted_content;
  if (b.item_id) v["itemId"] = *b.item_id;
  return v;
}

struct UniversalGenerationRequest {
  std::string model;
  std::vector<Json> messages;
  std::optional<std::vector<Json>> tools;
  std::optional<Json> tool_choice;
  std::optional<Json> parameters;
  std::optional<Json> agent_context;
  std::optional<orvik_agent_core::AgentCoreRequestContext> agent_core;
  std::optional<Json> evidence_packet;
  std::optional<PromptCacheMode> cache_mode;
  std::optional<std::string> request_id;
  std::optional<std::string> chat_session_id;
  std::optional<std::string> user_turn_id;
  std::optional<std::string> agent_run_id;
};

namespace detail {

inline void append_generic(std::string& out, const Json& v) {
  out += v.dump(-1, ' ', false, Json::error_handler_t::replace);
}

inline void append_list(std::string& out, const std::vector<Json>& items) {
  out += '[';
  for (size_t i = 0; i < items.size(); ++i) {
    if (i) out += ',';
    append_generic(out, items[i]);
  }
  out += ']';
}

inline void append_key(std::string& out, std::string_view key) {
  out += ",\"";
  out += key;
  out += "\":";
}

}  // namespace detail

// The deepest level of a request body (the body's own object is the first):
// the gateway's reader refuses the 128th, and the writers recurse once per
// level.
inline constexpr size_t kMaxBodyLevels = 127;

// True when the body would nest deeper than kMaxBodyLevels. Measured without
// recursion, so it is safe on any value; check before writing.
inline bool nests_too_deep(const UniversalGenerationRequest& r) {
  using orvik_runtime::common::json_nests_deeper_than;
  for (const auto& m : r.messages) {
    if (json_nests_deeper_than(m, kMaxBodyLevels, 3)) return true;
  }
  if (r.tools) {
    for (const auto& t : *r.tools) {
      if (json_nests_deeper_than(t, kMaxBodyLevels, 3)) return true;
    }
  }
  for (const auto* v : {&r.tool_choice, &r.parameters, &r.agent_context, &r.evidence_packet}) {
    if (*v && json_nests_deeper_than(**v, kMaxBodyLevels, 2)) return true;
  }
  return false;
}

// The compact text form: the exact body bytes, members in declaration order.
inline std::string serialize(const UniversalGenerationRequest& r) {
  using orvik_agent_core::detail::append_json_string;
  std::string out = "{\"model\":";
  append_json_string(out, r.model);
  out += ",\"messages\":";
  detail::append_list(out, r.messages);
  if (r.tools) {
    detail::append_key(out, "tools");
    detail::append_list(out, *r.tools);
  }
  if (r.tool_choice) {
    detail::append_key(out, "toolChoice");
    detail::append_generic(out, *r.tool_choice);
  }
  if (r.parameters) {
    detail::append_key(out, "parameters");
    detail::append_generic(out, *r.parameters);
  }
  if (r.agent_context) {
    detail::append_key(out, "agentContext");
    detail::append_generic(out, *r.agent_context);
  }
  if (r.agent_core) {
    detail::append_key(out, "agent_core");
    orvik_agent_core::append_compact(out, *r.agent_core);
  }
  if (r.evidence_packet) {
    detail::append_key(out, "evidence_packet");
    detail::append_generic(out, *r.evidence_packet);
  }
  if (r.cache_mode) {
    detail::append_key(out, "cache_mode");
    append_json_string(out, to_string(*r.cache_mode));
  }
  const std::pair<std::string_view, const std::optional<std::string>*> ids[] = {
      {"requestId", &r.request_id},
      {"chat_session_id", &r.chat_session_id},
      {"user_turn_id", &r.user_turn_id},
      {"agent_run_id", &r.agent_run_id},
  };
  for (const auto& [key, value] : ids) {
    if (*value) {
      detail::append_key(out, key);
      append_json_string(out, **value);
    }
  }
  out += '}';
  return out;
}

// The generic value form: the same members as serialize(), as a sorted-key
// object. Texts and values are copies; the request is left unchanged.
inline Json to_value(const UniversalGenerationRequest& r) {
  Json v = Json::object();
  v["model"] = r.model;
  v["messages"] = Json::array();
  for (const auto& m : r.messages) v["messages"].push_back(m);
  if (r.tools) {
    Json tools = Json::array();
    for (const auto& t : *r.tools) tools.push_back(t);
    v["tools"] = std::move(tools);
  }
  if (r.tool_choice) v["toolChoice"] = *r.tool_choice;
  if (r.parameters) v["parameters"] = *r.parameters;
  if (r.agent_context) v["agentContext"] = *r.agent_context;
  if (r.agent_core) v["agent_core"] = orvik_agent_core::to_value(*r.agent_core);
  if (r.evidence_packet) v["evidence_packet"] = *r.evidence_packet;
  if (r.cache_mode) v["cache_mode"] = std::string(to_string(*r.cache_mode));
  if (r.request_id) v["requestId"] = *r.request_id;
  if (r.chat_session_id) v["chat_session_id"] = *r.chat_session_id;
  if (r.user_turn_id) v["user_turn_id"] = *r.user_turn_id;
  if (r.agent_run_id) v["agent_run_id"] = *r.agent_run_id;
  return v;
}

}  // namespace orvik_runtime::llm
