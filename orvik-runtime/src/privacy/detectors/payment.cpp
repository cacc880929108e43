#include "privacy/detectors/payment.h"

#include <cstdint>
#include <string>

#include "common/utf8.h"
#include "privacy/detectors/context.h"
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

std::string ascii_digits(std::string_view s) {
  std::string out;
  for (char c : s) {
    if (c >= '0' && c <= '9') out.push_back(c);
  }
  return out;
}

bool card_word_before(std::string_view text, std::size_t start) {
  std::size_t from = start < kCardWindow ? 0 : start - kCardWindow;
  while (!common::is_char_boundary(text, from)) ++from;
  const std::string window = unicode_lower(text.substr(from, start - from));
  for (std::string_view word : kCardWords) {
    if (window.find(word) != std::string::npos) return true;
  }
  return false;
}

bool is_separator(char c) { return c == ' ' || c == '-'; }

}  // namespace

bool has_card_grouping(std::string_view match) {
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
      if (c < '0' || c > '9') return false;
    }
  }
  const bool four_by_four = groups.size() == 4 && groups[0].size() == 4 &&
                            groups[1].size() == 4 && groups[2].size() == 4 &&
                            groups[3].size() == 4;
  const bool four_six_rest = groups.size() == 3 && groups[0].size() == 4 &&
                             groups[1].size() == 6 &&
                             (groups[2].size() == 4 || groups[2].size() == 5);
  if (!four_by_four && !four_six_rest) return false;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    for (std::size_t j = i + 1; j < groups.size(); ++j) {
      if (groups[i] == groups[j]) return false;
    }
  }
  if (groups[0] == "1234") return false;
  // Made-up examples count up group by group ("2345 2346 2347 2348").
  bool counting = true;
  std::uint64_t previous = 0;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    std::uint64_t value = 0;
    for (char c : groups[i]) value = value * 10 + static_cast<std::uint64_t>(c - '0');
    if (i > 0 && value != previous + 1) counting = false;
    previous = value;
  }
  return !counting;
}

void detect_credit_cards(std::string_view text, std::vector<DetectorResult>& results) {
  patterns::card_re().for_each(text, [&](const patterns::BoundaryMatch& m) {
    const std::size_t start = m.span().start;
    const std::size_t end = m.span().end;
    const std::string_view matched = text.substr(start, end - start);
    const std::string digits = ascii_digits(matched);
    const std::size_t n = digits.size();
    if (n < 13 || n > 19) return;
    std::size_t trimmed_end = end;
    while (trimmed_end > start && is_separator(text[trimmed_end - 1])) --trimmed_end;
    if (!digit_boundaries_are_safe(text, start, end)) return;
    if (inside_canonical_uuid(text, start, trimmed_end)) return;
    bool accepted = validators::passes_luhn(digits) || has_card_grouping(matched);
    if (!accepted && n >= 15) {
      accepted = card_word_before(text, start) ||
                 has_following_context(text, end, kTrailingCardWords);
    }
    if (!accepted) return;
    DetectorResult r;
    r.rule.id = "builtin.credit_card";
    r.rule.max_match_length = 32;
    r.rule.priority = 900;
    r.rule.reversible = false;
    r.rule.source = RuleSource::Builtin;
    r.rule.confidence = 90;
    r.start = start;
    r.end = trimmed_end;
    r.action = ReplacementAction::Redact;
    r.entity = EntityType::CreditCard;
    results.push_back(std::move(r));
  });
}

}  // namespace orvik_runtime::privacy::detectors::payment
