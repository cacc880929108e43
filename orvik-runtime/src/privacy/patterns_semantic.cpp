#include "privacy/patterns_semantic.h"

namespace orvik_runtime::privacy::patterns_semantic {

const UnicodeRegex& cached(PatternCell& cell, std::string_view pattern, bool case_insensitive) {
  std::call_once(cell.once, [&] { cell.regex.emplace(UnicodeRegex::builtin(pattern, case_insensitive)); });
  return *cell.regex;
}

#define ORVIK_SEMANTIC_PATTERN(name, text)    \
  const UnicodeRegex& name() {                \
    static PatternCell cell;                  \
    return cached(cell, text);                \
  }

// Web addresses, case-insensitive. The host-name alternative must end at a
// word boundary after its top-level domain. The dialect has no trailing
// boundary, and its consumed look-ahead group would apply to every
// alternative, so the boundary is the choice between a path (which begins
// with "/", itself a non-word character), a consumed non-word character, or
// the end of the text; `url_match_span` drops the consumed character. The
// consumed character can never begin another address (all of them begin
// with a word character), so resuming after it loses nothing.
const UnicodeRegex& url_re() {
  static PatternCell cell;
  return cached(cell,
                R"(https?://[^\s<>"'\x{3000}]{4,250})"
                R"(|www\.[A-Za-z0-9.\-]{2,80}(?:/[^\s<>"'\x{3000}]{0,160})?)"
                R"(|\b(?P<host>[A-Za-z0-9][A-Za-z0-9\-]{1,60}(?:\.[A-Za-z0-9\-]{1,60})*)"
                R"(\.(?:com|net|org|io|ai|dev|app|me|info|biz|kr|co\.kr|or\.kr|go\.kr|ac\.kr|re\.kr|pe\.kr)))"
                R"((?:(?P<path>/[^\s<>"'\x{3000}]{0,160})|[^\w]|\z))",
                true);
}

Span url_match_span(const RegexMatch& match) {
  Span host = match.group("host");
  if (!host.matched()) return match.span();
  Span path = match.group("path");
  return Span{host.start, path.matched() ? path.end : host.end};
}

namespace {

// `text` at `pos` begins with `word` (lower-case ASCII) under the case
// folding of the dialect: ASCII letters in either case, and for "s" also the
// long s (U+017F). Returns the length matched, or 0.
std::size_t folded_prefix(std::string_view text, std::size_t pos, std::string_view word) {
  std::size_t p = pos;
  for (char w : word) {
    if (p >= text.size()) return 0;
    const char c = text[p];
    if (c == w || (w >= 'a' && w <= 'z' && c == w - 32)) {
      ++p;
    } else if (w == 's' && text.substr(p, 2) == "\u017F") {
      p += 2;
    } else {
      return 0;
    }
  }
  return p - pos;
}

}  // namespace

// Which form matched, and so the groups, follow from the match itself:
//   - it begins with "http://" or "https://": the first form (the host-name
//     form cannot match there, a label there is followed by ":", not ".");
//   - it begins with "www.": the second form, which matches wherever the
//     host-name form could (two address characters after the dot);
//   - otherwise the host-name form. Its path, when there is one, begins at
//     the first "/" (a host name holds none, and a "/" after it starts a
//     path before it could be the closing character) and runs to the end of
//     the match; without a path the match ends with the consumed closing
//     character, a non-word character, or at the end of the text right
//     after the top-level domain, a letter.
Span url_span(std::string_view text, Span whole) {
  const std::size_t s = whole.start;
  std::size_t scheme = folded_prefix(text, s, "http");
  if (scheme > 0) {
    const std::size_t with_s = folded_prefix(text, s + scheme, "s");
    if (text.substr(s + scheme + with_s, 3) == "://") return whole;
  }
  if (folded_prefix(text, s, "www") > 0 && text.substr(s + folded_prefix(text, s, "www"), 1) == ".")
    return whole;
  const std::string_view match = text.substr(s, whole.size());
  if (match.find('/') != std::string_view::npos) return whole;
  const char32_t last = char_before(text, whole.end);
  if (is_word_char(last)) return whole;
  return Span{s, prev_boundary(text, whole.end)};
}

ORVIK_SEMANTIC_PATTERN(ipv4_re,
                       R"((?:25[0-5]|2[0-4]\d|1\d\d|[1-9]?\d)(?:\.(?:25[0-5]|2[0-4]\d|1\d\d|[1-9]?\d)){3})")
ORVIK_SEMANTIC_PATTERN(
    kr_vehicle_plate_re,
    R"((?:[가-힣]{2})?\d{2,3}\s?[가나다라마거너더러머버서어저고노도로모보소오조구누두루무부수우주바사아자배하허호]\s?\d{4})")
ORVIK_SEMANTIC_PATTERN(blood_type_re, R"((?:RH|Rh|rh)\s?[+\-]\s?(?:AB|A|B|O)형?|(?:AB|A|B|O)형)")
ORVIK_SEMANTIC_PATTERN(kr_height_unit_re,
                       R"((?:1[3-9]\d|2[01]\d)(?:\.\d)?\s?(?:cm|센티미터|센티|센치)|1미터\s?[1-9]\d)")
ORVIK_SEMANTIC_PATTERN(kr_height_anchored_re, R"(키(?:가|는|:)?\s?(?P<value>(?:1\d{2}|2[01]\d)(?:\.\d)?))")
ORVIK_SEMANTIC_PATTERN(kr_weight_unit_re, R"(\d{2,3}(?:\.\d)?\s?(?:kg|킬로그램|킬로))")
ORVIK_SEMANTIC_PATTERN(kr_weight_anchored_re,
                       R"((?:몸무게|체중)(?:가|는|이|은|:)?\s?(?P<value>\d{2,3}(?:\.\d)?))")
ORVIK_SEMANTIC_PATTERN(kr_age_digit_re, R"((?:만\s?)?\d{1,3}\s?(?:살|세))")
ORVIK_SEMANTIC_PATTERN(
    kr_age_word_re,
    R"((?:열|스무|스물|서른|마흔|쉰|예순|일흔|여든|아흔)\s?(?:한|두|세|네|다섯|여섯|일곱|여덟|아홉)?\s?살|환갑|칠순|팔순|구순)")
ORVIK_SEMANTIC_PATTERN(
    date_of_birth_re,
    R"((?:19|20)?\d{2}년\s?\d{1,2}월\s?\d{1,2}일생?|(?:19|20)?\d{2}년생|(?:19|20)\d{2}\.\s?\d{1,2}\.\s?\d{1,2}\.?|(?:19|20)\d{2}-\d{1,2}-\d{1,2}|\d{2}/\d{1,2}/\d{1,2})")
ORVIK_SEMANTIC_PATTERN(
    kr_military_unit_re,
    R"((?:제\s?)?\d{1,3}\s?(?:사단|여단|연대|대대|군단|전단|비행단|함대)|[가-힣]{2,6}부대)")
ORVIK_SEMANTIC_PATTERN(kr_postal_code_re, R"(\d{5})")

ORVIK_SEMANTIC_PATTERN(
    kr_corporate_org_re,
    R"((?:주식회사|㈜|\(주\))\s?[가-힣A-Za-z0-9&.\-]{2,16}|[가-힣A-Za-z0-9&.\-]{2,16}\s?(?:주식회사|㈜|\(주\)))")
ORVIK_SEMANTIC_PATTERN(kr_org_dept_re, R"([가-힣]{2,8}(?:팀|본부|사업부|부서))")
ORVIK_SEMANTIC_PATTERN(
    kr_education_re,
    R"([가-힣]{1,10}(?:초등학교|중학교|고등학교|대학교|대학원|사관학교|여자대학|외국어고|과학고|예술고|체육고|여고|공고|외고|예고)|[초중고]\s?[1-6]|[일이삼사오육1-6]\s?학년)")
ORVIK_SEMANTIC_PATTERN(kr_education_short_re, R"([가-힣]{1,6}[대고])")
ORVIK_SEMANTIC_PATTERN(kr_major_re, R"([가-힣]{1,10}(?:학과|학부|전공))")
ORVIK_SEMANTIC_PATTERN(kr_major_short_re, R"([가-힣]{1,6}과)")
ORVIK_SEMANTIC_PATTERN(
    username_handle_re,
    R"((?:아이디|계정|닉네임|유저명|사용자명|ID|id)(?:\s*[:은는=]\s*|\s+)(?P<handle>[A-Za-z][A-Za-z0-9._\-]{3,23}))")

ORVIK_SEMANTIC_PATTERN(kr_address_region_re,
                       R"([가-힣]{2,8}(?:특별시|광역시|특별자치시|특별자치도)|[가-힣]{1,6}(?:도|시|군|구))")
ORVIK_SEMANTIC_PATTERN(kr_address_locality_re, R"([가-힣][가-힣0-9]{0,7}(?:동|읍|면|리)\s?\d{0,4}(?:-\d{1,4})?)")
ORVIK_SEMANTIC_PATTERN(kr_address_road_re,
                       R"([가-힣0-9]{1,12}(?:대로|로|길)\s?\d{1,4}(?:-\d{1,4})?(?:번길\s?\d{1,4})?)")
ORVIK_SEMANTIC_PATTERN(kr_address_unit_re, R"(\d{1,4}\s?(?:동|호|층|번지))")
ORVIK_SEMANTIC_PATTERN(kr_station_re, R"([가-힣]{1,8}역)")

ORVIK_SEMANTIC_PATTERN(
    kr_person_label_re,
    R"((?:이름|성명|성함|담당자|담당|고객명|예약자|수신인|보호자|신청인)(?:\s+(?:이름|성명|성함|담당자|담당|고객명|예약자|수신인|보호자|신청인))*(?:\s*[:은는]\s*|\s+)(?P<name>[가-힣]{2,3}))")
ORVIK_SEMANTIC_PATTERN(kr_person_honorific_re, R"((?P<name>[가-힣]{2,3})\s?(?:님|씨|양|군))")
ORVIK_SEMANTIC_PATTERN(
    kr_person_intro_re,
    R"((?:저는|전\s|제\s?이름은|나는|본인은)\s*(?P<name>[가-힣]{2,3})(?:입니다|이에요|예요|이야|라고|이라고|야))")

#undef ORVIK_SEMANTIC_PATTERN

const PresenceSet& presence_set() {
  static const PresenceSet set({
      &url_re(), &ipv4_re(), &kr_vehicle_plate_re(), &blood_type_re(), &kr_height_unit_re(),
      &kr_height_anchored_re(), &kr_weight_unit_re(), &kr_weight_anchored_re(), &kr_age_digit_re(),
      &kr_age_word_re(), &date_of_birth_re(), &kr_military_unit_re(), &kr_postal_code_re(),
      &kr_corporate_org_re(), &kr_org_dept_re(), &kr_education_re(), &kr_education_short_re(),
      &kr_major_re(), &kr_major_short_re(), &username_handle_re(), &kr_address_region_re(),
      &kr_address_locality_re(), &kr_address_road_re(), &kr_address_unit_re(), &kr_station_re(),
      &kr_person_label_re(), &kr_person_honorific_re(), &kr_person_intro_re(),
  });
  return set;
}

}  // namespace orvik_runtime::privacy::patterns_semantic
