/*
 * Tests for the salted filter cache, in three layers: `cache_key` hashes salt, policy and text,
 * `PrivacyFilterCacheInner` stores detection lists under those keys, and `PrivacyFilterCache`
 * wraps the inner cache around `filter_text_block`. The inner-cache tests hand explicit time
 * points to `insert` and `get`. The outer cache can take a clock function, so expiry is controlled
 * without sleeping. Each outer call gets a fresh `PrivacyRequestNonce` with the same seed, so
 * cached and uncached results can be compared field by field.
 */
#include <gtest/gtest.h>

#include "helpers.h"
#include "privacy/conversation_mint.h"
#include "privacy/filter_cache.h"
#include "privacy/universal_generation/config.h"

using namespace orvik_runtime::privacy;
using orvik_runtime::privacy::universal_generation::PrivacyRequestNonce;
using pseudo_test::detection;
using pseudo_test::org_rule;

namespace {

// Builds `FilterCacheLimits` in its field order (entries, maximum text, byte budget, time to
// live). The parameters take the budget first and default the rest to a 60-second time to live and
// a 1024-byte text limit, so each test names only the values it varies.
FilterCacheLimits limits(size_t entries, uint64_t budget, std::chrono::seconds ttl = std::chrono::seconds(60),
                         uint64_t max_text = 1024) {
  return FilterCacheLimits{entries, max_text, budget, ttl};
}

// A fixed 32-byte salt shared by the tests; only its difference from the other salt in the key
// test matters.
const std::array<uint8_t, 32> kSalt{1, 2, 3};

}  // namespace

TEST(FilterCacheKey, SaltedAndSensitiveToPolicyAndText) {
  PrivacyPolicy p;
  p.version = "1";
  const std::string k = cache_key(kSalt, p, "text");
  // Keys are 64 characters long and the same for the same inputs.
  EXPECT_EQ(k.size(), 64u);
  EXPECT_EQ(k, cache_key(kSalt, p, "text"));
  EXPECT_NE(k, cache_key(std::array<uint8_t, 32>{9}, p, "text"));
  EXPECT_NE(k, cache_key(kSalt, p, "text2"));
  PrivacyPolicy q = p;
  // Changing a single rule action must change the key, so a stored detection list is not reused
  // under a policy that would treat the matches differently.
  q.rule_actions["builtin.email"] = ReplacementAction::Redact;
  EXPECT_NE(k, cache_key(kSalt, q, "text"));
  // The length prefix keeps policy/text boundaries apart.
  PrivacyPolicy r;
  r.version = "1\"";
  EXPECT_NE(cache_key(kSalt, p, "x"), cache_key(kSalt, r, "x"));
}

// Policies built by a caller may hold texts that are not UTF-8. Two that
// differ only there get different keys and fingerprints: the second is not
// served the first's detections, and its receipt counts its own rule.
TEST(FilterCache, PoliciesDifferingInBytesThatAreNotUtf8NeverShareAnEntry) {
  PrivacyPolicy ff;
  ff.version = "v";
  ff.org_rules = {org_rule("custom.\xff", "Falcon")};
  PrivacyPolicy fe = ff;
  fe.org_rules = {org_rule("custom.\xfe", "Falcon")};
  // The two policies differ only in one byte that is not UTF-8, and their serialised forms must
  // still differ.
  EXPECT_NE(ff.to_json(), fe.to_json());
  EXPECT_NE(cache_key(kSalt, ff, "fly Falcon"), cache_key(kSalt, fe, "fly Falcon"));
  universal_generation::UniversalPrivacyConfig a;
  a.organization_id = "org";
  a.policy = ff;
  auto b = a;
  b.policy = fe;
  EXPECT_NE(policy_fingerprint(a), policy_fingerprint(b));

  // With four entries and a 10,000-byte budget there is room for both results. An entry count of
  // two afterwards shows that the second policy missed instead of reusing the first entry.
  PrivacyFilterCache cache(limits(4, 10'000), kSalt);
  for (const auto* policy : {&ff, &fe}) {
    PrivacyRequestNonce nonce("ABCDEFGHIJKL");
    auto block = cache.filter_text_block("fly Falcon", *policy, nonce);
    ASSERT_TRUE(block) << block.error().message;
    // Each receipt counts one match of "Falcon" under that policy's own rule id.
    EXPECT_EQ(block->receipt.counts, (std::map<std::string, uint64_t>{{policy->org_rules[0].id, 1}}));
  }
  EXPECT_EQ(cache.with_inner([](auto& inner) { return inner.entry_count(); }), 2u);
}

TEST(FilterCacheInner, TimeToLiveBoundaryIsStillAHit) {
  PrivacyFilterCacheInner cache(kSalt, limits(8, 10'000, std::chrono::seconds(10)));
  // Starts an hour past the clock's epoch, so the test needs no real clock.
  const auto t0 = CacheClock::time_point{} + std::chrono::hours(1);
  cache.insert("k", {detection(0, 3)}, t0);
  // With a 10-second time to live, a `get` at exactly t0 + 10 s still hits. One nanosecond later
  // it misses, and the expired entry is removed, as the zero count and zero total size that follow
  // show.
  EXPECT_TRUE(cache.get("k", t0 + std::chrono::seconds(10)));
  EXPECT_FALSE(cache.get("k", t0 + std::chrono::seconds(10) + std::chrono::nanoseconds(1)));
  EXPECT_EQ(cache.entry_count(), 0u);
  EXPECT_EQ(cache.total_size(), 0u);
}

TEST(FilterCacheInner, EntryLargerThanBudgetIsNotStored) {
  // The byte budget is 100. The detection below has a 20-character rule id, and its entry size is
  // pinned at 148, so `insert` drops it.
  PrivacyFilterCacheInner cache(kSalt, limits(8, 100));
  auto d = detection(0, 3, EntityType::Email, ReplacementAction::Tokenize, std::string(20, 'r'));
  d.rule.max_match_length = 64;
  EXPECT_EQ(cache_entry_size({d}), 148u);
  cache.insert("k", {d}, CacheClock::now());
  EXPECT_EQ(cache.entry_count(), 0u);
  // An entry with no detections has size 0 and is stored.
  cache.insert("empty", {}, CacheClock::now());
  EXPECT_TRUE(cache.contains("empty"));
}

TEST(FilterCacheInner, EvictionKeepsRecentlyUsed) {
  // Capacity is two entries. Reading "a" makes it the most recently used, so inserting "c" evicts
  // "b". The total size then equals two single-detection entries, which shows that eviction
  // subtracts the evicted entry's size.
  PrivacyFilterCacheInner cache(kSalt, limits(2, 10'000));
  const auto now = CacheClock::now();
  cache.insert("a", {detection(0, 1)}, now);
  cache.insert("b", {detection(0, 1)}, now);
  ASSERT_TRUE(cache.get("a", now));
  cache.insert("c", {detection(0, 1)}, now);
  EXPECT_TRUE(cache.contains("a"));
  EXPECT_FALSE(cache.contains("b"));
  EXPECT_TRUE(cache.contains("c"));
  EXPECT_EQ(cache.total_size(), 2 * cache_entry_size({detection(0, 1)}));
}

TEST(FilterCache, SameResultAsPlainPipelineAndBypassForLongText) {
  PrivacyPolicy policy;
  policy.version = "c1";
  policy.org_rules = {org_rule("org.codename", "Falcon")};
  policy.enabled_rules = {"org.codename"};
  auto now = CacheClock::now();
  // The maximum text length is 20 bytes, and the clock lambda returns `now` by reference, so
  // expiry follows that variable.
  PrivacyFilterCache cache(limits(4, 10'000, std::chrono::seconds(60), 20), kSalt, [&] { return now; });
  const std::string text = "fly Falcon";  // 10 bytes

  PrivacyRequestNonce plain_nonce("ABCDEFGHIJKL");
  auto plain = filter_text_block(text, policy, plain_nonce);
  ASSERT_TRUE(plain);
  // Each round's nonce restarts from the same seed, so both the miss and the hit must reproduce
  // the plain pipeline's text, restore map and receipt exactly.
  for (int i = 0; i < 2; ++i) {  // miss, then hit
    PrivacyRequestNonce nonce("ABCDEFGHIJKL");
    auto cached = cache.filter_text_block(text, policy, nonce);
    ASSERT_TRUE(cached) << cached.error().message;
    EXPECT_EQ(cached->text, plain->text);
    EXPECT_EQ(cached->restore_map, plain->restore_map);
    EXPECT_EQ(cached->receipt, plain->receipt);
  }
  EXPECT_EQ(cache.with_inner([](auto& inner) { return inner.entry_count(); }), 1u);

  const std::string long_text = text + std::string(11, '.');  // 21 bytes, one over
  PrivacyRequestNonce nonce("ABCDEFGHIJKL");
  // The 21-byte text exceeds the 20-byte limit. The call still succeeds, but it bypasses storage,
  // and the entry count stays at one.
  ASSERT_TRUE(cache.filter_text_block(long_text, policy, nonce));
  EXPECT_EQ(cache.with_inner([](auto& inner) { return inner.entry_count(); }), 1u);
}
