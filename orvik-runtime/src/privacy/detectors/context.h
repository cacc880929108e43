// Context rules shared by the detectors: words shortly before or after a
// match, a Korean name extended to the left, matches glued to neighbouring
// letters or digits, Korean particles after a token, and matches inside a
// UUID. Pure functions of a valid UTF-8 text and byte positions on character
// boundaries; none fails.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "privacy/aho_corasick.h"
#include "privacy/unicode_regex.h"

namespace orvik_runtime::privacy::detectors::context {

using WordList = std::span<const std::string_view>;

// Window size of the context searches, in bytes.
inline constexpr std::size_t kContextWindow = 48;

// Some word occurs (Unicode lower case on both sides) in the 48 bytes before
// `pos` (window start moved forward to a character boundary).
bool has_near_context(std::string_view text, std::size_t pos, WordList words);
// The same in the 48 bytes after `pos` (window end moved back to a boundary).
bool has_following_context(std::string_view text, std::size_t pos, WordList words);

// The windows themselves (not lower-cased).
std::string_view near_window(std::string_view text, std::size_t pos);
std::string_view following_window(std::string_view text, std::size_t pos);

// The lower-cased windows that the two functions above search, for callers
// that test several word lists at one position.
std::string near_window_lower(std::string_view text, std::size_t pos);
std::string following_window_lower(std::string_view text, std::size_t pos);
// A byte of a letter: an ASCII letter, or any byte of a character beyond
// ASCII (a Hangul syllable's, for one).
inline bool letter_byte(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b >= 0x80 || (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z');
}

// Some character of `s` is a letter. A window without one holds no word of
// the lists.
bool holds_a_letter(std::string_view s);

// Every word of the list is in lower case already (lowering leaves it as
// it is).
bool all_lower_case(WordList words);

// Some word (lower-cased) occurs in an already lower-cased window. With
// `words_lower_case` (all_lower_case(words) holds, as the caller has made
// sure once), the words are searched as they stand.
bool window_contains_any(std::string_view lowered_window, WordList words, bool words_lower_case = false);

// The same for a list asked about for every candidate (none of its words
// empty): its words, lowered, are found in one pass over the window by an
// automaton built once.
class WordSearch {
 public:
  explicit WordSearch(WordList words);
  bool occurs_in(std::string_view lowered_window) const;

 private:
  AhoCorasick automaton_;
};

// Some word occurs in an already lower-cased window, which ends where
// `candidate` (a candidate's text) begins, and labels it. A word followed
// within its next two words by one that says what figures count ("수",
// "건수", "실적", "count", ...: "카드 승인 건수", "계좌 수") labels nothing
// in the count right after that phrase: figures of one length, one blank
// apart, with only blanks and marks (or figures like them) before them. It
// labels a value further on ("전화 통화 건수 12건, 문의 070-1234-5678"),
// such as one after "-ㄹ 수 있다" ("can": "전화 주실 수 있나요? 010-…"), and
// one whose join goes on past the count ("건수: 3-010-1234-5678").
bool window_labels_any(std::string_view lowered_window, WordList words, std::string_view candidate,
                       bool words_lower_case = false);
// The same in the 48 bytes before the candidate `span`.
bool has_near_label(std::string_view text, Span span, WordList words, bool words_lower_case = false);

// `pos` moved left over at most ten Hangul syllables directly before it.
std::size_t extend_hangul_name_left(std::string_view text, std::size_t pos);

// Neither the character before `start` nor the one at `end` is an ASCII digit.
bool digit_boundaries_are_safe(std::string_view text, std::size_t start, std::size_t end);

// The span is a separate token, possibly followed by one of the seventeen
// Korean particle syllables.
bool token_with_josa_boundaries_are_safe(std::string_view text, std::size_t start,
                                         std::size_t end);

// Neither neighbour is an ASCII letter, digit or "_".
bool ascii_identifier_boundaries_are_safe(std::string_view text, std::size_t start,
                                          std::size_t end);

// The span lies inside a canonical version-4 UUID.
bool inside_canonical_uuid(std::string_view text, std::size_t start, std::size_t end);

// ASCII `digits` (count `digit_count`) have the shape of a Korean telephone
// number.
bool korean_phone_candidate(std::string_view digits, std::size_t digit_count);

// Unicode lower case of UTF-8 text (full mappings, e.g. U+0130 -> "i̇").
std::string unicode_lower(std::string_view text);

}  // namespace orvik_runtime::privacy::detectors::context
