// The services of the accounts that a chat call uses, in one place.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "auth/service.h"
#include "common/cancel.h"
#include "common/http.h"
#include "common/result.h"
#include "web_api/request_address.h"

namespace orvik_runtime::llm::accounts {

// The signed-in user's current access token, without any network use.
std::optional<std::string> current_access_token();

// One model call's renewal of access tokens that the gateway refused
// (status 401): the token another program stored meanwhile, and when that
// one is refused as well, one refreshed token; each cached for the next
// attempt.
class TokenRenewal {
 public:
  explicit TokenRenewal(const common::CancellationToken& cancel);
  // Whether another token may still be obtained.
  bool exhausted() const;
  // The token to try after `refused` (nothing when no token was sent), or
  // why there is none.
  common::Result<std::string> next(const std::optional<std::string>& refused);

 private:
  auth::RefusedTokenRenewal renewal_;
};

// 500 ms * 2^(attempt-1) plus up to half of that at random.
std::chrono::milliseconds retry_delay(unsigned attempt);

// A web API request for `url` (".localhost" hosts go to 127.0.0.1).
common::Result<common::http::Request> api_request(const common::http::Client& client, const std::string& method,
                                                  const web_api::Url& url);

// The configured address (its setting named `configured_setting`), else the
// first usable variable, else built in.
web_api::ConfiguredAddress base_address(const std::optional<std::string>& configured,
                                        std::string_view configured_setting,
                                        const std::vector<std::string>& env_names);

}  // namespace orvik_runtime::llm::accounts
