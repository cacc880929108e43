// Values inside a digit run that a numeric detector's ordinary match got
// wrong: rejected because it took a neighbour in, or taken although it
// reaches into an item beside it.
//
// People write numbers next to other numbers: a list marker or an age
// before a telephone number, two cards on one line, a year or an expiry
// beside a card, a time before figures. The look inside is a mend of the
// ordinary match, and a mend only adds:
//   - a rejected match is looked into: its prefixes that end before one of
//     its separators, longest first, then the matches that start at its
//     next digit groups;
//   - a match that the ordinary checks took but that reaches into another
//     item (`reaches_into_another_item`) is replaced by the values found
//     inside it only where they account for it (`accounts_for`). Otherwise
//     it stays, without a time's part at its edges where that alone passes
//     (`ordinary_value`): a time's part is never a value's group.
//
// A candidate found so (a cut-out) must be one written value, judged in its
// place. What one written value is follows from what stands between the
// items of a line:
//   1. Written forms. Digit groups, each joined to the next by a blank, a
//      hyphen or a dot (as the detector's pattern allows; they may differ
//      along the value: "010-3022 0728"), or by a hyphen set off by blanks
//      between every two ("010 - 1234 - 5678"). A telephone number may
//      begin with "+" or with its area code in brackets or closed by one,
//      "(02) ", "02)". A bracket not closed after the area code or after
//      the value is a mark before it, as a quote is.
//   2. Ties. Only what touches a digit ties it to more digits into one unit,
//      which no value splits: a digit, a hyphen or a dot, a comma between
//      thousands ("453,682"), a colon in a time ("9:05", "01:03:02"), a
//      slash in a date or a fraction ("10/28", "85/100"). Every other mark
//      stands between items as a blank does, on either side of a written
//      value ("1:010-5718-8654", "1588-1234/5", "2024/010-5718-8654"). A
//      range of hours across a mark ("0600 - 1640", "1520~1630") is one item.
//   3. Glued words. A word of the value's kind glued before it ("TEL",
//      "mobile_", "연락처는", "카드") ends before it as a blank would. After
//      "T", "M" or "HP", which begin model codes as often, only a number
//      from its area code on is one; other letters glued to digits make a
//      code ("KR010-2024-0012").
//   4. Units and endings. A figure that carries a unit (glued to it, "3층",
//      "12%"; a currency or counter word after it; a currency sign before
//      it) stands apart from the values beside it: it is no unit of a row,
//      no part of a value written across a row's end or begun inside a row,
//      and no other reading of a value takes it. After a value's own last
//      group a syllable is an ending ("010-3559-1284인데", "… 1284원"); a
//      currency sign before its first group makes the figure an amount.
//   5. Rows. A value's units are its parts between its blank joins (or its
//      hyphens set off by blanks). A row is a chain of units written alike
//      (as long, with digits and joins in the same places), each joined to
//      the next alike, that stand alone (by 2 and 4). A cut-out of units
//      written alike with a lone unit beside it is a window of its row, and
//      the row is read whole (`row_values`), in windows of as many units:
//        a. The row holds values when they account for all of it
//           (`RowReading`): windows of the kind that pass and begin as its
//           values begin, side by side; figures of their own (a year or an
//           expiry beside a card); and, at an end, a value written wholly
//           beyond it or across it with up to `kMostUnitsAcrossAnEnd` of
//           its units. Where a kind's windows side by side are written like
//           figures (service numbers like a timetable, accounts like
//           statistics), only an account that holds something else counts.
//        b. Otherwise, under a word of the kind right before the row (see
//           labelled_by_kind_word for what may stand between), each window that
//           passes is a value, and windows that pass and overlap are
//           covered together where a checksum tells values from figures. A
//           word followed by what figures count ("카드 승인 건수", "계좌 수")
//           labels nothing, here or in the ordinary rules.
//        c. Otherwise it is a row of figures, and nothing in it is a value.
//      Where another reading that begins inside a value found reaches past
//      it and passes too, the value covers both ("052 010-6152 5560"),
//      unless a third, beginning past the value, reaches past the other.
//   6. Ranges of hours. A cut-out's units that read as "hhmm-hhmm" among
//      four-digit figures are a timetable's entries; a unit that makes a
//      range of hours with a figure across a mark belongs to the range,
//      unless a word of the value's kind labels it ("전화 1588 1200 - 1800").
// Then the detector's own checks judge a candidate, as they would judge the
// same digits standing alone with the same words around them.
//
// The work is bounded: candidates start inside the match and end at most
// kLookInsideReach bytes past it, a row is read for at most kLongestRow
// units (a longer one is a row of figures), and what a pass has worked out
// about the units of its text is kept (`UnitFacts`), so that a long row is
// read once and not by every candidate in it. A look ends at once where no
// value of the kind can begin within its reach, or inside a row too long to
// read. Pure functions of a valid UTF-8 text; none fails.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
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

// Bytes before a row within which a word of its kind that labels it lies:
// room for "휴대폰 번호: " or "카드 2장: ".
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

// A detector's checks on a candidate cut out of a run: true when `span` of
// `text` is a value of its kind.
using ValueJudge = bool (*)(std::string_view text, Span span);

// For a kind written as rows of equal groups: how a row of values is told
// from a row of figures.
struct RowReading {
  // Whether a value of the kind can begin with `first_unit` (a card's
  // issuer digits, a telephone number's area code).
  bool (*may_begin)(std::string_view first_unit) = nullptr;
  // Whether every value of the kind begins so, also after a word of its
  // kind (a card does; a telephone number after "연락처" may be written
  // otherwise).
  bool every_value_begins_so = false;
  // Whether windows of the kind side by side, and nothing else, account for
  // a row (cards, which a checksum tells from figures), or a row also needs
  // something else (service numbers, written like times of day). Under a
  // label, it also tells whether windows that overlap are covered together.
  bool windows_alone_make_values = false;
  // Whether the unit `unit` stands apart from the values beside it (a year,
  // an expiry) rather than making a row of them.
  bool (*figure_of_its_own)(std::string_view unit) = nullptr;
  // The checks of the values, of any kind, that may be written across an
  // end of the row: begun in units written otherwise beyond it and ended
  // in the row's first units ("010 1234 5678" before a card), or begun in
  // its last units ("3453 451129 08127" after a card).
  std::span<const ValueJudge> values_across_ends;
};

// The most units of a row that a value written across the row's end may
// hold ("1234 5678" of "010 1234 5678"), and the most units beyond the row
// ("+82", "2" and "123" of "+82 2 123 4567").
inline constexpr std::size_t kMostUnitsAcrossAnEnd = 2;
inline constexpr std::size_t kMostUnitsBeyondAnEnd = 3;

// What makes a cut-out one written value for a detector: its bounds, the
// words of its kind (lower case) that may stand before a row of it, and
// how a row of its windows is read.
struct ValueForm {
  CutOutBounds bounds;
  std::span<const std::string_view> kind_words;
  RowReading rows;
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
// hours, "hhmm-hhmm", and every other is a four-digit figure or such a
// range: an entry of a timetable ("1520-1920 0310-1130"). Beside a unit
// written otherwise the range is a number's groups ("010 0144-1810").
bool holds_range_of_hours(std::string_view text, Span span);

// The ASCII digits of `s`, in order.
std::string ascii_digits(std::string_view s);

// What a detector's pass over a text has worked out about the units of its
// rows, each worked out once however many candidates ask: every candidate
// inside a long row of figures reads the row. The facts of the units near
// the look are kept (a unit's start picks its place, and a unit that takes
// the place of another starts with nothing known); one object serves one
// text.
class UnitFacts {
 public:
  struct Facts {
    std::size_t start = static_cast<std::size_t>(-1), end = 0;
    signed char lone = -1;  // whether it stands alone as a figure; -1: not known
    // How many lone units written alike go on the chain before and after
    // it (at most kLongestRow), joined by a blank [0] or a spaced hyphen
    // [1]; -1: not known.
    std::array<signed char, 2> before{-1, -1}, after{-1, -1};
  };
  // The last stretch of lone units written alike and joined alike that a
  // look has read, from its first unit's start to its last unit's end; its
  // units' length and the length of their join.
  struct Stretch {
    std::size_t first = 0, end = 0, size = 0, join = 0;
  };
  Stretch& stretch() { return stretch_; }

  // How far the text has been read for where values of the kind may begin,
  // and the last such place found (npos: none).
  struct Begins {
    std::size_t scanned = 0, latest = static_cast<std::size_t>(-1);
  };
  Begins& begins() { return begins_; }

  // The facts of the unit [start, end).
  Facts& of(Span unit) {
    if (entries_ == nullptr) entries_ = std::make_unique<std::array<Facts, kKept>>();
    Facts& f = (*entries_)[unit.start % kKept];
    if (f.start != unit.start || f.end != unit.end) f = Facts{unit.start, unit.end};
    return f;
  }

 private:
  static constexpr std::size_t kKept = 256;
  std::unique_ptr<std::array<Facts, kKept>> entries_;  // made on first use
  Stretch stretch_;
  Begins begins_;
};

// How a candidate is written. Its units are its parts between blank joins:
// digit groups tied by hyphens or dots ("010-3022" and "0728" of
// "010-3022 0728"); a "+" or an area code's brackets belong to the first.
struct WrittenForm {
  std::size_t start = 0, end = 0;  // the value, trailing separators left out
  bool marked = false;             // begins with "+" or a bracketed area code
  std::size_t groups = 0, units = 0;
  Span first_unit, last_unit;
  std::string_view unit_join = " ";  // between its units: a blank, or " - "
};

// How `candidate` (its trailing blanks and hyphens left out) reads in its
// place, by the rules above. Units before `floor` belong to values the look has
// found already, and are no lone units of a row.
struct Reading {
  bool one_value = false;      // written as one value that splits no unit
  bool window_of_row = false;  // ... of units written alike, a lone unit beside it
  // ... whose unit at an end makes a range of hours with a figure across a
  // mark: one value only where a word of its kind labels it.
  bool beside_range_of_hours = false;
  WrittenForm form;            // as far as it could be read
};
Reading read_in_place(std::string_view text, Span candidate, std::size_t floor = 0, UnitFacts* facts = nullptr);

// The row of which `candidate` (read as a window of a row) is a window: its
// units, in order, and how many units a window has.
struct Row {
  std::array<Span, kLongestRow> units{};
  std::size_t count = 0;
  std::size_t window = 0;
  bool too_long = false;  // more units than kLongestRow: a row of figures
  // The starts of the units written otherwise that go on the chain before
  // the row's first unit, nearest first, and the ends of those after its
  // last: where a value written across an end may begin or end.
  std::array<std::size_t, kMostUnitsBeyondAnEnd> beyond_before{}, beyond_after{};
  std::size_t beyond_before_count = 0, beyond_after_count = 0;
  Span span() const { return count == 0 ? Span{} : Span{units[0].start, units[count - 1].end}; }
};
Row read_row(std::string_view text, const WrittenForm& candidate, std::size_t floor = 0, UnitFacts* facts = nullptr);

// A word of the kind labels the row starting at `pos`: it lies within
// kKindWordReach bytes before it, or is glued to it ("TEL1588 1200"), and
// only blanks, tabs, the marks ":", "#", ".", "-" and "=", "번호", "no",
// "number" and a count ("2장:", "12") stand between, on the row's line; a
// particle may be glued to the word ("카드는"). A word followed by other
// words ("카드 승인 건수") labels nothing.
bool labelled_by_kind_word(std::string_view text, std::size_t pos, std::span<const std::string_view> words);

// The digits at `span` reach into an item beside a value: a mark between
// items stands inside it (a hyphen or slash set off by blanks), a time
// goes on at either end (digits joined by ":" are one unit, "01:03:02",
// "15:57:00.113", whose parts begin and end no value), or its first or
// last group carries a unit ("3" of "3층", "$1200"). An ordinary scan
// leaves such a match to the look inside.
bool reaches_into_another_item(std::string_view text, Span span);

// The last group of `span` is a figure that carries a unit glued to it,
// joined to the rest by a blank ("3000" of "… 1603 3000회").
bool ends_in_a_figure_with_a_unit(std::string_view text, Span span);

// Whether `span` lies in a row of lone figures, written alike and joined
// alike, longer than a row that is read (kLongestRow units) and going on
// past it for more than a look's reach: every candidate in it is a window
// of that row, or splits one of its units, and none is a value. Answered
// from `facts` (false without them).
bool inside_a_long_row(std::string_view text, Span span, UnitFacts* facts);

// A reading that ends past `end` may be written: a digit group follows,
// after nothing but `separators`, and is no figure with a unit glued to it
// beyond a blank (every such reading would end with that figure).
bool reads_on_past(std::string_view text, std::size_t end, std::string_view separators);

// Whether a value of a kind can begin as far around `span` as a look inside
// it reads: at a group, a "+" or a bracket where `may_begin` holds (a card
// with its issuer's digits, a telephone number with "0", "+", a bracket or
// a service number's prefix). With `facts`, the text is read once in the
// pass, the spans asked in text order.
bool begins_in_reach(std::string_view text, Span span, bool (*may_begin)(std::string_view first_unit),
                     UnitFacts* facts = nullptr);

// The fewest digits of any value of the numeric kinds (a service number).
inline constexpr std::size_t kFewestDigitsOfAValue = 8;

// Whether the values `found` by the look inside an ordinary match that the
// checks took, but that reaches into another item, account for the match:
// they cover some of it, and each stretch of it that they leave out is an
// item of its own (a time's part or a figure with a unit at an edge of the
// match, or digits across a mark), with too few digits for any value. The
// look inside is a mend and only adds: otherwise the match is reported as
// the ordinary rules found it.
bool accounts_for(std::string_view text, Span match, std::span<const Span> found);

// `match` without a time's minutes or seconds (with their fraction) at its
// start; empty when nothing is left.
Span without_leading_time_part(std::string_view text, Span match);

// `span` without a time's hours or minutes at its end; empty when nothing
// is left.
Span without_trailing_hours(std::string_view text, Span span);

// What an ordinary match that the checks took, but that reaches into
// another item, stands for once the look inside it found `found` (values
// found beside it by other detectors may be among them): nothing where the
// values account for it. Otherwise a time's minutes or seconds at its
// start are left out (they are never a value's group: "01:03:02 5190 9721"
// holds no "02 5190 9721"), and what is left stands where it passes
// `checks`. Hours at its end are left out where the rest passes, and
// otherwise stay covered with it ("9399 95 2065447 08:00"): the match is
// never left in clear for them.
template <class Checks>
Span ordinary_value(std::string_view text, Span match, std::span<const Span> found, Checks&& checks) {
  if (accounts_for(text, match, found)) return {};
  const Span lead = without_leading_time_part(text, match);
  if (!lead.matched()) return {};
  const Span own = without_trailing_hours(text, lead);
  if (own.end != lead.end && own.matched() && checks(own)) return own;
  return lead.start == match.start || checks(lead) ? lead : Span{};
}

// The values found along a text, in about the order of their starts, for
// the accounting of matches asked in text order: only those that may still
// overlap the match asked are handed out, so a long run of values costs
// time linear in their number.
class ValuesAlong {
 public:
  void add(Span value) {
    values_.push_back(value);
    reach_ = std::max(reach_, value.end);
    reaches_.push_back(reach_);
  }
  // The detections of `results` from index `*next` on; `*next` is moved
  // past them.
  template <class Results>
  void add_from(const Results& results, std::size_t* next) {
    for (; *next < results.size(); ++*next)
      add(Span{static_cast<std::size_t>(results[*next].start), static_cast<std::size_t>(results[*next].end)});
  }
  // The values that may overlap `match`: none before them ends past its
  // start.
  std::span<const Span> near(Span match) {
    while (first_ < values_.size() && reaches_[first_] <= match.start) ++first_;
    return std::span<const Span>(values_).subspan(first_);
  }
  bool empty() const { return values_.empty(); }

 private:
  std::vector<Span> values_;
  std::vector<std::size_t> reaches_;  // the furthest end up to each value
  std::size_t reach_ = 0, first_ = 0;
};

// The values at a row's ends, of any kind, that `reading` asks of: written
// wholly beyond its first or last unit right beside it, or across an end,
// with bit k of `across_first` (`across_last`) set for k of the row's first
// (last) units.
struct RowEnds {
  bool value_before = false, value_after = false;
  std::uint32_t across_first = 0, across_last = 0;
  bool any() const { return value_before || value_after || across_first != 0 || across_last != 0; }
};
RowEnds row_ends(std::string_view text, const Row& row, const RowReading& reading);

// The windows of a row that some account of the whole row (rule 6a) holds:
// `own[i]` tells whether the window of the units from i is one of the
// kind's that begins so and passes. The figures of their own are asked of
// `reading` on the row's units; the values at its ends are `ends`, or asked
// of `reading` where needed when that is null.
std::array<bool, kLongestRow> accounted_windows(std::string_view text, const Row& row, const RowReading& reading,
                                                const std::array<bool, kLongestRow>& own,
                                                const RowEnds* ends = nullptr);

// The values of `row` by rule 6, in text order; none for a row of figures.
// At most kLongestRow of them. `passes` is the detector's checks on a
// window; `kind_word()` tells whether a word of the kind labels the row,
// asked only when rule 6a gives nothing.
template <class KindWord, class Passes>
std::vector<Span> row_values(std::string_view text, const Row& row, const ValueForm& form, KindWord&& kind_word,
                             Passes&& passes) {
  std::vector<Span> values;
  if (row.too_long || row.window == 0 || row.count < row.window) return values;
  const std::size_t windows = row.count - row.window + 1;
  auto window_span = [&](std::size_t first) {
    return Span{row.units[first].start, row.units[first + row.window - 1].end};
  };
  // The detector's checks, on a window or a union of windows.
  auto checks = [&](Span span) {
    return within(text.substr(span.start, span.size()), form.bounds) && !holds_range_of_hours(text, span) &&
           passes(span);
  };
  // Whether the window of the units from `first` passes, judged once.
  std::array<signed char, kLongestRow> judged{};  // 0 not yet, 1 passes, -1 fails
  auto passing = [&](std::size_t first) {
    if (judged[first] == 0) judged[first] = checks(window_span(first)) ? 1 : -1;
    return judged[first] > 0;
  };
  std::array<bool, kLongestRow> taken{};
  // Windows that begin as the kind's values begin.
  std::array<bool, kLongestRow> begins{};
  bool begins_so = false;
  for (std::size_t first = 0; first < windows; ++first) {
    const Span unit = row.units[first];
    begins[first] = form.rows.may_begin(text.substr(unit.start, unit.size()));
    begins_so = begins_so || begins[first];
  }
  // Rule 6a, without a word of the kind: the windows of an account of the
  // row. A row that only something beside its windows could account for,
  // with nothing beside them, is read no further.
  // Where only a value at its ends can, those are asked for first: most
  // rows have none, and the windows' checks cost more.
  const bool needs_ends = !form.rows.windows_alone_make_values && form.rows.figure_of_its_own == nullptr;
  RowEnds ends;
  if (needs_ends && begins_so && (row.beyond_before_count > 0 || row.beyond_after_count > 0))
    ends = row_ends(text, row, form.rows);
  if (begins_so && (!needs_ends || ends.any())) {
    std::array<bool, kLongestRow> own{};
    bool any = false;
    for (std::size_t first = 0; first < windows; ++first) {
      own[first] = begins[first] && passing(first);
      any = any || own[first];
    }
    if (any) taken = accounted_windows(text, row, form.rows, own, needs_ends ? &ends : nullptr);
    // Windows that overlap, in different accounts: either may be the value,
    // and both are covered.
    for (std::size_t first = 0; first < windows; ++first) {
      if (!taken[first]) continue;
      const Span window = window_span(first);
      if (!values.empty() && values.back().end > window.start)
        values.back().end = window.end;
      else
        values.push_back(window);
    }
    if (!values.empty()) return values;
  }
  // Under a label: the windows that pass.
  if (form.rows.every_value_begins_so && !begins_so) return values;
  if (!kind_word()) return values;
  for (std::size_t first = 0; first < windows; ++first) taken[first] = passing(first);
  // A chain of overlapping windows is covered together where the kind's
  // windows alone make values (a checksum tells them from figures), and
  // otherwise is one value only where it passes as one.
  for (std::size_t first = 0; first < windows;) {
    if (!taken[first]) {
      ++first;
      continue;
    }
    std::size_t last = first;  // the chain's last window
    for (std::size_t next = first + 1; next < windows && next < last + row.window; ++next)
      if (taken[next]) last = next;
    const std::size_t end_unit = last + row.window;
    const Span chain{row.units[first].start, row.units[end_unit - 1].end};
    if (last == first || form.rows.windows_alone_make_values || checks(chain)) values.push_back(chain);
    first = last + 1;
  }
  return values;
}

// Units written alike (of `unit_size` digits, each joined to the next
// alike) that a look has seen from the unit starting at `from` up to
// `until`; the look's starts end at `look_end`.
struct AlikeRun {
  std::size_t from = 0, until = 0, unit_size = 0;
  std::size_t look_end = 0;
};

// Whether a value can begin at the digit group starting at `start`: false
// when any value beginning there would split a unit, or be a window of a
// row that was read from its start (units written alike, a lone unit at or
// after `floor` before it). Used to pass over group starts without a
// search; `run`, kept by the caller across the starts of one look, spares
// reading a long row again at each of its units.
bool may_begin_value(std::string_view text, std::size_t start, const ValueForm& form, std::size_t floor = 0,
                     AlikeRun* run = nullptr, UnitFacts* facts = nullptr);

// Looks inside `rejected` and the matches that follow it up to its end.
//   find(pos, Span& m):  the next match of the pattern at or after `pos`
//                        that ends within kLookInsideReach bytes past
//                        `rejected`; false when none.
//   judge(Span m):       the detector's own checks on a candidate; true when
//                        it is a value. Reports nothing.
//   report(Span m):      reports a value found.
// A value found ends the look there; the look goes on after it, and the
// units it holds are no units of a row read later. With `whole_first`, the
// match itself is judged first: one that the ordinary checks took but that
// reaches into another item (see reaches_into_another_item) may be one
// written value, "010 - 1234 - 5678"; a match the ordinary checks rejected
// never is, their checks being the looser.
template <class Find, class Judge, class Report>
void look_inside_rejected(std::string_view text, Span rejected, std::string_view separators,
                          const ValueForm& form, Find&& find, Judge&& judge, Report&& report,
                          bool whole_first = false, UnitFacts* facts = nullptr) {
  constexpr std::size_t kNotAValue = static_cast<std::size_t>(-1);
  // The end of the last value found: no row reaches back past it.
  std::size_t floor = 0;
  // Whether a word of the kind stands before the row last read: the
  // windows of one row share it.
  std::size_t kind_word_checked_at = std::string_view::npos;
  bool kind_word = false;
  auto kind_word_before = [&](std::size_t row_start) {
    if (row_start != kind_word_checked_at) {
      kind_word_checked_at = row_start;
      kind_word = labelled_by_kind_word(text, row_start, form.kind_words);
    }
    return kind_word;
  };
  // Where the look goes on when `m` is taken, or kNotAValue.
  auto take = [&](Span m) -> std::size_t {
    if (!within(text.substr(m.start, m.size()), form.bounds)) return kNotAValue;
    const Reading reading = read_in_place(text, m, floor, facts);
    if (!reading.one_value || (reading.beside_range_of_hours && !kind_word_before(reading.form.start)))
      return kNotAValue;
    if (!reading.window_of_row) {
      if (!judge(m)) return kNotAValue;
      // Another reading that begins inside the value and passes too ("052
      // 010-6152 5560": "052 010-6152" and "010-6152 5560") is covered with
      // it: which of the two is the value is unknown.
      Span value = m;
      // The reading from `pos` (a group start inside the value or the one
      // found), or its longest prefix, that reaches past `past` and passes;
      // the units before `pos` taken.
      auto reading_from = [&](std::size_t pos, std::size_t past) -> Span {
        Span other;
        if (!may_begin_value(text, pos, form, pos, nullptr, facts) || !find(pos, other) || other.start >= past ||
            other.end <= past)
          return {};
        // A figure that carries a unit after the value stands apart from
        // it: no other reading takes it ("3000" of "… 1603 3000회").
        auto passes = [&](Span o) {
          const Reading reading_other = read_in_place(text, o, pos, facts);
          return within(text.substr(o.start, o.size()), form.bounds) && reading_other.one_value &&
                 !reading_other.window_of_row && !reading_other.beside_range_of_hours &&
                 !ends_in_a_figure_with_a_unit(text, o) && judge(o);
        };
        if (passes(other)) return other;
        for (std::size_t end : prefix_ends(text, other, separators, form.bounds))
          if (end > past && passes(Span{other.start, end})) return Span{other.start, end};
        return {};
      };
      // Only where a reading can go on past the value: a group follows it,
      // and is no figure with a unit.
      const std::size_t from = reads_on_past(text, m.end, separators) ? next_digit_group(text, m) : m.end;
      for (std::size_t pos = from; pos < m.end; pos = next_digit_group(text, Span{pos, m.end})) {
        const Span other = reading_from(pos, m.end);
        if (!other.matched()) continue;
        // Unless a third reading, beginning past the value inside the other,
        // reaches past that too: then the other cuts a value of its own
        // ("1600 7183 7657 987 154873 40 224": "7657 987 154873" cuts the
        // second account), and the look finds that one next.
        bool cut = false;
        for (std::size_t third = digit_group_from(text, m.end, other.end); third < other.end && !cut;
             third = next_digit_group(text, Span{third, other.end}))
          cut = reading_from(third, other.end).matched();
        if (!cut) value.end = other.end;
        break;
      }
      report(value);
      floor = value.end;
      return value.end;
    }
    const Row row = read_row(text, reading.form, floor, facts);
    const std::vector<Span> values =
        row_values(text, row, form, [&] { return kind_word_before(row.units[0].start); }, judge);
    if (values.empty()) return kNotAValue;
    for (Span value : values) report(value);
    floor = std::max(floor, values.back().end);
    // The row may have values only before the cut-out: the look goes on
    // after both.
    return std::max(floor, next_digit_group(text, m));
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
  if (inside_a_long_row(text, rejected, facts) || !begins_in_reach(text, rejected, form.rows.may_begin, facts)) return;
  std::size_t pos = whole_first ? take(rejected) : kNotAValue;
  if (pos == kNotAValue) pos = after(rejected);
  Span m;
  AlikeRun run;
  run.look_end = stop;
  while ((pos = digit_group_from(text, pos, stop)) < stop) {
    // Group starts that cannot begin a value are passed over unsearched:
    // those that split a unit or continue a row, and those with too few
    // digits in reach.
    if (!may_begin_value(text, pos, form, floor, &run, facts) ||
        !digits_in_reach(text, pos, stop + kLookInsideReach, separators, form.bounds.min_digits)) {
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
