#include "web_api/web_api.h"

#include <limits>
#include <random>

#include "common/env.h"
#include "common/random.h"
#include "common/text.h"

namespace orvik_runtime::web_api {
namespace {

std::string without_trailing_slashes(std::string_view s) {
  while (!s.empty() && s.back() == '/') s.remove_suffix(1);
  return std::string(s);
}

}  // namespace

// Names are tried in order; the first with a non-blank trimmed value wins even when later ones are
// set, and unset or blank ones are passed over.
std::optional<ConfiguredAddress> first_env_address(const std::vector<std::string>& names) {
  for (const auto& name : names) {
    auto value = common::env::get_utf8(name);
    if (!value) continue;
    std::string_view trimmed = common::trim(*value);
    if (trimmed.empty()) continue;
    return ConfiguredAddress{without_trailing_slashes(trimmed), name};
  }
  return std::nullopt;
}

std::optional<std::string> first_env_url(const std::vector<std::string>& names) {
  if (auto found = first_env_address(names)) return std::move(found->text);
  return std::nullopt;
}

ConfiguredAddress resolve_api_base() {
  if (auto v = first_env_address({"ORVIK_WEB_API_URL", "VITE_WEB_API_URL"})) return *v;
  if (auto v = first_env_address({"ORVIK_WEB_URL", "VITE_WEB_URL"})) return *v;
  return ConfiguredAddress{std::string(kDefaultWebOrigin), std::string(kBuiltInAddress)};
}

std::string resolve_api_base_url() { return resolve_api_base().text; }

ConfiguredAddress resolve_base(const std::optional<std::string>& explicit_value, std::string_view explicit_setting,
                               const std::vector<std::string>& names, const std::vector<std::string>& /*dev_names*/) {
  // A blank explicit value falls through to the variables as if none had been given.
  if (explicit_value) {
    std::string_view trimmed = common::trim(*explicit_value);
    if (!trimmed.empty()) return ConfiguredAddress{without_trailing_slashes(trimmed), std::string(explicit_setting)};
  }
  if (auto v = first_env_address(names)) return *v;
  return ConfiguredAddress{std::string(kDefaultWebOrigin), std::string(kBuiltInAddress)};
}

std::string resolve_base_url(const std::optional<std::string>& explicit_value, const std::vector<std::string>& names,
                             const std::vector<std::string>& dev_names) {
  // The setting name is passed empty because only the text is returned.
  return resolve_base(explicit_value, "", names, dev_names).text;
}

Result<std::pair<Url, std::optional<std::string>>> prepare_localhost_request_url(Url url) {
  using Out = std::pair<Url, std::optional<std::string>>;
  if (!url.host()) return Out(std::move(url), std::nullopt);
  // Copied because set_host below replaces the stored host.
  const std::string host = *url.host();
  if (url.scheme() != "http" || !host.ends_with(".localhost")) return Out(std::move(url), std::nullopt);
  std::string original = host;
  if (url.port()) original += ":" + std::to_string(*url.port());
  if (!url.set_host("127.0.0.1")) return fail("INVALID_LOCALHOST_URL");
  return Out(std::move(url), std::move(original));
}

Result<common::http::Request> apply_original_host_header(common::http::Request request,
                                                         const std::optional<std::string>& host) {
  if (!host) return request;
  if (!common::http::is_valid_header_value(*host)) return fail(std::string(common::http::kInvalidHeaderValue));
  request.header("Host", *host);
  return request;
}

Result<common::http::Request> web_api_request(std::string method, std::string_view url_text) {
  auto url = Url::parse(url_text);
  if (!url) return fail("INVALID_REQUEST_URL: " + url.error());
  return web_api_request(std::move(method), std::move(*url));
}

Result<common::http::Request> web_api_request(std::string method, Url url) {
  auto prepared = prepare_localhost_request_url(std::move(url));
  if (!prepared) return fail(prepared.error());
  // serialize includes any user and password in the request's URL text.
  common::http::Request request(std::move(method), prepared->first.serialize());
  return apply_original_host_header(std::move(request), prepared->second);
}

std::chrono::milliseconds jittered_retry_delay(uint32_t attempt) {
  // Attempts 0 and 1 both give exponent 0, a base of 500 ms.
  const uint32_t exponent = attempt == 0 ? 0 : attempt - 1;
  uint64_t base = std::numeric_limits<uint64_t>::max();
  // Shifting back and comparing detects lost high bits, so a shift that would overflow leaves base
  // at the maximum instead of wrapping.
  if (exponent < 63 && (500ull << exponent) >> exponent == 500ull) base = 500ull << exponent;
  const uint64_t half = base / 2;
  uint64_t jitter = 0;
  if (half > 0) {
    // Seeded once per thread from the secure random source, so no lock is shared between threads.
    thread_local std::mt19937_64 rng = [] {
      uint64_t seed = 0;
      common::secure_random_bytes(&seed, sizeof seed);
      return std::mt19937_64(seed);
    }();
    // Both ends are included: attempt 3 gives base 2000 ms, half 1000, and a total from 2000 to
    // 3000 ms.
    jitter = std::uniform_int_distribution<uint64_t>(0, half)(rng);
  }
  // The sum saturates instead of wrapping when base is already at or near the maximum.
  uint64_t total = base > std::numeric_limits<uint64_t>::max() - jitter ? std::numeric_limits<uint64_t>::max()
                                                                        : base + jitter;
  // A duration counts in signed 64-bit milliseconds; cap there.
  const uint64_t cap = static_cast<uint64_t>(std::numeric_limits<std::chrono::milliseconds::rep>::max());
  if (total > cap) total = cap;
  return std::chrono::milliseconds(static_cast<std::chrono::milliseconds::rep>(total));
}

}  // namespace orvik_runtime::web_api
