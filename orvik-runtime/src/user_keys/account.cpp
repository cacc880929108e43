/*
 * A process-wide registry of the account value provider and the published key names. Each has its
 * own mutex, and the names use a shared lock so that readers do not block each other.
 */
#include "user_keys/account.h"

#include <mutex>
#include <shared_mutex>

namespace orvik_runtime::user_keys::account {
namespace {

std::mutex g_resolver_mutex;
std::optional<ValueProvider> g_resolver;  // RESOLVER
std::shared_mutex g_names_mutex;
std::optional<std::vector<std::string>> g_known_names;  // KNOWN_NAMES

}  // namespace

bool set_resolver(ValueProvider provider) {
  std::lock_guard lock(g_resolver_mutex);
  if (g_resolver) return false;
  g_resolver = std::move(provider);
  return true;
}

void publish_known_names(std::vector<std::string> names) {
  std::unique_lock lock(g_names_mutex);
  g_known_names = std::move(names);
}

// The provider lock is released before the names lock is taken, so this function never holds both
// at once.
std::optional<std::vector<std::string>> known_names() {
  {
    std::lock_guard lock(g_resolver_mutex);
    if (!g_resolver) return std::nullopt;
  }
  std::shared_lock lock(g_names_mutex);
  return g_known_names.value_or(std::vector<std::string>{});
}

}  // namespace orvik_runtime::user_keys::account
