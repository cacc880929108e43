/*
 * Computes, apart from the detectors' code, which numeric detections the plain rules keep in each
 * text. read_all runs the six patterns through the batch reference engine once. read_one then
 * passes each pattern's whole-match spans through per-rule checks (digit counts, context words
 * within a byte window, dates, Luhn, checksum and UUID exclusions) to build candidates. resolve
 * ranks these candidates and keeps the non-overlapping winners in start order. Engine result i
 * belongs to pattern i, so the enum must follow the order of kPatterns.
 */
#include "ordinary_reading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "oracle.h"

namespace ordinary_reading {
namespace {

using orvik_runtime::privacy::Span;
using Words = std::vector<std::string_view>;

// The patterns, as the detectors publish them.
const std::vector<std::string> kPatterns = {
    R"(\+\d[\d .()/-]{6,24}\d|\(\d[\d .()/-]{6,24}\d|\b\d[\d .()/-]{6,24}\d|\b\d{8,11})",  // telephone
    R"((?:\d[ -]?){13,19})",                                                                  // card
    R"(\b\d{6}[- ]?[1-8]\d{6})",                                                              // resident
    R"(\b\d{3}-?\d{2}-?\d{5})",                                                               // business
    R"(\b\d{2,6}(?:[- ]\d{2,6}){2,4})",                                                       // account
    R"(\b\d{10,14}\b)",                                                                       // bare account
};
// These values index both kPatterns and the engine's results, so their order must match the
// vector.
enum { kPhone, kCard, kResident, kBusiness, kAccount, kBareAccount };

const Words kNonPhoneWords = {"build", "build id", "release", "릴리즈", "빌드", "로그 코드", "태그",
                              "sku", "ticket", "접수", "접수번호", "주문번호", "문서번호"};
const Words kPhoneWords = {"전화", "휴대폰", "핸드폰", "연락처", "번호", "mobile", "phone", "tel", "contact"};
const Words kFollowingWords = {"전화", "연락", "번호", "joined the chat", "has joined", "joined"};
const Words kMainNumberWords = {"대표번호", "전화", "tel"};
const Words kCardWords = {"카드", "card number", "credit card", "debit card", "결제", "아멕스", "visa",
                          "master", "신한", "국민", "kb", "현대", "롯데", "전북은행"};
const Words kTrailingCardWords = {"카드", "결제"};
const Words kResidentWords = {"주민", "rrn"};
const Words kCorporateWords = {"법인", "corporate"};
const Words kDocumentWords = {"문서번호", "document"};
const Words kForeignerWords = {"외국인", "frn", "alien"};
const Words kBusinessWords = {"사업자", "brn", "홈택스"};
const Words kBankWords = {"계좌", "은행", "입금", "환불", "국민", "농협", "신한", "우리", "하나", "기업",
                          "케이뱅크", "카카오뱅크", "토스", "부산은행", "대구은행", "경남은행", "광주은행",
                          "전북은행", "제주은행", "수협", "새마을"};
const Words kAccountWords = {"계좌", "account"};
const Words kOrderWords = {"주문", "거래번호", "송장", "운송장", "접수번호", "승인번호", "주민", "사업자", "가맹점"};

bool digit(char c) { return c >= '0' && c <= '9'; }
// True when byte i is a UTF-8 continuation byte (10xxxxxx), and false at or past the end, which
// stops the window loops there.
bool continuation(std::string_view t, std::size_t i) {
  return i < t.size() && (static_cast<unsigned char>(t[i]) & 0xC0) == 0x80;
}

// Keeps only ASCII digits and drops spaces, dashes, dots and parentheses; e.g. "(02) 555-0199"
// gives "025550199".
std::string digits_of(std::string_view m) {
  std::string d;
  for (char c : m)
    if (digit(c)) d += c;
  return d;
}

// Lower case of the ASCII letters; the texts' other letters are Hangul.
std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// Words match as substrings of a window lower-cased in ASCII only, so the word lists must hold
// lower-case ASCII or Hangul.
bool window_has(std::string_view window, const Words& words) {
  const std::string w = lower(window);
  return std::any_of(words.begin(), words.end(), [&](std::string_view word) { return w.find(word) != w.npos; });
}

// Looks back up to reach bytes, then moves the start forward past continuation bytes so the window
// never begins inside a character; e.g. p = 50 with reach 48 starts at byte 2, or later.
bool near_before(std::string_view t, std::size_t p, const Words& words, std::size_t reach = 48) {
  std::size_t a = p < reach ? 0 : p - reach;
  while (continuation(t, a)) ++a;
  return window_has(t.substr(a, p - a), words);
}

// Looks ahead up to 48 bytes and steps the end back onto a character's first byte, so the window
// holds only whole characters.
bool after(std::string_view t, std::size_t p, const Words& words) {
  std::size_t b = std::min(t.size(), p + 48);
  while (continuation(t, b)) --b;
  return window_has(t.substr(p, b - p), words);
}

bool hex(char c) { return digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Requires the 8-4-4-4-12 hex form at i, a 4 at offset 14, and 8, 9, a or b at offset 19. The |
// 0x20 lower-cases a letter there.
bool uuid_at(std::string_view t, std::size_t i) {
  if (i + 36 > t.size()) return false;
  static constexpr std::array<std::size_t, 5> kGroups{8, 4, 4, 4, 12};
  std::size_t p = i;
  for (std::size_t g = 0; g < 5; ++g) {
    for (std::size_t k = 0; k < kGroups[g]; ++k, ++p)
      if (!hex(t[p])) return false;
    if (g < 4 && t[p++] != '-') return false;
  }
  const char third = t[i + 14], fourth = static_cast<char>(t[i + 19] | 0x20);
  return third == '4' && (fourth == '8' || fourth == '9' || fourth == 'a' || fourth == 'b');
}

// A span lies inside a UUID when one starts at or before s and ends at or after e, so starts from
// e - 36 up to s are tried. Spans over 36 bytes never fit.
bool inside_uuid(std::string_view t, std::size_t s, std::size_t e) {
  if (e - s > 36) return false;
  for (std::size_t i = e < 36 ? 0 : e - 36; i <= s; ++i)
    if (uuid_at(t, i)) return true;
  return false;
}

// Judges the digits alone. A leading 02 allows up to 10 digits and the listed codes up to 11, but
// never exactly 8. Otherwise only an 11-digit number starting 010 passes; e.g. "0311234567" passes
// and "02123456" fails.
bool korean_phone_candidate(const std::string& d) {
  const std::size_t n = d.size();
  if (d.starts_with("02")) return n != 8 && n <= 10;
  for (std::string_view code : {"031", "032", "033", "041", "042", "043", "044", "051", "052", "053", "054", "055",
                                "061", "062", "063", "064"})
    if (d.starts_with(code)) return n != 8 && n < 12;
  return d.starts_with("010") && n == 11;
}

// The rejections run first: a digit count outside 8..15, a YYYY-MM-DD shape, a dotted quad, a
// UUID, or a non-phone word before the match each return false. A leading + then needs only 10
// digits. Otherwise any one reason in the final expression accepts.
bool is_phone(std::string_view t, Span s) {
  const std::string_view m = t.substr(s.start, s.size());
  const std::string d = digits_of(m);
  const std::size_t n = d.size();
  if (n < 8 || n > 15) return false;
  if (m.size() == 10 && m[4] == '-' && m[7] == '-' && d.size() == 8) return false;  // a date
  {  // an IPv4 address
    std::size_t pieces = 0, start = 0;
    bool ipv4 = true;
    for (std::size_t i = 0; i <= m.size() && ipv4; ++i)
      if (i == m.size() || m[i] == '.') {
        const std::string_view piece = m.substr(start, i - start);
        ipv4 = !piece.empty() && piece.size() <= 3 && std::all_of(piece.begin(), piece.end(), digit) &&
               std::stoi(std::string(piece)) <= 255;
        ++pieces;
        start = i + 1;
      }
    if (ipv4 && pieces == 4) return false;
  }
  if (inside_uuid(t, s.start, s.end)) return false;
  if (near_before(t, s.start, kNonPhoneWords)) return false;
  if (m.starts_with('+')) return n >= 10;
  const bool spaced_or_dashed = m.find_first_of(" -") != m.npos;
  const bool service = d.starts_with("15") || d.starts_with("16") || d.starts_with("18");
  const bool candidate = korean_phone_candidate(d);
  // E.g. "1588-1234" has 8 digits, starts with 15 and has a dash, so it is accepted; "15881234"
  // without a separator needs a main-number word before it.
  return (n == 11 && d.starts_with("010")) || (n == 8 && service && spaced_or_dashed) ||
         near_before(t, s.start, kPhoneWords) ||
         (m.find_first_of(" -.") != m.npos && (after(t, s.end, kFollowingWords) || candidate)) ||
         (n == 8 && near_before(t, s.start, kMainNumberWords)) || (candidate && after(t, s.end, kFollowingWords));
}

// From the rightmost digit, every second digit is doubled, minus 9 when over 9, and the total must
// divide by 10; e.g. "4111111111111111" sums to 30 and passes.
bool luhn(const std::string& d) {
  int sum = 0;
  for (std::size_t i = 0; i < d.size(); ++i) {
    int v = d[d.size() - 1 - i] - '0';
    if (i % 2 == 1) v = v * 2 > 9 ? v * 2 - 9 : v * 2;
    sum += v;
  }
  return sum % 10 == 0;
}

// After trailing separators are trimmed, only 4-4-4-4 or 4-6-4/4-6-5 groupings of digits pass.
// Repeated groups, an empty group, a first group of 1234, or groups that each rise by one reject;
// e.g. "4000 4001 4002 4003" returns false.
bool card_grouping(std::string_view m) {
  while (!m.empty() && (m.back() == ' ' || m.back() == '-')) m.remove_suffix(1);
  std::vector<std::string_view> g;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= m.size(); ++i)
    if (i == m.size() || m[i] == ' ' || m[i] == '-') {
      g.push_back(m.substr(start, i - start));
      start = i + 1;
    }
  for (std::string_view x : g)
    if (x.empty() || !std::all_of(x.begin(), x.end(), digit)) return false;
  const bool four = g.size() == 4 && g[0].size() == 4 && g[1].size() == 4 && g[2].size() == 4 && g[3].size() == 4;
  const bool amex = g.size() == 3 && g[0].size() == 4 && g[1].size() == 6 && (g[2].size() == 4 || g[2].size() == 5);
  if (!four && !amex) return false;
  for (std::size_t i = 0; i < g.size(); ++i)
    for (std::size_t j = i + 1; j < g.size(); ++j)
      if (g[i] == g[j]) return false;
  if (g[0] == "1234") return false;
  for (std::size_t i = 1; i < g.size(); ++i)
    if (std::stoull(std::string(g[i])) != std::stoull(std::string(g[i - 1])) + 1) return true;
  return false;
}

// Returns the trimmed span of a card, or an empty one.
Span card(std::string_view t, Span s) {
  const std::string_view m = t.substr(s.start, s.size());
  const std::string d = digits_of(m);
  const std::size_t n = d.size();
  if (n < 13 || n > 19) return {};
  // A match that continues a longer run of digits on either side is not a card.
  if ((s.start > 0 && digit(t[s.start - 1])) || (s.end < t.size() && digit(t[s.end]))) return {};
  Span trimmed = s;
  while (trimmed.end > trimmed.start && (t[trimmed.end - 1] == ' ' || t[trimmed.end - 1] == '-')) --trimmed.end;
  if (inside_uuid(t, trimmed.start, trimmed.end)) return {};
  // Context counts only from 15 digits upward. Card words are searched up to 64 bytes back, and
  // trailing words up to 48 bytes after.
  const bool context = n >= 15 && (near_before(t, s.start, kCardWords, 64) || after(t, s.end, kTrailingCardWords));
  return luhn(d) || context || card_grouping(m) ? trimmed : Span{};
}

// Month comes from digits 2-3 and day from 4-5, read before the size test, so the caller checks
// the length first.
bool rrn_date(const std::string& d) {
  const int month = (d[2] - '0') * 10 + (d[3] - '0'), day = (d[4] - '0') * 10 + (d[5] - '0');
  return d.size() == 13 && month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

// Weights the first eight digits by 1, 3, 7 repeating, adds both digits of five times the ninth,
// and expects the tenth to complete a multiple of 10; e.g. a sum of 37 needs 3.
bool brn_checksum(const std::string& d) {
  static constexpr int kWeights[] = {1, 3, 7, 1, 3, 7, 1, 3};
  int sum = 0;
  for (int i = 0; i < 8; ++i) sum += (d[static_cast<std::size_t>(i)] - '0') * kWeights[i];
  const int q = (d[8] - '0') * 5;
  sum += q / 10 + q % 10;
  return (sum % 10 == 0 ? 0 : 10 - sum % 10) == d[9] - '0';
}

// max_length is in bytes. A longer span ranks as over-long in resolve and counts as redacted.
struct Rule {
  const char* id;
  bool redact;
  int priority, confidence;
  std::size_t max_length;
};
const Rule kPhoneRule{"builtin.phone", false, 500, 85, 32};
const Rule kCardRule{"builtin.credit_card", true, 900, 90, 32};
const Rule kResidentRule{"builtin.kr_rrn", true, 900, 95, 14};
const Rule kForeignerRule{"builtin.kr_frn", true, 900, 90, 14};
const Rule kBusinessRule{"builtin.kr_brn", true, 900, 90, 12};
const Rule kAccountRule{"builtin.kr_bank_account", true, 900, 85, 24};

struct Candidate {
  const Rule* rule;
  Span span;
};

// Keeps the detections that win every overlap, ranked as the pipeline ranks
// them: over-long first, redacted before tokenized, then priority,
// confidence, length and start; ties keep the order of appending.
std::vector<Reading> resolve(std::vector<Candidate> found) {
  auto over = [](const Candidate& c) { return c.span.size() > c.rule->max_length; };
  auto redact = [&](const Candidate& c) { return c.rule->redact || over(c); };
  // E.g. a 40-byte phone span, over its 32, outranks every candidate within its limit. Within
  // limits, a card (redact, 900) outranks a phone (500).
  std::stable_sort(found.begin(), found.end(), [&](const Candidate& a, const Candidate& b) {
    if (over(a) != over(b)) return over(a);
    if (redact(a) != redact(b)) return redact(a);
    if (a.rule->priority != b.rule->priority) return a.rule->priority > b.rule->priority;
    if (a.rule->confidence != b.rule->confidence) return a.rule->confidence > b.rule->confidence;
    if (a.span.size() != b.span.size()) return a.span.size() > b.span.size();
    return a.span.start < b.span.start;
  });
  std::vector<Reading> kept;
  // Candidates claim their spans greedily in rank order, and a later one sharing any byte with a
  // kept span is dropped. Touching spans such as [0,5) and [5,9) both stay.
  for (const Candidate& c : found) {
    const bool overlaps = std::any_of(kept.begin(), kept.end(), [&](const Reading& k) {
      return c.span.start < k.span.end && k.span.start < c.span.end;
    });
    if (!overlaps) kept.push_back(Reading{c.rule->id, c.span});
  }
  std::stable_sort(kept.begin(), kept.end(), [](const Reading& a, const Reading& b) { return a.span.start < b.span.start; });
  return kept;
}

std::vector<Reading> read_one(std::string_view t, const std::vector<orvik_detection_test::OracleResult>& matches,
                              std::size_t index) {
  std::vector<Candidate> found;
  // Only group 0, the whole match, of each match in this text reaches the judge.
  auto each = [&](int pattern, auto&& judge) {
    for (const auto& m : matches[static_cast<std::size_t>(pattern)].per_text[index]) judge(m[0]);
  };
  each(kPhone, [&](Span s) {
    if (is_phone(t, s)) found.push_back({&kPhoneRule, s});
  });
  each(kCard, [&](Span s) {
    if (const Span c = card(t, s); c.matched()) found.push_back({&kCardRule, c});
  });
  // Foreigner candidates are appended as a block after all resident checks, which matters in
  // resolve only for exact ties.
  std::vector<Candidate> foreign;
  each(kResident, [&](Span s) {
    const std::string_view m = t.substr(s.start, s.size());
    const std::string d = digits_of(m);
    if (d.size() != 13 || !rrn_date(d)) return;
    // A seventh digit of 1-4 takes the resident rule when there is a separator or a resident word
    // before, and no corporate or document word. A seventh digit of 5-8 takes the foreigner rule
    // with a foreigner word or a dash.
    if (d[6] >= '1' && d[6] <= '4' && (m.find_first_of("- ") != m.npos || near_before(t, s.start, kResidentWords)) &&
        !near_before(t, s.start, kCorporateWords) && !near_before(t, s.start, kDocumentWords))
      found.push_back({&kResidentRule, s});
    if (d[6] >= '5' && d[6] <= '8' && (near_before(t, s.start, kForeignerWords) || m.find('-') != m.npos))
      foreign.push_back({&kForeignerRule, s});
  });
  found.insert(found.end(), foreign.begin(), foreign.end());
  each(kBusiness, [&](Span s) {
    const std::string_view m = t.substr(s.start, s.size());
    const std::string d = digits_of(m);
    // Needs ten digits, a valid checksum, and either a dash or a business word before the match.
    if (d.size() == 10 && brn_checksum(d) && (m.find('-') != m.npos || near_before(t, s.start, kBusinessWords)) &&
        !inside_uuid(t, s.start, s.end))
      found.push_back({&kBusinessRule, s});
  });
  each(kAccount, [&](Span s) {
    // Counts digits, not bytes; e.g. "123-456-789012" counts 12.
    const std::size_t n = digits_of(t.substr(s.start, s.size())).size();
    if (n >= 11 && n <= 14 && (near_before(t, s.start, kBankWords) || after(t, s.end, kBankWords)) &&
        !inside_uuid(t, s.start, s.end))
      found.push_back({&kAccountRule, s});
  });
  each(kBareAccount, [&](Span s) {
    const std::string_view m = t.substr(s.start, s.size());
    if (m.size() < 11 || m.size() > 14 || m.starts_with("01")) return;
    // Bytes 4-7 read as MMDD. So "20240115123" (month 01, day 15) starts like a date and is
    // skipped.
    const int month = (m[4] - '0') * 10 + (m[5] - '0'), day = (m[6] - '0') * 10 + (m[7] - '0');
    if ((m.starts_with("19") || m.starts_with("20")) && month >= 1 && month <= 12 && day >= 1 && day <= 31) return;
    if (!near_before(t, s.start, kAccountWords) && !after(t, s.end, kAccountWords)) return;
    if (near_before(t, s.start, kOrderWords) || after(t, s.end, kOrderWords)) return;
    if (!inside_uuid(t, s.start, s.end)) found.push_back({&kAccountRule, s});
  });
  return resolve(std::move(found));
}

}  // namespace

std::vector<std::vector<Reading>> read_all(const std::vector<std::string>& texts) {
  const auto matches = orvik_detection_test::run_dialect_oracle(kPatterns, texts);
  std::vector<std::vector<Reading>> out;
  out.reserve(texts.size());
  for (const auto& m : matches) EXPECT_TRUE(m.error.empty()) << m.error;
  // Each text is read against the same batch of results through its index.
  for (std::size_t i = 0; i < texts.size(); ++i) out.push_back(read_one(texts[i], matches, i));
  return out;
}

// Containment only; e.g. [3,10) covers [4,9) but not [2,9).
bool covers(const std::vector<Reading>& found, std::size_t start, std::size_t end) {
  return std::any_of(found.begin(), found.end(),
                     [&](const Reading& r) { return r.span.start <= start && end <= r.span.end; });
}

}  // namespace ordinary_reading
