#include <iostream>
#include <string>
#include <vector>

#include "bridge.h"

int main(int argc, char** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  int status = orvik_desktop::run(args, std::cout, std::cerr);
  std::cout.flush();
  std::cerr.flush();
  return status;
}
