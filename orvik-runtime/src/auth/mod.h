// The signed-in user's tokens: stored as one JSON record "auth_tokens" in
// the secret store and mirrored in a process-wide cache, so that the access
// token read before every model call costs a lock and a copy. Nothing here
// uses the network (obtaining new tokens is auth/service.h).
//
// Every step prints one diagnostic line beginning "[Auth] " on standard
// error; token values are never printed.
//
// Stored tokens are deleted when their record cannot be opened or its
// content is not a token record, and only if it is still byte for byte the
// record that failed. One case is kept instead: while the store's key slot
// is missing or does not open (the machine key changed, as after a renamed
// computer) and no archived key opens the record, the record may be intact,
// so the user is not signed out and it opens again when the old key comes
// back. A record that the working key slot cannot open is damaged and goes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "auth/crypto.h"
#include "common/json_reader.h"
#include "common/result.h"

namespace orvik_runtime::auth {

// The tag that begins the accounts' lines on standard error (one blank
// follows it).
inline constexpr std::string_view kDiagnosticTag = "[Auth]";

inline constexpr std::string_view kAuthTokensKey = "auth_tokens";
inline constexpr std::string_view kPrincipalKey = "auth_principal_v2";
inline constexpr std::string_view kTokensUnavailable = "AUTH_TOKENS_UNAVAILABLE";
inline constexpr std::string_view kTokensInvalid = "AUTH_TOKENS_INVALID";

struct AuthTokens {
  std::string access_token;
  std::string refresh_token;
  std::optional<std::string> user_email;
  bool operator==(const AuthTokens&) const = default;
};

// Compact JSON, keys in the order access_token, refresh_token, user_email
// (left out when absent).
std::string to_json(const AuthTokens& tokens);
// One JSON object, only white space after it; unknown keys ignored;
// "user_email" may be missing or null. Errors name "struct AuthTokens".
common::json_reader::Read<AuthTokens> parse_auth_tokens(std::string_view text);

// The current access token from the cache, else from the store (filling the
// cache). Never fails and never uses the network.
std::optional<std::string> get_access_token();

// The stored tokens (cache first): absent only when no record exists.
// Failures: "AUTH_TOKENS_UNAVAILABLE" (store unreachable, or its key slot
// missing or not opening; the record is kept), "AUTH_TOKENS_INVALID" (the
// record could not be opened or parsed and has been deleted).
Result<std::optional<AuthTokens>> load_tokens();

// The stored tokens read from the store past the cache, which then holds
// them, or is emptied when no record exists any more (the user signed out
// elsewhere). For a process that has learnt that its cached tokens are
// stale: another program may have stored new ones. Failures as load_tokens;
// an unreadable store leaves the cache as it is.
Result<std::optional<AuthTokens>> reload_tokens();

// Stores the tokens (creating the principal id first) and then caches them.
Result<void> save_tokens(const AuthTokens& tokens);

// Replaces the cache content; nothing clears it.
void update_cache(std::optional<AuthTokens> tokens);

// Clears the cache and deletes the stored record if it still is `stored`;
// returns "AUTH_TOKENS_INVALID".
std::string invalid_tokens_error(const crypto::EncryptedData& stored);

// The installation's principal id ("auth_principal_v2"), created on first use.
Result<std::string> ensure_user_principal_key();

}  // namespace orvik_runtime::auth
