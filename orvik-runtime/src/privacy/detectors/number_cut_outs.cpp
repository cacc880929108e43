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
    const char c = text[p];
    if (!is_join(c)) return false;
    if (c == ' ') {
      if (form.units++ == 0) form.first_unit = Span{unit_start, p};
      unit_start = p + 1;
    }
    ++p;
  }
  // A bracket opened before the value and closed right after it encloses
  // the value: "(010-6195-3478)".
  if (bracketed && e < text.size() && text[e] == ')') bracketed = false;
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
Span lone_unit_before(std::string_view text, Span unit, std::size_t floor) {
  if (unit.start < unit.size() + 1 + floor || text[unit.start - 1] != ' ') return {};
  const Span before{unit.start - 1 - unit.size(), unit.start - 1};
  if (!written_alike(text, unit, before.start)) return {};
  // It is the whole unit: no digit, join or tilde ties more digits to it,
  // nor an area code's closing bracket ("6812" of "(062)6812").
  const std::size_t start = before.start;
  if (start > 0 && (is_ascii_digit(text[start - 1]) || text[start - 1] == ')' ||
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

// Every unit of `form` is written like its first ("4532 0151 1283 0366",
// not "3456 230123 83603" or "010 1234 5678").
bool units_written_alike(std::string_view text, const WrittenForm& form) {
  const Span first = form.first_unit;
  for (std::size_t p = first.end; p < form.end;) {
    const std::size_t start = p + 1;
    p = start;
    while (p < form.end && text[p] != ' ') ++p;
    if (p - start != first.size() || !written_alike(text, first, start)) return false;
  }
  return true;
}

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

// A character of a unit as a value beyond a row may write it: digits,
// joins, an area code's brackets, a "+".
bool unit_character(char c) { return is_ascii_digit(c) || c == '-' || c == '.' || c == '(' || c == ')' || c == '+'; }

bool word_character(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The start of the unit that goes on the chain before the unit starting at
// `start`: one blank away, written of unit characters with a digit, and no
// part of a word ("Q4"); npos when there is none at or after `floor`.
std::size_t unit_start_before(std::string_view text, std::size_t start, std::size_t floor) {
  if (start < floor + 2 || text[start - 1] != ' ') return std::string_view::npos;
  const std::size_t end = start - 1;
  std::size_t s = end;
  bool digit = false;
  for (; s > floor && unit_character(text[s - 1]); --s) digit = digit || is_ascii_digit(text[s - 1]);
  if (!digit || (s > 0 && word_character(text[s - 1]))) return std::string_view::npos;
  return s;
}

// The end of the unit that goes on the chain after the unit ending at
// `end`, at its last digit; npos when there is none. Letters may follow
// it, as they may follow a value's last digit.
std::size_t unit_end_after(std::string_view text, std::size_t end) {
  if (end + 1 >= text.size() || text[end] != ' ') return std::string_view::npos;
  std::size_t e = end + 1;
  while (e < text.size() && unit_character(text[e])) ++e;
  while (e > end + 1 && !is_ascii_digit(text[e - 1])) --e;
  return e > end + 1 ? e : std::string_view::npos;
}

// Among the blank-joined units after `unit` (a group of digits alone), as
// many as a value has groups, one is written otherwise. `run` remembers the
// stretch of units written alike that an earlier call saw, so that the
// starts inside one long row are answered without reading it again.
bool unit_written_otherwise_after(std::string_view text, Span unit, std::size_t max_groups, AlikeRun* run) {
  const std::size_t in_reach = unit.end + (max_groups - 1) * (unit.size() + 1);
  if (run != nullptr && run->unit_size == unit.size() && run->from < unit.start && in_reach <= run->until)
    return false;
  // Read on past the reach, to the reach of the look's last start, while
  // the units are written alike: the starts that follow are then answered
  // from `run`.
  const std::size_t read_to =
      run != nullptr ? std::max(in_reach, run->look_end + max_groups * (unit.size() + 1)) : in_reach;
  std::size_t p = unit.end;
  while (p < read_to && p < text.size() && text[p] == ' ' && digit_at(text, p + 1)) {
    // Written alike: as many digits, and nothing else.
    const std::size_t start = p + 1;
    std::size_t end = start;
    while (end < text.size() && is_ascii_digit(text[end]) && end - start <= unit.size()) ++end;
    if (end - start != unit.size() || (end < text.size() && is_tying_join(text[end]) && digit_at(text, end + 1))) {
      if (start < in_reach) return true;
      break;
    }
    p = end;
  }
  if (run != nullptr) {
    run->from = unit.start;
    run->until = p;
    run->unit_size = unit.size();
  }
  return false;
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
  // The units of the span: looked at for a range first, as most spans hold
  // none.
  auto each_unit = [&](auto&& visit) {
    for (std::size_t start = span.start; start < span.end;) {
      std::size_t end = start;
      while (end < span.end && text[end] != ' ') ++end;
      if (!visit(text.substr(start, end - start))) return false;
      start = end + 1;
    }
    return true;
  };
  auto is_range = [](std::string_view unit) {
    return unit.size() == 9 && unit[4] == '-' && is_time_range(unit.substr(0, 4), unit.substr(5));
  };
  if (each_unit([&](std::string_view unit) { return !is_range(unit); })) return false;
  // A unit written otherwise than four digits, or four and four: the range
  // is a number's groups ("010 0144-1810").
  return each_unit([](std::string_view unit) {
    const bool four_and_four = unit.size() == 9 && unit[4] == '-';
    if (!four_and_four && unit.size() != 4) return false;
    for (std::size_t i = 0; i < unit.size(); ++i)
      if (i != 4 && !is_ascii_digit(unit[i])) return false;
    return true;
  });
}

std::string ascii_digits(std::string_view s) {
  std::string out;
  for (char c : s)
    if (is_ascii_digit(c)) out.push_back(c);
  return out;
}

Reading read_in_place(std::string_view text, Span candidate, std::size_t floor) {
  Reading reading;
  WrittenForm& form = reading.form;
  if (!read_form(text, candidate, form)) return reading;
  if (!splits_nothing_before(text, form.start) || !splits_nothing_after(text, form.end)) return reading;
  if (form.units >= 2 && holds_range_of_hours(text, Span{form.start, form.end})) return reading;
  reading.one_value = true;
  reading.window_of_row = form.units >= 2 && units_written_alike(text, form) &&
                          ((!form.marked && found(lone_unit_before(text, form.first_unit, floor))) ||
                           found(lone_unit_after(text, form.last_unit)));
  return reading;
}

Row read_row(std::string_view text, const WrittenForm& form, std::size_t floor) {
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
      unit = lone_unit_before(text, unit, floor);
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
  if (!form.marked)
    for (std::size_t at = row.units[0].start; row.beyond_before_count < kMostUnitsBeyondAnEnd;) {
      at = unit_start_before(text, at, floor);
      if (at == std::string_view::npos) break;
      row.beyond_before[row.beyond_before_count++] = at;
    }
  for (std::size_t at = row.units[row.count - 1].end; row.beyond_after_count < kMostUnitsBeyondAnEnd;) {
    at = unit_end_after(text, at);
    if (at == std::string_view::npos) break;
    row.beyond_after[row.beyond_after_count++] = at;
  }
  return row;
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

std::array<bool, kLongestRow> accounted_windows(std::string_view text, const Row& row, const RowReading& reading,
                                                const std::array<bool, kLongestRow>& own) {
  const std::size_t n = row.count, w = row.window;
  // The pieces that may begin at each unit, by their length in units: a
  // window of the kind (bit w), a figure of its own (bit 1), and the units
  // of a value written across an end.
  // `other` marks the lengths of pieces other than the kind's windows.
  std::array<std::uint32_t, kLongestRow + 1> pieces{}, other{};
  for (std::size_t i = 0; i < n; ++i) {
    if (i + w <= n && own[i]) pieces[i] |= 1u << w;
    const Span unit = row.units[i];
    if (reading.figure_of_its_own != nullptr && reading.figure_of_its_own(text.substr(unit.start, unit.size())))
      other[i] |= 1u << 1;
  }
  // Values written across an end.
  auto any_judge = [&](Span span) {
    for (ValueJudge judge : reading.values_across_ends)
      if (judge(text, span)) return true;
    return false;
  };
  for (std::size_t k = 1; k <= kMostUnitsAcrossAnEnd && k <= n; ++k) {
    for (std::size_t b = 0; b < row.beyond_before_count; ++b)
      if (any_judge(Span{row.beyond_before[b], row.units[k - 1].end})) {
        other[0] |= 1u << k;
        break;
      }
    for (std::size_t b = 0; b < row.beyond_after_count; ++b)
      if (any_judge(Span{row.units[n - k].start, row.beyond_after[b]})) {
        other[n - k] |= 1u << k;
        break;
      }
  }
  // from_start[i][b]: the units before i are accounted for, with (b = 1)
  // or without a piece other than the kind's windows; to_end[i][b]: the
  // units from i on.
  std::array<std::array<bool, 2>, kLongestRow + 1> from_start{}, to_end{};
  from_start[0][0] = true;
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t b = 0; b < 2; ++b) {
      if (!from_start[i][b]) continue;
      for (std::size_t k = 1; i + k <= n; ++k) {
        if (pieces[i] & (1u << k)) from_start[i + k][b] = true;
        if (other[i] & (1u << k)) from_start[i + k][1] = true;
      }
    }
  to_end[n][0] = true;
  for (std::size_t i = n; i-- > 0;)
    for (std::size_t k = 1; i + k <= n; ++k)
      for (std::size_t b = 0; b < 2; ++b) {
        if (!to_end[i + k][b]) continue;
        if (pieces[i] & (1u << k)) to_end[i][b] = true;
        if (other[i] & (1u << k)) to_end[i][1] = true;
      }
  std::array<bool, kLongestRow> accounted{};
  for (std::size_t i = 0; i + w <= n; ++i) {
    if (!own[i]) continue;
    for (std::size_t before = 0; before < 2 && !accounted[i]; ++before)
      for (std::size_t after = 0; after < 2 && !accounted[i]; ++after)
        accounted[i] = from_start[i][before] && to_end[i + w][after] &&
                       (reading.windows_alone_make_values || before == 1 || after == 1);
  }
  return accounted;
}

bool may_begin_value(std::string_view text, std::size_t start, const ValueForm& value, std::size_t floor,
                     AlikeRun* run) {
  if (!splits_nothing_before(text, start)) return false;
  const std::size_t first = digits_from(text, start);
  if (first >= value.bounds.min_digits) return true;  // may be a value of one group
  // A value of several groups: its first join, or an area code's closing
  // bracket, follows this group.
  const std::size_t join_at = start + first;
  if (join_at >= text.size()) return false;
  if (text[join_at] == ')') return shaped_as_area_code(text.substr(start, first));
  if (!is_join(text[join_at]) || !digit_at(text, join_at + 1)) return false;
  if (text[join_at] != ' ') return true;
  // A blank-joined group with a lone unit before it: a value of units
  // written alike that begins here is a window of the row read from its
  // start; only one of units written otherwise may begin here.
  const Span unit{start, start + first};
  return !found(lone_unit_before(text, unit, floor)) ||
         unit_written_otherwise_after(text, unit, value.bounds.max_groups, run);
}

}  // namespace orvik_runtime::privacy::detectors::cut_outs
