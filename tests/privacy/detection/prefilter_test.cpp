// The e-mail and telephone searches skip text that cannot hold a match (no
// "@" ahead; no run of digits and telephone punctuation). A skip that is one
// character too eager loses a real address or number, so their matches are
// compared with a plain search over the whole text on texts built around the
// edges of the skips.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "privacy/detectors/contact.h"
#include "privacy/unicode_regex.h"

namespace {

using namespace orvik_runtime::privacy;
using detectors::contact::email_matches;
using detectors::contact::email_pattern;
using detectors::contact::phone_matches;
using detectors::contact::phone_pattern;

using Spans = std::vector<std::pair<std::size_t, std::size_t>>;

Spans plain(const UnicodeRegex& re, std::string_view text) {
  Spans out;
  for (RegexMatches it(re, text); it.next();) out.emplace_back(it.match().span().start, it.match().span().end);
  return out;
}

Spans pairs(const std::vector<Span>& spans) {
  Spans out;
  for (const Span& s : spans) out.emplace_back(s.start, s.end);
  return out;
}

void expect_same(std::string_view text) {
  const Spans phones = plain(phone_pattern(), text);
  EXPECT_EQ(pairs(email_matches(text)), plain(email_pattern(), text)) << "e-mail on [" << text << "]";
  EXPECT_EQ(pairs(phone_matches(text)), phones) << "phone on [" << text << "]";
  // Also with the shared index of digit runs that detection builds per call.
  const RunIndex index(text);
  EXPECT_EQ(pairs(phone_matches(text)), phones) << "phone (run index) on [" << text << "]";
}

TEST(SkippingSearch, EdgeTextsGiveThePlainSearchMatches) {
  const std::vector<std::string> texts = {
      "",
      "@",
      "a@b.cd",
      "user@example.com으로 보내",
      "메일은minsu.kim@example.co.kr로",           // Hangul glued to the local part
      "ünïcödé@exämple.org ok",
      "x_y@example.com",                          // "_" is a word character outside the class
      "a@b@c.de f@g.hi",                          // second "@" inside a would-be domain
      "a.a.a.a.a.a@aaa a.a@b.co",
      "@@@@ a@b.co @",
      "mail: (a)b@c.de, <q@r.st>",
      "２@３.ｃｏｍ ①@b.cd",                       // other scripts' numbers and letters
      "연락처 010-1234-5678",
      "전화010-1234-5678",                        // no \b before the first digits
      "+82 10 9876 5432, office (02) 555-0199.",
      "1234567 12345678 123456789012",
      "(0)1234567",
      "+1      2",                                // the pattern's shortest spelling
      "v1.2.3.4.5.6.7.8 /9/8/7/6/5/4/ 1-2-3-4-5",
      "x12345678a12345678",                       // runs glued to letters
      "٠١٢٣٤٥٦٧٨٩ ０１２３４５６７８",              // \d of the dialect in other scripts
      "12345678\n87654321",
      "1.2.3.4 192.168.0.1 2024-01-15",
      "+++((((12345678))))",
  };
  for (const auto& t : texts) expect_same(t);
}

TEST(SkippingSearch, GeneratedTextsGiveThePlainSearchMatches) {
  const std::vector<std::string> pieces = {
      "0", "1", "010", "1234", "5678", "-", " ", ".", "(", ")", "/", "+", "@", "a", "Z", "_",
      "%", "가", "님", "ü", "٣", "５", "\n", "co", "example", "com", "x.y"};
  std::mt19937 rng(515);
  for (int round = 0; round < 2000; ++round) {
    std::string text;
    const int n = 1 + static_cast<int>(rng() % 30);
    for (int i = 0; i < n; ++i) text += pieces[rng() % pieces.size()];
    expect_same(text);
    if (HasFailure()) break;
  }
}

}  // namespace
