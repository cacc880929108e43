#include "privacy/universal_generation/filter.h"

#include <array>

#include "privacy/conversation_mint.h"
#include "privacy/universal_generation/media.h"
#include "privacy/universal_generation/signing.h"
#include "privacy/universal_generation/unfiltered_guard.h"

namespace orvik_runtime::privacy::universal_generation {

namespace {

using json = nlohmann::json;
using Outcome = std::expected<void, PrivacyPolicyError>;

std::unexpected<PrivacyPolicyError> shape_error(std::string_view shape, std::string message) {
  return std::unexpected(PrivacyPolicyError::unsupported_provider_shape(shape, std::move(message)));
}

json* member(json& object, std::string_view key) {
  if (!object.is_object()) return nullptr;
  auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

// Filters object[key] when it is a text.
template <class S>
Outcome filter_text_member(json& object, std::string_view key, const PrivacyPolicy& policy, S& source,
                           RequestFilterState& state, bool restorable) {
  json* value = member(object, key);
  if (value == nullptr || !value->is_string()) return {};
  return state.filter_string(value->get_ref<std::string&>(), policy, source, restorable);
}

constexpr std::array<std::string_view, 11> kStructuredTextKeys = {
    "path", "text", "url", "error", "output", "content", "details", "message", "snippet", "summary", "description"};

bool structured_text_key(std::string_view key) {
  for (auto k : kStructuredTextKeys) {
    if (k == key) return true;
  }
  return false;
}

// Writes the body exactly as it will be sent. Invalid UTF-8 cannot be
// written as JSON and is refused rather than patched, since the bytes are
// what the receipt binds.
std::expected<std::string, PrivacyPolicyError> serialize_body(const json& body, std::string_view shape) {
  try {
    return body.dump();
  } catch (const json::exception& e) {
    return shape_error(shape, std::string("sanitized request must serialize: ") + e.what());
  }
}

std::string receipt_policy_version(const UniversalPrivacyConfig& config,
                                   const std::vector<FilterReceiptDraft>& drafts, const PrivacyPolicy& policy) {
  if (config.policy_version) return *config.policy_version;
  if (!drafts.empty()) return drafts.front().policy_version;
  return policy.version;
}

}  // namespace

template <NonceSource S>
Outcome filter_structured_value(json& value, const PrivacyPolicy& policy, S& source, RequestFilterState& state,
                                bool restorable) {
  if (value.is_array()) {
    for (auto& element : value) {
      if (auto r = filter_structured_value(element, policy, source, state, restorable); !r) return r;
    }
  } else if (value.is_object()) {
    for (auto it = value.begin(); it != value.end(); ++it) {
      if (structured_text_key(it.key()) && it->is_string()) {
        if (auto r = state.filter_string(it->template get_ref<std::string&>(), policy, source, restorable); !r)
          return r;
      } else if (auto r = filter_structured_value(*it, policy, source, state, restorable); !r) {
        return r;
      }
    }
  }
  return {};
}

template <NonceSource S>
Outcome filter_schema_descriptions(json* value, const PrivacyPolicy& policy, S& source, RequestFilterState& state) {
  if (value == nullptr) return {};
  if (value->is_array()) {
    for (auto& element : *value) {
      if (auto r = filter_schema_descriptions(&element, policy, source, state); !r) return r;
    }
  } else if (value->is_object()) {
    if (auto r = filter_text_member(*value, "description", policy, source, state, true); !r) return r;
    for (auto& [key, child] : value->items()) {
      if (auto r = filter_schema_descriptions(&child, policy, source, state); !r) return r;
    }
  }
  return {};
}

template <NonceSource S>
Outcome filter_content(json* content, const PrivacyPolicy& policy, S& source, RequestFilterState& state) {
  if (content == nullptr || content->is_null()) return {};
  if (content->is_string()) return state.filter_string(content->get_ref<std::string&>(), policy, source, true);
  if (!content->is_array()) {
    return shape_error("messages.content", "message content must be a string, array, or null");
  }
  for (auto& part : *content) {
    if (!part.is_object()) return shape_error("content.part", "content parts must be objects");
    sanitize_media_content_part(part, policy.media.allow_vision, policy.media.allow_audio);
    const json* type = member(part, "type");
    const std::string type_text = type != nullptr && type->is_string() ? type->get<std::string>() : std::string();
    Outcome r;
    if (type_text == "text" || type_text == "input_text" || type_text == "output_text") {
      r = filter_text_member(part, "text", policy, source, state, true);
    } else if (type_text == "tool_use") {
      if (json* input = member(part, "input")) r = filter_structured_value(*input, policy, source, state, false);
    } else if (type_text == "tool_result") {
      r = filter_content(member(part, "content"), policy, source, state);
    } else {
      r = filter_structured_value(part, policy, source, state, false);
    }
    if (!r) return r;
  }
  return {};
}

template <NonceSource S>
std::expected<FilteredUniversalGenerationRequest, PrivacyPolicyError> filter_universal_payload(
    json body, const PrivacyPolicy& policy, S& source, std::shared_ptr<PrivacyFilterCache> cache) {
  RequestFilterState state;
  state.cache = std::move(cache);

  if (json* messages = member(body, "messages")) {
    if (!messages->is_array()) return shape_error("messages", "messages must be an array when present");
    for (auto& message : *messages) {
      if (!message.is_object()) return shape_error("messages", "message entries must be objects");
      if (json* calls = member(message, "tool_calls")) {
        if (!calls->is_array()) return shape_error("tool_calls", "tool_calls must be an array when present");
        for (auto& call : *calls) {
          if (auto r = filter_text_member(call, "id", policy, source, state, false); !r)
            return std::unexpected(r.error());
          if (json* function = member(call, "function")) {
            if (auto r = filter_text_member(*function, "arguments", policy, source, state, false); !r)
              return std::unexpected(r.error());
          }
        }
      }
      if (json* function_call = member(message, "function_call")) {
        if (auto r = filter_text_member(*function_call, "arguments", policy, source, state, false); !r)
          return std::unexpected(r.error());
      }
      for (auto [key, restorable] : {std::pair<std::string_view, bool>{"tool_call_id", false},
                                     {"arguments", false},
                                     {"output", true}}) {
        if (auto r = filter_text_member(message, key, policy, source, state, restorable); !r)
          return std::unexpected(r.error());
      }
      if (json* reasoning = member(message, "reasoning"); reasoning != nullptr && reasoning->is_array()) {
        for (auto& item : *reasoning) {
          if (auto r = filter_text_member(item, "text", policy, source, state, true); !r)
            return std::unexpected(r.error());
        }
      }
      if (auto r = filter_content(member(message, "content"), policy, source, state); !r)
        return std::unexpected(r.error());
    }
  }

  if (json* tools = member(body, "tools")) {
    if (!tools->is_array()) return shape_error("tools", "tools must be an array when present");
    for (auto& tool : *tools) {
      if (auto r = filter_text_member(tool, "description", policy, source, state, true); !r)
        return std::unexpected(r.error());
      if (json* function = member(tool, "function")) {
        if (auto r = filter_text_member(*function, "description", policy, source, state, true); !r)
          return std::unexpected(r.error());
        if (auto r = filter_schema_descriptions(member(*function, "parameters"), policy, source, state); !r)
          return std::unexpected(r.error());
      }
      if (auto r = filter_schema_descriptions(member(tool, "parameters"), policy, source, state); !r)
        return std::unexpected(r.error());
    }
  }

  json* context = member(body, "agentContext");
  if (context == nullptr) context = member(body, "agent_context");
  if (context != nullptr) {
    static const std::vector<std::vector<std::string_view>> kContextPaths = {
        {"activeSkillInstruction"}, {"agentsMd"}, {"memoryMd"}, {"workspaceRoot"}, {"knowledgebasePath"},
        {"datamap", "workspace"},   {"datamap", "knowledgebase"}, {"datamap", "knowledgebasePath"},
        {"selectedRole", "name"},   {"selectedRole", "prompt"}};
    for (const auto& path : kContextPaths) {
      json* node = context;
      for (size_t i = 0; node != nullptr && i + 1 < path.size(); ++i) node = member(*node, path[i]);
      if (node == nullptr) continue;
      if (auto r = filter_text_member(*node, path.back(), policy, source, state, true); !r)
        return std::unexpected(r.error());
    }
    if (auto r = filter_structured_value(*context, policy, source, state, true); !r)
      return std::unexpected(r.error());
  }

  if (json* evidence = member(body, "evidence_packet")) {
    if (auto r = filter_structured_value(*evidence, policy, source, state, true); !r)
      return std::unexpected(r.error());
  }

  if (auto r = inspect_unfiltered_string(body, policy, "$", &state.clean_texts); !r)
    return std::unexpected(r.error());

  return FilteredUniversalGenerationRequest{std::move(state.receipts), std::move(body),
                                            std::move(state.restore_map)};
}

template <NonceSource S>
std::expected<PreparedPrivacyRequest, PrivacyPolicyError> prepare_universal_privacy_request(
    json body, const PrivacyPolicy& policy, S& source, const UniversalPrivacyConfig& config,
    const std::string& route, const std::string& subject_id) {
  auto filtered = filter_universal_payload(std::move(body), policy, source, nullptr);
  if (!filtered) return std::unexpected(std::move(filtered.error()));
  auto bytes = serialize_body(filtered->body, "universal_generation");
  if (!bytes) return std::unexpected(std::move(bytes.error()));
  ReceiptSigningInput input{receipt_policy_version(config, filtered->receipts, policy), route, *bytes, subject_id,
                            total_group_counts(filtered->receipts)};
  PreparedPrivacyRequest prepared;
  prepared.receipt = sign_receipt(config, std::move(input));
  prepared.body_bytes = std::move(*bytes);
  prepared.restore_map = std::move(filtered->restore_map);
  return prepared;
}

std::expected<PreparedPrivacyRequest, PrivacyPolicyError> prepare_universal_privacy_filtered_body(
    json body, const std::vector<std::string>& pointers, const UniversalPrivacyConfig& config,
    const std::string& route, const std::string& subject_id) {
  PrivacyRequestNonce source;
  std::vector<FilterReceiptDraft> drafts;
  RestoreMap restore_map;
  const PrivacyPolicy& policy = config.policy;
  for (const auto& pointer_text : pointers) {
    json* target = nullptr;
    try {
      const json::json_pointer pointer(pointer_text);
      if (!body.contains(pointer)) continue;
      target = &body.at(pointer);
    } catch (const json::exception&) {
      // A malformed pointer names nothing in the body; the guard below still
      // inspects every text, so skipping it cannot let anything through.
      continue;
    }
    if (!target->is_string()) {
      return shape_error("universal_request", pointer_text + " must be a string when present");
    }
    auto block = filter_text_block(target->get_ref<const std::string&>(), policy, source);
    if (!block) return std::unexpected(std::move(block.error()));
    *target = std::move(block->text);
    for (auto& [placeholder, value] : block->restore_map) restore_map.insert_or_assign(placeholder, std::move(value));
    drafts.push_back(std::move(block->receipt));
  }
  PrivacyPolicy guard_policy = policy;
  guard_policy.media.allow_vision = config.allow_vision;
  guard_policy.media.allow_audio = config.allow_audio;
  if (auto r = inspect_unfiltered_string(body, guard_policy, "$"); !r) return std::unexpected(r.error());
  auto bytes = serialize_body(body, "universal_request");
  if (!bytes) return std::unexpected(std::move(bytes.error()));
  ReceiptSigningInput input{receipt_policy_version(config, drafts, policy), route, *bytes, subject_id,
                            total_group_counts(drafts)};
  PreparedPrivacyRequest prepared;
  prepared.receipt = sign_receipt(config, std::move(input));
  prepared.body_bytes = std::move(*bytes);
  prepared.restore_map = std::move(restore_map);
  return prepared;
}

#define ORVIK_FILTER_INSTANTIATE(S)                                                                        \
  template std::expected<FilteredUniversalGenerationRequest, PrivacyPolicyError> filter_universal_payload( \
      json, const PrivacyPolicy&, S&, std::shared_ptr<PrivacyFilterCache>);                                \
  template Outcome filter_content(json*, const PrivacyPolicy&, S&, RequestFilterState&);                   \
  template Outcome filter_structured_value(json&, const PrivacyPolicy&, S&, RequestFilterState&, bool);    \
  template Outcome filter_schema_descriptions(json*, const PrivacyPolicy&, S&, RequestFilterState&);       \
  template std::expected<PreparedPrivacyRequest, PrivacyPolicyError> prepare_universal_privacy_request(    \
      json, const PrivacyPolicy&, S&, const UniversalPrivacyConfig&, const std::string&, const std::string&);

ORVIK_FILTER_INSTANTIATE(PrivacyRequestNonce)
ORVIK_FILTER_INSTANTIATE(ConversationMint)
#undef ORVIK_FILTER_INSTANTIATE

}  // namespace orvik_runtime::privacy::universal_generation
