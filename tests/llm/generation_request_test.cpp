/*
 * Checks the two written forms of a generation request. serialize gives compact text with
 * top-level keys in a fixed order, and to_value gives a JSON value whose dump sorts keys. A fully
 * filled request is compared with stored fixture files, and a node run confirms that both texts
 * parse to equal objects. Presence cases show which optional fields are written. The agent-core
 * context and reasoning blocks are also checked on their own.
 */
#include <gtest/gtest.h>

#include <string>

#include "agent_core/request_context.h"
#include "llm/generation_request.h"
#include "support/child.h"
#include "support/temp_dir.h"

namespace {

using orvik_agent_core::AgentCoreRequestContext;
using orvik_agent_core::ModelTurnDirective;
using orvik_runtime::llm::Json;
using orvik_runtime::llm::PromptCacheMode;
using orvik_runtime::llm::ReasoningBlock;
using orvik_runtime::llm::UniversalGenerationRequest;

// Reads a named file from the folder given by the GATEWAY_FIXTURES macro.
std::string fixture(const std::string& name) {
  return orvik_test::read_file(std::string(GATEWAY_FIXTURES) + "/" + name);
}

// Every field is set, and the texts carry quotes, a newline, a slash, a control byte and
// multi-byte UTF-8, so the fixtures pin down escaping. 4294967295u in the agent-core context is
// the largest 32-bit unsigned value.
UniversalGenerationRequest full_request() {
  UniversalGenerationRequest r;
  r.model = "gpt-\xC3\xA9 \"x\"";
  r.messages.push_back(Json{{"role", "user"}, {"content", "line1\nline2 caf\xC3\xA9 / \x01 \xED\x95\x9C"}});
  r.tools = std::vector<Json>{Json::parse(R"({"type":"function","function":{"name":"search","parameters":{"b":[true,null,1.5],"a":1}}})")};
  r.tool_choice = Json("auto");
  r.parameters = Json::parse(R"({"reasoning_effort":"high","a":2})");
  r.agent_context = Json::parse(R"({"k":null})");
  r.agent_core = AgentCoreRequestContext{1, "run-1", "turn-1", "snap", 4294967295u, "", ModelTurnDirective::ForceToolCall};
  r.evidence_packet = Json::parse(R"([1,"two"])");
  r.cache_mode = PromptCacheMode::Explicit;
  r.request_id = "req-1";
  r.chat_session_id = "sess-1";
  r.user_turn_id = "turn-9";
  r.agent_run_id = "run-7";
  return r;
}

TEST(GenerationRequest, FullRequestMatchesFixturesInBothForms) {
  auto r = full_request();
  // The dump arguments mean no indentation and no escaping of non-ASCII bytes, which is the form
  // stored in the value fixture.
  EXPECT_EQ(serialize(r), fixture("request_full.compact.json"));
  EXPECT_EQ(to_value(r).dump(-1, ' ', false), fixture("request_full.value.json"));
}

TEST(GenerationRequest, NodeParsesBothFormsToDeepEqualObjects) {
  // The test runs only where a node program can be found; ORVIK_REQUIRE_PEER guards on that.
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("node", "Debian package nodejs"));
  auto r = full_request();
  orvik_test::TempDir dir;
  orvik_test::write_file(dir / "compact.json", serialize(r));
  orvik_test::write_file(dir / "value.json", to_value(r).dump(-1, ' ', false));
  // The script prints "equal" or "different" and then each file's key order. So the expectation
  // also checks that the compact form keeps its fixed order while the value form's keys come out
  // sorted.
  const char* script = R"(
    const fs = require('fs'); const util = require('util');
    const a = JSON.parse(fs.readFileSync(process.argv[1], 'utf8'));
    const b = JSON.parse(fs.readFileSync(process.argv[2], 'utf8'));
    const keys = Object.keys(a).join(',') + '|' + Object.keys(b).join(',');
    process.stdout.write((util.isDeepStrictEqual(a, b) ? 'equal' : 'different') + '\n' + keys);
  )";
  // With node -e, the file paths after the script become process.argv[1] and process.argv[2].
  auto out = orvik_test::run({"node", "-e", script, (dir / "compact.json").string(), (dir / "value.json").string()});
  ASSERT_EQ(out.exit_code, 0) << out.stderr_data;
  EXPECT_EQ(out.stdout_data,
            "equal\n"
            "model,messages,tools,toolChoice,parameters,agentContext,agent_core,evidence_packet,cache_mode,"
            "requestId,chat_session_id,user_turn_id,agent_run_id|"
            "agentContext,agent_core,agent_run_id,cache_mode,chat_session_id,evidence_packet,messages,model,"
            "parameters,requestId,toolChoice,tools,user_turn_id");
}

// build sets the fields under test on a request whose model is already "m". compact and value hold
// the exact expected text of each form.
struct PresenceCase {
  const char* name;
  void (*build)(UniversalGenerationRequest&);
  const char* compact;
  const char* value;
};

// These rows show that messages is always written, even when empty. An optional field is written
// only when set, so present-but-empty tools and a null tool choice appear. Cache modes are written
// as lower-case words. Nested objects have sorted keys in both forms, ordered by byte, so "Z"
// precedes "z" and the non-ASCII key comes last.
const PresenceCase kPresenceCases[] = {
    {"model and one message",
     [](UniversalGenerationRequest& r) { r.messages.push_back(Json{{"role", "user"}, {"content", "hi"}}); },
     R"({"model":"m","messages":[{"content":"hi","role":"user"}]})",
     R"({"messages":[{"content":"hi","role":"user"}],"model":"m"})"},
    {"no messages", [](UniversalGenerationRequest&) {}, R"({"model":"m","messages":[]})",
     R"({"messages":[],"model":"m"})"},
    {"present empty tools", [](UniversalGenerationRequest& r) { r.tools = std::vector<Json>{}; },
     R"({"model":"m","messages":[],"tools":[]})", R"({"messages":[],"model":"m","tools":[]})"},
    {"tool choice auto", [](UniversalGenerationRequest& r) { r.tool_choice = Json("auto"); },
     R"({"model":"m","messages":[],"toolChoice":"auto"})", R"({"messages":[],"model":"m","toolChoice":"auto"})"},
    {"tool choice null", [](UniversalGenerationRequest& r) { r.tool_choice = Json(nullptr); },
     R"({"model":"m","messages":[],"toolChoice":null})", R"({"messages":[],"model":"m","toolChoice":null})"},
    {"cache off", [](UniversalGenerationRequest& r) { r.cache_mode = PromptCacheMode::Off; },
     R"({"model":"m","messages":[],"cache_mode":"off"})", R"({"cache_mode":"off","messages":[],"model":"m"})"},
    {"cache auto", [](UniversalGenerationRequest& r) { r.cache_mode = PromptCacheMode::Auto; },
     R"({"model":"m","messages":[],"cache_mode":"auto"})", R"({"cache_mode":"auto","messages":[],"model":"m"})"},
    {"cache explicit", [](UniversalGenerationRequest& r) { r.cache_mode = PromptCacheMode::Explicit; },
     R"({"model":"m","messages":[],"cache_mode":"explicit"})",
     R"({"cache_mode":"explicit","messages":[],"model":"m"})"},
    {"nested parameters sorted",
     [](UniversalGenerationRequest& r) { r.parameters = Json::parse(R"({"b":1,"a":{"d":2,"c":3}})"); },
     R"({"model":"m","messages":[],"parameters":{"a":{"c":3,"d":2},"b":1}})",
     R"({"messages":[],"model":"m","parameters":{"a":{"c":3,"d":2},"b":1}})"},
    {"keys sorted by byte, non-ASCII after ASCII",
     [](UniversalGenerationRequest& r) { r.evidence_packet = Json::parse("{\"\xC3\xA9\":1,\"z\":2,\"Z\":3}"); },
     "{\"model\":\"m\",\"messages\":[],\"evidence_packet\":{\"Z\":3,\"z\":2,\"\xC3\xA9\":1}}",
     "{\"evidence_packet\":{\"Z\":3,\"z\":2,\"\xC3\xA9\":1},\"messages\":[],\"model\":\"m\"}"},
    {"empty context ids written as empty strings",
     [](UniversalGenerationRequest& r) {
       // A default context has zero numbers and empty ids, and these are still written rather than
       // left out.
       r.agent_core = AgentCoreRequestContext{};
       r.agent_core->directive = ModelTurnDirective::RecoverFromToolError;
     },
     R"({"model":"m","messages":[],"agent_core":{"version":0,"runId":"","turnId":"","toolSnapshotId":"","toolSnapshotVersion":0,"toolSnapshotTurnId":"","directive":"recover_from_tool_error"}})",
     R"({"agent_core":{"directive":"recover_from_tool_error","runId":"","toolSnapshotId":"","toolSnapshotTurnId":"","toolSnapshotVersion":0,"turnId":"","version":0},"messages":[],"model":"m"})"},
};

// Parsing the compact text must also equal to_value, so the two forms may differ only in key
// order.
TEST(GenerationRequest, PresenceRules) {
  for (const auto& c : kPresenceCases) {
    UniversalGenerationRequest r;
    r.model = "m";
    c.build(r);
    EXPECT_EQ(serialize(r), c.compact) << c.name;
    EXPECT_EQ(to_value(r).dump(), c.value) << c.name;
    EXPECT_EQ(Json::parse(serialize(r)), to_value(r)) << c.name;
  }
}

// Each directive is written as its snake_case name in both forms; a default context is enough
// here.
TEST(GenerationRequest, EveryDirectiveHasItsText) {
  const std::pair<ModelTurnDirective, const char*> cases[] = {
      {ModelTurnDirective::Normal, "normal"},
      {ModelTurnDirective::ForceFinal, "force_final"},
      {ModelTurnDirective::RecoverFromToolError, "recover_from_tool_error"},
      {ModelTurnDirective::CompactContext, "compact_context"},
      {ModelTurnDirective::ForceToolCall, "force_tool_call"},
  };
  for (const auto& [d, text] : cases) {
    AgentCoreRequestContext c;
    c.directive = d;
    EXPECT_EQ(Json::parse(serialize(c))["directive"], text);
    EXPECT_EQ(to_value(c)["directive"], text);
  }
}

// Empty optional fields of a block are left out of its value. The full block shows the camelCase
// names signature, redactedData, encryptedContent and itemId.
TEST(GenerationRequest, ReasoningBlockValueForm) {
  ReasoningBlock minimal{"think", "anthropic", {}, {}, {}, {}};
  EXPECT_EQ(to_value(minimal).dump(), R"({"protocolFamily":"anthropic","text":"think"})");
  ReasoningBlock full{"t", "p", "s", "r", "e", "i"};
  EXPECT_EQ(to_value(full).dump(),
            R"({"encryptedContent":"e","itemId":"i","protocolFamily":"p","redactedData":"r","signature":"s","text":"t"})");
}

}  // namespace
