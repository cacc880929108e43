#include "privacy/detectors/context.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "common/utf8.h"
#include "privacy/detectors/number_words.h"
#include "privacy/unicode_regex.h"

namespace orvik_runtime::privacy::detectors::context {
namespace {

using namespace std::string_view_literals;

constexpr std::array kJosa{"가"sv, "과"sv, "까"sv, "께"sv, "는"sv, "도"sv, "랑"sv, "로"sv, "를"sv,
                           "에"sv, "와"sv, "으"sv, "은"sv, "을"sv, "의"sv, "이"sv, "한"sv};

bool is_ascii_digit(char32_t c) { return c >= '0' && c <= '9'; }
bool is_ascii_letter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_hex(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Most context words are lower-case English or Hangul, which lower-casing
// leaves alone; only the others need a lowered copy. Read byte by byte: the
// word lists are searched for every candidate match.
bool needs_lowering(std::string_view word) {
  for (std::size_t i = 0; i < word.size();) {
    const unsigned char b = static_cast<unsigned char>(word[i]);
    if (b < 0x80) {
      if (b >= 'A' && b <= 'Z') return true;
      ++i;
      continue;
    }
    // A Hangul syllable is three bytes, EA..ED then two continuation bytes.
    // Anything else is lowered, which is merely slower when it has no case.
    if (b < 0xEA || b > 0xED || i + 2 >= word.size()) return true;
    const unsigned char b1 = static_cast<unsigned char>(word[i + 1]);
    const unsigned char b2 = static_cast<unsigned char>(word[i + 2]);
    if ((b1 & 0xC0) != 0x80 || (b2 & 0xC0) != 0x80) return true;
    const char32_t c = (char32_t{b & 0x0Fu} << 12) | (char32_t{b1 & 0x3Fu} << 6) | (b2 & 0x3Fu);
    if (!is_hangul_syllable(c)) return true;
    i += 3;
  }
  return false;
}

// Where `word` first occurs in `window` at or after `from`, or npos. Most
// words are Hangul, and the first byte of a syllable is shared by a quarter
// of all syllables while its third byte is shared by one in sixty-four:
// candidates are found by the third byte.
std::size_t find_word(std::string_view window, std::string_view word, std::size_t from = 0) {
  if (word.size() < 3) return window.find(word, from);
  if (word.size() > window.size()) return std::string_view::npos;
  const char key = word[2];
  const std::size_t last = window.size() - word.size();  // last possible start
  for (std::size_t i = from; i <= last;) {
    const void* hit = std::memchr(window.data() + i + 2, key, last - i + 1);
    if (hit == nullptr) return std::string_view::npos;
    const std::size_t start = static_cast<std::size_t>(static_cast<const char*>(hit) - window.data()) - 2;
    if (std::memcmp(window.data() + start, word.data(), word.size()) == 0) return start;
    i = start + 1;
  }
  return std::string_view::npos;
}

bool contains(std::string_view window, std::string_view word) {
  return find_word(window, word) != std::string_view::npos;
}

}  // namespace

bool holds_a_letter(std::string_view s) { return std::any_of(s.begin(), s.end(), letter_byte); }

namespace {

// A window of figures, blanks and marks holds none of the words when each
// has a letter: asked first, as numbers among numbers are searched often.
bool holds_none_of(std::string_view window, WordList words) {
  if (holds_a_letter(window)) return false;
  // Words begin with a letter, which answers for each at its first byte.
  return std::all_of(words.begin(), words.end(), [](std::string_view word) {
    return !word.empty() && (letter_byte(word.front()) || holds_a_letter(word));
  });
}

// Lowered windows are built in one buffer per thread instead of a new
// string per question.
bool lowered_contains_any(std::string_view window, WordList words) {
  if (holds_none_of(window, words)) return false;
  thread_local std::string lowered;
  to_lower_unicode_into(window, lowered);
  return window_contains_any(lowered, words);
}

bool is_canonical_uuid_v4(std::string_view s) {
  if (s.size() != 36) return false;
  for (std::size_t i = 0; i < 36; ++i) {
    bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash ? s[i] != '-' : !is_hex(s[i])) return false;
  }
  char v = s[14], variant = s[19];
  return v == '4' && (variant == '8' || variant == '9' || variant == 'a' || variant == 'b' ||
                      variant == 'A' || variant == 'B');
}

}  // namespace

std::string_view near_window(std::string_view text, std::size_t pos) {
  pos = std::min(pos, text.size());
  std::size_t a = pos < kContextWindow ? 0 : pos - kContextWindow;
  while (a < pos && !common::is_char_boundary(text, a)) ++a;
  return text.substr(a, pos - a);
}

std::string_view following_window(std::string_view text, std::size_t pos) {
  pos = std::min(pos, text.size());
  std::size_t b = std::min(pos + kContextWindow, text.size());
  while (b > pos && !common::is_char_boundary(text, b)) --b;
  return text.substr(pos, b - pos);
}

std::string unicode_lower(std::string_view text) { return to_lower_unicode(text); }

bool all_lower_case(WordList words) { return std::none_of(words.begin(), words.end(), needs_lowering); }

bool window_contains_any(std::string_view lowered, WordList words, bool words_lower_case) {
  if (lowered.empty()) return false;
  for (std::string_view w : words) {
    if (!words_lower_case && needs_lowering(w)) {
      if (contains(lowered, unicode_lower(w))) return true;
    } else if (contains(lowered, w)) {
      return true;
    }
  }
  return false;
}

namespace {

std::vector<std::string> lowered_words(WordList words) {
  std::vector<std::string> lowered;
  lowered.reserve(words.size());
  for (std::string_view w : words) lowered.push_back(unicode_lower(w));
  return lowered;
}

}  // namespace

WordSearch::WordSearch(WordList words) : automaton_(std::span<const std::string>(lowered_words(words))) {}

bool WordSearch::occurs_in(std::string_view lowered_window) const {
  bool found = false;
  automaton_.for_each_overlapping(lowered_window, [&](const LiteralMatch&) { found = true; });
  return found;
}

namespace {

// The word of `window` starting at `*pos` after any marks and blanks, or an
// empty one when a digit or the window's end comes first; `*pos` moves past
// it.
std::string_view next_word(std::string_view window, std::size_t* pos) {
  std::size_t p = *pos;
  while (p < window.size() && !letter_byte(window[p]) && !is_ascii_digit(static_cast<unsigned char>(window[p]))) ++p;
  const std::size_t start = p;
  while (p < window.size() && letter_byte(window[p])) ++p;
  *pos = p;
  return window.substr(start, p - start);
}

// Where the counting phrase that the occurrence of a word ending at `end`
// begins ends: after a counting noun within its next two words, and a
// counter in brackets glued to it ("실적(건)"); npos when none follows.
std::size_t counting_phrase_end(std::string_view window, std::size_t end) {
  std::size_t p = end;
  for (int i = 0; i < 2; ++i) {
    const std::string_view word = next_word(window, &p);
    if (word.empty()) return std::string_view::npos;
    if (number_words::is_counting_noun(word)) {
      if (p < window.size() && window[p] == '(') {
        const std::size_t close = window.find(')', p);
        if (close != std::string_view::npos && close > p + 1 &&
            std::all_of(window.begin() + static_cast<std::ptrdiff_t>(p + 1),
                        window.begin() + static_cast<std::ptrdiff_t>(close), letter_byte))
          p = close + 1;
      }
      return p;
    }
  }
  return std::string_view::npos;
}

// `a` and `b` are written alike: as long, with digits where digits stand
// and the same marks elsewhere.
bool written_alike(std::string_view a, std::string_view b) {
  if (a.size() != b.size() || a.empty()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const bool digit = is_ascii_digit(static_cast<unsigned char>(a[i]));
    if (digit ? !is_ascii_digit(static_cast<unsigned char>(b[i])) : a[i] != b[i]) return false;
  }
  return true;
}

bool all_digits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return is_ascii_digit(static_cast<unsigned char>(c)); });
}

// `candidate`, after `tail` (what stands between a counting phrase and
// it), is the count: figures of one length, one blank apart, with only
// blanks and marks, or figures like them, between the phrase and it. A
// value further on, after a word or a figure written otherwise ("12건, 문의
// 070-1234-5678", "12 070-1234-5678"), is not; nor one after "수" that
// means "can" ("주실 수 있나요? 070-4567-8901"), which a word ("있", "없")
// always follows; nor a candidate whose join says that it goes on past the
// count ("3-010-1234-5678", "3 4001-6093").
bool is_the_count(std::string_view tail, std::string_view candidate) {
  while (!candidate.empty() && (candidate.back() == ' ' || candidate.back() == '-')) candidate.remove_suffix(1);
  const std::string_view unit = candidate.substr(0, std::min(candidate.find(' '), candidate.size()));
  if (!all_digits(unit)) return false;
  for (std::size_t p = unit.size(); p < candidate.size(); p += 1 + unit.size())
    if (candidate[p] != ' ' || !all_digits(candidate.substr(p + 1, unit.size())) ||
        (p + 1 + unit.size() < candidate.size() && candidate[p + 1 + unit.size()] != ' '))
      return false;
  std::size_t p = 0;
  while (p < tail.size() && !letter_byte(tail[p]) && !is_ascii_digit(static_cast<unsigned char>(tail[p]))) ++p;
  while (p < tail.size()) {
    const std::size_t blank = tail.find(' ', p);
    if (blank == std::string_view::npos || !written_alike(tail.substr(p, blank - p), unit)) return false;
    p = blank + 1;
  }
  return true;
}

}  // namespace

bool window_labels_any(std::string_view lowered, WordList words, std::string_view candidate,
                       bool words_lower_case) {
  if (lowered.empty()) return false;
  thread_local std::string lowered_word;
  for (std::string_view w : words) {
    std::string_view word = w;
    if (!words_lower_case && needs_lowering(w)) {
      lowered_word = unicode_lower(w);
      word = lowered_word;
    }
    for (std::size_t at = find_word(lowered, word); at != std::string_view::npos;
         at = find_word(lowered, word, at + 1)) {
      const std::size_t phrase_end = counting_phrase_end(lowered, at + word.size());
      if (phrase_end == std::string_view::npos || !is_the_count(lowered.substr(phrase_end), candidate))
        return true;
    }
  }
  return false;
}

bool has_near_label(std::string_view text, Span span, WordList words, bool words_lower_case) {
  const std::string_view window = near_window(text, span.start);
  if (holds_none_of(window, words)) return false;
  thread_local std::string lowered;
  to_lower_unicode_into(window, lowered);
  return window_labels_any(lowered, words, text.substr(span.start, span.size()), words_lower_case);
}

std::string near_window_lower(std::string_view text, std::size_t pos) {
  return unicode_lower(near_window(text, pos));
}

std::string following_window_lower(std::string_view text, std::size_t pos) {
  return unicode_lower(following_window(text, pos));
}

bool has_near_context(std::string_view text, std::size_t pos, WordList words) {
  return lowered_contains_any(near_window(text, pos), words);
}

bool has_following_context(std::string_view text, std::size_t pos, WordList words) {
  return lowered_contains_any(following_window(text, pos), words);
}

std::size_t extend_hangul_name_left(std::string_view text, std::size_t pos) {
  std::size_t p = pos;
  for (int count = 0; count < 10 && p > 0; ++count) {
    std::size_t q = prev_boundary(text, p);
    if (!is_hangul_syllable(common::decode_utf8(text, q).code_point)) break;
    p = q;
  }
  return p;
}

bool digit_boundaries_are_safe(std::string_view text, std::size_t start, std::size_t end) {
  if (start > 0 && is_ascii_digit(char_before(text, start))) return false;
  if (end < text.size() && is_ascii_digit(char_at(text, end))) return false;
  return true;
}

bool token_with_josa_boundaries_are_safe(std::string_view text, std::size_t start,
                                         std::size_t end) {
  auto glue = [](char32_t c) { return is_hangul_syllable(c) || is_ascii_digit(c) || is_ascii_letter(c); };
  if (start > 0 && glue(char_before(text, start))) return false;
  if (end >= text.size()) return true;
  char32_t next = char_at(text, end);
  if (!glue(next)) return true;
  std::string_view ch = text.substr(end, next_boundary(text, end) - end);
  for (std::string_view j : kJosa)
    if (j == ch) return true;
  return false;
}

bool ascii_identifier_boundaries_are_safe(std::string_view text, std::size_t start,
                                          std::size_t end) {
  auto ident = [](char32_t c) { return is_ascii_letter(c) || is_ascii_digit(c) || c == '_'; };
  if (start > 0 && ident(char_before(text, start))) return false;
  if (end < text.size() && ident(char_at(text, end))) return false;
  return true;
}

bool inside_canonical_uuid(std::string_view text, std::size_t start, std::size_t end) {
  if (end < start || end - start > 36) return false;
  // A UUID holds only hexadecimal digits and hyphens, and so must the span.
  for (std::size_t i = start; i < end; ++i)
    if (!is_hex(text[i]) && text[i] != '-') return false;
  std::size_t first = end >= 36 ? end - 36 : 0;
  for (std::size_t i = first; i <= start; ++i) {
    if (i + 36 > text.size()) break;
    // Its hyphens first: at most places one is missing.
    if (text[i + 8] != '-' || text[i + 13] != '-' || text[i + 18] != '-' || text[i + 23] != '-') continue;
    if (!common::is_char_boundary(text, i) || !common::is_char_boundary(text, i + 36)) continue;
    if (is_canonical_uuid_v4(text.substr(i, 36))) return true;
  }
  return false;
}

bool korean_phone_candidate(std::string_view d, std::size_t n) {
  if (d.starts_with("02") && n != 8 && n <= 10) return true;
  if (number_words::is_three_digit_area_code(d.substr(0, 3))) return n != 8 && n < 12;
  if (d.starts_with("010")) return n == 11;
  return false;
}

}  // namespace orvik_runtime::privacy::detectors::context
