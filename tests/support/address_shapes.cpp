/*
 * Builds, for one port, the two address tables the header declares: addresses a request must
 * refuse, each paired with its refusal text, and usable addresses with the Host header and display
 * form each must produce.
 */
#include "support/address_shapes.h"

namespace orvik_test {

std::vector<RefusedAddress> refused_addresses(int port) {
  const std::string p = std::to_string(port);
  // The same user:password@ prefix appears in both tables, so tests can check that neither
  // credential leaks into any text.
  const std::string user = std::string(kAddressUser) + ":" + kAddressPassword + "@";
  const std::string no_host = "no host after the URL's scheme";
  return {
      {"127.0.0.1:" + p, "relative URL without a base"},
      {"localhost:" + p, "URL scheme is not http or https"},
      {user + "127.0.0.1:" + p, "URL scheme is not http or https"},
      {"http://", no_host},
      {"https:", no_host},
      {"http:/127.0.0.1:" + p, no_host},
      {"http:127.0.0.1:" + p, no_host},
      {"http:\\\\127.0.0.1:" + p, no_host},
      {"http:///127.0.0.1:" + p, no_host},
      {"http://" + user + ":" + p, "empty host"},
  };
}

// Each entry is name, address as written, expected Host header, and display form with user and
// password removed.
std::vector<UsableAddress> usable_addresses(int port) {
  const std::string p = std::to_string(port);
  const std::string user = std::string(kAddressUser) + ":" + kAddressPassword + "@";
  // The non-ASCII host is written as raw UTF-8 bytes; the expected Host header and display hold
  // its ASCII form.
  return {
      {"loopback", "http://127.0.0.1:" + p, "127.0.0.1:" + p, "http://127.0.0.1:" + p},
      {"international name under .localhost", "http://b\xC3\xBC" "cher.localhost:" + p,
       "xn--bcher-kva.localhost:" + p, "http://xn--bcher-kva.localhost:" + p},
      {"user and password", "http://" + user + "127.0.0.1:" + p, "127.0.0.1:" + p, "http://127.0.0.1:" + p},
  };
}

}  // namespace orvik_test
