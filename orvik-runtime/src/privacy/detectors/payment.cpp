#include "privacy/detectors/payment.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <string>

#include "common/utf8.h"
#include "privacy/detect.h"
#include "privacy/detectors/contact.h"
#include "privacy/detectors/context.h"
#include "privacy/detectors/number_cut_outs.h"
#include "privacy/detectors/number_words.h"
#include "privacy/patterns.h"
#include "privacy/validators.h"

namespace orvik_runtime::privacy::detectors::payment {
namespace {

using namespace detectors::context;

// Already in lower case: the window is lower-cased before the search.
constexpr std::string_view kCardWords[] = {
    "카드", "card number", "credit card", "debit card", "결제", "아멕스", "visa",
    "master", "신한", "국민", "kb", "현대", "롯데", "전북은행"};
constexpr std::string_view kTrailingCardWords[] = {"카드", "결제"};

constexpr std::size_t kCardWindow = 64;

bool card_word_before(std::string_view text, Span span) {
  std::size_t from = span.start < kCardWindow ? 0 : span.start - kCardWindow;
  while (!common::is_char_boundary(text, from)) ++from;
  const std::string window = unicode_lower(text.substr(from, span.start - from));
  return window_labels_any(window, kCardWords, text.substr(span.start, span.size()));
}

bool is_separator(char c) { return c == ' ' || c == '-'; }

}  // namespace

namespace {

// The groups of a match split at blanks and hyphens (trailing ones ignored)
// when they have the lengths of a card grouping: 4, 4, 4, 4 or 4, 6 and 4 or
// 5, ASCII digits only; empty otherwise.
std::vector<std::string_view> card_length_groups(std::string_view match) {
  while (!match.empty() && is_separator(match.back())) match.remove_suffix(1);
  std::vector<std::string_view> groups;
  std::size_t begin = 0;
  for (std::size_t i = 0; i <= match.size(); ++i) {
    if (i == match.size() || is_separator(match[i])) {
      groups.push_back(match.substr(begin, i - begin));
      begin = i + 1;
    }
  }
  for (std::string_view g : groups) {
    for (char c : g) {
      if (c < '0' || c > '9') return {};
    }
  }
  const bool four_by_four = groups.size() == 4 && groups[0].size() == 4 &&
                            groups[1].size() == 4 && groups[2].size() == 4 &&
                            groups[3].size() == 4;
  const bool four_six_rest = groups.size() == 3 && groups[0].size() == 4 &&
                             groups[1].size() == 6 &&
                             (groups[2].size() == 4 || groups[2].size() == 5);
  if (!four_by_four && !four_six_rest) return {};
  return groups;
}

}  // namespace

namespace {

// Made-up examples: the first group is "1234", or the groups count up one
// by one ("2345 2346 2347 2348").
bool made_up_groups(const std::vector<std::string_view>& groups) {
  if (groups[0] == "1234") return true;
  std::uint64_t previous = 0;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    std::uint64_t value = 0;
    for (char c : groups[i]) value = value * 10 + static_cast<std::uint64_t>(c - '0');
    if (i > 0 && value != previous + 1) return false;
    previous = value;
  }
  return true;
}

}  // namespace

bool has_card_grouping(std::string_view match) {
  const std::vector<std::string_view> groups = card_length_groups(match);
  if (groups.empty()) return false;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    for (std::size_t j = i + 1; j < groups.size(); ++j) {
      if (groups[i] == groups[j]) return false;
    }
  }
  return !made_up_groups(groups);
}

namespace {

void report_card(Span span, std::vector<DetectorResult>& results) {
  push(results, EntityType::CreditCard, span.start, span.end, ReplacementAction::Redact,
       DetectionRule{"builtin.credit_card", 32, 900, false, RuleSource::Builtin, 90});
}

// The value of the first four characters of `s` when they are ASCII
// digits; -1 otherwise.
int first_four_digits(std::string_view s) {
  if (s.size() < 4) return -1;
  int value = 0;
  for (char c : s.substr(0, 4)) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

// A card number begins as the issuers' numbers do: with 3 (American
// Express, JCB, Diners Club), 4 (Visa), 5 (Mastercard, Maestro), 6
// (Discover, UnionPay), 9 (domestic schemes), or 2221 to 2720 (Mastercard).
// None begins with 0, 1, 7 or 8, nor with 19xx or 20xx, as years and
// figures do.
bool may_begin_card(std::string_view digits) {
  if (digits.empty()) return false;
  switch (digits[0]) {
    case '3': case '4': case '5': case '6': case '9':
      return true;
    case '2': {
      const int prefix = first_four_digits(digits);
      return prefix >= 2221 && prefix <= 2720;
    }
    default:
      return false;
  }
}

// How a candidate may be accepted.
enum class CardEvidence {
  // The Luhn check, a card grouping or card words.
  Any,
  // The Luhn check, an issuer's first digits, and the digits written in one
  // group or in the group lengths of a card, not counting up. A candidate
  // cut out of a longer rejected run stands among other figures, where a
  // grouping alone ("1200 3400 5600 7800" in a row of a table) or card
  // words say little, a counting row ("2017 2018 2019 2020") passes the
  // Luhn check as often as any other, and one in ten windows of figures
  // passes it by chance.
  LuhnAndGrouping,
};

// The ASCII digits of a match, kept while there are no more than a card
// has; `count` counts them all.
struct MatchDigits {
  std::array<char, 19> kept{};
  std::size_t count = 0;

  explicit MatchDigits(std::string_view s) {
    for (char c : s) {
      if (c < '0' || c > '9') continue;
      if (count < kept.size()) kept[count] = c;
      ++count;
    }
  }
  std::string_view view() const { return {kept.data(), std::min(count, kept.size())}; }
};

// Judges the span [start, end) of a match of the card pattern: true when it
// is a card.
bool is_card(std::string_view text, Span span, CardEvidence evidence) {
  const std::size_t start = span.start;
  const std::size_t end = span.end;
  const std::string_view matched = text.substr(start, end - start);
  const MatchDigits match_digits(matched);
  const std::size_t n = match_digits.count;
  if (n < 13 || n > 19) return false;
  const std::string_view digits = match_digits.view();
  // The cheapest test, and the one most figures fail.
  if (evidence == CardEvidence::LuhnAndGrouping && !may_begin_card(digits)) return false;
  std::size_t trimmed_end = end;
  while (trimmed_end > start && is_separator(text[trimmed_end - 1])) --trimmed_end;
  if (!digit_boundaries_are_safe(text, start, end)) return false;
  if (inside_canonical_uuid(text, start, trimmed_end)) return false;
  bool accepted = false;
  if (evidence == CardEvidence::LuhnAndGrouping) {
    const std::string_view value = text.substr(start, trimmed_end - start);
    if (validators::passes_luhn(digits)) {
      const std::vector<std::string_view> groups = card_length_groups(value);
      accepted = value.find_first_of(" -") == std::string_view::npos || (!groups.empty() && !made_up_groups(groups));
    }
  } else {
    accepted = validators::passes_luhn(digits) || has_card_grouping(matched);
    if (!accepted && n >= 15) {
      accepted = card_word_before(text, span) ||
                 has_following_context(text, end, kTrailingCardWords);
    }
  }
  return accepted;
}

// Four digits that stand apart from the card they are written beside: a
// year, 1900 to 2099, or an expiry, month and year MMYY in the 2020s or
// 2030s.
bool figure_beside_a_card(std::string_view unit) {
  const int value = unit.size() == 4 ? first_four_digits(unit) : -1;
  const int month = value / 100, year = value % 100;
  return (value >= 1900 && value <= 2099) || (month >= 1 && month <= 12 && year >= 20 && year <= 39);
}

bool card_cut_out(std::string_view text, Span span) { return is_card(text, span, CardEvidence::LuhnAndGrouping); }

// A card or a telephone number of other groups may be written across the
// ends of a row of cards.
constexpr cut_outs::ValueJudge kAcrossCardRowEnds[] = {card_cut_out, contact::is_telephone_number_cut_out};

// Cards side by side account for a row of figures: no row of figures holds
// windows that each begin as a card does and pass the Luhn check.
constexpr cut_outs::RowReading kCardRows{may_begin_card, true, true, figure_beside_a_card, kAcrossCardRowEnds};

// The span of a card as reported: without a trailing blank or hyphen.
Span trimmed(std::string_view text, Span span) {
  while (span.end > span.start && is_separator(text[span.end - 1])) --span.end;
  return span;
}

}  // namespace

void detect_credit_cards(std::string_view text, std::vector<DetectorResult>& results,
                         std::vector<DetectorResult>* recovered) {
  const patterns::BoundaryPattern& re = patterns::card_re();
  // The values found before the first match that reaches into another item.
  cut_outs::ValuesAlong earlier;
  bool gathered = false;
  cut_outs::Items items(text);
  re.for_each(text, [&](const patterns::BoundaryMatch& m) {
    // A match that reaches into an item beside it (a time, a figure with a
    // unit) is looked into.
    const bool card = is_card(text, m.span(), CardEvidence::Any);
    const Span match = trimmed(text, m.span());
    const bool reaches = card && recovered != nullptr && cut_outs::reaches_into_another_item(text, match);
    const bool accepted = card && !reaches;
    if (accepted) report_card(match, results);
    if (recovered == nullptr) return;
    // A match may begin with the last digit of a key or a word ("...q0
    // 4111..."); the card then loses its overlap with the key. Such a match
    // is looked into even when accepted.
    const char before = m.span().start > 0 ? text[m.span().start - 1] : ' ';
    const bool inside_word = std::isalpha(static_cast<unsigned char>(before)) || before == '_';
    if (accepted && !inside_word) return;
    // Two cards on one line, a card and its security code, an age before
    // a card: look for a card inside the rejected run.
    patterns::BoundaryMatch inner;
    const std::size_t first = recovered->size();
    // Thirteen to nineteen digits in at most four groups.
    static constexpr cut_outs::ValueForm kForm{{13, 19, 1, 4, false}, number_words::kCardKindWords, kCardRows};
    cut_outs::look_inside_rejected(
        text, m.span(), " -", kForm,
        [&](std::size_t pos, Span& found) {
          if (!re.find_before(text, pos, m.span().end + cut_outs::kLookInsideReach, inner))
            return false;
          found = inner.span();
          return true;
        },
        [&](Span candidate) { return is_card(text, candidate, CardEvidence::LuhnAndGrouping); },
        [&](Span found) { report_card(trimmed(text, found), *recovered); }, items);
    if (!reaches) return;
    // The values inside, cards or the telephone numbers found before,
    // replace the match where they account for it.
    if (!gathered) {
      // The values of the detectors before, in the order of their starts.
      std::vector<Span> before;
      for (const auto* list : {&results, recovered})
        for (const DetectorResult& d : *list)
          before.push_back(Span{static_cast<std::size_t>(d.start), static_cast<std::size_t>(d.end)});
      std::sort(before.begin(), before.end(), [](Span a, Span b) { return a.start < b.start; });
      for (Span v : before) earlier.add(v);
      gathered = true;
    }
    const std::span<const Span> near = earlier.near(match);
    std::vector<Span> found(near.begin(), near.end());
    for (std::size_t i = first; i < recovered->size(); ++i)
      found.push_back(Span{static_cast<std::size_t>((*recovered)[i].start), static_cast<std::size_t>((*recovered)[i].end)});
    const Span own = cut_outs::ordinary_value(text, match, found, [&](Span s) {
      return is_card(text, s, CardEvidence::Any);
    });
    if (own.matched()) report_card(own, results);
  });
}

bool is_card_cut_out(std::string_view text, Span span) { return card_cut_out(text, span); }

}  // namespace orvik_runtime::privacy::detectors::payment
