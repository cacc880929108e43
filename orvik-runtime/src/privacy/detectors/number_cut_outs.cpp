#include "privacy/detectors/number_cut_outs.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "common/utf8.h"
#include "privacy/detectors/context.h"

namespace orvik_runtime::privacy::detectors::cut_outs {
namespace {

bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }

bool digit_at(std::string_view text, std::size_t i) { return i < text.size() && is_ascii_digit(text[i]); }

// The separators that join the groups of one written value.
bool is_join(char c) { return c == ' ' || c == '-' || c == '.'; }

// The separators that tie a value to the digits next to it into one unit: a
// hyphen or dash, a dot, a tilde (a range, "1330~1630").
bool is_tying_join(char c) { return c == '-' || c == '.' || c == '~'; }

bool groups_within(std::size_t groups, bool plus, const CutOutBounds& bounds) {
  return groups >= bounds.min_groups &&
         (groups <= bounds.max_groups || (plus && bounds.any_groups_after_plus));
}

// Groups are compared by length; any group longer than a value's digits
// compares the same, so counting stops there.
constexpr std::size_t kLongestGroup = 20;

std::size_t digits_from(std::string_view text, std::size_t pos) {
  std::size_t end = pos;
  while (end < text.size() && end - pos <= kLongestGroup && is_ascii_digit(text[end])) ++end;
  return end - pos;
}

std::size_t digits_before(std::string_view text, std::size_t pos) {
  std::size_t start = pos;
  while (start > 0 && pos - start <= kLongestGroup && is_ascii_digit(text[start - 1])) --start;
  return pos - start;
}

// The digits of an area code: "0" and one to three more ("02", "031",
// "010").
bool shaped_as_area_code(std::string_view digits) {
  return digits.size() >= 2 && digits.size() <= 4 && digits[0] == '0';
}

// Reads `candidate` as [+] [(digits) [blank] | digits ) [blank]] digits
// (join digits)*, each join a blank, a hyphen or a dot; false when it is
// written otherwise.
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
    form.marked = true;
    bracketed = true;
    ++p;
  }
  std::size_t unit_start = form.start;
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
    if (bracketed) return false;
    const char c = text[p];
    if (!is_join(c)) return false;
    if (c == ' ') {
      if (form.units++ == 0) form.first_unit = Span{unit_start, p};
      unit_start = p + 1;
    }
    ++p;
  }
  if (form.groups == 0 || bracketed || p != e) return false;
  if (form.units++ == 0) form.first_unit = Span{unit_start, e};
  form.last_unit = Span{unit_start, e};
  return true;
}

// The characters of `other` are written like those of `unit`: digits
// where it has digits, its joins where it has joins ("0740-1730" and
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

// A lone unit before `unit` (whose first character is a digit): a unit
// written alike right before it, joined to it by a blank, that is a figure
// of a row, not tied by a tilde to more digits ("1550~1630"). Its span, or
// an empty one.
Span lone_unit_before(std::string_view text, Span unit) {
  if (unit.start < unit.size() + 1 || text[unit.start - 1] != ' ') return {};
  const Span before{unit.start - 1 - unit.size(), unit.start - 1};
  if (!written_alike(text, unit, before.start)) return {};
  // It is the whole unit: no digit, join or tilde ties more digits to it.
  const std::size_t start = before.start;
  if (start > 0 && (is_ascii_digit(text[start - 1]) ||
                    (start >= 2 && is_tying_join(text[start - 1]) && is_ascii_digit(text[start - 2]))))
    return {};
  return before;
}

// The same after `unit`.
Span lone_unit_after(std::string_view text, Span unit) {
  const Span after{unit.end + 1, unit.end + 1 + unit.size()};
  if (after.end > text.size() || text[unit.end] != ' ' || !written_alike(text, unit, after.start)) return {};
  const std::size_t end = after.end;
  if (end < text.size() &&
      (is_ascii_digit(text[end]) || (is_tying_join(text[end]) && digit_at(text, end + 1))))
    return {};
  return after;
}

bool found(Span s) { return s.end > s.start; }

// The group of digits ending at `end` is a figure of its own: not tied on
// its other side to more digits ("0600" of "0600 - 1640", not "5678" of
// "010-1234-5678 - 02-123-4567").
bool untied_group_ending_at(std::string_view text, std::size_t end) {
  const std::size_t start = end - digits_before(text, end);
  return !(start >= 2 && is_tying_join(text[start - 1]) && is_ascii_digit(text[start - 2]));
}

bool untied_group_starting_at(std::string_view text, std::size_t start) {
  const std::size_t end = start + digits_from(text, start);
  return !(end < text.size() && is_tying_join(text[end]) && digit_at(text, end + 1));
}

// Nothing ties the value starting at `start` to the digits before it: no
// digit touches it, nor a hyphen, dot or tilde after a digit, nor one set
// off by blanks after a figure of its own ("0600 - 1640 1140" for "1640
// 1140", a timetable's ranges).
bool splits_nothing_before(std::string_view text, std::size_t start) {
  if (start == 0) return true;
  if (is_ascii_digit(text[start - 1])) return false;
  if (start >= 2 && is_tying_join(text[start - 1]) && is_ascii_digit(text[start - 2])) return false;
  return !(start >= 4 && text[start - 1] == ' ' && is_tying_join(text[start - 2]) && text[start - 3] == ' ' &&
           is_ascii_digit(text[start - 4]) && untied_group_ending_at(text, start - 3));
}

// The same after the value's end.
bool splits_nothing_after(std::string_view text, std::size_t end) {
  if (end >= text.size()) return true;
  if (is_ascii_digit(text[end])) return false;
  if (is_tying_join(text[end]) && digit_at(text, end + 1)) return false;
  return !(end + 3 < text.size() && text[end] == ' ' && is_tying_join(text[end + 1]) && text[end + 2] == ' ' &&
           is_ascii_digit(text[end + 3]) && untied_group_starting_at(text, end + 3));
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

PrefixEnds prefix_ends(std::string_view text, Span match, std::string_view separators, const CutOutBounds& bounds) {
  // Collected shortest first into a ring that keeps the longest, then
  // handed out longest first.
  std::array<std::size_t, kMostPrefixes> found{};
  std::size_t total = 0;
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
      found[total++ % kMostPrefixes] = p;
  }
  PrefixEnds out;
  out.count = std::min(total, kMostPrefixes);
  for (std::size_t i = 0; i < out.count; ++i) out.ends[i] = found[(total - 1 - i) % kMostPrefixes];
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

std::size_t next_digit_group(std::string_view text, Span match) {
  std::size_t p = match.start;
  while (p < match.end && !is_ascii_digit(text[p])) ++p;
  while (p < match.end && is_ascii_digit(text[p])) ++p;
  while (p < match.end && !is_ascii_digit(text[p])) ++p;
  return p;
}

std::size_t digit_group_from(std::string_view text, std::size_t pos, std::size_t stop) {
  stop = std::min(stop, text.size());
  if (pos < stop && pos > 0 && is_ascii_digit(text[pos]) && is_ascii_digit(text[pos - 1])) {
    while (pos < stop && is_ascii_digit(text[pos])) ++pos;  // inside a group: skip its rest
  }
  while (pos < stop && !is_ascii_digit(text[pos])) ++pos;
  return pos;
}

int time_of_day(std::string_view hhmm) {
  if (hhmm.size() != 4 || !std::all_of(hhmm.begin(), hhmm.end(), is_ascii_digit)) return -1;
  const int h = (hhmm[0] - '0') * 10 + (hhmm[1] - '0');
  const int m = (hhmm[2] - '0') * 10 + (hhmm[3] - '0');
  return h <= 24 && m <= 59 ? h * 60 + m : -1;
}

bool is_time_range(std::string_view from, std::string_view to) {
  const int a = time_of_day(from), b = time_of_day(to);
  return a >= 0 && b > a;
}

bool holds_range_of_hours(std::string_view text, Span span) {
  for (std::size_t start = span.start; start < span.end;) {
    std::size_t end = start;
    while (end < span.end && text[end] != ' ') ++end;
    const std::string_view unit = text.substr(start, end - start);
    if (unit.size() == 9 && unit[4] == '-' && is_time_range(unit.substr(0, 4), unit.substr(5))) return true;
    start = end + 1;
  }
  return false;
}

std::string ascii_digits(std::string_view s) {
  std::string out;
  for (char c : s)
    if (is_ascii_digit(c)) out.push_back(c);
  return out;
}

Reading read_in_place(std::string_view text, Span candidate) {
  Reading reading;
  WrittenForm& form = reading.form;
  if (!read_form(text, candidate, form)) return reading;
  if (!splits_nothing_before(text, form.start) || !splits_nothing_after(text, form.end)) return reading;
  if (form.units >= 2 && holds_range_of_hours(text, Span{form.start, form.end})) return reading;
  reading.one_value = true;
  reading.window_of_row = form.units >= 2 && ((!form.marked && found(lone_unit_before(text, form.first_unit))) ||
                                              found(lone_unit_after(text, form.last_unit)));
  return reading;
}

Row read_row(std::string_view text, const WrittenForm& form) {
  Row row;
  if (form.units < 2 || form.units > kLongestRow) {
    row.too_long = form.units > kLongestRow;
    return row;
  }
  row.window = form.units;
  // The lone units before the candidate, nearest first, then moved into
  // place ahead of its own units.
  std::array<Span, kLongestRow> before{};
  std::size_t before_count = 0;
  if (!form.marked) {
    for (Span unit = form.first_unit;;) {
      unit = lone_unit_before(text, unit);
      if (!found(unit)) break;
      if (before_count + form.units == kLongestRow) {
        row.too_long = true;
        return row;
      }
      before[before_count++] = unit;
    }
  }
  for (std::size_t i = before_count; i > 0; --i) row.units[row.count++] = before[i - 1];
  // The candidate's own units, split at its blank joins (not the one after
  // an area code's bracket, which is part of the first).
  row.units[row.count++] = form.first_unit;
  for (std::size_t p = form.first_unit.end; p < form.end;) {
    const std::size_t start = p + 1;
    p = start;
    while (p < form.end && text[p] != ' ') ++p;
    row.units[row.count++] = Span{start, p};
  }
  for (Span unit = form.last_unit;;) {
    unit = lone_unit_after(text, unit);
    if (!found(unit)) break;
    if (row.count == kLongestRow) {
      row.too_long = true;
      return row;
    }
    row.units[row.count++] = unit;
  }
  return row;
}

std::size_t row_start(std::string_view text, const WrittenForm& form) {
  if (form.units > kLongestRow) return std::string_view::npos;
  Span unit = form.first_unit;
  for (std::size_t count = form.units; !form.marked; ++count) {
    const Span before = lone_unit_before(text, unit);
    if (!found(before)) break;
    if (count == kLongestRow) return std::string_view::npos;
    unit = before;
  }
  return unit.start;
}

bool kind_word_within_reach(std::string_view text, std::size_t pos, std::span<const std::string_view> words) {
  if (words.empty()) return false;
  std::size_t from = pos > kKindWordReach ? pos - kKindWordReach : 0;
  while (from < pos && !common::is_char_boundary(text, from)) ++from;
  // On the row's own line.
  if (const std::size_t line_break = text.substr(from, pos - from).rfind('\n'); line_break != std::string_view::npos)
    from += line_break + 1;
  const std::string_view before = text.substr(from, pos - from);
  // Words are made of letters: a window of figures and blanks holds none.
  if (std::none_of(before.begin(), before.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b >= 0x80 || std::isalpha(b);
      }))
    return false;
  // Lower-cased into a buffer kept by the thread: rows are read often.
  thread_local std::string window;
  to_lower_unicode_into(before, window);
  for (std::string_view word : words)
    if (window.find(word) != std::string::npos) return true;
  return false;
}

bool may_begin_value(std::string_view text, std::size_t start, const ValueForm& value) {
  if (start > 0 && (text[start - 1] == '+' || text[start - 1] == '(')) return true;
  if (!splits_nothing_before(text, start)) return false;
  const std::size_t first = digits_from(text, start);
  if (first >= value.bounds.min_digits) return true;  // may be a value of one group
  // A value of several groups: its first join, or an area code's closing
  // bracket, follows this group.
  const std::size_t join_at = start + first;
  if (join_at >= text.size()) return false;
  if (text[join_at] == ')') return shaped_as_area_code(text.substr(start, first));
  if (!is_join(text[join_at]) || !digit_at(text, join_at + 1)) return false;
  // A blank-joined group of a row read from its start.
  if (text[join_at] != ' ') return true;
  const Span unit{start, start + first};
  return !found(lone_unit_before(text, unit));
}

}  // namespace orvik_runtime::privacy::detectors::cut_outs
