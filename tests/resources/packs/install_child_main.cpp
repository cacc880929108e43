// A separate program so that two processes can install into one resource
// directory at once: install_child <resource dir> <application version>
// <verifying key>.
// Prints "ok" or the error text; exit status 0 or 1.
#include <iostream>

#include "resources/config.h"
#include "resources/install.h"

int main(int argc, char** argv) {
  using namespace orvik_runtime::resources;
  if (argc != 4) return 2;
  pack_progress::NoPackProgress progress;
  auto r = install::ensure_packs_inner(argv[1], argv[2], config::platform_id(), std::nullopt, progress, false,
                                       install::marker_pack_checks(), argv[3]);
  if (!r) {
    std::cout << r.error() << "\n";
    return 1;
  }
  std::cout << "ok\n";
  return 0;
}
