// Values inside a digit run that a numeric detector rejected as a whole.
//
// People write numbers next to other numbers: a list marker or an age
// before a telephone number, two cards on one line, an amount after an
// account. The numeric patterns then take the neighbour into their match,
// which has too many digits or no usual shape, and the detector rejects it.
// Only for such a rejected match, the detectors look again inside it: first
// at the match's prefixes that end before one of its separators, longest
// first, and otherwise at the matches that start at its next digit groups.
//
// A candidate found so (a cut-out) must be a value that people wrote as one
// unit, judged in its place (`written_as_one_value`):
//   - its digit groups are joined by one separator character, the same
//     throughout: a blank, a hyphen or a dot. A telephone number may begin
//     with "+" or with its area code in brackets, "(02) ";
//   - it does not split a unit: no digit touches it, and the character right
//     before or after it is not a hyphen or a dot joining it to more digits
//     ("644-1831-5557", "1830 1588-1234" for "1830 1588");
//   - when it has several groups, no lone group touches it that is as long
//     as the group it touches and joined to it by the cut-out's own
//     separator: it would be a window of a row of figures ("2024 4532 0151
//     1283 0366", a row of years, a timetable). A group that belongs to
//     another value written with another separator ("...-3785-3101 5453
//     ...") or to a value already cut out is not lone. A word of the value's
//     kind right before the cut-out ("카드", "연락처", "계좌" ...) lets a lone
//     group after it stand, unless the window shifted onto that group passes
//     the detector's checks too: which of the two is the value is then
//     unknown, and neither is taken.
// Then the detector's own checks judge it, as they would judge the same
// digits standing alone with the same words around them.
//
// The work is bounded by the rejected match: prefixes end inside it, and the
// matches looked at start inside it and end at most kLookInsideReach bytes
// past it. A group start that cannot begin a value (it splits a unit or
// continues a row) is passed over without a search, so a run of figures
// costs time linear in its length and close to the plain scan's. Pure
// functions of a valid UTF-8 text; none fails.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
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

// Bytes before a cut-out searched for a word of its kind, after the last
// digit in them: room for "휴대폰 번호: " or "credit card number ".
inline constexpr std::size_t kKindWordReach = 32;

// What a detector's candidate can be at all, tested before its checks run:
// the number of ASCII digits and of groups of them. A candidate starting
// with "+" (an international telephone number) may have any number of
// groups when `any_groups_after_plus` is set.
struct CutOutBounds {
  std::size_t min_digits = 0, max_digits = 0;
  std::size_t min_groups = 1, max_groups = 0;
  bool any_groups_after_plus = false;
};

// What makes a cut-out one written value for a detector: its bounds and the
// words of its kind (lower case) that may stand right before it.
struct ValueForm {
  CutOutBounds bounds;
  std::span<const std::string_view> kind_words;
};

// True when `s` (a candidate) is within `bounds`.
bool within(std::string_view s, const CutOutBounds& bounds);

// The ends of the prefixes of `match` that stop right before one of
// `separators` inside it, end with an ASCII digit and are within `bounds`,
// longest first. One pass over the match.
std::vector<std::size_t> prefix_ends(std::string_view text, Span match,
                                     std::string_view separators, const CutOutBounds& bounds);

// At least `needed` ASCII digits stand from `start` to `limit` (or the
// text's end) before the first character that is neither a digit nor one
// of `separators`. Reads no further than the `needed`th digit.
bool digits_in_reach(std::string_view text, std::size_t start, std::size_t limit,
                     std::string_view separators, std::size_t needed);

// Start of the first ASCII digit group of `match` after its first one, or
// the match's end when it has only one.
std::size_t next_digit_group(std::string_view text, Span match);

// Start of the first ASCII digit group that begins at or after `pos` and
// before `stop`, or `stop` when none does.
std::size_t digit_group_from(std::string_view text, std::size_t pos, std::size_t stop);

// The ASCII digits of `s`, in order.
std::string ascii_digits(std::string_view s);

// How `candidate` (its trailing blanks and hyphens left out) reads in its
// place, by the rules above. `taken_until`: values cut out of the same run
// end there or before; a group inside one is not lone.
struct Reading {
  bool one_value = false;
  // Set when it stands before a lone group that a kind word lets stand: the
  // window of as many groups shifted by one onto that group.
  std::optional<Span> shifted;
};
Reading read_in_place(std::string_view text, Span candidate, const ValueForm& form,
                      std::size_t taken_until = 0);

// Whether a value can begin at the digit group starting at `start`: false
// when any value beginning there would split a unit or continue a row of
// figures, as `read_in_place` tells. Used to pass over group
// starts without a search.
bool may_begin_value(std::string_view text, std::size_t start, const ValueForm& form,
                     std::size_t taken_until);

// Looks inside `rejected` and the matches that follow it up to its end.
//   find(pos, Span& m):  the next match of the pattern at or after `pos`
//                        that ends within kLookInsideReach bytes past
//                        `rejected`; false when none.
//   judge(Span m):       the detector's own checks on a candidate; true when
//                        it is a value. Reports nothing.
//   report(Span m):      reports a value found.
// A value found ends the look there; the look goes on after it.
template <class Find, class Judge, class Report>
void look_inside_rejected(std::string_view text, Span rejected, std::string_view separators,
                          const ValueForm& form, Find&& find, Judge&& judge, Report&& report) {
  std::size_t taken_until = 0;
  auto accept = [&](Span m) {
    if (!within(text.substr(m.start, m.size()), form.bounds)) return false;
    const Reading reading = read_in_place(text, m, form, taken_until);
    if (!reading.one_value || !judge(m)) return false;
    if (reading.shifted && within(text.substr(reading.shifted->start, reading.shifted->size()), form.bounds) &&
        judge(*reading.shifted))
      return false;
    report(m);
    taken_until = m.end;
    return true;
  };
  // The longest acceptable prefix of a match, or where the next match may
  // start when it has none.
  auto after = [&](Span m) {
    for (std::size_t end : prefix_ends(text, m, separators, form.bounds))
      if (accept(Span{m.start, end})) return end;
    return next_digit_group(text, m);
  };
  const std::size_t stop = rejected.end;
  // Too few digits in reach for any candidate (a date, a time, a version):
  // nothing to find.
  if (!digits_in_reach(text, rejected.start, stop + kLookInsideReach, separators, form.bounds.min_digits))
    return;
  std::size_t pos = after(rejected);
  Span m;
  while ((pos = digit_group_from(text, pos, stop)) < stop) {
    // Group starts that cannot begin a value are passed over unsearched.
    if (!may_begin_value(text, pos, form, taken_until)) {
      pos = next_digit_group(text, Span{pos, stop});
      continue;
    }
    // A "+" or "(" right before the group may belong to the value.
    const bool marked = pos > taken_until && (text[pos - 1] == '+' || text[pos - 1] == '(');
    if (!find(marked ? pos - 1 : pos, m) || m.start >= stop) break;
    pos = accept(m) ? m.end : after(m);
  }
}

}  // namespace orvik_runtime::privacy::detectors::cut_outs
