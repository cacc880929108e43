// A separate program so that two processes can install into one resource
// directory at once, and so that an installation with the runtime packs' own
// checks changes the environment of a process of its own:
//   install_child <resource dir> <application version> <verifying key> [runtime]
// Without "runtime" every pack is ready once extracted. Prints "ok" and, with
// "runtime", the installed Python pack folder; or the error text. Exit
// status 0 or 1.
#include <iostream>
#include <string>

#include "resources/config.h"
#include "resources/environment.h"
#include "resources/install.h"

int main(int argc, char** argv) {
  using namespace orvik_runtime::resources;
  if (argc != 4 && argc != 5) return 2;
  const bool runtime_checks = argc == 5 && std::string(argv[4]) == "runtime";
  pack_progress::NoPackProgress progress;
  auto r = install::ensure_packs_inner(argv[1], argv[2], config::platform_id(), std::nullopt, progress, false,
                                       runtime_checks ? runtime::runtime_pack_checks() : install::marker_pack_checks(),
                                       argv[3]);
  if (!r) {
    std::cout << r.error() << "\n";
    return 1;
  }
  std::cout << "ok\n";
  if (runtime_checks) std::cout << "python_root=" << r->python_root.value_or("").string() << "\n";
  return 0;
}
