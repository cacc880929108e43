// The local privacy session: one POST to the backend that says whether
// privacy filtering is on for the signed-in user's organisation and, when it
// is, with which policy, session and receipt secret. This module sends the
// request, reads the answer strictly and turns it into a configuration. It
// stores nothing; the refresh applies the result.
//
// Error texts never quote the answer's secret or session token: the strict
// reader names a mistyped string only as "string", and the checks here name
// fields, never their values.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/http.h"
#include "common/json_reader.h"
#include "common/result.h"
#include "privacy_egress/config.h"
#include "privacy_egress/session/policy.h"
#include "web_api/request_address.h"

namespace orvik_runtime::privacy_egress::session {

inline constexpr const char* kLocalSessionRoute = "/api/ai/privacy/local-session";
// Larger answers are refused as malformed rather than held in memory.
inline constexpr size_t kMaxSessionAnswerBytes = 4 * 1024 * 1024;

struct LocalSessionResponse {
  bool enabled = false;
  std::optional<std::string> organization_id;
  std::optional<std::string> policy_version;
  std::optional<LocalPrivacySessionPolicy> policy;
  std::optional<std::string> session_id;
  std::optional<std::string> secret;
  std::optional<std::string> session_token;
  std::optional<std::string> expires_at;
};

// Disabled (filtering is off) or enabled with a configuration.
struct LocalPrivacySession {
  std::optional<UniversalPrivacyConfig> config;  // nothing: disabled
  bool enabled() const { return config.has_value(); }
};

// Sends the request on `client` and converts the answer. Errors:
// "privacy session request failed: {}" (transport; "HTTP {status} {reason}"
// for a status outside 2xx, body unread), "privacy session response was
// malformed: {}", and the texts of session_to_config. A fired `cancel`
// abandons the request ("privacy session request failed: request
// cancelled").
Result<LocalPrivacySession> fetch_local_privacy_session(const std::optional<std::string>& organization_id,
                                                        const std::string& base_url,
                                                        const std::string& access_token,
                                                        const common::http::Client& client,
                                                        const common::CancellationToken* cancel = nullptr);

// The base read as a request address with "/api/ai/privacy/local-session"
// joined to its path (web_api::join_request_address), or
// "INVALID_REQUEST_URL: {}".
Result<web_api::Url> local_session_url(std::string_view base_url);

// Parses the answer body (the strict reader's text on failure, without the
// "malformed" prefix).
common::json_reader::Read<LocalSessionResponse> parse_local_session_response(std::string_view body);

// Disabled when "enabled" is false (nothing else is examined); otherwise
// every field is required in the order organizationId, policyVersion, secret,
// sessionId, sessionToken, expiresAt ("enabled privacy session is missing
// {}"), then expiresAt is parsed, then the policy is required and converted.
Result<LocalPrivacySession> session_to_config(LocalSessionResponse response);

// The trimmed value, or "enabled privacy session is missing {name}".
Result<std::string> required_field(const std::optional<std::string>& value, std::string_view name);

// RFC 3339 with an offset ("Z" or ±hh:mm) → whole Unix seconds (offset
// applied, fraction dropped), or "privacy session expiresAt was malformed: {}".
// A leap second (":60") is the last second of its minute again: Unix time
// has no second of its own for it.
Result<int64_t> parse_expires_at(std::string_view text);

}  // namespace orvik_runtime::privacy_egress::session
