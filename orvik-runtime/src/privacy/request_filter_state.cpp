/*
 * Filters one string field of a request in place, through the state's cache when one is attached,
 * and records the outcome in the shared state. That outcome is a clean-text entry for the current
 * position, restore-map entries when the field is restorable, and one receipt per filtered field.
 * Explicit instantiations cover the per-request and per-conversation nonce sources.
 */
#include "privacy/request_filter_state.h"

#include "privacy/conversation_mint.h"
#include "privacy/universal_generation/config.h"

namespace orvik_runtime::privacy {

template <NonceSource S>
std::expected<void, PrivacyPolicyError> RequestFilterState::filter_string(std::string& field,
                                                                          const PrivacyPolicy& policy,
                                                                          S& source, bool restorable) {
  // An error returns before `field` or any member of the state is touched.
  auto block = cache ? cache->filter_text_block(field, policy, source)
                     : filter_text_block(field, policy, source);
  if (!block) return std::unexpected(std::move(block.error()));
  field = std::move(block->text);
  // A converged result records the field's clean text under `position`; otherwise any earlier
  // entry there is erased so that no stale text remains.
  if (block->converged) {
    clean_texts.insert_or_assign(position, universal_generation::CleanText::of(field));
  } else {
    clean_texts.erase(position);
  }
  if (restorable) {
    // Two passes: every value is promoted first, because the next loop moves the values out of the
    // block's map.
    for (auto& [placeholder, value] : block->restore_map) {
      source.promote_restorable(value);
    }
    for (auto& [placeholder, value] : block->restore_map) {
      restore_map.insert_or_assign(placeholder, std::move(value));
    }
  }
  receipts.push_back(std::move(block->receipt));
  return {};
}

template std::expected<void, PrivacyPolicyError> RequestFilterState::filter_string(
    std::string&, const PrivacyPolicy&, universal_generation::PrivacyRequestNonce&, bool);
template std::expected<void, PrivacyPolicyError> RequestFilterState::filter_string(
    std::string&, const PrivacyPolicy&, ConversationMint&, bool);

}  // namespace orvik_runtime::privacy
