/*
 * Tests for the text filtering pipeline. `placeholder_spans` finds placeholders already present in
 * a text. `receipt_draft` and `merge_pass` combine the records of successive passes into counts
 * and one restore map. `filter_text_block` runs org rules in repeated passes: reversible matches
 * become placeholders carrying a token drawn from the nonce and recorded in the restore map, and
 * the others become redaction marks. The nonce counter shows how many tokens a call drew. Rules
 * that match the pipeline's own output exercise its pass cap, its growth limit and its handling of
 * empty matches.
 */
#include <gtest/gtest.h>

#include "helpers.h"
#include "privacy/pipeline.h"
#include "privacy/restore.h"
#include "privacy/universal_generation/config.h"

using namespace orvik_runtime::privacy;
using orvik_runtime::privacy::universal_generation::PrivacyRequestNonce;
using pseudo_test::org_rule;

namespace {

// Enables exactly the rules given, under a fixed policy version.
PrivacyPolicy only_org_rules(std::vector<OrgRule> rules) {
  PrivacyPolicy p;
  p.version = "pv-test";
  for (const auto& r : rules) p.enabled_rules.insert(r.id);
  p.org_rules = std::move(rules);
  return p;
}

}  // namespace

TEST(PlaceholderSpans, TableOfTexts) {
  struct Case {
    std::string text;
    std::vector<PlaceholderSpan> spans;
  };
  // Spans are half-open byte ranges; "[ORVIK_]" is 8 bytes, giving {0, 8}. Only upper-case letters
  // and underscores are accepted inside, so lower case, spaces and non-ASCII letters give no span.
  // "[REDACTED]" alone is not a mark, and a stray "[" before a placeholder moves the span's start.
  const std::vector<Case> cases = {
      {"", {}},
      {"[", {}},
      {"[ORVIK_]", {{0, 8}}},
      {"[ORVIK_x]", {}},
      {"[_REDACTED]", {{0, 11}}},
      {"[A_REDACTED]", {{0, 12}}},
      {"[REDACTED]", {}},
      {"[[ORVIK_EMAIL_TAB]", {{1, 18}}},
      {"] x [ORVIK_A] y [EMAIL_REDACTED]", {{4, 13}, {16, 32}}},
      {"[ORVIK_A B]", {}},
      {"[ORVIK_한]", {}},
      {"a[ORVIK_PHONE_TXB]b", {{1, 18}}},
  };
  for (const auto& c : cases) EXPECT_EQ(placeholder_spans(c.text), c.spans) << c.text;
}

TEST(ReceiptDraft, CountsOnlyNewValuesAndKeptLaterPasses) {
  PrivacyPolicy policy;
  policy.version = "v9";
  Replacement fresh;
  fresh.rule_id = "builtin.email";
  Replacement seen = fresh;
  seen.seen_before = true;
  // Only the replacement not seen before is counted.
  auto draft = receipt_draft(policy, {fresh, seen}, {});
  EXPECT_EQ(draft.policy_version, "v9");
  EXPECT_EQ(draft.counts, (std::map<std::string, uint64_t>{{"builtin.email", 1}}));

  // A later pass: the record overlapping a placeholder is not kept, the one
  // outside and new counts, the one outside but seen before does not.
  FilteredTextBlock first;
  first.replacements = {fresh};
  FilteredTextBlock next;
  Replacement inside = fresh;
  inside.rule_id = "org.inside";
  Replacement outside = fresh;
  outside.rule_id = "builtin.phone";
  Replacement outside_seen = seen;
  outside_seen.rule_id = "builtin.secret";
  next.replacements = {inside, outside, outside_seen};
  next.text = "next";
  next.restore_map = {{"[ORVIK_B]", "b"}};
  first.restore_map = {{"[ORVIK_A]", "a"}, {"[ORVIK_B]", "old"}};
  // The mask has one flag per replacement of the later pass; false marks the one overlapping a
  // placeholder. The merged result takes the later text and keeps only the first pass's records.
  // It lists new, outside matches by rule id, and lets later restore entries replace earlier ones
  // with the same placeholder.
  auto merged = merge_pass(first, next, {false, true, true});
  EXPECT_EQ(merged.text, "next");
  EXPECT_EQ(merged.replacements.size(), 1u);
  EXPECT_EQ(merged.later_pass_rule_ids, std::vector<std::string>{"builtin.phone"});
  EXPECT_EQ(merged.restore_map, (RestoreMap{{"[ORVIK_A]", "a"}, {"[ORVIK_B]", "b"}}));
  auto total = receipt_draft(policy, merged.replacements, merged.later_pass_rule_ids);
  // Email comes from the first pass and phone from the later-pass ids; the secret rule was seen
  // before and is not counted.
  EXPECT_EQ(total.counts, (std::map<std::string, uint64_t>{{"builtin.email", 1}, {"builtin.phone", 1}}));
}

TEST(FilterTextBlock, TextWithoutDetectionsComesBackUnchanged) {
  PrivacyRequestNonce nonce("ABCDEFGHIJKL");
  auto block = filter_text_block("plain words only", only_org_rules({org_rule("org.codename", "Falcon")}), nonce);
  ASSERT_TRUE(block) << block.error().message;
  EXPECT_EQ(block->text, "plain words only");
  EXPECT_TRUE(block->restore_map.empty());
  EXPECT_TRUE(block->receipt.counts.empty());
  EXPECT_EQ(block->receipt.policy_version, "pv-test");
}

TEST(FilterTextBlock, OrgRuleValuesBecomePlaceholdersAndRestore) {
  PrivacyRequestNonce nonce("ABCDEFGHIJKL");
  const auto policy = only_org_rules({org_rule("org.codename", "Project Falcon"),
                                      org_rule("org.secret", "Bluebird", /*reversible=*/false)});
  auto block = filter_text_block("Ship Project Falcon; Bluebird stays hidden", policy, nonce);
  ASSERT_TRUE(block) << block.error().message;
  // The reversible match becomes "ORVIK_", the entity name and a nonce token. The irreversible one
  // becomes a redaction mark with no token.
  EXPECT_EQ(block->text, "Ship [ORVIK_ORG_RULE_TABCDEFGHIJKLB]; [ORG_RULE_REDACTED] stays hidden");
  EXPECT_EQ(block->receipt.counts,
            (std::map<std::string, uint64_t>{{"org.codename", 1}, {"org.secret", 1}}));
  // Restoring brings back the placeholder's value only; the redaction mark has no restore entry
  // and stays.
  EXPECT_EQ(restore_display_text(block->text, block->restore_map), "Ship Project Falcon; [ORG_RULE_REDACTED] stays hidden");
}

TEST(FilterTextBlock, RuleMatchingPlaceholdersStopsAfterFourPasses) {
  PrivacyRequestNonce nonce("ABCDEFGHIJKL");
  // The pattern matches the "ORVIK_..." text inside each new placeholder, so every pass wraps the
  // previous placeholder once more.
  const auto policy = only_org_rules({org_rule("org.loop", "ORVIK_[A-Z_]+")});
  testing::internal::CaptureStderr();
  auto block = filter_text_block("ORVIK_ALPHA", policy, nonce);
  const std::string err = testing::internal::GetCapturedStderr();
  ASSERT_TRUE(block) << block.error().message;
  // After four passes the pipeline warns on stderr but still returns a block.
  EXPECT_EQ(err, "[privacy] filter did not converge in 4 passes; request will fail closed\n");
  // One token per pass: four passes, never a fifth.
  EXPECT_EQ(nonce.counter(), 4u);
  EXPECT_EQ(block->text, "[[[[ORVIK_ORG_RULE_TABCDEFGHIJKLE]]]]");
  EXPECT_EQ(block->restore_map.size(), 4u);
  // Later passes matched inside placeholders: counted once only.
  EXPECT_EQ(block->receipt.counts, (std::map<std::string, uint64_t>{{"org.loop", 1}}));
}

TEST(FilterTextBlock, RedactionMarkFoundAgainIsAppliedNotCounted) {
  PrivacyRequestNonce nonce("ABCDEFGHIJKL");
  // The second rule matches the redaction mark that the first one leaves.
  const auto policy = only_org_rules(
      {org_rule("org.secret", "Bluebird", false), org_rule("org.mark", "ORG_RULE_REDACTED", false)});
  testing::internal::CaptureStderr();
  auto block = filter_text_block("x Bluebird y", policy, nonce);
  // Stderr is captured only to keep any warning out of the test output.
  testing::internal::GetCapturedStderr();
  ASSERT_TRUE(block) << block.error().message;
  EXPECT_EQ(block->receipt.counts, (std::map<std::string, uint64_t>{{"org.secret", 1}}));
  EXPECT_EQ(nonce.counter(), 0u);
}

TEST(FilterTextBlock, RuleMatchingPlaceholderLettersIsRefusedBeforeItExplodes) {
  // Every placeholder letter matches again: each pass would multiply the
  // text by the placeholder length.
  PrivacyRequestNonce nonce("ABCDEFGHIJKL");
  const auto policy = only_org_rules({org_rule("org.letters", "[A-Z]")});
  // 500 copies of "Hello World " hold 1000 capitals. The first pass replaces each with a token, so
  // 1000 are drawn. In the second pass the rule would match every placeholder letter, so growth is
  // refused there, before any token is drawn, and the error names the rule.
  std::string text;
  for (int i = 0; i < 500; ++i) text += "Hello World ";
  auto block = filter_text_block(text, policy, nonce);
  ASSERT_FALSE(block);
  EXPECT_EQ(block.error().rule_id, "org.letters");
  EXPECT_EQ(block.error().message, "filtered text outgrew its limit in pass 2: a rule matches the filter's own placeholders");
  EXPECT_EQ(nonce.counter(), 1000u);  // only the first pass drew tokens

  // A short text may take one more pass, but never gets far.
  PrivacyRequestNonce short_nonce("ABCDEFGHIJKL");
  auto short_block = filter_text_block("Hello World", policy, short_nonce);
  ASSERT_FALSE(short_block);
  EXPECT_TRUE(short_block.error().message.starts_with("filtered text outgrew its limit in pass "));
  EXPECT_LT(short_nonce.counter(), 100u);
}

TEST(FilterTextBlock, EmptyMatchesReplaceNothing) {
  PrivacyRequestNonce nonce("ABCDEFGHIJKL");
  // "x*" matches the empty string at every position. Empty matches are skipped, so nothing
  // changes, nothing is counted and no token is drawn.
  const auto policy = only_org_rules({org_rule("org.empty", "x*")});
  testing::internal::CaptureStderr();
  auto block = filter_text_block("abc", policy, nonce);
  testing::internal::GetCapturedStderr();
  ASSERT_TRUE(block) << block.error().message;
  EXPECT_EQ(block->text, "abc");
  EXPECT_TRUE(block->receipt.counts.empty());
  EXPECT_EQ(nonce.counter(), 0u);
}
