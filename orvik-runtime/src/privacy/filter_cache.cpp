/*
 * Implements the in-memory cache of detection results. cache_key hashes a salt, the
 * length-prefixed policy JSON and the text. PrivacyFilterCacheInner keeps entries in a map keyed
 * by that digest, expiring them by age and evicting the least recently used by a tick counter.
 * PrivacyFilterCache guards the inner state with a mutex but releases it while hashing and
 * detecting, so two threads may detect the same text; the later insert then replaces the earlier
 * entry.
 */
#include "privacy/filter_cache.h"

#include <limits>

#include "common/random.h"
#include "privacy/conversation_mint.h"
#include "privacy/detect.h"
#include "privacy/hmac.h"
#include "privacy/universal_generation/config.h"

namespace orvik_runtime::privacy {

namespace {

uint64_t saturating_add(uint64_t a, uint64_t b) {
  // Tests against max - b so the sum never wraps; for example, a = max - 10 and b = 20 yields max.
  return a > std::numeric_limits<uint64_t>::max() - b ? std::numeric_limits<uint64_t>::max() : a + b;
}

}  // namespace

std::string cache_key(const std::array<uint8_t, 32>& salt, const PrivacyPolicy& policy,
                      std::string_view text) {
  const std::string policy_json = policy.to_json();
  std::string input;
  input.reserve(32 + 8 + policy_json.size() + text.size());
  input.append(reinterpret_cast<const char*>(salt.data()), salt.size());
  const uint64_t len = policy_json.size();
  // The big-endian length prefix separates the policy JSON from the text, so JSON "ab" with text
  // "c" and JSON "a" with text "bc" hash differently.
  for (int shift = 56; shift >= 0; shift -= 8) input.push_back(static_cast<char>((len >> shift) & 0xFF));
  input.append(policy_json);
  input.append(text);
  return sha256_hex(input);
}

uint64_t cache_entry_size(const std::vector<DetectorResult>& detections) {
  uint64_t size = 0;
  for (const auto& d : detections) {
    size = saturating_add(size, d.rule.id.size());
    size = saturating_add(size, d.rule.max_match_length);
    size = saturating_add(size, 64);
  }
  return size;
}

void PrivacyFilterCacheInner::remove(std::map<std::string, CachedFilterEntry>::iterator it) {
  // total_size_ saturates on addition and can fall below the sum of entry sizes, so the
  // subtraction is clamped at zero rather than wrapping.
  total_size_ = it->second.size > total_size_ ? 0 : total_size_ - it->second.size;
  entries_.erase(it);
}

std::optional<std::vector<DetectorResult>> PrivacyFilterCacheInner::get(const std::string& key,
                                                                        CacheClock::time_point now) {
  auto it = entries_.find(key);
  if (it != entries_.end() && now - it->second.inserted > limits_.time_to_live) {
    remove(it);
    return std::nullopt;
  }
  // The tick advances on misses too and stops at the maximum, after which new uses share one tick
  // value.
  if (tick_ < std::numeric_limits<uint64_t>::max()) ++tick_;
  if (it == entries_.end()) return std::nullopt;
  it->second.last_used = tick_;
  return it->second.detections;
}

void PrivacyFilterCacheInner::remove_expired(CacheClock::time_point now) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    // The successor is taken before remove because erasing invalidates it.
    auto next = std::next(it);
    if (now - it->second.inserted > limits_.time_to_live) remove(it);
    it = next;
  }
}

void PrivacyFilterCacheInner::evict_lru() {
  // Each eviction scans every entry for the smallest tick; ties go to the first key in map order.
  while ((entries_.size() > limits_.max_entries || total_size_ > limits_.byte_budget) &&
         !entries_.empty()) {
    auto oldest = entries_.begin();
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->second.last_used < oldest->second.last_used) oldest = it;
    }
    remove(oldest);
  }
}

void PrivacyFilterCacheInner::insert(const std::string& key, std::vector<DetectorResult> detections,
                                     CacheClock::time_point now) {
  remove_expired(now);
  const uint64_t size = cache_entry_size(detections);
  // An entry larger than the whole budget is not stored, and any existing entry under the key
  // stays.
  if (size > limits_.byte_budget) return;
  if (auto it = entries_.find(key); it != entries_.end()) remove(it);
  if (tick_ < std::numeric_limits<uint64_t>::max()) ++tick_;
  entries_.emplace(key, CachedFilterEntry{std::move(detections), now, size, tick_});
  total_size_ = saturating_add(total_size_, size);
  evict_lru();
}

namespace {
std::array<uint8_t, 32> random_salt() {
  std::array<uint8_t, 32> salt{};
  common::secure_random_bytes(salt.data(), salt.size());
  return salt;
}
}  // namespace

PrivacyFilterCache::PrivacyFilterCache(FilterCacheLimits limits,
                                       std::optional<std::array<uint8_t, 32>> salt,
                                       std::function<CacheClock::time_point()> now)
    : inner_(salt ? *salt : random_salt(), limits), now_(std::move(now)) {
  // An empty callable falls back to the steady clock, so now_() is always callable.
  if (!now_) now_ = [] { return CacheClock::now(); };
}

template <NonceSource S>
std::expected<FilteredTextBlock, PrivacyPolicyError> PrivacyFilterCache::filter_text_block(
    std::string_view text, const PrivacyPolicy& policy, S& source) {
  std::array<uint8_t, 32> salt;
  {
    std::unique_lock lock(mutex_);
    const auto& limits = inner_.limits();
    // Oversized texts and zero limits bypass the cache entirely and leave its state untouched.
    if (text.size() > limits.max_text_bytes || limits.max_entries == 0 || limits.byte_budget == 0) {
      return privacy::filter_text_block(text, policy, source);
    }
    salt = inner_.salt();
  }
  // Hashing runs outside the lock on a copy of the salt.
  const std::string key = cache_key(salt, policy, text);
  {
    std::unique_lock lock(mutex_);
    // On a hit, rebuilding the block and convergence run while the lock is held.
    if (auto cached = inner_.get(key, now_())) {
      auto block = filter_text_block_from_detections(text, policy, *cached, source);
      if (!block) return block;
      return converge_filter(std::move(*block), cached->empty(), policy, source);
    }
  }
  auto detections = detect_text(text, policy);
  // Failed detections, and failed block builds below, are never cached.
  if (!detections) return std::unexpected(std::move(detections.error()));
  auto block = filter_text_block_from_detections(text, policy, *detections, source);
  if (!block) return block;
  {
    std::unique_lock lock(mutex_);
    inner_.insert(key, *detections, now_());
  }
  return converge_filter(std::move(*block), detections->empty(), policy, source);
}

// The template is defined in this file, so each nonce source in use is instantiated here.
template std::expected<FilteredTextBlock, PrivacyPolicyError> PrivacyFilterCache::filter_text_block(
    std::string_view, const PrivacyPolicy&, universal_generation::PrivacyRequestNonce&);
template std::expected<FilteredTextBlock, PrivacyPolicyError> PrivacyFilterCache::filter_text_block(
    std::string_view, const PrivacyPolicy&, ConversationMint&);

}  // namespace orvik_runtime::privacy
