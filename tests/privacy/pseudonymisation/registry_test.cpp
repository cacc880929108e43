#include <gtest/gtest.h>

#include <future>
#include <thread>

#include <nlohmann/json.hpp>

#include "helpers.h"
#include "privacy/conversation_mint.h"
#include "privacy/restore.h"
#include "privacy/universal_generation/shape.h"
#include "support/moment.h"

using namespace orvik_runtime::privacy;
using namespace orvik_runtime::privacy::universal_generation;
using nlohmann::json;

namespace {

UniversalPrivacyConfig test_config(std::string org = "org_1") {
  UniversalPrivacyConfig c;
  c.secret = "secret";
  c.organization_id = std::move(org);
  c.policy.version = "p1";
  return c;
}

json request(const std::string& conversation, const std::string& text) {
  json body = {{"model", "m"}, {"messages", json::array({{{"role", "user"}, {"content", text}}})}};
  if (!conversation.empty()) body["chat_session_id"] = conversation;
  return body;
}

// The placeholder that stands in the filtered body's first message.
std::string first_content(const PreparedPrivacyRequest& p) {
  return json::parse(p.body_bytes)["messages"][0]["content"].get<std::string>();
}

}  // namespace

TEST(ConversationRegistry, SameValueSamePlaceholderAcrossRequests) {
  Registry registry;
  const auto shape = PrivacyBodyShape::universal_generation();
  const auto config = test_config();
  auto first = shape.filter_with(registry, request("conv-1", "a@example.com"), config, "/r", "s");
  auto second = shape.filter_with(registry, request("conv-1", "again a@example.com"), config, "/r", "s");
  ASSERT_TRUE(first && second);
  const std::string placeholder = first_content(*first);
  ASSERT_TRUE(placeholder.starts_with("[ORVIK_EMAIL_T"));
  EXPECT_EQ(first_content(*second), "again " + placeholder);
  // Only the first request counts the value.
  EXPECT_EQ(first->receipt.claims.group_counts.at("email"), 1u);
  EXPECT_TRUE(second->receipt.claims.group_counts.empty());

  // Without a conversation key (or with an empty one) each request is new.
  for (const std::string key : {"", " "}) {
    json a = request("", "a@example.com");
    json b = request("", "a@example.com");
    if (key == " ") a["chat_session_id"] = "", b["chat_session_id"] = 5;
    auto x = shape.filter_with(registry, a, config, "/r", "s");
    auto y = shape.filter_with(registry, b, config, "/r", "s");
    ASSERT_TRUE(x && y);
    EXPECT_NE(first_content(*x), first_content(*y));
  }
  EXPECT_EQ(registry.size(), 1u);
}

TEST(ConversationRegistry, RestoreMapCompletedFromEarlierRestorableTurns) {
  Registry registry;
  const auto shape = PrivacyBodyShape::universal_generation();
  const auto config = test_config();
  json first_body = request("conv-r", "mail b@example.com");
  first_body["messages"].push_back(
      {{"role", "assistant"},
       {"tool_calls", json::array({{{"id", "c1"}, {"function", {{"arguments", "{\"to\":\"hidden@example.com\"}"}}}}})}});
  auto first = shape.filter_with(registry, first_body, config, "/r", "s");
  ASSERT_TRUE(first) << first.error().message;
  const std::string b_placeholder = first_content(*first).substr(5);

  auto second = shape.filter_with(registry, request("conv-r", "nothing new"), config, "/r", "s");
  ASSERT_TRUE(second);
  // The answer may use the earlier placeholder: it is restored.
  EXPECT_EQ(restore_display_text("reply to " + b_placeholder, second->restore_map), "reply to b@example.com");
  // A value seen only in tool call arguments is never restorable.
  for (const auto& [placeholder, value] : second->restore_map) EXPECT_NE(value, "hidden@example.com");
  EXPECT_EQ(second->restore_map.size(), 1u);
}

TEST(ConversationRegistry, NewOrganisationOrPolicyStartsAgain) {
  Registry registry;
  const auto shape = PrivacyBodyShape::universal_generation();
  auto config = test_config();
  auto first = shape.filter_with(registry, request("conv-2", "a@example.com"), config, "/r", "s");
  ASSERT_TRUE(first);
  const std::string p1 = first_content(*first);

  auto other_org = shape.filter_with(registry, request("conv-2", "a@example.com"), test_config("org_2"), "/r", "s");
  ASSERT_TRUE(other_org);
  EXPECT_NE(first_content(*other_org), p1);
  EXPECT_TRUE(first_content(*other_org).ends_with("B]"));  // counter 1 again

  auto changed = test_config("org_2");
  changed.policy.rule_actions["builtin.phone"] = ReplacementAction::Redact;
  auto after_policy = shape.filter_with(registry, request("conv-2", "a@example.com"), changed, "/r", "s");
  ASSERT_TRUE(after_policy);
  EXPECT_NE(first_content(*after_policy), first_content(*other_org));
  EXPECT_TRUE(first_content(*after_policy).ends_with("B]"));
  EXPECT_NE(policy_fingerprint(config), policy_fingerprint(changed));
}

TEST(ConversationRegistry, GuardFailureResetsTheMint) {
  Registry registry;
  const auto shape = PrivacyBodyShape::universal_generation();
  const auto config = test_config();
  auto first = shape.filter_with(registry, request("conv-3", "a@example.com b@example.com"), config, "/r", "s");
  ASSERT_TRUE(first);
  json bad = request("conv-3", "c@example.com");
  bad["notes"] = "leak z@example.com";
  auto failed = shape.filter_with(registry, bad, config, "/r", "s");
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().message, "sensitive text remains outside a supported filter path at $.notes");
  auto after = shape.filter_with(registry, request("conv-3", "a@example.com"), config, "/r", "s");
  ASSERT_TRUE(after);
  EXPECT_NE(first_content(*after), first_content(*first).substr(0, first_content(*after).size()));
  EXPECT_TRUE(first_content(*after).ends_with("B]"));
  EXPECT_EQ(after->restore_map.size(), 1u);
}

TEST(ConversationRegistry, SixtyFifthConversationEvictsTheLeastRecentlyUsed) {
  // A registry of the process-wide one's size, of this test alone, and fixed
  // keys: the outcome depends on nothing but the order of the requests (a
  // random key could itself look like a sensitive value to the guard).
  Registry registry;
  const auto shape = PrivacyBodyShape::universal_generation();
  const auto config = test_config();
  const auto filter = [&](const std::string& key, const std::string& text) {
    return shape.filter_with(registry, request(key, text), config, "/r", "s");
  };
  auto first = filter("conv-0", "a@example.com");
  ASSERT_TRUE(first) << first.error().message;
  for (int i = 1; i < 64; ++i) {
    auto r = filter("conv-" + std::to_string(i), "x");
    ASSERT_TRUE(r) << r.error().message;
  }
  EXPECT_TRUE(registry.contains("conv-0"));
  EXPECT_EQ(registry.size(), kConversationCapacity);
  ASSERT_TRUE(filter("conv-64", "x"));
  EXPECT_EQ(registry.size(), kConversationCapacity);
  EXPECT_FALSE(registry.contains("conv-0"));
  EXPECT_TRUE(registry.contains("conv-1"));
  auto again = filter("conv-0", "a@example.com");
  ASSERT_TRUE(again);
  EXPECT_NE(first_content(*again), first_content(*first));
  EXPECT_TRUE(first_content(*again).ends_with("B]"));

  // Requests filtered without a registry of their own use the process-wide
  // one.
  ASSERT_TRUE(shape.filter(request("conv-process-wide", "x"), config, "/r", "s"));
  EXPECT_TRUE(orvik_runtime::privacy::registry().contains("conv-process-wide"));
}

// Use, not arrival, decides which conversation leaves: the first one, used
// again before the 65th arrives, stays, and the second one leaves.
TEST(ConversationRegistry, ConversationUsedAgainIsNotEvicted) {
  Registry registry;
  MintHandle first = registry.conversation_mint("c0", 1);
  for (int i = 1; i < 64; ++i) registry.conversation_mint("c" + std::to_string(i), 1);
  EXPECT_EQ(registry.conversation_mint("c0", 1), first);
  registry.conversation_mint("c64", 1);
  EXPECT_EQ(registry.size(), 64u);
  EXPECT_TRUE(registry.contains("c0"));
  EXPECT_FALSE(registry.contains("c1"));
  EXPECT_EQ(registry.conversation_mint("c0", 1), first);
}

TEST(ConversationRegistry, ReplacedMintStaysValidForItsHolder) {
  Registry registry(2);
  MintHandle held = registry.conversation_mint("a", 1);
  registry.conversation_mint("a", 2);  // replaced
  registry.conversation_mint("b", 1);
  registry.conversation_mint("c", 1);  // evicts "a"
  std::lock_guard lock(held->mutex);
  EXPECT_EQ(held->mint.policy_fingerprint(), 1u);
  EXPECT_FALSE(held->mint.mint("EMAIL", "x").seen_before);
  EXPECT_FALSE(registry.contains("a"));
}

TEST(ConversationRegistry, ConcurrentRequestsOfOneConversationShareOnePlaceholder) {
  Registry registry;
  const auto shape = PrivacyBodyShape::universal_generation();
  const auto config = test_config();
  constexpr int kThreads = 8;
  std::vector<std::string> seen(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      // Half the threads use a second conversation at the same time.
      const std::string key = t % 2 ? "conv-odd" : "conv-even";
      for (int i = 0; i < 20; ++i) {
        auto r = shape.filter_with(registry, request(key, "a@example.com u" + std::to_string(t * 100 + i) + "@x.org"),
                                   config, "/r", "s");
        if (!r) return;
        const std::string content = first_content(*r);
        seen[t] = content.substr(0, content.find(' '));
      }
    });
  }
  for (auto& th : threads) th.join();
  for (int t = 2; t < kThreads; ++t) EXPECT_EQ(seen[t], seen[t % 2]) << t;
  EXPECT_NE(seen[0], seen[1]);
  // 1 shared value + 80 distinct ones per conversation: the counter ran to 81
  // in each without a lost or doubled token.
  auto even = registry.conversation_mint("conv-even", policy_fingerprint(config));
  std::lock_guard lock(even->mutex);
  EXPECT_EQ(even->mint.nonce().counter(), 81u);
}

TEST(ConversationRegistry, LookupNeverWaitsForAMintInUse) {
  Registry registry;
  MintHandle busy = registry.conversation_mint("busy", 1);
  std::unique_lock in_use(busy->mutex);  // a request is filtering "busy"
  auto lookups = std::async(std::launch::async, [&] {
    registry.conversation_mint("busy", 1);
    registry.conversation_mint("other", 1);
    return registry.size();
  });
  // A lookup that waited for the mint would never be ready while it is in
  // use; a minute only keeps a failing test from hanging.
  const bool ready = lookups.wait_for(orvik_test::Moment::kLongest) == std::future_status::ready;
  in_use.unlock();  // lets a blocked lookup finish so the test ends either way
  EXPECT_TRUE(ready);
  EXPECT_EQ(lookups.get(), 2u);
}
