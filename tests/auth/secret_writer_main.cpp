// Test helper: saves N secrets named "<prefix>-<i>" with the secret store of
// the configuration folder in ORVIK_CONFIG_DIR. Exit status 1 on the first
// failure, after printing it.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "auth/secret_store.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s PREFIX COUNT\n", argv[0]);
    return 2;
  }
  const std::string prefix = argv[1];
  const int count = std::atoi(argv[2]);
  for (int i = 0; i < count; ++i) {
    const std::string key = prefix + "-" + std::to_string(i);
    auto r = orvik_runtime::auth::secret_store::save_secret(key, "value of " + key);
    if (!r) {
      std::fprintf(stderr, "%s: %s\n", key.c_str(), r.error().c_str());
      return 1;
    }
  }
  return 0;
}
