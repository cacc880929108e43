#include "privacy/detectors/contact.h"

#include <array>
#include <optional>

#include "privacy/detect.h"
#include "privacy/detectors/context.h"

namespace orvik_runtime::privacy::detectors::contact {
namespace {

using namespace std::string_view_literals;
using namespace context;

// Tried in this order; only the first that the match ends with is removed,
// so the longer particles come before the ones they end with.
constexpr std::array kEmailParticles{"이고요"sv, "에도"sv, "이고"sv, "인데"sv, "입니다"sv,
                                     "으로"sv,  "에서"sv, "에게"sv, "로"sv,   "은"sv,
                                     "는"sv,    "이"sv,   "가"sv,   "을"sv,   "를"sv};

constexpr std::array kNonPhoneWords{"build"sv, "build id"sv, "release"sv,  "릴리즈"sv,
                                    "빌드"sv,  "로그 코드"sv, "태그"sv,     "sku"sv,
                                    "ticket"sv, "접수"sv,     "접수번호"sv, "주문번호"sv,
                                    "문서번호"sv};
constexpr std::array kPhoneWords{"전화"sv,   "휴대폰"sv, "핸드폰"sv, "연락처"sv, "번호"sv,
                                 "mobile"sv, "phone"sv,  "tel"sv,    "contact"sv};
constexpr std::array kFollowingWords{"전화"sv, "연락"sv,       "번호"sv,
                                     "joined the chat"sv, "has joined"sv, "joined"sv};
constexpr std::array kMainNumberWords{"대표번호"sv, "전화"sv, "tel"sv};

bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }

// Four digits, "-", two digits, "-", two digits.
bool looks_like_date(std::string_view m) {
  if (m.size() != 10) return false;
  for (std::size_t i = 0; i < 10; ++i) {
    bool dash = i == 4 || i == 7;
    if (dash ? m[i] != '-' : !is_ascii_digit(m[i])) return false;
  }
  return true;
}

bool looks_like_ipv4(std::string_view m) {
  int pieces = 0;
  std::size_t start = 0;
  while (true) {
    std::size_t dot = m.find('.', start);
    std::string_view piece = m.substr(start, dot == std::string_view::npos ? m.npos : dot - start);
    ++pieces;
    if (piece.empty() || piece.size() > 3) return false;
    int value = 0;
    for (char c : piece) {
      if (!is_ascii_digit(c)) return false;
      value = value * 10 + (c - '0');
    }
    if (value > 255) return false;
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  return pieces == 4;
}

bool contains_any(std::string_view m, std::string_view chars) {
  return m.find_first_of(chars) != std::string_view::npos;
}

}  // namespace

DetectionRule email_rule() {
  return DetectionRule{"builtin.email", 254, 500, true, RuleSource::Builtin, 90};
}

DetectionRule phone_rule() {
  return DetectionRule{"builtin.phone", 32, 500, true, RuleSource::Builtin, 85};
}

const UnicodeRegex& email_pattern() {
  // Dialect form: (?i)\b[\p{L}\p{N}._%+\-]+@[\p{L}\p{N}.\-]+\.[\p{L}]{2,63}\b
  // The closing boundary follows a letter (a word character), so it holds
  // exactly when the next character is not a word character.
  static const UnicodeRegex re = UnicodeRegex::builtin(
      R"((?i)\b(?P<__span>[\p{L}\p{N}._%+\-]+@[\p{L}\p{N}.\-]+\.[\p{L}]{2,63})(?:[^\w]|\z))");
  return re;
}

const UnicodeRegex& phone_pattern() {
  // Dialect form: (?:\+\d[\d .()/-]{6,24}\d|\(\d[\d .()/-]{6,24}\d|
  //                  \b\d[\d .()/-]{6,24}\d|\b\d{8,11})
  // without the outer group, so that each \b leads a top-level alternative.
  static const UnicodeRegex re = UnicodeRegex::builtin(
      R"(\+\d[\d .()/-]{6,24}\d|\(\d[\d .()/-]{6,24}\d|\b\d[\d .()/-]{6,24}\d|\b\d{8,11})");
  return re;
}

void detect_emails(std::string_view text, std::vector<DetectorResult>& out) {
  for (RegexMatches it(email_pattern(), text); it.next();) {
    Span m = it.match().span();
    std::size_t s = m.start, e = m.end;
    std::string_view matched = text.substr(s, e - s);
    for (std::string_view particle : kEmailParticles) {
      if (particle.size() <= matched.size() && matched.ends_with(particle)) {
        e -= particle.size();
        break;
      }
    }
    push(out, EntityType::Email, s, e, ReplacementAction::Tokenize, email_rule());
  }
}

void detect_phones(std::string_view text, std::vector<DetectorResult>& out) {
  for (RegexMatches it(phone_pattern(), text); it.next();) {
    Span span = it.match().span();
    std::size_t s = span.start, e = span.end;
    std::string_view m = text.substr(s, e - s);
    std::string d;
    for (char c : m)
      if (is_ascii_digit(c)) d += c;
    std::size_t n = d.size();
    if (n < 8 || n > 15) continue;
    if (looks_like_date(m)) continue;
    if (looks_like_ipv4(m)) continue;
    if (inside_canonical_uuid(text, s, e)) continue;
    // Both windows are lower-cased once per match and searched for every
    // word list that applies.
    const std::string near = near_window_lower(text, s);
    if (window_contains_any(near, kNonPhoneWords)) continue;
    bool accept = false;
    if (m.starts_with('+')) {
      accept = n >= 10;
    } else {
      std::optional<bool> following;
      auto has_following = [&] {
        if (!following) following = window_contains_any(following_window_lower(text, e), kFollowingWords);
        return *following;
      };
      bool candidate = korean_phone_candidate(d, n);
      accept = (n == 11 && d.starts_with("010")) ||
               (n == 8 && (d.starts_with("15") || d.starts_with("16") || d.starts_with("18")) &&
                contains_any(m, " -")) ||
               window_contains_any(near, kPhoneWords) ||
               (contains_any(m, " -.") && (has_following() || candidate)) ||
               (n == 8 && window_contains_any(near, kMainNumberWords)) ||
               (candidate && has_following());
    }
    if (accept) push(out, EntityType::Phone, s, e, ReplacementAction::Tokenize, phone_rule());
  }
}

}  // namespace orvik_runtime::privacy::detectors::contact
