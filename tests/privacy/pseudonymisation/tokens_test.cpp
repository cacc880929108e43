/*
 * Checks the token alphabet and the two token sources. counter_letters and prefix_from_uuid are
 * compared against the same arithmetic written with Node.js BigInt and run through node_eval.
 * PrivacyRequestNonce and ConversationMint are then checked for token shape, reuse and reset. The
 * per-request nonce builds tokens as "T" plus a twelve-letter prefix plus counter letters and
 * remembers no value. ConversationMint keeps label/value pairs, redactions and restorable
 * promotions until reset, which keeps only its policy fingerprint.
 */
#include <gtest/gtest.h>

#include <set>

#include "common/random.h"
#include "helpers.h"
#include "privacy/conversation_mint.h"
#include "privacy/universal_generation/config.h"

using namespace orvik_runtime::privacy;
using namespace orvik_runtime::privacy::universal_generation;
using pseudo_test::lines;
using pseudo_test::node_eval;

// The digit n % 26 is emitted first, then the loop divides while n >= 26. So 26 gives "A" then
// "B", i.e. "AB", and 676 = 26² gives "AAB".
TEST(CounterLetters, BaseTwentySixLeastSignificantFirst) {
  const std::vector<std::pair<uint64_t, std::string>> cases = {
      {0, "A"}, {1, "B"}, {25, "Z"}, {26, "AB"}, {27, "BB"}, {675, "ZZ"}, {676, "AAB"}};
  for (const auto& [n, letters] : cases) EXPECT_EQ(counter_letters(n), letters) << n;
}

// BigInt lets the script handle 2^64 − 1 and 2^63 without overflow, while stoull reads each
// argument back for the C++ side. The script uses the same loop as counter_letters, so the two
// must agree digit for digit.
TEST(CounterLetters, AgreeWithIndependentBigIntComputation) {
  std::vector<std::string> args = {"0", "1", "25", "26", "675", "676", "17575", "17576", "456975",
                                   "18446744073709551615", "9223372036854775808", "1234567890123"};
  const std::string script =
      "for (const a of process.argv.slice(1)) { let n = BigInt(a); let s = String.fromCharCode(65 + Number(n % 26n));"
      " while (n >= 26n) { n /= 26n; s += String.fromCharCode(65 + Number(n % 26n)); } console.log(s); }";
  // One output line per argument. The size check stops the test before indexing if node printed
  // less.
  const auto expected = lines(node_eval(script, args));
  ASSERT_EQ(expected.size(), args.size());
  for (size_t i = 0; i < args.size(); ++i) {
    EXPECT_EQ(counter_letters(std::stoull(args[i])), expected[i]) << args[i];
  }
}

// The script reads the 32 hex digits as one 128-bit BigInt and always writes exactly twelve
// base-26 digits, least significant first. So even the all-zero UUID must give twelve letters, and
// the all-f UUID exercises the top end.
TEST(RequestNoncePrefix, AgreesWithIndependentBigIntComputationForRandomUuids) {
  std::vector<std::string> uuids = {"00000000-0000-0000-0000-000000000000",
                                    "ffffffff-ffff-ffff-ffff-ffffffffffff",
                                    "00000000-0000-0000-0000-00000000001a"};
  // Forty fresh v4 UUIDs vary from run to run, while the three fixed ones pin the edges.
  for (int i = 0; i < 40; ++i) uuids.push_back(orvik_runtime::common::new_uuid_v4());
  const std::string script =
      "for (const u of process.argv.slice(1)) { let v = BigInt('0x' + u.replace(/-/g, '')); let s = '';"
      " for (let i = 0; i < 12; i++) { s += String.fromCharCode(65 + Number(v % 26n)); v /= 26n; } console.log(s); }";
  const auto expected = lines(node_eval(script, uuids));
  ASSERT_EQ(expected.size(), uuids.size());
  for (size_t i = 0; i < uuids.size(); ++i) {
    auto prefix = prefix_from_uuid(uuids[i]);
    ASSERT_TRUE(prefix) << uuids[i];
    EXPECT_EQ(*prefix, expected[i]) << uuids[i];
  }
  EXPECT_EQ(*prefix_from_uuid(uuids[0]), "AAAAAAAAAAAA");
  // 0x1a = 26: the second base-26 digit is 1.
  EXPECT_EQ(*prefix_from_uuid(uuids[2]), "ABAAAAAAAAAA");
  // Both a non-UUID and a UUID whose last group is two digits short yield no prefix.
  EXPECT_FALSE(prefix_from_uuid("not-a-uuid"));
  EXPECT_FALSE(prefix_from_uuid("00000000-0000-0000-0000-0000000000"));
}

// Two default-built nonces draw different random prefixes of twelve capital letters.
TEST(RequestNonce, TokensCountUpUnderOneRandomPrefix) {
  PrivacyRequestNonce a;
  PrivacyRequestNonce b;
  ASSERT_EQ(a.prefix().size(), 12u);
  for (char c : a.prefix()) EXPECT_TRUE(c >= 'A' && c <= 'Z');
  EXPECT_NE(a.prefix(), b.prefix());
  // "B" and "C" are counter_letters(1) and counter_letters(2), so the first nonce carries counter
  // 1.
  EXPECT_EQ(a.next_nonce(), "T" + a.prefix() + "B");
  EXPECT_EQ(a.next_nonce(), "T" + a.prefix() + "C");
  // The per-request source never remembers a value.
  auto first = a.mint("EMAIL", "x@example.com");
  auto second = a.mint("EMAIL", "x@example.com");
  // Each mint through PrivacyRequestNonce is a fresh nonce, and seen_before stays false.
  EXPECT_NE(first.token, second.token);
  EXPECT_FALSE(first.seen_before);
  EXPECT_FALSE(second.seen_before);
  EXPECT_FALSE(a.note_redacted("EMAIL", "x@example.com"));
  EXPECT_FALSE(a.note_redacted("EMAIL", "x@example.com"));
}

TEST(ConversationMint, SameValueSameTokenAndLabelsKeptApart) {
  // A fixed prefix makes tokens predictable: the first is "T" + "ABCDEFGHIJKL" + "B".
  ConversationMint mint(7, PrivacyRequestNonce("ABCDEFGHIJKL"));
  auto first = mint.mint("EMAIL", "a@example.com");
  EXPECT_EQ(first.token, "TABCDEFGHIJKLB");
  EXPECT_FALSE(first.seen_before);
  auto again = mint.mint("EMAIL", "a@example.com");
  EXPECT_EQ(again.token, first.token);
  EXPECT_TRUE(again.seen_before);
  // Label and value form the key, so the same address under PERSON gets a token of its own.
  auto other_label = mint.mint("PERSON", "a@example.com");
  EXPECT_NE(other_label.token, first.token);
  EXPECT_FALSE(other_label.seen_before);
}

TEST(ConversationMint, RedactionAndTokenizationInteract) {
  ConversationMint mint(1, PrivacyRequestNonce("ABCDEFGHIJKL"));
  // Redacted first, tokenized later: a new token, reported as seen.
  EXPECT_FALSE(mint.note_redacted("PHONE", "010"));
  EXPECT_TRUE(mint.note_redacted("PHONE", "010"));
  // The earlier redaction issued no token, so this first mint takes counter "B", yet still reports
  // seen_before.
  auto t = mint.mint("PHONE", "010");
  EXPECT_TRUE(t.seen_before);
  EXPECT_EQ(t.token, "TABCDEFGHIJKLB");
  // Tokenized first, redacted later: known, and the token survives.
  auto e = mint.mint("EMAIL", "e@x.org");
  EXPECT_TRUE(mint.note_redacted("EMAIL", "e@x.org"));
  EXPECT_EQ(mint.mint("EMAIL", "e@x.org").token, e.token);
}

TEST(ConversationMint, ResetForgetsEverythingButTheFingerprint) {
  ConversationMint mint(42, PrivacyRequestNonce("ABCDEFGHIJKL"));
  mint.mint("EMAIL", "a@example.com");
  mint.mint("EMAIL", "b@example.com");
  // promote_restorable is true only on the first promotion of a value.
  EXPECT_TRUE(mint.promote_restorable("a@example.com"));
  EXPECT_FALSE(mint.promote_restorable("a@example.com"));
  ASSERT_EQ(mint.restorable_tokens().size(), 1u);
  // reset keeps the fingerprint given to the constructor, draws a new prefix, and drops every
  // remembered value and restorable token. The next mint therefore starts again at "B".
  mint.reset();
  EXPECT_EQ(mint.policy_fingerprint(), 42u);
  EXPECT_NE(mint.nonce().prefix(), "ABCDEFGHIJKL");
  EXPECT_TRUE(mint.restorable_tokens().empty());
  auto again = mint.mint("EMAIL", "a@example.com");
  EXPECT_FALSE(again.seen_before);
  EXPECT_EQ(again.token, "T" + mint.nonce().prefix() + "B");
  EXPECT_TRUE(mint.promote_restorable("a@example.com"));
}
