/*
 * Detects positions, religions, nationalities, organisation names, education, majors and username
 * handles. detect_affiliation gates each group on its policy rule. The lexicon-based groups
 * (positions, religions, nationalities, organisation names) run only when a hit list is given;
 * education, majors and handles scan their regexes alone. Each group filters its candidates with
 * exact or prefix exclusion lists, with the josa boundary check from the context module, or with
 * required follow-up words found through followed_by_adjacent_word, and appends Tokenize
 * detections to out.
 */
#include "privacy/detectors/affiliation.h"

#include <array>

#include "privacy/detectors/context.h"
#include "privacy/patterns_semantic.h"
#include "privacy/unicode_regex.h"

namespace orvik_runtime::privacy::detectors::affiliation {
namespace {

using namespace std::string_view_literals;
using namespace patterns_semantic;
using context::extend_hangul_name_left;
using context::has_following_context;
using context::has_near_context;
using context::token_with_josa_boundaries_are_safe;
using lexicon_scan::LexiconClass;
using lexicon_scan::LexiconHits;

constexpr std::array kNationalityWords{"국적"sv, "출신"sv, "사람"sv, "여권"sv};
// Name prefixes before an organisation suffix that denote a kind of card or insurance rather than
// a company.
constexpr std::array kPaymentKinds{"체크"sv,   "신용"sv,   "법인"sv,     "개인"sv,   "교통"sv,   "선불"sv,
                                   "후불"sv,   "멤버십"sv, "포인트"sv,   "할인"sv,   "적립"sv,   "기프트"sv,
                                   "나라사랑"sv, "버스"sv, "여행자"sv,   "건강"sv,   "실손"sv,   "자동차"sv};
// Prefixes that drop a department match; tested with starts_with, so any match that begins with
// one of these is dropped.
constexpr std::array kDepartmentExclusions{"우리"sv, "저희"sv, "같은"sv, "다른"sv, "한"sv};
constexpr std::array kNoticeWords{"구인공고"sv, "채용공고"sv, "모집공고"sv, "입찰공고"sv, "분양공고"sv};
constexpr std::array kNonUniversityWords{"침대"sv, "무대"sv, "세대"sv, "반대"sv, "기대"sv,
                                         "상대"sv, "최대"sv, "확대"sv, "군대"sv, "시대"sv,
                                         "절대"sv, "현대"sv, "부대"sv, "명문대"sv};
constexpr std::array kUniversityFollowUps{"재학"sv, "졸업"sv, "입학"sv, "다니"sv, "다녔"sv, "진학"sv,
                                          "나온"sv, "나왔"sv, "출신"sv, "합격"sv, "캠퍼스"sv};
constexpr std::array kMajorExclusions{"부전공"sv, "복수전공"sv, "이중전공"sv, "심화전공"sv};
constexpr std::array kNonDepartmentWords{"결과"sv, "효과"sv, "사과"sv, "성과"sv, "경과"sv, "통과"sv,
                                         "초과"sv, "교과"sv, "대과"sv, "부과"sv, "전과"sv, "학과"sv};
constexpr std::array kDepartmentFollowUps{"나왔"sv, "나온"sv, "졸업"sv, "다니"sv,
                                          "다녔"sv, "입학"sv, "재학"sv, "전공했"sv};
// Single characters that followed_by_adjacent_word skips once before looking for a follow-up word.
constexpr std::array kSkippedParticles{"가"sv, "과"sv, "까"sv, "께"sv, "는"sv, "도"sv,
                                       "랑"sv, "로"sv, "를"sv, "에"sv, "와"sv, "으"sv,
                                       "은"sv, "을"sv, "의"sv, "이"sv, "한"sv};

bool is_ascii_digit(char32_t c) { return c >= '0' && c <= '9'; }
bool is_ascii_letter(char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool equals_any(std::string_view s, std::span<const std::string_view> words) {
  for (std::string_view w : words)
    if (s == w) return true;
  return false;
}

bool starts_with_any(std::string_view s, std::span<const std::string_view> words) {
  for (std::string_view w : words)
    if (s.starts_with(w)) return true;
  return false;
}

// Only the id, maximum length and confidence vary between rules here; the remaining fields are the
// same for each of them.
DetectionRule rule(std::string_view id, std::uint64_t max_len, std::uint8_t confidence) {
  return DetectionRule{std::string(id), max_len, 500, true, RuleSource::Builtin, confidence};
}

void push(std::vector<DetectorResult>& out, const DetectionRule& r, EntityType entity, std::size_t s,
          std::size_t e) {
  out.push_back(DetectorResult{r, s, e, ReplacementAction::Tokenize, entity});
}

void push_standalone_hits(std::string_view text, const LexiconHits& hits, LexiconClass cls,
                          const DetectionRule& r, EntityType entity, std::vector<DetectorResult>& out) {
  // Hits of the class are reported only when the josa boundary check accepts their span.
  for (const auto& hit : hits)
    if (hit.cls == cls && token_with_josa_boundaries_are_safe(text, hit.start, hit.end))
      push(out, r, entity, hit.start, hit.end);
}

void detect_nationalities(std::string_view text, const LexiconHits& hits, std::vector<DetectorResult>& out) {
  const DetectionRule r = rule("builtin.nationality", 24, 70);
  for (const auto& hit : hits) {
    if (hit.cls != LexiconClass::Nationality) continue;
    std::string_view word = text.substr(hit.start, hit.end - hit.start);
    std::string_view after = text.substr(hit.end);
    if (word == "그리스" && after.starts_with("도")) continue;  // 그리스도
    bool person_suffix = after.starts_with("인");                // 미국인
    bool standalone = token_with_josa_boundaries_are_safe(text, hit.start, hit.end);
    // With a nationality word near the start, a hit is kept when followed by 인 or when it stands
    // alone. Without one, a lone hit also needs such a word after it. The span never includes the
    // 인: "미국인" reports only 미국.
    bool push_it = has_near_context(text, hit.start, kNationalityWords)
                       ? (person_suffix || standalone)
                       : (person_suffix ||
                          (standalone && has_following_context(text, hit.end, kNationalityWords)));
    if (push_it) push(out, r, EntityType::Nationality, hit.start, hit.end);
  }
}

void detect_org_names(std::string_view text, const LexiconHits& hits, std::vector<DetectorResult>& out) {
  const DetectionRule r = kr_org_name_rule();
  for (RegexMatches it(kr_corporate_org_re(), text); it.next();) {
    Span m = it.match().span();
    // Corporate regex matches are pushed with no further check.
    push(out, r, EntityType::OrgName, m.start, m.end);
  }
  for (const auto& hit : hits) {
    if (hit.cls != LexiconClass::OrgSuffix) continue;
    std::size_t left = extend_hangul_name_left(text, hit.start);
    std::string_view name = text.substr(left, hit.end - left);
    // 신용카드, 건강보험: a kind of card or insurance, not a company.
    if (starts_with_any(name, kPaymentKinds)) continue;
    // At least 6 bytes, that is two Hangul syllables, must precede the suffix. The payment-kind
    // test above looks at the whole grown name.
    if (hit.start - left < 6) continue;
    if (!token_with_josa_boundaries_are_safe(text, left, hit.end)) continue;
    push(out, r, EntityType::OrgName, left, hit.end);
  }
  for (RegexMatches it(kr_org_dept_re(), text); it.next();) {
    Span m = it.match().span();
    if (starts_with_any(text.substr(m.start, m.size()), kDepartmentExclusions)) continue;
    if (token_with_josa_boundaries_are_safe(text, m.start, m.end)) push(out, r, EntityType::OrgName, m.start, m.end);
  }
}

void detect_education(std::string_view text, std::vector<DetectorResult>& out) {
  const DetectionRule r = rule("builtin.kr_education", 48, 70);
  for (RegexMatches it(kr_education_re(), text); it.next();) {
    Span m = it.match().span();
    std::string_view matched = text.substr(m.start, m.size());
    // Exact matches only; a notice word that is part of a longer match does not exclude it.
    if (equals_any(matched, kNoticeWords)) continue;
    bool has_digit = matched.find_first_of("0123456789") != std::string_view::npos;
    // Matches without a digit take the josa boundary check. Matches with a digit skip it and use
    // the character tests below: "고 3" after a blank is kept, while one followed by another digit
    // is dropped.
    if (!has_digit) {
      if (token_with_josa_boundaries_are_safe(text, m.start, m.end)) push(out, r, EntityType::Education, m.start, m.end);
      continue;
    }
    // A school year (고 3, 3학년): not glued to a word before, no digit after.
    if (m.start > 0) {
      char32_t c = char_before(text, m.start);
      if (is_ascii_digit(c) || is_ascii_letter(c) || is_hangul_syllable(c)) continue;
    }
    if (m.end < text.size() && is_ascii_digit(char_at(text, m.end))) continue;
    push(out, r, EntityType::Education, m.start, m.end);
  }
  for (RegexMatches it(kr_education_short_re(), text); it.next();) {
    Span m = it.match().span();
    std::string_view matched = text.substr(m.start, m.size());
    // Short matches must end in 대, must not be an ordinary word such as 최대, and must be followed
    // by a study word: a match followed by "를 졸업" passes.
    if (!matched.ends_with("대")) continue;
    if (equals_any(matched, kNonUniversityWords)) continue;
    if (token_with_josa_boundaries_are_safe(text, m.start, m.end) &&
        followed_by_adjacent_word(text, m.end, kUniversityFollowUps))
      push(out, r, EntityType::Education, m.start, m.end);
  }
}

void detect_majors(std::string_view text, std::vector<DetectorResult>& out) {
  const DetectionRule r = rule("builtin.kr_major", 40, 70);
  for (RegexMatches it(kr_major_re(), text); it.next();) {
    Span m = it.match().span();
    if (equals_any(text.substr(m.start, m.size()), kMajorExclusions)) continue;
    if (token_with_josa_boundaries_are_safe(text, m.start, m.end)) push(out, r, EntityType::Major, m.start, m.end);
  }
  for (RegexMatches it(kr_major_short_re(), text); it.next();) {
    Span m = it.match().span();
    // Only two-syllable matches (6 bytes) are compared against words like 결과 or 사과.
    if (m.size() == 6 && equals_any(text.substr(m.start, m.size()), kNonDepartmentWords)) continue;
    if (token_with_josa_boundaries_are_safe(text, m.start, m.end) &&
        followed_by_adjacent_word(text, m.end, kDepartmentFollowUps))
      push(out, r, EntityType::Major, m.start, m.end);
  }
}

void detect_handles(std::string_view text, std::vector<DetectorResult>& out) {
  const DetectionRule r = rule("builtin.username_handle", 32, 80);
  for (RegexMatches it(username_handle_re(), text); it.next();) {
    Span whole = it.match().span();
    Span handle = it.match().group("handle");
    if (!handle.matched()) continue;
    // A handle glued to a letter, digit or Hangul syllable before the whole match is skipped.
    if (whole.start > 0) {
      char32_t c = char_before(text, whole.start);
      if (is_ascii_letter(c) || is_ascii_digit(c) || is_hangul_syllable(c)) continue;
    }
    // Only the handle group's span is reported; whatever the match holds outside the group stays
    // visible.
    push(out, r, EntityType::UsernameHandle, handle.start, handle.end);
  }
}

}  // namespace

bool followed_by_adjacent_word(std::string_view text, std::size_t pos,
                               std::span<const std::string_view> words) {
  // Nothing follows the end of the text, so the result is false there. Otherwise at most one
  // particle character is skipped, then any white space, then the words are tested as prefixes. "를
  // 졸업" passes; "에서 졸업" fails because only 에 is skipped.
  if (pos >= text.size()) return false;
  std::size_t p = pos;
  std::size_t first_end = next_boundary(text, p);
  if (equals_any(text.substr(p, first_end - p), kSkippedParticles)) p = first_end;
  while (p < text.size() && is_white_space(char_at(text, p))) p = next_boundary(text, p);
  return starts_with_any(text.substr(p), words);
}

void detect_affiliation(std::string_view text, const PrivacyPolicy& policy,
                        const std::optional<LexiconHits>& hits, std::vector<DetectorResult>& out) {
  if (hits) {
    // The emptiness tests add nothing beyond the loops, which already do nothing on an empty list.
    if (!hits->empty() && policy.rule_enabled("builtin.kr_position"))
      push_standalone_hits(text, *hits, LexiconClass::Position, rule("builtin.kr_position", 20, 60),
                           EntityType::Position, out);
    if (policy.rule_enabled("builtin.religion"))
      push_standalone_hits(text, *hits, LexiconClass::Religion, rule("builtin.religion", 24, 70),
                           EntityType::Religion, out);
    if (!hits->empty() && policy.rule_enabled("builtin.nationality")) detect_nationalities(text, *hits, out);
    if (policy.rule_enabled("builtin.kr_org_name")) detect_org_names(text, *hits, out);
  }
  // These three groups use no lexicon hits, so they run even when hits is absent.
  if (policy.rule_enabled("builtin.kr_education")) detect_education(text, out);
  if (policy.rule_enabled("builtin.kr_major")) detect_majors(text, out);
  if (policy.rule_enabled("builtin.username_handle")) detect_handles(text, out);
}

}  // namespace orvik_runtime::privacy::detectors::affiliation
