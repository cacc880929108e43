#include "privacy/detectors/number_cut_outs.h"

#include <algorithm>
#include <string>

namespace orvik_runtime::privacy::detectors::cut_outs {
namespace {

bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

namespace {

bool groups_within(std::size_t groups, bool plus, const CutOutBounds& bounds) {
  return groups >= bounds.min_groups &&
         (groups <= bounds.max_groups || (plus && bounds.any_groups_after_plus));
}

}  // namespace

bool within(std::string_view s, const CutOutBounds& bounds) {
  std::size_t digits = 0, groups = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (!is_ascii_digit(s[i])) continue;
    ++digits;
    if (i == 0 || !is_ascii_digit(s[i - 1])) ++groups;
  }
  return digits >= bounds.min_digits && digits <= bounds.max_digits &&
         groups_within(groups, s.starts_with('+'), bounds);
}

std::vector<std::size_t> prefix_ends(std::string_view text, Span match,
                                     std::string_view separators, const CutOutBounds& bounds) {
  std::vector<std::size_t> ends;
  const bool plus = match.start < text.size() && text[match.start] == '+';
  std::size_t digits = 0, groups = 0;
  for (std::size_t p = match.start; p < match.end; ++p) {
    if (is_ascii_digit(text[p])) {
      ++digits;
      if (p == match.start || !is_ascii_digit(text[p - 1])) ++groups;
      if (digits > bounds.max_digits) break;
      continue;
    }
    if (p > match.start && is_ascii_digit(text[p - 1]) &&
        separators.find(text[p]) != std::string_view::npos && digits >= bounds.min_digits &&
        groups_within(groups, plus, bounds))
      ends.push_back(p);
  }
  std::reverse(ends.begin(), ends.end());
  return ends;
}

std::size_t digits_in_reach(std::string_view text, std::size_t start, std::size_t limit,
                            std::string_view separators) {
  limit = std::min(limit, text.size());
  std::size_t digits = 0;
  for (std::size_t p = start; p < limit; ++p) {
    if (is_ascii_digit(text[p]))
      ++digits;
    else if (separators.find(text[p]) == std::string_view::npos && text[p] != '+')
      break;
  }
  return digits;
}

std::size_t next_digit_group(std::string_view text, Span match) {
  std::size_t p = match.start;
  while (p < match.end && !is_ascii_digit(text[p])) ++p;
  while (p < match.end && is_ascii_digit(text[p])) ++p;
  while (p < match.end && !is_ascii_digit(text[p])) ++p;
  return p;
}

std::string ascii_digits(std::string_view s) {
  std::string out;
  for (char c : s)
    if (is_ascii_digit(c)) out.push_back(c);
  return out;
}

bool uniform_separators(std::string_view s, std::string_view separators) {
  char seen = 0;
  bool after_digit = false;
  for (char c : s) {
    if (is_ascii_digit(c)) {
      after_digit = true;
    } else if (after_digit && separators.find(c) != std::string_view::npos) {
      if (seen != 0 && c != seen) return false;
      seen = c;
    }
  }
  return true;
}

}  // namespace orvik_runtime::privacy::detectors::cut_outs
