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

namespace {

// Could the character at `p` be part of an address's local part
// ([\p{L}\p{N}._%+\-])? ASCII is decided exactly; any other character is
// taken to be a letter or number, which only makes the answer err on "yes".
bool maybe_local_part(std::string_view text, std::size_t p) {
  const unsigned char b = static_cast<unsigned char>(text[p]);
  if (b >= 0x80) return true;
  return (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') ||
         b == '.' || b == '_' || b == '%' || b == '+' || b == '-';
}

// Where the next address after `pos` can start, or npos when none can. An
// address holds exactly one "@": the first "@" at or after `pos` belongs to
// any address starting before it, and that address starts inside the run of
// local-part characters just before it. The automaton therefore needs to
// run only from the start of that run, not over the text before it.
std::size_t next_email_start(std::string_view text, std::size_t pos) {
  const std::size_t at = text.find('@', pos);
  if (at == std::string_view::npos) return std::string_view::npos;
  std::size_t start = at;
  while (start > pos) {
    const std::size_t prev = prev_boundary(text, start);
    if (!maybe_local_part(text, prev)) break;
    start = prev;
  }
  return start;
}

}  // namespace

std::vector<Span> email_matches(std::string_view text) {
  std::vector<Span> found;
  const UnicodeRegex& re = email_pattern();
  RegexMatch match;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t from = next_email_start(text, pos);
    if (from == std::string_view::npos || !re.find_at(text, from, match)) break;
    const Span m = match.span();
    if (m.end <= m.start) break;  // an address is never empty
    found.push_back(m);
    pos = m.end;
  }
  return found;
}

void detect_emails(std::string_view text, std::vector<DetectorResult>& out) {
  for (const Span m : email_matches(text)) {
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

namespace {

// The checks that decide whether one match of the telephone pattern is a
// telephone number.
void handle_phone(std::string_view text, Span span, std::vector<DetectorResult>& out) {
  std::size_t s = span.start, e = span.end;
  std::string_view m = text.substr(s, e - s);
  std::string d;
  for (char c : m)
    if (is_ascii_digit(c)) d += c;
  std::size_t n = d.size();
  if (n < 8 || n > 15) return;
  if (looks_like_date(m)) return;
  if (looks_like_ipv4(m)) return;
  if (inside_canonical_uuid(text, s, e)) return;
  // Both windows are lower-cased once per match (into buffers kept by the
  // thread) and searched for every word list that applies.
  thread_local std::string near, following_lowered;
  to_lower_unicode_into(near_window(text, s), near);
  if (window_contains_any(near, kNonPhoneWords)) return;
  bool accept = false;
  if (m.starts_with('+')) {
    accept = n >= 10;
  } else {
    std::optional<bool> following;
    auto has_following = [&] {
      if (!following) {
        to_lower_unicode_into(following_window(text, e), following_lowered);
        following = window_contains_any(following_lowered, kFollowingWords);
      }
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

}  // namespace

// A telephone match is made of digits and " .()/+-" only, so it lies inside
// one run of those; it holds at least eight characters and two digits.
constexpr RunFilter kPhoneRuns{" .()/+-", 8, 2};

std::vector<Span> phone_matches(std::string_view text) {
  std::vector<Span> found;
  const UnicodeRegex& re = phone_pattern();
  for (Span run = kPhoneRuns.next(text, 0); run.matched(); run = kPhoneRuns.next(text, run.end)) {
    // The text cut at the end of the run: no match reaches past it, and the
    // characters before a match, which its boundary check reads, are kept.
    // One iteration per run keeps the companion search's memory across the
    // matches of a long run, as over the whole text.
    for (RegexMatches it(re, text.substr(0, run.end), run.start); it.next();)
      found.push_back(it.match().span());
  }
  return found;
}

void detect_phones(std::string_view text, std::vector<DetectorResult>& out) {
  for (const Span span : phone_matches(text)) handle_phone(text, span, out);
}

}  // namespace orvik_runtime::privacy::detectors::contact
