// Refresh of the local privacy session, one at a time in the process.
//
// Promises:
// - At most one session request is in flight in the process: the refresh
//   lock is held from the coalescing check until the new session is applied
//   and recorded, across the token refresh and both requests.
// - A caller that began before the last successful refresh completed, for the
//   same organisation, takes that result without asking the backend.
// - A 401 answer gets one renewal of the access token: the one another
//   program stored, and when that is refused as well, one refreshed token;
//   each with one more request, so never more than three.
// - Callers block on the lock (no asynchronous run time here), but a caller
//   whose cancellation token fires gives up waiting at once, and a refresh
//   whose token fires abandons its requests and releases the lock. Lock
//   order: the refresh lock first, then briefly the configuration lock; the
//   configuration lock is never held while waiting for the refresh lock.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/cancel.h"
#include "common/result.h"
#include "privacy_egress/session/fetch.h"

namespace orvik_runtime::privacy_egress::session {

// Fetches and applies a new session for `base_url` (the model gateway's
// base). The access token is the accounts module's current one
// (`auth::get_access_token`, no network use); after a 401 another token is
// obtained with `auth::RefusedTokenRenewal` (the stored one when another
// program renewed it, else, or when that is refused too, a refreshed one).
// Errors: "no access
// token available for privacy session refresh",
// the HTTP client's creation error, the fresh-token error, or the texts of
// fetch_local_privacy_session, or "privacy session refresh cancelled". A
// failed or cancelled refresh stores nothing.
Result<void> refresh_local_privacy_session(const std::string& base_url,
                                           const common::CancellationToken* cancel = nullptr);

// Enabled → the configuration is stored; disabled → Cleared is stored.
void apply_session(LocalPrivacySession session);

// The organisation of the current snapshot (Active or Expired).
std::optional<std::string> active_organization_id();

// True when the text before its first ":" (trimmed) is one of the eight
// staleness codes, ASCII case ignored.
bool is_privacy_staleness_error(std::string_view text);

// For tests only: forgets the record of the last successful refresh.
void reset_refresh_record_for_testing();

}  // namespace orvik_runtime::privacy_egress::session
