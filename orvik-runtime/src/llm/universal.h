// The model gateway's address and the HTTP client of a chat call.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "common/http.h"
#include "common/result.h"

namespace orvik_runtime::llm {

inline constexpr const char* kGenerationRoute = "/api/ai/generation";

// The configured address when not blank, else ORVIK_API_BASE_URL, else the
// backend's built-in address; trimmed, without trailing slashes.
std::string gateway_base_url(const std::optional<std::string>& configured);

// The base without its trailing slashes, then "/api/ai/generation".
std::string generation_url(std::string_view base_url);

// A client whose requests time out after `timeout_seconds` in total.
common::Result<common::http::Client> build_client(unsigned timeout_seconds);
common::Result<common::http::Client> build_client(std::chrono::milliseconds timeout);

// A request to the web API, addressed as the accounts' rules say (hosts
// under ".localhost" go to 127.0.0.1 with their Host header kept).
common::Result<common::http::Request> prepare_api_request(const common::http::Client& client,
                                                          const std::string& method, const std::string& url);

}  // namespace orvik_runtime::llm
