// How the worker addresses the backend: the web API and model gateway base
// addresses from the environment (read afresh on every call), requests whose
// local development host (a name under ".localhost") is sent to 127.0.0.1
// with the name in the `Host` header, and the randomised back-off that every
// retry loop waits between attempts. Nothing here keeps state or sends.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/http.h"
#include "common/result.h"
#include "web_api/request_address.h"
#include "web_api/url.h"

namespace orvik_runtime::web_api {

// The backend's public web origin, used when no variable gives a base.
inline constexpr std::string_view kDefaultWebOrigin = "https://app.orvik.ai";

// The first variable of `names` that is set, valid UTF-8 and not blank,
// trimmed and without trailing "/" (a value of slashes only gives ""), with
// the variable's name.
std::optional<ConfiguredAddress> first_env_address(const std::vector<std::string>& names);
// The text of first_env_address.
std::optional<std::string> first_env_url(const std::vector<std::string>& names);

// ORVIK_WEB_API_URL, VITE_WEB_API_URL, then ORVIK_WEB_URL, VITE_WEB_URL,
// then the default origin; with the variable that gave it.
ConfiguredAddress resolve_api_base();
// The text of resolve_api_base.
std::string resolve_api_base_url();

// The explicit value when not blank (without trailing "/"; its setting is
// `explicit_setting`), else the first usable variable of `names`, else the
// default origin. `dev_names` is accepted and never read.
ConfiguredAddress resolve_base(const std::optional<std::string>& explicit_value, std::string_view explicit_setting,
                               const std::vector<std::string>& names, const std::vector<std::string>& dev_names = {});
// The text of resolve_base.
std::string resolve_base_url(const std::optional<std::string>& explicit_value,
                             const std::vector<std::string>& names,
                             const std::vector<std::string>& dev_names = {});

// A request for `url` ready for headers and a body. Failures:
// "INVALID_REQUEST_URL: {}" (the parser's text), "INVALID_LOCALHOST_URL",
// or the header-value error's text.
Result<common::http::Request> web_api_request(std::string method, std::string_view url);
// The same for a URL already read (see request_address.h).
Result<common::http::Request> web_api_request(std::string method, Url url);

// An "http" URL whose host ends in ".localhost" is rewritten to 127.0.0.1;
// the second member is then the original host ("host" or "host:port").
Result<std::pair<Url, std::optional<std::string>>> prepare_localhost_request_url(Url url);

// Adds `Host: <host>` when a host is given (not marked sensitive).
Result<common::http::Request> apply_original_host_header(common::http::Request request,
                                                         const std::optional<std::string>& host);

// The wait after failed attempt n (from 1; 0 counts as 1): 500 ms * 2^(n-1)
// (saturating) plus a uniform 0..half of that, both ends included, from a
// per-thread generator seeded from the system's random source.
std::chrono::milliseconds jittered_retry_delay(uint32_t attempt);

}  // namespace orvik_runtime::web_api
