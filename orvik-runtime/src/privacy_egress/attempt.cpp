#include "privacy_egress/attempt.h"

#include <cstdio>

#include "privacy_egress/session/refresh.h"

namespace orvik_runtime::privacy_egress {
namespace {

namespace http = common::http;
using Kind = UniversalPrivacyConfigState::Kind;

thread_local std::optional<std::string> t_agent_event_id;

// What the body filter says of a body that nests too deep.
std::string too_deep_text() {
  return privacy::PrivacyPolicyError::unsupported_provider_shape(
             "universal_generation",
             "request body nests deeper than " + std::to_string(llm::kMaxBodyLevels) + " levels")
      .text();
}

void print_line(const std::string& line) {
  std::string out = line + "\n";
  std::fwrite(out.data(), 1, out.size(), stderr);
  std::fflush(stderr);
}

}  // namespace

std::string RestoreHandle::restore_text(std::string_view text) const { return restore(text).text; }

privacy::RestoredText RestoreHandle::restore(std::string_view text) const {
  return privacy::restore_answer_text(text, map_);
}

void set_current_agent_event_id(std::optional<std::string> id) { t_agent_event_id = std::move(id); }
std::optional<std::string> current_agent_event_id() { return t_agent_event_id; }

http::Request with_caller_identity(http::Request builder, const std::optional<std::string>& access_token) {
  if (t_agent_event_id) builder.header("x-orvik-agent-event", *t_agent_event_id, /*sensitive=*/true);
  if (access_token) builder.header("Authorization", "Bearer " + *access_token, /*sensitive=*/true);
  return builder;
}

PrivacyEgressAttempt::Mode PrivacyEgressAttempt::mode() const {
  switch (state_.kind) {
    case Kind::None:
      return Mode::PolicyUnknown;
    case Kind::Cleared:
      return Mode::Off;
    case Kind::Active:
      return Mode::On;
    case Kind::Expired:
      return Mode::Expired;
  }
  return Mode::PolicyUnknown;
}

std::expected<PreparedRequest, PrivacyEgressError> PrivacyEgressAttempt::apply(
    http::Request builder, const llm::UniversalGenerationRequest& body,
    const privacy::universal_generation::PrivacyBodyShape& shape, const std::string& route,
    const std::optional<std::string>& access_token) const {
  switch (mode()) {
    case Mode::PolicyUnknown:
      return std::unexpected(PrivacyEgressError::policy_unknown());
    case Mode::Expired:
      return std::unexpected(PrivacyEgressError::session_expired());
    case Mode::Off: {
      // The writer recurses once per level; a body too deep to send is
      // refused instead of written.
      if (llm::nests_too_deep(body)) return std::unexpected(PrivacyEgressError::filter_failed(too_deep_text()));
      builder.json_body(llm::serialize(body));
      return PreparedRequest{with_caller_identity(std::move(builder), access_token), RestoreHandle()};
    }
    case Mode::On:
      break;
  }

  const UniversalPrivacyConfig& config = *state_.config;
  if (!access_token) return std::unexpected(PrivacyEgressError::auth_required());
  // These values reach the wire as header values; one that could end a
  // header line early is refused here rather than trusted to the client.
  if (!http::is_valid_header_value(*access_token)) {
    return std::unexpected(
        PrivacyEgressError::filter_failed("the access token holds a character not allowed in a header"));
  }
  if (!http::is_valid_header_value(config.organization_id)) {
    return std::unexpected(
        PrivacyEgressError::filter_failed("the organization id holds a character not allowed in a header"));
  }

  // Copying the request into a generic value recurses once per level.
  if (llm::nests_too_deep(body)) return std::unexpected(PrivacyEgressError::filter_failed(too_deep_text()));
  nlohmann::json value;
  try {
    value = llm::to_value(body);
  } catch (const std::exception& e) {
    return std::unexpected(PrivacyEgressError::filter_failed(e.what()));
  }
  auto prepared = shape.filter(std::move(value), config, route, *access_token);
  if (!prepared) return std::unexpected(PrivacyEgressError::filter_failed(prepared.error().text()));

  std::string receipt;
  try {
    receipt = prepared->receipt.to_json();
  } catch (const std::exception& e) {
    return std::unexpected(PrivacyEgressError::filter_failed(e.what()));
  }
  if (!http::is_valid_header_value(receipt)) {
    return std::unexpected(
        PrivacyEgressError::filter_failed("the filter receipt holds a character not allowed in a header"));
  }

  // The content type goes in the header list, not `content_type` (which
  // the client appends after every other header), so the privacy headers
  // follow it in their fixed order.
  builder.content_type.reset();
  builder.header("content-type", "application/json");
  builder.header("x-orvik-local-privacy", "1", /*sensitive=*/true);
  builder.header("x-orvik-organization-id", config.organization_id, /*sensitive=*/true);
  builder.header("x-orvik-privacy-filter-receipt", std::move(receipt), /*sensitive=*/true);
  builder.body = std::move(prepared->body_bytes);
  return PreparedRequest{with_caller_identity(std::move(builder), access_token),
                         RestoreHandle(std::move(prepared->restore_map))};
}

std::expected<PrivacyEgressAttempt, PrivacyEgressError> PrivacyEgress::begin(const std::string& base_url,
                                                                             MediaKind media,
                                                                             const common::CancellationToken* cancel) {
  UniversalPrivacyConfigState state = universal_privacy_config_state(*clock_);
  const Kind first = state.kind;
  bool refresh = first == Kind::None;
  if (first == Kind::Expired && !refreshed_) {
    refreshed_ = true;
    refresh = true;
  }
  if (refresh) {
    auto done = session::refresh_local_privacy_session(base_url, cancel);
    if (!done) print_line("[privacy] could not establish the privacy policy: " + done.error());
  }
  if (first != Kind::Cleared && first != Kind::Active) {
    state = universal_privacy_config_state(*clock_);
    if (state.kind == Kind::None) {
      return std::unexpected(PrivacyEgressError::policy_unknown());
    }
  }
  last_state_ = state;
  if (auto ok = check_media_allowed_in(state, media); !ok) return std::unexpected(ok.error());
  return PrivacyEgressAttempt(std::move(state));
}

bool PrivacyEgress::should_retry(std::string_view error_text, const std::string& base_url,
                                 const common::CancellationToken* cancel) {
  if (!last_state_) return false;
  if (refreshed_) return false;
  if (!session::is_privacy_staleness_error(error_text)) return false;
  refreshed_ = true;

  // Compared by configuration, not by kind: a configuration that merely
  // expired since the attempt began was not refreshed by anyone, and
  // retrying on it without a refresh would end the call as "expired".
  if (!same_configuration(universal_privacy_config_state(*clock_), *last_state_)) {
    print_line("[privacy] session was already refreshed in flight; retrying once");
    return true;
  }
  auto done = session::refresh_local_privacy_session(base_url, cancel);
  if (!done) {
    print_line("[privacy] session refresh failed: " + done.error());
    return false;
  }
  if (!same_configuration(universal_privacy_config_state(*clock_), *last_state_)) {
    print_line("[privacy] session refreshed after a stale-session rejection; retrying once");
    return true;
  }
  print_line("[privacy] session refresh produced no change; not retrying");
  return false;
}

}  // namespace orvik_runtime::privacy_egress
