// The numeric patterns search only the runs of text that can hold a match.
// Skipping a run that does hold one would silently lose a resident number or
// a card, so the filtered search is compared with the plain search (one
// automaton pass over the whole text) on texts built to sit at the edges of
// every filter: minimum lengths, other scripts' digits, separators at the
// ends of runs, runs at the start and end of the text, several matches in one
// run and digits glued to letters.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "detector_fixtures.h"
#include "privacy/patterns.h"
#include "privacy/unicode_regex.h"

namespace {

using namespace orvik_runtime::privacy;
using patterns::BoundaryMatch;
using patterns::BoundaryPattern;

using detector_fixtures::Groups;
using detector_fixtures::groups_of;

// Every match by repeated unfiltered searches, resuming as for_each does.
std::vector<Groups> plain_matches(const BoundaryPattern& re, std::string_view text) {
  std::vector<Groups> out;
  BoundaryMatch m;
  std::size_t pos = 0;
  while (pos <= text.size() && re.find_at(text, pos, m)) {
    out.push_back(groups_of(re, m));
    const Span s = m.span();
    if (s.end > s.start)
      pos = s.end;
    else if (s.end < text.size())
      pos = next_boundary(text, s.end);
    else
      break;
  }
  return out;
}

std::vector<Groups> filtered_matches(const BoundaryPattern& re, std::string_view text) {
  std::vector<Groups> out;
  re.for_each(text, [&](const BoundaryMatch& m) { out.push_back(groups_of(re, m)); });
  return out;
}

// Without and with the shared index of the text's runs (which detection
// builds once per call).
void expect_same_everywhere(std::string_view text) {
  for (const BoundaryPattern* re : patterns::all_boundary_patterns()) {
    const auto plain = plain_matches(*re, text);
    EXPECT_EQ(filtered_matches(*re, text), plain) << re->name() << " on [" << text << "]";
    const RunIndex index(text);
    EXPECT_EQ(filtered_matches(*re, text), plain)
        << re->name() << " with the run index on [" << text << "]";
  }
}

TEST(RunFilteredSearch, EdgeTextsGiveThePlainSearchMatches) {
  const std::vector<std::string> texts = {
      "",
      "9001011234567",                       // a whole text that is one match
      "주민 900101-1234567",                   // run at the end of the text
      "900101 1234567 뒤",                     // space inside, run at the start
      "법인900101-1234567번",                  // glued to Hangul on both sides
      "1234-5678-9012-3456 4111 1111 1111 1111",  // two matches in one run
      "4111111111111",                       // exactly thirteen digits
      "411111111111",                        // one digit short of a card run
      "123-45-67890 / 123-45-6789",          // business number, then one short
      "١٢٣٤٥٦٧٨٩٠١٢٣",                       // Arabic-Indic digits (\d of the dialect)
      "０１２３４５６７８９０１２３",           // full-width digits
      "12３45-67８90 사업자",                  // mixed scripts inside one run
      "계좌 110-123-456789 입금",             // grouped account
      "계좌 1101234567890 입금",               // bare account, 13 digits
      "계좌 11012345678901234 입금",           // too long for a bare account: boundary give-back
      "통관 P-1234-5678-9012 P123456789012",  // customs codes, letter inside the run
      "PP-1234-5678-9012",                    // the letter repeated before the run's match
      "면허 11-22-333333-44",                  // licence, separators everywhere
      "11 22 333333 44 55",                   // licence with a trailing group
      "- - - 1 - 2 - 3 - 4 - 5 - 6 - 7 - 8 - 9 - 0 - 1 - 2 - 3 -",
      "-9001011234567-",
      "a9001011234567",                       // glued to a Latin letter (no \b)
      "9001011234567a",
      "_9001011234567_",
      "12 34 56 78 90 12 34 56 78 90 12 34",  // long run of short groups
      "\n9001011234567\n9001011234567\n",
      // Runs of one digit inside long stretches of ASCII text, which the
      // search for digits passes over eight bytes at a time.
      "a plain sentence first, then 9999999999999999 and more words after it",
      "a plain sentence first, then 0000000000000000 and more words after it",
      "a plain sentence: 4999999999999999.",
      "a plain sentence first, then ９００１０１１２３４５６７ and more words after it",
      "a plain sentence first, then ٩٠٠١٠١١٢٣٤٥٦٧ and more words after it",
  };
  for (const auto& t : texts) expect_same_everywhere(t);
}

TEST(RunFilteredSearch, GeneratedTextsGiveThePlainSearchMatches) {
  // Pieces chosen to build runs just below, at and above each minimum, with
  // stretches of ASCII text long enough to be passed over several bytes at
  // a time, and characters of other blocks next to digits.
  const std::vector<std::string> pieces = {
      "0", "1", "5", "9", "12", "345", "6789", "00000", "-", " ", "  ", "P", "a", "_", ".",
      "٣", "５", "가", "번", "\n", "+", "(", ")", "/", "900101", "1234567", "-5",
      "plain text ", "/:;@[`{~", "…", "ㅋ", "Ａ", "👍", "߀", "꘠"};
  std::mt19937 rng(20240615);
  for (int round = 0; round < 1500; ++round) {
    std::string text;
    const int n = 1 + static_cast<int>(rng() % 24);
    for (int i = 0; i < n; ++i) text += pieces[rng() % pieces.size()];
    expect_same_everywhere(text);
    if (HasFailure()) break;
  }
}

TEST(RunFilter, RunsAreMadeOfMembersAndMeetTheMinimums) {
  const RunFilter f{"-", 5, 4};
  const std::string text = "ab 12-3 가 1-2-3-4 x٣٣٣٣٣y 99999";
  const Span first = f.next(text, 0);
  ASSERT_TRUE(first.matched());
  EXPECT_EQ(text.substr(first.start, first.size()), "1-2-3-4");
  const Span second = f.next(text, first.end);
  ASSERT_TRUE(second.matched());
  EXPECT_EQ(text.substr(second.start, second.size()), "٣٣٣٣٣");
  const Span third = f.next(text, second.end);
  ASSERT_TRUE(third.matched());
  EXPECT_EQ(text.substr(third.start), "99999");
  EXPECT_FALSE(f.next(text, third.end).matched());
  // Starting inside a run takes the rest of it, counted from there.
  EXPECT_FALSE(f.next(text, text.size() - 1).matched());
  EXPECT_EQ(f.next(text, text.size() - 5).start, text.size() - 5);

  // The same answers from the shared index, which only applies to the text
  // it was built from (same address and length).
  const RunIndex index(text);
  ASSERT_EQ(RunIndex::in_scope(text), &index);
  EXPECT_EQ(RunIndex::in_scope(std::string(text)), nullptr);
  EXPECT_EQ(RunIndex::in_scope(std::string_view(text).substr(1)), nullptr);
  for (std::size_t pos : {std::size_t{0}, first.start + 1, first.end, second.end, text.size() - 5,
                          text.size() - 1, text.size()}) {
    const Span with_index = f.next(text, pos);
    std::string copy = text;  // not indexed
    const Span without = f.next(copy, pos);
    EXPECT_EQ(with_index.start, without.start) << pos;
    EXPECT_EQ(with_index.end, without.end) << pos;
  }
}

TEST(RunFilter, IndexScopesNest) {
  const std::string a = "12345", b = "67890";
  EXPECT_EQ(RunIndex::in_scope(a), nullptr);
  {
    const RunIndex outer(a);
    {
      const RunIndex inner(b);
      EXPECT_EQ(RunIndex::in_scope(b), &inner);
      EXPECT_EQ(RunIndex::in_scope(a), nullptr);
    }
    EXPECT_EQ(RunIndex::in_scope(a), &outer);
  }
  EXPECT_EQ(RunIndex::in_scope(a), nullptr);
}

}  // namespace
