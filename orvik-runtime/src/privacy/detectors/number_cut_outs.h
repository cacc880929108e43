// Values inside a digit run that a numeric detector rejected as a whole.
//
// People write numbers next to other numbers: a list marker or an age
// before a telephone number, two cards on one line, an amount after an
// account. The numeric patterns then take the neighbour into their match,
// which has too many digits or no usual shape, and the detector rejects it.
// Only for such a rejected match, the detectors look again inside it: first
// at the match's prefixes that end before one of its separators, longest
// first, and otherwise at the matches that start at its next digit group.
// Each candidate (a cut-out) is judged by the detector's own checks, and
// every cut-out found is one that the ordinary scan did not report.
//
// The work is bounded by the rejected match: prefixes end inside it, and the
// matches looked at start inside it, so a text costs time linear in its
// length. Pure functions of a valid UTF-8 text; none fails.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "privacy/unicode_regex.h"

namespace orvik_runtime::privacy::detectors::cut_outs {

// Bytes past the end of a rejected match that a look inside it reads: more
// than the longest match, starting inside it, of the telephone pattern (27
// characters), the card pattern (38) or the grouped account pattern (34),
// even with every digit a four-byte character. Reading no further keeps a
// text of one long run of digits and blanks linear.
inline constexpr std::size_t kLookInsideReach = 128;

// What a detector's candidate can be at all, tested before its checks run:
// the number of ASCII digits and of groups of them. A candidate starting
// with "+" (an international telephone number) may have any number of
// groups when `any_groups_after_plus` is set.
struct CutOutBounds {
  std::size_t min_digits = 0, max_digits = 0;
  std::size_t min_groups = 1, max_groups = 0;
  bool any_groups_after_plus = false;
};

// True when `s` (a candidate) is within `bounds`.
bool within(std::string_view s, const CutOutBounds& bounds);

// The ends of the prefixes of `match` that stop right before one of
// `separators` inside it, end with an ASCII digit and are within `bounds`,
// longest first. One pass over the match.
std::vector<std::size_t> prefix_ends(std::string_view text, Span match,
                                     std::string_view separators, const CutOutBounds& bounds);

// The ASCII digits from `start` to `limit` (or the text's end) before the
// first character that is neither a digit nor one of `separators`.
std::size_t digits_in_reach(std::string_view text, std::size_t start, std::size_t limit,
                            std::string_view separators);

// Start of the first ASCII digit group of `match` after its first one, or
// the match's end when it has only one.
std::size_t next_digit_group(std::string_view text, Span match);

// The ASCII digits of `s`, in order.
std::string ascii_digits(std::string_view s);

// Every separator between the digits of `s` (ignoring a leading "+" or "(")
// is the same character, or there is none.
bool uniform_separators(std::string_view s, std::string_view separators);

// Looks inside `rejected` and the matches that follow it up to its end.
//   find(pos, Span& m):  the next match of the pattern at or after `pos`
//                        that ends within kLookInsideReach bytes past
//                        `rejected`; false when none.
//   accept(Span m):      judges a candidate within `bounds`; true when it
//                        reported it.
// A candidate accepted ends the look there; the look goes on after it.
template <class Find, class Accept>
void look_inside_rejected(std::string_view text, Span rejected, std::string_view separators,
                          const CutOutBounds& bounds, Find&& find, Accept&& accept) {
  // The longest acceptable prefix of a rejected match, or where the next
  // match may start when it has none.
  auto after_rejected = [&](Span m) {
    for (std::size_t end : prefix_ends(text, m, separators, bounds))
      if (accept(Span{m.start, end})) return end;
    return next_digit_group(text, m);
  };
  const std::size_t stop = rejected.end;
  // Too few digits in reach for any candidate (a date, a time, a version):
  // nothing to find.
  if (digits_in_reach(text, rejected.start, stop + kLookInsideReach, separators) < bounds.min_digits)
    return;
  std::size_t pos = after_rejected(rejected);
  Span m;
  while (pos < stop && find(pos, m) && m.start < stop) {
    const bool accepted = within(text.substr(m.start, m.size()), bounds) && accept(m);
    pos = accepted ? m.end : after_rejected(m);
  }
}

}  // namespace orvik_runtime::privacy::detectors::cut_outs
