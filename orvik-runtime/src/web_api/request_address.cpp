/*
 * Reads request addresses. parse_request_address is the shared check, request_address adds a
 * report line on standard error, and the path variants join a path only after a successful parse.
 */
#include "web_api/request_address.h"

#include <cstdio>

#include "common/http.h"

namespace orvik_runtime::web_api {
namespace {

// The line names the tag, the setting and the error, but never address.text. It is written with a
// single fwrite and flushed at once.
void report_refused(std::string_view tag, const ConfiguredAddress& address, const std::string& error) {
  const std::string line =
      std::string(tag) + " " + address.setting + " holds an address that cannot be used: " + error + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

}  // namespace

Result<Url> parse_request_address(std::string_view text) {
  if (auto usable = common::http::check_request_url(text); !usable) return fail(usable.error());
  auto url = Url::parse(text);
  if (!url) return fail(std::string(common::http::kInvalidRequestUrl) + ": " + url.error());
  return url;
}

Result<Url> request_address(std::string_view tag, const ConfiguredAddress& address) {
  auto url = parse_request_address(address.text);
  if (!url) report_refused(tag, address, url.error());
  return url;
}

Result<Url> request_address(std::string_view tag, const ConfiguredAddress& base, std::string_view path) {
  auto url = request_address(tag, base);
  // A refusal returns here before any join, and it has already been reported once, by the inner
  // call.
  if (!url) return url;
  return url->joined(path);
}

Result<Url> join_request_address(std::string_view base, std::string_view path) {
  auto url = parse_request_address(base);
  if (!url) return url;
  return url->joined(path);
}

}  // namespace orvik_runtime::web_api
