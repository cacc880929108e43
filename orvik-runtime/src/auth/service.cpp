/*
 * Decides on every call whether to run in service mode or user mode, by whether the secret store
 * holds a service credential; a failure to load that credential ends the call before either mode
 * runs. Service mode reuses the stored service token until its margin. Otherwise it posts the key
 * id and secret once, then caches and stores the answer. User mode posts the stored refresh token
 * up to kRefreshAttempts times, pausing between attempts. A 401 from the backend makes it poll the
 * store for a pair that another process saved. After a refused access token, `renew` looks in the
 * store before going to the backend, and RefusedTokenRenewal limits one call to at most one stored
 * token and one backend renewal. Cancellation is checked before each request and each wait, and
 * every failure is returned as text.
 */
#include "auth/service.h"

#include <thread>

#include <nlohmann/json.hpp>

#include "auth/mod.h"
#include "auth/secret_store.h"
#include "common/http.h"
#include "common/text.h"
#include "web_api/web_api.h"

namespace orvik_runtime::auth {
namespace {

namespace jr = common::json_reader;
namespace http = common::http;

// Statuses that user_mode retries within its attempt loop. Any other non-2xx status ends the loop
// at once.
bool retried_status(int status) {
  return status == 424 || status == 429 || status == 500 || status == 502 || status == 503 || status == 504;
}

// Reads `n` decimal digits starting at `pos`; digits(s, 0, 4) on "2025-..." gives 2025. A
// non-digit or a position past the end sets `ok` to false and returns 0. Nothing here sets `ok`
// back to true, so the caller starts with true and checks it once after several reads. With n at
// most 4, `v` cannot overflow.
int digits(std::string_view s, size_t pos, size_t n, bool& ok) {
  int v = 0;
  for (size_t i = pos; i < pos + n; ++i) {
    if (i >= s.size() || s[i] < '0' || s[i] > '9') {
      ok = false;
      return 0;
    }
    v = v * 10 + (s[i] - '0');
  }
  return v;
}

// Declared ahead of its definition because mint_service_token uses it, and the definition sits
// further down in a second anonymous namespace.
jr::Read<ServiceAccessToken> parse_token_record(std::string_view text, const char* name);

// Each call builds a fresh client, with kAuthClientTimeout (30 s) converted to milliseconds.
Result<http::Client> auth_client() {
  http::ClientOptions o;
  o.timeout = std::chrono::duration_cast<std::chrono::milliseconds>(kAuthClientTimeout);
  return http::Client::create(o);
}

// Dumps without indentation and keeps non-ASCII text as UTF-8. Invalid UTF-8 in a token or secret
// is replaced rather than throwing from dump.
std::string compact(const nlohmann::ordered_json& j) {
  return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

constexpr std::string_view kRefreshCancelled = "token refresh cancelled";
constexpr std::string_view kServiceTokenRoute = "/api/auth/service-token";
constexpr std::string_view kTokenRefreshRoute = "/api/auth/token/refresh";

// Whether the UTF-8 text holds a control character: C0 (TAB included),
// DEL or C1 (U+0080 to U+009F, two bytes beginning 0xC2).
bool holds_control_character(std::string_view text) {
  // Works on single bytes, so a lone 0xC2 at the very end is not flagged. For example "\xC2\x85"
  // counts as a control character, while "\xC2\xA0" does not.
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7F) return true;
    if (c == 0xC2 && i + 1 < text.size()) {
      const auto next = static_cast<unsigned char>(text[i + 1]);
      if (next >= 0x80 && next <= 0x9F) return true;
    }
  }
  return false;
}

}  // namespace

// An access token goes out in an `Authorization` header (the refresh token
// in a JSON body), where a control character could end or split the header
// and blanks alone name no token.
std::optional<std::string> unusable_token(std::string_view field, std::string_view token) {
  // The order of the checks decides the message. A token of one TAB is reported as holding a
  // control character, not as blank, because the control check runs before the blank check.
  if (token.empty()) return std::string(field) + " is empty";
  if (holds_control_character(token)) return std::string(field) + " holds a control character";
  if (common::is_blank(token)) return std::string(field) + " is blank";
  return std::nullopt;
}

namespace {

// The field name is left empty because only whether a reason exists matters here.
bool usable_token(std::string_view token) { return !unusable_token("", token); }


// A null token means the call can never be cancelled.
bool cancelled(const common::CancellationToken* cancel) { return cancel != nullptr && cancel->is_cancelled(); }

// Waits `delay` as the options say; false when the wait was cancelled.
bool pause(const FreshTokenOptions& options, std::chrono::milliseconds delay) {
  // When a test supplies `sleep`, that function replaces both the real sleep and the cancellable
  // wait, so cancellation is not observed during the pause.
  if (options.sleep) {
    options.sleep(delay);
    return true;
  }
  // wait_for's result is negated, following pause's contract of returning false when the wait was
  // cancelled.
  if (options.cancel) return !options.cancel->wait_for(delay);
  std::this_thread::sleep_for(delay);
  return true;
}

// After the refresh with `sent` was refused: another process that shares
// the stored tokens (a second worker, the desktop application) may have
// refreshed with the same refresh token a moment earlier, so that the
// backend no longer takes it, and may be storing the new pair just now. The
// store is read again at once and then every `kRotationPoll` for
// `kRotationGrace`; the access token of a pair other than `sent` is taken,
// without a second refresh. Nothing when none came (or the store cannot be
// read); "token refresh cancelled" when cancelled meanwhile.
constexpr std::chrono::milliseconds kRotationPoll{250};
constexpr std::chrono::milliseconds kRotationGrace{2000};

Result<std::optional<std::string>> tokens_stored_meanwhile(const AuthTokens& sent, const FreshTokenOptions& options) {
  // Reads happen at 0, 250, ..., 2000 ms: nine reads and eight pauses. A failed reload, or a store
  // with no tokens, counts as "no new pair yet" and polling continues; store errors are never
  // returned from here.
  for (std::chrono::milliseconds waited{0};; waited += kRotationPoll) {
    auto stored = reload_tokens();
    if (stored && *stored) {
      const AuthTokens& now = **stored;
      // A change in either token counts as another pair. So a pair whose refresh token alone
      // changed still yields its access token, provided that token is usable.
      const bool another_pair = now.access_token != sent.access_token || now.refresh_token != sent.refresh_token;
      if (another_pair && usable_token(now.access_token)) return std::optional<std::string>(now.access_token);
    }
    if (waited >= kRotationGrace) return std::optional<std::string>();
    if (!pause(options, kRotationPoll)) return fail(std::string(kRefreshCancelled));
  }
}

// Exchanges the credential for a new service token, stored and cached.
Result<std::string> mint_service_token(const ServiceCredential& credential, const common::CancellationToken* cancel) {
  auto client = auth_client();
  if (!client) return fail("ORVIK_SERVICE_AUTH_CLIENT_FAILED: " + client.error());
  // Sent to the address as built: a local development host is not
  // rewritten for this request.
  auto url = web_api::request_address(kDiagnosticTag, web_api::resolve_api_base(), kServiceTokenRoute);
  if (!url) return fail("ORVIK_SERVICE_AUTH_REQUEST_FAILED: " + url.error());
  nlohmann::ordered_json body;
  body["keyId"] = credential.key_id;
  body["secret"] = credential.secret;
  // Built with http::Request directly, unlike the refresh request, which goes through
  // web_api::web_api_request.
  http::Request request("POST", url->serialize());
  request.json_body(compact(body));
  // An answer larger than 64 KiB arrives as a Body error, which is handled below.
  request.max_body_bytes = kMaxTokenAnswerBytes;
  if (cancelled(cancel)) return fail(std::string(kRefreshCancelled));
  auto response = client->send(request, cancel);
  if (!response) {
    const auto& e = response.error();
    if (e.kind == http::ErrorKind::Cancelled) return fail(std::string(kRefreshCancelled));
    // Body errors carry the status. A non-2xx answer whose body could not be read is reported as a
    // rejected credential. A 2xx answer with an unreadable or oversized body is reported as an
    // invalid response.
    if (e.kind != http::ErrorKind::Body) return fail("ORVIK_SERVICE_AUTH_REQUEST_FAILED: " + e.message);
    if (e.status < 200 || e.status > 299) return fail(std::string(kServiceCredentialRejected));
    return fail("ORVIK_SERVICE_AUTH_RESPONSE_INVALID: " + e.message);
  }
  // No retry happens here: any non-2xx status, a 503 included, is reported as a rejected
  // credential.
  if (!response->is_success()) return fail(std::string(kServiceCredentialRejected));
  // The record name only appears in the parse error's text.
  auto token = parse_token_record(response->body, "struct ServiceTokenResponse");
  if (!token) return fail("ORVIK_SERVICE_AUTH_RESPONSE_INVALID: " + token.error().text());
  if (auto why = unusable_token("access_token", token->access_token)) {
    return fail("ORVIK_SERVICE_AUTH_RESPONSE_INVALID: " + *why);
  }
  // The token is cached before it is stored. If the save fails, this process's cache already holds
  // the token even though the call fails.
  if (auto saved = save_service_access_token(token->access_token, token->expires_at); !saved) {
    return fail(saved.error());
  }
  return token->access_token;
}

Result<std::string> user_mode(const FreshTokenOptions& options) {
  auto stored = load_tokens();
  if (!stored) return fail(stored.error());
  if (!*stored) return fail(std::string(kSignInRequired));
  auto client = auth_client();
  if (!client) return fail("ORVIK_AUTH_REFRESH_CLIENT_FAILED: " + client.error());
  auto url = web_api::request_address(kDiagnosticTag, web_api::resolve_api_base(), kTokenRefreshRoute);
  if (!url) return fail("ORVIK_AUTH_REFRESH_REQUEST_INVALID: " + url.error());
  nlohmann::ordered_json body;
  body["refreshToken"] = (*stored)->refresh_token;
  // The body is serialized once, but the request object is rebuilt for each attempt.
  const std::string body_text = compact(body);

  std::string last_error;
  for (uint32_t attempt = 1; attempt <= kRefreshAttempts; ++attempt) {
    auto request = web_api::web_api_request("POST", *url);
    if (!request) return fail("ORVIK_AUTH_REFRESH_REQUEST_INVALID: " + request.error());
    request->json_body(body_text);
    request->max_body_bytes = kMaxTokenAnswerBytes;
    if (cancelled(options.cancel)) return fail(std::string(kRefreshCancelled));
    auto response = client->send(*request, options.cancel);
    // A status of 0 means no HTTP answer arrived. A transport failure leaves it at 0, which skips
    // to the retry pause while last_error keeps the failure's text.
    int status = 0;
    std::optional<std::string> body_error;
    if (!response) {
      const auto& e = response.error();
      if (e.kind == http::ErrorKind::Cancelled) return fail(std::string(kRefreshCancelled));
      // A request the client refuses to send (an address with no http or
      // https scheme) fails the same way at every attempt: it ends the call.
      if (e.kind == http::ErrorKind::InvalidRequest) return fail("ORVIK_AUTH_REFRESH_REQUEST_INVALID: " + e.message);
      if (e.kind != http::ErrorKind::Body) {
        last_error = "request failed: " + e.message;
      } else {
        status = e.status;
        body_error = e.message;
      }
    } else {
      status = response->status;
    }
    if (status != 0) {
      // A 2xx answer is final: it either succeeds or fails as invalid, and it is never retried.
      // The access token is checked first, so the message names access_token when both tokens are
      // bad.
      if (status >= 200 && status <= 299) {
        if (body_error) return fail("ORVIK_AUTH_REFRESH_RESPONSE_INVALID: " + *body_error);
        auto tokens = parse_auth_tokens(response->body);
        if (!tokens) return fail("ORVIK_AUTH_REFRESH_RESPONSE_INVALID: " + tokens.error().text());
        auto why = unusable_token("access_token", tokens->access_token);
        if (!why) why = unusable_token("refresh_token", tokens->refresh_token);
        if (why) return fail("ORVIK_AUTH_REFRESH_RESPONSE_INVALID: " + *why);
        // A failed save fails the whole call, and the refreshed access token is then not returned.
        if (auto saved = save_tokens(*tokens); !saved) return fail(saved.error());
        return tokens->access_token;
      }
      if (!retried_status(status)) {
        // Only a 401 polls the store for a pair that another process refreshed. A 400 or 403, like
        // a 401 with nothing new in the store, gives kSignInExpired at once.
        if (status == 401) {
          auto meanwhile = tokens_stored_meanwhile(**stored, options);
          if (!meanwhile) return fail(meanwhile.error());
          if (*meanwhile) return std::move(**meanwhile);
        }
        return fail(std::string(kSignInExpired));
      }
      // Only the last attempt's reason survives into the final message, for example "HTTP 503 "
      // followed by its canonical reason.
      last_error = "HTTP " + std::to_string(status) + " " + std::string(http::canonical_reason(status));
    }
    // There is no pause after the last attempt, so with kRefreshAttempts at 3 there are at most
    // two pauses: jittered_retry_delay(1) and jittered_retry_delay(2).
    if (attempt < kRefreshAttempts) {
      if (!pause(options, web_api::jittered_retry_delay(attempt))) return fail(std::string(kRefreshCancelled));
    }
  }
  return fail("Orvik auth refresh temporarily unavailable; please retry. (" + last_error + ")");
}

}  // namespace

jr::Read<ServiceCredential> parse_service_credential(std::string_view text) {
  auto doc = jr::Document::parse(text);
  if (!doc) return std::unexpected(doc.error());
  ServiceCredential c;
  auto r = jr::RecordReader(doc->root(), "struct ServiceCredential")
               .required("key_id", jr::into(c.key_id))
               .required("secret", jr::into(c.secret))
               .read();
  if (!r) return std::unexpected(r.error());
  return c;
}

namespace {
// The `name` parameter lets one reader serve both the stored token and the mint answer, each
// reporting under its own record name.
jr::Read<ServiceAccessToken> parse_token_record(std::string_view text, const char* name) {
  auto doc = jr::Document::parse(text);
  if (!doc) return std::unexpected(doc.error());
  ServiceAccessToken t;
  auto r = jr::RecordReader(doc->root(), name)
               .required("access_token", jr::into(t.access_token))
               .required("expires_at", jr::into(t.expires_at))
               .read();
  if (!r) return std::unexpected(r.error());
  return t;
}
}  // namespace

jr::Read<ServiceAccessToken> parse_service_access_token(std::string_view text) {
  return parse_token_record(text, "struct ServiceAccessToken");
}

std::optional<int64_t> parse_rfc3339_seconds(std::string_view s) {
  // YYYY-MM-DDTHH:MM:SS[.frac](Z|+HH:MM|-HH:MM); "t", "z" and a blank for
  // the "T" are accepted as RFC 3339 allows.
  bool ok = true;
  // 20 is the shortest valid form, as in "YYYY-MM-DDTHH:MM:SSZ".
  if (s.size() < 20) return std::nullopt;
  const int year = digits(s, 0, 4, ok);
  const int month = digits(s, 5, 2, ok);
  const int day = digits(s, 8, 2, ok);
  const int hour = digits(s, 11, 2, ok);
  const int minute = digits(s, 14, 2, ok);
  const int second = digits(s, 17, 2, ok);
  if (!ok || s[4] != '-' || s[7] != '-' || (s[10] != 'T' && s[10] != 't' && s[10] != ' ') || s[13] != ':' ||
      s[16] != ':') {
    return std::nullopt;
  }
  size_t i = 19;
  // Fraction digits are skipped without rounding, so ".999" still truncates to the whole second. A
  // dot with no digits after it is refused.
  if (i < s.size() && s[i] == '.') {
    ++i;
    const size_t start = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    if (i == start) return std::nullopt;
  }
  // A time with no zone designator is refused.
  if (i >= s.size()) return std::nullopt;
  int offset = 0;
  if (s[i] == 'Z' || s[i] == 'z') {
    ++i;
  } else if (s[i] == '+' || s[i] == '-') {
    const int sign = s[i] == '-' ? -1 : 1;
    // An offset must be exactly "+HH:MM" or "-HH:MM" and must end the text.
    if (i + 6 != s.size() || s[i + 3] != ':') return std::nullopt;
    const int oh = digits(s, i + 1, 2, ok);
    const int om = digits(s, i + 4, 2, ok);
    if (!ok || oh > 23 || om > 59) return std::nullopt;
    // The offset is subtracted at the end. For example, "1970-01-02T00:00:01+00:30" gives 86400 +
    // 1 - 1800 = 84601.
    offset = sign * (oh * 3600 + om * 60);
    i += 6;
  } else {
    return std::nullopt;
  }
  if (i != s.size()) return std::nullopt;
  using namespace std::chrono;
  const year_month_day ymd{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                           std::chrono::day(static_cast<unsigned>(day))};
  // A leap second (60) is accepted and counts as the next second's start.
  if (!ymd.ok() || hour > 23 || minute > 59 || second > 60) return std::nullopt;
  // sys_days counts days from 1970-01-01, and the count is negative for earlier dates. Because it
  // is int64, the sum below is computed in 64 bits.
  const int64_t days_since = sys_days(ymd).time_since_epoch().count();
  return days_since * 86400 + hour * 3600 + minute * 60 + second - offset;
}

bool service_token_expired(std::string_view expires_at, const common::Clock& clock) {
  auto expiry = parse_rfc3339_seconds(expires_at);
  // An expiry that does not parse counts as expired, so such a stored token is never reused. With
  // an expiry of 1000, a `now` of 939 is still fresh and 940 is expired.
  if (!expiry) return true;
  return common::unix_seconds(clock) >= *expiry - kServiceTokenMargin.count();
}

// There are three outcomes. A store failure fails the call, and no stored credential gives absent,
// which selects user mode. A credential that does not parse fails the call, so it never falls back
// to user mode.
Result<std::optional<ServiceCredential>> load_service_credential() {
  auto text = secret_store::load_secret(kServiceCredentialKey);
  if (!text) return fail(text.error());
  if (!*text) return std::optional<ServiceCredential>();
  auto credential = parse_service_credential(**text);
  if (!credential) return fail("Failed to parse service credential: " + credential.error().text());
  return std::optional<ServiceCredential>(std::move(*credential));
}

std::optional<ServiceAccessToken> load_service_access_token() {
  auto text = secret_store::load_secret(kServiceAccessTokenKey);
  // A store error, a missing record and a bad record all give nothing here. get_fresh_access_token
  // and `renew` then mint a new token.
  if (!text || !*text) return std::nullopt;
  auto token = parse_service_access_token(**text);
  if (!token) return std::nullopt;
  return *token;
}

void prime_cache_with_service_token(const std::string& access_token) {
  // The cache gets the service token with an empty refresh token and the third member set to
  // nullopt.
  update_cache(AuthTokens{access_token, "", std::nullopt});
}

Result<void> save_service_access_token(const std::string& access_token, const std::string& expires_at) {
  prime_cache_with_service_token(access_token);
  nlohmann::ordered_json j;
  j["access_token"] = access_token;
  j["expires_at"] = expires_at;
  return secret_store::save_secret(kServiceAccessTokenKey, compact(j));
}

Result<std::string> get_fresh_access_token() { return get_fresh_access_token(FreshTokenOptions{}); }

// An unexpired stored service token is returned and also primed into the cache. An expired or
// unreadable one leads to a single mint attempt.
Result<std::string> get_fresh_access_token(const FreshTokenOptions& options) {
  auto credential = load_service_credential();
  if (!credential) return fail(credential.error());
  if (*credential) {
    const common::Clock& clock = options.clock ? *options.clock : common::system_clock();
    if (auto stored = load_service_access_token(); stored && !service_token_expired(stored->expires_at, clock)) {
      prime_cache_with_service_token(stored->access_token);
      return stored->access_token;
    }
    return mint_service_token(**credential, options.cancel);
  }
  return user_mode(options);
}

namespace {

// Whether a renewal may take a token that another program stored.
enum class StoredTokens { Take, Skip };

// With Take, a stored token is used only when it differs from `refused`: in service mode it must
// also be unexpired, and in user mode it must be usable. With Skip, the backend is always called:
// a mint in service mode, or user_mode's refresh.
Result<RenewedToken> renew(std::string_view refused, const FreshTokenOptions& options, StoredTokens stored_tokens) {
  auto credential = load_service_credential();
  if (!credential) return fail(credential.error());
  const common::Clock& clock = options.clock ? *options.clock : common::system_clock();
  if (*credential) {
    if (stored_tokens == StoredTokens::Take) {
      if (auto stored = load_service_access_token();
          stored && !service_token_expired(stored->expires_at, clock) && stored->access_token != refused) {
        prime_cache_with_service_token(stored->access_token);
        return RenewedToken{stored->access_token, RenewedFrom::Store};
      }
    }
    auto minted = mint_service_token(**credential, options.cancel);
    if (!minted) return fail(minted.error());
    return RenewedToken{std::move(*minted), RenewedFrom::Backend};
  }
  // The cache holds what this process last saw; the desktop application (or
  // another worker) may have signed in again or refreshed since.
  auto stored = reload_tokens();
  if (!stored) return fail(stored.error());
  // When another program has emptied the store, the call ends with kSignInRequired and no refresh
  // is attempted.
  if (!*stored) return fail(std::string(kSignInRequired));
  if (stored_tokens == StoredTokens::Take && (*stored)->access_token != refused &&
      usable_token((*stored)->access_token)) {
    return RenewedToken{(*stored)->access_token, RenewedFrom::Store};
  }
  auto refreshed = user_mode(options);
  if (!refreshed) return fail(refreshed.error());
  return RenewedToken{std::move(*refreshed), RenewedFrom::Backend};
}

}  // namespace

// Always allows a stored token, and drops where the token came from.
Result<std::string> renew_refused_access_token(std::string_view refused, const FreshTokenOptions& options) {
  auto renewed = renew(refused, options, StoredTokens::Take);
  if (!renewed) return fail(renewed.error());
  return std::move(renewed->access_token);
}

Result<std::string> RefusedTokenRenewal::next(std::string_view refused) {
  if (step_ == Step::Done) return fail(std::string(kNoRenewalLeft));
  auto renewed = renew(refused, options_, step_ == Step::First ? StoredTokens::Take : StoredTokens::Skip);
  // The step is set before a failure is returned, so a failed renewal ends the renewals. For
  // example, the first call takes a stored token and moves to StoredTokenTried. The next call,
  // with Skip, goes to the backend and moves to Done. A third call then fails with kNoRenewalLeft.
  step_ = renewed && renewed->from == RenewedFrom::Store && step_ == Step::First ? Step::StoredTokenTried
                                                                                  : Step::Done;
  if (!renewed) return fail(renewed.error());
  return std::move(renewed->access_token);
}

}  // namespace orvik_runtime::auth
