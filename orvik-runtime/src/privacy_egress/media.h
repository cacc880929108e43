// Whether a request's media may leave the machine under a privacy state.
#pragma once

#include <expected>

#include "privacy_egress/config.h"
#include "privacy_egress/error.h"

namespace orvik_runtime::privacy_egress {

enum class MediaKind { None, Vision, Audio };

// Expired → LOCAL_PRIVACY_SESSION_EXPIRED whatever the media; Active with
// vision or audio that the configuration does not allow → MEDIA_DISABLED;
// everything else (None, Cleared, no media, allowed media) succeeds.
std::expected<void, PrivacyEgressError> check_media_allowed_in(const UniversalPrivacyConfigState& state,
                                                               MediaKind media);

}  // namespace orvik_runtime::privacy_egress
