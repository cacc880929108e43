/*
 * Decides from a snapshot's kind and its allow flags whether vision or audio may go out, and
 * returns the matching error when it may not.
 */
#include "privacy_egress/media.h"

namespace orvik_runtime::privacy_egress {

std::expected<void, PrivacyEgressError> check_media_allowed_in(const UniversalPrivacyConfigState& state,
                                                               MediaKind media) {
  using K = UniversalPrivacyConfigState::Kind;
  // Expired is checked first, so an expired session refuses even a request that carries no media.
  if (state.kind == K::Expired) return std::unexpected(PrivacyEgressError::session_expired());
  if (state.kind == K::Active && state.config) {
    if (media == MediaKind::Vision && !state.config->allow_vision) {
      return std::unexpected(PrivacyEgressError::media_disabled("vision"));
    }
    if (media == MediaKind::Audio && !state.config->allow_audio) {
      return std::unexpected(PrivacyEgressError::media_disabled("audio"));
    }
  }
  return {};
}

}  // namespace orvik_runtime::privacy_egress
