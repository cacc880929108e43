/*
 * Checks how chat settings become a request configuration. resolve_chat_config splits the model
 * text into provider and model, picks the reasoning effort and the prompt cache mode, and takes a
 * base URL from settings, the environment or a built-in address. Other tests cover generation_url,
 * the reasoning re-inject switch read from the environment, request correlation and option
 * defaults, and how universal API errors are formatted, named by HTTP status and judged retryable.
 * Tests that depend on the environment set variables with ScopedVar inside the test body.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "common/env.h"
#include "llm/chat_config.h"
#include "llm/universal.h"
#include "llm/universal_errors.h"

namespace {

using namespace orvik_runtime::llm;
using orvik_runtime::common::env::ScopedVar;

// Each row traces one input. Text before the first colon of the model is a provider prefix and is
// stripped, so "x:y:z" gives "y:z". The effort map is looked up with the trimmed kind, a colon and
// the model without its prefix, and that key is case-sensitive. With an empty kind nothing is
// found, so row one keeps "low". A blank or missing entry falls back to the trimmed effort. Cache
// mode is Auto only for a google, vertex or anthropic provider, matched without case, and a
// claude-x model gets none in any case.
TEST(ChatConfig, ResolvesModelProviderEffortAndCacheMode) {
  struct Case {
    const char* name;
    std::string kind, model, effort;
    std::map<std::string, std::string> by_model;
    std::optional<std::string> want_model;  // nothing: "LLM model not configured"
    std::optional<std::string> want_effort;
    std::optional<PromptCacheMode> want_mode;
  };
  // The first three rows share this single entry, so only the lookup key decides between "low" and
  // "high".
  const std::map<std::string, std::string> by_gm = {{"google:M", "high"}};
  const Case cases[] = {
      {"prefix as provider, empty lookup key", "", "google:M", "low", by_gm, "M", "low", PromptCacheMode::Auto},
      {"kind and prefix", "google", "google:M", "low", by_gm, "M", "high", PromptCacheMode::Auto},
      {"kind without prefix finds the same entry", " google ", " M ", "low", by_gm, "M", "high", PromptCacheMode::Auto},
      {"kind wins over another prefix", "google", "anthropic:M", "", {}, "M", std::nullopt, PromptCacheMode::Auto},
      {"claude model never cached", "", "anthropic:claude-x", "", {}, "claude-x", std::nullopt, std::nullopt},
      {"claude in capitals", "google", "CLAUDE-X", "", {}, "CLAUDE-X", std::nullopt, std::nullopt},
      {"provider case ignored", "VerTex", "m", "", {}, "m", std::nullopt, PromptCacheMode::Auto},
      {"anthropic prefix", "", "Anthropic:m", "", {}, "m", std::nullopt, PromptCacheMode::Auto},
      {"other provider", "openai", "m", "", {}, "m", std::nullopt, std::nullopt},
      {"no kind, no prefix", "", "m", "", {}, "m", std::nullopt, std::nullopt},
      {"two colons", "", "x:y:z", "", {}, "y:z", std::nullopt, std::nullopt},
      {"blank model", "google", "  ", "", {}, std::nullopt, std::nullopt, std::nullopt},
      {"prefix only", "", "google: ", "", {}, std::nullopt, std::nullopt, std::nullopt},
      {"blank entry falls back", "k", "m", " medium ", {{"k:m", "  "}}, "m", "medium", std::nullopt},
      {"both blank", "k", "m", " ", {{"k:m", ""}}, "m", std::nullopt, std::nullopt},
      {"entry key is case-sensitive", "K", "m", "", {{"k:m", "high"}}, "m", std::nullopt, std::nullopt},
  };
  // Every row sets the same base URL, so the last check shows that a set value passes through
  // unchanged.
  for (const auto& c : cases) {
    LlmActiveSettings s;
    s.kind = c.kind;
    s.model = c.model;
    s.reasoning_effort = c.effort;
    s.reasoning_effort_by_model = c.by_model;
    s.base_url = "http://gw";
    auto r = resolve_chat_config(s);
    // Failing rows are a blank model or a prefix with nothing after it, as in "google: ", and they
    // must fail with this fixed message.
    if (!c.want_model) {
      ASSERT_FALSE(r) << c.name;
      EXPECT_EQ(r.error(), "LLM model not configured") << c.name;
      continue;
    }
    ASSERT_TRUE(r) << c.name << ": " << r.error();
    EXPECT_EQ(r->model, *c.want_model) << c.name;
    EXPECT_EQ(r->reasoning_effort, c.want_effort) << c.name;
    EXPECT_EQ(r->prompt_cache_mode, c.want_mode) << c.name;
    EXPECT_EQ(r->base_url, "http://gw") << c.name;
  }
}

TEST(ChatConfig, BaseUrlFromSettingsThenEnvironment) {
  ScopedVar env(kApiBaseUrlEnv, std::string(" http://env.example:8080// "));
  LlmActiveSettings s;
  s.model = "m";
  s.base_url = "  https://configured.example/// ";
  EXPECT_EQ(resolve_chat_config(s)->base_url, "https://configured.example");
  EXPECT_EQ(resolve_chat_config(s)->base_url_setting, "llm.baseUrl");
  s.base_url = "   ";
  EXPECT_EQ(resolve_chat_config(s)->base_url, "http://env.example:8080");
  EXPECT_EQ(resolve_chat_config(s)->base_url_setting, "ORVIK_API_BASE_URL");
  // An unset settings value behaves like a blank one: both fall through to the environment.
  s.base_url.reset();
  EXPECT_EQ(resolve_chat_config(s)->base_url, "http://env.example:8080");
  // This later ScopedVar blanks the environment value too, leaving only the built-in address.
  ScopedVar blank(kApiBaseUrlEnv, std::string(" "));
  EXPECT_EQ(resolve_chat_config(s)->base_url_setting, "the built-in address");
  auto builtin = resolve_chat_config(s)->base_url;
  EXPECT_TRUE(builtin.starts_with("https://")) << builtin;
  EXPECT_FALSE(builtin.ends_with("/")) << builtin;
}

// generation_url drops trailing slashes from the base before appending "/api/ai/generation", so
// both bases give the same URL.
TEST(ChatConfig, GenerationUrlHasOneSlash) {
  for (const char* base : {"http://h:1", "http://h:1///"}) {
    auto url = generation_url({base, kBaseUrlSetting});
    ASSERT_TRUE(url) << url.error();
    EXPECT_EQ(url->serialize(), "http://h:1/api/ai/generation");
  }
}

// The variable is read trimmed and without case. Only "off", "false", "0" and "no" turn the switch
// off. Unset, empty, near misses like "offf" and a lone 0xFF byte all leave it on.
// reasoning_lead_item follows the switch.
TEST(ChatConfig, ReasoningReinjectSwitch) {
  const std::pair<std::optional<std::string>, bool> cases[] = {
      {std::nullopt, true}, {"", true},       {"  OFF  ", false}, {"False", false}, {"0", false},
      {"no", false},        {"yes", true},    {"2", true},        {"offf", true},   {"\xff", true},
  };
  // The four empty fields are left out of the dumped item, which keeps only text and
  // protocolFamily.
  ReasoningBlock block{"t", "pf", {}, {}, {}, {}};
  for (const auto& [value, on] : cases) {
    ScopedVar v(kReasoningReinjectEnv, value);
    EXPECT_EQ(reasoning_reinject_enabled(), on) << value.value_or("<unset>");
    auto item = reasoning_lead_item(block);
    EXPECT_EQ(item.has_value(), on);
    if (item) {
      EXPECT_EQ(item->dump(), R"({"block":{"protocolFamily":"pf","text":"t"},"type":"reasoning"})");
    }
  }
  // Even with the switch on, a missing block yields no item.
  ScopedVar unset(kReasoningReinjectEnv, std::nullopt);
  EXPECT_FALSE(reasoning_lead_item(std::nullopt));
}

// from_parts trims each part and treats empty text as absent, so "  s1 \n" becomes "s1" and ""
// ends up like the missing third part. Default options use tool choice "auto" and carry no
// context, evidence or correlation ids.
TEST(ChatConfig, CorrelationAndDefaults) {
  auto c = UniversalRequestCorrelation::from_parts(std::string("  s1 \n"), std::string(""), std::nullopt);
  EXPECT_EQ(c.chat_session_id, "s1");
  EXPECT_FALSE(c.user_turn_id);
  EXPECT_FALSE(c.agent_run_id);
  EXPECT_FALSE(c.agent_core);
  LlmChatRequestOptions options;
  EXPECT_EQ(options.tool_choice, Json("auto"));
  EXPECT_FALSE(options.agent_context);
  EXPECT_FALSE(options.evidence_packet);
  EXPECT_EQ(options.correlation, UniversalRequestCorrelation{});
}

// format_universal_error writes "code: message" and then, in parentheses, only the scalar values
// under known keys. These follow a fixed order, not the JSON's order: reason, task, model,
// provider and upstream_status, then request_id. Null, array and object values, unknown keys like
// "other", and details that are not an object add nothing. When nothing is selected, the
// parentheses are left off.
TEST(UniversalErrors, FormatsCodeMessageAndDetails) {
  struct Case {
    const char* details;
    const char* text;
  } const cases[] = {
      {nullptr, "C: M"},
      {R"("just text")", "C: M"},
      {R"({"provider":"P","upstream_status":504,"model":[1]})", "C: M (provider=P, upstream_status=504)"},
      {R"({"request_id":"r","reason":"x","task":true,"model":null,"upstream_status":2.0})",
       "C: M (reason=x, task=true, upstream_status=2, request_id=r)"},
      {R"({"upstream_status":-3,"provider":0.25,"other":"o"})", "C: M (provider=0.25, upstream_status=-3)"},
      {R"({"reason":{}})", "C: M"},
  };
  for (const auto& c : cases) {
    UniversalApiError e{"C", "M", std::nullopt};
    if (c.details) e.details = Json::parse(c.details);
    EXPECT_EQ(format_universal_error(e), c.text) << (c.details ? c.details : "none");
  }
  // Numbers show the shortest digits that read back, never an exponent.
  UniversalApiError e{"C", "M", Json::parse(R"({"upstream_status":1.5e300,"task":1e-7,"model":0.1})")};
  EXPECT_EQ(format_universal_error(e),
            "C: M (task=0.0000001, model=0.1, upstream_status=15" + std::string(299, '0') + ")");
}

// status_text gives the code, a space and the registered reason phrase. A code with no phrase,
// like 599, gets "<unknown status code>".
TEST(UniversalErrors, StatusTextsCarryTheRegisteredPhrase) {
  const std::pair<int, const char*> cases[] = {
      {102, "102 Processing"},     {103, "103 Early Hints"},   {207, "207 Multi-Status"},
      {208, "208 Already Reported"}, {226, "226 IM Used"},     {305, "305 Use Proxy"},
      {425, "425 Too Early"},      {424, "424 Failed Dependency"}, {502, "502 Bad Gateway"},
      {599, "599 <unknown status code>"},
  };
  for (const auto& [status, text] : cases) EXPECT_EQ(status_text(status), text);
}

TEST(UniversalErrors, UpstreamInvalidIsRetryable) {
  EXPECT_TRUE(is_retryable_universal_error({"upstream_invalid_response", "m", std::nullopt}));
  EXPECT_TRUE(is_retryable_universal_error({"X", "m", Json::parse(R"({"reason":"Upstream_Invalid_Response"})")}));
  EXPECT_FALSE(is_retryable_universal_error({"X", "m", Json::parse(R"({"reason":["UPSTREAM_INVALID_RESPONSE"]})")}));
  EXPECT_FALSE(is_retryable_universal_error({"X", "UPSTREAM_INVALID_RESPONSE", std::nullopt}));
  EXPECT_EQ(status_text(503), "503 Service Unavailable");
  EXPECT_EQ(status_text(502), "502 Bad Gateway");
  EXPECT_EQ(status_text(599), "599 <unknown status code>");
  EXPECT_EQ(status_text(424), "424 Failed Dependency");
  EXPECT_EQ(status_text(429), "429 Too Many Requests");
  EXPECT_EQ(status_text(504), "504 Gateway Timeout");
  EXPECT_EQ(status_text(302), "302 Found");
}

}  // namespace
