// The words and marks the numeric detectors read around digits, each list
// written once with the role it plays beside a number. Word lists are in
// lower case; ASCII letters of the text compare in either case. Pure
// functions of a valid UTF-8 text; none fails.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace orvik_runtime::privacy::detectors::number_words {

using WordList = std::span<const std::string_view>;

// An ASCII letter; with the digits and "_", the bytes of an ASCII word.
inline bool ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline bool ascii_word_byte(char c) { return ascii_letter(c) || (c >= '0' && c <= '9') || c == '_'; }

// Area codes: "02", "031" to "064" as the telephone network numbers them,
// and the mobile prefix "010"; a service number's prefix: 15xx, 16xx, 18xx.
bool is_area_code(std::string_view group);
bool is_three_digit_area_code(std::string_view group);
bool is_service_prefix(std::string_view group);

// Units and endings. A figure carries a unit glued after it ("3층", "3500원",
// "12%", "5kg"), a currency or counter word one blank after it ("3500 won",
// "3 건"), or a currency sign right before it ("$1200", "₩3000"). Any other
// syllable glued after it is an ending, which sets nothing apart: "인"
// (persons) is no unit, as it begins an ending far more often ("4323인데").
bool unit_glued_after(std::string_view text, std::size_t figure_end);
bool unit_word_after(std::string_view text, std::size_t figure_end);
bool currency_sign_before(std::string_view text, std::size_t figure_start);

// Words that say what the figures after them count ("수", "건수", "실적").
bool is_counting_noun(std::string_view word);

// What may stand between a word of a kind and the row it labels: blanks,
// tabs and these marks; a number word ("번호", "no", "number"); a count of
// one to three digits with a counter glued to it ("2장"); and a particle
// glued to the word ("카드는").
bool mark_between_label_and_row(char c);
inline constexpr std::string_view kNumberWords[] = {"번호", "number", "no"};
inline constexpr std::string_view kCounters[] = {"장", "개", "건", "매"};
inline constexpr std::string_view kLabelParticles[] = {"는", "은", "이", "가"};

// Words of a kind that label a row of its values; a telephone number's
// lack "번호", which "카드번호", "계좌번호" and "주문번호" hold too.
inline constexpr std::string_view kPhoneKindWords[] = {"전화",   "휴대폰", "핸드폰", "연락처", "대표번호",
                                                       "mobile", "phone",  "tel",   "contact"};
inline constexpr std::string_view kCardKindWords[] = {"카드",   "card", "결제", "아멕스", "visa", "master",
                                                      "신한",   "국민", "kb",   "현대",   "롯데", "전북은행"};

// The word of a telephone number's kind glued before `pos`, with or
// without "_", that is a word of its own ("TEL010-...", "mobile_010..."),
// or an abbreviation of a letter or two that begins model codes as often
// ("T2024-1231", "HP1588-1234").
enum class GluedWord { None, Word, Abbreviation };
GluedWord phone_word_glued_before(std::string_view text, std::size_t pos);

// The length of a word of `words` ending at `end` and beginning at or after
// `limit`, an ASCII one not glued after a letter ("discard"); 0 if none.
std::size_t word_ending_at(std::string_view text, std::size_t end, WordList words, std::size_t limit = 0);

}  // namespace orvik_runtime::privacy::detectors::number_words
