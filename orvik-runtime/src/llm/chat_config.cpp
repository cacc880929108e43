/*
 * Turns the active settings into a chat call's configuration: the model name, with an optional
 * provider prefix split off, plus the gateway address, the reasoning effort and the prompt cache
 * mode. It also builds request correlation ids, trimming each and dropping blank ones. An
 * environment switch decides whether a reasoning block is handed back as a lead "reasoning" item.
 */
#include "llm/chat_config.h"

#include "common/env.h"
#include "common/text.h"
#include "llm/universal.h"

namespace orvik_runtime::llm {

// Returns the trimmed text, so a value of only whitespace counts as absent.
std::optional<std::string> non_empty_string(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  auto t = common::trim(*text);
  if (t.empty()) return std::nullopt;
  return std::string(t);
}

UniversalRequestCorrelation UniversalRequestCorrelation::from_parts(const std::optional<std::string>& chat_session_id,
                                                                    const std::optional<std::string>& user_turn_id,
                                                                    const std::optional<std::string>& agent_run_id) {
  UniversalRequestCorrelation c;
  c.chat_session_id = non_empty_string(chat_session_id);
  c.user_turn_id = non_empty_string(user_turn_id);
  c.agent_run_id = non_empty_string(agent_run_id);
  return c;
}

common::Result<LlmChatConfig> resolve_chat_config(const LlmActiveSettings& settings) {
  const std::string model = std::string(common::trim(settings.model));
  const std::string kind = std::string(common::trim(settings.kind));

  std::string name = model;
  std::string prefix;
  // Only the first colon splits: "anthropic:a:b" gives the prefix "anthropic" and the name "a:b".
  if (auto colon = model.find(':'); colon != std::string::npos) {
    prefix = model.substr(0, colon);
    name = model.substr(colon + 1);
  }
  // A non-blank kind outranks the prefix taken from the model.
  const std::string provider = !kind.empty() ? kind : std::string(common::trim(prefix));
  name = std::string(common::trim(name));
  if (name.empty()) return fail("LLM model not configured");

  LlmChatConfig config;
  web_api::ConfiguredAddress base = gateway_base_address(settings.base_url);
  config.base_url = std::move(base.text);
  config.base_url_setting = std::move(base.setting);

  // The per-model key is built from the explicit kind, never from a model prefix. A non-blank
  // per-model effort replaces the general one.
  const std::string lookup = kind.empty() ? std::string() : kind + ":" + name;
  std::string effort = std::string(common::trim(settings.reasoning_effort));
  if (auto it = settings.reasoning_effort_by_model.find(lookup); it != settings.reasoning_effort_by_model.end()) {
    auto by_model = common::trim(it->second);
    if (!by_model.empty()) effort = std::string(by_model);
  }
  if (!effort.empty()) config.reasoning_effort = effort;

  const std::string lower_name = common::ascii_lower(name);
  const std::string lower_provider = common::ascii_lower(provider);
  // Providers anthropic, google and vertex get Auto caching unless the name starts with "claude-",
  // in any case. For example, "Vertex" with "gemini-x" gets Auto, while "Claude-3" does not.
  if (!lower_name.starts_with("claude-") &&
      (lower_provider == "anthropic" || lower_provider == "google" || lower_provider == "vertex"))
    config.prompt_cache_mode = PromptCacheMode::Auto;

  config.model = std::move(name);
  return config;
}

bool reasoning_reinject_enabled() {
  auto value = common::env::get_utf8(kReasoningReinjectEnv);
  if (!value) return true;
  const std::string v = common::ascii_lower(common::trim(*value));
  if (v.empty()) return true;
  // Only 0, no, off or false disables it, trimmed and in any case, so "OFF " turns it off; an
  // unset or blank value leaves it on.
  return !(v == "0" || v == "no" || v == "off" || v == "false");
}

std::optional<Json> reasoning_lead_item(const std::optional<ReasoningBlock>& block) {
  if (!block || !reasoning_reinject_enabled()) return std::nullopt;
  Json item = Json::object();
  item["type"] = "reasoning";
  item["block"] = to_value(*block);
  return item;
}

}  // namespace orvik_runtime::llm
