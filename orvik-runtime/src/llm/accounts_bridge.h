// The services of the accounts that a chat call uses, in one place.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "common/cancel.h"
#include "common/http.h"
#include "common/result.h"

namespace orvik_runtime::llm::accounts {

// The signed-in user's current access token, without any network use.
std::optional<std::string> current_access_token();

// After the gateway refused `refused` (status 401; nothing when no token
// was sent): the token to try next, stored by another program meanwhile or
// else refreshed, and cached for the next attempt; or why there is none.
common::Result<std::string> renew_refused_access_token(const std::optional<std::string>& refused,
                                                       const common::CancellationToken& cancel);

// 500 ms * 2^(attempt-1) plus up to half of that at random.
std::chrono::milliseconds retry_delay(unsigned attempt);

// A web API request for `url` (".localhost" hosts go to 127.0.0.1).
common::Result<common::http::Request> api_request(const common::http::Client& client, const std::string& method,
                                                  const std::string& url);

// The configured address, else the first usable variable, else built in.
std::string base_url(const std::optional<std::string>& configured, const std::vector<std::string>& env_names);

}  // namespace orvik_runtime::llm::accounts
