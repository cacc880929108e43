/*
 * Connects the model gateway's address, route and HTTP client to the shared accounts and web API
 * helpers. The base address is resolved first, the generation URL is built from it, and requests
 * are prepared on a client that has one overall timeout. Both client overloads end in the same
 * construction path.
 */
#include "llm/universal.h"

#include <chrono>

#include "llm/accounts_bridge.h"
#include "llm/chat_config.h"

namespace orvik_runtime::llm {

web_api::ConfiguredAddress gateway_base_address(const std::optional<std::string>& configured) {
  return accounts::base_address(configured, kBaseUrlSetting, {kApiBaseUrlEnv});
}

common::Result<web_api::Url> generation_url(const web_api::ConfiguredAddress& base) {
  return web_api::request_address(kDiagnosticTag, base, kGenerationRoute);
}

common::Result<common::http::Client> build_client(unsigned timeout_seconds) {
  // The seconds form converts to milliseconds and delegates, so both overloads build identical
  // clients; e.g. 30 becomes 30000 ms.
  return build_client(std::chrono::milliseconds(std::chrono::seconds(timeout_seconds)));
}

common::Result<common::http::Client> build_client(std::chrono::milliseconds timeout) {
  common::http::ClientOptions options;
  options.timeout = timeout;
  return common::http::Client::create(std::move(options));
}

common::Result<common::http::Request> prepare_api_request(const common::http::Client& client,
                                                          const std::string& method, const web_api::Url& url) {
  return accounts::api_request(client, method, url);
}

}  // namespace orvik_runtime::llm
