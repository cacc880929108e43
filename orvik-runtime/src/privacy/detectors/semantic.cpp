/*
 * Runs the opt-in detectors for personal attributes written as phrases. Each step walks the
 * matches of one or more patterns, drops a match when its neighbouring characters or nearby words
 * show it is part of something else, and appends the rest to `out` through `push`.
 * `detect_semantic` checks the policy once per rule and calls the steps in a fixed order, all
 * appending to the same vector, so overlapping results can appear and are not removed here. The
 * date-of-birth step shares one `LineFactsCache` across its matches, and that cache expects its
 * lookups in text order.
 */
#include "privacy/detectors/semantic.h"

#include <array>
#include <cstdint>

#include "privacy/detectors/context.h"
#include "privacy/patterns_semantic.h"
#include "privacy/unicode_regex.h"

namespace orvik_runtime::privacy::detectors::semantic {
namespace {

using namespace std::string_view_literals;
using namespace patterns_semantic;
using context::digit_boundaries_are_safe;
using context::has_following_context;
using context::has_near_context;
using context::token_with_josa_boundaries_are_safe;
using lexicon_scan::LexiconClass;

// When one of these words follows a blood-type match, the match is dropped;
// `has_following_context` does the check.
constexpr std::array kBloodTypeExclusions{"간염"sv, "독감"sv, "인플루엔자"sv, "태"sv, "식으로"sv, "식의"sv};
// Evidence that a number with a weight unit is a body weight; one of these words before or after
// the match is enough, or a value that `plausible_body_weight` accepts.
constexpr std::array kWeightWords{"몸무게"sv, "체중"sv, "체지방"sv, "감량"sv, "다이어트"sv,
                                  "몸"sv,     "살이"sv, "살을"sv,   "비만"sv};
// Words that, after the white space following an age, show a gap, a limit or a range rather than a
// person's age, as in "20세 이상". They are compared as prefixes, so "넘" also covers any longer word
// that begins with it.
constexpr std::array kAgeContinuations{"차"sv, "터울"sv, "미만"sv, "이상"sv,
                                       "이하"sv, "넘"sv, "부터"sv, "제한"sv};
// A date counts as a birth date when one of these words stands near it or follows it.
constexpr std::array kBirthWords{"생일"sv, "생년월일"sv, "생년"sv, "태어"sv, "출생"sv, "생이"sv, "생인"sv};
// A line holding any of these words is treated as a document's line, and `record_line_sign`
// refuses it.
constexpr std::array kDocumentWords{"작성"sv, "주최"sv, "담당"sv, "기자"sv, "승인"sv, "보도"sv, "회의"sv,
                                    "마감"sv, "일자"sv, "등록"sv, "게시"sv, "발행"sv, "접수"sv, "결재"sv,
                                    "발신"sv, "수신"sv, "기준"sv, "시행"sv, "만료"sv};
// A five-digit match counts as a postal code only when one of these words is near it.
constexpr std::array kPostalWords{"우편번호"sv, "우편"sv, "zip"sv, "postal"sv};
// Compared as exact byte prefixes by `followed_by_unit`, so "cm" also matches the start of any
// longer word that begins with it.
constexpr std::array kUnits{"cm"sv, "kg"sv, "센티"sv, "센치"sv, "킬로"sv};

// Both helpers accept only ASCII: digits and letters from other scripts give false.
bool is_ascii_digit(char32_t c) { return c >= '0' && c <= '9'; }
bool is_ascii_letter(char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Every rule built here is marked Builtin; the arguments follow the field order of
// `DetectionRule`.
DetectionRule rule(std::string_view id, std::uint64_t max_len, std::uint16_t priority, bool reversible,
                   std::uint8_t confidence) {
  return DetectionRule{std::string(id), max_len, priority, reversible, RuleSource::Builtin, confidence};
}

// A reversible rule tokenizes and any other rule redacts. For example, the url rule (reversible)
// gives Tokenize, while the plate rule (not reversible) gives Redact.
void push(std::vector<DetectorResult>& out, const DetectionRule& r, EntityType entity, std::size_t s,
          std::size_t e) {
  out.push_back(DetectorResult{r, s, e, r.reversible ? ReplacementAction::Tokenize : ReplacementAction::Redact,
                               entity});
}

// Advances one whole code point at a time and returns `text.size()` when only white space remains.
std::size_t skip_white_space(std::string_view text, std::size_t pos) {
  while (pos < text.size() && is_white_space(char_at(text, pos))) pos = next_boundary(text, pos);
  return pos;
}

// Both helpers compare raw bytes and return false for an empty word list.
bool starts_with_any(std::string_view text, std::span<const std::string_view> words) {
  for (std::string_view w : words)
    if (text.starts_with(w)) return true;
  return false;
}

bool contains_any(std::string_view text, std::span<const std::string_view> words) {
  for (std::string_view w : words)
    if (text.find(w) != std::string_view::npos) return true;
  return false;
}

// Punctuation that prose leaves after an address. The caller looks up only ASCII characters here.
bool is_url_trailing_mark(char32_t c) {
  return std::u32string_view(U"!\"'),.:;>?]}").find(c) != std::u32string_view::npos;
}

// Pipe, comma, U+00B7 and U+318D.
bool is_record_separator(char32_t c) { return c == U'|' || c == U'\u00B7' || c == U'\u318D' || c == U','; }

void detect_urls(std::string_view text, std::vector<DetectorResult>& out) {
  const DetectionRule r = rule("builtin.url", 256, 500, true, 90);
  // Only the span of the whole match is needed, so capture groups are not filled.
  for (RegexMatches it(url_re(), text, 0, RegexMatches::Groups::WholeMatchOnly); it.next();) {
    const Span m = url_span(text, it.match().span());
    std::size_t s = m.start, e = m.end;
    // `url_span` may leave nothing of the raw match.
    if (s >= e) continue;
    while (e > s) {
      char32_t c = char_before(text, e);
      if (c < 0x80 && is_url_trailing_mark(c)) {
        e -= 1;
      } else if (is_hangul_syllable(c)) {
        // A Hangul syllable is three bytes in UTF-8.
        e -= 3;
      } else {
        break;
      }
    }
    // A match made only of trimmed characters is dropped.
    if (s < e) push(out, r, EntityType::Url, s, e);
  }
}

void detect_ipv4(std::string_view text, std::vector<DetectorResult>& out) {
  const DetectionRule r = rule("builtin.ip_address", 40, 500, true, 90);
  auto glued = [](char32_t c) { return is_ascii_digit(c) || is_ascii_letter(c) || c == U'.'; };
  for (RegexMatches it(ipv4_re(), text); it.next();) {
    Span m = it.match().span();
    if (m.start > 0 && glued(char_before(text, m.start))) continue;
    if (m.end < text.size() && glued(char_at(text, m.end))) continue;
    push(out, r, EntityType::IpAddress, m.start, m.end);
  }
}

void detect_plates(std::string_view text, std::vector<DetectorResult>& out) {
  // The only rule in this file with priority 900 and no reversal, so plates are redacted and rank
  // above the 500-priority rules.
  const DetectionRule r = rule("builtin.kr_vehicle_plate", 16, 900, false, 90);
  for (RegexMatches it(kr_vehicle_plate_re(), text); it.next();) {
    Span m = it.match().span();
    if (digit_boundaries_are_safe(text, m.start, m.end)) push(out, r, EntityType::KrVehiclePlate, m.start, m.end);
  }
}

void detect_blood_types(std::string_view text, std::vector<DetectorResult>& out) {
  const DetectionRule r = rule("builtin.blood_type", 12, 500, true, 85);
  for (RegexMatches it(blood_type_re(), text); it.next();) {
    Span m = it.match().span();
    // The `m.start > 0` test keeps `char_before` from reading before the start of the text. A
    // letter, digit or Hangul syllable right before the match means the match is the tail of a
    // word.
    if (m.start > 0) {
      char32_t c = char_before(text, m.start);
      if (is_ascii_digit(c) || is_ascii_letter(c) || is_hangul_syllable(c)) continue;
    }
    if (has_following_context(text, m.end, kBloodTypeExclusions)) continue;
    push(out, r, EntityType::BloodType, m.start, m.end);
  }
}

// The anchored form ("키 175", "몸무게 70") reports the value alone, unless a
// unit follows, which the unit pattern has already reported.
void detect_anchored_value(std::string_view text, const UnicodeRegex& re, const DetectionRule& r,
                           EntityType entity, std::vector<DetectorResult>& out) {
  for (RegexMatches it(re, text); it.next();) {
    // Only the number is reported; the anchor word stays in the text.
    Span v = it.match().group("value");
    if (!v.matched()) continue;
    if (digit_boundaries_are_safe(text, v.start, v.end) && !followed_by_unit(text, v.end))
      push(out, r, entity, v.start, v.end);
  }
}

// The unit form reports the whole match, number and unit; the anchored form reports the value
// alone.
void detect_heights(std::string_view text, std::vector<DetectorResult>& out) {
  const DetectionRule r = rule("builtin.kr_height", 16, 500, true, 85);
  for (RegexMatches it(kr_height_unit_re(), text); it.next();) {
    Span m = it.match().span();
    if (digit_boundaries_are_safe(text, m.start, m.end)) push(out, r, EntityType::Height, m.start, m.end);
  }
  detect_anchored_value(text, kr_height_anchored_re(), r, EntityType::Height, out);
}

void detect_weights(std::string_view text, std::vector<DetectorResult>& out) {
  const DetectionRule r = rule("builtin.kr_weight", 16, 500, true, 85);
  for (RegexMatches it(kr_weight_unit_re(), text); it.next();) {
    Span m = it.match().span();
    // A unit alone is weak evidence. "70kg" passes on its value (35..150); "500kg" passes only
    // with a weight word before it or after it.
    bool evidence = has_near_context(text, m.start, kWeightWords) ||
                    plausible_body_weight(text.substr(m.start, m.size())) ||
                    has_following_context(text, m.end, kWeightWords);
    if (evidence && digit_boundaries_are_safe(text, m.start, m.end))
      push(out, r, EntityType::Weight, m.start, m.end);
  }
  detect_anchored_value(text, kr_weight_anchored_re(), r, EntityType::Weight, out);
}

void detect_ages(std::string_view text, std::vector<DetectorResult>& out) {
  const DetectionRule r = kr_age_rule();
  static constexpr std::u32string_view kAfterSe = U"기대금율트션";  // 세기, 세대, 세금 ...
  static constexpr std::u32string_view kAfterSal = U"구림결색";     // 살구, 살림 ...
  for (RegexMatches it(kr_age_digit_re(), text); it.next();) {
    Span m = it.match().span();
    if (!digit_boundaries_are_safe(text, m.start, m.end)) continue;
    std::string_view matched = text.substr(m.start, m.size());
    std::uint32_t value = 0;
    bool any_digit = false;
    // Reads every ASCII digit in the match as one number, skipping the other characters.
    for (char c : matched) {
      if (c >= '0' && c <= '9') {
        any_digit = true;
        value = value * 10 + static_cast<std::uint32_t>(c - '0');
        if (value > 1000) break;  // at most three digits; stays far from overflow
      }
    }
    // A match with no digits, or any age above 130, is not a person's age.
    if (!any_digit || value > 130) continue;
    // A following syllable can turn the unit into part of another word. For example, "20세기" is
    // rejected because "기" is in `kAfterSe`.
    if (m.end < text.size()) {
      char32_t next = char_at(text, m.end);
      if (matched.ends_with("세") && kAfterSe.find(next) != kAfterSe.npos) continue;
      if (matched.ends_with("살") && kAfterSal.find(next) != kAfterSal.npos) continue;
    }
    // For example, in "3살 차" the word "차" follows after the space, so the match is dropped.
    if (starts_with_any(text.substr(skip_white_space(text, m.end)), kAgeContinuations)) continue;
    push(out, r, EntityType::Age, m.start, m.end);
  }
  // The word form needs only safe boundaries, allowing a josa after it.
  for (RegexMatches it(kr_age_word_re(), text); it.next();) {
    Span m = it.match().span();
    if (token_with_josa_boundaries_are_safe(text, m.start, m.end)) push(out, r, EntityType::Age, m.start, m.end);
  }
}

// What a record line needs of the line a date stands on: the line runs
// from the start of the line where the date begins to the first line break
// at or after the date's end.
struct LineFacts {
  std::size_t start = 0;
  std::size_t end = 0;  // the line break or the end of the text
  bool document = false;  // holds a word of a document's date
  bool contact = false;   // holds "@" or "010"
};

// The line starts after the last line break before `s`, or at 0. For example, in "a\nb 1990" with
// `s` at 4, the break found is at 1 and the line starts at 2.
LineFacts line_facts(std::string_view text, std::size_t s, std::size_t e) {
  LineFacts f;
  const std::size_t nl = s == 0 ? std::string_view::npos : text.rfind('\n', s - 1);
  f.start = nl == std::string_view::npos ? 0 : nl + 1;
  // The search runs from the date's end, so a date that crosses a break takes in both lines.
  f.end = text.find('\n', e);
  if (f.end == std::string_view::npos) f.end = text.size();
  const std::string_view line = text.substr(f.start, f.end - f.start);
  f.document = contains_any(line, kDocumentWords);
  f.contact = line.find('@') != std::string_view::npos || line.find("010") != std::string_view::npos;
  return f;
}

// The facts of each line are looked up once: a line holding many dates
// would otherwise be searched again for every date on it, which takes time
// growing with the square of the line's length.
class LineFactsCache {
 public:
  explicit LineFactsCache(std::string_view text) : text_(text) {}

  // Dates are asked for in text order.
  LineFacts at(std::size_t s, std::size_t e) {
    // A date that spans a line break (its blanks may be line breaks) joins
    // two lines; such a line is not kept.
    if (text_.substr(s, e - s).find('\n') != std::string_view::npos) return line_facts(text_, s, e);
    // A date lying inside the cached line is on that same line, because the cached range holds no
    // break before its end. A date outside it gets fresh facts; an earlier date is still answered
    // correctly, just without reuse.
    if (!valid_ || s < facts_.start || e > facts_.end) {
      facts_ = line_facts(text_, s, e);
      valid_ = true;
    }
    return facts_;
  }

 private:
  std::string_view text_;
  LineFacts facts_;
  // False until the first lookup fills `facts_`.
  bool valid_ = false;
};

// A line such as a name or a separator, then the date, then a mobile number
// or an e-mail address: a record of a person, not a document date.
bool record_line_sign(std::string_view text, std::size_t s, std::size_t e, LineFactsCache& lines) {
  const LineFacts line = lines.at(s, e);
  // A line with a document word is never a record, even when it holds a contact.
  if (line.document) return false;
  // `prefix` is what stands on the line before the date, with spaces and tabs trimmed off its end.
  std::string_view prefix = text.substr(line.start, s - line.start);
  while (!prefix.empty() && (prefix.back() == ' ' || prefix.back() == '\t')) prefix.remove_suffix(1);
  // The date must follow either two or three Hangul syllables, or a separator. For example, the
  // prefix "이름 |" ends with "|", so it counts.
  bool named = ends_with_korean_name(prefix) ||
               (!prefix.empty() && is_record_separator(char_before(prefix, prefix.size())));
  if (!named) return false;
  return line.contact;
}

// Needs at least one of these signs: a "생" suffix, a full year-month date, a birth word near or
// after the date, or the record-line shape. `record_line_sign` runs last, and only when the others
// fail; the cached line lookups still come in text order.
void detect_dates_of_birth(std::string_view text, std::vector<DetectorResult>& out) {
  const DetectionRule r = rule("builtin.date_of_birth", 24, 500, true, 75);
  LineFactsCache lines(text);
  for (RegexMatches it(date_of_birth_re(), text); it.next();) {
    Span m = it.match().span();
    if (!digit_boundaries_are_safe(text, m.start, m.end)) continue;
    std::string_view matched = text.substr(m.start, m.size());
    // A match ending in "생", such as "90년생", counts by itself.
    bool suffix = matched.size() >= 3 && matched.ends_with("생");
    // For example, "1990년 5월" starts with "19" and holds both "년" and "월".
    bool full_date = (matched.starts_with("19") || matched.starts_with("20")) &&
                     matched.find("년") != std::string_view::npos &&
                     matched.find("월") != std::string_view::npos;
    if (suffix || full_date || has_near_context(text, m.start, kBirthWords) ||
        has_following_context(text, m.end, kBirthWords) || record_line_sign(text, m.start, m.end, lines))
      push(out, r, EntityType::DateOfBirth, m.start, m.end);
  }
}

// Reports pattern matches and the lexicon hits of class MilitaryUnit, both under the same boundary
// check. The same span may be pushed twice when both sources find it.
void detect_military_units(std::string_view text, const lexicon_scan::LexiconHits& hits,
                           std::vector<DetectorResult>& out) {
  const DetectionRule r = rule("builtin.kr_military_unit", 24, 500, true, 80);
  for (RegexMatches it(kr_military_unit_re(), text); it.next();) {
    Span m = it.match().span();
    if (token_with_josa_boundaries_are_safe(text, m.start, m.end))
      push(out, r, EntityType::MilitaryUnit, m.start, m.end);
  }
  for (const auto& hit : hits) {
    if (hit.cls != LexiconClass::MilitaryUnit) continue;
    if (token_with_josa_boundaries_are_safe(text, hit.start, hit.end))
      push(out, r, EntityType::MilitaryUnit, hit.start, hit.end);
  }
}

void detect_postal_codes(std::string_view text, std::vector<DetectorResult>& out) {
  const DetectionRule r = rule("builtin.kr_postal_code", 8, 500, true, 70);
  for (RegexMatches it(kr_postal_code_re(), text); it.next();) {
    Span m = it.match().span();
    if (digit_boundaries_are_safe(text, m.start, m.end) && has_near_context(text, m.start, kPostalWords))
      push(out, r, EntityType::PostalCode, m.start, m.end);
  }
}

}  // namespace

bool followed_by_unit(std::string_view text, std::size_t pos) {
  // A position past the end gives false. At the end itself, the remaining text is empty, so it
  // also gives false.
  if (pos > text.size()) return false;
  return starts_with_any(text.substr(skip_white_space(text, pos)), kUnits);
}

// Reads only the leading digits. For example, "70kg" gives 70 (true), "200kg" stops at 200
// (false), "30" gives false, and "kg" gives false because no digit is read.
bool plausible_body_weight(std::string_view matched) {
  std::uint32_t value = 0;
  std::size_t i = 0;
  for (; i < matched.size() && matched[i] >= '0' && matched[i] <= '9'; ++i) {
    value = value * 10 + static_cast<std::uint32_t>(matched[i] - '0');
    if (value > 150) return false;  // also keeps a long digit run from overflowing
  }
  return i > 0 && value >= 35;
}

// Counting stops at four. For example, "abc 가나다" gives 3 (true), "가나다라" gives 4 (false), and "가"
// gives 1 (false).
bool ends_with_korean_name(std::string_view text) {
  std::size_t count = 0;
  std::size_t pos = text.size();
  while (pos > 0 && count < 4 && is_hangul_syllable(char_before(text, pos))) {
    pos = prev_boundary(text, pos);
    ++count;
  }
  return count == 2 || count == 3;
}

// Military units also need the lexicon hits, so that step is skipped when `hits` is empty.
void detect_semantic(std::string_view text, const PrivacyPolicy& policy,
                     const std::optional<lexicon_scan::LexiconHits>& hits,
                     std::vector<DetectorResult>& out) {
  if (policy.rule_enabled("builtin.url")) detect_urls(text, out);
  if (policy.rule_enabled("builtin.ip_address")) detect_ipv4(text, out);
  if (policy.rule_enabled("builtin.kr_vehicle_plate")) detect_plates(text, out);
  if (policy.rule_enabled("builtin.blood_type")) detect_blood_types(text, out);
  if (policy.rule_enabled("builtin.kr_height")) detect_heights(text, out);
  if (policy.rule_enabled("builtin.kr_weight")) detect_weights(text, out);
  if (policy.rule_enabled("builtin.kr_age")) detect_ages(text, out);
  if (policy.rule_enabled("builtin.date_of_birth")) detect_dates_of_birth(text, out);
  if (hits && policy.rule_enabled("builtin.kr_military_unit")) detect_military_units(text, *hits, out);
  if (policy.rule_enabled("builtin.kr_postal_code")) detect_postal_codes(text, out);
}

}  // namespace orvik_runtime::privacy::detectors::semantic
