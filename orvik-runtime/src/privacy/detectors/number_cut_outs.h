// The look inside a number: values inside a digit run that a numeric
// detector's ordinary match got wrong, rejected because it took a
// neighbour in, or taken although it reaches into an item beside it.
//
// People write numbers next to other numbers: a list marker or an age
// before a telephone number, two cards on one line, a year or an expiry
// beside a card, a time before figures. The look inside is a mend of the
// ordinary match, and a mend only adds:
//   - a rejected match is looked into: its prefixes that end before one of
//     its separators, longest first, then the matches that start at its
//     next digit groups;
//   - a match that the ordinary checks took but that reaches into another
//     item (a time, a figure with a unit, across a mark) is replaced by the
//     values found inside it only where they account for it
//     (accounts_for); otherwise it stays (ordinary_value).
// A rule that takes a value away is narrow: it removes only the figure it
// explains, where it explains it (the minutes or seconds of a time whose
// hour stands alone; the count right after a phrase that says what figures
// count, see context::window_labels_any).
//
// A candidate found so must be one written value, judged in its place,
// where the items around it (number_items.h) stand:
//   1. Written forms (read_form). Digit groups joined by blanks, hyphens or
//      dots, as the detector's pattern allows, or by a hyphen set off by
//      blanks between every two ("010 - 1234 - 5678"). A telephone number
//      may begin with "+" or with its area code in brackets or closed by
//      one ("(02) ", "02)"). A bracket before the value is a mark, closed
//      after it or not, as a quote is.
//   2. Ties. No value splits a unit of tied digits or begins or ends inside
//      one; what does not tie stands between items as a blank does
//      ("1:010-5718-8654", "1588-1234/5").
//   3. Glued words. A word of the value's kind glued before it ("TEL",
//      "mobile_", "연락처는", "카드"; number_words.h) ends before it as a
//      blank would and labels it as one. After "T", "M" or "HP", which begin
//      model codes as often, only a number from its area code on is one;
//      other letters glued to digits make a code ("KR010-2024-0012").
//   4. Units and endings. A figure that carries a unit stands apart from
//      the values beside it; after a value's own last group a syllable is
//      an ending ("010-3559-1284인데"); a sign before its first group makes
//      an amount of it.
//   5. Rows. A value's units are its parts between its joins. A row is a
//      chain of lone units written alike (as long, with digits and marks in
//      the same places) and joined alike. A candidate of units written alike
//      with a lone unit beside it is a window of its row, and the row is read
//      whole (row_values), in windows of as many units:
//        a. it holds values where they account for all of it: windows of
//           the kind that begin as its values begin, figures of their own (a
//           year or an expiry beside a card), and at an end a value written
//           wholly beyond it or across it;
//        b. otherwise, under a word of the kind right before it
//           (labelled_by_kind_word), each window that passes is a value;
//        c. otherwise it is a row of figures, and holds no value.
//      Where another reading that begins inside a value found reaches past
//      it and passes too, the value covers both ("052 010-6152 5560").
//   6. Ranges of hours. A candidate's units among four-digit figures that
//      read as ranges of hours are a timetable's entries; a unit at its end
//      that makes a range with a figure across a mark belongs to the range,
//      unless a word of the value's kind labels it ("전화 1588 1200 - 1800").
// Then the detector's own checks judge the candidate, as they would judge
// the same digits standing alone with the same words around them.
//
// The work is bounded: candidates start inside the match and end at most
// kLookInsideReach bytes past it; a row is read for at most kLongestRow
// units (a longer one is a row of figures, and a look inside it ends at
// once, as one where no value of the kind can begin within its reach); the
// items around the looks of a pass are read once (Items). Pure functions of
// a valid UTF-8 text; none fails.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "privacy/detectors/number_items.h"
#include "privacy/unicode_regex.h"

namespace orvik_runtime::privacy::detectors::cut_outs {

// Bytes past the end of a rejected match that a look inside it reads: more
// than the longest match, starting inside it, of the telephone pattern (27
// characters), the card pattern (38) or the grouped account pattern (34),
// even with every digit a four-byte character.
inline constexpr std::size_t kLookInsideReach = 128;

// Bytes before a row within which a word of its kind that labels it lies:
// room for "휴대폰 번호: " or "카드 2장: ".
inline constexpr std::size_t kKindWordReach = 32;

// The most units of a row that a value written across one of its ends may
// hold ("1234 5678" of "010 1234 5678"), and the most beyond the row ("+82",
// "2" and "123" of "+82 2 123 4567").
inline constexpr std::size_t kMostUnitsAcrossAnEnd = 2;
inline constexpr std::size_t kMostUnitsBeyondAnEnd = 3;

// The fewest digits of any value of the numeric kinds (a service number).
inline constexpr std::size_t kFewestDigitsOfAValue = 8;

// What a candidate can be at all, tested before its checks run: the number
// of ASCII digits and of groups of them; after "+" any number of groups
// when `any_groups_after_plus` is set.
struct CutOutBounds {
  std::size_t min_digits = 0, max_digits = 0;
  std::size_t min_groups = 1, max_groups = 0;
  bool any_groups_after_plus = false;
};
bool within(std::string_view s, const CutOutBounds& bounds);

// A detector's checks on a candidate: true when `span` of `text` is a value
// of its kind.
using ValueJudge = bool (*)(std::string_view text, Span span);

// How a kind's row of values is told from a row of figures.
struct RowReading {
  // Whether a value of the kind can begin with `first_unit` (a card's
  // issuer digits, a telephone number's area code).
  bool (*may_begin)(std::string_view first_unit) = nullptr;
  // Whether every value of the kind begins so, also under a word of its
  // kind (a card does; a telephone number after "연락처" may not).
  bool every_value_begins_so = false;
  // Whether the kind's windows side by side alone account for a row (cards,
  // which a checksum tells from figures), or a row also needs something
  // else (service numbers are written like times of day). Under a label it
  // also tells whether overlapping windows are covered together.
  bool windows_alone_make_values = false;
  // Whether the unit stands apart from the values beside it (a year, an
  // expiry) rather than making a row with them.
  bool (*figure_of_its_own)(std::string_view unit) = nullptr;
  // The checks of the values, of any kind, that may be written across an
  // end of the row.
  std::span<const ValueJudge> values_across_ends;
};

// What makes a cut-out one written value for a detector: its bounds, the
// words of its kind that may label a row of it, and how its rows are read.
struct ValueForm {
  CutOutBounds bounds;
  std::span<const std::string_view> kind_words;
  RowReading rows;
};

// The ends of the prefixes of `match` that stop right before one of
// `separators`, end with an ASCII digit and are within `bounds`, longest
// first (at most kMostPrefixes; a match holds fewer separators).
inline constexpr std::size_t kMostPrefixes = 64;
struct PrefixEnds {
  std::array<std::size_t, kMostPrefixes> ends{};
  std::size_t count = 0;
  const std::size_t* begin() const { return ends.data(); }
  const std::size_t* end() const { return ends.data() + count; }
};
PrefixEnds prefix_ends(std::string_view text, Span match, std::string_view separators, const CutOutBounds& bounds);

// At least `needed` ASCII digits stand from `start` to `limit` before the
// first character that is neither a digit, "+" nor one of `separators`.
bool digits_in_reach(std::string_view text, std::size_t start, std::size_t limit, std::string_view separators,
                     std::size_t needed);

// Start of the first digit group of `match` after its first one (the
// match's end when it has one); of the first group at or after `pos` and
// before `stop` (`stop` when none).
std::size_t next_digit_group(std::string_view text, Span match);
std::size_t digit_group_from(std::string_view text, std::size_t pos, std::size_t stop);

// How a candidate is written. Its units are its parts between its joins
// ("010-3022" and "0728" of "010-3022 0728"); a "+" or an area code's
// brackets belong to the first.
struct WrittenForm {
  std::size_t start = 0, end = 0;  // the value, trailing separators left out
  bool marked = false;             // begins with "+" or a bracketed area code
  std::size_t groups = 0, units = 0;
  Span first_unit, last_unit;
  std::size_t unit_join = 1;  // between its units: 1 for a blank, 3 for " - "
};

// How `candidate` reads in its place. Units before `floor` belong to values
// the look found already, and are no lone units of a row.
struct Reading {
  bool one_value = false;      // written as one value that splits no unit
  bool window_of_row = false;  // ... of units written alike, a lone unit beside it
  // ... whose unit at an end makes a range of hours with a figure across a
  // mark: one value only where a word of its kind labels it.
  bool beside_range_of_hours = false;
  WrittenForm form;  // as far as it could be read
};
Reading read_in_place(std::string_view text, Span candidate, std::size_t floor, Items& items);
Reading read_in_place(std::string_view text, Span candidate, std::size_t floor = 0);

// The row of which a candidate read as a window of a row is a window.
struct Row {
  std::array<Span, kLongestRow> units{};
  std::size_t count = 0;
  std::size_t window = 0;  // units in a window
  bool too_long = false;   // more units than kLongestRow: a row of figures
  // The starts of the units written otherwise that go on the chain before
  // its first unit, nearest first, and the ends of those after its last.
  std::array<std::size_t, kMostUnitsBeyondAnEnd> beyond_before{}, beyond_after{};
  std::size_t beyond_before_count = 0, beyond_after_count = 0;
};
Row read_row(std::string_view text, const WrittenForm& candidate, std::size_t floor, Items& items);

// A word of `words` labels the row starting at `pos`: it lies within
// kKindWordReach bytes before it on its line, or is glued to it ("TEL1588
// 1200"), and only what number_words lets stand between a label and its
// row stands between; a particle may be glued to the word ("카드는").
bool labelled_by_kind_word(std::string_view text, std::size_t pos, std::span<const std::string_view> words);

// The digits at `span` reach into an item beside a value: a mark set off
// by blanks stands inside it, a time goes on at either end, or its first or
// last group carries a glued unit or a sign. An ordinary scan leaves such a
// match to the look inside.
bool reaches_into_another_item(std::string_view text, Span span);

// The last group of `span` is a figure with a unit glued to it, a blank
// after the rest ("3000" of "… 1603 3000회").
bool ends_in_a_figure_with_a_unit(std::string_view text, Span span);

// `span` lies in a row of lone figures written and joined alike, longer
// than a row that is read and going on past it for more than a look's
// reach: every candidate in it is a window of that row, or splits a unit.
bool inside_a_long_row(std::string_view text, Span span, Items& items);

// A reading that ends past `end` may be written: a digit group follows
// after nothing but `separators`, and is no figure with a unit glued to it
// beyond a blank.
bool reads_on_past(std::string_view text, std::size_t end, std::string_view separators);

// A value of a kind can begin as far around `span` as a look inside it
// reads: at a group, a "+" or a "(" where `may_begin` holds.
bool begins_in_reach(std::string_view text, Span span, bool (*may_begin)(std::string_view first_unit), Items& items);

// A unit of `span` (its parts between blanks) is a range of hours written
// "hhmm-hhmm", and every other is a four-digit figure or such a range: a
// timetable's entries ("1520-1920 0310-1130"). Beside a unit written
// otherwise the range is a number's groups ("010 0144-1810").
bool holds_range_of_hours(std::string_view text, Span span);

// Whether the values `found` by the look inside an ordinary match that the
// checks took account for the match: they cover some of it, and each
// stretch they leave out is an item of its own (a time's part or a figure
// with a unit at an edge of the match, or digits across a mark) with too
// few digits for any value.
bool accounts_for(std::string_view text, Span match, std::span<const Span> found);

// `match` without a time's minutes or seconds (with their fraction) at its
// start; `span` without a time's hours or minutes at its end. Empty when
// nothing is left.
Span without_leading_time_part(std::string_view text, Span match);
Span without_trailing_hours(std::string_view text, Span span);

// What an ordinary match that the checks took, but that reaches into
// another item, stands for once the look inside found `found` (values found
// beside it by other detectors may be among them): nothing where they
// account for it. Otherwise a time's minutes or seconds at its start are
// left out (never a value's group: "01:03:02 5190 9721" holds no "02 5190
// 9721"), and what is left stands where it passes `checks`. Hours at its
// end are left out where the rest passes, and otherwise stay covered with
// it ("9399 95 2065447 08:00").
template <class Checks>
Span ordinary_value(std::string_view text, Span match, std::span<const Span> found, Checks&& checks) {
  if (accounts_for(text, match, found)) return {};
  const Span lead = without_leading_time_part(text, match);
  if (!lead.matched()) return {};
  const Span own = without_trailing_hours(text, lead);
  if (own.end != lead.end && own.matched() && checks(own)) return own;
  return lead.start == match.start || checks(lead) ? lead : Span{};
}

// The values found along a text, for the accounting of matches: those that
// may overlap a match, whatever the order of the matches asked.
class ValuesAlong {
 public:
  void add(Span value) {
    values_.push_back(value);
    reaches_.push_back(std::max(reaches_.empty() ? 0 : reaches_.back(), value.end));
  }
  // The detections of `results` from index `*next` on; `*next` moves past.
  template <class Results>
  void add_from(const Results& results, std::size_t* next) {
    for (; *next < results.size(); ++*next)
      add(Span{static_cast<std::size_t>(results[*next].start), static_cast<std::size_t>(results[*next].end)});
  }
  // The values that may overlap `match`: none before them reaches past its
  // start (the values are added in about the order of their starts).
  std::span<const Span> near(Span match) const {
    const auto first = std::upper_bound(reaches_.begin(), reaches_.end(), match.start) - reaches_.begin();
    return std::span<const Span>(values_).subspan(static_cast<std::size_t>(first));
  }

 private:
  std::vector<Span> values_;
  std::vector<std::size_t> reaches_;  // the furthest end up to each value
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

// The windows of a row that some account of the whole row holds: `own[i]`
// tells whether the window of the units from i is one of the kind's that
// begins so and passes. The values at its ends are `ends`, or asked of
// `reading` where needed when that is null.
std::array<bool, kLongestRow> accounted_windows(std::string_view text, const Row& row, const RowReading& reading,
                                                const std::array<bool, kLongestRow>& own,
                                                const RowEnds* ends = nullptr);

// The values of `row`, in text order; none for a row of figures. `passes`
// is the detector's checks on a window; `kind_word()` tells whether a word
// of the kind labels the row, asked only when the row's own account gives
// nothing.
template <class KindWord, class Passes>
std::vector<Span> row_values(std::string_view text, const Row& row, const ValueForm& form, KindWord&& kind_word,
                             Passes&& passes) {
  std::vector<Span> values;
  if (row.too_long || row.window == 0 || row.count < row.window) return values;
  const std::size_t windows = row.count - row.window + 1;
  auto window_span = [&](std::size_t first) {
    return Span{row.units[first].start, row.units[first + row.window - 1].end};
  };
  auto checks = [&](Span span) {
    return within(text.substr(span.start, span.size()), form.bounds) && !holds_range_of_hours(text, span) &&
           passes(span);
  };
  std::array<signed char, kLongestRow> judged{};  // 0 not yet, 1 passes, -1 fails
  auto passing = [&](std::size_t first) {
    if (judged[first] == 0) judged[first] = checks(window_span(first)) ? 1 : -1;
    return judged[first] > 0;
  };
  std::array<bool, kLongestRow> taken{}, begins{};
  bool begins_so = false;
  for (std::size_t first = 0; first < windows; ++first) {
    const Span unit = row.units[first];
    begins[first] = form.rows.may_begin(text.substr(unit.start, unit.size()));
    begins_so = begins_so || begins[first];
  }
  // The row's own account. Where only a value at its ends could make one,
  // those are asked first: most rows have none, and the windows' checks cost
  // more.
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
    // Windows that overlap, in different accounts: either may be the value.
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
  // Under a label: the windows that pass. A chain of overlapping windows is
  // covered together where the kind's windows alone make values, and is
  // otherwise one value only where it passes as one.
  if ((form.rows.every_value_begins_so && !begins_so) || !kind_word()) return values;
  for (std::size_t first = 0; first < windows; ++first) taken[first] = passing(first);
  for (std::size_t first = 0; first < windows;) {
    if (!taken[first]) {
      ++first;
      continue;
    }
    std::size_t last = first;
    for (std::size_t next = first + 1; next < windows && next < last + row.window; ++next)
      if (taken[next]) last = next;
    const Span chain{row.units[first].start, row.units[last + row.window - 1].end};
    if (last == first || form.rows.windows_alone_make_values || checks(chain)) values.push_back(chain);
    first = last + 1;
  }
  return values;
}

// Whether a value can begin at the digit group starting at `start`: false
// when any value beginning there would split a unit, or be a window of a
// row read from its start (units written alike, a lone unit at or after
// `floor` before it).
bool may_begin_value(std::string_view text, std::size_t start, const ValueForm& form, std::size_t floor,
                     Items& items);

// Looks inside `rejected` and the matches that follow it up to its end.
//   find(pos, Span& m):  the next match of the pattern at or after `pos`
//                        that ends within kLookInsideReach bytes past
//                        `rejected`; false when none.
//   judge(Span m):       the detector's own checks on a candidate.
//   report(Span m):      reports a value found.
// A value found ends the look there; the look goes on after it, and the
// units it holds are no units of a row read later. With `whole_first`, the
// match itself is judged first: one that the ordinary checks took but that
// reaches into another item may be one written value ("010 - 1234 -
// 5678"); one they rejected never is, their checks being the looser.
template <class Find, class Judge, class Report>
void look_inside_rejected(std::string_view text, Span rejected, std::string_view separators,
                          const ValueForm& form, Find&& find, Judge&& judge, Report&& report, Items& items,
                          bool whole_first = false) {
  constexpr std::size_t kNotAValue = static_cast<std::size_t>(-1);
  std::size_t floor = 0;  // the end of the last value found: no row reaches back past it
  // Whether a word of the kind labels the row last read: its windows share it.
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
    const Reading reading = read_in_place(text, m, floor, items);
    if (!reading.one_value || (reading.beside_range_of_hours && !kind_word_before(reading.form.start)))
      return kNotAValue;
    if (!reading.window_of_row) {
      if (!judge(m)) return kNotAValue;
      Span value = m;
      // The reading from `pos` (a group start inside the value or the one
      // found), or its longest prefix, that reaches past `past` and passes.
      auto reading_from = [&](std::size_t pos, std::size_t past) -> Span {
        Span other;
        if (!may_begin_value(text, pos, form, pos, items) || !find(pos, other) || other.start >= past ||
            other.end <= past)
          return {};
        // A figure with a unit after the value stands apart from it.
        auto passes = [&](Span o) {
          const Reading r = read_in_place(text, o, pos, items);
          return within(text.substr(o.start, o.size()), form.bounds) && r.one_value && !r.window_of_row &&
                 !r.beside_range_of_hours && !ends_in_a_figure_with_a_unit(text, o) && judge(o);
        };
        if (passes(other)) return other;
        for (std::size_t end : prefix_ends(text, other, separators, form.bounds))
          if (end > past && passes(Span{other.start, end})) return Span{other.start, end};
        return {};
      };
      // Another reading that begins inside the value and passes too is
      // covered with it, unless a third, beginning past the value inside
      // the other, reaches past that too: then the other cuts a value of
      // its own ("1600 7183 7657 987 154873 40 224"), found next.
      const std::size_t from = reads_on_past(text, m.end, separators) ? next_digit_group(text, m) : m.end;
      for (std::size_t pos = from; pos < m.end; pos = next_digit_group(text, Span{pos, m.end})) {
        const Span other = reading_from(pos, m.end);
        if (!other.matched()) continue;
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
    const Row row = read_row(text, reading.form, floor, items);
    const std::vector<Span> values =
        row_values(text, row, form, [&] { return kind_word_before(row.units[0].start); }, judge);
    if (values.empty()) return kNotAValue;
    for (Span value : values) report(value);
    floor = std::max(floor, values.back().end);
    return std::max(floor, next_digit_group(text, m));  // values may lie before the cut-out only
  };
  // Where the look goes on after a match: after its longest prefix that is
  // taken, or at its next group.
  auto after = [&](Span m) {
    for (std::size_t end : prefix_ends(text, m, separators, form.bounds))
      if (const std::size_t next = take(Span{m.start, end}); next != kNotAValue) return next;
    return next_digit_group(text, m);
  };
  const std::size_t stop = rejected.end;
  if (!digits_in_reach(text, rejected.start, stop + kLookInsideReach, separators, form.bounds.min_digits) ||
      inside_a_long_row(text, rejected, items) || !begins_in_reach(text, rejected, form.rows.may_begin, items))
    return;
  std::size_t pos = whole_first ? take(rejected) : kNotAValue;
  if (pos == kNotAValue) pos = after(rejected);
  Span m;
  while ((pos = digit_group_from(text, pos, stop)) < stop) {
    // Group starts that cannot begin a value are passed over unsearched.
    if (!may_begin_value(text, pos, form, floor, items) ||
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
