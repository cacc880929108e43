// The privacy gate of every model call: for each attempt `begin`
// establishes the privacy state (fetching or refreshing the organisation's
// session when it is unknown or expired), `apply` prepares the HTTP request
// under it (plain JSON when filtering is off; filtered body, signed receipt
// and privacy headers when it is on; refused otherwise), and after a
// rejection `should_retry` decides, once per call, whether a fresh privacy
// session is worth one more attempt.
//
// Nothing is sent for a refused attempt. Header values that come from the
// backend or the environment (organisation id, access token, receipt) and
// hold a control character are refused, never sent.
#pragma once

#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "common/cancel.h"
#include "common/http.h"
#include "llm/generation_request.h"
#include "privacy/restore.h"
#include "privacy/universal_generation/shape.h"
#include "privacy_egress/config.h"
#include "privacy_egress/error.h"
#include "privacy_egress/media.h"

namespace orvik_runtime::privacy_egress {

inline constexpr const char* kGenerationRoute = "/api/ai/generation";

// The placeholders to put back into an answer.
class RestoreHandle {
 public:
  RestoreHandle() = default;
  explicit RestoreHandle(privacy::RestoreMap map) : map_(std::move(map)) {}

  // Every placeholder of the map replaced by its value, longest first; an
  // unchanged copy when the map is empty. Cannot fail.
  std::string restore_text(std::string_view text) const;
  // The same, with the stop when a size limit kept placeholders in the text.
  privacy::RestoredText restore(std::string_view text) const;
  const privacy::RestoreMap& map() const { return map_; }
  bool empty() const { return map_.empty(); }

 private:
  privacy::RestoreMap map_;
};

struct PreparedRequest {
  common::http::Request request;
  RestoreHandle restore;
};

class PrivacyEgressAttempt {
 public:
  enum class Mode { PolicyUnknown, Off, On, Expired };

  explicit PrivacyEgressAttempt(UniversalPrivacyConfigState state) : state_(std::move(state)) {}
  const UniversalPrivacyConfigState& state() const { return state_; }
  Mode mode() const;

  // Prepares `builder` (already addressed to the gateway) for sending.
  // Off: the request's own compact JSON in declared order, content type
  // "application/json", caller identity; no privacy header. On: the filtered
  // body bytes and the header lines, in this order, "content-type",
  // "x-orvik-local-privacy" "1", "x-orvik-organization-id",
  // "x-orvik-privacy-filter-receipt" (the receipt's JSON), then caller
  // identity. Errors: POLICY_UNKNOWN, EXPIRED, AUTH_REQUIRED (on without a
  // token), FILTER_FAILED (also for a body that nests deeper than a request
  // body may, in either mode: it is never written).
  std::expected<PreparedRequest, PrivacyEgressError> apply(
      common::http::Request builder, const llm::UniversalGenerationRequest& body,
      const privacy::universal_generation::PrivacyBodyShape& shape, const std::string& route,
      const std::optional<std::string>& access_token) const;

 private:
  UniversalPrivacyConfigState state_;
};

// The privacy record of one model call; create one per call.
class PrivacyEgress {
 public:
  // `clock` judges expiry of the snapshots this call takes (tests pass a
  // manual clock); it must outlive the call.
  explicit PrivacyEgress(const common::Clock& clock = common::system_clock()) : clock_(&clock) {}

  // Establishes the state for the next attempt. Refreshes when the state is
  // None, or Expired and this call has not refreshed yet. A failed refresh
  // prints "[privacy] could not establish the privacy policy: {}" and carries
  // on with whatever state exists. `cancel` is the call's token: a refresh
  // waited for or run under it gives up once it fires.
  std::expected<PrivacyEgressAttempt, PrivacyEgressError> begin(const std::string& base_url,
                                                                MediaKind media = MediaKind::None,
                                                                const common::CancellationToken* cancel = nullptr);

  // After a rejected attempt: true at most once per call, when the error is
  // a privacy staleness error and the configuration has changed (by another
  // caller, or by the one refresh this makes). Prints one "[privacy]" line.
  bool should_retry(std::string_view error_text, const std::string& base_url,
                    const common::CancellationToken* cancel = nullptr);

  const std::optional<UniversalPrivacyConfigState>& last_state() const { return last_state_; }
  bool refreshed() const { return refreshed_; }

 private:
  const common::Clock* clock_;
  std::optional<UniversalPrivacyConfigState> last_state_;
  bool refreshed_ = false;
};

// Adds "x-orvik-agent-event" when the calling thread has an agent event id,
// and "Authorization: Bearer {token}" when a token is given.
common::http::Request with_caller_identity(common::http::Request builder,
                                           const std::optional<std::string>& access_token);

// The calling thread's agent event id (nothing in this worker sets one).
void set_current_agent_event_id(std::optional<std::string> id);
std::optional<std::string> current_agent_event_id();

}  // namespace orvik_runtime::privacy_egress
