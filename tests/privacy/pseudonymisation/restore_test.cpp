#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "privacy/conversation_mint.h"
#include "privacy/detectors/detector_fixtures.h"
#include "privacy/pipeline.h"
#include "privacy/restore.h"
#include "privacy/universal_generation/config.h"

using namespace orvik_runtime::privacy;
using orvik_runtime::privacy::universal_generation::PrivacyRequestNonce;

TEST(Restore, TableOfAnswers) {
  const RestoreMap map = {{"[ORVIK_EMAIL_TABCDEFGHIJKLB]", "a@x.io"},
                          {"[ORVIK_PHONE_TABCDEFGHIJKLC]", "010-1234-5678"}};
  struct Case {
    std::string answer;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"write to [ORVIK_EMAIL_TABCDEFGHIJKLB] and [ORVIK_EMAIL_TABCDEFGHIJKLB]", "write to a@x.io and a@x.io"},
      {"call [ORVIK_PHONE_TABCDEFGHIJKLC].", "call 010-1234-5678."},
      // Different case, cut short, unknown and redaction marks stay.
      {"[orvik_email_tabcdefghijklb] [ORVIK_EMAIL_TABCDEFGHIJKL", "[orvik_email_tabcdefghijklb] [ORVIK_EMAIL_TABCDEFGHIJKL"},
      {"[ORVIK_EMAIL_TZZZZZZZZZZZZB] [EMAIL_REDACTED]", "[ORVIK_EMAIL_TZZZZZZZZZZZZB] [EMAIL_REDACTED]"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(restore_display_text(c.answer, map), c.expected) << c.answer;
  EXPECT_EQ(restore_display_text("[ORVIK_EMAIL_TABCDEFGHIJKLB]", {}), "[ORVIK_EMAIL_TABCDEFGHIJKLB]");
}

TEST(Restore, NestedValuesComeBackAfterSecondPass) {
  // A later filter pass wrapped an older placeholder inside a newer value.
  const RestoreMap map = {{"[ORVIK_ORG_RULE_TAAAAAAAAAAAAC]", "ticket for [ORVIK_EMAIL_TAAAAAAAAAAAAB]"},
                          {"[ORVIK_EMAIL_TAAAAAAAAAAAAB]", "a@x.io"}};
  EXPECT_EQ(restore_display_text("see [ORVIK_ORG_RULE_TAAAAAAAAAAAAC]!", map), "see ticket for a@x.io!");
}

TEST(Restore, APlaceholderCutIntoByALaterPassComesBackWhole) {
  // A later pass found "SECRET_..." inside the first placeholder and
  // replaced its tail; the first placeholder is whole again once the second
  // is restored, although no value holds "[ORVIK_".
  const RestoreMap map = {{"[ORVIK_SECRET_TAAAAAAAAAAAAB]", "ghp_value"},
                          {"[ORVIK_SECRET_TAAAAAAAAAAAAC]", "TAAAAAAAAAAAAB]-2024"}};
  EXPECT_EQ(restore_display_text("[ORVIK_SECRET_[ORVIK_SECRET_TAAAAAAAAAAAAC] ok", map), "ghp_value-2024 ok");
}

TEST(Restore, SelfReferentialValueStopsAfterFourPasses) {
  const std::string p = "[ORVIK_EMAIL_TAAAAAAAAAAAAB]";
  const RestoreMap map = {{p, "<" + p + ">"}};
  // Each pass wraps once more; four passes in all, then it stops.
  EXPECT_EQ(restore_display_text(p, map), "<<<<" + p + ">>>>");
}

TEST(Restore, LongestFirstThenByteOrderInOnePass) {
  // Longer keys go first.
  const RestoreMap longest = {{"[ORVIK_P]", "p"}, {"[ORVIK_P][ORVIK_Q]", "pq"}};
  EXPECT_EQ(restore_display_text("[ORVIK_P][ORVIK_Q]", longest), "pq");
  // Equal lengths go in ascending byte order: "AB" before "BC".
  const RestoreMap equal = {{"BC", "y"}, {"AB", "x"}};
  EXPECT_EQ(restore_display_text("ABC", equal), "xC");
  // Values without "[ORVIK_" are applied exactly once, even when the value
  // contains its own key.
  const RestoreMap once = {{"x", "xx"}};
  EXPECT_EQ(restore_display_text("x-x", once), "xx-xx");
}

namespace {

// The plain definition, placeholder after placeholder over the whole text,
// against which the one-scan restore is compared. With the filter's
// bracketed placeholders, passes go on while the text changes.
std::string restore_by_definition(const std::string& text, const RestoreMap& map) {
  std::vector<std::string> order;
  for (const auto& [p, v] : map) order.push_back(p);
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
  std::string result = restore_once(text, order, map);
  for (int pass = 0; pass < 3; ++pass) {
    std::string next = restore_once(result, order, map);
    if (next == result) break;
    result = std::move(next);
  }
  return result;
}

}  // namespace

TEST(Restore, OneScanGivesTheResultOfReplacingPlaceholderAfterPlaceholder) {
  // Maps whose values quote other placeholders (and their own), answers with
  // known and unknown placeholders, stray brackets and cut-off placeholders.
  std::mt19937 rng(2024);
  auto pick = [&rng](size_t n) { return static_cast<size_t>(rng() % n); };
  const char* labels[] = {"EMAIL", "PHONE", "ORG_RULE", "PERSON_NAME"};
  const char* words[] = {"mail ", "x", " to ", "[", "]", "[ORVIK_EMAIL", "note] ", "[ORVIK_PHONE_TQ] ", "ok"};
  size_t compared = 0;
  for (int round = 0; round < 3000; ++round) {
    std::vector<std::string> keys;
    const size_t n = 1 + pick(6);
    for (size_t i = 0; i < n; ++i) {
      std::string token;
      for (size_t k = 0, len = 1 + pick(3); k < len; ++k) token += static_cast<char>('A' + pick(3));
      keys.push_back("[ORVIK_" + std::string(labels[pick(4)]) + "_T" + token + "]");
    }
    RestoreMap map;
    for (const auto& key : keys) {
      std::string value;
      for (size_t k = 0, parts = pick(4); k < parts; ++k) {
        value += pick(3) == 0 ? keys[pick(keys.size())] : std::string("v") + std::to_string(pick(100)) + " ";
      }
      map[key] = value;
    }
    std::string answer;
    for (size_t k = 0, parts = pick(12); k < parts; ++k) {
      answer += pick(2) == 0 ? keys[pick(keys.size())] : std::string(words[pick(std::size(words))]);
    }
    const std::string expected = restore_by_definition(answer, map);
    if (expected.size() > kRestoreSlackBytes) continue;  // the growth limit may apply
    ++compared;
    ASSERT_EQ(restore_display_text(answer, map), expected) << "answer: " << answer;
  }
  EXPECT_GT(compared, 2500u);
}

TEST(Restore, GrowthIsCappedAtTwiceOneLevelOfReplacement) {
  // A value that quotes its own placeholder ten times would grow tenfold in
  // every pass (ten thousand times in four passes).
  const std::string p = "[ORVIK_EMAIL_TAAAAAAAAAAAAB]";
  std::string value;
  for (int i = 0; i < 10; ++i) value += p + ";";
  const RestoreMap map = {{p, value}};
  const std::string answer = "see " + p;
  const size_t one_level = answer.size() - p.size() + value.size();
  const std::string restored = restore_display_text(answer, map);
  EXPECT_LE(restored.size(), 2 * one_level + kRestoreSlackBytes);
  // Two passes fit; the third (ten times larger again) is not applied.
  EXPECT_EQ(restored, restore_once(restore_once(answer, {p}, map), {p}, map));
}

// A value that quotes its own placeholder twice after 100 KB of text: one
// more level of replacement makes the result about three times one level,
// between the cap of twice one level and four times it, far above the
// slack. The cap leaves one level; a looser one would let the second in.
TEST(Restore, GrowthBetweenTwiceAndFourTimesOneLevelIsRefused) {
  // The filter's bracketed form, and the plain form of any other key.
  for (const std::string p : {"[ORVIK_EMAIL_TAAAAAAAAAAAAB]", "<[ORVIK_EMAIL_TAB]>"}) {
    const std::string value = std::string(100 * 1024, 'v') + p + p;
    const RestoreMap map = {{p, value}};
    const std::string answer = "see " + p;
    const std::string one_level = restore_once(answer, {p}, map);
    const std::string two_levels = restore_once(one_level, {p}, map);
    ASSERT_GT(two_levels.size(), 2 * one_level.size() + kRestoreSlackBytes) << p;
    ASSERT_LT(two_levels.size(), 4 * one_level.size()) << p;
    EXPECT_EQ(restore_display_text(answer, map), one_level) << p;
  }
}

TEST(Restore, OneLevelBeyondTheCeilingRestoresFromTheStart) {
  const std::string p = "[ORVIK_SECRET_TAAAAAAAAAAAAB]";
  const RestoreMap map = {{p, std::string(1 << 20, 's')}};
  std::string answer;
  for (int i = 0; i < 100; ++i) answer += p;  // one level: 100 MiB
  const std::string restored = restore_display_text(answer, map);
  EXPECT_LE(restored.size(), kMaxRestoredBytes);
  const size_t restored_count = (kMaxRestoredBytes - answer.size()) / ((1 << 20) - p.size());
  EXPECT_EQ(restored.size(), answer.size() + restored_count * ((1 << 20) - p.size()));
  EXPECT_EQ(restored.substr(0, 1 << 20), std::string(1 << 20, 's'));
  EXPECT_TRUE(restored.ends_with(p));
}

namespace {

using detector_fixtures::with_luhn_digit;

std::string zero_padded(size_t n, size_t width) {
  std::string s = std::to_string(n);
  return std::string(width - std::min(width, s.size()), '0') + s;
}

// A list of `count` distinct values of one kind, as an agent asked to sort
// or clean a contact list would answer with it.
struct ValueList {
  const char* kind;
  std::string (*value)(size_t i);
  const char* separator;
};

const ValueList kLists[] = {
    {"mobile numbers", [](size_t i) { return "0102" + zero_padded(i * 7, 7); }, ","},
    {"service numbers", [](size_t i) { return (i % 2 ? "1588-" : "1644-") + zero_padded(i, 4); }, " "},
    {"card numbers", [](size_t i) { return with_luhn_digit("453201" + zero_padded(i, 9)); }, ","},
    {"card numbers in groups",
     [](size_t i) {
       const std::string d = with_luhn_digit("453201" + zero_padded(i, 9));
       return d.substr(0, 4) + "-" + d.substr(4, 4) + "-" + d.substr(8, 4) + "-" + d.substr(12);
     },
     ", "},
    {"e-mail addresses", [](size_t i) { return "u" + std::to_string(i) + "@ex.io"; }, ","},
    {"e-mail addresses on lines", [](size_t i) { return "member" + std::to_string(i) + "@example.com"; }, "\n"},
};

// The filter under the default rules, cards tokenized so that they come
// back, with a source of tokens of either kind.
template <typename Source>
FilteredTextBlock filtered(const std::string& text, Source& source) {
  PrivacyPolicy policy;
  policy.version = "pv-lists";
  policy.rule_actions["builtin.credit_card"] = ReplacementAction::Tokenize;
  auto block = filter_text_block(text, policy, source);
  EXPECT_TRUE(block) << block.error().message;
  return block ? std::move(*block) : FilteredTextBlock{};
}

}  // namespace

// Placeholders are longer than these values, so the filtered list is larger
// than the list itself, and restoring it shrinks the text: a list of any
// length comes back exactly, under either source of tokens.
TEST(Restore, LongListsOfValuesWhosePlaceholdersAreLongerComeBackExactly) {
  for (const ValueList& list : kLists) {
    for (const size_t count : {300u, 449u, 700u, 1500u, 3000u}) {
      std::string text;
      for (size_t i = 0; i < count; ++i) text += (i ? list.separator : "") + list.value(i);
      PrivacyRequestNonce nonce("ABCDEFGHIJKL");
      ConversationMint mint(7, PrivacyRequestNonce("ABCDEFGHIJKL"));
      for (const FilteredTextBlock& block : {filtered(text, nonce), filtered(text, mint)}) {
        ASSERT_GT(block.text.size(), text.size()) << list.kind << " x" << count;
        ASSERT_EQ(block.text.find(list.value(0)), std::string::npos) << list.kind << " x" << count;
        ASSERT_EQ(block.text.find(list.value(count - 1)), std::string::npos) << list.kind << " x" << count;
        EXPECT_EQ(restore_display_text(block.text, block.restore_map), text) << list.kind << " x" << count;
      }
    }
  }
}

// When a nested value would take the first pass past the limit, the answer
// gets one level of replacement, whole when that fits the limit, even
// though it first grows past the answer's size (a long value first) and
// then shrinks (many placeholders of short values after it).
TEST(Restore, OneLevelThatFitsIsRestoredWholeWhenTheFirstPassIsRefused) {
  const std::string outer = "[ORVIK_ORG_RULE_TAAAAAAAAAAAAB]";
  const std::string inner = "[ORVIK_EMAIL_TAAAAAAAAAAAAC]";
  const std::string empty = "[ORVIK_X]";
  const RestoreMap map = {{outer, std::string(10000, 'x') + inner}, {inner, std::string(30000, 'y')}, {empty, ""}};
  std::string answer = outer;
  for (int i = 0; i < 2300; ++i) answer += empty;
  const std::string one_level = std::string(10000, 'x') + inner;
  // The nested pass would be larger than the limit; one level is not.
  ASSERT_GT(restore_by_definition(answer, map).size(), 2 * one_level.size() + kRestoreSlackBytes);
  ASSERT_GT(answer.size() - outer.size() + map.at(outer).size(), 2 * one_level.size() + kRestoreSlackBytes);
  EXPECT_EQ(restore_display_text(answer, map), one_level);
}

// An answer above the ceiling that restoring shrinks comes back whole, and
// no limit is said to have held it back: only growth is held to the
// ceiling. (The filter's bracketed form, and the plain form of any other
// key.)
TEST(Restore, AnAnswerAboveTheCeilingThatRestoringShrinksComesBackWhole) {
  for (const std::string p : {"[ORVIK_EMAIL_TAAAAAAAAAAAAB]", "<[ORVIK_EMAIL_TAB]>"}) {
    const std::string value(p.size() - 2, 'v');
    const RestoreMap map = {{p, value}};
    const size_t count = kMaxRestoredBytes / value.size() + 1;  // one level is above the ceiling too
    std::string answer;
    answer.reserve(count * p.size());
    for (size_t i = 0; i < count; ++i) answer += p;
    const RestoredText restored = restore_answer_text(answer, map);
    ASSERT_EQ(restored.text.size(), count * value.size()) << p;
    EXPECT_EQ(restored.text.find(p), std::string::npos) << p;
    EXPECT_FALSE(restored.stop) << p << ": " << restored.stop->text();
  }
}

namespace {

// A text written as pieces, each repeated a number of times, so that a
// 64 MiB text is compared without being built.
using Runs = std::vector<std::pair<std::string, size_t>>;

bool spells(std::string_view text, const Runs& runs) {
  for (const auto& [piece, count] : runs) {
    for (size_t i = 0; i < count; ++i) {
      if (!text.starts_with(piece)) return false;
      text.remove_prefix(piece.size());
    }
  }
  return text.empty();
}

// One answer, its map, and what restoring it gives: the text and what a
// size limit held back.
struct Restoring {
  std::string answer;
  RestoreMap map;
  Runs expected;
  std::optional<RestoreStop> stop;
};

std::string repeated(std::string_view piece, size_t count) {
  std::string out;
  out.reserve(piece.size() * count);
  for (size_t i = 0; i < count; ++i) out += piece;
  return out;
}

// A map built from its entries without copying their values (some are
// tens of MiB).
template <typename... Entries>
RestoreMap map_of(Entries&&... entries) {
  RestoreMap map;
  (map.emplace(std::move(entries.first), std::move(entries.second)), ...);
  return map;
}

RestoreStop ceiling(uint64_t left) { return {RestoreStop::Limit::Ceiling, kMaxRestoredBytes, left}; }
RestoreStop growth(uint64_t one_level, uint64_t left) {
  return {RestoreStop::Limit::Growth, 2 * one_level + kRestoreSlackBytes, left};
}

}  // namespace

// What a restore gives, and when a size limit holds it back, how many
// placeholders it leaves. Rows are built one at a time: the ones at the
// ceiling are 64 MiB.
TEST(Restore, WhatTheSizeLimitsHoldBackIsCountedAndOnlyThat) {
  const std::string p40 = "[ORVIK_PERSON_NAME_TAAAAAAAAAAAAAAAAAAB]";
  const std::string p1 = "[ORVIK_P_1]";
  const std::string a = "[ORVIK_SECRET_TAAAAAAAAAAAAB]";
  const std::string b = "[ORVIK_SECRET_TAAAAAAAAAAAAC]";
  const std::string x = "[ORVIK_EMAIL_TAAAAAAAAAAAAD]";
  ASSERT_EQ(p40.size(), 40u);
  const size_t mib = size_t{1} << 20;
  const size_t half = kMaxRestoredBytes / 2;
  using Entry = std::pair<std::string, std::string>;
  struct Row {
    const char* what;
    std::function<Restoring()> build;
  };
  const std::vector<Row> rows = {
      {"nested values that are placeholders, in an answer that restoring shrinks",
       [&] {
         // One level (3,300 bytes) is far below the answer (12,000): the
         // nested pass is held to a limit worked out from what one level
         // gives, and what it gives is smaller still.
         return Restoring{repeated(p40, 300), map_of(Entry{p40, p1}, Entry{p1, "Kim"}), {{"Kim", 300}}, std::nullopt};
       }},
      {"one level that fills the ceiling exactly",
       [&] {
         return Restoring{a + b, map_of(Entry{a, std::string(half, 'a')}, Entry{b, std::string(half, 'b')}),
                          {{"a", half}, {"b", half}}, std::nullopt};
       }},
      {"one level that fills the ceiling exactly, in the plain form",
       [&] {
         return Restoring{"<a><b>", map_of(Entry{"<a>", std::string(half, 'a')}, Entry{"<b>", std::string(half, 'b')}),
                          {{"a", half}, {"b", half}}, std::nullopt};
       }},
      {"one level that fills the ceiling exactly, then nested values shrink it",
       [&] {
         return Restoring{a + b,
                          map_of(Entry{a, std::string(half - x.size(), 'a') + x}, Entry{b, std::string(half, 'b')},
                                 Entry{x, "x"}),
                          {{"a", half - x.size()}, {"x", 1}, {"b", half}}, std::nullopt};
       }},
      {"a nested restore that fills the ceiling exactly",
       [&] {
         return Restoring{a,
                          map_of(Entry{a, std::string(kMaxRestoredBytes - mib, 'a') + x}, Entry{x, std::string(mib, 'x')}),
                          {{"a", kMaxRestoredBytes - mib}, {"x", mib}}, std::nullopt};
       }},
      {"one level past the ceiling, cut where a placeholder reaches it exactly",
       [&] {
         // 64 placeholders, each worth 2 MiB less 128 bytes more, then
         // dots: the 32nd brings the text to the ceiling exactly and is
         // restored, the 33rd would pass it.
         const size_t growth_each = 2 * mib - 128;
         const std::string value(a.size() + growth_each, 's');
         const size_t dots = kMaxRestoredBytes - 64 * a.size() - 32 * growth_each;
         return Restoring{repeated(a, 64) + std::string(dots, '.'), map_of(Entry{a, value}),
                          {{value, 32}, {a, 32}, {".", dots}}, ceiling(32)};
       }},
      {"one level past the ceiling, in the plain form: nothing is restored",
       [&] {
         return Restoring{"<a><a><a>", map_of(Entry{"<a>", std::string(30 * mib, 'a')}), {{"<a>", 3}}, ceiling(3)};
       }},
      {"nested placeholders that would grow past twice one level",
       [&] {
         // The value quotes its own placeholder twice: one more level would
         // make the text three times larger.
         const std::string value = std::string(100 * 1024, 'v') + a + a;
         return Restoring{"see " + a, map_of(Entry{a, value}), {{"see " + value, 1}}, growth(4 + value.size(), 2)};
       }},
      {"nested placeholders that would grow past twice one level, in the plain form",
       [&] {
         const std::string key = "<[ORVIK_EMAIL_TAB]>";
         const std::string value = std::string(100 * 1024, 'v') + key + key;
         return Restoring{"see " + key, map_of(Entry{key, value}), {{"see " + value, 1}}, growth(4 + value.size(), 2)};
       }},
      {"a nested value that would take the first pass past twice one level",
       [&] {
         const std::string value = std::string(10000, 'o') + x;
         return Restoring{a + " and " + a, map_of(Entry{a, value}, Entry{x, std::string(30000, 'y')}),
                          {{value + " and " + value, 1}}, growth(2 * value.size() + 5, 2)};
       }},
      {"a value that holds its own placeholder runs out of passes, held back by no limit",
       [&] { return Restoring{a, map_of(Entry{a, "<" + a + ">"}), {{"<<<<" + a + ">>>>", 1}}, std::nullopt}; }},
  };
  for (const Row& row : rows) {
    const Restoring r = row.build();
    const RestoredText restored = restore_answer_text(r.answer, r.map);
    EXPECT_TRUE(spells(restored.text, r.expected))
        << row.what << ": " << restored.text.size() << " bytes, begins " << restored.text.substr(0, 80);
    EXPECT_EQ(restored.stop, r.stop) << row.what << (restored.stop ? ": " + restored.stop->text() : ": no stop");
  }
}

TEST(Restore, AStopSaysWhichLimitHeldTheRestoreBackAndHowManyPlaceholdersAreLeft) {
  EXPECT_EQ(RestoreStop({RestoreStop::Limit::Ceiling, kMaxRestoredBytes, 10800}).text(),
            "restoring it would pass the limit of 67108864 bytes (64 MiB); 10800 placeholders left");
  EXPECT_EQ(RestoreStop({RestoreStop::Limit::Growth, 84000, 1}).text(),
            "restoring its nested placeholders would pass 84000 bytes (twice its size after one level of "
            "replacement, plus 4096 bytes); 1 placeholder left");
}
