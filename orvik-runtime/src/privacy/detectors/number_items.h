// How digits stand in their place: the items that a look inside a number
// reads around it, each notion defined once here.
//
// A group is a run of ASCII digits. What touches a group either ties it to
// more digits, into one unit that no value splits, or sets it apart:
//   - Ties (mark_ties). A digit, a hyphen or a dot ties; a comma does
//     between thousands ("453,682"); a colon does inside a time; a slash
//     inside a date or a fraction ("10/28", "85/100", "2024/05/06"), but
//     not beside a longer written value ("1588-1234/5") nor beside a row's
//     group of three or four digits ("010 2339 3970/010 5277 1650").
//   - Times (time_parts_at). Hours or minutes of one or two digits, then
//     minutes and seconds of two, joined by colons: at most three parts,
//     hours up to 24 with seconds (59 without), the rest up to 59 ("9:05",
//     "01:03:02", with a fraction "15:57:00.113"). The hour stands alone:
//     glued to a letter, "#", or the end of a date or version ("T1:02",
//     "사무실3:02", "No.3:02", "v5.4.7:02") it is a label's number. A time
//     whose last part goes on as a value's groups ("1:02-856-4059") is none.
//   - Ranges of hours (range_of_hours_from / _to). Four digits, a hyphen or
//     a tilde (with or without blanks around it), four more that read as a
//     later time of day ("0900-1800", "1520~1630", "0600 - 1640"), neither
//     tied to more digits on its far side nor carrying a unit: one item.
//   - Units (carries_unit). A figure with a unit glued to it, a currency or
//     counter word after it, or a currency sign before it stands apart
//     (number_words.h).
//   - Joins (joined_by). A blank, or a hyphen set off by blanks, joins the
//     units of a row or of a value written in blank-joined units; a hyphen
//     or slash set off by blanks is otherwise a mark between items
//     (spaced_mark_at).
// Items reads the groups around a look once, with these facts, for every
// look of a pass. Pure functions of a valid UTF-8 text; none fails.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "privacy/unicode_regex.h"

namespace orvik_runtime::privacy::detectors::cut_outs {

inline bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }
inline bool digit_at(std::string_view text, std::size_t i) { return i < text.size() && is_ascii_digit(text[i]); }

// The ASCII digits from `pos` on, and before `pos`: counted up to one more
// than a value's digits, as any longer group compares the same.
std::size_t digits_from(std::string_view text, std::size_t pos);
std::size_t digits_before(std::string_view text, std::size_t pos);

// The digits starting at `pos` continue a unit begun before them; the
// digits ending at `pos` go on in a unit after them.
bool tied_before(std::string_view text, std::size_t pos);
bool tied_after(std::string_view text, std::size_t pos);

// A time's minutes or seconds, or the fraction of its seconds, begin at
// `start`; a time's hours or minutes end at `end`.
bool time_part_at(std::string_view text, std::size_t start);
bool time_part_until(std::string_view text, std::size_t end);
// The digits starting at `start` are the fraction of a time's seconds.
bool seconds_fraction_at(std::string_view text, std::size_t start);

// Two sets of four ASCII digits that read as times of day, hhmm, the
// second later: a range of hours.
bool is_time_range(std::string_view from, std::string_view to);
// The range of hours whose first four digits start at `from`, or whose
// last four end at `end`; empty when there is none.
Span range_of_hours_from(std::string_view text, std::size_t from);
Span range_of_hours_to(std::string_view text, std::size_t end);

// The figure `figure` carries a unit glued to it or a currency sign before
// it; or, carries_unit, also a currency or counter word one blank after it.
bool carries_glued_unit(std::string_view text, Span figure);
bool carries_unit(std::string_view text, Span figure);
// The first or last group of `span` carries a glued unit or a sign.
bool edge_group_carries_unit(std::string_view text, Span span);

// A join of `size` bytes at `pos`: a blank (1), or a hyphen set off by
// blanks (3).
inline bool joined_by(std::string_view text, std::size_t pos, std::size_t size) {
  return pos + size <= text.size() && text[pos] == ' ' && (size == 1 || (text[pos + 1] == '-' && text[pos + 2] == ' '));
}
// A mark set off by blanks (" - ", " / ") at `pos`: between items.
inline bool spaced_mark_at(std::string_view text, std::size_t pos) {
  return pos + 2 < text.size() && text[pos] == ' ' && (text[pos + 1] == '-' || text[pos + 1] == '/') &&
         text[pos + 2] == ' ';
}

// The most units of a row that is read: four cards of blank-joined groups
// side by side. A longer row is a row of figures.
inline constexpr std::size_t kLongestRow = 16;

// The groups of the text around the looks of a pass, each read once with
// what touches it: a pass asks of the groups near its looks, and reads each
// stretch of the text once while its looks go forward. What touches a group,
// and the lone groups written like it on either side, are worked out when
// first asked and kept with it. The answers are those of the text alone,
// whatever the order of the questions.
class Items {
 public:
  explicit Items(std::string_view text) : text_(text) {}
  // `figure`, a span of whole groups, stands alone: nothing ties it to more
  // digits, it follows no ")" and carries no unit, and four digits begin or
  // end no range of hours.
  bool lone(Span figure);
  // The four digits at `figure` begin or end a range of hours.
  bool in_a_range_of_hours(Span figure);
  // How many lone groups as long as `unit`, a group, stand on the chain
  // before it (after it), each joined to the next and it by a join of `join`
  // bytes (a blank, or a hyphen set off by blanks), up to kLongestRow; npos
  // when `unit` is no one group.
  std::size_t alike_along(Span unit, std::size_t join, bool forward);
  // `span` begins with a lone group in a row of lone groups written alike
  // that holds more than kLongestRow with those before it and goes on past
  // `reach`.
  bool in_a_long_row(Span span, std::size_t reach);
  // A value of a kind can begin in [lo, hi): at a group, a "+" or a "("
  // where `may_begin` holds of the next four bytes, read no further than
  // `hi`. Outside the stretch read it may: a look there is cheaper than
  // reading the stretch for it.
  bool begins_between(std::size_t lo, std::size_t hi, bool (*may_begin)(std::string_view first_unit));

 private:
  // A group of the stretch read, kept small: a stretch of figures holds a
  // group every few bytes.
  struct Entry {
    std::size_t start = 0;
    std::uint32_t length = 0;
    std::uint16_t facts = 0;               // what touches it, once known
    std::array<std::uint8_t, 2> before{};  // 1 + the alike groups before it, 0 when not known
    std::array<std::uint32_t, 2> to{};     // the end of the last alike group after it less its start, 0 when not known
    std::size_t end() const { return start + length; }
  };
  void read_around(std::size_t pos);  // the stretch around `pos`, with room around it
  void read_from(std::size_t from, std::size_t hi);  // the groups and marks of [from, hi)
  // The index of the group starting (ending) at `pos` in the stretch read,
  // with room around it, its facts worked out; entries_.size() when none.
  std::size_t entry(std::size_t pos, bool ending);
  std::size_t find(std::size_t pos, bool ending) const;
  std::uint16_t facts(std::size_t i);
  bool linked(std::size_t i, std::size_t join) const;  // group i + 1 is as long as i, one join after it
  std::size_t alike_before(std::size_t i, std::size_t join);
  std::size_t alike_to(std::size_t i, std::size_t join);
  std::string_view text_;
  std::size_t lo_ = 0, hi_ = 0, size_ = 0;    // the stretch read, and how much the next read takes
  std::vector<Entry> entries_;
  std::vector<std::size_t> marks_;            // its "+" and "("
  mutable std::size_t last_ = 0;              // the group found last: the next is most often beside it
  bool (*begins_of_)(std::string_view) = nullptr;  // the kind whose begins are kept
  std::vector<std::size_t> begins_;                // where a value of that kind may begin, up to begins_to_
  std::size_t begins_to_ = 0;
};

}  // namespace orvik_runtime::privacy::detectors::cut_outs
