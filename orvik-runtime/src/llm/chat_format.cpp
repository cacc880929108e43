/*
 * Turns a stored conversation of typed input items into chat-completion messages in one forward
 * pass. Function calls are grouped with adjacent assistant messages into one assistant turn. Each
 * call in that turn is followed by one tool message, taken from the queued outputs of its id under
 * a position rule, so repeated call ids keep their outputs apart. Reasoning blocks wait in a
 * pending list for the next emitted message. Members are read only when they have the expected
 * JSON type, so malformed items are skipped, never reported.
 */
#include "llm/chat_format.h"

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <utility>

#include "common/text.h"
#include "llm/tool_name.h"

namespace orvik_runtime::llm::chat_format {

namespace {

// Null unless `item` is an object whose member `key` is a string; the pointer points into `item`
// and lives only as long as it.
const std::string* string_member(const Json& item, const char* key) {
  if (!item.is_object()) return nullptr;
  auto it = item.find(key);
  if (it == item.end() || !it->is_string()) return nullptr;
  return it->get_ptr<const std::string*>();
}

const std::string* item_type(const Json& item) { return string_member(item, "type"); }

bool has_type(const Json& item, std::string_view type) {
  const std::string* t = item_type(item);
  return t && *t == type;
}

// "call_id" when it is a string, else "id" when it is a string; empty counts
// as none.
std::optional<std::string> call_id_of(const Json& item) {
  // A string "call_id" that is empty still shadows "id": {"call_id":"","id":"x"} gives no id.
  const std::string* id = string_member(item, "call_id");
  if (!id) id = string_member(item, "id");
  if (!id || id->empty()) return std::nullopt;
  return *id;
}

std::string string_or_empty(const Json& item, const char* key) {
  const std::string* s = string_member(item, key);
  return s ? *s : std::string();
}

// Writes the signature twice, nested under extra_content.google and at top level; the target is
// unchanged when the item has no string signature.
void add_thought_signature(Json& target, const Json& item) {
  const std::string* sig = string_member(item, "thought_signature");
  if (!sig) return;
  target["extra_content"] = Json{{"google", Json{{"thought_signature", *sig}}}};
  target["thought_signature"] = *sig;
}

bool is_assistant_message(const Json& item) {
  if (!has_type(item, "message")) return false;
  const std::string* role = string_member(item, "role");
  return role && *role == "assistant";
}

using OutputQueues = std::map<std::string, std::deque<std::pair<size_t, const Json*>>, std::less<>>;

// The positions of the calls of one id, ascending; the ordering rule of
// is_output_safe_for_call answered by binary search. The output's own
// position is never a call's, which the shortcut for o < c relies on.
bool safe_by_positions(const std::vector<size_t>& positions, size_t o, size_t c) {
  if (o == c) return false;
  if (o > c) {
    // Example: calls of one id at 1 and 5 and an output at 3 — for the call at 1 the next call is
    // 5 >= 3, so it is safe; an output at 7 is refused for the call at 1, since 5 lies between.
    auto after_call = std::upper_bound(positions.begin(), positions.end(), c);
    return after_call == positions.end() || *after_call >= o;
  }
  // An output before its call belongs to an earlier call of the same id, if
  // there is one anywhere before the call (the output itself is no call).
  return positions.empty() || positions.front() >= c;
}

}  // namespace

// Includes calls with invalid tool names, so such calls still claim the outputs that follow them.
std::vector<FunctionCallRef> collect_call_occurrences(const std::vector<Json>& items) {
  std::vector<FunctionCallRef> refs;
  for (size_t i = 0; i < items.size(); ++i) {
    if (!has_type(items[i], "function_call")) continue;
    if (auto id = call_id_of(items[i])) refs.push_back({std::move(*id), i});
  }
  return refs;
}

bool is_output_safe_for_call(const std::vector<FunctionCallRef>& occurrences, std::string_view call_id,
                             size_t output_index, size_t call_index) {
  const size_t o = output_index;
  const size_t c = call_index;
  if (o == c) return false;
  // Linear form of the rule: a later output is refused when another call of the id lies between;
  // an earlier output is refused when any call of the id precedes the call.
  for (const auto& ref : occurrences) {
    if (ref.call_id != call_id) continue;
    if (o > c) {
      if (ref.index > c && ref.index < o) return false;
    } else {
      if (ref.index < o) return false;
      if (ref.index > o && ref.index < c) return false;
    }
  }
  return true;
}

void attach_pending_reasoning(Json& message, std::vector<Json>& pending) {
  if (!pending.empty() && message.is_object()) {
    auto role = message.find("role");
    if (role != message.end() && role->is_string() && role->get_ref<const std::string&>() == "assistant") {
      Json list = Json::array();
      for (auto& r : pending) list.push_back(std::move(r));
      message["reasoning"] = std::move(list);
    }
  }
  pending.clear();
}

std::vector<Json> to_chat_completion_tools(const std::vector<Json>& tools) {
  std::vector<Json> out;
  for (const auto& t : tools)
    if (has_type(t, "function")) out.push_back(t);
  return out;
}

std::vector<Json> chat_messages_from_input_items(const std::vector<Json>& items) {
  // Each id's outputs are queued in item order; a used output is erased so no second call takes
  // it, and outputs that no call claims are never emitted.
  OutputQueues outputs;
  for (size_t i = 0; i < items.size(); ++i) {
    if (!has_type(items[i], "function_call_output")) continue;
    if (auto id = call_id_of(items[i])) outputs[*id].emplace_back(i, &items[i]);
  }
  std::map<std::string, std::vector<size_t>, std::less<>> positions;
  // Positions come out ascending because collect_call_occurrences scans in item order, which the
  // binary search in safe_by_positions needs.
  for (auto& ref : collect_call_occurrences(items)) positions[ref.call_id].push_back(ref.index);

  std::vector<Json> messages;
  std::vector<Json> pending;
  size_t i = 0;
  while (i < items.size()) {
    const Json& item = items[i];
    const std::string* type = item_type(item);
    if (!type) {
      ++i;
      continue;
    }
    if (*type == "message") {
      ++i;
      const std::string* role = string_member(item, "role");
      if (!role) continue;
      std::string chat_role;
      if (*role == "user" || *role == "assistant" || *role == "system") {
        chat_role = *role;
      } else if (*role == "developer") {
        chat_role = "system";
      } else {
        continue;
      }
      auto content = item.find("content");
      if (content == item.end()) continue;
      // Content is copied as given: a non-blank string or a non-empty array of any elements; any
      // other shape drops the message.
      bool usable = (content->is_string() && !common::is_blank(content->get_ref<const std::string&>())) ||
                    (content->is_array() && !content->empty());
      if (!usable) continue;
      Json message = {{"role", chat_role}, {"content", *content}};
      auto skill = item.find("_orvikSkillInstructions");
      if (skill != item.end() && skill->is_boolean() && skill->get<bool>()) message["_orvikSkillInstructions"] = true;
      // On a user or system message this discards the pending reasoning instead of attaching it.
      attach_pending_reasoning(message, pending);
      messages.push_back(std::move(message));
      continue;
    }
    if (*type == "reasoning") {
      ++i;
      auto block = item.find("block");
      if (block != item.end()) pending.push_back(*block);
      continue;
    }
    // Other types, function_call_output included, are skipped here; outputs are emitted after the
    // group that holds their call.
    if (*type != "function_call") {
      ++i;
      continue;
    }

    // One model turn: function calls and assistant messages in a row.
    std::optional<std::string> group_text;
    Json tool_calls = Json::array();
    std::vector<FunctionCallRef> group_calls;
    // The group starts at a function call, so an assistant message just before it was already
    // emitted on its own; assistant messages inside the group give only their text.
    while (i < items.size() && (has_type(items[i], "function_call") || is_assistant_message(items[i]))) {
      const Json& member = items[i];
      if (has_type(member, "message")) {
        auto content = member.find("content");
        // Only the first string content counts, even if blank; array contents and later texts are
        // dropped.
        if (!group_text && content != member.end() && content->is_string())
          group_text = content->get<std::string>();
      } else {
        auto id = call_id_of(member);
        const std::string* name = string_member(member, "name");
        // A call without an id, without a string name, or with an invalid name is left out of the
        // turn and gets no tool message.
        if (id && name && is_valid_tool_name(*name)) {
          Json call = {{"id", *id},
                       {"type", "function"},
                       {"function", {{"name", *name}, {"arguments", string_or_empty(member, "arguments")}}}};
          add_thought_signature(call, member);
          tool_calls.push_back(std::move(call));
          group_calls.push_back({*id, i});
        }
      }
      ++i;
    }
    const std::string trimmed = group_text ? std::string(common::trim(*group_text)) : std::string();
    std::optional<Json> built;
    // Example: only invalid calls plus text "  ok " give {"role":"assistant","content":"ok"}; no
    // valid calls and blank text emit nothing, so pending reasoning waits for the next message.
    if (!tool_calls.empty()) {
      built = Json{{"role", "assistant"}, {"tool_calls", std::move(tool_calls)}};
      if (!trimmed.empty()) (*built)["content"] = trimmed;
    } else if (!trimmed.empty()) {
      built = Json{{"role", "assistant"}, {"content", trimmed}};
    }
    if (built) {
      attach_pending_reasoning(*built, pending);
      messages.push_back(std::move(*built));
    }
    for (const auto& call : group_calls) {
      auto queue = outputs.find(call.call_id);
      if (queue == outputs.end()) continue;
      auto& entries = queue->second;
      // The find always succeeds, because every group call has an id and was therefore collected
      // into positions.
      const auto& call_positions = positions.find(call.call_id)->second;
      for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (!safe_by_positions(call_positions, it->first, call.index)) continue;
        const Json& output = *it->second;
        Json tool = {{"role", "tool"}, {"tool_call_id", call.call_id}, {"content", string_or_empty(output, "output")}};
        add_thought_signature(tool, output);
        messages.push_back(std::move(tool));
        // The erase invalidates the iterator, hence the immediate break; each call gets at most
        // one tool message.
        entries.erase(it);
        break;
      }
    }
  }
  return messages;
}

}  // namespace orvik_runtime::llm::chat_format
