#include "llm/accounts_bridge.h"

#include <limits>
#include <random>

#include "common/env.h"
#include "common/text.h"

namespace orvik_runtime::llm::accounts {

namespace {

std::string without_trailing_slashes(std::string_view text) {
  while (text.ends_with('/')) text.remove_suffix(1);
  return std::string(text);
}

}  // namespace

// Stand-ins used until the accounts module is part of the build; they follow
// the same rules as the accounts' own functions.
std::optional<std::string> current_access_token() { return std::nullopt; }

std::chrono::milliseconds retry_delay(unsigned attempt) {
  if (attempt == 0) attempt = 1;
  using rep = std::chrono::milliseconds::rep;
  rep base = 500;
  for (unsigned i = 1; i < attempt; ++i) {
    if (base > std::numeric_limits<rep>::max() / 2) {
      base = std::numeric_limits<rep>::max();
      break;
    }
    base *= 2;
  }
  thread_local std::mt19937_64 rng{std::random_device{}()};
  rep jitter = std::uniform_int_distribution<rep>(0, base / 2)(rng);
  if (base > std::numeric_limits<rep>::max() - jitter) return std::chrono::milliseconds::max();
  return std::chrono::milliseconds(base + jitter);
}

common::Result<common::http::Request> api_request(const common::http::Client&, const std::string& method,
                                                  const std::string& url) {
  return common::http::Request(method, url);
}

std::string base_url(const std::optional<std::string>& configured, const std::vector<std::string>& env_names) {
  if (configured && !common::is_blank(*configured)) return without_trailing_slashes(common::trim(*configured));
  for (const auto& name : env_names) {
    auto value = common::env::get_utf8(name);
    if (value && !common::is_blank(*value)) return without_trailing_slashes(common::trim(*value));
  }
  return "https://api.orvik.ai";
}

}  // namespace orvik_runtime::llm::accounts
