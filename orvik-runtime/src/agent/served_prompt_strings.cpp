/*
 * Keeps one cached map under a reader-writer lock. A snapshot copies the map's shared pointer
 * under a shared lock, so it keeps that map alive and unchanged however the cache is replaced
 * later.
 */
#include "agent/served_prompt_strings.h"

#include <optional>
#include <shared_mutex>

#include "common/text.h"

namespace orvik_runtime::agent::served_prompt_strings {
namespace {

using StringMap = std::map<std::string, std::string, std::less<>>;

// A null strings pointer counts as no cache, as does a key that differs.
struct CachedStrings {
  std::string key;
  std::shared_ptr<const StringMap> strings;
};

// Function-local statics are built on first call, whatever the order of static initialization
// across files.
std::shared_mutex& cache_lock() {
  static std::shared_mutex lock;
  return lock;
}

std::optional<CachedStrings>& cache() {
  static std::optional<CachedStrings> value;
  return value;
}

// One shared empty map, so a miss allocates nothing.
std::shared_ptr<const StringMap> empty_map() {
  static const auto empty = std::make_shared<const StringMap>();
  return empty;
}

}  // namespace

PromptStrings PromptStrings::snapshot(std::string_view key) {
  std::shared_lock lock(cache_lock());
  const auto& cached = cache();
  if (!cached || cached->key != key || !cached->strings) return PromptStrings(empty_map());
  return PromptStrings(cached->strings);
}

// Example: a stored "  Hi " yields "Hi", while a stored "   " falls through to default_text.
std::string PromptStrings::get(std::string_view name, std::string_view default_text) const {
  if (auto it = map_->find(name); it != map_->end()) {
    const std::string_view trimmed = common::trim(it->second);
    if (!trimmed.empty()) return std::string(trimmed);
  }
  return std::string(default_text);
}

}  // namespace orvik_runtime::agent::served_prompt_strings
