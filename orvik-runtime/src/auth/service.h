// Obtaining an access token that the backend accepts, going to the network
// when needed. Two modes, decided on every call by the secret store:
// - service mode (a "service_credential" is stored): the credential is
//   exchanged for a short-lived service token, kept in the store and the
//   token cache and reused until 60 seconds before it expires;
// - user mode: the signed-in user's tokens are refreshed with the refresh
//   token in up to 3 attempts, waiting the jittered back-off in between.
// After the backend refused an access token (status 401), the stored tokens
// are read again before anything is refreshed: another program may have
// renewed them meanwhile. A refresh that the backend refuses with 401 reads
// them again too (for up to 2 seconds): another process may have refreshed
// with the same refresh token a moment earlier and be storing the new pair.
//
// Limits: a token or service-token answer is read up to
// `kMaxTokenAnswerBytes` after decompression; a larger one, and one whose
// token is empty, only blanks, or holds a control character (any of C0, TAB
// included, DEL and C1: it could never be sent in a header), is refused as
// an invalid answer and nothing is stored.
// Every failure is a text; nothing here logs or deletes a credential.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/cancel.h"
#include "common/json_reader.h"
#include "common/result.h"
#include "common/time.h"

namespace orvik_runtime::auth {

inline constexpr std::string_view kServiceCredentialKey = "service_credential";
inline constexpr std::string_view kServiceAccessTokenKey = "service_access_token";
inline constexpr std::chrono::seconds kServiceTokenMargin{60};
inline constexpr uint32_t kRefreshAttempts = 3;
inline constexpr std::chrono::seconds kAuthClientTimeout{30};
inline constexpr size_t kMaxTokenAnswerBytes = 64 * 1024;

inline constexpr std::string_view kSignInRequired = "Sign in to Orvik to continue.";
inline constexpr std::string_view kNoRenewalLeft = "the refused access token was renewed already";
inline constexpr std::string_view kSignInExpired = "Orvik sign-in expired. Sign in again to continue.";
inline constexpr std::string_view kServiceCredentialRejected =
    "Orvik service credential rejected. Check ORVIK_SERVICE_KEY_ID / ORVIK_SERVICE_SECRET, or re-create the "
    "credential.";

struct ServiceCredential {
  std::string key_id;
  std::string secret;
};

struct ServiceAccessToken {
  std::string access_token;
  std::string expires_at;  // RFC 3339 as the backend sent it
};

// Readers of the three JSON records: both keys required JSON strings, a key
// twice is an error, other keys ignored.
common::json_reader::Read<ServiceCredential> parse_service_credential(std::string_view text);
common::json_reader::Read<ServiceAccessToken> parse_service_access_token(std::string_view text);

// What tests replace: the wait between refresh attempts and the clock that
// judges a service token's expiry. A caller may also give a cancellation
// token: once it fires, no further request or wait starts and the one in
// flight is abandoned ("token refresh cancelled").
struct FreshTokenOptions {
  std::function<void(std::chrono::milliseconds)> sleep;  // default: a real sleep
  const common::Clock* clock = nullptr;                  // default: the system clock
  const common::CancellationToken* cancel = nullptr;     // default: never cancelled
};

// Why `token` cannot be used as an access or refresh token ("<field> is
// empty", "<field> holds a control character", "<field> is blank"), or
// nothing when it can. The same check refuses a token answer.
std::optional<std::string> unusable_token(std::string_view field, std::string_view token);

// An access token the backend will accept, or the failure's text.
Result<std::string> get_fresh_access_token();
Result<std::string> get_fresh_access_token(const FreshTokenOptions& options);

// The access token to try after the backend refused `refused` with status
// 401 (empty when none was sent), or the failure's text.
// - Service mode: the stored service token when it is another one and not
//   expired; otherwise a new one is minted, even before the stored one
//   expires.
// - User mode: the stored tokens are read again past the cache
//   (`reload_tokens`); a stored access token other than the refused one is
//   taken as it is, without network use. When the store still holds the
//   refused token, the tokens are refreshed as get_fresh_access_token does.
// Failures: those of get_fresh_access_token and of `reload_tokens`; "Sign
// in to Orvik to continue." when the store holds no tokens any more.
Result<std::string> renew_refused_access_token(std::string_view refused, const FreshTokenOptions& options = {});

// Where a renewed access token came from.
enum class RenewedFrom {
  Store,    // another program stored it; nothing was sent
  Backend,  // refreshed, or minted from the service credential
};

struct RenewedToken {
  std::string access_token;
  RenewedFrom from = RenewedFrom::Backend;
};

// One call's renewal of refused access tokens (a model call, or a privacy
// session request): first the token that another program stored, when
// there is one other than the refused one; when that one is refused as
// well, one refresh with the stored refresh token (or one mint), which
// takes no stored token. After that, or after a first renewal that went to
// the backend, no more: "the refused access token was renewed already".
class RefusedTokenRenewal {
 public:
  explicit RefusedTokenRenewal(FreshTokenOptions options = {}) : options_(std::move(options)) {}

  // Whether another token may still be obtained.
  bool exhausted() const { return step_ == Step::Done; }
  // The token to try after `refused` was refused, or why there is none
  // (the failures of renew_refused_access_token). A failed renewal ends the
  // call's renewals.
  Result<std::string> next(std::string_view refused);

 private:
  enum class Step { First, StoredTokenTried, Done };
  FreshTokenOptions options_;
  Step step_ = Step::First;
};

// True when the token must not be used any more: the text is not RFC 3339,
// or now (whole seconds) is at or after the expiry minus 60 seconds.
bool service_token_expired(std::string_view expires_at, const common::Clock& clock = common::system_clock());

// Absent when no credential is stored. Failures: the store's text, or
// "Failed to parse service credential: {}".
Result<std::optional<ServiceCredential>> load_service_credential();

// The stored service token; absent on any problem.
std::optional<ServiceAccessToken> load_service_access_token();

// Caches the token first (whatever follows), then stores it.
Result<void> save_service_access_token(const std::string& access_token, const std::string& expires_at);

void prime_cache_with_service_token(const std::string& access_token);

// Whole seconds since the epoch of an RFC 3339 time with an offset
// ("2025-01-02T03:04:05.123+09:00", "...Z"); nothing when it does not parse.
std::optional<int64_t> parse_rfc3339_seconds(std::string_view text);

}  // namespace orvik_runtime::auth
