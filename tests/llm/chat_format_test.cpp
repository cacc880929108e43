/*
 * Checks chat_messages_from_input_items, which turns a list of input items (messages, reasoning,
 * function calls and their outputs) into chat-completion messages. Two helpers are also tested:
 * is_output_safe_for_call, which decides whether an output may answer a given call, and
 * to_chat_completion_tools. Each conversation case gives the input items and the exact messages
 * expected. The cases show reasoning and calls gathering into one assistant message, with tool
 * messages placed right after that message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "llm/chat_format.h"

namespace {

using namespace orvik_runtime::llm::chat_format;

std::vector<Json> items_of(const char* text) { return Json::parse(text).get<std::vector<Json>>(); }

// Collects the converted messages into one JSON array and dumps it, so each case compares as one
// string.
std::string convert(const char* items) {
  Json out = Json::array();
  for (auto& m : chat_messages_from_input_items(items_of(items))) out.push_back(m);
  return out.dump();
}

// The expected text is parsed and dumped again before comparison, so its spacing and key order do
// not matter.
struct Case {
  const char* name;
  const char* items;
  const char* messages;
};

// Message rules shown by these rows: user content that is blank after trimming is dropped, and
// other user content is kept untrimmed, while assistant text is trimmed. A developer role becomes
// system, and tool, unknown or non-text roles are dropped. Array content is copied unless it is
// empty. _orvikSkillInstructions is copied only when it is boolean true. Items that are not
// objects, or that lack a string type, are skipped.
const Case kCases[] = {
    {"empty list", "[]", "[]"},
    {"blank user content dropped, one letter kept untrimmed",
     R"([{"type":"message","role":"user","content":" \t\n"},{"type":"message","role":"user","content":"  a "}])",
     R"([{"content":"  a ","role":"user"}])"},
    {"developer becomes system; tool and unknown roles dropped",
     R"([{"type":"message","role":"developer","content":"d"},{"type":"message","role":"tool","content":"t"},
        {"type":"message","role":"bot","content":"b"},{"type":"message","role":7,"content":"n"}])",
     R"([{"content":"d","role":"system"}])"},
    {"array content copied, empty array dropped, skill flag only for true",
     R"([{"type":"message","role":"user","content":[{"type":"text","text":"x"}],"_orvikSkillInstructions":true},
        {"type":"message","role":"user","content":[]},
        {"type":"message","role":"system","content":"s","_orvikSkillInstructions":"true"}])",
     R"([{"_orvikSkillInstructions":true,"content":[{"text":"x","type":"text"}],"role":"user"},{"content":"s","role":"system"}])"},
    {"non-objects and items without a string type skipped",
     R"([1,"x",null,{"type":3,"role":"user","content":"a"},{"role":"user","content":"b"},{"type":"other"}])", "[]"},
    {"model turn folded, tool messages in call order",
     R"([{"type":"reasoning","block":{"text":"R"}},
        {"type":"function_call","call_id":"A","name":"fa","arguments":"{\"q\":1}"},
        {"type":"function_call","call_id":"B","name":"fb","arguments":"{}"},
        {"type":"message","role":"assistant","content":"  T  "},
        {"type":"function_call_output","call_id":"B","output":"out-b"},
        {"type":"function_call_output","call_id":"A","output":"out-a"}])",
     R"([{"content":"T","reasoning":[{"text":"R"}],"role":"assistant","tool_calls":[)"
     R"({"function":{"arguments":"{\"q\":1}","name":"fa"},"id":"A","type":"function"},)"
     R"({"function":{"arguments":"{}","name":"fb"},"id":"B","type":"function"}]},)"
     R"({"content":"out-a","role":"tool","tool_call_id":"A"},{"content":"out-b","role":"tool","tool_call_id":"B"}])"},
    {"reasoning before a user message dropped",
     R"([{"type":"reasoning","block":"R"},{"type":"message","role":"user","content":"u"},{"type":"message","role":"assistant","content":"a"}])",
     R"([{"content":"u","role":"user"},{"content":"a","role":"assistant"}])"},
    {"group with only an invalid call builds nothing; reasoning stays pending",
     R"([{"type":"reasoning","block":"R"},{"type":"function_call","call_id":"X","name":"bad.name"},
        {"type":"reasoning","block":null},{"type":"message","role":"assistant","content":"M"}])",
     R"([{"content":"M","reasoning":["R",null],"role":"assistant"}])"},
    {"blank group text taken first, later text lost",
     R"([{"type":"function_call","call_id":"A","name":"f"},{"type":"message","role":"assistant","content":"  "},
        {"type":"message","role":"assistant","content":"T"}])",
     R"([{"role":"assistant","tool_calls":[{"function":{"arguments":"","name":"f"},"id":"A","type":"function"}]}])"},
    {"invalid calls dropped with their outputs",
     R"([{"type":"function_call","name":"f"},{"type":"function_call","call_id":"","name":"f"},
        {"type":"function_call","call_id":"D","name":"a.b"},
        {"type":"function_call","call_id":"L","name":"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"},
        {"type":"function_call_output","call_id":"D","output":"x"},{"type":"function_call_output","call_id":"L","output":"y"}])",
     "[]"},
    {"64-byte name accepted, id used when call_id is not a string",
     R"([{"type":"function_call","call_id":5,"id":"I","name":"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"},
        {"type":"function_call_output","id":"I","output":"o"}])",
     R"([{"role":"assistant","tool_calls":[{"function":{"arguments":"","name":"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"},"id":"I","type":"function"}]},)"
     R"({"content":"o","role":"tool","tool_call_id":"I"}])"},
    {"output without a used call dropped",
     R"([{"type":"function_call_output","call_id":"Z","output":"o"},{"type":"message","role":"user","content":"u"}])",
     R"([{"content":"u","role":"user"}])"},
    {"same id twice: each call takes its own output",
     R"([{"type":"function_call","call_id":"X","name":"f"},{"type":"message","role":"user","content":"1"},
        {"type":"function_call_output","call_id":"X","output":"first"},{"type":"message","role":"user","content":"3"},
        {"type":"function_call","call_id":"X","name":"f"},{"type":"message","role":"user","content":"5"},
        {"type":"function_call_output","call_id":"X","output":"second"}])",
     R"([{"role":"assistant","tool_calls":[{"function":{"arguments":"","name":"f"},"id":"X","type":"function"}]},)"
     R"({"content":"first","role":"tool","tool_call_id":"X"},{"content":"1","role":"user"},{"content":"3","role":"user"},)"
     R"({"role":"assistant","tool_calls":[{"function":{"arguments":"","name":"f"},"id":"X","type":"function"}]},)"
     R"({"content":"second","role":"tool","tool_call_id":"X"},{"content":"5","role":"user"}])"},
    {"same id twice, only the later output: the first call gets none",
     R"([{"type":"function_call","call_id":"X","name":"f"},{"type":"message","role":"user","content":"1"},
        {"type":"message","role":"user","content":"2"},{"type":"message","role":"user","content":"3"},
        {"type":"function_call","call_id":"X","name":"f"},{"type":"message","role":"user","content":"5"},
        {"type":"function_call_output","call_id":"X","output":"second"}])",
     R"([{"role":"assistant","tool_calls":[{"function":{"arguments":"","name":"f"},"id":"X","type":"function"}]},)"
     R"({"content":"1","role":"user"},{"content":"2","role":"user"},{"content":"3","role":"user"},)"
     R"({"role":"assistant","tool_calls":[{"function":{"arguments":"","name":"f"},"id":"X","type":"function"}]},)"
     R"({"content":"second","role":"tool","tool_call_id":"X"},{"content":"5","role":"user"}])"},
    {"output before its call taken",
     R"([{"type":"message","role":"user","content":"u"},{"type":"function_call_output","call_id":"X","output":"early"},
        {"type":"message","role":"user","content":"v"},{"type":"function_call","call_id":"X","name":"f"}])",
     R"([{"content":"u","role":"user"},{"content":"v","role":"user"},)"
     R"({"role":"assistant","tool_calls":[{"function":{"arguments":"","name":"f"},"id":"X","type":"function"}]},)"
     R"({"content":"early","role":"tool","tool_call_id":"X"}])"},
    {"object arguments and outputs become empty strings; thought signatures copied",
     R"([{"type":"function_call","call_id":"A","name":"f","arguments":{"a":1},"thought_signature":"S"},
        {"type":"function_call_output","call_id":"A","output":{"r":1},"thought_signature":"T"}])",
     R"([{"role":"assistant","tool_calls":[{"extra_content":{"google":{"thought_signature":"S"}},)"
     R"("function":{"arguments":"","name":"f"},"id":"A","thought_signature":"S","type":"function"}]},)"
     R"({"content":"","extra_content":{"google":{"thought_signature":"T"}},"role":"tool","thought_signature":"T","tool_call_id":"A"}])"},
};

// Call rules shown by the cases: a call needs a non-empty string call_id, or an id when call_id is
// not a string, and a name with no dot of at most 64 bytes. Otherwise the call and its outputs
// vanish. Reasoning, valid calls and a group's first assistant text fold into one assistant
// message. Reasoning before a user message is dropped, but reasoning beside a group with no valid
// call waits for the next assistant message. Tool messages follow in call order. Object arguments
// and outputs become empty strings, and thought signatures are copied.
TEST(ChatFormat, ConvertsConversations) {
  for (const auto& c : kCases) EXPECT_EQ(convert(c.items), Json::parse(c.messages).dump()) << c.name;
}

// From these rows, an output at the call's own index is never safe. An output answers the latest X
// call before it, so output 6 goes to call 4, not call 0, and output 3 cannot answer call 4
// because call 0 precedes it. This matches the repeated-id conversation cases.
TEST(ChatFormat, OutputOrderingRule) {
  // In one row, Y at index 2 shares its position with output 2 and still does not block X's call
  // 0.
  const std::vector<FunctionCallRef> occ = {{"X", 0}, {"Y", 2}, {"X", 4}};
  struct {
    size_t output, call;
    bool safe;
  } const cases[] = {
      {0, 0, false},  // an item is never its own output
      {2, 0, true},   {6, 0, false}, {6, 4, true}, {3, 4, false},  // X at 0 comes before the output at 3
      {1, 0, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(is_output_safe_for_call(occ, "X", c.output, c.call), c.safe) << c.output << "->" << c.call;
  // With the only X call at 3, an earlier output at 1 may still answer it, as in the case where an
  // output before its call is taken.
  const std::vector<FunctionCallRef> later = {{"X", 3}};
  EXPECT_TRUE(is_output_safe_for_call(later, "X", 1, 3));
}

// Keeps exactly the items typed "function" and copies them whole, extra keys included. An item
// without a type, or with another type, is dropped. A "function" item that lacks a function object
// is still kept.
TEST(ChatFormat, ToolFilterKeepsFunctionsWhole) {
  auto tools = to_chat_completion_tools(items_of(
      R"([{"type":"function","function":{"name":"a"},"extra":[1]},{"function":{"name":"b"}},{"type":"web"},{"type":"function"}])"));
  // Two of the four items pass: the first and the last.
  ASSERT_EQ(tools.size(), 2u);
  EXPECT_EQ(tools[0].dump(), R"({"extra":[1],"function":{"name":"a"},"type":"function"})");
  EXPECT_EQ(tools[1].dump(), R"({"type":"function"})");
}

}  // namespace
