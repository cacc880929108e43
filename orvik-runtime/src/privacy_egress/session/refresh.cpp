/*
 * Runs privacy-session refreshes one at a time behind a process-wide timed mutex. Callers that
 * began before the last successful refresh for the same organisation skip the fetch. A 401 answer
 * is retried with renewed tokens. refresh_local_privacy_session records its start time and
 * organisation, waits for the lock (giving up if cancelled), checks the last record, then fetches,
 * applies the session through configure_universal_privacy and stores a new record.
 * is_privacy_staleness_error sorts error texts by their leading code.
 */
#include "privacy_egress/session/refresh.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <mutex>

#include "common/http.h"
#include "common/text.h"

#include "auth/mod.h"
#include "auth/service.h"

namespace orvik_runtime::privacy_egress::session {
namespace {

constexpr std::chrono::seconds kSessionRequestTimeout{15};

// Matched against the text before an error's first colon; for example "privacy_session_invalid:
// gone" matches the seventh entry.
constexpr std::array<std::string_view, 8> kStalenessCodes = {
    "LOCAL_PRIVACY_REQUIRED",         "LOCAL_PRIVACY_PROXY_REQUIRED",  "PRIVACY_RECEIPT_REQUIRED",
    "PRIVACY_RECEIPT_POLICY_STALE",   "PRIVACY_RECEIPT_INVALID",       "PRIVACY_RECEIPT_SCOPE_MISMATCH",
    "PRIVACY_SESSION_INVALID",        "LOCAL_PRIVACY_SESSION_EXPIRED",
};

// A caller is spared a fetch only when both the completion time and the organisation fit its own
// request.
struct RefreshRecord {
  std::chrono::steady_clock::time_point completed_at;
  std::optional<std::string> organization;
};

struct RefreshState {
  std::timed_mutex lock;               // one refresh at a time
  std::optional<RefreshRecord> last;   // guarded by `lock`
};

constexpr std::string_view kRefreshCancelled = "privacy session refresh cancelled";
// How often a waiter looks at its cancellation token.
constexpr std::chrono::milliseconds kCancelPoll{20};

bool cancelled(const common::CancellationToken* cancel) { return cancel != nullptr && cancel->is_cancelled(); }

// Takes the lock, or gives up (false) once `cancel` fires.
bool lock_unless_cancelled(std::timed_mutex& lock, const common::CancellationToken* cancel) {
  if (cancel == nullptr) {
    lock.lock();
    return true;
  }
  // Each wait lasts at most kCancelPoll, so a fired token is noticed within about 20 ms.
  while (!lock.try_lock_for(kCancelPoll)) {
    if (cancel->is_cancelled()) return false;
  }
  // The token may fire just as the lock is won; unlocking here means a cancelled caller never goes
  // on holding it.
  if (cancel->is_cancelled()) {
    lock.unlock();
    return false;
  }
  return true;
}

RefreshState& refresh_state() {
  // Created once and never deleted, so the mutex stays valid for the whole process lifetime.
  static RefreshState* s = new RefreshState();
  return *s;
}

void print_line(const std::string& line) {
  std::string out = line + "\n";
  std::fwrite(out.data(), 1, out.size(), stderr);
  std::fflush(stderr);
}

}  // namespace

std::optional<std::string> active_organization_id() { return universal_privacy_organization_id(); }

void apply_session(LocalPrivacySession session) { configure_universal_privacy(std::move(session.config)); }

Result<void> refresh_local_privacy_session(const std::string& base_url, const common::CancellationToken* cancel) {
  // Both are taken before waiting, so a refresh that completes while this
  // caller waits counts as done on its behalf.
  const auto started = std::chrono::steady_clock::now();
  const std::optional<std::string> organization = active_organization_id();

  RefreshState& state = refresh_state();
  if (!lock_unless_cancelled(state.lock, cancel)) return fail(std::string(kRefreshCancelled));
  // adopt_lock hands the already-held lock to the guard, so every return below releases it.
  std::lock_guard guard(state.lock, std::adopt_lock);

  // Example: A starts at t=0 and waits while B finishes at t=3 for the same organisation. Since 3
  // >= 0, A returns at once. A different organisation, including none against some, forces a new
  // fetch.
  if (state.last && state.last->completed_at >= started && state.last->organization == organization) {
    return {};
  }

  std::optional<std::string> token = auth::get_access_token();
  if (!token) return fail("no access token available for privacy session refresh");

  common::http::ClientOptions options;
  options.timeout = kSessionRequestTimeout;
  auto client = common::http::Client::create(options);
  if (!client) return fail(client.error());

  // A request abandoned because of the token ends the refresh as cancelled;
  // an answer that did arrive is applied as usual.
  auto result = fetch_local_privacy_session(organization, base_url, *token, *client, cancel);
  if (!result && cancelled(cancel)) return fail(std::string(kRefreshCancelled));
  auth::FreshTokenOptions fresh_options;
  fresh_options.cancel = cancel;
  auth::RefusedTokenRenewal renewal(fresh_options);
  std::string sent = *token;
  // Repeats only while the error text contains "HTTP 401" and the renewal is not exhausted; each
  // round sends the token the previous renewal returned.
  while (!result && result.error().find("HTTP 401") != std::string::npos && !renewal.exhausted()) {
    print_line("[privacy] session request unauthorized; refreshing access token");
    auto fresh = renewal.next(sent);
    if (!fresh && cancelled(cancel)) return fail(std::string(kRefreshCancelled));
    if (!fresh) return fail(fresh.error());
    sent = std::move(*fresh);
    result = fetch_local_privacy_session(organization, base_url, sent, *client, cancel);
    if (!result && cancelled(cancel)) return fail(std::string(kRefreshCancelled));
  }
  if (!result) return fail(result.error());

  apply_session(std::move(*result));
  // Stored only after a successful apply, so a failed or cancelled refresh leaves the earlier
  // record unchanged.
  state.last = RefreshRecord{std::chrono::steady_clock::now(), organization};
  return {};
}

bool is_privacy_staleness_error(std::string_view text) {
  const size_t colon = text.find(':');
  // Without a colon, the whole text is taken as the code.
  std::string_view code = common::trim(colon == std::string_view::npos ? text : text.substr(0, colon));
  for (std::string_view known : kStalenessCodes) {
    if (common::equals_ignore_ascii_case(code, known)) return true;
  }
  return false;
}

void reset_refresh_record_for_testing() {
  RefreshState& state = refresh_state();
  std::lock_guard guard(state.lock);
  state.last.reset();
}

}  // namespace orvik_runtime::privacy_egress::session
