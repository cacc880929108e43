#include "privacy/detectors/number_cut_outs.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "privacy/detectors/context.h"
#include "privacy/detectors/number_words.h"

namespace orvik_runtime::privacy::detectors::cut_outs {
namespace {

// The most units of a row that a value written across one of its ends may
// hold ("1234 5678" of "010 1234 5678"), and the most beyond the row ("+82",
// "2" and "123" of "+82 2 123 4567").
constexpr std::size_t kMostUnitsAcrossAnEnd = 2, kMostUnitsBeyondAnEnd = 3;

// The fewest digits of any value of the numeric kinds (a service number).
constexpr std::size_t kFewestDigitsOfAValue = 8;

// The ends of a match's prefixes that a look tries, longest first: each
// follows a digit, and no value has so many digits.
constexpr std::size_t kMostPrefixes = 64;
struct PrefixEnds {
  std::array<std::size_t, kMostPrefixes> ends{};
  std::size_t count = 0;
  auto begin() const { return std::make_reverse_iterator(ends.begin() + static_cast<std::ptrdiff_t>(count)); }
  auto end() const { return std::make_reverse_iterator(ends.begin()); }
};

bool groups_within(std::size_t groups, bool plus, const CutOutBounds& bounds) {
  return groups >= bounds.min_groups && (groups <= bounds.max_groups || (plus && bounds.any_groups_after_plus));
}

// The digits of an area code: "0" and one to three more ("02", "031", "010").
bool shaped_as_area_code(std::string_view digits) {
  return digits.size() >= 2 && digits.size() <= 4 && digits[0] == '0';
}

// The characters from `other` on are written like those of `unit`: digits
// where it has digits, its marks where it has marks ("0740-1730" and
// "1640-2120").
bool written_alike(std::string_view text, Span unit, std::size_t other) {
  const char* x = text.data() + unit.start;
  const char* y = text.data() + other;
  for (std::size_t i = 0; i < unit.size(); ++i) {
    const bool digit = static_cast<unsigned char>(x[i] - '0') < 10;
    if (digit ? static_cast<unsigned char>(y[i] - '0') >= 10 : x[i] != y[i]) return false;
  }
  return true;
}

// Reads `candidate` as [+] [(digits) [blank] | digits ) [blank]] digits
// (join digits)*, each join a blank, a hyphen or a dot, or a hyphen set off
// by blanks between every two groups ("010 - 1234 - 5678"); false when it
// is written otherwise.
bool read_form(std::string_view text, Span candidate, WrittenForm& form) {
  form = WrittenForm{};
  std::size_t e = candidate.end;
  while (e > candidate.start && (text[e - 1] == ' ' || text[e - 1] == '-')) --e;
  std::size_t p = candidate.start;
  form.start = p;
  form.end = e;
  if (p < e && text[p] == '+') {
    form.marked = true;
    ++p;
  }
  bool bracketed = false;
  if (p < e && text[p] == '(') {
    // A bracket closed after the area code or after the value is the
    // value's; one that is not closed there is a mark before it, as a
    // quote is.
    const std::size_t code_end = p + 1 + digits_from(text, p + 1);
    if ((code_end < e && text[code_end] == ')') || (e < text.size() && text[e] == ')')) {
      form.marked = true;
      bracketed = true;
    } else if (!form.marked) {
      form.start = p + 1;
    }
    ++p;
  }
  std::size_t unit_start = form.start;
  auto end_unit = [&](std::size_t at, std::size_t join) {
    const Span unit{unit_start, at};
    if (form.units++ == 0) form.first_unit = unit;
    form.alike =
        form.alike && unit.size() == form.first_unit.size() && written_alike(text, form.first_unit, unit.start);
    form.last_unit = unit;
    unit_start = at + join;
  };
  bool spaced = false;
  while (p < e) {
    const std::size_t length = std::min(digits_from(text, p), e - p);
    if (length == 0) return false;
    ++form.groups;
    p += length;
    if (p == e) break;
    if (form.groups == 1 && text[p] == ')' && (bracketed || shaped_as_area_code(text.substr(p - length, length)))) {
      // An area code closed by a bracket, opened or not, and at most one
      // blank after it.
      bracketed = false;
      ++p;
      if (p < e && text[p] == ' ') ++p;
      continue;
    }
    const char c = text[p];
    if (p + 3 < e && joined_by(text, p, 3)) {
      // A hyphen set off by blanks joins every group or none.
      if (form.groups > 1 && !spaced) return false;
      spaced = true;
      end_unit(p, 3);
      p += 3;
      continue;
    }
    if ((c != ' ' && c != '-' && c != '.') || spaced) return false;
    if (c == ' ') end_unit(p, 1);
    ++p;
  }
  // A bracket opened before the value and closed right after it encloses
  // the value: "(010-6195-3478)".
  if (bracketed && e < text.size() && text[e] == ')') bracketed = false;
  if (form.groups == 0 || bracketed || p != e) return false;
  if (spaced) form.unit_join = 3;
  end_unit(e, 0);
  return true;
}

// The lone unit written like `unit` right after it (before it, none before
// `floor`), joined to it by a join of `join` bytes; empty when there is
// none.
Span lone_unit_beside(std::string_view text, Span unit, std::size_t join, bool after, std::size_t floor, Items& items) {
  if (after ? unit.end + join + unit.size() > text.size() : unit.start < unit.size() + join + floor) return {};
  const Span beside = after ? Span{unit.end + join, unit.end + join + unit.size()}
                            : Span{unit.start - join - unit.size(), unit.start - join};
  return joined_by(text, after ? unit.end : beside.end, join) && written_alike(text, unit, beside.start) &&
                 items.lone(beside)
             ? beside
             : Span{};
}

// How many lone units written like `unit`, each joined to the next alike,
// go on the chain before it (after it), up to kLongestRow: read from its
// group's facts where it is one group, and along the chain otherwise.
std::size_t lone_units_along(std::string_view text, Span unit, std::size_t join, bool forward, Items& items) {
  if (const std::size_t n = items.alike_along(unit, join, forward); n != std::string_view::npos) return n;
  std::size_t n = 0;
  for (Span u = unit; n < kLongestRow && (u = lone_unit_beside(text, u, join, forward, 0, items)).matched();) ++n;
  return n;
}

// A character of a unit as a value beyond a row may write it: digits,
// joins, an area code's brackets, a "+".
bool unit_character(char c) { return is_ascii_digit(c) || c == '-' || c == '.' || c == '(' || c == ')' || c == '+'; }

// The start of the unit that goes on the chain before the unit starting at
// `start`: one blank away, of unit characters with a digit, no part of a
// word ("Q4") or a time, carrying no unit; npos when there is none at or
// after `floor`.
std::size_t unit_start_before(std::string_view text, std::size_t start, std::size_t floor) {
  if (start < floor + 2 || text[start - 1] != ' ') return std::string_view::npos;
  const std::size_t end = start - 1;
  std::size_t s = end;
  bool digit = false;
  for (; s > floor && unit_character(text[s - 1]); --s) digit = digit || is_ascii_digit(text[s - 1]);
  const bool in_a_word = s > 0 && number_words::ascii_word_byte(text[s - 1]);
  if (!digit || in_a_word || tied_before(text, s) || carries_unit(text, Span{s, end})) return std::string_view::npos;
  return s;
}

// The end of the unit that goes on the chain after the unit ending at
// `end`, at its last digit; npos when there is none. Letters and marks may
// follow it, but no unit or more of a time.
std::size_t unit_end_after(std::string_view text, std::size_t end) {
  if (end + 1 >= text.size() || text[end] != ' ') return std::string_view::npos;
  std::size_t e = end + 1;
  while (e < text.size() && unit_character(text[e])) ++e;
  while (e > end + 1 && !is_ascii_digit(text[e - 1])) --e;
  if (e == end + 1 || tied_after(text, e) || carries_unit(text, Span{end + 1, e})) return std::string_view::npos;
  return e;
}

// Among the units after `unit` (a group alone) joined by a join of `join`
// bytes, as many as a value has groups, one is written otherwise: it
// differs in length or does not stand alone. A figure with a unit glued to
// it ends the row instead: no value that begins in the row takes it.
bool unit_written_otherwise_after(std::string_view text, Span unit, std::size_t join, std::size_t max_groups,
                                  Items& items) {
  const std::size_t in_reach = unit.end + (max_groups - 1) * (unit.size() + join);
  for (std::size_t p = unit.end; p < in_reach && joined_by(text, p, join) && digit_at(text, p + join);) {
    const std::size_t start = p + join;
    const std::size_t end = start + std::min(digits_from(text, start), unit.size() + 1);
    if (end - start != unit.size() || !items.lone(Span{start, end}))
      return start < in_reach && !(end - start == unit.size() && carries_glued_unit(text, Span{start, end}));
    p = end;
  }
  return false;
}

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

PrefixEnds prefix_ends(std::string_view text, Span match, std::string_view separators, const CutOutBounds& bounds) {
  PrefixEnds out;
  const bool plus = match.start < text.size() && text[match.start] == '+';
  std::size_t digits = 0, groups = 0;
  for (std::size_t p = match.start; p < match.end && digits <= bounds.max_digits; ++p) {
    if (is_ascii_digit(text[p])) {
      ++digits;
      if (p == match.start || !is_ascii_digit(text[p - 1])) ++groups;
    } else if (p > match.start && is_ascii_digit(text[p - 1]) && separators.find(text[p]) != std::string_view::npos &&
               digits >= bounds.min_digits && groups_within(groups, plus, bounds) && out.count < kMostPrefixes) {
      out.ends[out.count++] = p;
    }
  }
  return out;
}

bool digits_in_reach(std::string_view text, std::size_t start, std::size_t limit,
                     std::string_view separators, std::size_t needed) {
  limit = std::min(limit, text.size());
  std::size_t digits = 0;
  for (std::size_t p = start; p < limit && digits < needed; ++p) {
    if (is_ascii_digit(text[p]))
      ++digits;
    else if (separators.find(text[p]) == std::string_view::npos && text[p] != '+')
      break;
  }
  return digits >= needed;
}

// The start of the group at or after `pos` that begins before `stop`, past
// the rest of a group `pos` is inside of; `stop` where there is none.
std::size_t digit_group_from(std::string_view text, std::size_t pos, std::size_t stop) {
  stop = std::min(stop, text.size());
  if (pos < stop && pos > 0 && is_ascii_digit(text[pos]) && is_ascii_digit(text[pos - 1]))
    while (pos < stop && is_ascii_digit(text[pos])) ++pos;
  while (pos < stop && !is_ascii_digit(text[pos])) ++pos;
  return pos;
}

// The start of the group after the first of `match`, or its end.
std::size_t next_digit_group(std::string_view text, Span match) {
  std::size_t p = match.start;
  while (p < match.end && !is_ascii_digit(text[p])) ++p;
  return p < match.end ? digit_group_from(text, p + 1, match.end) : p;
}

// Every unit of `span` is four digits or two sets of four joined by a
// hyphen, and one of them is a range of hours.
bool holds_range_of_hours(std::string_view text, Span span) {
  if (text.substr(span.start, span.size()).find('-') == std::string_view::npos) return false;  // most spans
  bool range = false;
  for (std::size_t start = span.start, end = start; start < span.end; start = end + 1) {
    for (end = start; end < span.end && text[end] != ' ';) ++end;
    const bool four = digits_from(text, start) == 4;
    const bool pair = four && end - start == 9 && text[start + 4] == '-' && digits_from(text, start + 5) == 4;
    if (!pair && !(four && end - start == 4)) return false;
    range = range || (pair && range_of_hours_from(text, start).end == end);
  }
  return range;
}

// A mark set off by blanks stands in text[from, to).
bool mark_inside(std::string_view text, std::size_t from, std::size_t to) {
  for (std::size_t p = from; p + 2 < to; ++p)
    if (spaced_mark_at(text, p)) return true;
  return false;
}

bool accounts_for(std::string_view text, Span match, std::span<const Span> found) {
  auto overlaps = [&](Span f) { return f.start < match.end && match.start < f.end; };
  auto covered = [&](std::size_t start, std::size_t end) {
    return std::any_of(found.begin(), found.end(), [&](Span f) { return f.start <= start && end <= f.end; });
  };
  const bool found_across_marks =
      std::any_of(found.begin(), found.end(), [&](Span f) { return overlaps(f) && mark_inside(text, f.start, f.end); });
  std::size_t covered_end = match.start;  // the end of the last covered group
  bool any_covered = false;
  std::size_t run_start = std::string_view::npos, run_end = 0, run_digits = 0, run_groups = 0;
  // The run of uncovered groups from `run_start` to `run_end`, which a
  // covered group follows at `next` (npos: none does), is an item of its
  // own: a time's part or a figure with a unit at an edge of the match, or
  // digits across a mark, too few for any value.
  auto run_is_an_item = [&](std::size_t next) {
    if (run_digits >= kFewestDigitsOfAValue) return false;
    const bool first = !any_covered, last = next == std::string_view::npos;
    if (first && last) return false;
    const bool figure_with_unit = run_groups == 1 && carries_glued_unit(text, Span{run_start, run_end});
    // A time's minutes or seconds, with their fraction ("00.113").
    const bool time_part =
        run_groups <= 2 && text.substr(run_start, run_end - run_start).find(' ') == std::string_view::npos;
    if (first && (figure_with_unit || (time_part && time_part_at(text, run_start)))) return true;
    if (last && (figure_with_unit || (run_groups == 1 && time_part_until(text, run_end)))) return true;
    // Across a mark, unless the values found are written across such marks
    // themselves ("010 - 1234 - 5678").
    return !found_across_marks && (first || mark_inside(text, covered_end, run_start)) &&
           (last || mark_inside(text, run_end, next));
  };
  for (std::size_t p = match.start; p < match.end;) {
    if (!is_ascii_digit(text[p])) {
      ++p;
      continue;
    }
    const std::size_t g = p;
    while (p < match.end && is_ascii_digit(text[p])) ++p;
    if (covered(g, p)) {
      if (run_start != std::string_view::npos && !run_is_an_item(g)) return false;
      run_start = std::string_view::npos;
      covered_end = p;
      any_covered = true;
      continue;
    }
    if (run_start == std::string_view::npos) {
      run_start = g;
      run_digits = run_groups = 0;
    }
    run_end = p;
    run_digits += p - g;
    ++run_groups;
  }
  return any_covered && (run_start == std::string_view::npos || run_is_an_item(std::string_view::npos));
}

bool ends_in_a_figure_with_a_unit(std::string_view text, Span span) {
  std::size_t end = span.end;
  while (end > span.start && !is_ascii_digit(text[end - 1])) --end;
  const std::size_t start = end - digits_before(text, end);
  return start > span.start && text[start - 1] == ' ' && carries_glued_unit(text, Span{start, end});
}

bool reads_on_past(std::string_view text, std::size_t end, std::string_view separators) {
  std::size_t p = end;
  while (p < text.size() && !is_ascii_digit(text[p]) && separators.find(text[p]) != std::string_view::npos) ++p;
  if (p == end || !digit_at(text, p)) return false;
  return !(text[p - 1] == ' ' && carries_glued_unit(text, Span{p, p + digits_from(text, p)}));
}

// The row of which a candidate read as a window of a row is a window: its
// units, none where it holds more than kLongestRow (a row of figures).
struct Row {
  std::array<Span, kLongestRow> units{};
  std::size_t count = 0, window = 0;  // its units, and those of a window
  bool too_long = false;
  std::size_t floor = 0;   // no unit before it is read before this
  bool marked = false;     // the window begins with "+" or a bracketed area code: nothing goes before it
};

// The values at a row's ends, of any kind, that its reading asks of:
// written wholly beyond its first or last unit right beside it, or across
// an end, with bit k of `across_first` (`across_last`) set for k of the
// row's first (last) units.
struct RowEnds {
  bool value_before = false, value_after = false;
  std::uint32_t across_first = 0, across_last = 0;
  bool any() const { return value_before || value_after || across_first != 0 || across_last != 0; }
};

Row read_row(std::string_view text, const WrittenForm& form, std::size_t floor, Items& items) {
  Row row{.floor = floor, .marked = form.marked};
  row.too_long = form.units > kLongestRow;
  if (form.units < 2 || row.too_long) return row;
  const std::size_t size = form.first_unit.size(), step = size + form.unit_join, start = form.first_unit.start;
  // The lone units before it, none before `floor`, and after it.
  const std::size_t before =
      form.marked ? 0
                  : std::min(lone_units_along(text, form.first_unit, form.unit_join, false, items),
                             start >= floor ? (start - floor) / step : 0);
  const std::size_t after = lone_units_along(text, form.last_unit, form.unit_join, true, items);
  if ((row.too_long = before + form.units + after > kLongestRow)) return row;
  row.window = form.units;
  // The units are written alike: one every `step` bytes.
  for (std::size_t at = start - before * step; row.count < before + form.units + after; at += step)
    row.units[row.count++] = Span{at, at + size};
  return row;
}

RowEnds row_ends(std::string_view text, const Row& row, const RowReading& reading) {
  const std::size_t n = row.count;
  RowEnds ends;
  auto any_judge = [&](Span span) {
    return std::any_of(reading.values_across_ends.begin(), reading.values_across_ends.end(),
                       [&](ValueJudge judge) { return judge(text, span); });
  };
  // Along the units written otherwise that go on the chain before the row's
  // first unit, nearest first, and after its last.
  for (std::size_t at = row.units[0].start, b = 0;
       !row.marked && b < kMostUnitsBeyondAnEnd && (at = unit_start_before(text, at, row.floor)) != Span::npos; ++b) {
    ends.value_before = ends.value_before || any_judge(Span{at, row.units[0].start - 1});
    for (std::size_t k = 1; k <= kMostUnitsAcrossAnEnd && k <= n; ++k)
      if (!(ends.across_first & (1u << k)) && any_judge(Span{at, row.units[k - 1].end})) ends.across_first |= 1u << k;
  }
  for (std::size_t at = row.units[n - 1].end, b = 0;
       b < kMostUnitsBeyondAnEnd && (at = unit_end_after(text, at)) != Span::npos; ++b) {
    ends.value_after = ends.value_after || any_judge(Span{row.units[n - 1].end + 1, at});
    for (std::size_t k = 1; k <= kMostUnitsAcrossAnEnd && k <= n; ++k)
      if (!(ends.across_last & (1u << k)) && any_judge(Span{row.units[n - k].start, at})) ends.across_last |= 1u << k;
  }
  return ends;
}

// The windows of the kind in an account of the whole row: `own` marks
// those that begin as its values begin and pass. An account may also hold
// figures of their own and values written across an end, and beside the
// windows a value written wholly beyond the first or last unit. The values
// at the ends, whose checks cost most, are asked for only when some window
// is not yet accounted for, unless `known_ends` gives them.
std::array<bool, kLongestRow> accounted_windows(std::string_view text, const Row& row, const RowReading& reading,
                                                const std::array<bool, kLongestRow>& own, const RowEnds* known_ends) {
  const std::size_t n = row.count, w = row.window;
  bool all = true;
  auto accounts = [&](const RowEnds& ends) {
    // other[i]: bit k where a piece other than a window covers the k units
    // from i.
    std::array<std::uint32_t, kLongestRow> other{};
    for (std::size_t i = 0; i < n; ++i)
      if (reading.figure_of_its_own != nullptr &&
          reading.figure_of_its_own(text.substr(row.units[i].start, row.units[i].size())))
        other[i] = 1u << 1;
    other[0] |= ends.across_first;
    for (std::size_t k = 1; k <= kMostUnitsAcrossAnEnd && k <= n; ++k)
      if (ends.across_last & (1u << k)) other[n - k] |= 1u << k;
    // from[i] (to[i]): bit 0 where the units before i (from i on) are
    // accounted for by windows alone, bit 1 where with another piece.
    std::array<unsigned, kLongestRow + 1> from{}, to{};
    from[0] = ends.value_before ? 3 : 1;
    to[n] = ends.value_after ? 3 : 1;
    for (std::size_t i = 0; i < n; ++i) {
      if (i + w <= n && own[i]) from[i + w] |= from[i];
      for (std::size_t k = 1; i + k <= n; ++k)
        if ((other[i] & (1u << k)) && from[i] != 0) from[i + k] |= 2;
    }
    for (std::size_t i = n; i-- > 0;) {
      if (i + w <= n && own[i]) to[i] |= to[i + w];
      for (std::size_t k = 1; i + k <= n; ++k)
        if ((other[i] & (1u << k)) && to[i + k] != 0) to[i] |= 2;
    }
    std::array<bool, kLongestRow> accounted{};
    all = true;
    for (std::size_t i = 0; i + w <= n; ++i) {
      if (!own[i]) continue;
      accounted[i] = from[i] != 0 && to[i + w] != 0 &&
                     (reading.windows_alone_make_values || ((from[i] | to[i + w]) & 2) != 0);
      all = all && accounted[i];
    }
    return accounted;
  };
  if (known_ends != nullptr) return accounts(*known_ends);
  const auto accounted = accounts(RowEnds{});
  return all ? accounted : accounts(row_ends(text, row, reading));
}

std::vector<Span> row_values(std::string_view text, const Row& row, const ValueForm& form,
                             FunctionRef<bool()> kind_word, FunctionRef<bool(Span)> passes) {
  std::vector<Span> values;
  if (row.too_long || row.window == 0 || row.count < row.window) return values;
  const std::size_t windows = row.count - row.window + 1;
  auto windows_span = [&](std::size_t first, std::size_t last) {
    return Span{row.units[first].start, row.units[last + row.window - 1].end};
  };
  auto checks = [&](Span span) {
    return within(text.substr(span.start, span.size()), form.bounds) && !holds_range_of_hours(text, span) &&
           passes(span);
  };
  std::array<signed char, kLongestRow> judged{};  // 0 not yet, 1 passes, -1 fails
  auto passing = [&](std::size_t first) {
    if (judged[first] == 0) judged[first] = checks(windows_span(first, first)) ? 1 : -1;
    return judged[first] > 0;
  };
  std::array<bool, kLongestRow> own{}, begins{};
  bool begins_so = false;
  for (std::size_t first = 0; first < windows; ++first) {
    const Span unit = row.units[first];
    begins_so |= begins[first] = form.rows.may_begin(text.substr(unit.start, unit.size()));
  }
  // The row's own account. Where only a value at its ends could make one,
  // those are asked first: most rows have none, and the windows' checks cost
  // more.
  const bool needs_ends = !form.rows.windows_alone_make_values && form.rows.figure_of_its_own == nullptr;
  const RowEnds ends = needs_ends && begins_so ? row_ends(text, row, form.rows) : RowEnds{};
  if (begins_so && (!needs_ends || ends.any())) {
    bool any = false;
    for (std::size_t first = 0; first < windows; ++first) any |= own[first] = begins[first] && passing(first);
    const auto taken = any ? accounted_windows(text, row, form.rows, own, needs_ends ? &ends : nullptr)
                           : std::array<bool, kLongestRow>{};
    // Windows that overlap, in different accounts: either may be the value.
    for (std::size_t first = 0; first < windows; ++first) {
      if (!taken[first]) continue;
      if (!values.empty() && values.back().end > row.units[first].start)
        values.back().end = windows_span(first, first).end;
      else
        values.push_back(windows_span(first, first));
    }
    if (!values.empty()) return values;
  }
  // Under a label: the windows that pass. A chain of overlapping windows is
  // covered together where the kind's windows alone make values, and is
  // otherwise one value only where it passes as one.
  if ((form.rows.every_value_begins_so && !begins_so) || !kind_word()) return values;
  for (std::size_t first = 0; first < windows; ++first) {
    if (!passing(first)) continue;
    std::size_t last = first;
    for (std::size_t next = first + 1; next < windows && next < last + row.window; ++next)
      if (passing(next)) last = next;
    if (last == first || form.rows.windows_alone_make_values || checks(windows_span(first, last)))
      values.push_back(windows_span(first, last));
    first = last;
  }
  return values;
}

}  // namespace

bool may_begin_value(std::string_view text, std::size_t start, const ValueForm& value, std::size_t floor,
                     Items& items) {
  if (tied_before(text, start)) return false;
  const std::size_t first = digits_from(text, start);
  if (first >= value.bounds.min_digits) return true;  // may be a value of one group
  // A value of several groups: its first join, or an area code's closing
  // bracket, follows this group.
  const std::size_t after_group = start + first;
  if (after_group >= text.size()) return false;
  if (text[after_group] == ')') return shaped_as_area_code(text.substr(start, first));
  const std::size_t join = joined_by(text, after_group, 3) ? 3 : 1;
  if (!digit_at(text, after_group + join)) return false;
  const char c = text[after_group];
  if (c == '-' || c == '.') return true;
  if (c != ' ') return false;
  // A group joined by a blank, or a hyphen set off by blanks, with a lone
  // unit before it: a value of units written alike that begins here is a
  // window of the row read from its start; only one of units written
  // otherwise may begin here.
  const Span unit{start, start + first};
  return !lone_unit_beside(text, unit, join, false, floor, items).matched() ||
         unit_written_otherwise_after(text, unit, join, value.bounds.max_groups, items);
}

RowAround row_around(std::string_view text, Span candidate, std::size_t floor, const ValueForm& form,
                     FunctionRef<bool(Span)> passes) {
  Items items(text);
  const Reading reading = read_in_place(text, candidate, floor, items);
  if (!reading.window_of_row) return {};
  const Row row = read_row(text, reading.form, floor, items);
  RowAround around;
  around.too_long = row.too_long;
  around.units.assign(row.units.begin(), row.units.begin() + static_cast<std::ptrdiff_t>(row.count));
  around.values = row_values(
      text, row, form, [&] { return labelled_by_kind_word(text, row.units[0].start, form.kind_words); }, passes);
  return around;
}

Reading read_in_place(std::string_view text, Span candidate, std::size_t floor, Items& items) {
  Reading reading;
  WrittenForm& form = reading.form;
  if (!read_form(text, candidate, form)) return reading;
  // A bracket before the value is a mark: what stands before it ties
  // nothing to the value ("1.(010-6195-3478)").
  if ((text[form.start] != '(' && tied_before(text, form.start)) || tied_after(text, form.end)) return reading;
  if (form.units >= 2 && holds_range_of_hours(text, Span{form.start, form.end})) return reading;
  const bool alike = form.units >= 2 && form.alike;
  // A unit of four digits at either end that makes a range of hours with a
  // figure across a mark belongs to the range, where the value's units are
  // written like figures ("1640 1140" of "0600 - 1640 1140").
  reading.beside_range_of_hours = alike && ((!form.marked && items.in_a_range_of_hours(form.first_unit)) ||
                                            items.in_a_range_of_hours(form.last_unit));
  reading.one_value = true;
  const bool lone_before =
      !form.marked && lone_unit_beside(text, form.first_unit, form.unit_join, false, floor, items).matched();
  reading.window_of_row =
      alike && (lone_before || lone_unit_beside(text, form.last_unit, form.unit_join, true, 0, items).matched());
  // A figure that carries a unit is no unit of a row ("3500" of "5432 6948
  // 4690 3075 3500원"), nor the end of a value written across a row's end
  // ("3453 451129 08127원" after "5190 3863 1668 8581"); after a value's own
  // last group a syllable is an ending ("6467인데"). A currency sign makes
  // the figure after it an amount ("$02 1234 5678").
  if (((reading.window_of_row || lone_before) && edge_group_carries_unit(text, Span{form.start, form.end})) ||
      number_words::currency_sign_before(text, form.start))
    reading = Reading{};
  return reading;
}

bool labelled_by_kind_word(std::string_view text, std::size_t pos, std::span<const std::string_view> words) {
  using number_words::word_ending_at;
  if (words.empty()) return false;
  const std::size_t limit = pos > kKindWordReach ? pos - kKindWordReach : 0;
  // The word, or the word and a particle glued to it, ends at `at`.
  auto labels_at = [&](std::size_t at) {
    if (at == 0 || !context::letter_byte(text[at - 1])) return false;
    if (word_ending_at(text, at, words, limit) > 0) return true;
    const std::size_t particle = word_ending_at(text, at, number_words::kLabelParticles, limit);
    return particle > 0 && word_ending_at(text, at - particle, words, limit) > 0;
  };
  // Read back from the row over what may stand between.
  std::size_t p = pos;
  for (bool moved = true; moved;) {
    moved = false;
    if (labels_at(p)) return true;
    while (p > limit && number_words::mark_between_label_and_row(text[p - 1])) {
      --p;
      moved = true;
    }
    // A word of the kind may end in "번호" ("대표번호"): asked before it goes.
    if (labels_at(p)) return true;
    if (const std::size_t number_word = word_ending_at(text, p, number_words::kNumberWords, limit)) {
      p -= number_word;
      moved = true;
    }
    const std::size_t count_end = p - word_ending_at(text, p, number_words::kCounters, limit);
    const std::size_t digits = digits_before(text, count_end);
    if (digits >= 1 && digits <= 3 && count_end - digits >= limit) {
      p = count_end - digits;
      moved = true;
    }
  }
  return false;
}

bool reaches_into_another_item(std::string_view text, Span span) {
  return mark_inside(text, span.start, span.end) || time_part_at(text, span.start) ||
         time_part_until(text, span.end) || edge_group_carries_unit(text, span);
}

Span ordinary_value(std::string_view text, Span match, std::span<const Span> found, FunctionRef<bool(Span)> checks) {
  if (accounts_for(text, match, found)) return {};
  Span lead = match;
  if (time_part_at(text, lead.start)) {
    // The time's part, the fraction of its seconds, then the join after.
    std::size_t p = lead.start + digits_from(text, lead.start);
    if (p + 1 < lead.end && seconds_fraction_at(text, p + 1)) p += 1 + digits_from(text, p + 1);
    while (p < lead.end && !is_ascii_digit(text[p])) ++p;
    if ((lead.start = p) >= lead.end) return {};
  }
  if (time_part_until(text, lead.end)) {
    std::size_t end = lead.end - digits_before(text, lead.end);
    while (end > lead.start && !is_ascii_digit(text[end - 1])) --end;
    if (end > lead.start && checks(Span{lead.start, end})) return Span{lead.start, end};
  }
  return lead.start == match.start || checks(lead) ? lead : Span{};
}

void look_inside_rejected(std::string_view text, Span rejected, std::string_view separators, const ValueForm& form,
                          FunctionRef<bool(std::size_t, Span&)> find, FunctionRef<bool(Span)> judge,
                          FunctionRef<void(Span)> report, Items& items, bool whole_first) {
  constexpr std::size_t kNotAValue = static_cast<std::size_t>(-1);
  std::size_t floor = 0;  // the end of the last value found: no row reaches back past it
  // Whether a word of the kind labels the row last read: its windows share it.
  std::size_t kind_word_asked_at = std::string_view::npos;
  bool kind_word = false;
  auto kind_word_before = [&](std::size_t row_start) {
    if (std::exchange(kind_word_asked_at, row_start) != row_start)
      kind_word = labelled_by_kind_word(text, row_start, form.kind_words);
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
  // A row that is read, of at most kLongestRow units of which any two make
  // at most a value (so each of at most 20 digits and joins), reaches no
  // further around the candidates, which begin inside the match and end
  // within the look's reach.
  constexpr std::size_t kReadAround = kLongestRow * (20 + 3);
  if (!digits_in_reach(text, rejected.start, stop + kLookInsideReach, separators, form.bounds.min_digits) ||
      // In a row longer than one that is read, going on past the look's
      // reach, every candidate is a window of the row or splits a unit.
      items.in_a_long_row(rejected, stop + kLookInsideReach) ||
      !items.begins_between(rejected.start > kReadAround ? rejected.start - kReadAround : 0,
                            stop + kLookInsideReach + kReadAround, form.rows.may_begin))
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
