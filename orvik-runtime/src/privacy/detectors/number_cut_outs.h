// Values inside a digit run that a numeric detector rejected as a whole.
//
// People write numbers next to other numbers: a list marker or an age
// before a telephone number, two cards on one line, a year or an expiry
// beside a card, an amount after an account. The numeric patterns then take
// the neighbour into their match, which has too many digits or no usual
// shape, and the detector rejects it. Only for such a rejected match, the
// detectors look again inside it: first at the match's prefixes that end
// before one of its separators, longest first, and otherwise at the matches
// that start at its next digit groups.
//
// A candidate found so (a cut-out) must be a value that people wrote as one
// unit, judged in its place:
//   1. Its form: digit groups, each joined to the next by one join
//      character, a blank, a hyphen or a dot (the detector's own pattern
//      says which it takes; they may differ along the value: "010-3022
//      0728"). A telephone number may begin with "+", or with its area code
//      in brackets or closed by one, "(02) ", "(02)", "02) ", "02)" (an area
//      code is "0" and one to three more digits; "2) " is a list marker).
//   2. It splits no unit: no digit touches it, and no hyphen, dot or tilde
//      joins it to more digits right before or after it ("644-1831-5557",
//      "1830 1588-1234" for "1830 1588"); a hyphen or tilde set off by
//      blanks ties it to a figure of its own ("0600 - 1640 1140").
//   3. It is no window of a row of figures. Its units are its parts between
//      blanks: digit groups tied by hyphens or dots ("010-3022" and "0728").
//      A row is a chain of units written alike (as long, with digits and
//      joins in the same places), each joined to the next by one blank:
//      "2017 2018 2019", "0740-1730 1640-2120". A unit tied by a tilde to
//      more digits ("1550~1630") is none of it, nor is a group of a unit
//      written otherwise ("3101" of "...-3785-3101 5453 ..."). A cut-out
//      of several units whose first or last unit has such a unit beyond it
//      (a lone unit) is a window of a row, and the row is read as a whole
//      (`row_values`): its windows are its runs of as many units as the
//      cut-out has, and a window passes when the detector's checks take it.
//        a. A word of the value's kind within reach before the row on its
//           line, figures allowed between ("카드 2장: ..."): every window
//           that passes is a value, and windows that overlap are one value,
//           their union. Where two windows overlap and either may be the
//           value, both are covered rather than one let out.
//        b. Otherwise, for the kinds whose rows are read (`RowReading`),
//           only windows that begin as the kind's values begin pass: a card
//           with its issuer's digits, a telephone number with "0" (its area
//           code), "+" or a bracket. A telephone window that begins so and
//           passes is a value wherever it stands ("010 1234 5678 2024"): no
//           row of figures holds one. Card windows that pass must account
//           for the whole row: values side by side, windows that follow one
//           another without overlap, but for at most one figure of its own
//           at either end (a year or an expiry beside a card):
//           "5458 0730 2157 3681 5193 0364 2621 2999" is two cards, "2015
//           5323 6405 6224 1549" a year and a card. Each chain of
//           overlapping windows that pass is then one value, so a window
//           that passes beside a value is covered with it ("5323 6405 6224
//           1549 2015" when both windows pass).
//        c. Otherwise the row is a row of figures, and nothing in it is a
//           value.
//      A cut-out of one unit ("1588-1234", "010-1234-5678") is never a
//      window: two such values side by side are each found.
//      Where another cut-out that begins inside a value found and reaches
//      past it passes too, the value covers both ("052 010-6152 5560").
//   4. A cut-out of several units holds no range of hours: a unit
//      "hhmm-hhmm" whose second time is later ("1520-1920 0310-1130" is two
//      entries of a timetable).
// Then the detector's own checks judge a candidate, as they would judge the
// same digits standing alone with the same words around them.
//
// The work is bounded by the rejected match: prefixes end inside it, the
// matches looked at start inside it and end at most kLookInsideReach bytes
// past it, and a row is read for at most kLongestRow units (a longer one is
// a row of figures). A group start that cannot begin a value (it splits a
// unit or continues a row) is passed over without a search, so a run of
// figures costs time linear in its length and close to the plain scan's.
// Pure functions of a valid UTF-8 text; none fails.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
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

// Bytes before a row searched for a word of its kind: room for "휴대폰 번호:
// " or "카드 2장: ".
inline constexpr std::size_t kKindWordReach = 32;

// The most units of a row that is read: four cards of blank-joined groups
// side by side. A longer row is taken for a row of figures.
inline constexpr std::size_t kLongestRow = 16;

// What a detector's candidate can be at all, tested before its checks run:
// the number of ASCII digits and of groups of them. A candidate starting
// with "+" (an international telephone number) may have any number of
// groups when `any_groups_after_plus` is set.
struct CutOutBounds {
  std::size_t min_digits = 0, max_digits = 0;
  std::size_t min_groups = 1, max_groups = 0;
  bool any_groups_after_plus = false;
};

// For a kind written as rows of equal groups: how a window of a row is told
// from a window of figures.
struct RowReading {
  // Whether a value of the kind can begin with `first_unit` (a card's
  // issuer digits, a telephone number's area code).
  bool (*may_begin)(std::string_view first_unit) = nullptr;
  // Whether every value of the kind begins so, also after a word of its
  // kind (a card does; a telephone number after "연락처" may be a service
  // number, "1588 1234").
  bool every_value_begins_so = false;
  // Whether a window that begins so and passes is a value wherever it
  // stands in a row (no row of figures has such a window), or only where
  // the values account for the whole row.
  bool stands_alone = false;
  // For the latter: whether the unit `unit` at an end of a row stands apart
  // from the values beside it (a year, an expiry) rather than making a row
  // of them.
  bool (*figure_of_its_own)(std::string_view unit) = nullptr;
};

// What makes a cut-out one written value for a detector: its bounds, the
// words of its kind (lower case) that may stand before a row of it, and,
// for kinds written as rows of equal groups, how such a row is read.
struct ValueForm {
  CutOutBounds bounds;
  std::span<const std::string_view> kind_words;
  const RowReading* rows = nullptr;
};

// True when `s` (a candidate) is within `bounds`.
bool within(std::string_view s, const CutOutBounds& bounds);

// The ends of the prefixes of `match` that stop right before one of
// `separators` inside it, end with an ASCII digit and are within `bounds`,
// longest first. One pass over the match; a match holds fewer separators
// than `kMostPrefixes` (its pattern's longest match is shorter), and any
// shorter prefix beyond them is left out.
inline constexpr std::size_t kMostPrefixes = 64;
struct PrefixEnds {
  std::array<std::size_t, kMostPrefixes> ends{};
  std::size_t count = 0;
  const std::size_t* begin() const { return ends.data(); }
  const std::size_t* end() const { return ends.data() + count; }
};
PrefixEnds prefix_ends(std::string_view text, Span match, std::string_view separators, const CutOutBounds& bounds);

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

// Four ASCII digits that read as a time of day, hhmm, in minutes; -1
// otherwise.
int time_of_day(std::string_view hhmm);

// Two times of day, the second later: a range of hours ("0900", "1800").
bool is_time_range(std::string_view from, std::string_view to);

// A unit of [span.start, span.end) (its parts between blanks) is a range of
// hours, "hhmm-hhmm".
bool holds_range_of_hours(std::string_view text, Span span);

// The ASCII digits of `s`, in order.
std::string ascii_digits(std::string_view s);

// How a candidate is written. Its units are its parts between blank joins:
// digit groups tied by hyphens or dots ("010-3022" and "0728" of
// "010-3022 0728"); a "+" or an area code's brackets belong to the first.
struct WrittenForm {
  std::size_t start = 0, end = 0;  // the value, trailing separators left out
  bool marked = false;             // begins with "+" or a bracketed area code
  std::size_t groups = 0, units = 0;
  Span first_unit, last_unit;
};

// How `candidate` (its trailing blanks and hyphens left out) reads in its
// place, by rules 1 to 4.
struct Reading {
  bool one_value = false;      // written as one value that splits no unit
  bool window_of_row = false;  // ... and a lone unit stands beside it
  WrittenForm form;            // as far as it could be read
};
Reading read_in_place(std::string_view text, Span candidate);

// The row of which `candidate` (read as a window of a row) is a window: its
// units, in order, and how many units a window has.
struct Row {
  std::array<Span, kLongestRow> units{};
  std::size_t count = 0;
  std::size_t window = 0;
  bool too_long = false;  // more units than kLongestRow: a row of figures
  Span span() const { return count == 0 ? Span{} : Span{units[0].start, units[count - 1].end}; }
};
Row read_row(std::string_view text, const WrittenForm& candidate);

// Where the row of which `candidate` is a window begins; npos for a row
// longer than kLongestRow, which is never read.
std::size_t row_start(std::string_view text, const WrittenForm& candidate);

// A word of the kind within kKindWordReach bytes before `pos` on its line,
// figures allowed between.
bool kind_word_within_reach(std::string_view text, std::size_t pos,
                            std::span<const std::string_view> words);

// The values of `row` by rule 3: each the union of a chain of overlapping
// windows that pass (`passes`, the detector's checks on a window), in text
// order; none for a row of figures. At most kLongestRow of them.
// `kind_word()` tells whether a word of the kind stands within reach before
// the row; it is asked only when rule 3b gives nothing.
template <class KindWord, class Passes>
std::vector<Span> row_values(std::string_view text, const Row& row, const ValueForm& form, KindWord&& kind_word,
                             Passes&& passes) {
  std::vector<Span> values;
  if (row.too_long || row.window == 0 || row.count < row.window) return values;
  const std::size_t windows = row.count - row.window + 1;
  // Whether the window of the units from `first` passes the detector's
  // checks, judged once.
  std::array<signed char, kLongestRow> judged{};  // 0 not yet, 1 passes, -1 fails
  auto passing = [&](std::size_t first) {
    if (judged[first] == 0) {
      const Span window{row.units[first].start, row.units[first + row.window - 1].end};
      const bool ok = within(text.substr(window.start, window.size()), form.bounds) &&
                      !holds_range_of_hours(text, window) && passes(window);
      judged[first] = ok ? 1 : -1;
    }
    return judged[first] > 0;
  };
  std::array<bool, kLongestRow> taken{};
  bool any = false, begins_so = false;
  if (form.rows != nullptr) {
    // Without a word of the kind: windows that begin as a value does.
    for (std::size_t first = 0; first < windows; ++first) {
      const Span unit = row.units[first];
      const bool begins = form.rows->may_begin(text.substr(unit.start, unit.size()));
      begins_so = begins_so || begins;
      taken[first] = begins && passing(first);
      any = any || taken[first];
    }
    if (any && !form.rows->stands_alone) {
      // They must be values side by side, with at most a figure of its own
      // at either end.
      auto apart = [&](std::size_t u) {
        return form.rows->figure_of_its_own(text.substr(row.units[u].start, row.units[u].size()));
      };
      const std::size_t from = apart(0) ? 1 : 0;
      std::size_t to = row.count;
      if ((to - from) % row.window != 0 && apart(row.count - 1)) --to;
      for (std::size_t u = from; any && u < to; u += row.window) any = (to - from) % row.window == 0 && taken[u];
    }
  }
  if (!any) {
    // After a word of the kind: every window that passes.
    if (form.rows != nullptr && form.rows->every_value_begins_so && !begins_so) return values;
    if (!kind_word()) return values;
    for (std::size_t first = 0; first < windows; ++first) taken[first] = passing(first);
  }
  // Each chain of overlapping windows taken is one value.
  for (std::size_t first = 0; first < windows; ++first) {
    if (!taken[first]) continue;
    const Span window{row.units[first].start, row.units[first + row.window - 1].end};
    if (!values.empty() && values.back().end > window.start)
      values.back().end = window.end;
    else
      values.push_back(window);
  }
  return values;
}

// Whether a value can begin at the digit group starting at `start`: false
// when any value beginning there would split a unit or continue a row of
// figures that was read from its start. Used to pass over group starts
// without a search.
bool may_begin_value(std::string_view text, std::size_t start, const ValueForm& form);

// Looks inside `rejected` and the matches that follow it up to its end.
//   find(pos, Span& m):  the next match of the pattern at or after `pos`
//                        that ends within kLookInsideReach bytes past
//                        `rejected`; false when none.
//   judge(Span m):       the detector's own checks on a candidate; true when
//                        it is a value. Reports nothing.
//   report(Span m):      reports a value found.
// A value found ends the look there, a row with values at the row's end;
// the look goes on after it.
template <class Find, class Judge, class Report>
void look_inside_rejected(std::string_view text, Span rejected, std::string_view separators,
                          const ValueForm& form, Find&& find, Judge&& judge, Report&& report) {
  constexpr std::size_t kNotAValue = static_cast<std::size_t>(-1);
  // The start of the row of the last window read, and whether a word of the
  // kind stands before it: the windows of one row share them.
  std::size_t row_read_for = std::string_view::npos, row_begins_at = std::string_view::npos;
  std::size_t kind_word_checked_at = std::string_view::npos;
  bool kind_word = false;
  // Where the look goes on when `m` is taken, or kNotAValue.
  auto take = [&](Span m) -> std::size_t {
    if (!within(text.substr(m.start, m.size()), form.bounds)) return kNotAValue;
    const Reading reading = read_in_place(text, m);
    if (!reading.one_value) return kNotAValue;
    if (!reading.window_of_row) {
      if (!judge(m)) return kNotAValue;
      // Another reading that begins inside the value and passes too ("052
      // 010-6152 5560": "052 010-6152" and "010-6152 5560") is covered with
      // it: which of the two is the value is unknown.
      Span value = m;
      Span other;
      for (std::size_t pos = next_digit_group(text, m); pos < m.end; pos = next_digit_group(text, Span{pos, m.end})) {
        if (!may_begin_value(text, pos, form) || !find(pos, other) || other.start >= m.end || other.end <= m.end)
          continue;
        const Reading reading_other = read_in_place(text, other);
        if (within(text.substr(other.start, other.size()), form.bounds) && reading_other.one_value &&
            !reading_other.window_of_row && judge(other)) {
          value.end = std::max(value.end, other.end);
          break;
        }
      }
      report(value);
      return value.end;
    }
    auto kind_word_before = [&](std::size_t row_start) {
      if (row_start != kind_word_checked_at) {
        kind_word_checked_at = row_start;
        kind_word = kind_word_within_reach(text, row_start, form.kind_words);
      }
      return kind_word;
    };
    // A kind without rows of its own takes a window only after a word of
    // its kind: looked for before the row is read. The prefixes of one
    // match begin one row.
    if (form.rows == nullptr) {
      if (m.start != row_read_for) {
        row_read_for = m.start;
        row_begins_at = cut_outs::row_start(text, reading.form);
      }
      if (row_begins_at == std::string_view::npos || !kind_word_before(row_begins_at)) return kNotAValue;
    }
    const Row row = read_row(text, reading.form);
    const std::vector<Span> values =
        row_values(text, row, form, [&] { return kind_word_before(row.units[0].start); }, judge);
    if (values.empty()) return kNotAValue;
    for (Span value : values) report(value);
    return row.span().end;
  };
  // Where the look goes on after a match: after its longest prefix that is
  // taken, or at its next group when none is.
  auto after = [&](Span m) {
    for (std::size_t end : prefix_ends(text, m, separators, form.bounds))
      if (const std::size_t next = take(Span{m.start, end}); next != kNotAValue) return next;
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
    if (!may_begin_value(text, pos, form)) {
      pos = next_digit_group(text, Span{pos, stop});
      continue;
    }
    // A "+" or "(" right before the group may belong to the value.
    const bool marked = pos > 0 && (text[pos - 1] == '+' || text[pos - 1] == '(');
    if (!find(marked ? pos - 1 : pos, m) || m.start >= stop) break;
    const std::size_t next = take(m);
    pos = next != kNotAValue ? next : after(m);
  }
}

}  // namespace orvik_runtime::privacy::detectors::cut_outs
