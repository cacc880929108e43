/*
 * Builds the display text of a privacy egress error and gives each failure kind its fixed code and
 * message.
 */
#include "privacy_egress/error.h"

namespace orvik_runtime::privacy_egress {

std::string PrivacyEgressError::text() const {
  // For example, code "MEDIA_DISABLED" with message "organization privacy policy disables audio
  // media" gives "MEDIA_DISABLED: organization privacy policy disables audio media".
  if (message.empty() || message == code) return code;
  return code + ": " + message;
}

PrivacyEgressError PrivacyEgressError::policy_unknown() {
  return {kPolicyUnknown, "the organization privacy policy could not be determined"};
}

PrivacyEgressError PrivacyEgressError::session_expired() {
  return {kSessionExpired, "local privacy session is expired"};
}

PrivacyEgressError PrivacyEgressError::auth_required() {
  return {kAuthRequired, "a privacy receipt must be signed against an access token"};
}

PrivacyEgressError PrivacyEgressError::filter_failed(std::string message) {
  return {kFilterFailed, std::move(message)};
}

PrivacyEgressError PrivacyEgressError::media_disabled(const std::string& media) {
  return {kMediaDisabled, "organization privacy policy disables " + media + " media"};
}

}  // namespace orvik_runtime::privacy_egress
