/*
 * Gathers seven fixed Korean word lists into one Aho-Corasick automaton and scans text for every
 * occurrence. `build_lexicon` joins the lists in class order, so a pattern's number is its index
 * in the joined list, and a parallel vector maps that number back to its class. `automaton` builds
 * this once and shares it. `scan` returns overlapping hits tagged with their class.
 * `scan_if_enabled` runs the scan only when some rule that reads the hits is enabled.
 */
#include "privacy/detectors/lexicon_scan.h"

#include <array>

namespace orvik_runtime::privacy::detectors::lexicon_scan {
namespace {

using namespace std::string_view_literals;

constexpr std::array kPosition{
    "사원"sv,     "주임"sv,     "대리"sv,     "과장"sv,       "차장"sv,       "부장"sv,
    "팀장"sv,     "실장"sv,     "본부장"sv,   "이사"sv,       "상무"sv,       "전무"sv,
    "부사장"sv,   "사장"sv,     "대표이사"sv, "대표"sv,       "회장"sv,       "부회장"sv,
    "수석"sv,     "책임연구원"sv, "선임연구원"sv, "연구원"sv,   "교수"sv,       "부교수"sv,
    "조교수"sv,   "강사"sv,     "교사"sv,     "교감"sv,       "교장"sv,       "의사"sv,
    "전문의"sv,   "간호사"sv,   "약사"sv,     "수의사"sv,     "변호사"sv,     "회계사"sv,
    "세무사"sv,   "노무사"sv,   "법무사"sv,   "감정평가사"sv, "경위"sv,       "경사"sv,
    "순경"sv,     "소방관"sv,   "주무관"sv,   "사무관"sv,     "서기관"sv,     "원장"sv,
    "소장"sv,     "센터장"sv,   "지점장"sv,   "점장"sv,       "매니저"sv,     "기자"sv,
    "아나운서"sv, "프로듀서"sv, "목사"sv,     "전도사"sv,     "조교"sv,       "사범"sv,
    "설계사"sv};
// The per-list counts (61, 15, 72, 15, 48, 16, 27) add up to 254, which is kLexiconWordCount and
// the size of `last_end` in `scan`. A word added or removed without updating these counts fails to
// compile here.
static_assert(kPosition.size() == 61);

constexpr std::array kReligion{"기독교"sv, "개신교"sv,   "천주교"sv, "가톨릭"sv, "카톨릭"sv,
                               "불교"sv,   "원불교"sv,   "이슬람교"sv, "이슬람"sv, "무슬림"sv,
                               "힌두교"sv, "유대교"sv,   "천도교"sv, "대순진리회"sv,
                               "크리스천"sv};
static_assert(kReligion.size() == 15);

constexpr std::array kNationality{
    "대한민국"sv,   "한국"sv,       "북한"sv,       "미국"sv,         "일본"sv,
    "중국"sv,       "대만"sv,       "홍콩"sv,       "몽골"sv,         "베트남"sv,
    "태국"sv,       "필리핀"sv,     "인도네시아"sv, "말레이시아"sv,   "싱가포르"sv,
    "미얀마"sv,     "캄보디아"sv,   "라오스"sv,     "인도"sv,         "파키스탄"sv,
    "방글라데시"sv, "네팔"sv,       "스리랑카"sv,   "우즈베키스탄"sv, "카자흐스탄"sv,
    "러시아"sv,     "영국"sv,       "프랑스"sv,     "독일"sv,         "이탈리아"sv,
    "스페인"sv,     "포르투갈"sv,   "네덜란드"sv,   "벨기에"sv,       "스위스"sv,
    "오스트리아"sv, "스웨덴"sv,     "노르웨이"sv,   "덴마크"sv,       "핀란드"sv,
    "폴란드"sv,     "체코"sv,       "헝가리"sv,     "그리스"sv,       "튀르키예"sv,
    "터키"sv,       "우크라이나"sv, "루마니아"sv,   "아일랜드"sv,     "캐나다"sv,
    "멕시코"sv,     "브라질"sv,     "아르헨티나"sv, "칠레"sv,         "페루"sv,
    "콜롬비아"sv,   "호주"sv,       "뉴질랜드"sv,   "이집트"sv,       "나이지리아"sv,
    "케냐"sv,       "남아공"sv,     "가나"sv,       "기니"sv,         "모로코"sv,
    "사우디아라비아"sv, "아랍에미리트"sv, "이란"sv, "이라크"sv,       "이스라엘"sv,
    "요르단"sv,     "카타르"sv};
static_assert(kNationality.size() == 72);

constexpr std::array kMilitaryUnit{"해병대"sv,   "수방사"sv,     "특전사"sv,   "백골부대"sv,
                                   "이기자부대"sv, "맹호부대"sv, "청룡부대"sv, "백마부대"sv,
                                   "육군"sv,     "해군"sv,       "공군"sv,     "해병"sv,
                                   "카투사"sv,   "의경"sv,       "전경"sv};
static_assert(kMilitaryUnit.size() == 15);

constexpr std::array kOrgSuffix{
    "전자"sv,         "은행"sv,     "병원"sv,         "의원"sv,       "한의원"sv,
    "치과"sv,         "약국"sv,     "증권"sv,         "보험"sv,       "카드"sv,
    "캐피탈"sv,       "저축은행"sv, "자산운용"sv,     "회계법인"sv,   "법무법인"sv,
    "특허법인"sv,     "세무법인"sv, "부동산"sv,       "학원"sv,       "제약"sv,
    "바이오"sv,       "건설"sv,     "물산"sv,         "상사"sv,       "기획"sv,
    "스튜디오"sv,     "엔터테인먼트"sv, "커뮤니케이션즈"sv, "커뮤니케이션"sv, "시스템즈"sv,
    "시스템"sv,       "솔루션즈"sv, "솔루션"sv,       "테크"sv,       "소프트"sv,
    "네트웍스"sv,     "네트워크"sv, "미디어"sv,       "코퍼레이션"sv, "컴퍼니"sv,
    "그룹"sv,         "홀딩스"sv,   "재단"sv,         "협회"sv,       "조합"sv,
    "공사"sv,         "공단"sv,     "베이크팩토리"sv};
static_assert(kOrgSuffix.size() == 48);

constexpr std::array kPlaceSuffix{"빌딩"sv,   "타워"sv,   "아파트"sv, "오피스텔"sv,
                                  "빌라"sv,   "마트"sv,   "백화점"sv, "공원"sv,
                                  "성당"sv,   "교회"sv,   "우체국"sv, "도서관"sv,
                                  "체육관"sv, "경기장"sv, "터미널"sv, "휴게소"sv};
static_assert(kPlaceSuffix.size() == 16);

constexpr std::array kAddressRegion{
    "서울특별시"sv,     "서울시"sv,     "부산광역시"sv, "부산시"sv,     "대구광역시"sv,
    "대구시"sv,         "인천광역시"sv, "인천시"sv,     "광주광역시"sv, "대전광역시"sv,
    "대전시"sv,         "울산광역시"sv, "울산시"sv,     "세종특별자치시"sv, "세종시"sv,
    "경기도"sv,         "강원도"sv,     "강원특별자치도"sv, "충청북도"sv, "충청남도"sv,
    "전라북도"sv,       "전북특별자치도"sv, "전라남도"sv, "경상북도"sv, "경상남도"sv,
    "제주특별자치도"sv, "제주도"sv};
static_assert(kAddressRegion.size() == 27);

// The order must match the LexiconClass values, because `words` and `build_lexicon` convert a
// list's index into its class and back with plain casts.
constexpr std::array<std::span<const std::string_view>, kLexiconClassCount> kLists{
    kPosition, kReligion, kNationality, kMilitaryUnit, kOrgSuffix, kPlaceSuffix, kAddressRegion};

Lexicon build_lexicon() {
  std::vector<std::string_view> all;
  std::vector<LexiconClass> classes;
  // Patterns are numbered in push order, so `classes[i]` is the class of pattern i. For example,
  // "사원" is pattern 0 and "기독교", the first religion, is pattern 61.
  for (std::size_t c = 0; c < kLists.size(); ++c) {
    for (std::string_view w : kLists[c]) {
      all.push_back(w);
      classes.push_back(static_cast<LexiconClass>(c));
    }
  }
  return Lexicon{AhoCorasick(std::span<const std::string_view>(all)), std::move(classes)};
}

}  // namespace

std::span<const std::string_view> words(LexiconClass cls) {
  return kLists[static_cast<std::size_t>(cls)];
}

const Lexicon& automaton() {
  // A function-local static is initialised once even with concurrent first callers. Later calls
  // only read it.
  static const Lexicon lexicon = build_lexicon();
  return lexicon;
}

LexiconHits scan(std::string_view text) {
  const Lexicon& lex = automaton();
  // Only a word's overlap with itself is dropped; different words may
  // overlap freely and are settled by the detectors and the ranking.
  std::array<std::size_t, kLexiconWordCount> last_end{};
  LexiconHits hits;
  // Different words may overlap. "부사장" also yields "사장", and "대표이사" yields "대표" and "이사", each as
  // its own hit.
  lex.matcher.for_each_overlapping(text, [&](const LiteralMatch& m) {
    // `last_end` is indexed by pattern number, not by class, so only repeats of the same word are
    // filtered. If a word's last kept hit ended at byte 9, a later hit of that word starting
    // before byte 9 is dropped. This depends on the matcher reporting hits in increasing end
    // order.
    if (m.start < last_end[m.pattern]) return;
    hits.push_back(LexiconHit{lex.classes[m.pattern], m.start, m.end});
    last_end[m.pattern] = m.end;
  });
  return hits;
}

bool scan_needed(const PrivacyPolicy& policy) {
  // These ids must cover every rule that consumes the hits. If one is left out and only that rule
  // is enabled, the scan never runs and the rule receives no list.
  static constexpr std::array kRules{"builtin.kr_position"sv,      "builtin.religion"sv,
                                     "builtin.nationality"sv,      "builtin.kr_military_unit"sv,
                                     "builtin.kr_org_name"sv,      "builtin.kr_place_suffix"sv,
                                     "builtin.kr_address"sv};
  // Returns on the first enabled rule. With none enabled, the result is false.
  for (std::string_view id : kRules)
    if (policy.rule_enabled(id)) return true;
  return false;
}

std::optional<LexiconHits> scan_if_enabled(std::string_view text, const PrivacyPolicy& policy) {
  // An absent list means the scan was skipped. An empty list means it ran and found nothing.
  if (!scan_needed(policy)) return std::nullopt;
  return scan(text);
}

}  // namespace orvik_runtime::privacy::detectors::lexicon_scan
