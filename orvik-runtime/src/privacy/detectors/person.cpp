/*
 * Finds Korean personal names with three patterns: a label before the name, an honorific after it,
 * and an introduction around it. Each candidate passes valid_name_token, which rejects listed stop
 * words, position words and words that begin with a nationality. It also asks for a compound
 * surname or a listed one-syllable surname at the front. Each accepted name is appended as a
 * reversible Person detection with action Tokenize, and nothing runs when the policy disables
 * "builtin.kr_person". The three passes run in turn and append independently, so one name can be
 * reported more than once.
 */
#include "privacy/detectors/person.h"

#include <array>

#include "privacy/detectors/lexicon_scan.h"
#include "privacy/patterns_semantic.h"
#include "privacy/unicode_regex.h"

namespace orvik_runtime::privacy::detectors::person {
namespace {

using namespace std::string_view_literals;
using namespace patterns_semantic;
using lexicon_scan::LexiconClass;

// Single surname syllables run together with no separators; each is three UTF-8 bytes, which
// valid_name_token relies on.
constexpr std::string_view kSurnames =
    "김이박최정강조윤장임한오서신권황안송류전홍고문양손배백허유남심노하곽성차주우구민진지엄채원천방공현함변염"
    "추도소석선설마길연위표명기반왕금옥육인맹제모탁국은편용예경봉사부가복태목형피두감호음빈동온승";

constexpr std::array kCompoundSurnames{"남궁"sv, "황보"sv, "제갈"sv, "사공"sv, "선우"sv,
                                       "서문"sv, "독고"sv, "동방"sv, "어금"sv, "망절"sv};

constexpr std::array kStopWords{
    "우리"sv, "저희"sv, "이제"sv, "오늘"sv, "이번"sv, "이상"sv,   "이하"sv, "이내"sv,   "이런"sv,
    "저런"sv, "그런"sv, "정말"sv, "진짜"sv, "조금"sv, "하나"sv,   "최고"sv, "최소"sv,   "최대"sv,
    "이유"sv, "장난"sv, "고객"sv, "문제"sv, "김치"sv, "김밥"sv,   "이름"sv, "성명"sv,   "임시"sv,
    "안녕"sv, "정도"sv, "주문"sv, "주소"sv, "문서"sv, "송금"sv,   "신규"sv, "신청"sv,   "안내"sv,
    "유형"sv, "은행"sv, "국민"sv, "선생"sv, "엄마"sv, "사모"sv,   "부모"sv, "이모"sv,   "고모"sv,
    "숙모"sv, "유모"sv, "성모"sv, "조카"sv, "오빠"sv, "선배"sv,   "후배"sv, "여러분"sv, "어머"sv,
    "아버"sv, "제수"sv, "형수"sv, "부산비"sv, "장모"sv, "부처"sv, "기사"sv, "예비"sv,   "성함"sv,
    "하느"sv, "연락처"sv, "한번"sv, "부탁드"sv, "부탁"sv, "명단에"sv, "마음"sv, "지금은"sv, "길고"sv};

constexpr std::array kHonorificParticles{"가"sv, "과"sv, "까"sv, "께"sv, "는"sv, "도"sv,
                                         "랑"sv, "로"sv, "를"sv, "에"sv, "와"sv, "으"sv,
                                         "은"sv, "을"sv, "의"sv, "이"sv, "한"sv};

bool contains(std::span<const std::string_view> words, std::string_view s) {
  for (std::string_view w : words)
    if (w == s) return true;
  return false;
}

bool glued(char32_t c) {
  // A name glued after any of these characters is part of a longer word.
  return is_hangul_syllable(c) || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool free_before(std::string_view text, std::size_t pos) { return pos == 0 || !glued(char_before(text, pos)); }

DetectionRule person_rule() {
  // Maximum length 24 bytes, priority 500, reversible, builtin, confidence 75.
  return DetectionRule{"builtin.kr_person", 24, 500, true, RuleSource::Builtin, 75};
}

}  // namespace

std::string_view surname_syllables() { return kSurnames; }
std::span<const std::string_view> compound_surnames() { return kCompoundSurnames; }
std::span<const std::string_view> stop_words() { return kStopWords; }
std::span<const std::string_view> honorific_particles() { return kHonorificParticles; }

bool valid_name_token(std::string_view candidate) {
  // Stop words are tested first, so "김치" is refused although "김" is a surname.
  if (contains(kStopWords, candidate)) return false;
  if (contains(lexicon_scan::words(LexiconClass::Position), candidate)) return false;
  for (std::string_view country : lexicon_scan::words(LexiconClass::Nationality))
    if (candidate.starts_with(country)) return false;
  // A token of at least six bytes (two syllables) that begins with a compound surname is accepted
  // without the one-syllable check.
  if (candidate.size() >= 6)
    for (std::string_view c : kCompoundSurnames)
      if (candidate.starts_with(c)) return true;
  if (candidate.empty()) return false;
  std::size_t first = next_boundary(candidate, 0);
  // Every surname is one three-byte syllable, so a match in the text at a
  // multiple of three is a whole character.
  std::string_view head = candidate.substr(0, first);
  // The loop steps by three so that only whole syllables are compared. An ASCII first character
  // never matches, because every byte of kSurnames is beyond ASCII.
  for (std::size_t i = 0; i + head.size() <= kSurnames.size(); i += 3)
    if (kSurnames.substr(i, head.size()) == head) return true;
  return false;
}

void detect_persons(std::string_view text, const PrivacyPolicy& policy, std::vector<DetectorResult>& out) {
  if (!policy.rule_enabled("builtin.kr_person")) return;
  const DetectionRule r = person_rule();
  auto push = [&](Span name) {
    out.push_back(DetectorResult{r, name.start, name.end, ReplacementAction::Tokenize, EntityType::Person});
  };
  auto name_text = [&](Span name) { return text.substr(name.start, name.size()); };

  for (RegexMatches it(kr_person_label_re(), text); it.next();) {
    Span name = it.match().group("name");
    if (name.matched() && valid_name_token(name_text(name))) push(name);
  }
  for (RegexMatches it(kr_person_honorific_re(), text); it.next();) {
    Span whole = it.match().span();
    Span name = it.match().group("name");
    if (!name.matched() || !valid_name_token(name_text(name)) || !free_before(text, name.start)) continue;
    // A Hangul syllable right after the match must be a listed particle, as in a name followed by
    // "께". A syllable not in the list means the match ran into a longer word, so it is skipped.
    if (whole.end < text.size()) {
      char32_t next = char_at(text, whole.end);
      if (is_hangul_syllable(next) &&
          !contains(kHonorificParticles, text.substr(whole.end, next_boundary(text, whole.end) - whole.end)))
        continue;
    }
    push(name);
  }
  for (RegexMatches it(kr_person_intro_re(), text); it.next();) {
    Span whole = it.match().span();
    Span name = it.match().group("name");
    if (!name.matched() || !valid_name_token(name_text(name))) continue;
    // Both the name and the start of the whole match must be free of a glued character before
    // them.
    if (!free_before(text, name.start) || !free_before(text, whole.start)) continue;
    push(name);
  }
}

}  // namespace orvik_runtime::privacy::detectors::person
