/*
 * Tests the lexicon scan. Each LexiconClass has a fixed word list, all lists are compiled into one
 * shared automaton whose pattern numbers run in class order, and scan maps matches to class-tagged
 * byte spans. scan_if_enabled runs the scan only when a rule that reads it is enabled. Concurrent
 * first calls must see a single automaton.
 */
#include "privacy/detectors/lexicon_scan.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "marked_text.h"

namespace {

using namespace orvik_runtime::privacy;
using namespace orvik_runtime::privacy::detectors::lexicon_scan;
using C = LexiconClass;

TEST(LexiconScan, WordListsHaveTheirSizesAndNoDuplicates) {
  // The sizes are in class-index order and sum to 254. The set spans all classes, so no word may
  // appear in two lists.
  const std::size_t sizes[] = {61, 15, 72, 15, 48, 16, 27};
  std::set<std::string_view> seen;
  std::size_t total = 0;
  for (std::size_t c = 0; c < kLexiconClassCount; ++c) {
    auto list = words(static_cast<C>(c));
    EXPECT_EQ(list.size(), sizes[c]) << "class " << c;
    for (auto w : list) EXPECT_TRUE(seen.insert(w).second) << w;
    total += list.size();
  }
  EXPECT_EQ(total, kLexiconWordCount);
  // One pattern per word, so pattern numbers index classes directly.
  EXPECT_EQ(automaton().matcher.pattern_count(), kLexiconWordCount);
  // Pattern numbers follow the class order: the first AddressRegion word is
  // number 227 (254 - 27).
  EXPECT_EQ(automaton().classes[227], C::AddressRegion);
  EXPECT_EQ(automaton().classes[226], C::PlaceSuffix);
}

TEST(LexiconScan, HitsForTypicalTexts) {
  struct Case {
    std::string text;
    LexiconHits want;
  };
  // Hits come in the matcher's order, by end and then by start, and a word nested in another (해병
  // in 해병대) is kept.
  const std::vector<Case> cases{
      {"서울특별시 강남구", {{C::AddressRegion, 0, 15}}},
      {"해병대", {{C::MilitaryUnit, 0, 6}, {C::MilitaryUnit, 0, 9}}},
      {"미국인", {{C::Nationality, 0, 6}}},
      {"커뮤니케이션즈", {{C::OrgSuffix, 0, 18}, {C::OrgSuffix, 0, 21}}},
      {"the weather is fine", {}},
      // 대표이사: 대표 ends first, then 대표이사 and 이사 at the same end.
      {"대표이사", {{C::Position, 0, 6}, {C::Position, 0, 12}, {C::Position, 6, 12}}},
      // 불교 inside 원불교 is reported too; the detectors decide.
      {"원불교 신자", {{C::Religion, 0, 9}, {C::Religion, 3, 9}}},
  };
  for (const auto& c : cases) EXPECT_EQ(scan(c.text), c.want) << c.text;
}

TEST(LexiconScan, AnOccurrenceOverlappingTheSameWordIsDropped) {
  // 스위스 begins with its own last syllable: in 스위스위스 its second
  // occurrence overlaps the first and is left out.
  EXPECT_EQ(scan("스위스위스"), (LexiconHits{{C::Nationality, 0, 9}}));
  EXPECT_EQ(scan("스위스 스위스"), (LexiconHits{{C::Nationality, 0, 9}, {C::Nationality, 10, 19}}));
}

TEST(LexiconScan, RepeatedWordsAreEachReported) {
  // The adjacent copies at 0..6 and 6..12 only touch, so both stay.
  LexiconHits hits = scan("가나가나");
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0], (LexiconHit{C::Nationality, 0, 6}));
  EXPECT_EQ(hits[1], (LexiconHit{C::Nationality, 6, 12}));
}

TEST(LexiconScan, RunsOnlyWhenARuleThatReadsItIsEnabled) {
  using lexicon_test::enabling;
  EXPECT_FALSE(scan_if_enabled("해병대", enabling({"builtin.email"})).has_value());
  EXPECT_FALSE(scan_if_enabled("해병대", PrivacyPolicy{}).has_value());  // default: all off
  for (const char* rule : {"builtin.kr_position", "builtin.religion", "builtin.nationality",
                           "builtin.kr_military_unit", "builtin.kr_org_name", "builtin.kr_place_suffix",
                           "builtin.kr_address"}) {
    // A present but empty hit list differs from std::nullopt: it tells the detectors the scan ran
    // and found nothing.
    auto hits = scan_if_enabled("no words here", enabling({rule}));
    ASSERT_TRUE(hits.has_value()) << rule;
    EXPECT_TRUE(hits->empty());  // present but empty
  }
}

TEST(LexiconScan, ConcurrentFirstUseBuildsOneLexicon) {
  std::vector<std::thread> threads;
  std::vector<const Lexicon*> seen(8);
  std::vector<std::size_t> counts(8);
  for (int i = 0; i < 8; ++i)
    threads.emplace_back([&, i] {
      // Equal addresses show that all eight threads share one Lexicon, and equal counts that each
      // saw it fully built.
      seen[i] = &automaton();
      counts[i] = scan("서울시 해병대 삼성전자 교회").size();
    });
  for (auto& t : threads) t.join();
  for (int i = 1; i < 8; ++i) {
    EXPECT_EQ(seen[i], seen[0]);
    EXPECT_EQ(counts[i], counts[0]);
  }
}

}  // namespace
