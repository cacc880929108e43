/*
 * Tests the preparation of generation request bodies for privacy. The JSON body is walked, text at
 * supported member paths has detected values replaced by placeholders, and the result is
 * serialised compactly with sorted keys. A receipt hashes those bytes, and a restore map turns
 * placeholders back into values. Any sensitive text left outside a filter path makes a guard
 * refuse the whole body without echoing the value. The tests cover planted values in every
 * filtered member kind, shape errors, org rules that match placeholders or the empty string, the
 * variant driven by explicit JSON pointers, and the nesting depth limit.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "helpers.h"
#include "privacy/hmac.h"
#include "privacy/restore.h"
#include "privacy/universal_generation/filter.h"
#include "privacy/universal_generation/media.h"

using namespace orvik_runtime::privacy;
using namespace orvik_runtime::privacy::universal_generation;
using nlohmann::json;
using pseudo_test::org_rule;

namespace {

// Every test starts from this config. One org rule turns "Project Falcon" into a custom value, and
// policy.version feeds the receipt unless config.policy_version is set.
UniversalPrivacyConfig test_config() {
  UniversalPrivacyConfig c;
  c.secret = "s3cret-for-tests";
  c.organization_id = "org_1";
  c.policy.version = "policy-7";
  c.policy.org_rules = {org_rule("org.codename", "Project Falcon")};
  return c;
}

// Values planted in every filtered member kind.
const std::vector<std::string> kPlanted = {
    "alice.kim@example.com", "bob@corp.example",     "carol@example.org", "dave@example.net",
    "erin@example.com",      "frank@example.com",    "grace@example.com", "heidi@example.com",
    "ivan@example.com",      "judy@example.com",     "Project Falcon",    "010-1234-5678",
    "mallory@example.com",   "oscar@example.com",    "peggy@example.com"};

// Carol appears both in tool call arguments and in a tool_result, so one body shows restorable and
// non-restorable places for the same value; peggy sits only in tool_use input.
json planted_body() {
  return json::parse(R"({
    "model": "gpt-4o-mini",
    "requestId": "0f8fad5b-d9cb-469f-a165-70867728950e",
    "messages": [
      {"role": "system", "content": "Contact alice.kim@example.com about Project Falcon"},
      {"role": "user", "content": [
        {"type": "text", "text": "연락처 010-1234-5678 or bob@corp.example"},
        {"type": "image_url", "image_url": {"url": "data:image/png;base64,iVBORw0KGgo="}}
      ]},
      {"role": "assistant", "content": null, "reasoning": [{"text": "ask mallory@example.com"}],
       "tool_calls": [{"id": "call_1", "type": "function",
                       "function": {"name": "send_mail", "arguments": "{\"to\":\"carol@example.org\"}"}}]},
      {"role": "tool", "tool_call_id": "call_1", "output": "queued for oscar@example.com",
       "content": [{"type": "tool_result", "content": "sent to carol@example.org"},
                   {"type": "tool_use", "input": {"message": "cc peggy@example.com"}}]}
    ],
    "tools": [{"type": "function", "function": {
      "name": "send_mail", "description": "Sends mail for dave@example.net",
      "parameters": {"type": "object", "properties": {
        "to": {"type": "string", "description": "recipient such as erin@example.com"},
        "cc": {"type": "array", "items": {"type": "string", "description": "copy ivan@example.com"}}}}}}],
    "agentContext": {"agentsMd": "Owner: frank@example.com",
                     "selectedRole": {"name": "Reviewer", "prompt": "Escalate to grace@example.com"},
                     "notes": [{"summary": "judy@example.com asked"}]},
    "evidence_packet": {"items": [{"snippet": "Invoice for heidi@example.com", "path": "docs/invoice.txt"}]}
  })");
}

}  // namespace

TEST(BodyFilter, PlantedValuesAreGoneBytesAreCanonicalAndReceiptBindsThem) {
  const auto config = test_config();
  // With a fixed nonce the placeholder texts are predictable; the nonce text appears inside the
  // restore map key checked below.
  PrivacyRequestNonce nonce("ABCDEFGHIJKL");
  auto prepared = prepare_universal_privacy_request(planted_body(), config.policy, nonce, config,
                                                    "/api/ai/generation", "access-token");
  ASSERT_TRUE(prepared) << prepared.error().rule_id << ": " << prepared.error().message;
  const std::string& bytes = prepared->body_bytes;
  for (const auto& value : kPlanted) EXPECT_EQ(bytes.find(value), std::string::npos) << value;
  // The base64 image data is dropped and the vision replacement text takes its place.
  EXPECT_EQ(bytes.find("iVBORw0KGgo"), std::string::npos);
  EXPECT_NE(bytes.find(std::string(kVisionReplacementText)), std::string::npos);

  // Compact and sorted: re-serialising gives the same bytes.
  EXPECT_EQ(json::parse(bytes).dump(), bytes);
  // The receipt's hash is the digest of exactly these bytes (checked by openssl too).
  EXPECT_EQ(prepared->receipt.claims.sanitized_request_hash, sha256_hex(bytes));
  // Feeds the exact bytes to openssl on stdin; its hex digest output must contain the receipt
  // hash.
  auto out = orvik_test::run({"openssl", "dgst", "-sha256"}, bytes);
  EXPECT_NE(out.stdout_data.find(prepared->receipt.claims.sanitized_request_hash), std::string::npos);
  EXPECT_EQ(prepared->receipt.claims.policy_version, "policy-7");
  // Project Falcon is the single custom value; at least twelve planted addresses count as email.
  EXPECT_EQ(prepared->receipt.claims.group_counts.at("custom"), 1u);
  EXPECT_GE(prepared->receipt.claims.group_counts.at("email"), 12u);

  // The first tokenized value of the first message draws counter 1.
  EXPECT_EQ(prepared->restore_map.at("[ORVIK_EMAIL_TABCDEFGHIJKLB]"), "alice.kim@example.com");

  // Restorable texts come back whole; non-restorable ones (tool call
  // arguments, tool_use input) keep their placeholders.
  const std::string restored = restore_display_text(bytes, prepared->restore_map);
  for (const auto& value : {"alice.kim@example.com", "Project Falcon", "010-1234-5678", "bob@corp.example",
                            "dave@example.net", "erin@example.com", "ivan@example.com", "frank@example.com",
                            "grace@example.com", "judy@example.com", "heidi@example.com", "mallory@example.com",
                            "oscar@example.com"}) {
    EXPECT_NE(restored.find(value), std::string::npos) << value;
  }
  const json r = json::parse(restored);
  // The tool_result copy of carol is restored, while the copy in function arguments stays a
  // placeholder.
  EXPECT_EQ(r["messages"][3]["content"][0]["content"], "sent to carol@example.org");
  EXPECT_EQ(r["messages"][2]["tool_calls"][0]["function"]["arguments"].get<std::string>().find("carol"),
            std::string::npos);
  EXPECT_EQ(r["messages"][3]["content"][1]["input"]["message"].get<std::string>().find("peggy"), std::string::npos);
  // Unfiltered members pass through untouched.
  EXPECT_EQ(r["model"], "gpt-4o-mini");
  EXPECT_EQ(r["tools"][0]["function"]["name"], "send_mail");
}

TEST(BodyFilter, ShapeErrors) {
  struct Case {
    const char* body;
    const char* rule_id;
    const char* message;
  };
  // Each case breaks one shape rule; the error names that rule under __provider_shape__ with a
  // fixed message and no body text.
  const std::vector<Case> cases = {
      {R"({"messages":null})", "__provider_shape__.messages", "messages must be an array when present"},
      {R"({"messages":{}})", "__provider_shape__.messages", "messages must be an array when present"},
      {R"({"messages":["hi"]})", "__provider_shape__.messages", "message entries must be objects"},
      {R"({"messages":[{"tool_calls":{}}]})", "__provider_shape__.tool_calls", "tool_calls must be an array when present"},
      {R"({"tools":"x"})", "__provider_shape__.tools", "tools must be an array when present"},
      {R"({"messages":[{"content":5}]})", "__provider_shape__.messages.content",
       "message content must be a string, array, or null"},
      {R"({"messages":[{"content":{"text":"x"}}]})", "__provider_shape__.messages.content",
       "message content must be a string, array, or null"},
      {R"({"messages":[{"content":["x"]}]})", "__provider_shape__.content.part", "content parts must be objects"},
  };
  const auto config = test_config();
  for (const auto& c : cases) {
    PrivacyRequestNonce nonce;
    auto r = prepare_universal_privacy_request(json::parse(c.body), config.policy, nonce, config, "/r", "s");
    ASSERT_FALSE(r) << c.body;
    EXPECT_EQ(r.error().rule_id, c.rule_id) << c.body;
    EXPECT_EQ(r.error().message, c.message) << c.body;
  }
  PrivacyRequestNonce nonce;
  // Null content is allowed, unlike a null messages member above.
  EXPECT_TRUE(prepare_universal_privacy_request(json::parse(R"({"messages":[{"content":null}]})"), config.policy,
                                                nonce, config, "/r", "s"));
}

TEST(BodyFilter, EmptyBodyIsOnlyGuardedAndVersionFallsBack) {
  auto config = test_config();
  PrivacyRequestNonce nonce;
  // A body with no filtered members passes through byte for byte, and the receipt counts no
  // groups.
  auto r = prepare_universal_privacy_request(json::parse(R"({"model":"m"})"), config.policy, nonce, config, "/r", "s");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->body_bytes, R"({"model":"m"})");
  EXPECT_TRUE(r->receipt.claims.group_counts.empty());
  EXPECT_EQ(r->receipt.claims.policy_version, "policy-7");
  // A set session version overrides the policy's version in the receipt.
  config.policy_version = "session-version";
  r = prepare_universal_privacy_request(json::parse(R"({"model":"m"})"), config.policy, nonce, config, "/r", "s");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->receipt.claims.policy_version, "session-version");
}

TEST(BodyFilter, TextOutsideFilterPathsFailsInGuard) {
  const auto config = test_config();
  // Each body has sensitive text only at a place the filter does not cover; the guard reports that
  // place as a display path.
  const std::vector<std::pair<const char*, const char*>> cases = {
      // Only descriptions of a schema are filtered; a title is not.
      {R"({"tools":[{"parameters":{"properties":{"a":{"title":"zed@example.com"}}}}]})",
       "$.tools[0].parameters.properties.a.title"},
      // agentContext wins; agent_context is then only guarded.
      {R"({"agentContext":{"agentsMd":"ok"},"agent_context":{"agentsMd":"zed@example.com"}})",
       "$.agent_context.agentsMd"},
      // tool_use input: only the listed keys are filtered.
      {R"({"messages":[{"content":[{"type":"tool_use","input":{"query":"zed@example.com"}}]}]})",
       "$.messages[0].content[0].input.query"},
  };
  for (const auto& [body, path] : cases) {
    PrivacyRequestNonce nonce;
    auto r = prepare_universal_privacy_request(json::parse(body), config.policy, nonce, config, "/r", "s");
    ASSERT_FALSE(r) << body;
    EXPECT_EQ(r.error().rule_id, "__provider_shape__.unfiltered_text");
    EXPECT_EQ(r.error().message, std::string("sensitive text remains outside a supported filter path at ") + path);
    // The refusal names the path but must not repeat the value.
    EXPECT_EQ(r.error().message.find("zed@"), std::string::npos);
  }
}

TEST(BodyFilter, OrgRuleMatchingPlaceholdersFailsClosed) {
  auto config = test_config();
  // The rule matches placeholder text, so each pass creates new matches. Filtering stops after
  // four passes with a message on stderr, and the body then fails in the guard.
  config.policy.org_rules = {org_rule("org.loop", "ORVIK_[A-Z_]+")};
  PrivacyRequestNonce nonce;
  testing::internal::CaptureStderr();
  auto r = prepare_universal_privacy_request(json::parse(R"({"messages":[{"content":"mail a@example.com"}]})"),
                                             config.policy, nonce, config, "/r", "s");
  const std::string err = testing::internal::GetCapturedStderr();
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().rule_id, "__provider_shape__.unfiltered_text");
  EXPECT_EQ(r.error().message, "sensitive text remains outside a supported filter path at $.messages[0].content");
  EXPECT_NE(err.find("did not converge in 4 passes"), std::string::npos);
  // The convergence message must not leak the value either.
  EXPECT_EQ(err.find("a@example.com"), std::string::npos);
}

TEST(BodyFilter, TextPathBodyFiltersNamedMembersAndGuardsTheRest) {
  auto config = test_config();
  // Only the listed JSON pointers are filtered; /missing points at nothing and is skipped, not an
  // error.
  auto ok = prepare_universal_privacy_filtered_body(
      json::parse(R"({"input":{"prompt":"write to zed@example.com"},"n":1})"), {"/input/prompt", "/missing"},
      config, "/api/x", "sub");
  ASSERT_TRUE(ok) << ok.error().message;
  EXPECT_EQ(ok->body_bytes.find("zed@"), std::string::npos);
  // Restoring gives back exactly the original body.
  EXPECT_EQ(restore_display_text(ok->body_bytes, ok->restore_map), R"({"input":{"prompt":"write to zed@example.com"},"n":1})");
  EXPECT_EQ(ok->receipt.claims.group_counts.at("email"), 1u);

  // A listed pointer that reaches a non-string value fails with its own rule id.
  auto not_text = prepare_universal_privacy_filtered_body(json::parse(R"({"n":1})"), {"/n"}, config, "/api/x", "sub");
  ASSERT_FALSE(not_text);
  EXPECT_EQ(not_text.error().rule_id, "__provider_shape__.universal_request");
  EXPECT_EQ(not_text.error().message, "/n must be a string when present");

  // Text at a place no pointer lists is refused by the same guard as above.
  auto outside = prepare_universal_privacy_filtered_body(json::parse(R"({"a":"zed@example.com"})"), {"/b"}, config,
                                                         "/api/x", "sub");
  ASSERT_FALSE(outside);
  EXPECT_EQ(outside.error().message, "sensitive text remains outside a supported filter path at $.a");
}

// A rule that can match the empty string matches everywhere but covers no
// text: it must neither change the text, nor make the guard refuse the
// body, nor push a real value out of the overlap step. The rule redacts at
// priority 1000, so its empty matches outrank every value below on action
// and priority, the first keys of the ranking that differ.
TEST(BodyFilter, OrgRuleMatchingTheEmptyStringDoesNotBlockRequests) {
  const std::vector<std::string> values = {"4111 1111 1111 1111", "900101-1234568", "Zq8Lm3Np5Rt7",
                                           "010-1234-5678", "a@example.com"};
  // All three patterns can match the empty string: a starred x, an optional group and a word
  // boundary.
  for (const char* pattern : {"x*", "(?:EMP-\\d+)?", "\\b"}) {
    auto config = test_config();
    // The rule is non-reversible, so it redacts rather than tokenizes.
    OrgRule rule = org_rule("org.maybe", pattern, /*reversible=*/false);
    rule.priority = 1000;
    config.policy.org_rules = {rule};
    PrivacyRequestNonce nonce;
    const std::string content = "카드 " + values[0] + ", 주민 " + values[1] + ", password: " + values[2] +
                                ", " + values[3] + ", mail " + values[4];
    json body = {{"model", "m"}, {"notes", "plain words"}, {"messages", json::array({{{"content", content}}})}};
    auto r = prepare_universal_privacy_request(body, config.policy, nonce, config, "/r", "s");
    ASSERT_TRUE(r) << pattern << " " << r.error().rule_id << ": " << r.error().message;
    // Every real value must still be replaced despite the empty matches outranking it.
    for (const auto& v : values) EXPECT_EQ(r->body_bytes.find(v), std::string::npos) << pattern << " " << v;
    EXPECT_NE(r->body_bytes.find("plain words"), std::string::npos) << pattern;
  }
}

namespace {

// `levels` objects nested inside each other, built in place (copying a
// deep value recurses as deep).
json nested_objects(size_t levels, const std::string& leaf_key, const std::string& leaf) {
  // Each level below the root is the member "k" of the one above, and the leaf sits in the deepest
  // object. For example, levels 3 gives {"k":{"k":{leaf_key:leaf}}}. Moving a pointer down avoids
  // building by copying.
  json root = json::object();
  json* at = &root;
  for (size_t i = 1; i < levels; ++i) {
    at = &(*at)["k"];
    *at = json::object();
  }
  (*at)[leaf_key] = leaf;
  return root;
}

// Builds levels arrays, each the only element of the one above, with the innermost one empty.
json nested_arrays(size_t levels) {
  json root = json::array();
  json* at = &root;
  for (size_t i = 1; i < levels; ++i) {
    at->push_back(json::array());
    at = &at->back();
  }
  return root;
}

}  // namespace

TEST(BodyFilter, BodiesNestedDeeperThanTheLimitFailClosed) {
  const auto config = test_config();
  // Shape 2 puts 127 object levels under the body, so its deepest object is level 128, one past
  // the limit.
  const std::string message = "request body nests deeper than 127 levels";
  for (int shape = 0; shape < 3; ++shape) {
    json body = {{"model", "m"}, {"messages", json::array()}};
    // The body is the first level and the packet the second.
    body["evidence_packet"] = shape == 0   ? nested_objects(10000, "text", "x")
                              : shape == 1 ? nested_arrays(30000)
                                           : nested_objects(127, "text", "x");
    PrivacyRequestNonce nonce;
    auto r = prepare_universal_privacy_request(std::move(body), config.policy, nonce, config, "/r", "s");
    ASSERT_FALSE(r) << shape;
    EXPECT_EQ(r.error().rule_id, "__provider_shape__.universal_generation");
    EXPECT_EQ(r.error().message, message);
    // The text-path variant also refuses deep bodies, under its own rule id.
    json text_path_body = {{"evidence_packet", nested_arrays(30000)}};
    auto t = prepare_universal_privacy_filtered_body(std::move(text_path_body), {"/x"}, config, "/r", "s");
    ASSERT_FALSE(t);
    EXPECT_EQ(t.error().rule_id, "__provider_shape__.universal_request");
  }
  // At the limit the packet is walked and filtered like any other.
  json body = {{"model", "m"}, {"messages", json::array()}};
  // 126 levels under the body end exactly at level 127, so this packet is walked and its value
  // replaced.
  body["evidence_packet"] = nested_objects(126, "text", "write to zed@example.com");
  PrivacyRequestNonce nonce;
  auto r = prepare_universal_privacy_request(std::move(body), config.policy, nonce, config, "/r", "s");
  ASSERT_TRUE(r) << r.error().message;
  EXPECT_EQ(r->body_bytes.find("zed@example.com"), std::string::npos);
  EXPECT_EQ(r->restore_map.size(), 1u);
  // The filter's own walks stop at the limit when called on a deep value.
  RequestFilterState state;
  json deep = nested_arrays(300);
  auto walked = filter_structured_value(deep, config.policy, nonce, state, true);
  ASSERT_FALSE(walked);
  EXPECT_EQ(walked.error().message, message);
}

TEST(BodyFilter, TextsFoundCleanAreKnownByTheirExactPlace) {
  // "a.text" is a key of its own, no filtered member: with places named as
  // the guard's display path it would pass for the clean text at a -> text.
  const auto config = test_config();
  // The key "a.text" and the member text inside a share the display path $.evidence_packet.a.text.
  // A clean result recorded under that display path would hide the dirty key, so clean places must
  // be kept by their exact member sequence.
  json body = json::parse(R"({"model":"m","evidence_packet":{"a":{"text":"all clear"},"a.text":"zed@example.com",
                              "b/c":{"text":"fine"},"b":{"c":{"text":"fine"},"c/text":"zed@example.com"}}})");
  PrivacyRequestNonce nonce;
  auto r = filter_universal_payload(std::move(body), config.policy, nonce);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().message, "sensitive text remains outside a supported filter path at $.evidence_packet.a.text");
  // Likewise, "b/c" then text and b then "c/text" would collide if places were written as
  // slash-joined paths.
  json escaped = json::parse(R"({"model":"m","evidence_packet":{"b/c":{"text":"fine"},"b":{"c/text":"zed@example.com"}}})");
  auto e = filter_universal_payload(std::move(escaped), config.policy, nonce);
  ASSERT_FALSE(e);
  EXPECT_EQ(e.error().message, "sensitive text remains outside a supported filter path at $.evidence_packet.b.c/text");
}
