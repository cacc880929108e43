// orvik-stand-in-backend: the loopback stand-in for the backend web API, for
// the demo and manual runs.
//
//   orvik-stand-in-backend [--disabled] [--org ID] [--require-receipt] [--no-bodies]
//
// Prints "listening on http://127.0.0.1:<port>" on standard output, then serves
// until standard input reaches its end (close it or press Ctrl-D). Point
// ORVIK_WEB_API_URL and the chat configuration's base address at that URL.
// With --disabled the privacy session says filtering is off. One log line per
// request goes to standard error, followed by the body of each generation
// request unless --no-bodies is given; tokens, secrets and receipts are never
// shown.
#include <cstring>
#include <iostream>
#include <string>

#include "support/backend/stand_in_backend.h"

int main(int argc, char** argv) {
  orvik_test::PrivacySessionSpec session;
  bool require_receipt = false;
  bool bodies = true;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--disabled") {
      session.enabled = false;
    } else if (arg == "--no-bodies") {
      bodies = false;
    } else if (arg == "--require-receipt") {
      require_receipt = true;
    } else if (arg == "--org" && i + 1 < argc) {
      session.organization_id = argv[++i];
    } else {
      std::cerr << "usage: orvik-stand-in-backend [--disabled] [--org ID] [--require-receipt] [--no-bodies]\n";
      return 2;
    }
  }
  orvik_test::StandInBackend backend;
  backend.set_session(session);
  backend.set_require_receipt(require_receipt);
  backend.set_log(&std::cerr);
  backend.set_log_generation_bodies(bodies);
  std::cout << "listening on " << backend.base_url() << std::endl;
  std::string line;
  while (std::getline(std::cin, line)) {
  }
  return 0;
}
