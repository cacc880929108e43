/*
 * Holds the word, unit and mark lists that the numeric detectors read around a run of digits, and
 * the byte-level tests that look for them beside a figure. Each test first checks one byte before
 * it scans a list, so most figures are answered without a search. ASCII bytes of the text are
 * lowered one at a time and compared with lists kept in lower case. Bytes beyond ASCII are
 * compared as they are, so a Korean word matches only exactly.
 */
#include "privacy/detectors/number_words.h"

#include <algorithm>
#include <cctype>

namespace orvik_runtime::privacy::detectors::number_words {
namespace {

constexpr std::string_view kThreeDigitAreaCodes[] = {"031", "032", "033", "041", "042", "043", "044", "051",
                                                     "052", "053", "054", "055", "061", "062", "063", "064"};

constexpr std::string_view kGluedUnits[] = {"층", "시", "원", "명", "건", "개", "회", "장", "년", "월",
                                            "분", "초", "세", "살", "권", "매", "병", "잔", "곳", "억",
                                            "만원", "천원", "%", "won", "krw", "usd", "kg", "km", "cm", "mm"};
constexpr std::string_view kUnitWords[] = {"won", "krw", "usd", "eur", "jpy", "dollars", "dollar", "yen",
                                           "원",  "달러", "엔",  "명",  "건",  "개",      "회"};
constexpr std::string_view kCurrencySigns[] = {"$", "\u20A9", "\uFFE6", "\u20AC", "\u00A3", "\u00A5"};

constexpr std::string_view kCountingNouns[] = {"수", "건수", "횟수", "개수", "매수", "실적", "count", "counts"};

constexpr std::string_view kGluedPhoneWords[] = {"tel", "fax", "mobile", "mob", "phone", "cell"};
constexpr std::string_view kGluedPhoneAbbreviations[] = {"t", "m", "hp"};

// Only ASCII letters are lowered, by setting the case bit, so 'T' becomes 't'. Digits, marks and
// UTF-8 bytes pass unchanged.
char lower(char c) { return ascii_letter(c) ? static_cast<char>(c | 0x20) : c; }

// `word` stands at `pos`.
bool word_at(std::string_view text, std::size_t pos, std::string_view word) {
  // The second test is written as a subtraction so that `pos + word.size()` cannot overflow. A
  // `pos` equal to the size is allowed and fails for any non-empty word.
  if (pos > text.size() || text.size() - pos < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i)
    if (lower(text[pos + i]) != word[i]) return false;
  return true;
}

// An ASCII word ends at `end` when no ASCII letter follows it.
bool ascii_word_ends(std::string_view text, std::size_t end) { return end >= text.size() || !ascii_letter(text[end]); }

// A byte that may begin a unit or end a currency sign: "%", "$", a letter or
// a byte beyond ASCII. Figures among figures and blanks have none beside
// them, and are answered at once.
bool may_be_unit_byte(char c) {
  const auto b = static_cast<unsigned char>(c);
  return c == '%' || c == '$' || b >= 0x80 || ascii_letter(c);
}

// Exact, case-sensitive equality over a linear scan; the text is not lowered here.
bool in(WordList words, std::string_view word) { return std::find(words.begin(), words.end(), word) != words.end(); }

}  // namespace

bool is_three_digit_area_code(std::string_view group) {
  // The length and leading '0' tests reject most groups before the list is searched.
  return group.size() == 3 && group[0] == '0' && in(kThreeDigitAreaCodes, group);
}

bool is_area_code(std::string_view group) {
  return group == "02" || group == "010" || is_three_digit_area_code(group);
}

bool is_service_prefix(std::string_view group) {
  // The third and fourth characters must be digits, so "15a1" is refused.
  return group.size() == 4 && group[0] == '1' && (group[1] == '5' || group[1] == '6' || group[1] == '8') &&
         std::isdigit(static_cast<unsigned char>(group[2])) && std::isdigit(static_cast<unsigned char>(group[3]));
}

bool unit_glued_after(std::string_view text, std::size_t end) {
  // Each glued unit begins with a byte that passes may_be_unit_byte, so any other byte cannot
  // start one.
  if (end >= text.size() || !may_be_unit_byte(text[end])) return false;
  const char first = lower(text[end]);
  for (std::string_view unit : kGluedUnits)
    if (unit.front() == first && word_at(text, end, unit) &&
        (!ascii_letter(unit.front()) || ascii_word_ends(text, end + unit.size())))
      return true;
  return false;
}

bool unit_word_after(std::string_view text, std::size_t end) {
  // Exactly one blank must separate the figure and the word; two blanks or a tab give false.
  if (end + 1 >= text.size() || text[end] != ' ' || !may_be_unit_byte(text[end + 1])) return false;
  const char first = lower(text[end + 1]);
  for (std::string_view word : kUnitWords) {
    // A whole word: a Korean word before a blank, a mark or the end; an
    // ASCII word before anything but a letter.
    const std::size_t after = end + 1 + word.size();
    // A Korean word counts only when no further non-ASCII byte follows it. So "3 원" counts, but "3
    // 건수" does not, because the byte after "건" begins "수".
    if (word.front() == first && word_at(text, end + 1, word) &&
        (ascii_letter(word.front()) ? ascii_word_ends(text, after)
                                    : after >= text.size() || static_cast<unsigned char>(text[after]) < 0x80))
      return true;
  }
  return false;
}

bool currency_sign_before(std::string_view text, std::size_t start) {
  // Every sign ends in "$" or a byte beyond ASCII.
  if (start == 0 || (static_cast<unsigned char>(text[start - 1]) < 0x80 && text[start - 1] != '$')) return false;
  return std::any_of(std::begin(kCurrencySigns), std::end(kCurrencySigns), [&](std::string_view sign) {
    // The `start >= sign.size()` test keeps the subtraction from wrapping near the start of the
    // text.
    return start >= sign.size() && text.substr(start - sign.size(), sign.size()) == sign;
  });
}

bool is_counting_noun(std::string_view word) { return in(kCountingNouns, word); }

bool mark_between_label_and_row(char c) { return std::string_view(" \t:#.-=").find(c) != std::string_view::npos; }

GluedWord phone_word_glued_before(std::string_view text, std::size_t pos) {
  std::size_t end = pos;
  // One "_" directly before `pos` is stepped over, so "mobile_010" is read like "mobile010".
  if (end > 0 && text[end - 1] == '_') --end;
  std::size_t start = end;
  while (start > 0 && end - start < 6 && ascii_letter(text[start - 1])) --start;
  // A letter, digit or "_" before the run means the letters are the tail of a longer word. So
  // "xTEL010" gives None, and a seven-letter run stops one letter short and fails here too.
  if (start == end || (start > 0 && ascii_word_byte(text[start - 1]))) return GluedWord::None;
  const std::size_t length = end - start;
  // The whole run must equal the word: for "TEL010" at 3, the run is "TEL", its length is 3, and
  // "tel" matches.
  auto is = [&](std::string_view word) { return word.size() == length && word_at(text, start, word); };
  if (std::any_of(std::begin(kGluedPhoneWords), std::end(kGluedPhoneWords), is)) return GluedWord::Word;
  if (std::any_of(std::begin(kGluedPhoneAbbreviations), std::end(kGluedPhoneAbbreviations), is))
    return GluedWord::Abbreviation;
  return GluedWord::None;
}

std::size_t word_ending_at(std::string_view text, std::size_t end, WordList words, std::size_t limit) {
  if (end == 0) return 0;
  const char last = lower(text[end - 1]);
  for (std::string_view word : words) {
    // The last byte is compared first. The test `end < limit + word.size()` drops words that would
    // begin before `limit` and keeps `end - word.size()` from wrapping.
    if (word.back() != last || end < limit + word.size() || !word_at(text, end - word.size(), word)) continue;
    const std::size_t start = end - word.size();
    if (ascii_letter(word.front()) && start > 0 && ascii_letter(text[start - 1])) continue;
    // The first word in list order that fits wins, not the longest.
    return word.size();
  }
  return 0;
}

}  // namespace orvik_runtime::privacy::detectors::number_words
