/*
 * Walks a generation request body and hands each text that may carry private data to the request
 * filter state, using one token source. The unfiltered-content guard then inspects the whole body.
 * As each walk descends, a Step object extends the state's JSON Pointer position, and it truncates
 * the position again on leaving, so each filter call sees where its text stands. Walks count the
 * level of the value they stand on and fail closed past kMaxGuardedLevels, after a depth check on
 * the whole body up front. The prepare functions then write the body once, sign a receipt over
 * those bytes, and return bytes, receipt and restore map together.
 */
#include "privacy/universal_generation/filter.h"

#include <array>
#include <optional>

#include "common/json_depth.h"

#include "privacy/conversation_mint.h"
#include "privacy/universal_generation/media.h"
#include "privacy/universal_generation/signing.h"
#include "privacy/universal_generation/unfiltered_guard.h"

namespace orvik_runtime::privacy::universal_generation {

namespace {

using json = nlohmann::json;
using Outcome = std::expected<void, PrivacyPolicyError>;

// Every refusal in this file goes out as an unsupported-provider-shape error naming the part of
// the body at fault.
std::unexpected<PrivacyPolicyError> shape_error(std::string_view shape, std::string message) {
  return std::unexpected(PrivacyPolicyError::unsupported_provider_shape(shape, std::move(message)));
}

// Returns null for a non-object as well as for a missing key, so callers can probe any value, such
// as an array entry or a string, without checking its type first.
json* member(json& object, std::string_view key) {
  if (!object.is_object()) return nullptr;
  auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

// Serves both the walks that exceed the guard and the up-front depth checks, so every depth
// refusal reads alike.
std::unexpected<PrivacyPolicyError> too_deep(std::string_view shape) {
  return shape_error(shape, "request body nests deeper than " + std::to_string(kMaxGuardedLevels) + " levels");
}

// Extends the state's position by one step for as long as it lives, so that
// each filtered text is recorded where it stands in the body.
class Step {
 public:
  // Appends the key as one pointer token; the saved size lets the destructor drop exactly what
  // this step appended.
  Step(RequestFilterState& state, std::string_view key) : state_(state), size_(state.position.size()) {
    append_pointer_token(state.position, key);
  }
  // Array positions are appended as "/" plus the decimal index, e.g. "/3" for the fourth element.
  Step(RequestFilterState& state, size_t index) : state_(state), size_(state.position.size()) {
    state.position += '/';
    state.position += std::to_string(index);
  }
  // Steps nest by scope, so they unwind in reverse order and the position always returns to what
  // the enclosing walk set.
  ~Step() { state_.position.resize(size_); }
  // Copying is deleted because two objects restoring the same size would truncate the position
  // twice.
  Step(const Step&) = delete;
  Step& operator=(const Step&) = delete;

 private:
  RequestFilterState& state_;
  size_t size_;
};

// Filters object[key] when it is a text.
template <class S>
Outcome filter_text_member(json& object, std::string_view key, const PrivacyPolicy& policy, S& source,
                           RequestFilterState& state, bool restorable) {
  json* value = member(object, key);
  // Missing keys and non-string values are skipped without error, and no step is added for them.
  if (value == nullptr || !value->is_string()) return {};
  Step step(state, key);
  return state.filter_string(value->get_ref<std::string&>(), policy, source, restorable);
}

// The structured walk filters only strings stored directly under one of these exact,
// case-sensitive keys.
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
// what the receipt binds. The body's depth was checked before, so the
// writer's recursion is bounded.
std::expected<std::string, PrivacyPolicyError> serialize_body(const json& body, std::string_view shape) {
  try {
    // dump without indent writes compact JSON; under the library's default strict error handling,
    // invalid UTF-8 throws a type error, caught below.
    return body.dump();
  } catch (const json::exception& e) {
    return shape_error(shape, std::string("sanitized request must serialize: ") + e.what());
  } catch (const std::bad_alloc&) {
    return shape_error(shape, "sanitized request must serialize: out of memory");
  }
}

// E.g. with no configured version and drafts present, the first draft's version is used even if
// later drafts differ; with no drafts either, the policy's own version stands.
std::string receipt_policy_version(const UniversalPrivacyConfig& config,
                                   const std::vector<FilterReceiptDraft>& drafts, const PrivacyPolicy& policy) {
  if (config.policy_version) return *config.policy_version;
  if (!drafts.empty()) return drafts.front().policy_version;
  return policy.version;
}

// The walks below carry the level of the value they stand on (the body is
// level 1); one that would go deeper than the guard allows fails closed.

template <class S>
Outcome structured_at(json& value, size_t level, const PrivacyPolicy& policy, S& source, RequestFilterState& state,
                      bool restorable) {
  // Only arrays and objects count against the limit; a scalar beyond it passes, since nothing
  // nests under it.
  if (value.is_structured() && level > kMaxGuardedLevels) return too_deep("universal_generation");
  if (value.is_array()) {
    size_t index = 0;
    // A string sitting directly in an array is not filtered here: the recursion finds no text key
    // above it and returns.
    for (auto& element : value) {
      Step step(state, index++);
      if (auto r = structured_at(element, level + 1, policy, source, state, restorable); !r) return r;
    }
  } else if (value.is_object()) {
    for (auto it = value.begin(); it != value.end(); ++it) {
      // The step is taken before the check so a filtered text is recorded under its own key.
      Step step(state, it.key());
      if (structured_text_key(it.key()) && it->is_string()) {
        if (auto r = state.filter_string(it->template get_ref<std::string&>(), policy, source, restorable); !r)
          return r;
      } else if (auto r = structured_at(*it, level + 1, policy, source, state, restorable); !r) {
        return r;
      }
    }
  }
  return {};
}

template <class S>
Outcome schema_at(json* value, size_t level, const PrivacyPolicy& policy, S& source, RequestFilterState& state) {
  // An absent schema is accepted as nothing to do.
  if (value == nullptr) return {};
  if (value->is_structured() && level > kMaxGuardedLevels) return too_deep("universal_generation");
  if (value->is_array()) {
    size_t index = 0;
    for (auto& element : *value) {
      Step step(state, index++);
      if (auto r = schema_at(&element, level + 1, policy, source, state); !r) return r;
    }
  } else if (value->is_object()) {
    // The object's own description is filtered as restorable before its children are walked; that
    // string is then visited again as a child but left alone, since strings end the recursion.
    if (auto r = filter_text_member(*value, "description", policy, source, state, true); !r) return r;
    for (auto& [key, child] : value->items()) {
      Step step(state, key);
      if (auto r = schema_at(&child, level + 1, policy, source, state); !r) return r;
    }
  }
  return {};
}

template <class S>
Outcome content_at(json* content, size_t level, const PrivacyPolicy& policy, S& source, RequestFilterState& state) {
  // Missing or null content is accepted as empty.
  if (content == nullptr || content->is_null()) return {};
  // Plain-string content is filtered whole as restorable, with no level check because a string
  // adds no depth.
  if (content->is_string()) return state.filter_string(content->get_ref<std::string&>(), policy, source, true);
  if (!content->is_array()) {
    return shape_error("messages.content", "message content must be a string, array, or null");
  }
  // The parts array stands at this level and each part one below it, so both levels are checked
  // before any part is touched.
  if (level > kMaxGuardedLevels) return too_deep("universal_generation");
  size_t index = 0;
  for (auto& part : *content) {
    Step step(state, index++);
    if (!part.is_object()) return shape_error("content.part", "content parts must be objects");
    if (level + 1 > kMaxGuardedLevels) return too_deep("universal_generation");
    // Media are replaced before the type is read, so a forbidden image part becomes a text part
    // and its replacement text then goes through the text branch below.
    sanitize_media_content_part(part, policy.media.allow_vision, policy.media.allow_audio);
    const json* type = member(part, "type");
    // A missing or non-string type reads as empty and falls through to the generic walk.
    const std::string type_text = type != nullptr && type->is_string() ? type->get<std::string>() : std::string();
    // A default-constructed Outcome holds success, so a tool_use part without input passes.
    Outcome r;
    if (type_text == "text" || type_text == "input_text" || type_text == "output_text") {
      r = filter_text_member(part, "text", policy, source, state, true);
    } else if (type_text == "tool_use") {
      if (json* input = member(part, "input")) {
        Step input_step(state, "input");
        // Tool input is a member of the part, hence two levels below the parts array; its texts
        // are passed as not restorable.
        r = structured_at(*input, level + 2, policy, source, state, false);
      }
    } else if (type_text == "tool_result") {
      Step content_step(state, "content");
      // Tool result content may again be a string or a parts array, walked by this same function
      // under the same level rules.
      r = content_at(member(part, "content"), level + 2, policy, source, state);
    } else {
      // Parts of any other type are walked whole for the structured text keys, their texts passed
      // as not restorable.
      r = structured_at(part, level + 1, policy, source, state, false);
    }
    if (!r) return r;
  }
  return {};
}

}  // namespace

template <NonceSource S>
Outcome filter_structured_value(json& value, const PrivacyPolicy& policy, S& source, RequestFilterState& state,
                                bool restorable) {
  // Each public entry starts at level 1, treating the value it is given as the root of the depth
  // count.
  return structured_at(value, 1, policy, source, state, restorable);
}

template <NonceSource S>
Outcome filter_schema_descriptions(json* value, const PrivacyPolicy& policy, S& source, RequestFilterState& state) {
  return schema_at(value, 1, policy, source, state);
}

template <NonceSource S>
Outcome filter_content(json* content, const PrivacyPolicy& policy, S& source, RequestFilterState& state) {
  return content_at(content, 1, policy, source, state);
}

template <NonceSource S>
std::expected<FilteredUniversalGenerationRequest, PrivacyPolicyError> filter_universal_payload(
    json body, const PrivacyPolicy& policy, S& source, std::shared_ptr<PrivacyFilterCache> cache) {
  // Refused before anything walks it: every walk below, the guard and the
  // writer would otherwise go as deep as the body does.
  if (common::json_nests_deeper_than(body, kMaxGuardedLevels)) {
    // too_deep builds an unexpected value; its error is rewrapped to match this function's result
    // type.
    return std::unexpected(too_deep("universal_generation").error());
  }
  RequestFilterState state;
  // The cache is only handed to the state; prepare_universal_privacy_request passes none.
  state.cache = std::move(cache);
  // Turns an Outcome's error into this function's unexpected result.
  auto fail = [](PrivacyPolicyError e) { return std::unexpected(std::move(e)); };

  // Levels: the body is 1, messages 2, each message 3 and its content 4, the value passed to
  // content_at below.
  if (json* messages = member(body, "messages")) {
    if (!messages->is_array()) return shape_error("messages", "messages must be an array when present");
    Step messages_step(state, "messages");
    size_t index = 0;
    for (auto& message : *messages) {
      Step message_step(state, index++);
      // Non-object messages are refused; non-object tool calls below are skipped, because member
      // finds nothing in them.
      if (!message.is_object()) return shape_error("messages", "message entries must be objects");
      if (json* calls = member(message, "tool_calls")) {
        if (!calls->is_array()) return shape_error("tool_calls", "tool_calls must be an array when present");
        Step calls_step(state, "tool_calls");
        size_t call_index = 0;
        for (auto& call : *calls) {
          Step call_step(state, call_index++);
          // Call ids and call arguments are both filtered as not restorable.
          if (auto r = filter_text_member(call, "id", policy, source, state, false); !r) return fail(r.error());
          if (json* function = member(call, "function")) {
            Step function_step(state, "function");
            if (auto r = filter_text_member(*function, "arguments", policy, source, state, false); !r)
              return fail(r.error());
          }
        }
      }
      if (json* function_call = member(message, "function_call")) {
        Step function_step(state, "function_call");
        if (auto r = filter_text_member(*function_call, "arguments", policy, source, state, false); !r)
          return fail(r.error());
      }
      // Top-level message texts are filtered in this order; only output is restorable.
      for (auto [key, restorable] : {std::pair<std::string_view, bool>{"tool_call_id", false},
                                     {"arguments", false},
                                     {"output", true}}) {
        if (auto r = filter_text_member(message, key, policy, source, state, restorable); !r)
          return fail(r.error());
      }
      // A reasoning member that is not an array is not walked here and is left to the guard.
      if (json* reasoning = member(message, "reasoning"); reasoning != nullptr && reasoning->is_array()) {
        Step reasoning_step(state, "reasoning");
        size_t item_index = 0;
        for (auto& item : *reasoning) {
          Step item_step(state, item_index++);
          if (auto r = filter_text_member(item, "text", policy, source, state, true); !r) return fail(r.error());
        }
      }
      // Taken last, after every other step of this message has been undone, so the content's
      // position is .../messages/<i>/content.
      Step content_step(state, "content");
      if (auto r = content_at(member(message, "content"), 4, policy, source, state); !r) return fail(r.error());
    }
  }

  // Levels: tools 2, each tool 3, its parameters and its function 4, and the function's parameters
  // 5.
  if (json* tools = member(body, "tools")) {
    if (!tools->is_array()) return shape_error("tools", "tools must be an array when present");
    Step tools_step(state, "tools");
    size_t index = 0;
    for (auto& tool : *tools) {
      Step tool_step(state, index++);
      if (auto r = filter_text_member(tool, "description", policy, source, state, true); !r)
        return fail(r.error());
      if (json* function = member(tool, "function")) {
        Step function_step(state, "function");
        if (auto r = filter_text_member(*function, "description", policy, source, state, true); !r)
          return fail(r.error());
        // function_step is still live, so this schema is recorded under .../function/parameters.
        Step parameters_step(state, "parameters");
        if (auto r = schema_at(member(*function, "parameters"), 5, policy, source, state); !r)
          return fail(r.error());
      }
      // A tool-level schema is walked in addition to any function-level one.
      Step parameters_step(state, "parameters");
      if (auto r = schema_at(member(tool, "parameters"), 4, policy, source, state); !r) return fail(r.error());
    }
  }

  const char* context_key = "agentContext";
  json* context = member(body, context_key);
  // The camel-case key wins; the snake-case one is read only when it is absent, and context_key
  // then names the key actually used.
  if (context == nullptr) context = member(body, context_key = "agent_context");
  if (context != nullptr) {
    Step context_step(state, context_key);
    // Named members are filtered first, in this order, so their placeholders come before those of
    // the generic walk that follows.
    static const std::vector<std::vector<std::string_view>> kContextPaths = {
        {"activeSkillInstruction"}, {"agentsMd"}, {"memoryMd"}, {"workspaceRoot"}, {"knowledgebasePath"},
        {"datamap", "workspace"},   {"datamap", "knowledgebase"}, {"datamap", "knowledgebasePath"},
        {"selectedRole", "name"},   {"selectedRole", "prompt"}};
    for (const auto& path : kContextPaths) {
      json* node = context;
      std::optional<Step> outer;
      // For a two-segment path the outer object is looked up first and a missing one skips the
      // path; the optional step lasts to the end of the iteration, so the inner text is recorded
      // under both segments.
      if (path.size() == 2) {
        node = member(*node, path[0]);
        if (node == nullptr) continue;
        outer.emplace(state, path[0]);
      }
      if (auto r = filter_text_member(*node, path.back(), policy, source, state, true); !r) return fail(r.error());
    }
    // The whole context is then walked at level 2 for the structured text keys.
    if (auto r = structured_at(*context, 2, policy, source, state, true); !r) return fail(r.error());
  }

  if (json* evidence = member(body, "evidence_packet")) {
    Step evidence_step(state, "evidence_packet");
    // The evidence packet is walked only for the structured text keys, with its texts restorable.
    if (auto r = structured_at(*evidence, 2, policy, source, state, true); !r) return fail(r.error());
  }

  // Runs last, over the finished body from its root, and is given the texts the state recorded as
  // clean.
  if (auto r = inspect_unfiltered_string(body, policy, "$", &state.clean_texts); !r) return fail(r.error());

  // Receipts, body and restore map are moved out of the state, which ends here.
  return FilteredUniversalGenerationRequest{std::move(state.receipts), std::move(body),
                                            std::move(state.restore_map)};
}

template <NonceSource S>
std::expected<PreparedPrivacyRequest, PrivacyPolicyError> prepare_universal_privacy_request(
    json body, const PrivacyPolicy& policy, S& source, const UniversalPrivacyConfig& config,
    const std::string& route, const std::string& subject_id) {
  auto filtered = filter_universal_payload(std::move(body), policy, source, nullptr);
  if (!filtered) return std::unexpected(std::move(filtered.error()));
  // The body is written once; these bytes are both signed and returned.
  auto bytes = serialize_body(filtered->body, "universal_generation");
  if (!bytes) return std::unexpected(std::move(bytes.error()));
  // Example: with no configured version and no drafts, the policy's version goes into the receipt,
  // along with group counts totalled over all drafts.
  ReceiptSigningInput input{receipt_policy_version(config, filtered->receipts, policy), route, *bytes, subject_id,
                            total_group_counts(filtered->receipts)};
  PreparedPrivacyRequest prepared;
  prepared.receipt = sign_receipt(config, std::move(input));
  // Bytes move into the result only after signing, so the receipt covers the very string that is
  // returned.
  prepared.body_bytes = std::move(*bytes);
  prepared.restore_map = std::move(filtered->restore_map);
  return prepared;
}

std::expected<PreparedPrivacyRequest, PrivacyPolicyError> prepare_universal_privacy_filtered_body(
    json body, const std::vector<std::string>& pointers, const UniversalPrivacyConfig& config,
    const std::string& route, const std::string& subject_id) {
  if (common::json_nests_deeper_than(body, kMaxGuardedLevels)) {
    return std::unexpected(too_deep("universal_request").error());
  }
  // A fresh token source with a random prefix serves every pointer of this one request.
  PrivacyRequestNonce source;
  std::vector<FilterReceiptDraft> drafts;
  RestoreMap restore_map;
  const PrivacyPolicy& policy = config.policy;
  for (const auto& pointer_text : pointers) {
    json* target = nullptr;
    try {
      const json::json_pointer pointer(pointer_text);
      // A pointer whose target is absent is skipped; a present target must be a string.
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
    // insert_or_assign lets a later pointer's value win for a repeated placeholder; a pointer
    // listed twice filters the already filtered text again.
    for (auto& [placeholder, value] : block->restore_map) restore_map.insert_or_assign(placeholder, std::move(value));
    drafts.push_back(std::move(block->receipt));
  }
  // The guard's media rules come from the configuration rather than the policy, while the
  // filtering above used the policy unchanged.
  PrivacyPolicy guard_policy = policy;
  guard_policy.media.allow_vision = config.allow_vision;
  guard_policy.media.allow_audio = config.allow_audio;
  // Unlike in filter_universal_payload, no clean texts are passed to the guard here.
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

// The templates are defined in this file, so these explicit instantiations for the two token
// sources are what callers link against; other source types have no definitions to link.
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
