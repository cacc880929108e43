#include "privacy/detectors/number_cut_outs.h"

#include <string>

namespace orvik_runtime::privacy::detectors::cut_outs {
namespace {

bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::vector<std::size_t> prefix_ends(std::string_view text, Span match,
                                     std::string_view separators) {
  std::vector<std::size_t> ends;
  for (std::size_t p = match.end; p-- > match.start + 1;) {
    if (separators.find(text[p]) != std::string_view::npos && is_ascii_digit(text[p - 1]))
      ends.push_back(p);
  }
  return ends;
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
