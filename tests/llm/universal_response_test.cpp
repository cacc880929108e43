/*
 * Exercises parse_generation_response and parse_error_response on small JSON bodies. Each case
 * changes one member of a smallest valid body and checks what is read or the exact error reason.
 * Optional members must come out disengaged when absent or null. Some members are read under both
 * a camelCase and a snake_case key, and giving both counts as a duplicate. error().message holds
 * the bare reason, and error().text() appends the line and column where parsing stopped.
 */
#include <gtest/gtest.h>

#include <string>

#include "llm/universal_response.h"

namespace {

using namespace orvik_runtime::llm;

// Collapses a result to "ok" or the bare message, so that one table can hold accepting and
// refusing cases alike; using message rather than text() keeps positions out of the expected
// strings.
std::string error_of_success_body(const std::string& body) {
  auto r = parse_generation_response(body);
  return r ? std::string("ok") : r.error().message;
}

// kHead holds the three required top-level strings without braces. body() wraps them with the
// smallest valid output (null message, empty text) and appends rest, which must begin with a comma
// when non-empty. So body("") gives
// {"id":"g1","model":"m","provider":"p","output":{"message":null,"text":""}}.
constexpr const char* kHead = R"("id":"g1","model":"m","provider":"p")";
std::string body(const std::string& rest) {
  return std::string("{") + kHead + R"(,"output":{"message":null,"text":""})" + rest + "}";
}

// A null message still counts as present: output.message holds a JSON null, while every optional
// member stays disengaged.
TEST(UniversalResponse, SmallestBodyHasEveryOptionalMemberAbsent) {
  auto r = parse_generation_response(body(""));
  ASSERT_TRUE(r) << r.error().text();
  EXPECT_EQ(r->id, "g1");
  EXPECT_TRUE(r->output.message.is_null());
  EXPECT_EQ(r->output.text, "");
  EXPECT_FALSE(r->tool_calls);
  EXPECT_FALSE(r->reasoning_summary);
  EXPECT_FALSE(r->reasoning_block);
  EXPECT_FALSE(r->usage);
  EXPECT_FALSE(r->diagnostics);
  EXPECT_FALSE(r->model_turn);
}

// Keys here mix spellings: tool_calls and input_tokens next to outputTokens and reasoningBlock. An
// unlisted "extra" member is skipped. The trailing newline is whitespace, so unlike the "trailing
// value" case it is accepted.
TEST(UniversalResponse, FullBodyReadsEveryMember) {
  auto r = parse_generation_response(std::string("{") + kHead +
                                     R"(,"output":{"message":{"role":"assistant"},"text":"hi"},)"
                                     R"("tool_calls":[{"id":"c1","name":"f","arguments":"not json","thought_signature":"s"}],)"
                                     R"("reasoning_summary":"sum","reasoningBlock":{"text":"t","protocolFamily":"pf"},)"
                                     R"("usage":{"input_tokens":5,"outputTokens":7},"diagnostics":{"b":1,"a":2},)"
                                     R"("modelTurn":{"version":1,"runId":"r","turnId":"t","toolSnapshotId":"s",)"
                                     R"("toolSnapshotVersion":2,"toolSnapshotTurnId":"st","toolCalls":[)"
                                     R"({"version":1,"id":"m1","name":"n","arguments":null,"thought_signature":"x"}],)"
                                     R"("usage":null,"extra":[[{}]]}})"
                                     "\n");
  ASSERT_TRUE(r) << r.error().text();
  EXPECT_EQ(r->output.message.dump(), R"({"role":"assistant"})");
  ASSERT_TRUE(r->tool_calls);
  ASSERT_EQ(r->tool_calls->size(), 1u);
  // Top-level tool-call arguments are kept as the raw string even when it is not JSON.
  EXPECT_EQ((*r->tool_calls)[0].arguments, "not json");
  EXPECT_EQ((*r->tool_calls)[0].thought_signature, "s");
  EXPECT_EQ(r->reasoning_summary, "sum");
  ASSERT_TRUE(r->reasoning_block);
  EXPECT_EQ(r->reasoning_block->protocol_family, "pf");
  EXPECT_FALSE(r->reasoning_block->signature);
  // Input 5 comes from the snake_case key and output 7 from the camelCase one; the third count is
  // absent.
  EXPECT_EQ(r->usage, (UniversalUsage{5u, 7u, std::nullopt}));
  // The diagnostics object is kept, and dump() prints it with its keys sorted: b,a becomes
  // {"a":2,"b":1}.
  EXPECT_EQ(r->diagnostics->dump(), R"({"a":2,"b":1})");
  ASSERT_TRUE(r->model_turn);
  EXPECT_EQ(r->model_turn->tool_snapshot_version, 2u);
  ASSERT_EQ(r->model_turn->tool_calls.size(), 1u);
  // Inside the turn, arguments is a JSON value, so an explicit null is kept rather than refused as
  // at top level.
  EXPECT_TRUE(r->model_turn->tool_calls[0].arguments.is_null());
  // The snake_case key is unknown to the turn's own tool call.
  EXPECT_FALSE(r->model_turn->tool_calls[0].thought_signature);
  // An explicit "usage":null inside the turn leaves it disengaged. Omitting completionCorroborated
  // is accepted, while the "turn corroborated null" case shows that an explicit null is refused.
  EXPECT_FALSE(r->model_turn->usage);
  EXPECT_FALSE(r->model_turn->completion_corroborated);
}

struct ErrorCase {
  const char* name;
  std::string body;
  std::string message;  // "ok" when the body reads
};

// The turn's required scalars without toolCalls, so that cases can add toolCalls or leave it out.
const std::string kTurn =
    R"("version":1,"runId":"r","turnId":"t","toolSnapshotId":"s","toolSnapshotVersion":2,"toolSnapshotTurnId":"st")";

TEST(UniversalResponse, SuccessBodyFaults) {
  // Counts must fit u32: 4294967296 is 2^32, one past the largest, and -1 is below zero. A float
  // is echoed in full decimal, so 1.5e300 prints as "15" followed by 299 zeros and ".0", and 1e-7
  // prints as 0.0000001. Keys are case-sensitive, so "Usage" is an unlisted member and is skipped,
  // but an unlisted value must still be well-formed JSON. Where several fields are missing, the
  // first one named is message before text and id before model. A bad value is reported before
  // later missing fields, as "turn version negative" shows.
  const ErrorCase cases[] = {
      {"empty body", "", "EOF while parsing a value"},
      {"html page", "<html>", "expected value"},
      {"string body", R"("x")", "invalid type: string, expected struct UniversalGenerationResponse"},
      {"missing message", std::string("{") + kHead + R"(,"output":{"text":""}})", "missing field `message`"},
      {"missing message and text", std::string("{") + kHead + R"(,"output":{}})", "missing field `message`"},
      {"missing text", std::string("{") + kHead + R"(,"output":{"message":1}})", "missing field `text`"},
      {"missing id first", R"({"provider":"p","output":{"message":null,"text":""}})", "missing field `id`"},
      {"missing provider", R"({"id":"i","model":"m","output":{"message":null,"text":""}})", "missing field `provider`"},
      {"missing output", std::string("{") + kHead + "}", "missing field `output`"},
      {"both tool-call keys", body(R"(,"toolCalls":[],"tool_calls":[])"), "duplicate field `toolCalls`"},
      {"both turn keys", body(R"(,"modelTurn":null,"model_turn":null)"), "duplicate field `model_turn`"},
      {"tool calls null", body(R"(,"toolCalls":null)"), "ok"},
      {"tool calls not a list", body(R"(,"toolCalls":{})"), "invalid type: map, expected a sequence"},
      {"object arguments", body(R"(,"toolCalls":[{"id":"a","name":"b","arguments":{}}])"),
       "invalid type: map, expected a string"},
      {"negative count", body(R"(,"usage":{"inputTokens":-1})"), "invalid value: integer `-1`, expected u32"},
      {"count too large", body(R"(,"usage":{"totalTokens":4294967296})"),
       "invalid value: integer `4294967296`, expected u32"},
      {"fraction count", body(R"(,"usage":{"totalTokens":1.5})"), "invalid type: floating point `1.5`, expected u32"},
      {"huge count", body(R"(,"usage":{"totalTokens":1.5e300})"),
       "invalid type: floating point `15" + std::string(299, '0') + ".0`, expected u32"},
      {"tiny count", body(R"(,"usage":{"totalTokens":1e-7})"),
       "invalid type: floating point `0.0000001`, expected u32"},
      {"skipped unlisted value", body(R"(,"Usage":{"a":[1,{"b":[]}]},"other":[[[]]])"), "ok"},
      {"malformed unlisted value", body(R"(,"other":[1,])"), "trailing comma"},
      {"block without family", body(R"(,"reasoningBlock":{"text":"t","protocol_family":"p"})"),
       "missing field `protocolFamily`"},
      {"trailing value", body("") + " {}", "trailing characters"},
      {"turn null", body(R"(,"model_turn":null)"), "ok"},
      {"turn empty", body(R"(,"model_turn":{})"), "missing field `version`"},
      {"turn without tool calls", body(R"(,"model_turn":{)" + kTurn + "}"), "missing field `toolCalls`"},
      {"turn corroborated null",
       body(R"(,"model_turn":{)" + kTurn + R"(,"toolCalls":[],"completionCorroborated":null})"),
       "invalid type: null, expected a boolean"},
      {"turn version negative", body(R"(,"model_turn":{"version":-1})"), "invalid value: integer `-1`, expected u32"},
      {"turn version fraction", body(R"(,"model_turn":{"version":1.5})"),
       "invalid type: floating point `1.5`, expected u32"},
      {"turn call without arguments",
       body(R"(,"model_turn":{)" + kTurn + R"(,"toolCalls":[{"version":1,"id":"a","name":"b"}]})"),
       "missing field `arguments`"},
      {"turn repeated key", body(R"(,"model_turn":{)" + kTurn + R"(,"runId":"x","toolCalls":[]})"),
       "duplicate field `runId`"},
  };
  // c.name labels a failing case, since the bodies alone are hard to tell apart.
  for (const auto& c : cases) EXPECT_EQ(error_of_success_body(c.body), c.message) << c.name;
}

// text() appends the position: empty input stops at column 0, and "<" fails at column 1.
TEST(UniversalResponse, ErrorsCarryLineAndColumn) {
  auto r = parse_generation_response("");
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().text(), "EOF while parsing a value at line 1 column 0");
  r = parse_generation_response("<!doctype html>");
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().text(), "expected value at line 1 column 1");
}

// A null outputText leaves output_text disengaged. The turn's usage is kept as raw JSON whatever
// its members.
TEST(UniversalResponse, TurnCorroboratedTrueIsRead) {
  auto r = parse_generation_response(body(R"(,"model_turn":{)" + kTurn +
                                          R"(,"toolCalls":[],"outputText":null,"completionCorroborated":true,"usage":{"x":1}})"));
  ASSERT_TRUE(r) << r.error().text();
  EXPECT_TRUE(r->model_turn->completion_corroborated);
  EXPECT_FALSE(r->model_turn->output_text);
  EXPECT_EQ(r->model_turn->usage->dump(), R"({"x":1})");
}

// An absent details and a null details are both disengaged. error must be an object with both code
// and message; a string or a missing message is refused with the bare reason.
TEST(UniversalResponse, ErrorBodies) {
  auto e = parse_error_response(R"({"error":{"code":"C","message":"M"}})");
  ASSERT_TRUE(e);
  EXPECT_EQ(e->error.code, "C");
  EXPECT_FALSE(e->error.details);
  e = parse_error_response(R"({"error":{"code":"C","message":"M","details":null}})");
  ASSERT_TRUE(e);
  EXPECT_FALSE(e->error.details);
  e = parse_error_response(R"({"error":{"code":"C","message":"M","details":{"reason":"r"}}})");
  ASSERT_TRUE(e);
  EXPECT_EQ(e->error.details->dump(), R"({"reason":"r"})");
  e = parse_error_response(R"({"error":"boom"})");
  ASSERT_FALSE(e);
  EXPECT_EQ(e.error().message, "invalid type: string, expected struct UniversalApiError");
  e = parse_error_response(R"({"error":{"code":"C"}})");
  ASSERT_FALSE(e);
  EXPECT_EQ(e.error().message, "missing field `message`");
}

}  // namespace
