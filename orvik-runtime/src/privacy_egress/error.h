// The error of the privacy egress: a fixed code and a message.
#pragma once

#include <string>

namespace orvik_runtime::privacy_egress {

inline constexpr const char* kPolicyUnknown = "LOCAL_PRIVACY_POLICY_UNKNOWN";
inline constexpr const char* kSessionExpired = "LOCAL_PRIVACY_SESSION_EXPIRED";
inline constexpr const char* kAuthRequired = "LOCAL_PRIVACY_AUTH_REQUIRED";
inline constexpr const char* kFilterFailed = "LOCAL_PRIVACY_FILTER_FAILED";
inline constexpr const char* kMediaDisabled = "MEDIA_DISABLED";

struct PrivacyEgressError {
  std::string code;
  std::string message;

  // The code alone when the message is empty or equal to the code;
  // otherwise "CODE: message". The model gateway client reports this form.
  std::string text() const;

  static PrivacyEgressError policy_unknown();    // "the organization privacy policy could not be determined"
  static PrivacyEgressError session_expired();   // "local privacy session is expired"
  static PrivacyEgressError auth_required();     // "a privacy receipt must be signed against an access token"
  static PrivacyEgressError filter_failed(std::string message);
  static PrivacyEgressError media_disabled(const std::string& media);  // "vision" or "audio"

  bool operator==(const PrivacyEgressError&) const = default;
};

}  // namespace orvik_runtime::privacy_egress
