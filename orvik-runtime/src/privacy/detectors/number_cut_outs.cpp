#include "privacy/detectors/number_cut_outs.h"

#include <algorithm>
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

// How a candidate is written.
struct WrittenForm {
  std::size_t start = 0, end = 0;  // the value, trailing separators left out
  bool marked = false;             // begins with "+" or a bracketed area code
  std::size_t groups = 0;
  char join = 0;  // between its groups (after the brackets); 0 when none
  std::size_t first_length = 0, last_length = 0;
};

// Reads `candidate` as [+] [(digits) [blank]] digits (join digits)*, every
// join the same blank, hyphen or dot; false when it is written otherwise.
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
  while (p < e) {
    const std::size_t length = std::min(digits_from(text, p), e - p);
    if (length == 0) return false;
    if (form.groups == 0) form.first_length = length;
    form.last_length = length;
    ++form.groups;
    p += length;
    if (p == e) break;
    if (bracketed) {
      // The area code's closing bracket, and at most one blank after it.
      bracketed = false;
      if (text[p] != ')') return false;
      ++p;
      if (p < e && text[p] == ' ') ++p;
      continue;
    }
    const char c = text[p];
    if (!is_join(c) || (form.join != 0 && c != form.join)) return false;
    form.join = c;
    ++p;
  }
  return form.groups > 0 && !bracketed && p == e;
}

// A lone group of `length` digits joined by `join` to the digits ending at
// `pos` (the value's start): a figure of a row, not part of another value
// written with another separator, nor of one already taken.
bool lone_group_before(std::string_view text, std::size_t pos, std::size_t length, char join,
                       std::size_t taken_until) {
  if (pos < 2 || text[pos - 1] != join || !is_ascii_digit(text[pos - 2])) return false;
  if (digits_before(text, pos - 1) != length) return false;
  const std::size_t group = pos - 1 - length;
  if (group < taken_until) return false;
  return !(group >= 2 && is_join(text[group - 1]) && text[group - 1] != join &&
           is_ascii_digit(text[group - 2]));
}

// The same after the value's end `pos`.
bool lone_group_after(std::string_view text, std::size_t pos, std::size_t length, char join) {
  if (pos >= text.size() || text[pos] != join || !digit_at(text, pos + 1)) return false;
  if (digits_from(text, pos + 1) != length) return false;
  const std::size_t end = pos + 1 + length;
  return !(end < text.size() && is_join(text[end]) && text[end] != join && digit_at(text, end + 1));
}

// A word of the value's kind stands right before `pos`: within
// kKindWordReach bytes, with no digit between it and the value.
bool kind_word_right_before(std::string_view text, std::size_t pos,
                            std::span<const std::string_view> words) {
  if (words.empty()) return false;
  std::size_t from = pos > kKindWordReach ? pos - kKindWordReach : 0;
  while (from < pos && !common::is_char_boundary(text, from)) ++from;
  for (std::size_t i = pos; i > from; --i) {
    if (is_ascii_digit(text[i - 1])) {
      from = i;
      break;
    }
  }
  const std::string window = context::unicode_lower(text.substr(from, pos - from));
  for (std::string_view word : words)
    if (window.find(word) != std::string::npos) return true;
  return false;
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

std::vector<std::size_t> prefix_ends(std::string_view text, Span match,
                                     std::string_view separators, const CutOutBounds& bounds) {
  std::vector<std::size_t> ends;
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
      ends.push_back(p);
  }
  std::reverse(ends.begin(), ends.end());
  return ends;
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

std::string ascii_digits(std::string_view s) {
  std::string out;
  for (char c : s)
    if (is_ascii_digit(c)) out.push_back(c);
  return out;
}

Reading read_in_place(std::string_view text, Span candidate, const ValueForm& value,
                      std::size_t taken_until) {
  Reading reading;
  WrittenForm form;
  if (!read_form(text, candidate, form)) return reading;
  if (!splits_nothing_before(text, form.start) || !splits_nothing_after(text, form.end)) return reading;
  if (form.groups >= 2 && form.join != 0) {
    if (!form.marked && lone_group_before(text, form.start, form.first_length, form.join, taken_until))
      return reading;
    if (lone_group_after(text, form.end, form.last_length, form.join)) {
      if (!kind_word_right_before(text, form.start, value.kind_words)) return reading;
      std::size_t second = form.start;
      while (!is_ascii_digit(text[second])) ++second;
      second = next_digit_group(text, Span{second, form.end});
      reading.shifted = Span{second, form.end + 1 + form.last_length};
    }
  }
  reading.one_value = true;
  return reading;
}

bool may_begin_value(std::string_view text, std::size_t start, const ValueForm& value,
                     std::size_t taken_until) {
  if (start > 0 && (text[start - 1] == '+' || text[start - 1] == '(')) return true;
  if (!splits_nothing_before(text, start)) return false;
  const std::size_t first = digits_from(text, start);
  if (first >= value.bounds.min_digits) return true;  // may be a value of one group
  // A value of several groups: its first join follows this group.
  const std::size_t join_at = start + first;
  if (join_at >= text.size() || !is_join(text[join_at]) || !digit_at(text, join_at + 1)) return false;
  return !lone_group_before(text, start, first, text[join_at], taken_until);
}

}  // namespace orvik_runtime::privacy::detectors::cut_outs
