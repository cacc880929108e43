/*
 * Tests apply_replacements, which swaps each detected span of a text for a placeholder taken from
 * a token source: either a per-request nonce or a conversation mint. A fresh nonce gives every
 * span a new token, while a mint gives a repeated value its earlier placeholder back. Redactions
 * take no token. Bad detection lists are refused before any token is spent.
 */
#include <gtest/gtest.h>

#include "helpers.h"
#include "privacy/conversation_mint.h"
#include "privacy/replacement.h"
#include "privacy/universal_generation/config.h"

using namespace orvik_runtime::privacy;
using orvik_runtime::privacy::universal_generation::PrivacyRequestNonce;
using pseudo_test::detection;

namespace {
const std::string kPrefix = "ABCDEFGHIJKL";
// Builds the placeholder a tokenized detection becomes; as the tests show, a fresh source gives
// "B" for its first token and "C" for its second.
std::string ph(const std::string& label, const std::string& letters) {
  return "[ORVIK_" + label + "_T" + kPrefix + letters + "]";
}
}  // namespace

TEST(ApplyReplacements, TextWithoutDetectionsIsUnchanged) {
  PrivacyRequestNonce nonce(kPrefix);
  auto r = apply_replacements("nothing here", {}, nonce);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->text, "nothing here");
  EXPECT_TRUE(r->replacements.empty());
  EXPECT_TRUE(r->restore_map.empty());
}

TEST(ApplyReplacements, WholeTextAndRepeatsWithRequestNonce) {
  PrivacyRequestNonce nonce(kPrefix);
  auto whole = apply_replacements("a@x.io", {detection(0, 6)}, nonce);
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->text, ph("EMAIL", "B"));

  // A new nonce, so the count starts at "B" again; the repeated address still gets a second token,
  // "C", and is not marked seen_before.
  PrivacyRequestNonce fresh(kPrefix);
  const std::string text = "to a@x.io and a@x.io";
  auto r = apply_replacements(text, {detection(3, 9), detection(14, 20)}, fresh);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->text, "to " + ph("EMAIL", "B") + " and " + ph("EMAIL", "C"));
  ASSERT_EQ(r->replacements.size(), 2u);
  EXPECT_FALSE(r->replacements[0].seen_before);
  EXPECT_FALSE(r->replacements[1].seen_before);
  EXPECT_EQ(r->replacements[1].start, 14u);
  EXPECT_EQ(r->replacements[1].end, 20u);
  EXPECT_EQ(r->restore_map.size(), 2u);
  EXPECT_EQ(r->restore_map.at(ph("EMAIL", "C")), "a@x.io");
}

TEST(ApplyReplacements, ConversationMintReusesPlaceholderAndRedactsWithoutToken) {
  ConversationMint mint(0, PrivacyRequestNonce(kPrefix));
  const std::string text = "a@x.io a@x.io 4111 9999";
  auto r = apply_replacements(
      text,
      {detection(0, 6), detection(7, 13), detection(14, 18, EntityType::CreditCard, ReplacementAction::Redact),
       detection(19, 23, EntityType::CreditCard, ReplacementAction::Redact)},
      mint);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->text, ph("EMAIL", "B") + " " + ph("EMAIL", "B") + " [CREDIT_CARD_REDACTED] [CREDIT_CARD_REDACTED]");
  EXPECT_FALSE(r->replacements[0].seen_before);
  EXPECT_TRUE(r->replacements[1].seen_before);
  EXPECT_EQ(r->restore_map.size(), 1u);
  // Redactions consume no token.
  EXPECT_EQ(mint.nonce().counter(), 1u);
}

TEST(ApplyReplacements, RefusesBadDetectionsWithoutTouchingSourceOrLeakingText) {
  const std::string text = "키 a@x.io b@y.io";  // "키" is three bytes
  struct Case {
    const char* name;
    std::vector<DetectorResult> detections;
  };
  const std::vector<Case> cases = {
      {"unsorted", {detection(11, 17), detection(4, 10)}},
      {"overlapping", {detection(4, 10), detection(8, 12)}},
      {"inside a character", {detection(1, 10)}},
      {"end inside a character", {detection(0, 2)}},
      {"past the end", {detection(11, 40)}},
      {"start after end", {detection(10, 4)}},
  };
  for (const auto& c : cases) {
    PrivacyRequestNonce nonce(kPrefix);
    auto r = apply_replacements(text, c.detections, nonce);
    ASSERT_FALSE(r) << c.name;
    EXPECT_EQ(r.error().rule_id, "builtin.email") << c.name;
    // A refusal must not quote the detected text, and the nonce counter must stay at 0.
    EXPECT_EQ(r.error().message.find("x.io"), std::string::npos) << c.name;
    EXPECT_EQ(nonce.counter(), 0u) << c.name;
  }
  // Touching spans are fine.
  PrivacyRequestNonce nonce(kPrefix);
  // The spans share byte 10 without overlapping.
  EXPECT_TRUE(apply_replacements(text, {detection(4, 10), detection(10, 11)}, nonce));
}
