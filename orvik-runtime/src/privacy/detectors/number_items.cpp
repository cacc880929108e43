#include "privacy/detectors/number_items.h"

#include <algorithm>
#include <array>

#include "privacy/detectors/number_words.h"

namespace orvik_runtime::privacy::detectors::cut_outs {
namespace {

using number_words::ascii_letter;

// Groups longer than a value's digits compare the same: counting stops.
constexpr std::size_t kLongestGroup = 20;

// A comma between thousands: one to three digits before it, three after.
bool thousands_comma(std::string_view text, std::size_t comma) {
  const std::size_t before = digits_before(text, comma);
  return before >= 1 && before <= 3 && digits_from(text, comma + 1) == 3;
}

// The digits ending at `end` (starting at `start`) go on past (come after)
// a hyphen or a dot and more digits: part of a longer written value.
bool continues_after(std::string_view text, std::size_t end) {
  return end < text.size() && (text[end] == '-' || text[end] == '.') && digit_at(text, end + 1);
}
bool continues_before(std::string_view text, std::size_t start) {
  return start >= 2 && (text[start - 1] == '-' || text[start - 1] == '.') && is_ascii_digit(text[start - 2]);
}

// The two digits ending at `end` follow a colon and a digit ("00" of "09:00").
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
  if (text[end] == ')') return true;
  if (text[end] == '.') return parts != 3;
  const std::size_t hour = digits_from(text, end + 1);
  return text[end] == '-' && !(hour <= 2 && digit_at(text, end + 2 + hour) && text[end + 1 + hour] == ':');
}

// The number of parts of the time that the colon at `colon` joins, or 0.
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

// Whether the mark at `mark`, between two digits, ties them into one unit.
bool mark_ties(std::string_view text, std::size_t mark) {
  const char c = text[mark];
  if (c == '-' || c == '.') return true;
  if (c == ',') return thousands_comma(text, mark);
  if (c == ':') return time_parts_at(text, mark) > 0;
  if (c != '/') return false;
  const std::size_t before = digits_before(text, mark), after = digits_from(text, mark + 1);
  const std::size_t start = mark - before, end = mark + 1 + after;
  if (before > 4 || after > 4 || continues_before(text, start) || continues_after(text, end)) return false;
  // A mark `m` and a digit before the digits before the slash (asked where
  // `ask_before`), or after those after it (`ask_after`).
  auto beside = [&](char m, bool ask_before, bool ask_after) {
    return (ask_before && start >= 2 && text[start - 1] == m && is_ascii_digit(text[start - 2])) ||
           (ask_after && end + 1 < text.size() && text[end] == m && is_ascii_digit(text[end + 1]));
  };
  // A date of three parts; not a row's group of three or four digits.
  return beside('/', true, true) || !beside(' ', before > 2, after > 2);
}

// Four ASCII digits that read as a time of day, hhmm, in minutes; -1
// otherwise.
int time_of_day(std::string_view hhmm) {
  if (hhmm.size() != 4 || !std::all_of(hhmm.begin(), hhmm.end(), is_ascii_digit)) return -1;
  const int h = (hhmm[0] - '0') * 10 + (hhmm[1] - '0');
  const int m = (hhmm[2] - '0') * 10 + (hhmm[3] - '0');
  return h <= 24 && m <= 59 ? h * 60 + m : -1;
}

// A range of hours' mark, "-" or "~", at `p`.
bool range_mark_at(std::string_view text, std::size_t p) {
  return p < text.size() && (text[p] == '-' || text[p] == '~');
}

// Room on either side of a group asked of, for what a look asks beside it:
// a look's reach in bytes, and as many groups as a row that is read holds,
// and one more.
constexpr std::size_t kRoom = 512, kRoomGroups = kLongestRow + 1;
constexpr std::size_t kFirstRead = 1536, kLongestRead = 16384;

// What a stretch holds: digits, "+" and "(", and bytes that are none.
constexpr auto kByteKinds = [] {
  std::array<unsigned char, 256> kinds{};
  for (char c = '0'; c <= '9'; ++c) kinds[static_cast<unsigned char>(c)] = 1;
  kinds['+'] = kinds['('] = 2;
  return kinds;
}();

// Whether the eight bytes from `p` hold a digit, a "+" or a "(": most words
// of a text hold none, and are passed over eight bytes at a time.
bool holds_digit_or_mark(std::string_view text, std::size_t p) {
  const std::uint64_t w = eight_bytes_at(text.data() + p);
  return holds_ascii_digit(w) || holds_byte(w, '+') || holds_byte(w, '(');
}

// The facts of an entry, as bits.
enum : std::uint16_t {
  kKnown = 1, kTiedBefore = 2, kTiedAfter = 4, kBracketBefore = 8, kSignBefore = 16, kUnitAfter = 32, kHours = 64,
  kLone = 128
};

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

bool is_time_range(std::string_view from, std::string_view to) {
  const int a = time_of_day(from), b = time_of_day(to);
  return a >= 0 && b > a;
}

Span range_of_hours_from(std::string_view text, std::size_t from) {
  if (digits_from(text, from) != 4) return {};
  // Its join: its mark, or the mark set off by blanks.
  const bool spaced = joined_by(text, from + 4, 1) && range_mark_at(text, from + 5) && joined_by(text, from + 6, 1);
  const std::size_t join = range_mark_at(text, from + 4) ? 1 : spaced ? 3 : 0;
  const std::size_t to = from + 4 + join;
  if (join == 0 || digits_from(text, to) != 4 || !is_time_range(text.substr(from, 4), text.substr(to, 4)) ||
      tied_before(text, from) || tied_after(text, to + 4) || carries_unit(text, Span{from, from + 4}) ||
      carries_unit(text, Span{to, to + 4}))
    return {};
  return Span{from, to + 4};
}

Span range_of_hours_to(std::string_view text, std::size_t end) {
  // Four digits, a join of one or three bytes, four more.
  for (const std::size_t length : {std::size_t{9}, std::size_t{11}})
    if (end >= length && range_of_hours_from(text, end - length).end == end) return Span{end - length, end};
  return {};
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

void Items::read_from(std::size_t from, std::size_t hi) {
  for (std::size_t p = from; p < hi;) {
    if (p + 8 <= hi && !holds_digit_or_mark(text_, p)) {
      p += 8;
      continue;
    }
    for (const std::size_t stop = std::min(hi, p + 8); p < stop;) {
      const unsigned char kind = kByteKinds[static_cast<unsigned char>(text_[p])];
      if (kind != 1) {
        if (kind == 2) marks_.push_back(p);
        ++p;
        continue;
      }
      Entry e;
      e.start = p;
      while (p < hi && is_ascii_digit(text_[p])) ++p;
      e.length = static_cast<std::uint32_t>(p - e.start);
      entries_.push_back(e);
    }
  }
  hi_ = hi;
}

void Items::read_around(std::size_t pos) {
  // Reading on from the stretch read, a pass goes forward through dense
  // numbers: read more at a time.
  const bool onward = hi_ != 0 && pos >= lo_ && pos < hi_ + kRoom;
  size_ = onward && pos + kRoom >= hi_ ? std::min(2 * size_, kLongestRead) : kFirstRead;
  // From enough bytes and groups before `pos`.
  std::size_t lo = pos, before = 0;
  while (lo > 0 && (pos - lo < 2 * kRoom || before <= kRoomGroups)) {
    --lo;
    if (is_ascii_digit(text_[lo]) && (lo == 0 || !is_ascii_digit(text_[lo - 1]))) ++before;
  }
  std::size_t hi = std::min(text_.size(), pos + size_);
  while (hi < text_.size() && is_ascii_digit(text_[hi])) ++hi;
  if (onward && lo >= lo_ && lo <= hi_ && hi >= hi_) {
    // What the two stretches share is kept, with what was worked out of it,
    // but where a chain of groups written alike ran to the old stretch's
    // end: it may go on.
    const auto first = std::lower_bound(entries_.begin(), entries_.end(), lo,
                                        [](const Entry& e, std::size_t p) { return e.start < p; });
    entries_.erase(entries_.begin(), first);
    const auto cut = std::lower_bound(marks_.begin(), marks_.end(), lo) - marks_.begin();
    marks_.erase(marks_.begin(), marks_.begin() + cut);
    begins_.erase(begins_.begin(), std::lower_bound(begins_.begin(), begins_.end(), lo));
    if (!entries_.empty()) {
      const std::size_t last_end = entries_.back().end();
      for (Entry& e : entries_)
        for (std::uint32_t& to : e.to)
          if (to != 0 && e.start + to == last_end) to = 0;
    }
  } else {
    entries_.clear();
    marks_.clear();
    begins_of_ = nullptr;
    hi_ = lo;
  }
  lo_ = lo;
  read_from(hi_, hi);
  // ... to enough groups after it.
  for (;;) {
    const auto after = entries_.end() - std::lower_bound(entries_.begin(), entries_.end(), pos,
                                                         [](const Entry& e, std::size_t p) { return e.start < p; });
    if (hi_ == text_.size() || static_cast<std::size_t>(after) > kRoomGroups + 1) break;
    std::size_t more = std::min(text_.size(), hi_ + 2 * kRoom);
    while (more < text_.size() && is_ascii_digit(text_[more])) ++more;
    read_from(hi_, more);
  }
}

std::uint16_t Items::facts(std::size_t i) {
  Entry& e = entries_[i];
  if (e.facts & kKnown) return e.facts;
  const std::size_t start = e.start, end = e.end();
  std::uint16_t f = kKnown;
  if (tied_before(text_, start)) f |= kTiedBefore;
  if (tied_after(text_, end)) f |= kTiedAfter;
  if (start > 0 && text_[start - 1] == ')') f |= kBracketBefore;
  if (number_words::currency_sign_before(text_, start)) f |= kSignBefore;
  if (number_words::unit_glued_after(text_, end) || number_words::unit_word_after(text_, end)) f |= kUnitAfter;
  // A range's mark stands right beside its four digits, set off by blanks
  // or not: most groups are answered by the bytes around them.
  // (A place before the text's start wraps past its end: no mark there.)
  const bool mark_beside = range_mark_at(text_, end) || range_mark_at(text_, end + 1) ||
                           range_mark_at(text_, start - 1) || range_mark_at(text_, start - 2);
  if (e.length == 4 && mark_beside && time_of_day(text_.substr(start, 4)) >= 0 &&
      (range_of_hours_from(text_, start).matched() || range_of_hours_to(text_, end).matched()))
    f |= kHours;
  if ((f & ~kKnown) == 0) f |= kLone;
  return e.facts = f;
}

std::size_t Items::find(std::size_t pos, bool ending) const {
  if (pos < lo_ || pos > hi_) return entries_.size();
  // Most often a few groups from the one found last.
  auto key = [&](std::size_t i) { return ending ? entries_[i].end() : entries_[i].start; };
  for (std::size_t i = std::min(last_, entries_.size() - 1), steps = 0; !entries_.empty() && steps < 8; ++steps) {
    if (key(i) == pos) return last_ = i;
    if (key(i) < pos ? i + 1 == entries_.size() : i == 0) break;
    i = key(i) < pos ? i + 1 : i - 1;
  }
  const auto it = std::lower_bound(entries_.begin(), entries_.end(), pos,
                                   [&](const Entry& e, std::size_t p) { return (ending ? e.end() : e.start) < p; });
  if (it == entries_.end() || (ending ? it->end() : it->start) != pos) return entries_.size();
  return last_ = static_cast<std::size_t>(it - entries_.begin());
}

std::size_t Items::entry(std::size_t pos, bool ending) {
  const bool group = ending ? pos > 0 && is_ascii_digit(text_[pos - 1]) && !digit_at(text_, pos)
                            : digit_at(text_, pos) && !(pos > 0 && is_ascii_digit(text_[pos - 1]));
  if (!group) return entries_.size();
  std::size_t i = find(pos, ending);
  // A group with room around it in the stretch read, or at an end of the
  // text.
  if (i == entries_.size() ||
      !((lo_ == 0 || (entries_[i].start >= lo_ + kRoom && i >= kRoomGroups)) &&
        (hi_ == text_.size() || (entries_[i].end() + kRoom <= hi_ && entries_.size() - i > kRoomGroups)))) {
    read_around(pos);
    if ((i = find(pos, ending)) == entries_.size()) return i;
  }
  facts(i);
  return i;
}

bool Items::lone(Span figure) {
  const std::size_t i = entry(figure.start, false);
  if (i == entries_.size()) return false;
  if (entries_[i].end() == figure.end) return (entries_[i].facts & kLone) != 0;
  const std::uint16_t first = entries_[i].facts;
  const std::size_t last = entry(figure.end, true);
  return last < entries_.size() && !(entries_[last].facts & (kTiedAfter | kUnitAfter)) &&
         !(first & (kTiedBefore | kBracketBefore | kSignBefore));
}

bool Items::in_a_range_of_hours(Span figure) {
  const std::size_t i = entry(figure.start, false);
  return figure.size() == 4 && i < entries_.size() && (entries_[i].facts & kHours) != 0;
}

bool Items::linked(std::size_t i, std::size_t join) const {
  const Entry &a = entries_[i], &b = entries_[i + 1];
  return b.start == a.end() + join && a.length == b.length && joined_by(text_, a.end(), join);
}

std::size_t Items::alike_before(std::size_t i, std::size_t join) {
  const std::size_t j = join == 1 ? 0 : 1;
  if (entries_[i].before[j] != 0) return entries_[i].before[j] - 1;
  // Back along the chain to its first group, to one whose count is known,
  // or as far as is counted.
  std::size_t k = i;
  while (k > 0 && i - k < kLongestRow && linked(k - 1, join) && (facts(k - 1) & kLone) &&
         entries_[k - 1].before[j] == 0)
    --k;
  if (i - k == kLongestRow) {
    entries_[i].before[j] = 1 + kLongestRow;
    return kLongestRow;
  }
  std::size_t count = k > 0 && linked(k - 1, join) && (facts(k - 1) & kLone) ? entries_[k - 1].before[j] : 0;
  for (std::size_t m = k; m <= i; ++m, ++count)
    entries_[m].before[j] = static_cast<std::uint8_t>(1 + std::min(count, kLongestRow));
  return entries_[i].before[j] - 1;
}

std::size_t Items::alike_to(std::size_t i, std::size_t join) {
  const std::size_t j = join == 1 ? 0 : 1;
  // On along the chain to its last group in the stretch read, or to one
  // whose last is known. A chain that goes on past the stretch read ends
  // there for the groups asked of, which have room after them.
  std::size_t k = i;
  while (entries_[k].to[j] == 0 && k + 1 < entries_.size() && linked(k, join) && (facts(k + 1) & kLone)) ++k;
  const std::size_t to = entries_[k].to[j] != 0 ? entries_[k].start + entries_[k].to[j] : entries_[k].end();
  for (std::size_t m = i; m <= k; ++m) entries_[m].to[j] = static_cast<std::uint32_t>(to - entries_[m].start);
  return to;
}

std::size_t Items::alike_along(Span unit, std::size_t join, bool forward) {
  const std::size_t i = entry(unit.start, false);
  if (i == entries_.size() || entries_[i].end() != unit.end) return std::string_view::npos;
  return forward ? std::min((alike_to(i, join) - unit.end) / (unit.size() + join), kLongestRow)
                 : alike_before(i, join);
}

bool Items::in_a_long_row(Span span, std::size_t reach) {
  // Such a row holds nothing but digits and joins up to `reach`: where the
  // stretch around `span` is not read yet, it is most often answered by its
  // bytes.
  if (reach > text_.size()) return false;
  const bool read = !entries_.empty() && (span.start >= lo_ + kRoom || lo_ == 0) &&
                    (span.start + kRoom <= hi_ || hi_ == text_.size());
  for (std::size_t p = span.start; !read && p < reach; ++p)
    if (!is_ascii_digit(text_[p]) && text_[p] != ' ' && text_[p] != '-') return false;
  const std::size_t i = entry(span.start, false);
  if (i == entries_.size() || (entries_[i].facts & (kTiedBefore | kTiedAfter))) return false;
  const Entry& unit = entries_[i];
  for (std::size_t join : {std::size_t{1}, std::size_t{3}}) {
    const std::size_t step = unit.length + join, end = unit.end();
    if (!joined_by(text_, end, join) || !digit_at(text_, end + join)) continue;
    if (!(unit.facts & kLone)) return false;
    // The row goes on past `reach` (its groups from this one up to the
    // first that ends there), and holds more than kLongestRow with those
    // before it.
    const std::size_t to_reach = (reach - end + step - 1) / step;
    if (alike_to(i, join) >= reach && 1 + to_reach + alike_before(i, join) > kLongestRow) return true;
  }
  return false;
}

bool Items::begins_between(std::size_t lo, std::size_t hi, bool (*may_begin)(std::string_view first_unit)) {
  hi = std::min(hi, text_.size());
  auto begins_at = [&](std::size_t p, std::size_t limit) {
    return may_begin(text_.substr(p, std::min<std::size_t>(4, limit - p)));
  };
  // The last four bytes before `hi` are read as far as `hi` only; the rest
  // from the groups and marks of the stretch read.
  const std::size_t near_hi = hi > lo + 4 ? hi - 4 : lo;
  for (std::size_t p = near_hi; p < hi; ++p) {
    const bool group_start = is_ascii_digit(text_[p]) && (p == 0 || !is_ascii_digit(text_[p - 1]));
    if ((group_start || text_[p] == '+' || text_[p] == '(') && begins_at(p, hi)) return true;
  }
  if (near_hi == lo) return false;
  // Outside the stretch read, where a look comes alone among words, it is
  // cheaper to look than to read.
  if (lo < lo_ || near_hi > hi_ || entries_.empty()) return true;
  // Where values of the kind may begin in the stretch read, worked out once.
  if (may_begin != begins_of_) {
    begins_of_ = may_begin;
    begins_.clear();
    begins_to_ = lo_;
  }
  if (begins_to_ < hi_) {
    auto e = std::lower_bound(entries_.begin(), entries_.end(), begins_to_,
                              [](const Entry& x, std::size_t p) { return x.start < p; });
    auto m = std::lower_bound(marks_.begin(), marks_.end(), begins_to_);
    while (e != entries_.end() || m != marks_.end()) {
      const bool group = m == marks_.end() || (e != entries_.end() && e->start < *m);
      const std::size_t p = group ? (e++)->start : *m++;
      if (begins_at(p, text_.size())) begins_.push_back(p);
    }
    begins_to_ = hi_;
  }
  const auto first = std::lower_bound(begins_.begin(), begins_.end(), lo);
  return first != begins_.end() && *first < near_hi;
}

}  // namespace orvik_runtime::privacy::detectors::cut_outs
