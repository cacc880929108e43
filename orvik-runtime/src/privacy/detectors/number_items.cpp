#include "privacy/detectors/number_items.h"

#include <algorithm>
#include <array>

#include "privacy/detectors/number_words.h"

namespace orvik_runtime::privacy::detectors::cut_outs {
namespace {

bool ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Groups are compared by length; any group longer than a value's digits
// compares the same, so counting stops there.
constexpr std::size_t kLongestGroup = 20;

// A comma at `comma` separates thousands: one to three digits before it,
// exactly three after it.
bool thousands_comma(std::string_view text, std::size_t comma) {
  const std::size_t before = digits_before(text, comma);
  return before >= 1 && before <= 3 && digits_from(text, comma + 1) == 3;
}

// The digits ending at `end` go on past a hyphen or a dot, or those
// starting at `start` come after more: part of a longer written value.
bool continues_after(std::string_view text, std::size_t end) {
  return end < text.size() && (text[end] == '-' || text[end] == '.') && digit_at(text, end + 1);
}
bool continues_before(std::string_view text, std::size_t start) {
  return start >= 2 && (text[start - 1] == '-' || text[start - 1] == '.') && is_ascii_digit(text[start - 2]);
}

// The digits ending at `end` are two after a colon and a digit: the last
// part of something written as a time ("00" of "09:00").
bool after_a_time_part(std::string_view text, std::size_t end) {
  return end >= 4 && digits_before(text, end) == 2 && text[end - 3] == ':' && is_ascii_digit(text[end - 4]);
}

// The hour of a time starting at `start` stands alone: no letter, "#", or
// hyphen or dot after a letter or digit is glued to it. A date's "T" before
// it and a range's hyphen after another time leave it alone.
bool hour_stands_alone(std::string_view text, std::size_t start) {
  if (start == 0) return true;
  const char c = text[start - 1];
  if (ascii_letter(c)) return (c == 'T' || c == 't') && start >= 2 && is_ascii_digit(text[start - 2]);
  if (c == '#' || hangul_syllable_before(text, start)) return false;
  if ((c == '-' || c == '.') && start >= 2 && (ascii_letter(text[start - 2]) || is_ascii_digit(text[start - 2])))
    return c == '-' && after_a_time_part(text, start - 1);
  return true;
}

// The time whose last part ends at `end` goes on as a value's groups: a
// hyphen, a dot or a closing bracket and a digit follow. A fraction of
// three parts' seconds and another time after a hyphen do not.
bool time_goes_on_as_a_value(std::string_view text, std::size_t end, std::size_t parts) {
  if (end + 1 >= text.size() || !is_ascii_digit(text[end + 1])) return false;
  switch (text[end]) {
    case '.':
      return parts != 3;
    case '-': {
      const std::size_t hour = digits_from(text, end + 1);
      return !(hour <= 2 && end + 1 + hour + 1 < text.size() && text[end + 1 + hour] == ':' &&
               is_ascii_digit(text[end + 2 + hour]));
    }
    case ')':
      return true;
    default:
      return false;
  }
}

// The join of a range of hours at `pos`: "-" or "~", or either set off by
// blanks. Its length, or 0.
std::size_t range_join_at(std::string_view text, std::size_t pos) {
  if (pos < text.size() && (text[pos] == '-' || text[pos] == '~')) return 1;
  return pos + 2 < text.size() && text[pos] == ' ' && (text[pos + 1] == '-' || text[pos + 1] == '~') &&
                 text[pos + 2] == ' '
             ? 3
             : 0;
}

// [from, from + 4) and [to, to + 4) are a range of hours.
bool range_of_hours(std::string_view text, std::size_t from, std::size_t to) {
  return is_time_range(text.substr(from, 4), text.substr(to, 4)) && !tied_before(text, from) &&
         !tied_after(text, to + 4) && !carries_unit(text, Span{from, from + 4}) &&
         !carries_unit(text, Span{to, to + 4});
}

}  // namespace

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

std::size_t time_parts_at(std::string_view text, std::size_t colon) {
  std::size_t start = colon - digits_before(text, colon);
  for (int back = 0; back < 3 && start >= 2 && text[start - 1] == ':' && is_ascii_digit(text[start - 2]); ++back)
    start -= 1 + digits_before(text, start - 1);
  std::array<int, 3> parts{};
  std::size_t count = 0;
  std::size_t p = start;
  for (;;) {
    const std::size_t length = digits_from(text, p);
    if (count == parts.size() || length == 0 || length > 2 || (count > 0 && length != 2)) return 0;
    parts[count++] = length == 1 ? text[p] - '0' : (text[p] - '0') * 10 + (text[p + 1] - '0');
    p += length;
    if (!(p + 1 < text.size() && text[p] == ':' && is_ascii_digit(text[p + 1]))) break;
    ++p;
  }
  if (count < 2 || parts[0] > (count == 3 ? 24 : 59)) return 0;
  for (std::size_t i = 1; i < count; ++i)
    if (parts[i] > 59) return 0;
  if (!hour_stands_alone(text, start) || time_goes_on_as_a_value(text, p, count)) return 0;
  return count;
}

bool mark_ties(std::string_view text, std::size_t mark) {
  switch (text[mark]) {
    case '-':
    case '.':
      return true;
    case ',':
      return thousands_comma(text, mark);
    case ':':
      return time_parts_at(text, mark) > 0;
    case '/': {
      const std::size_t before = digits_before(text, mark), after = digits_from(text, mark + 1);
      const std::size_t start = mark - before, end = mark + 1 + after;
      if (before > 4 || after > 4 || continues_before(text, start) || continues_after(text, end)) return false;
      const bool three_parts = (start >= 2 && text[start - 1] == '/' && is_ascii_digit(text[start - 2])) ||
                               (end + 1 < text.size() && text[end] == '/' && is_ascii_digit(text[end + 1]));
      const bool in_a_row = (before > 2 && start >= 2 && text[start - 1] == ' ' && is_ascii_digit(text[start - 2])) ||
                            (after > 2 && end + 1 < text.size() && text[end] == ' ' && is_ascii_digit(text[end + 1]));
      return three_parts || !in_a_row;
    }
    default:
      return false;
  }
}

bool tied_before(std::string_view text, std::size_t pos) {
  return pos > 0 && (is_ascii_digit(text[pos - 1]) ||
                     (pos >= 2 && is_ascii_digit(text[pos - 2]) && mark_ties(text, pos - 1)));
}

bool tied_after(std::string_view text, std::size_t pos) {
  return pos < text.size() &&
         (is_ascii_digit(text[pos]) || (digit_at(text, pos + 1) && pos > 0 && is_ascii_digit(text[pos - 1]) &&
                                        mark_ties(text, pos)));
}

bool seconds_fraction_at(std::string_view text, std::size_t start) {
  if (start < 5 || !digit_at(text, start) || text[start - 1] != '.' || digits_before(text, start - 1) != 2)
    return false;
  const std::size_t colon = start - 4;
  return text[colon] == ':' && time_parts_at(text, colon) == 3 &&
         !continues_after(text, start + digits_from(text, start));
}

bool time_part_at(std::string_view text, std::size_t start) {
  return digit_at(text, start) && start >= 2 &&
         ((text[start - 1] == ':' && is_ascii_digit(text[start - 2]) && time_parts_at(text, start - 1) > 0) ||
          seconds_fraction_at(text, start));
}

bool time_part_until(std::string_view text, std::size_t end) {
  return end + 1 < text.size() && text[end] == ':' && is_ascii_digit(text[end + 1]) && mark_ties(text, end);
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

Span range_of_hours_from(std::string_view text, std::size_t from) {
  if (digits_from(text, from) != 4) return {};
  const std::size_t join = range_join_at(text, from + 4), to = from + 4 + join;
  if (join == 0 || digits_from(text, to) != 4 || !range_of_hours(text, from, to)) return {};
  return Span{from, to + 4};
}

Span range_of_hours_to(std::string_view text, std::size_t end) {
  if (digits_before(text, end) != 4) return {};
  const std::size_t to = end - 4;
  const std::size_t join = to >= 1 && (text[to - 1] == '-' || text[to - 1] == '~') ? 1
                           : to >= 3 && range_join_at(text, to - 3) == 3       ? 3
                                                                                : 0;
  if (join == 0 || digits_before(text, to - join) != 4) return {};
  const std::size_t from = to - join - 4;
  return range_of_hours(text, from, to) ? Span{from, end} : Span{};
}

bool carries_glued_unit(std::string_view text, Span figure) {
  return number_words::currency_sign_before(text, figure.start) || number_words::unit_glued_after(text, figure.end);
}

bool carries_unit(std::string_view text, Span figure) {
  return carries_glued_unit(text, figure) || number_words::unit_word_after(text, figure.end);
}

bool edge_group_carries_unit(std::string_view text, Span span) {
  std::size_t first = span.start, last = span.end;
  while (first < last && !is_ascii_digit(text[first])) ++first;
  while (last > first && !is_ascii_digit(text[last - 1])) --last;
  if (first == last) return false;
  return carries_glued_unit(text, Span{first, first + digits_from(text, first)}) ||
         carries_glued_unit(text, Span{last - digits_before(text, last), last});
}

namespace {

// Room on either side of a group asked of for the groups a look asks of
// beside it: sixteen units of a row before it (each at most 21 digits and a
// join), and a look's reach after it.
constexpr std::size_t kRoom = 512;
constexpr std::size_t kFirstRead = 4096, kLongestRead = 65536;

}  // namespace

void Items::read_around(std::size_t pos) {
  // Reading on from the stretch read, a pass goes forward through dense
  // numbers: read more at a time.
  size_ = hi_ != 0 && pos + kRoom >= hi_ && pos < hi_ + kRoom ? std::min(2 * size_, kLongestRead) : kFirstRead;
  std::size_t lo = pos > 2 * kRoom ? pos - 2 * kRoom : 0, hi = std::min(text_.size(), pos + size_);
  while (lo > 0 && is_ascii_digit(text_[lo - 1])) --lo;
  while (hi < text_.size() && is_ascii_digit(text_[hi])) ++hi;
  lo_ = lo;
  hi_ = hi;
  last_ = 0;
  begins_of_ = nullptr;
  entries_.clear();
  marks_.clear();
  for (std::size_t p = lo; p < hi;) {
    if (!is_ascii_digit(text_[p])) {
      if (text_[p] == '+' || text_[p] == '(') marks_.push_back(p);
      ++p;
      continue;
    }
    Entry e;
    e.group.start = p;
    while (p < hi && is_ascii_digit(text_[p])) ++p;
    e.group.end = p;
    entries_.push_back(e);
  }
}

Items::Entry& Items::facts(std::size_t i) {
  Entry& e = entries_[i];
  if (e.known) return e;
  Group& g = e.group;
  g.tied_before = tied_before(text_, g.start);
  g.tied_after = tied_after(text_, g.end);
  g.bracket_before = g.start > 0 && text_[g.start - 1] == ')';
  g.sign_before = number_words::currency_sign_before(text_, g.start);
  g.unit_glued = number_words::unit_glued_after(text_, g.end);
  g.unit_word = number_words::unit_word_after(text_, g.end);
  g.hours = g.end - g.start == 4 &&
            (range_of_hours_from(text_, g.start).matched() || range_of_hours_to(text_, g.end).matched());
  g.lone = !g.tied_before && !g.bracket_before && !g.tied_after && !g.sign_before && !g.unit_glued && !g.unit_word &&
           !g.hours;
  e.known = true;
  return e;
}

Items::Entry* Items::entry(std::size_t pos, bool ending) {
  // A group with room around it in the stretch read, or at an end of the
  // text.
  const bool roomy = (pos >= lo_ + kRoom || lo_ == 0) && (pos + kRoom <= hi_ || hi_ == text_.size()) &&
                     pos >= lo_ && pos <= hi_;
  if (entries_.empty() || !roomy) read_around(pos);
  auto key = [&](const Entry& e) { return ending ? e.group.end : e.group.start; };
  std::size_t i = last_;
  if (!(i < entries_.size() && key(entries_[i]) == pos) && !(++i < entries_.size() && key(entries_[i]) == pos)) {
    const auto it = std::lower_bound(entries_.begin(), entries_.end(), pos,
                                     [&](const Entry& e, std::size_t p) { return key(e) < p; });
    if (it == entries_.end() || key(*it) != pos) return nullptr;
    i = static_cast<std::size_t>(it - entries_.begin());
  }
  last_ = i;
  return &facts(i);
}

Group Items::starting_at(std::size_t pos) {
  if (!digit_at(text_, pos) || (pos > 0 && is_ascii_digit(text_[pos - 1]))) return {};
  const Entry* e = entry(pos, false);
  return e != nullptr ? e->group : Group{};
}

Group Items::ending_at(std::size_t pos) {
  if (pos == 0 || !is_ascii_digit(text_[pos - 1]) || digit_at(text_, pos)) return {};
  const Entry* e = entry(pos, true);
  return e != nullptr ? e->group : Group{};
}

bool Items::lone(Span figure) {
  const Group first = starting_at(figure.start);
  if (!first.found()) return false;
  if (first.end == figure.end) return first.lone;
  const Group last = ending_at(figure.end);
  return last.found() && !first.tied_before && !first.bracket_before && !last.tied_after && !first.sign_before &&
         !last.unit_glued && !last.unit_word;
}

bool Items::linked(std::size_t i, std::size_t join) {
  const Group &a = entries_[i].group, &b = entries_[i + 1].group;
  return a.end - a.start == b.end - b.start && b.start == a.end + join &&
         text_.substr(a.end, join) == std::string_view(" - ").substr(0, join);
}

std::size_t Items::alike_before(const Group& g, std::size_t join) {
  const Entry* found = entry(g.start, false);
  if (found == nullptr) return 0;
  const std::size_t i = static_cast<std::size_t>(found - entries_.data()), j = join == 1 ? 0 : 1;
  if (entries_[i].before[j] != 0) return entries_[i].before[j] - 1;
  // Back along the chain to its first group, to one whose count is known,
  // or as far as is counted.
  std::size_t k = i;
  while (k > 0 && i - k < kLongestRow && linked(k - 1, join) && facts(k - 1).group.lone && entries_[k - 1].before[j] == 0)
    --k;
  if (i - k == kLongestRow) {
    entries_[i].before[j] = 1 + kLongestRow;
    return kLongestRow;
  }
  const bool after_known = k > 0 && linked(k - 1, join) && facts(k - 1).group.lone;
  std::size_t count = after_known ? entries_[k - 1].before[j] : 0;
  for (std::size_t m = k; m <= i; ++m, ++count) entries_[m].before[j] = 1 + std::min(count, kLongestRow);
  return entries_[i].before[j] - 1;
}

std::size_t Items::alike_to(const Group& g, std::size_t join, std::size_t reach) {
  const Entry* found = entry(g.start, false);
  if (found == nullptr) return g.end;
  const std::size_t i = static_cast<std::size_t>(found - entries_.data()), j = join == 1 ? 0 : 1;
  // On along the chain to its last group, to one whose last is known, or
  // past `reach`.
  std::size_t k = i;
  while (entries_[k].to[j] == 0 && entries_[k].group.end < reach && k + 1 < entries_.size() && linked(k, join) &&
         facts(k + 1).group.lone)
    ++k;
  const bool known = entries_[k].to[j] != 0;
  const std::size_t to = known ? entries_[k].to[j] : entries_[k].group.end;
  // Kept where it is the chain's last, not where the reading stopped.
  if (known || (to < reach && (k + 1 < entries_.size() || hi_ == text_.size())))
    for (std::size_t m = i; m <= k; ++m) entries_[m].to[j] = to;
  return to;
}

bool Items::begins_between(std::size_t lo, std::size_t hi, bool (*may_begin)(std::string_view first_unit)) {
  hi = std::min(hi, text_.size());
  auto begins_at = [&](std::size_t p, std::size_t limit) {
    const bool group_start = is_ascii_digit(text_[p]) && (p == 0 || !is_ascii_digit(text_[p - 1]));
    return (group_start || text_[p] == '+' || text_[p] == '(') &&
           may_begin(text_.substr(p, std::min<std::size_t>(4, limit - p)));
  };
  // The last four bytes before `hi` are read as far as `hi` only; the rest
  // from the begins of the stretch read.
  const std::size_t near_hi = hi > lo + 4 ? hi - 4 : lo;
  for (std::size_t p = near_hi; p < hi; ++p)
    if (begins_at(p, hi)) return true;
  if (near_hi == lo) return false;
  if (lo < lo_ || near_hi > hi_ || entries_.empty()) read_around(lo + kRoom);
  if (may_begin != begins_of_) {
    begins_of_ = may_begin;
    begins_.clear();
    std::size_t m = 0;
    for (const Entry& e : entries_) {
      const Group& g = e.group;
      for (; m < marks_.size() && marks_[m] < g.start; ++m)
        if (begins_at(marks_[m], text_.size())) begins_.push_back(marks_[m]);
      if (begins_at(g.start, text_.size())) begins_.push_back(g.start);
    }
    for (; m < marks_.size(); ++m)
      if (begins_at(marks_[m], text_.size())) begins_.push_back(marks_[m]);
  }
  const auto first = std::lower_bound(begins_.begin(), begins_.end(), lo);
  return first != begins_.end() && *first < near_hi;
}

}  // namespace orvik_runtime::privacy::detectors::cut_outs
