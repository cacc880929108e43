/*
 * Sends a request body down one of three filtering paths. A text-path shape goes straight to the
 * pointer-based filter. Otherwise a string "chat_session_id" selects a conversation mint from the
 * registry, which stays locked for the whole preparation, and a body without one gets a one-off
 * nonce source.
 */
#include "privacy/universal_generation/shape.h"

#include <mutex>

#include "privacy/conversation_mint.h"

namespace orvik_runtime::privacy::universal_generation {

std::expected<PreparedPrivacyRequest, PrivacyPolicyError> PrivacyBodyShape::filter(
    nlohmann::json body, const UniversalPrivacyConfig& config, const std::string& route,
    const std::string& subject_id) const {
  return filter_with(privacy::registry(), std::move(body), config, route, subject_id);
}

std::expected<PreparedPrivacyRequest, PrivacyPolicyError> PrivacyBodyShape::filter_with(
    Registry& registry, nlohmann::json body, const UniversalPrivacyConfig& config, const std::string& route,
    const std::string& subject_id) const {
  // A text-path shape never consults a conversation mint, even when the body carries a session id.
  if (const auto* paths = std::get_if<TextPathShape>(&kind_)) {
    return prepare_universal_privacy_filtered_body(std::move(body), paths->pointers, config, route, subject_id);
  }

  std::string key;
  if (body.is_object()) {
    auto it = body.find("chat_session_id");
    if (it != body.end() && it->is_string()) key = it->get<std::string>();
  }
  // Reached for a non-object body, a missing or non-string member, or an empty string;
  // placeholders then hold for this request only.
  if (key.empty()) {
    PrivacyRequestNonce source;
    return prepare_universal_privacy_request(std::move(body), config.policy, source, config, route, subject_id);
  }

  MintHandle handle = registry.conversation_mint(key, policy_fingerprint(config));
  // Held for the whole preparation: requests of one conversation are filtered
  // one after another, so the counter and the maps stay consistent.
  std::lock_guard lock(handle->mutex);
  ConversationMint& mint = handle->mint;
  auto prepared = prepare_universal_privacy_request(std::move(body), config.policy, mint, config, route, subject_id);
  if (!prepared) {
    mint.reset();
    return prepared;
  }
  // try_emplace keeps any entry this request already wrote, and tokens from earlier turns are
  // added so their placeholders can still be restored in a reply.
  for (const auto& entry : mint.restorable_tokens()) {
    prepared->restore_map.try_emplace(placeholder_text(entry.label, entry.token), std::string(entry.value));
  }
  return prepared;
}

}  // namespace orvik_runtime::privacy::universal_generation
