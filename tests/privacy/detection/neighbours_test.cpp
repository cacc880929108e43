// Values written as people write them: next to other numbers (a list marker,
// an age, a time, a date, an amount, a second value), glued to Korean
// particles, and credentials that several secret detectors report in parts.
// Under the default policy every such value is found whole, through
// detect_text and through the text filter; numbers that are no values stay
// clean, and what the detectors reject on purpose stays rejected.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "privacy/detect.h"
#include "privacy/detectors/contact.h"
#include "privacy/detectors/kr_ids.h"
#include "privacy/detectors/payment.h"
#include "privacy/detectors/secrets.h"
#include "privacy/pipeline.h"
#include "privacy/restore.h"
#include "privacy/universal_generation/config.h"
#include "planted_values.h"

namespace {

using namespace orvik_runtime::privacy;
using namespace planted_values;

struct Row {
  std::string text;
  std::vector<std::string> values;  // each found exactly, as one detection
};

// Every value of the row is one detection of detect_text, and the text
// filter leaves none of it in the text it sends.
void expect_found(const Row& row) {
  SCOPED_TRACE(row.text);
  const auto detections = detect_text(row.text, kDefault);
  ASSERT_TRUE(detections);
  std::size_t from = 0;
  for (const std::string& value : row.values) {
    const std::size_t at = row.text.find(value, from);
    ASSERT_NE(at, std::string::npos) << value;
    from = at + value.size();
    EXPECT_TRUE(find_value(*detections, at, at + value.size()).exact)
        << value << " in " << describe(row.text, *detections);
  }
  universal_generation::PrivacyRequestNonce nonce;
  const auto block = filter_text_block(row.text, kDefault, nonce);
  ASSERT_TRUE(block);
  for (const std::string& value : row.values)
    EXPECT_EQ(block->text.find(value), std::string::npos) << block->text;
  EXPECT_EQ(block->text.find("[ORVIK_["), std::string::npos) << block->text;
}

TEST(ValuesNextToNumbers, TelephoneNumbersAreFoundWhole) {
  const Row rows[] = {
      {"1. 010-1234-5678", {"010-1234-5678"}},
      {"1) 010-1234-5678", {"010-1234-5678"}},
      {"age 30 010-1234-5678", {"010-1234-5678"}},
      {"김민지 30 010-1234-5678", {"010-1234-5678"}},
      {"10:30 010-1234-5678", {"010-1234-5678"}},
      {"2024-05-15 010-1234-5678", {"010-1234-5678"}},
      {"2024.05.15 010-1234-5678", {"010-1234-5678"}},
      {"EMP-111111 010-1234-5678", {"010-1234-5678"}},
      {"010-1234-5678 010-2345-6789", {"010-1234-5678", "010-2345-6789"}},
      {"010-1234-5678 / 010-2345-6789", {"010-1234-5678", "010-2345-6789"}},
      {"1. 010-1234-5678 2. 010-2345-6789 3. 010-3456-7890",
       {"010-1234-5678", "010-2345-6789", "010-3456-7890"}},
      {"010-1234-5678 30만원", {"010-1234-5678"}},
      {"1588-1234 010-1234-5678", {"1588-1234", "010-1234-5678"}},
      {"3 02-123-4567", {"02-123-4567"}},
      {"연락처는010-1234-5678", {"010-1234-5678"}},
      {"전화010-1234-5678", {"010-1234-5678"}},
      {"번호는01012345678입니다", {"01012345678"}},
      // Fifteen digits are the most a number has; with "+" it needs no
      // other reason.
      {"+1 234 567 8901 2345", {"+1 234 567 8901 2345"}},
  };
  for (const Row& row : rows) expect_found(row);
  // Sixteen digits are no one number (its first eleven may be one).
  const std::string sixteen = "+1 234 567 8901 23456";
  const auto detections = detect_text(sixteen, kDefault);
  ASSERT_TRUE(detections);
  EXPECT_FALSE(find_value(*detections, 0, sixteen.size()).whole) << describe(sixteen, *detections);
}

TEST(ValuesNextToNumbers, CardsAndAccountsAreFoundWhole) {
  const std::string a = with_luhn("453201511283036");
  const std::string b = with_luhn("550000000000000");
  const std::string nineteen = with_luhn("622126000000000000");
  ASSERT_EQ(nineteen.size(), 19u);
  const Row rows[] = {
      {"카드 " + grouped(a) + " " + grouped(b), {grouped(a), grouped(b)}},
      {a + " " + b, {a, b}},
      {grouped(a) + " 123", {grouped(a)}},
      {"30 " + grouped(a), {grouped(a)}},
      {"수량 3 " + grouped(a), {grouped(a)}},
      {"2024-05-15 " + grouped(a), {grouped(a)}},
      {grouped(a) + " 010-1234-5678", {grouped(a), "010-1234-5678"}},
      {a + " 010-1234-5678", {a, "010-1234-5678"}},
      // The key's last digit is taken into the card's match, which loses to
      // the key; the card is found again on its own.
      {std::string("gh") + "p_abcdefghijklmnopqrstuvwxyz0123456789 " + a,
       {std::string("gh") + "p_abcdefghijklmnopqrstuvwxyz0123456789", a}},
      // Nineteen digits are the most a card has.
      {"결제 " + nineteen, {nineteen}},
      {"우리은행 7244-402-478427 30만원", {"7244-402-478427"}},
      {"신한은행 384-221525-80330 010-7005-5535", {"384-221525-80330", "010-7005-5535"}},
      // A number joined to the next by another separator is no account.
      {"신한은행 지점 전화 02-1234-5678 010-1234-5678", {"02-1234-5678", "010-1234-5678"}},
  };
  for (const Row& row : rows) expect_found(row);
}

TEST(ValuesGluedToParticles, KeysAndNumbersAreFoundWhole) {
  std::mt19937 rng(20261214);
  const std::string repo = repo_token(rng), cloud = cloud_key(rng), pay = payments_key(rng),
                    host = repo_host_token(rng), bot = chat_bot_token(rng), jwt = web_token(rng);
  const std::string rrn = resident_number("900101123456");
  const std::string brn = business_number("123456789");
  const Row rows[] = {
      {"이 키 " + repo + "를 써", {repo}},
      {"API 키는 " + cloud + "입니다", {cloud}},
      {"키는" + cloud + "입니다", {cloud}},
      {pay + "으로 결제 테스트", {pay}},
      {"토큰은 " + host + "이야", {host}},
      {"봇 토큰 " + bot + "를 넣어", {bot}},
      {"토큰은" + jwt + "이고", {jwt}},
      {"주민번호는" + rrn, {rrn}},
      {"등록번호은" + brn + " 입니다", {brn}},
      {"통관번호는P123412341234", {"P123412341234"}},
      {"법인번호는110111-1234567", {"110111-1234567"}},
  };
  for (const Row& row : rows) expect_found(row);
}

TEST(ValuesNextToNumbers, WhatIsRejectedOnPurposeStaysRejected) {
  const std::string twenty = with_luhn("6221260000000000000");
  ASSERT_EQ(twenty.size(), 20u);
  const struct {
    std::string text;
    const char* rule;
  } rows[] = {
      {"ticket 010-1234-5678", "builtin.phone"},
      {"ticket 12 010-1234-5678", "builtin.phone"},
      {"주문번호 2024-05-15 010-1234-5678", "builtin.phone"},
      {"7244-402-478427 30만원", "builtin.kr_bank_account"},
      // An account has at least three groups.
      {"우리은행 123456-12345 6789", "builtin.kr_bank_account"},
      // The last half of a card is no service number.
      {"4818 8291 1823 3723", "builtin.phone"},
      {"1588-1234-5678", "builtin.phone"},
      {twenty, "builtin.credit_card"},
      {"password=......", "builtin.secret"},
      {"token=.........", "builtin.secret"},
  };
  for (const auto& row : rows) {
    const auto detections = detect_text(row.text, kDefault);
    ASSERT_TRUE(detections);
    for (const auto& d : *detections) EXPECT_NE(d.rule.id, row.rule) << describe(row.text, *detections);
  }
}

TEST(SecretsReportedInParts, BecomeOneDetectionThatRestores) {
  std::mt19937 rng(7);
  const std::string jwt = web_token(rng);
  PrivacyPolicy tokenize_secrets;
  tokenize_secrets.rule_actions["builtin.secret"] = ReplacementAction::Tokenize;
  for (const std::string& text : {"token: " + jwt, "{\"token\": \"" + jwt + "\"}", "API_TOKEN=" + jwt,
                                  "export ACCESS_TOKEN=" + jwt + "\n"}) {
    SCOPED_TRACE(text);
    const auto detections = detect_text(text, kDefault);
    ASSERT_TRUE(detections);
    const std::size_t at = text.find(jwt);
    std::size_t secrets = 0;
    for (const auto& d : *detections) secrets += d.rule.id == "builtin.secret" ? 1 : 0;
    EXPECT_EQ(secrets, 1u) << describe(text, *detections);
    EXPECT_TRUE(find_value(*detections, at, at + jwt.size()).whole) << describe(text, *detections);

    universal_generation::PrivacyRequestNonce nonce;
    const auto block = filter_text_block(text, tokenize_secrets, nonce);
    ASSERT_TRUE(block);
    EXPECT_EQ(block->restore_map.size(), 1u) << block->text;
    EXPECT_EQ(block->text.find("[ORVIK_["), std::string::npos) << block->text;
    for (const std::string_view part : {jwt.substr(10, 20), jwt.substr(40, 30), jwt.substr(jwt.size() - 30)})
      EXPECT_EQ(block->text.find(part), std::string::npos) << block->text;
    EXPECT_EQ(restore_display_text(block->text, block->restore_map), text);
  }
}

TEST(SecretsReportedInParts, JoiningNeverTakesBytesFromAnotherRule) {
  // Secret candidates that overlap each other and an address: the address
  // stays, and the secrets keep their own spans.
  auto secret = [](std::uint64_t start, std::uint64_t end, std::uint16_t priority) {
    DetectorResult d;
    d.rule = DetectionRule{"builtin.secret", 512, priority, false, RuleSource::Builtin, 95};
    d.start = start;
    d.end = end;
    d.action = ReplacementAction::Redact;
    d.entity = EntityType::Secret;
    return d;
  };
  DetectorResult email;
  email.rule = DetectionRule{"builtin.email", 254, 500, true, RuleSource::Builtin, 90};
  email.start = 20;
  email.end = 40;
  email.action = ReplacementAction::Tokenize;
  email.entity = EntityType::Email;
  const auto apart = resolve_detections({secret(0, 10, 950), secret(5, 30, 900), email}, kDefault);
  ASSERT_EQ(apart.size(), 2u);
  EXPECT_EQ(std::make_pair(apart[0].start, apart[0].end), std::make_pair(std::uint64_t{0}, std::uint64_t{10}));
  EXPECT_EQ(apart[1].rule.id, "builtin.email");
  // Without the address the two become one, with the best one's rank.
  const auto joined = resolve_detections({secret(0, 10, 950), secret(5, 30, 900), secret(30, 35, 900)}, kDefault);
  ASSERT_EQ(joined.size(), 2u);  // touching is not overlapping
  EXPECT_EQ(std::make_pair(joined[0].start, joined[0].end), std::make_pair(std::uint64_t{0}, std::uint64_t{30}));
  EXPECT_EQ(joined[0].rule.priority, 950);
  EXPECT_EQ(std::make_pair(joined[1].start, joined[1].end), std::make_pair(std::uint64_t{30}, std::uint64_t{35}));
  // Joined past the rule's length the detection is redacted.
  PrivacyPolicy tokenize_secrets;
  tokenize_secrets.rule_actions["builtin.secret"] = ReplacementAction::Tokenize;
  const auto long_one = resolve_detections({secret(0, 400, 950), secret(300, 700, 900)}, tokenize_secrets);
  ASSERT_EQ(long_one.size(), 1u);
  EXPECT_EQ(long_one[0].end, 700u);
  EXPECT_EQ(long_one[0].action, ReplacementAction::Redact);
}

TEST(RecoveredValues, OnlyAddToWhatTheOrdinaryDetectionsCover) {
  auto make = [](const char* rule, std::uint64_t start, std::uint64_t end, std::uint64_t max_length = 32) {
    DetectorResult d;
    d.rule = DetectionRule{rule, max_length, 500, true, RuleSource::Builtin, 85};
    d.start = start;
    d.end = end;
    d.action = ReplacementAction::Tokenize;
    d.entity = std::string_view(rule) == "builtin.phone" ? EntityType::Phone : EntityType::Email;
    return d;
  };
  const Detections kept = {make("builtin.email", 0, 10), make("builtin.phone", 20, 29)};
  const Detections recovered = {
      make("builtin.phone", 5, 15),    // cuts into the address: covered with it, as the stronger
      make("builtin.phone", 16, 29),   // holds the ordinary number: they become one
      make("builtin.phone", 40, 53),   // overlaps nothing: added
  };
  const Detections out = add_recovered(kept, recovered, kDefault);
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(std::make_pair(out[0].start, out[0].end), std::make_pair(std::uint64_t{0}, std::uint64_t{15}));
  EXPECT_EQ(out[0].rule.id, "builtin.email");
  EXPECT_EQ(std::make_pair(out[1].start, out[1].end), std::make_pair(std::uint64_t{16}, std::uint64_t{29}));
  EXPECT_EQ(std::make_pair(out[2].start, out[2].end), std::make_pair(std::uint64_t{40}, std::uint64_t{53}));
  // Recovered values are under the policy: a rule it leaves out adds
  // nothing, and a rule's action is the policy's.
  PrivacyPolicy addresses_only;
  addresses_only.enabled_rules = {"builtin.email"};
  EXPECT_EQ(add_recovered(kept, {make("builtin.phone", 40, 53)}, addresses_only).size(), kept.size());
  PrivacyPolicy redact_phones;
  redact_phones.rule_actions["builtin.phone"] = ReplacementAction::Redact;
  const Detections redacted = add_recovered({}, {make("builtin.phone", 40, 53)}, redact_phones);
  ASSERT_EQ(redacted.size(), 1u);
  EXPECT_EQ(redacted[0].action, ReplacementAction::Redact);
  // A join longer than the rule allows is redacted; the ordinary
  // detection's rank stays.
  Detections strong = {make("builtin.phone", 0, 20)};
  strong[0].rule.priority = 700;
  const Detections joined = add_recovered(strong, {make("builtin.phone", 10, 40)}, kDefault);
  ASSERT_EQ(joined.size(), 1u);
  EXPECT_EQ(joined[0].end, 40u);
  EXPECT_EQ(joined[0].rule.priority, 700);
  EXPECT_EQ(joined[0].action, ReplacementAction::Redact);
}

// Valid values of every kind that needs no context word, with ordinary
// neighbours on either side, are found whole.
TEST(ValuesNextToNumbers, PropertyEveryValueIsFoundWholeBesideOrdinaryNeighbours) {
  std::mt19937 rng(1214);
  auto digits = [&](std::size_t n) { return random_chars(rng, n, "0123456789"); };
  auto value_of_kind = [&](int kind) -> std::string {
    switch (kind) {
      case 0: return "010-" + digits(4) + "-" + digits(4);
      case 1: return grouped(with_luhn("4" + digits(14)));
      case 2: return with_luhn("5" + digits(14));
      case 3: {
        const int month = std::uniform_int_distribution<int>(1, 12)(rng);
        const int day = std::uniform_int_distribution<int>(1, 28)(rng);
        char birth[16];
        std::snprintf(birth, sizeof birth, "%02d%02d%02d", std::uniform_int_distribution<int>(0, 99)(rng), month,
                      day);
        return resident_number(std::string(birth) + std::to_string(std::uniform_int_distribution<int>(1, 4)(rng)) +
                               digits(5));
      }
      case 4: return repo_token(rng);
      case 5: return cloud_key(rng);
      default: return web_token(rng);
    }
  };
  constexpr int kKinds = 7;
  const std::vector<std::string> left_words = {"1. ", "2) ", "- ", "30 ", "김민지 30 ", "age 30 ", "10:30 ",
                                               "2024-05-15 ", "2024.05.15 ", "30,000원 ", "수량 3 ", "는", "은",
                                               "이 ", "키는 ", "2024 ", "0427 ", ""};
  const std::vector<std::string> right_words = {" 30만원", " 30,000원", " 10:30", " 2024-05-15", "를", "은",
                                                "으로", "입니다", "이야", " 30", " 123", ", 감사합니다", " 2022",
                                                " 0427", ""};
  for (int i = 0; i < 3000; ++i) {
    const int kind = i % kKinds;
    const std::string value = value_of_kind(kind);
    std::string left = left_words[rng() % left_words.size()];
    std::string right = right_words[rng() % right_words.size()];
    // Sometimes the neighbour is another value, of the same or another kind.
    if (rng() % 4 == 0) left = value_of_kind(static_cast<int>(rng() % kKinds)) + " ";
    if (rng() % 4 == 0) right = " " + value_of_kind(rng() % 2 == 0 ? kind : static_cast<int>(rng() % kKinds));
    const std::string text = left + value + right;
    const auto detections = detect_text(text, kDefault);
    ASSERT_TRUE(detections);
    const std::size_t start = left.size(), end = start + value.size();
    EXPECT_TRUE(find_value(*detections, start, end).whole) << value << " in " << describe(text, *detections);
  }
}

// Text full of numbers that are no personal values: the second look finds
// nothing in it, so it gets no more detections than the ordinary scans give.
TEST(ValuesNextToNumbers, PropertyNumberRichTextStaysClean) {
  std::mt19937 rng(20261214);
  auto n = [&](int lo, int hi) { return std::to_string(std::uniform_int_distribution<int>(lo, hi)(rng)); };
  auto two = [&](int lo, int hi) {
    char b[8];
    std::snprintf(b, sizeof b, "%02d", std::uniform_int_distribution<int>(lo, hi)(rng));
    return std::string(b);
  };
  const std::vector<std::function<std::string()>> pieces = {
      [&] { return "20" + two(10, 29) + "-" + two(1, 12) + "-" + two(1, 28); },
      [&] { return "20" + two(10, 29) + "." + two(1, 12) + "." + two(1, 28); },
      [&] { return two(0, 23) + ":" + two(0, 59); },
      [&] { return two(0, 23) + ":" + two(0, 59) + ":" + two(0, 59); },
      [&] { return n(1, 999) + "," + two(0, 99) + "0원"; },
      [&] { return n(1, 99) + "만원"; },
      [&] { return "$" + n(1, 9) + "," + n(100, 999) + "." + two(0, 99); },
      [&] { return "v" + n(0, 9) + "." + n(0, 20) + "." + n(0, 30); },
      [&] { return n(0, 9) + "." + n(0, 20) + "." + n(0, 30) + "-rc." + n(1, 9); },
      [&] { return n(0, 100) + "점"; },
      [&] { return n(0, 9) + "-" + n(0, 9); },
      [&] { return n(0, 100) + "/100"; },
      [&] { return "| " + n(1990, 2030) + " | " + n(1, 9) + "," + n(100, 999) + " | " + n(0, 99) + "% |"; },
      [&] { return "주문번호 " + n(100000, 999999) + n(10000, 99999); },
      [&] { return "ticket #" + n(1000, 99999); },
      [&] { return "3." + n(1, 9) + " " + n(10, 99) + "세"; },
      [&] { return n(1, 12) + "월 " + n(1, 28) + "일"; },
      [&] { return "page " + n(1, 300) + " of " + n(300, 900); },
  };
  for (int i = 0; i < 2000; ++i) {
    std::string text;
    const int count = 2 + static_cast<int>(rng() % 4);
    for (int k = 0; k < count; ++k) text += (k ? " " : "") + pieces[rng() % pieces.size()]();
    const Detections found = second_look(text);
    EXPECT_TRUE(found.empty()) << describe(text, found);
  }
}

}  // namespace
