// What a headless run needs before it calls the model gateway: the chat
// configuration resolved from the settings file's "llm" section, the
// per-call options with their correlation ids, and the rule that hands a
// provider's reasoning block back to it as a conversation item.
#pragma once

#include <optional>
#include <string>

#include "agent_core/request_context.h"
#include "common/result.h"
#include "llm/generation_request.h"
#include "llm/global_settings.h"

namespace orvik_runtime::llm {

inline constexpr const char* kApiBaseUrlEnv = "ORVIK_API_BASE_URL";
inline constexpr const char* kReasoningReinjectEnv = "ORVIK_REASONING_REINJECT";

// The settings key of the gateway's address in the model settings file.
inline constexpr const char* kBaseUrlSetting = "llm.baseUrl";

struct LlmChatConfig {
  std::string base_url;
  std::string model;  // trimmed, without provider prefix, never empty
  std::optional<std::string> reasoning_effort;  // trimmed, never blank
  std::optional<PromptCacheMode> prompt_cache_mode;
  // Where `base_url` came from: kBaseUrlSetting, kApiBaseUrlEnv or
  // web_api::kBuiltInAddress; named when the address is refused.
  std::string base_url_setting = kBaseUrlSetting;

  bool operator==(const LlmChatConfig&) const = default;
};

struct UniversalRequestCorrelation {
  std::optional<std::string> chat_session_id;
  std::optional<std::string> user_turn_id;
  std::optional<std::string> agent_run_id;
  std::optional<orvik_agent_core::AgentCoreRequestContext> agent_core;

  // Each id trimmed of white space; blank or absent gives an absent id.
  static UniversalRequestCorrelation from_parts(const std::optional<std::string>& chat_session_id,
                                                const std::optional<std::string>& user_turn_id,
                                                const std::optional<std::string>& agent_run_id);

  bool operator==(const UniversalRequestCorrelation&) const = default;
};

struct LlmChatRequestOptions {
  UniversalRequestCorrelation correlation;
  Json tool_choice = Json("auto");
  std::optional<Json> agent_context;
  std::optional<Json> evidence_packet;
};

// The text trimmed of white space, or nothing when absent or blank.
std::optional<std::string> non_empty_string(const std::optional<std::string>& text);

// Fails only with "LLM model not configured".
common::Result<LlmChatConfig> resolve_chat_config(const LlmActiveSettings& settings);

// Read afresh at each call: off only for "0", "no", "off" or "false"
// (trimmed, any ASCII case).
bool reasoning_reinject_enabled();

// {"type":"reasoning","block":<the block's value form>} when re-injection is
// on and a block is given.
std::optional<Json> reasoning_lead_item(const std::optional<ReasoningBlock>& block);

}  // namespace orvik_runtime::llm
