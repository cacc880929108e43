#include "privacy/detectors/contact.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <vector>

#include "privacy/detect.h"
#include "privacy/detectors/context.h"
#include "privacy/detectors/number_cut_outs.h"
#include "privacy/detectors/number_words.h"
#include "privacy/detectors/payment.h"

namespace orvik_runtime::privacy::detectors::contact {
namespace {

using namespace std::string_view_literals;
using namespace context;
using cut_outs::is_time_range;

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

// How a candidate may be accepted.
enum class PhoneEvidence {
  // Any of the ordinary reasons, context words included.
  Ordinary,
  // Its usual grouping, and an ordinary reason too. A candidate cut out of
  // a longer rejected match stands next to other digits, where context
  // words alone do not tell which number they are about.
  GroupingAndOrdinary,
};

// The runs of ASCII digits of a match, in order ("02", "1234", "5678" of
// "(02) 1234-5678").
std::vector<std::string_view> digit_groups(std::string_view m) {
  std::vector<std::string_view> groups;
  for (std::size_t i = 0; i < m.size();) {
    if (!is_ascii_digit(m[i])) {
      ++i;
      continue;
    }
    const std::size_t start = i;
    while (i < m.size() && is_ascii_digit(m[i])) ++i;
    groups.push_back(m.substr(start, i - start));
  }
  return groups;
}

// The shapes in which Korean telephone numbers are written: a mobile number
// "010-1234-5678" or "01012345678", a service number "1588-1234", and an
// area code with its two groups "02-123-4567", "(031) 1234-5678".
bool has_telephone_grouping(std::string_view m) {
  const std::vector<std::string_view> g = digit_groups(m);
  const auto size_in = [](std::string_view group, std::size_t lo, std::size_t hi) {
    return group.size() >= lo && group.size() <= hi;
  };
  if (g.size() == 1) return g[0].size() == 11 && g[0].starts_with("010");
  if (g.size() == 2)
    return g[0].size() == 4 && size_in(g[1], 4, 4) &&
           (g[0].starts_with("15") || g[0].starts_with("16") || g[0].starts_with("18"));
  return g.size() == 3 && number_words::is_area_code(g[0]) && size_in(g[1], 3, 4) && size_in(g[2], 4, 4);
}

// A candidate of two groups of four digits that reads as a range of hours
// ("1600-2250") next to another range, one blank away: one of a list of
// opening hours or a timetable's ranges, which a service number ("1588-1234",
// "1644-2111") written among other figures is not taken for.
bool range_among_ranges(std::string_view text, Span span) {
  const std::string_view m = text.substr(span.start, span.size());
  const std::vector<std::string_view> g = digit_groups(m);
  if (g.size() != 2 || !is_time_range(g[0], g[1])) return false;
  // A bracket before the number sets it apart from what stands before.
  return (span.start >= 1 && text[span.start - 1] == ' ' && is_ascii_digit(text[span.start]) &&
          cut_outs::range_of_hours_to(text, span.start - 1).matched()) ||
         (span.end < text.size() && text[span.end] == ' ' && cut_outs::range_of_hours_from(text, span.end + 1).matched());
}

// The checks that decide whether the span [s, e) of a match of the
// telephone pattern is a telephone number.
bool is_phone(std::string_view text, Span span, PhoneEvidence evidence) {
  const std::size_t s = span.start, e = span.end;
  const std::string_view m = text.substr(s, e - s);
  std::string d;
  for (char c : m)
    if (is_ascii_digit(c)) d += c;
  const std::size_t n = d.size();
  if (n < 8 || n > 15) return false;
  // Digits among other digits: only a number written in its usual groups
  // counts ("05-15 010-1234", a date's tail and half a number, has the
  // digits of an area code but not its groups), and not a range of hours
  // among others.
  // Tested first: it is cheap, and most such candidates fail it.
  const bool plus = m.starts_with('+');
  if (evidence == PhoneEvidence::GroupingAndOrdinary && !plus &&
      (!((korean_phone_candidate(d, n) || (n == 11 && d.starts_with("010")) || n == 8) &&
         has_telephone_grouping(m)) ||
       range_among_ranges(text, span)))
    return false;
  if (looks_like_date(m)) return false;
  if (looks_like_ipv4(m)) return false;
  if (inside_canonical_uuid(text, s, e)) return false;
  // Both windows are lower-cased once per match (into buffers kept by the
  // thread) and searched for every word list that applies.
  thread_local std::string near, following_lowered;
  // A window of figures and marks is searched as it stands: it holds no
  // word, and lowering it is the costliest step of all.
  if (const std::string_view window = near_window(text, s); holds_a_letter(window))
    to_lower_unicode_into(window, near);
  else
    near.clear();
  static const WordSearch non_phone_words(kNonPhoneWords), following_words(kFollowingWords);
  // These lists are written in lower case: searched as they stand.
  static const bool lower = all_lower_case(kPhoneWords) && all_lower_case(kMainNumberWords);
  if (non_phone_words.occurs_in(near)) return false;
  if (plus) return n >= 10;
  const bool candidate = korean_phone_candidate(d, n);
  std::optional<bool> following;
  auto has_following = [&] {
    if (!following) {
      const std::string_view window = following_window(text, e);
      following = false;
      if (holds_a_letter(window)) {
        to_lower_unicode_into(window, following_lowered);
        following = following_words.occurs_in(following_lowered);
      }
    }
    return *following;
  };
  return (n == 11 && d.starts_with("010")) ||
         (n == 8 && (d.starts_with("15") || d.starts_with("16") || d.starts_with("18")) &&
          contains_any(m, " -")) ||
         window_labels_any(near, kPhoneWords, m, lower) ||
         (contains_any(m, " -.") && (has_following() || candidate)) ||
         (n == 8 && window_labels_any(near, kMainNumberWords, m, lower)) || (candidate && has_following());
}

void push_phone(Span span, std::vector<DetectorResult>& out) {
  push(out, EntityType::Phone, span.start, span.end, ReplacementAction::Tokenize, phone_rule());
}

// The telephone pattern's leading alternatives without their word boundary:
// the match that starts right after a Hangul syllable glued to a number
// ("연락처는010-1234-5678").
const UnicodeRegex& glued_phone_pattern() {
  static const UnicodeRegex re = UnicodeRegex::builtin(R"(\d[\d .()/-]{6,24}\d|\d{8,11})");
  return re;
}

constexpr std::string_view kPhoneSeparators = " .()/-";

// A telephone number begins with "+", or with an area code or the mobile
// prefix ("02", "031", "010"), in brackets or not, or with a service
// number's prefix: as every number that its checks take among other digits
// is written.
bool begins_as_telephone_number(std::string_view first_unit) {
  if (first_unit.empty()) return false;
  if (first_unit[0] == '+') return true;
  const std::string_view digits = first_unit[0] == '(' ? first_unit.substr(1) : first_unit;
  if (digits.empty()) return false;
  if (digits[0] == '1') return number_words::is_service_prefix(digits.substr(0, 4));
  return digits[0] == '0' &&
         (number_words::is_area_code(digits.substr(0, 2)) || number_words::is_area_code(digits.substr(0, 3)));
}

bool phone_cut_out(std::string_view text, Span span) {
  return is_phone(text, span, PhoneEvidence::GroupingAndOrdinary);
}

// A card or a telephone number of other groups may be written across the
// ends of a row of telephone numbers.
constexpr cut_outs::ValueJudge kAcrossPhoneRowEnds[] = {payment::is_card_cut_out, phone_cut_out};

// Service numbers side by side are written like a timetable ("1601 1612
// 1630 1645"), and a year beside one like a row of invoice numbers: they
// account for a row only with a value written otherwise beside them.
constexpr cut_outs::RowReading kPhoneRows{begins_as_telephone_number, false, false, nullptr,
                                          kAcrossPhoneRowEnds};

// Telephone numbers inside a match of the run that the checks rejected,
// each written as one value and judged by its grouping and the ordinary
// checks. `run_text` is the text cut at the run's end.
void recover_inside(std::string_view text, std::string_view run_text, Span rejected,
                    std::vector<DetectorResult>& recovered, cut_outs::Items& items, bool whole_first = false) {
  const UnicodeRegex& re = phone_pattern();
  // The searches read no further than a match starting inside `rejected`
  // can reach, whatever the length of the run.
  run_text = run_text.substr(0, std::min(run_text.size(), rejected.end + cut_outs::kLookInsideReach));
  RegexMatch match;
  // Eight to fifteen digits, in at most three groups unless after "+".
  static constexpr cut_outs::ValueForm kForm{{8, 15, 1, 3, true}, number_words::kPhoneKindWords, kPhoneRows};
  cut_outs::look_inside_rejected(
      text, rejected, kPhoneSeparators, kForm,
      [&](std::size_t pos, Span& m) {
        if (!re.find_at(run_text, pos, match)) return false;
        m = match.span();
        return true;
      },
      [&](Span m) { return is_phone(text, m, PhoneEvidence::GroupingAndOrdinary); },
      [&](Span m) { push_phone(m, recovered); }, items, whole_first);
}

// The match of the glued pattern that starts at `start` (a digit), or an
// empty span. Where the characters it may take are ASCII, they are read
// here: the longest stretch of them, at most the pattern's 26, that ends in
// a digit and holds at least 8 characters (eight digits in a row are such a
// stretch too). Otherwise the pattern is asked.
Span glued_match(std::string_view run_text, std::size_t start) {
  constexpr std::size_t kLongest = 26, kShortest = 8;
  std::size_t end = 0;  // one past the last digit read
  for (std::size_t p = start; p < run_text.size() && p - start < kLongest; ++p) {
    const char c = run_text[p];
    if (static_cast<unsigned char>(c) >= 0x80) {
      RegexMatch match;
      if (!glued_phone_pattern().find_at(run_text, start, match) || match.span().start != start) return {};
      return match.span();
    }
    if (is_ascii_digit(c))
      end = p + 1;
    else if (std::string_view(" .()/-").find(c) == std::string_view::npos)
      break;
  }
  return end >= start + kShortest ? Span{start, end} : Span{};
}

// The number glued to a Hangul syllable or to a word of its kind at the
// start of `run`, judged as an ordinary match that must stand as one value
// in its place, and the numbers inside it when it is rejected or reaches
// into an item beside it.
void recover_glued(std::string_view text, Span run, std::vector<DetectorResult>& recovered,
                   cut_outs::Items& items) {
  if (!is_ascii_digit(text[run.start])) return;
  using number_words::GluedWord;
  const GluedWord word = hangul_syllable_before(text, run.start) ? GluedWord::Word
                                                                 : number_words::phone_word_glued_before(text, run.start);
  // After an abbreviation, a number that does not begin with its area code
  // is a code's; the groups after its first are the ordinary scan's.
  if (word == GluedWord::None || (word == GluedWord::Abbreviation && text[run.start] != '0')) return;
  const std::string_view run_text = text.substr(0, run.end);
  const Span m = glued_match(run_text, run.start);
  if (!m.matched()) return;
  // After an abbreviation, a number from its area code on.
  auto glued_value = [&](Span s) {
    return s.start != run.start || word != GluedWord::Abbreviation || text[s.start] == '0';
  };
  auto checks = [&](Span s) { return glued_value(s) && is_phone(text, s, PhoneEvidence::Ordinary); };
  const cut_outs::Reading reading = cut_outs::read_in_place(text, m, 0, items);
  // A word of the kind glued to the number labels it as the same word and a
  // blank would: beside a range of hours it is a number ("TEL1588 1200~1800").
  const bool phone = checks(m) && reading.one_value &&
                     (!reading.beside_range_of_hours ||
                      cut_outs::labelled_by_kind_word(text, reading.form.start, number_words::kPhoneKindWords));
  const bool reaches = phone && cut_outs::reaches_into_another_item(text, m);
  if (phone && !reaches) {
    push_phone(m, recovered);
    return;
  }
  const std::size_t first = recovered.size();
  recover_inside(text, run_text, m, recovered, items, reaches);
  std::vector<Span> found;
  std::size_t kept = first;
  for (std::size_t i = first; i < recovered.size(); ++i) {
    const Span value{static_cast<std::size_t>(recovered[i].start), static_cast<std::size_t>(recovered[i].end)};
    if (!glued_value(value)) continue;
    found.push_back(value);
    if (kept != i) recovered[kept] = std::move(recovered[i]);
    ++kept;
  }
  recovered.resize(kept);
  if (!reaches) return;
  if (const Span own = cut_outs::ordinary_value(text, m, found, checks); own.matched()) push_phone(own, recovered);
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

void detect_phones(std::string_view text, std::vector<DetectorResult>& out,
                   std::vector<DetectorResult>* recovered) {
  const UnicodeRegex& re = phone_pattern();
  // Built with the plain pattern, on the first call, rather than in the
  // middle of some later text.
  if (recovered != nullptr) glued_phone_pattern();
  cut_outs::Items items(text);
  for (Span run = kPhoneRuns.next(text, 0); run.matched(); run = kPhoneRuns.next(text, run.end)) {
    const std::string_view run_text = text.substr(0, run.end);
    // The values found in the run so far: an ordinary match that reaches
    // into an item beside it is replaced by those that account for it.
    cut_outs::ValuesAlong along;
    std::size_t next_found = out.size(), next_recovered = recovered != nullptr ? recovered->size() : 0;
    if (recovered != nullptr) recover_glued(text, run, *recovered, items);
    for (RegexMatches it(re, run_text, run.start); it.next();) {
      const Span m = it.match().span();
      // A match that reaches into an item beside it (a time, a figure with
      // a unit, across a mark) is looked into, itself first.
      const bool phone = is_phone(text, m, PhoneEvidence::Ordinary);
      const bool reaches = phone && recovered != nullptr && cut_outs::reaches_into_another_item(text, m);
      if (phone && !reaches) {
        push_phone(m, out);
      } else if (recovered != nullptr) {
        recover_inside(text, run_text, m, *recovered, items, reaches);
        if (reaches) {
          along.add_from(out, &next_found);
          along.add_from(*recovered, &next_recovered);
          const Span own = cut_outs::ordinary_value(text, m, along.near(m), [&](Span s) {
            return is_phone(text, s, PhoneEvidence::Ordinary);
          });
          if (own.matched()) push_phone(own, out);
        }
      }
    }
  }
}

bool is_telephone_number_cut_out(std::string_view text, Span span) { return phone_cut_out(text, span); }

}  // namespace orvik_runtime::privacy::detectors::contact
