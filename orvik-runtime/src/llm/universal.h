// The model gateway's address and the HTTP client of a chat call.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "common/http.h"
#include "common/result.h"
#include "web_api/request_address.h"

namespace orvik_runtime::llm {

inline constexpr const char* kGenerationRoute = "/api/ai/generation";

// The tag that begins the model gateway client's lines on standard error
// (one blank follows it).
inline constexpr std::string_view kDiagnosticTag = "[BACKEND]";

// The configured address (llm.baseUrl) when not blank, else
// ORVIK_API_BASE_URL, else the backend's built-in address; trimmed, without
// trailing slashes; with the setting it came from.
web_api::ConfiguredAddress gateway_base_address(const std::optional<std::string>& configured);

// The base read as a request address with "/api/ai/generation" joined to its
// path (web_api::request_address: a refusal is reported under
// kDiagnosticTag, naming the setting).
common::Result<web_api::Url> generation_url(const web_api::ConfiguredAddress& base);

// A client whose requests time out after `timeout_seconds` in total.
common::Result<common::http::Client> build_client(unsigned timeout_seconds);
common::Result<common::http::Client> build_client(std::chrono::milliseconds timeout);

// A request to the web API, addressed as the accounts' rules say (hosts
// under ".localhost" go to 127.0.0.1 with their Host header kept).
common::Result<common::http::Request> prepare_api_request(const common::http::Client& client,
                                                          const std::string& method, const web_api::Url& url);

}  // namespace orvik_runtime::llm
