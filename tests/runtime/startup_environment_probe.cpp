// startup_environment_probe [NAME=value...]: sets each argument in its own
// environment after launch (as start-up code may, before the seal), seals
// the worker's secrets as orvik-agentd does at start-up, then prints one
// JSON line: the strings of its own
// /proc/self/environ (the bytes any process of the same user can read), the
// size of that block, and what getenv, the environment snapshot and
// worker_secret answer for the secret variables.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "common/env.h"
#include "platform/startup_environment.h"

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string entry = argv[i];
    const size_t eq = entry.find('=');
    if (eq == std::string::npos || ::setenv(entry.substr(0, eq).c_str(), entry.substr(eq + 1).c_str(), 1) != 0) {
      return 2;
    }
  }
  orvik_runtime::platform::seal_worker_secrets();
  namespace env = orvik_runtime::common::env;
  std::ifstream in("/proc/self/environ", std::ios::binary);
  const std::string block((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  nlohmann::json out;
  out["blockSize"] = block.size();
  out["strings"] = nlohmann::json::array();
  size_t start = 0;
  for (size_t end; (end = block.find('\0', start)) != std::string::npos; start = end + 1) {
    out["strings"].push_back(block.substr(start, end - start));
  }
  out["snapshot"] = env::snapshot();
  for (const auto& name : env::worker_secret_variables()) {
    const char* raw = std::getenv(name.c_str());
    out["getenv"][name] = raw ? nlohmann::json(raw) : nlohmann::json(nullptr);
    auto kept = env::worker_secret(name);
    out["workerSecret"][name] = kept ? nlohmann::json(*kept) : nlohmann::json(nullptr);
  }
  std::puts(out.dump().c_str());
  return 0;
}
