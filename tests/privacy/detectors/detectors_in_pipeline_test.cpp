// The secret, card, Korean identifier and home-path detectors as the
// pipeline runs them: policy filtering, actions and overlap resolution.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "privacy/detect.h"
#include "detector_fixtures.h"

using namespace orvik_runtime::privacy;
using detector_fixtures::Found;
using detector_fixtures::span_of;
using detector_fixtures::with_luhn_digit;

namespace {

// One detection reduced to what the tests compare: entity label, byte span and action. The
// defaulted == lets whole result vectors be compared.
struct Seen {
  std::string label;
  Found span;
  ReplacementAction action;
  bool operator==(const Seen&) const = default;
};

// gtest prints this on a failure; any action other than Redact prints as "tokenize".
std::ostream& operator<<(std::ostream& os, const Seen& s) {
  return os << s.label << s.span << (s.action == ReplacementAction::Redact ? "redact" : "tokenize");
}

// When detect_text fails, the failure is recorded and an empty list is returned, so the caller's
// EXPECT_EQ also fails instead of reading an error.
std::vector<Seen> run(std::string_view text, const PrivacyPolicy& policy = {}) {
  const auto out = detect_text(text, policy);
  EXPECT_TRUE(out.has_value()) << (out ? "" : out.error().text());
  std::vector<Seen> seen;
  if (!out) return seen;
  for (const auto& r : *out) {
    seen.push_back({std::string(entity_label(r.entity)), {r.start, r.end}, r.action});
  }
  return seen;
}

constexpr auto kRedact = ReplacementAction::Redact;
constexpr auto kTokenize = ReplacementAction::Tokenize;

}  // namespace

TEST(DetectorsInPipeline, CardResidentAndCorporateNumbers) {
  // with_luhn_digit yields 16 digits, grouped 4-4-4-4 with spaces (substr(12) takes the last
  // four). The expected span covers the grouped form, spaces included.
  const std::string card = [] {
    const std::string d = with_luhn_digit("453201511283036");
    return d.substr(0, 4) + " " + d.substr(4, 4) + " " + d.substr(8, 4) + " " + d.substr(12);
  }();
  const std::string pay = "이 카드로 결제해 주세요: " + card + " 감사합니다";
  EXPECT_EQ(run(pay), (std::vector<Seen>{{"CREDIT_CARD", span_of(pay, card), kRedact}}));

  const std::string rrn = "주민등록번호 900101-1234567 확인 부탁드립니다";
  EXPECT_EQ(run(rrn), (std::vector<Seen>{{"KR_RRN", span_of(rrn, "900101-1234567"), kRedact}}));

  // These are the same 13 digits as the resident case; with 법인 before them they are reported as a
  // corporate registration instead.
  const std::string corp = "법인 900101-1234567";
  EXPECT_EQ(run(corp), (std::vector<Seen>{
                           {"KR_CORPORATE_REGISTRATION", span_of(corp, "900101-1234567"), kRedact}}));
}

TEST(DetectorsInPipeline, OneSecretKeptForAnAssignmentSeenByThreePasses) {
  const std::string value = std::string("Qw7Er") + "Ty9Ui" + "Op3As" + "Df5Gh" + "Jk2L";
  const std::string text = "config: api_key = " + value + "\n";
  // Passes 2, 3 and 5 report overlapping spans (the assignment "api_key =
  // value" and the value): they become one detection over all of them, with
  // the rank of the best of them (950, the value's).
  EXPECT_EQ(run(text),
            (std::vector<Seen>{{"SECRET", span_of(text, "api_key = " + value), kRedact}}));
}

TEST(DetectorsInPipeline, LookAlikeDigitsAreNormalisedAndMappedBack) {
  // Full-width digits and an en dash: searched as ASCII, reported over the
  // input's own bytes.
  const std::string wide = "９００１０１–１２３４５６７";
  const std::string text = "주민번호 " + wide + " 입니다";
  EXPECT_EQ(run(text), (std::vector<Seen>{{"KR_RRN", span_of(text, wide), kRedact}}));
}

TEST(DetectorsInPipeline, LocalUserNamesOnlyWhenEnabled) {
  const std::string text = "로그 위치: /Users/minji/Library/Logs";
  EXPECT_TRUE(run(text).empty());
  PrivacyPolicy policy;
  // Without this the path yields nothing. Enabling the rule reports only the user-name segment,
  // tokenized by default.
  policy.enabled_rules = {"builtin.local_username"};
  EXPECT_EQ(run(text, policy),
            (std::vector<Seen>{{"LOCAL_USERNAME", span_of(text, "minji"), kTokenize}}));
  // rule_actions overrides the rule's default action; the span stays the same.
  policy.rule_actions["builtin.local_username"] = kRedact;
  EXPECT_EQ(run(text, policy),
            (std::vector<Seen>{{"LOCAL_USERNAME", span_of(text, "minji"), kRedact}}));
}

TEST(DetectorsInPipeline, PolicyActionCanTokenizeASecret) {
  const std::string key = std::string("gh") + "p_" + "Zx9Cv8Bn7Mm6Ll5Kk4Jj3Hh2Gg1";
  const std::string text = "token: " + key;
  PrivacyPolicy policy;
  policy.rule_actions["builtin.secret"] = kTokenize;
  // Only label and action are checked; the span is not.
  const auto seen = run(text, policy);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].label, "SECRET");
  EXPECT_EQ(seen[0].action, kTokenize);
}
