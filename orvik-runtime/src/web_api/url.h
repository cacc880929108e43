// A URL parser after the WHATWG URL Standard, for the addresses this
// program sends requests to.
//
// Covered: schemes, special-scheme slashes and backslashes, user
// information, domain hosts (lower-cased), international domain names
// (mapped to their ASCII form after UTS #46 by libidn2), IPv4 hosts in all
// the Standard's forms (serialised dotted), IPv6 hosts (serialised
// compressed), ports (the scheme's default dropped), path dot-segments, and
// the percent-encode sets of path, query and fragment. Not covered: relative
// references (there is never a base here).
//
// Where libidn2 is stricter than UTS #46 as URLs use it, a name is refused
// ("invalid international domain name: {}", libidn2's reason), never read
// differently: a non-ASCII label that begins or ends with "-" or has "--" in
// its third and fourth places, a label longer than 63 characters once
// encoded, and symbols that IDNA2008 disallows (emoji, for one).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/result.h"

namespace orvik_runtime::web_api {

class Url {
 public:
  // Error texts: "relative URL without a base", "empty host", "invalid port
  // number", "invalid IPv4 address", "invalid IPv6 address", "invalid domain
  // character", "invalid international domain name: {}".
  static Result<Url> parse(std::string_view text);

  const std::string& scheme() const { return scheme_; }
  // The host as serialised (domains lower-case, IPv6 in brackets); nothing
  // for a URL without a host.
  const std::optional<std::string>& host() const { return host_; }
  // The explicit port; nothing when absent or equal to the scheme's default.
  std::optional<uint16_t> port() const { return port_; }
  const std::string& path() const { return path_; }

  // Replaces the host; fails for a URL that cannot have one.
  Result<void> set_host(std::string_view host);

  // This URL with `path` joined to its path: the path's trailing "/"
  // characters removed, then "/", then `path` without its leading "/"
  // characters, read as the parser reads a path (dot segments resolved,
  // "?", "#" and other bytes outside the path's set percent-encoded, so
  // that nothing of `path` becomes a query or a fragment). Query and
  // fragment stay. A URL with an opaque path comes back unchanged.
  Url joined(std::string_view path) const;

  // The serialised URL, user and password included: what a request is sent
  // to.
  std::string serialize() const;
  // The serialised URL without its user and password: the only form in
  // which an address is written for people (errors, logs, prompts, stored
  // fields).
  std::string display() const;

 private:
  std::string serialize_with_credentials(bool credentials) const;

  std::string scheme_;
  std::string username_;
  std::string password_;
  std::optional<std::string> host_;
  std::optional<uint16_t> port_;
  std::string path_;
  std::optional<std::string> query_;
  std::optional<std::string> fragment_;
  bool opaque_path_ = false;
};

}  // namespace orvik_runtime::web_api
