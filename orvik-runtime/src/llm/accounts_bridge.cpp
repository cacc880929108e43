/*
 * Forwards the chat layer's account needs to the auth and web API modules: the stored access
 * token, the renewal of refused tokens tied to a cancellation token, retry delays, request
 * building and the base address. Each function is a direct call with no state of its own.
 */
#include "llm/accounts_bridge.h"

#include "auth/mod.h"
#include "auth/service.h"
#include "web_api/web_api.h"

namespace orvik_runtime::llm::accounts {

std::optional<std::string> current_access_token() { return auth::get_access_token(); }

namespace {

auth::FreshTokenOptions cancelled_by(const common::CancellationToken& cancel) {
  auth::FreshTokenOptions options;
  // The options refer to the token by address rather than by copy.
  options.cancel = &cancel;
  return options;
}

}  // namespace

TokenRenewal::TokenRenewal(const common::CancellationToken& cancel) : renewal_(cancelled_by(cancel)) {}

bool TokenRenewal::exhausted() const { return renewal_.exhausted(); }

common::Result<std::string> TokenRenewal::next(const std::optional<std::string>& refused) {
  // A missing refused token is passed on as an empty string.
  return renewal_.next(refused.value_or(""));
}

std::chrono::milliseconds retry_delay(unsigned attempt) { return web_api::jittered_retry_delay(attempt); }

common::Result<common::http::Request> api_request(const common::http::Client&, const std::string& method,
                                                  const web_api::Url& url) {
  return web_api::web_api_request(method, url);
}

web_api::ConfiguredAddress base_address(const std::optional<std::string>& configured,
                                        std::string_view configured_setting,
                                        const std::vector<std::string>& env_names) {
  return web_api::resolve_base(configured, configured_setting, env_names);
}

}  // namespace orvik_runtime::llm::accounts
