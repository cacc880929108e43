#include "llm/universal.h"

#include <chrono>

#include "llm/accounts_bridge.h"
#include "llm/chat_config.h"

namespace orvik_runtime::llm {

std::string gateway_base_url(const std::optional<std::string>& configured) {
  return accounts::base_url(configured, {kApiBaseUrlEnv});
}

std::string generation_url(std::string_view base_url) {
  while (base_url.ends_with('/')) base_url.remove_suffix(1);
  return std::string(base_url) + kGenerationRoute;
}

common::Result<common::http::Client> build_client(unsigned timeout_seconds) {
  return build_client(std::chrono::milliseconds(std::chrono::seconds(timeout_seconds)));
}

common::Result<common::http::Client> build_client(std::chrono::milliseconds timeout) {
  common::http::ClientOptions options;
  options.timeout = timeout;
  return common::http::Client::create(std::move(options));
}

common::Result<common::http::Request> prepare_api_request(const common::http::Client& client,
                                                          const std::string& method, const std::string& url) {
  return accounts::api_request(client, method, url);
}

}  // namespace orvik_runtime::llm
