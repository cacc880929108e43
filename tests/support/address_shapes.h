// The ways a setting may write the address of a request, around one port
// on 127.0.0.1: those that no request may be sent to (with the text of the
// refusal), and those that every request must read alike.
#pragma once

#include <string>
#include <vector>

namespace orvik_test {

// The user and password that addresses carry in these tables; neither may
// show in any text a program writes.
inline constexpr const char* kAddressUser = "mirror-user-7c1";
inline constexpr const char* kAddressPassword = "mirror-pass-4e9";

// An address no request may be sent to, and why it is refused (the text
// after "INVALID_REQUEST_URL: ").
struct RefusedAddress {
  std::string address;
  std::string why;
};

// Addresses without an http or https scheme (a bare host and port, a host
// name read as a scheme, a user and password before the host), and
// addresses whose host is empty as written, though a URL parser would find
// one in what follows ("http:/127.0.0.1:P") or in a path joined to the
// text ("http://" + "/api/..." reads the host "api").
std::vector<RefusedAddress> refused_addresses(int port);

// An address every request reads the same way.
struct UsableAddress {
  std::string name;
  std::string address;
  // The Host header a request to it carries (the host in its ASCII form).
  std::string host_header;
  // The address as any text may show it: no user, no password.
  std::string display;
};

// The bare loopback address, a name under ".localhost" written in another
// script, and the loopback address with a user and password.
std::vector<UsableAddress> usable_addresses(int port);

}  // namespace orvik_test
