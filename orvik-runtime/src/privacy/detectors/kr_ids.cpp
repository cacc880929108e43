#include "privacy/detectors/kr_ids.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "common/utf8.h"
#include "privacy/detectors/contact.h"
#include "privacy/detectors/context.h"
#include "privacy/detectors/number_cut_outs.h"
#include "privacy/detectors/payment.h"
#include "privacy/patterns.h"
#include "privacy/validators.h"

namespace orvik_runtime::privacy::detectors::kr_ids {
namespace {

using namespace detectors::context;

using patterns::BoundaryMatch;

// Lower case: the windows are searched lower-cased.
constexpr std::string_view kResidentWords[] = {"주민", "rrn"};
constexpr std::string_view kCorporateWords[] = {"법인", "corporate"};
constexpr std::string_view kDocumentWords[] = {"문서번호", "document"};
constexpr std::string_view kForeignerWords[] = {"외국인", "frn", "alien"};
constexpr std::string_view kBusinessWords[] = {"사업자", "brn", "홈택스"};
constexpr std::string_view kProductWords[] = {"sku", "model", "모델", "품번",
                                              "제품", "부품", "시리얼"};
constexpr std::string_view kPassportWords[] = {"여권", "passport"};
constexpr std::string_view kPassportFollowWords[] = {"여권"};
constexpr std::string_view kSelfWords[] = {"내 거", "내꺼", "제 거", "제꺼", "제가", "본인"};
constexpr std::string_view kAssertionWords[] = {"번호", "이야", "입니다", "으로", "라고"};
constexpr std::string_view kTicketWords[] = {"ticket", "티켓", "문서",    "주문",   "order",
                                             "접수",   "사건", "청구", "invoice", "receipt"};
constexpr std::string_view kLicenceWords[] = {"운전면허", "driver license"};
constexpr std::string_view kLicenceFollowUpWords[] = {"이랑", "이야", "입니다",
                                                      "번호", "이라서", "인데"};
constexpr std::string_view kLicenceTailWords[] = {"12자리", "운전면허"};
constexpr std::string_view kBankWords[] = {
    "계좌",     "은행",     "입금",     "환불",     "국민",     "농협",      "신한",
    "우리",     "하나",     "기업",     "케이뱅크", "카카오뱅크", "토스",     "부산은행",
    "대구은행", "경남은행", "광주은행", "전북은행", "제주은행", "수협",      "새마을"};
constexpr std::string_view kAccountWords[] = {"계좌", "account"};
constexpr std::string_view kOrderWords[] = {"주문",     "거래번호", "송장",   "운송장", "접수번호",
                                            "승인번호", "주민",     "사업자", "가맹점"};
constexpr std::string_view kCustomsWords[] = {"통관", "개인통관", "customs"};

struct Kind {
  std::string_view id;
  std::uint64_t max_match_length;
  std::uint8_t confidence;
  EntityType entity;
};
constexpr Kind kRrn{"builtin.kr_rrn", 14, 95, EntityType::KrRrn};
constexpr Kind kFrn{"builtin.kr_frn", 14, 90, EntityType::KrFrn};
constexpr Kind kBrn{"builtin.kr_brn", 12, 90, EntityType::KrBrn};
constexpr Kind kPassport{"builtin.kr_passport", 12, 85, EntityType::KrPassport};
constexpr Kind kDriverLicense{"builtin.kr_driver_license", 18, 85, EntityType::KrDriverLicense};
constexpr Kind kBankAccount{"builtin.kr_bank_account", 24, 85, EntityType::KrBankAccount};
constexpr Kind kPccc{"builtin.kr_pccc", 18, 85, EntityType::KrPccc};
constexpr Kind kCorporate{"builtin.kr_corporate_registration", 14, 85,
                          EntityType::KrCorporateRegistration};

void report(std::vector<DetectorResult>& results, const Kind& kind, Span span) {
  DetectorResult r;
  r.rule.id = std::string(kind.id);
  r.rule.max_match_length = kind.max_match_length;
  r.rule.priority = 900;
  r.rule.reversible = false;
  r.rule.source = RuleSource::Builtin;
  r.rule.confidence = kind.confidence;
  r.start = span.start;
  r.end = span.end;
  r.action = ReplacementAction::Redact;
  r.entity = kind.entity;
  results.push_back(std::move(r));
}

// ASCII digits only: a pattern's \d also takes other scripts' digits, which
// no Korean number is written with.
std::string ascii_digits(std::string_view s) {
  std::string out;
  for (char c : s) {
    if (c >= '0' && c <= '9') out.push_back(c);
  }
  return out;
}

std::string_view slice(std::string_view text, Span s) { return text.substr(s.start, s.size()); }

bool near_before(std::string_view text, Span s, WordList words) {
  return has_near_context(text, s.start, words);
}
bool after(std::string_view text, Span s, WordList words) {
  return has_following_context(text, s.end, words);
}

bool ascii_digit_at(std::string_view s, std::size_t i) {
  return i < s.size() && s[i] >= '0' && s[i] <= '9';
}

// Two ASCII digits at `i` read as a number in [lo, hi].
bool two_digits_in(std::string_view s, std::size_t i, int lo, int hi) {
  if (!ascii_digit_at(s, i) || !ascii_digit_at(s, i + 1)) return false;
  const int v = (s[i] - '0') * 10 + (s[i + 1] - '0');
  return v >= lo && v <= hi;
}

// A bare run that starts like YYYYMMDD is a date or a date-based number.
// Positions are characters: another script's digit earlier in the run
// shifts the month and day by whole characters, not bytes.
bool starts_with_date(std::string_view m) {
  if (!m.starts_with("19") && !m.starts_with("20")) return false;
  std::string first_eight;  // one byte per character; non-ASCII marked '?'
  for (std::size_t pos = 0; pos < m.size() && first_eight.size() < 8;) {
    const std::size_t next = next_boundary(m, pos);
    first_eight.push_back(next - pos == 1 ? m[pos] : '?');
    pos = next;
  }
  return two_digits_in(first_eight, 4, 1, 12) && two_digits_in(first_eight, 6, 1, 31);
}

void passports(std::string_view text, std::vector<DetectorResult>& results) {
  patterns::kr_passport_re().for_each(text, [&](const BoundaryMatch& m) {
    const Span s = m.span();
    if (near_before(text, s, kProductWords) || after(text, s, kProductWords)) return;
    if (!ascii_identifier_boundaries_are_safe(text, s.start, s.end)) return;
    const bool accept =
        text[s.start] == 'M' || near_before(text, s, kPassportWords) ||
        after(text, s, kPassportFollowWords) ||
        (near_before(text, s, kSelfWords) && after(text, s, kAssertionWords));
    if (accept) report(results, kPassport, s);
  });
}

void driver_licences(std::string_view text, std::vector<DetectorResult>& results) {
  const auto& re = patterns::kr_driver_license_re();
  std::optional<bool> several_in_text;
  re.for_each(text, [&](const BoundaryMatch& m) {
    const Span s = m.span();
    const std::string_view matched = slice(text, s);
    if (!ascii_identifier_boundaries_are_safe(text, s.start, s.end)) return;
    const bool ticket_before = near_before(text, s, kTicketWords);
    if (std::count(matched.begin(), matched.end(), '-') == 3 && !ticket_before) {
      report(results, kDriverLicense, s);
      return;
    }
    if (near_before(text, s, kLicenceWords)) {
      report(results, kDriverLicense, s);
      return;
    }
    if (ticket_before || !after(text, s, kLicenceFollowUpWords)) return;
    if (!several_in_text) several_in_text = re.count(text) > 1;
    if (*several_in_text || after(text, s, kLicenceTailWords)) report(results, kDriverLicense, s);
  });
}

void regional_driver_licences(std::string_view text, std::vector<DetectorResult>& results) {
  patterns::kr_driver_license_regional_re().for_each(text, [&](const BoundaryMatch& m) {
    const Span s = m.span();
    if (ascii_identifier_boundaries_are_safe(text, s.start, s.end)) {
      report(results, kDriverLicense, s);
    }
  });
}

// The span of a grouped account match with its last group whole. The
// pattern's groups take at most six digits, so a longer last group
// ("3333-01-1234567", the 4-2-7 form) ends the match inside it. Read no
// further than an account's digits can reach.
Span with_last_group_whole(std::string_view text, Span s) {
  constexpr std::size_t kMostDigits = 14;
  std::size_t end = s.end;
  while (end < text.size() && end - s.end <= kMostDigits && ascii_digit_at(text, end)) ++end;
  return Span{s.start, end};
}

// The checks of a grouped account: eleven to fourteen digits under a bank
// word, in no UUID. Passed by its match, or by its match with the last
// group whole, the account is the match with the last group whole (into
// `s`): what the match covered is never left in clear, nor the rest of a
// group it cut ("706941-63-4877250").
bool is_grouped_bank_account(std::string_view text, Span& s) {
  auto passes = [&](Span c) {
    const std::string_view matched = slice(text, c);
    const auto n = static_cast<std::size_t>(
        std::count_if(matched.begin(), matched.end(), [](char ch) { return ch >= '0' && ch <= '9'; }));
    static const bool lower = all_lower_case(kBankWords);
    return n >= 11 && n <= 14 && (has_near_label(text, c, kBankWords, lower) || after(text, c, kBankWords)) &&
           !inside_canonical_uuid(text, c.start, c.end);
  };
  const Span whole = with_last_group_whole(text, s);
  if (!passes(s) && (whole.end == s.end || !passes(whole))) return false;
  s = whole;
  return true;
}

// The groupings in which banks print account numbers: 3-3-6, 3-2-6, 4-3-6,
// 3-6-5, 3-6-3, 6-2-6, 3-4-4-2, 3-6-2-3, 4-2-7, 4-4-4 and 3-2-4-3, the
// groups joined all by hyphens or all by blanks. An account cut out of a
// longer run is written so ("4133 9819 0739 92", a row's tail and the
// figure after it, is not, nor is "8975-5890 1957", a telephone number's
// groups and a year).
bool in_a_bank_grouping(std::string_view written) {
  if (written.find('-') != std::string_view::npos && written.find(' ') != std::string_view::npos) return false;
  static constexpr std::array<std::array<unsigned char, 4>, 11> kGroupings{{
      {3, 3, 6, 0}, {3, 2, 6, 0}, {4, 3, 6, 0}, {3, 6, 5, 0}, {3, 6, 3, 0}, {6, 2, 6, 0},
      {3, 4, 4, 2}, {3, 6, 2, 3}, {4, 2, 7, 0}, {4, 4, 4, 0}, {3, 2, 4, 3},
  }};
  std::array<unsigned char, 4> lengths{};
  std::size_t groups = 0;
  for (std::size_t i = 0; i < written.size();) {
    if (!ascii_digit_at(written, i)) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (ascii_digit_at(written, end)) ++end;
    if (groups == lengths.size()) return false;
    lengths[groups++] = static_cast<unsigned char>(std::min<std::size_t>(end - i, 255));
    i = end;
  }
  return std::find(kGroupings.begin(), kGroupings.end(), lengths) != kGroupings.end();
}

// An account cut out of a longer run: the checks of a grouped account, on
// its own line (a bank word on the line before is about that line's
// figures), and written in a bank's grouping.
bool account_cut_out(std::string_view text, Span candidate) {
  // An account's digits first: most candidates have too few or too many.
  const std::string_view written = slice(text, candidate);
  const auto digits = static_cast<std::size_t>(
      std::count_if(written.begin(), written.end(), [](char c) { return c >= '0' && c <= '9'; }));
  if (digits > 14 || (digits < 11 && !ascii_digit_at(text, candidate.end))) return false;
  // The checks read no further than their word windows (and a last group's
  // digits) around the candidate: the line is looked for that far only.
  constexpr std::size_t kReach = 64;
  std::size_t from = candidate.start > kReach ? candidate.start - kReach : 0;
  while (!common::is_char_boundary(text, from)) ++from;
  if (const std::size_t line_break = text.substr(from, candidate.start - from).rfind('\n');
      line_break != std::string_view::npos)
    from += line_break + 1;
  const std::size_t limit = std::min(text.size(), candidate.end + kReach);
  const std::size_t line_end = text.substr(0, limit).find('\n', candidate.end);
  std::size_t end = line_end == std::string_view::npos ? limit : line_end;
  while (end < text.size() && !common::is_char_boundary(text, end)) --end;
  const std::string_view line = text.substr(from, end - from);
  Span on_line{candidate.start - from, candidate.end - from};
  return is_grouped_bank_account(line, on_line) && in_a_bank_grouping(slice(line, on_line));
}

bool any_first_unit(std::string_view) { return true; }

// A card, a telephone number or an account of other groups may be written
// across the ends of a row of accounts.
constexpr cut_outs::ValueJudge kAcrossAccountRowEnds[] = {payment::is_card_cut_out,
                                                          contact::is_telephone_number_cut_out, account_cut_out};

// Accounts side by side, or beside years, are written like a row of
// statistics ("계좌 수 2019 2020 2021 2022 2023"): they account for a row
// only with a value written otherwise beside them.
constexpr cut_outs::RowReading kAccountRows{.may_begin = any_first_unit, .values_across_ends = kAcrossAccountRowEnds};

// What the checks before looking inside the matches have read: the text up
// to `read_to`, whose last letter stands at `last_letter` (npos: none). A
// check reads back from its end to the first letter, never twice over the
// same bytes, so a run of figures costs one pass and a text of words almost
// nothing.
struct LettersRead {
  std::size_t read_to = 0;
  std::size_t last_letter = std::string_view::npos;
};

// text[from, to) holds no letter, and so no bank word. Asked with `from`
// and `to` never moving back (the matches in text order).
bool holds_no_letter(std::string_view text, std::size_t from, std::size_t to, LettersRead& read) {
  const std::size_t stop = std::max(from, read.read_to);
  read.read_to = std::max(read.read_to, to);
  for (std::size_t p = to; p > stop; --p)
    if (letter_byte(text[p - 1])) {
      read.last_letter = p - 1;
      return false;
    }
  return read.last_letter == std::string_view::npos || read.last_letter < from;
}

// Judges a grouped account match; reports it, or with `recovered` the
// accounts written inside it (an account followed by an amount or a
// telephone number: "우리은행 7244-402-478427 30만원").
void judge_grouped_bank_account(std::string_view text, Span s, std::vector<DetectorResult>& results,
                                std::vector<DetectorResult>* recovered, LettersRead& letters,
                                cut_outs::Items& items) {
  if (is_grouped_bank_account(text, s)) {
    report(results, kBankAccount, s);
    return;
  }
  if (recovered == nullptr) return;
  // Every account cut out of the match has a bank word within the word
  // windows around it: without one in their reach, none is looked for.
  const std::size_t from = s.start > kContextWindow ? s.start - kContextWindow : 0;
  const std::size_t to = std::min(text.size(), s.end + cut_outs::kLookInsideReach + kContextWindow);
  if (holds_no_letter(text, from, to, letters)) return;
  const auto& re = patterns::kr_bank_account_re();
  BoundaryMatch inner;
  // Eleven to fourteen digits in the pattern's three to five groups.
  static constexpr cut_outs::ValueForm kForm{{11, 14, 3, 5, false}, kBankWords, kAccountRows};
  cut_outs::look_inside_rejected(
      text, s, " -", kForm,
      [&](std::size_t pos, Span& found) {
        if (!re.find_before(text, pos, s.end + cut_outs::kLookInsideReach, inner)) return false;
        found = with_last_group_whole(text, inner.span());
        return true;
      },
      [&](Span candidate) { return account_cut_out(text, candidate); },
      [&](Span account) { report(*recovered, kBankAccount, account); }, items);
}

void grouped_bank_accounts(std::string_view text, bool may_match, std::vector<DetectorResult>& results,
                           std::vector<DetectorResult>* recovered) {
  const auto& re = patterns::kr_bank_account_re();
  LettersRead letters;
  cut_outs::Items items(text);
  if (may_match)
    re.for_each(text, [&](const BoundaryMatch& m) {
      judge_grouped_bank_account(text, m.span(), results, recovered, letters, items);
    });
  // An account glued to the bank's name or a particle ("국민은행710-...").
  letters = {};
  if (recovered != nullptr)
    re.for_each_glued_run_start(text, [&](const BoundaryMatch& m) {
      judge_grouped_bank_account(text, m.span(), *recovered, recovered, letters, items);
    });
}

void judge_bare_bank_account(std::string_view text, Span s, std::vector<DetectorResult>& results) {
  const std::string_view matched = slice(text, s);
  if (matched.size() < 11 || matched.size() > 14) return;
  if (matched.starts_with("01")) return;  // a mobile telephone number
  if (starts_with_date(matched)) return;
  static const bool lower = all_lower_case(kAccountWords);
  if (!has_near_label(text, s, kAccountWords, lower) && !after(text, s, kAccountWords)) return;
  if (near_before(text, s, kOrderWords) || after(text, s, kOrderWords)) return;
  if (inside_canonical_uuid(text, s.start, s.end)) return;
  report(results, kBankAccount, s);
}

// Runs a judge over every match of `re` (into `results`; skipped when
// `may_match` is false) and, with `recovered`, over every match glued to a
// Hangul syllable before it (into `recovered`).
template <class Judge>
void each_match_and_glued(const patterns::BoundaryPattern& re, std::string_view text,
                          bool may_match, std::vector<DetectorResult>& results,
                          std::vector<DetectorResult>* recovered, Judge&& judge) {
  if (may_match) re.for_each(text, [&](const BoundaryMatch& m) { judge(m.span(), results); });
  if (recovered == nullptr) return;
  re.for_each_glued_run_start(text, [&](const BoundaryMatch& m) { judge(m.span(), *recovered); });
}

void customs_codes(std::string_view text, bool may_match, std::vector<DetectorResult>& results,
                   std::vector<DetectorResult>* recovered) {
  each_match_and_glued(patterns::kr_pccc_re(), text, may_match, results, recovered,
                       [&](Span s, std::vector<DetectorResult>& out) {
                         if (near_before(text, s, kCustomsWords)) report(out, kPccc, s);
                       });
}

void corporate_numbers(std::string_view text, bool may_match,
                       std::vector<DetectorResult>& results,
                       std::vector<DetectorResult>* recovered) {
  each_match_and_glued(patterns::kr_corporate_registration_re(), text, may_match, results,
                       recovered,
                       [&](Span s, std::vector<DetectorResult>& out) {
                         if (near_before(text, s, kCorporateWords)) report(out, kCorporate, s);
                       });
}

bool contains_any(std::string_view s, std::string_view chars) {
  return s.find_first_of(chars) != std::string_view::npos;
}

}  // namespace

bool valid_rrn_date(std::string_view digits) {
  return digits.size() == 13 && two_digits_in(digits, 2, 1, 12) && two_digits_in(digits, 4, 1, 31);
}

namespace {

// The resident-number checks on one match of the shared pattern.
void judge_rrn(std::string_view text, Span s, std::vector<DetectorResult>& results) {
  const std::string_view matched = slice(text, s);
  const std::string digits = ascii_digits(matched);
  if (!valid_rrn_date(digits) || digits[6] < '1' || digits[6] > '4') return;
  if (!contains_any(matched, "- ") && !near_before(text, s, kResidentWords)) return;
  // A company's or a document's number has the same shape.
  if (near_before(text, s, kCorporateWords) || near_before(text, s, kDocumentWords)) return;
  report(results, kRrn, s);
}

// The foreigner-number checks on one match of the shared pattern.
void judge_frn(std::string_view text, Span s, std::vector<DetectorResult>& results) {
  const std::string_view matched = slice(text, s);
  const std::string digits = ascii_digits(matched);
  if (!valid_rrn_date(digits) || digits[6] < '5' || digits[6] > '8') return;
  if (near_before(text, s, kForeignerWords) || contains_any(matched, "-")) {
    report(results, kFrn, s);
  }
}

}  // namespace

void detect_kr_rrn(std::string_view text, std::vector<DetectorResult>& results) {
  patterns::rrn_re().for_each(text, [&](const BoundaryMatch& m) { judge_rrn(text, m.span(), results); });
}

void detect_kr_frn(std::string_view text, std::vector<DetectorResult>& results) {
  patterns::rrn_re().for_each(text, [&](const BoundaryMatch& m) { judge_frn(text, m.span(), results); });
}

void detect_kr_rrn_and_frn(std::string_view text, std::vector<DetectorResult>& results,
                           std::vector<DetectorResult>* recovered) {
  std::vector<DetectorResult> foreign;
  patterns::rrn_re().for_each(text, [&](const BoundaryMatch& m) {
    judge_rrn(text, m.span(), results);
    judge_frn(text, m.span(), foreign);
  });
  for (auto& r : foreign) results.push_back(std::move(r));
  if (recovered == nullptr) return;
  patterns::rrn_re().for_each_glued_run_start(text, [&](const BoundaryMatch& m) {
    judge_rrn(text, m.span(), *recovered);
    judge_frn(text, m.span(), *recovered);
  });
}

void detect_kr_brn(std::string_view text, std::vector<DetectorResult>& results,
                   std::vector<DetectorResult>* recovered) {
  each_match_and_glued(
      patterns::brn_re(), text, true, results, recovered, [&](Span s, std::vector<DetectorResult>& out) {
        const std::string_view matched = slice(text, s);
        const std::string digits = ascii_digits(matched);
        if (digits.size() != 10 || !validators::valid_brn_checksum(digits)) return;
        // Ten digits of a longer number ("961-11-474818", an account) are no
        // business number.
        if (ascii_digit_at(text, s.end)) return;
        if (!contains_any(matched, "-") && !near_before(text, s, kBusinessWords)) return;
        if (inside_canonical_uuid(text, s.start, s.end)) return;
        report(out, kBrn, s);
      });
}

void detect_kr_contextual_ids(std::string_view text, std::vector<DetectorResult>& results,
                              std::vector<DetectorResult>* recovered) {
  // One combined pass first: most texts hold none of these shapes.
  const std::vector<bool> may = patterns::contextual_id_family().may_match(text);
  if (may[0]) passports(text, results);
  if (may[1]) driver_licences(text, results);
  if (may[2]) regional_driver_licences(text, results);
  // A number glued to a Hangul syllable is not a match of the plain
  // pattern, which the combined pass stands for: the glued searches run all
  // the same.
  grouped_bank_accounts(text, may[3], results, recovered);
  each_match_and_glued(patterns::kr_bank_account_bare_re(), text, may[4], results, recovered,
                       [&](Span s, std::vector<DetectorResult>& out) { judge_bare_bank_account(text, s, out); });
  customs_codes(text, may[5], results, recovered);
  corporate_numbers(text, may[6], results, recovered);
}

}  // namespace orvik_runtime::privacy::detectors::kr_ids
