// An optional cache of the first detection pass of a text under a policy.
// Keys are salted SHA-256 digests of the policy's compact JSON and the text,
// so neither texts nor detected values are kept as keys; entries expire after
// a time to live and the least recently used ones are evicted past a count or
// byte budget. The later convergence passes always run. The cache lives in
// memory only.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <expected>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "privacy/pipeline.h"
#include "privacy/policy.h"

namespace orvik_runtime::privacy {

using CacheClock = std::chrono::steady_clock;

struct CachedFilterEntry {
  std::vector<DetectorResult> detections;
  CacheClock::time_point inserted;
  uint64_t size = 0;
  uint64_t last_used = 0;
};

struct FilterCacheLimits {
  size_t max_entries = 0;
  uint64_t max_text_bytes = 0;
  uint64_t byte_budget = 0;
  std::chrono::nanoseconds time_to_live{0};
};

// Lower-case hex SHA-256 of: salt, the policy JSON's length as a big-endian
// u64, the policy JSON, the text.
std::string cache_key(const std::array<uint8_t, 32>& salt, const PrivacyPolicy& policy,
                      std::string_view text);

// Sum over detections of (rule id bytes + rule max_match_length + 64),
// saturating.
uint64_t cache_entry_size(const std::vector<DetectorResult>& detections);

// Not synchronised; PrivacyFilterCache wraps it in a mutex.
class PrivacyFilterCacheInner {
 public:
  PrivacyFilterCacheInner(std::array<uint8_t, 32> salt, FilterCacheLimits limits)
      : salt_(salt), limits_(limits) {}

  // A copy of the cached detections; an entry older than the time to live is
  // removed and reported as a miss. An age exactly equal to it still hits.
  std::optional<std::vector<DetectorResult>> get(const std::string& key, CacheClock::time_point now);
  void insert(const std::string& key, std::vector<DetectorResult> detections,
              CacheClock::time_point now);

  const std::array<uint8_t, 32>& salt() const { return salt_; }
  const FilterCacheLimits& limits() const { return limits_; }
  size_t entry_count() const { return entries_.size(); }
  uint64_t total_size() const { return total_size_; }
  bool contains(const std::string& key) const { return entries_.contains(key); }

 private:
  void remove_expired(CacheClock::time_point now);
  void evict_lru();
  void remove(std::map<std::string, CachedFilterEntry>::iterator it);

  std::array<uint8_t, 32> salt_;
  std::map<std::string, CachedFilterEntry> entries_;
  FilterCacheLimits limits_;
  uint64_t total_size_ = 0;
  uint64_t tick_ = 0;
};

class PrivacyFilterCache {
 public:
  // A random salt unless one is given; `now` defaults to the steady clock.
  explicit PrivacyFilterCache(FilterCacheLimits limits,
                              std::optional<std::array<uint8_t, 32>> salt = std::nullopt,
                              std::function<CacheClock::time_point()> now = nullptr);

  // Same contract as the plain filter_text_block; a text the cache does not
  // serve (too long, or a zero limit) is filtered plainly.
  template <NonceSource S>
  std::expected<FilteredTextBlock, PrivacyPolicyError> filter_text_block(std::string_view text,
                                                                         const PrivacyPolicy& policy,
                                                                         S& source);

  // For tests and diagnostics: the inner state under the lock.
  template <class F>
  auto with_inner(F&& f) {
    std::lock_guard lock(mutex_);
    return f(inner_);
  }

 private:
  std::mutex mutex_;
  PrivacyFilterCacheInner inner_;
  std::function<CacheClock::time_point()> now_;
};

}  // namespace orvik_runtime::privacy
