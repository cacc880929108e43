// Where every request of the worker is sent: the one place that reads an
// address as a setting holds it, joins a request's path to it and checks it.
//
// Promises:
// - A base address is parsed once, as a URL, before anything is joined to
//   it; a path is joined to the parsed URL's path (Url::joined), never to
//   the text. So a base whose host is empty as written ("http://",
//   "https:", "http:/h", "http:\\h") can never borrow a host from the path.
// - Every request (token refresh, service token, privacy session,
//   generation, release manifest, pack manifest and pack files) goes
//   through the same checks with the same texts: "INVALID_REQUEST_URL: {}"
//   with common::http::check_request_url's text, else the URL parser's.
// - A refused address is reported on standard error once per refusal as
//   "{tag} {setting} holds an address that cannot be used: {error}": the
//   tag is that of the subsystem whose request it is ("[Auth]" for the
//   token requests, "[BACKEND]" for generation, "[resource-packs]" for the
//   pack requests), and the setting or variable names where the address
//   came from. Neither that line nor the error holds the address itself: it
//   may carry a user and password.
// - The parsed URL keeps its user and password for the request; it is
//   written for people only through Url::display(), which leaves them out.
#pragma once

#include <string>
#include <string_view>

#include "common/result.h"
#include "web_api/url.h"

namespace orvik_runtime::web_api {

// An address as a setting gives it, and the name of that setting
// ("llm.baseUrl", "ORVIK_WEB_API_URL", ...), for the line that says which
// one to fix.
struct ConfiguredAddress {
  std::string text;
  std::string setting;
};

// The name given for an address that is built in, not configured.
inline constexpr std::string_view kBuiltInAddress = "the built-in address";

// The text read as the address of a request: check_request_url, then the
// URL parser. Fails with "INVALID_REQUEST_URL: {}". Reports nothing.
Result<Url> parse_request_address(std::string_view text);

// The configured address read as parse_request_address reads it, for a
// request of the subsystem whose diagnostics begin with `tag` ("[Auth]";
// one blank follows it in the line): a refusal is reported on standard
// error in a line that begins with the tag and names the setting.
Result<Url> request_address(std::string_view tag, const ConfiguredAddress& address);

// The configured base address with `path` joined to its path (see
// Url::joined); refusals as request_address.
Result<Url> request_address(std::string_view tag, const ConfiguredAddress& base, std::string_view path);

// The base text with `path` joined, without a setting to name: for callers
// handed only the text (the privacy session, whose base is the generation
// request's, read and reported before any session is asked for). Refusals
// are returned, not reported.
Result<Url> join_request_address(std::string_view base, std::string_view path);

}  // namespace orvik_runtime::web_api
