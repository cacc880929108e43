#include "privacy/detectors/number_cut_outs.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "privacy/detectors/context.h"

namespace orvik_runtime::privacy::detectors::cut_outs {
namespace {

bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }

bool digit_at(std::string_view text, std::size_t i) { return i < text.size() && is_ascii_digit(text[i]); }

// The separators that join the groups of one written value.
bool is_join(char c) { return c == ' ' || c == '-' || c == '.'; }

std::size_t digits_from(std::string_view text, std::size_t pos);
std::size_t digits_before(std::string_view text, std::size_t pos);

// A comma at `comma` separates thousands: one to three digits before it,
// exactly three after it ("453,682").
bool thousands_comma(std::string_view text, std::size_t comma) {
  if (comma >= text.size() || text[comma] != ',') return false;
  const std::size_t before = digits_before(text, comma);
  return before >= 1 && before <= 3 && digits_from(text, comma + 1) == 3;
}

// The digits ending at `end` go on to more digits past a hyphen or a dot,
// or those starting at `start` come after more: they are part of a longer
// written value.
bool continues_after(std::string_view text, std::size_t end) {
  return end < text.size() && (text[end] == '-' || text[end] == '.') && digit_at(text, end + 1);
}
bool continues_before(std::string_view text, std::size_t start) {
  return start >= 2 && (text[start - 1] == '-' || text[start - 1] == '.') && is_ascii_digit(text[start - 2]);
}

bool ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The digits ending at `end` are the last part of something written as a
// time ("00" of "09:00"): two digits after a colon and a digit.
bool after_a_time_part(std::string_view text, std::size_t end) {
  return end >= 4 && digits_before(text, end) == 2 && text[end - 3] == ':' && is_ascii_digit(text[end - 4]);
}

// The hour of a time starting at `start` stands alone: no letter is glued
// to it ("T1:", "사무실3:"), nor "#" ("#10:"), nor a hyphen or a dot after a
// letter or a digit ("No.3:", "v5.4.7:", "2024-10-04:"): such an hour is a
// label's number, or the end of a date or version. A date's "T" before it
// ("2024-05-06T12:30") and a range's hyphen after another time
// ("09:00-18:00") leave it alone.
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
// hyphen, a dot or a closing bracket and a digit follow ("1:02-856-4059",
// "10:02)998-7268"). The fraction of three parts' seconds ("15:57:00.113")
// and another time after a hyphen ("09:00-18:00") do not.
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

// A time is hours or minutes of one or two digits, then minutes and
// seconds of two, joined by colons: at most three parts, hours up to 24,
// minutes and seconds up to 59 ("9:05", "01:03:02"), its hour standing
// alone, and not going on as a value's groups after its last part. The
// number of parts of the time that the colon at `colon` joins, or 0 when
// it joins none. Reads at most the time and a character on each side.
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
// A hyphen and a dot do: they join the groups of one written value. A comma
// does between thousands ("453,682"). A colon does in a time (see
// time_parts_at); "1:010" and "2024:010" are items side by side. A slash
// does in a date or a fraction, groups of one to four digits that go on no
// further ("10/28", "2024/05", "85/100"); beside a longer written value it
// separates two items, as a blank would ("1588-1234/5",
// "2024/010-5718-8654", "010 2339 3970/5").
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
      // A date of three parts ("2024/05/06") is one item. Otherwise a group
      // of three or four digits, longer than a month, a day or an expiry's
      // year, that ends a row of blank-joined groups or begins one is the
      // row's ("010 2339 3970/010 5277 1650", but "… 5993 10/28").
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

// The digits starting at `pos` continue a unit begun before them: a digit
// touches them, or a mark that ties them to a digit before it.
bool tied_before(std::string_view text, std::size_t pos) {
  return pos > 0 && (is_ascii_digit(text[pos - 1]) ||
                     (pos >= 2 && is_ascii_digit(text[pos - 2]) && mark_ties(text, pos - 1)));
}

// The digits ending at `pos` go on in a unit after them.
bool tied_after(std::string_view text, std::size_t pos) {
  return pos < text.size() &&
         (is_ascii_digit(text[pos]) || (digit_at(text, pos + 1) && pos > 0 && is_ascii_digit(text[pos - 1]) &&
                                        mark_ties(text, pos)));
}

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

// Units: a figure that carries a unit stands apart from any value.
//
// Written in lower case; a unit glued to a figure ("3층", "24시간", "3500원",
// "12%") or, as a word of its own, one blank after it ("3500 won"), and a
// currency sign right before it ("$1200"). "인" (persons) is none: after a
// figure it begins an ending far more often ("…4323인데", "…인가요").
constexpr std::string_view kGluedUnits[] = {"층", "시", "원", "명", "건", "개", "회", "장", "년", "월",
                                            "분", "초", "세", "살", "권", "매", "병", "잔", "곳",
                                            "억", "만원", "천원", "%", "won", "krw", "usd", "kg", "km", "cm",
                                            "mm"};
constexpr std::string_view kUnitWords[] = {"won", "krw", "usd", "eur", "jpy", "dollars", "dollar", "yen", "원",
                                           "달러", "엔", "명", "건", "개", "회"};
constexpr std::string_view kCurrencySigns[] = {"$", "\u20A9", "\uFFE6", "\u20AC", "\u00A3", "\u00A5"};

// `word` (lower case) stands at `pos`, ASCII letters in either case.
bool word_at(std::string_view text, std::size_t pos, std::string_view word) {
  if (pos > text.size() || text.size() - pos < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    const char c = text[pos + i];
    if ((ascii_letter(c) ? static_cast<char>(c | 0x20) : c) != word[i]) return false;
  }
  return true;
}

// An ASCII word ends at `end` when no ASCII letter follows it.
bool ascii_word_ends(std::string_view text, std::size_t end) { return end >= text.size() || !ascii_letter(text[end]); }

// The word at `pos` is `word` and ends there: a Korean word before a blank,
// a mark or the end; an ASCII word before anything but a letter.
bool whole_word_at(std::string_view text, std::size_t pos, std::string_view word) {
  if (!word_at(text, pos, word)) return false;
  const std::size_t end = pos + word.size();
  if (ascii_letter(word.front())) return ascii_word_ends(text, end);
  return end >= text.size() || static_cast<unsigned char>(text[end]) < 0x80;
}

// A byte that may begin a unit or end a currency sign: "%", a letter, or a
// byte of a character beyond ASCII. Figures among figures and blanks have
// none beside them, and are answered at once.
bool may_be_unit_byte(char c) { return c == '%' || c == '$' || context::letter_byte(c); }

// The figure has a currency sign right before it or a unit glued to it.
bool currency_sign_before(std::string_view text, std::size_t start) {
  // Every sign ends in "$" or a byte beyond ASCII: most figures are
  // answered by the byte before them.
  if (start == 0 || (static_cast<unsigned char>(text[start - 1]) < 0x80 && text[start - 1] != '$')) return false;
  for (std::string_view sign : kCurrencySigns)
    if (start >= sign.size() && text.substr(start - sign.size(), sign.size()) == sign) return true;
  return false;
}

bool carries_glued_unit_here(std::string_view text, Span figure) {
  if (currency_sign_before(text, figure.start)) return true;
  if (figure.end >= text.size()) return false;
  // Only the units that begin with the byte after the figure.
  const char first = ascii_letter(text[figure.end]) ? static_cast<char>(text[figure.end] | 0x20) : text[figure.end];
  for (std::string_view unit : kGluedUnits)
    if (unit.front() == first && word_at(text, figure.end, unit) &&
        (!ascii_letter(unit.front()) || ascii_word_ends(text, figure.end + unit.size())))
      return true;
  return false;
}

bool unit_word_after(std::string_view text, Span figure) {
  for (std::string_view word : kUnitWords)
    if (whole_word_at(text, figure.end + 1, word)) return true;
  return false;
}

// The same, asked first of the bytes beside the figure: figures among
// figures and blanks have no unit, and are answered at once.
inline bool carries_glued_unit(std::string_view text, Span figure) {
  return ((figure.start > 0 && may_be_unit_byte(text[figure.start - 1])) ||
          (figure.end < text.size() && may_be_unit_byte(text[figure.end]))) &&
         carries_glued_unit_here(text, figure);
}

// ... or a currency or counter word one blank after it. Said of a figure
// beside a value; after a value's own last group such a word is about the
// value ("카드 4532 0151 1283 0366 개").
inline bool carries_unit(std::string_view text, Span figure) {
  return carries_glued_unit(text, figure) ||
         (figure.end + 1 < text.size() && text[figure.end] == ' ' && may_be_unit_byte(text[figure.end + 1]) &&
          unit_word_after(text, figure));
}

// The first or last group of digits of `span` carries a unit glued to it
// or a currency sign.
bool edge_group_carries_unit(std::string_view text, Span span) {
  std::size_t first = span.start, last = span.end;
  while (first < last && !is_ascii_digit(text[first])) ++first;
  while (last > first && !is_ascii_digit(text[last - 1])) --last;
  if (first == last) return false;
  return carries_glued_unit(text, Span{first, first + digits_from(text, first)}) ||
         carries_glued_unit(text, Span{last - digits_before(text, last), last});
}

// Separators: a range of hours across a mark is one item.
//
// The figure across a range mark before `pos` ("0600" of "0600 - 1640" or
// "0600~1640"): a hyphen or tilde set off by blanks, or a tilde; empty when
// there is none.
Span figure_across_mark_before(std::string_view text, std::size_t pos) {
  std::size_t end = 0;
  if (pos >= 1 && text[pos - 1] == '~')
    end = pos - 1;
  else if (pos >= 3 && text[pos - 1] == ' ' && (text[pos - 2] == '-' || text[pos - 2] == '~') && text[pos - 3] == ' ')
    end = pos - 3;
  else
    return {};
  return Span{end - digits_before(text, end), end};
}

Span figure_across_mark_after(std::string_view text, std::size_t pos) {
  std::size_t start = 0;
  if (pos < text.size() && text[pos] == '~')
    start = pos + 1;
  else if (pos + 2 < text.size() && text[pos] == ' ' && (text[pos + 1] == '-' || text[pos + 1] == '~') &&
           text[pos + 2] == ' ')
    start = pos + 3;
  else
    return {};
  return Span{start, start + digits_from(text, start)};
}

// Two figures of four digits, each bare on its far side, the second a later
// time of day than the first.
bool range_of_hours(std::string_view text, Span from, Span to) {
  return from.size() == 4 && to.size() == 4 && is_time_range(text.substr(from.start, 4), text.substr(to.start, 4)) &&
         !tied_before(text, from.start) && !tied_after(text, to.end) && !carries_unit(text, from) &&
         !carries_unit(text, to);
}

// The figure `figure` and one across a mark beside it are a range of hours
// ("1640" of "0600 - 1640").
bool in_a_range_across_a_mark(std::string_view text, Span figure) {
  const Span before = figure_across_mark_before(text, figure.start);
  if (before.size() == 4 && range_of_hours(text, before, figure)) return true;
  const Span after = figure_across_mark_after(text, figure.end);
  return after.size() == 4 && range_of_hours(text, figure, after);
}

// The same, asked first of the bytes beside the figure: a unit of a row has
// a blank and a digit on each side.
inline bool in_a_range_of_hours(std::string_view text, Span figure) {
  const std::size_t a = figure.start, b = figure.end;
  const bool mark_before = a >= 1 && (text[a - 1] == '~' || (a >= 3 && text[a - 1] == ' ' && text[a - 2] != ' ' &&
                                                             !is_ascii_digit(text[a - 2])));
  const bool mark_after = b < text.size() && (text[b] == '~' || (b + 2 < text.size() && text[b] == ' ' &&
                                                                 text[b + 1] != ' ' && !is_ascii_digit(text[b + 1])));
  return figure.size() == 4 && (mark_before || mark_after) && time_of_day(text.substr(figure.start, 4)) >= 0 &&
         in_a_range_across_a_mark(text, figure);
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
    if (form.units++ == 0) form.first_unit = Span{unit_start, at};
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
    if (c == ' ' && p + 3 < e && text[p + 1] == '-' && text[p + 2] == ' ') {
      // A hyphen set off by blanks joins every group or none.
      if (form.groups > 1 && !spaced) return false;
      spaced = true;
      end_unit(p, 3);
      p += 3;
      continue;
    }
    if (!is_join(c) || spaced) return false;
    if (c == ' ') end_unit(p, 1);
    ++p;
  }
  // A bracket opened before the value and closed right after it encloses
  // the value: "(010-6195-3478)".
  if (bracketed && e < text.size() && text[e] == ')') bracketed = false;
  if (form.groups == 0 || bracketed || p != e) return false;
  if (spaced) form.unit_join = " - ";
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

// A unit join at `pos`: a blank, or a hyphen set off by blanks (` - `).
// Compared by hand: rows are read often.
bool join_at(std::string_view text, std::size_t pos, std::string_view join) {
  if (pos + join.size() > text.size() || text[pos] != ' ') return false;
  return join.size() == 1 || (text[pos + 1] == '-' && text[pos + 2] == ' ');
}

bool found(Span s) { return s.end > s.start; }

// A unit of a row beside others is a figure standing alone between its
// joins: nothing ties it to more digits ("1550~1630" is a range, "6812" of
// "(062)6812" an area code's number), and it carries no unit.
bool lone_figure(std::string_view text, Span unit, UnitFacts* facts) {
  auto compute = [&] {
    return !tied_before(text, unit.start) && !(unit.start > 0 && text[unit.start - 1] == ')') &&
           !tied_after(text, unit.end) && !carries_unit(text, unit) &&
           !(unit.size() == 4 && in_a_range_of_hours(text, unit));
  };
  if (facts == nullptr) return compute();
  UnitFacts::Facts& known = facts->of(unit);
  if (known.lone < 0) known.lone = compute() ? 1 : 0;
  return known.lone > 0;
}

// A lone unit before `unit` (whose first character is a digit): a unit
// written alike right before it, joined to it by `join`, that is a figure
// standing alone. Its span, or an empty one.
Span lone_unit_before(std::string_view text, Span unit, std::string_view join, std::size_t floor,
                      UnitFacts* facts) {
  if (unit.start < unit.size() + join.size() + floor || !join_at(text, unit.start - join.size(), join))
    return {};
  const Span before{unit.start - join.size() - unit.size(), unit.start - join.size()};
  if (!written_alike(text, unit, before.start) || !lone_figure(text, before, facts)) return {};
  return before;
}

// The same after `unit`.
Span lone_unit_after(std::string_view text, Span unit, std::string_view join, UnitFacts* facts) {
  const Span after{unit.end + join.size(), unit.end + join.size() + unit.size()};
  if (after.end > text.size() || !join_at(text, unit.end, join) || !written_alike(text, unit, after.start) ||
      !lone_figure(text, after, facts))
    return {};
  return after;
}

// How many lone units, each written like `unit` and joined to the next by
// `join`, go on the chain before it (`forward`: after it), up to
// kLongestRow. Each unit's count is worked out once: a long row costs as
// many steps as it has units, whatever the number of candidates in it.
std::size_t lone_units_along(std::string_view text, Span unit, std::string_view join, bool forward,
                             UnitFacts* facts) {
  auto next = [&](Span u) {
    return forward ? lone_unit_after(text, u, join, facts) : lone_unit_before(text, u, join, 0, facts);
  };
  const std::size_t j = join.size() == 1 ? 0 : 1;
  auto known = [&](Span u) -> signed char& {
    UnitFacts::Facts& f = facts->of(u);
    return forward ? f.after[j] : f.before[j];
  };
  // chain[k] is the k-th lone unit along from `unit` (chain[0]).
  std::array<Span, kLongestRow + 1> chain{};
  chain[0] = unit;
  std::size_t n = 1, beyond = 0;  // lone units along the chain's last unit
  bool exact = true;              // whether `beyond` is known
  for (;;) {
    const Span last = chain[n - 1];
    if (facts != nullptr && known(last) >= 0) {
      beyond = static_cast<std::size_t>(known(last));
      break;
    }
    if (n == chain.size()) {
      exact = false;
      break;
    }
    const Span u = next(last);
    if (!found(u)) break;
    chain[n++] = u;
  }
  // Kept from the farthest unit to `unit`, so that where two units take one
  // place the nearer, asked next, stays.
  for (std::size_t i = n; facts != nullptr && i-- > 0;) {
    const std::size_t along = n - 1 - i + beyond;
    if (exact || along >= kLongestRow) known(chain[i]) = static_cast<signed char>(std::min(along, kLongestRow));
  }
  return std::min(n - 1 + beyond, kLongestRow);
}




// The start of the unit of `form` after the one ending at `end`, which a
// unit join follows.
std::size_t next_unit_start(const WrittenForm& form, std::size_t end) { return end + form.unit_join.size(); }

// The end of the unit of `form` starting at `start`: the next blank (every
// blank of a value joins its units) or the value's end.
std::size_t unit_end(std::string_view text, const WrittenForm& form, std::size_t start) {
  std::size_t p = start;
  while (p < form.end && text[p] != ' ') ++p;
  return p;
}

// Every unit of `form` is written like its first ("4532 0151 1283 0366",
// not "3456 230123 83603" or "010 1234 5678").
bool units_written_alike(std::string_view text, const WrittenForm& form) {
  const Span first = form.first_unit;
  for (std::size_t p = first.end; p < form.end;) {
    const std::size_t start = next_unit_start(form, p);
    p = unit_end(text, form, start);
    if (p - start != first.size() || !written_alike(text, first, start)) return false;
  }
  return true;
}

// A character of a unit as a value beyond a row may write it: digits,
// joins, an area code's brackets, a "+".
bool unit_character(char c) { return is_ascii_digit(c) || c == '-' || c == '.' || c == '(' || c == ')' || c == '+'; }

bool word_character(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The start of the unit that goes on the chain before the unit starting at
// `start`: one blank away, written of unit characters with a digit, no part
// of a word ("Q4") or a time, and carrying no unit; npos when there is none
// at or after `floor`.
std::size_t unit_start_before(std::string_view text, std::size_t start, std::size_t floor) {
  if (start < floor + 2 || text[start - 1] != ' ') return std::string_view::npos;
  const std::size_t end = start - 1;
  std::size_t s = end;
  bool digit = false;
  for (; s > floor && unit_character(text[s - 1]); --s) digit = digit || is_ascii_digit(text[s - 1]);
  if (!digit || (s > 0 && word_character(text[s - 1])) || tied_before(text, s) || carries_unit(text, Span{s, end}))
    return std::string_view::npos;
  return s;
}

// The end of the unit that goes on the chain after the unit ending at
// `end`, at its last digit; npos when there is none. Letters and marks may
// follow it, as they may follow a value's last digit, but no unit or more
// of a time: beyond a row's end, a figure with a unit stands apart.
std::size_t unit_end_after(std::string_view text, std::size_t end) {
  if (end + 1 >= text.size() || text[end] != ' ') return std::string_view::npos;
  std::size_t e = end + 1;
  while (e < text.size() && unit_character(text[e])) ++e;
  while (e > end + 1 && !is_ascii_digit(text[e - 1])) --e;
  if (e == end + 1 || tied_after(text, e) || carries_unit(text, Span{end + 1, e})) return std::string_view::npos;
  return e;
}

// Among the units after `unit` (a group of digits alone) joined by `join`,
// as many as a value has groups, one is written otherwise. `run` remembers
// the stretch of units written alike that an earlier call saw, so that the
// starts inside one long row are answered without reading it again.
bool unit_written_otherwise_after(std::string_view text, Span unit, std::string_view join, std::size_t max_groups,
                                  AlikeRun* run, UnitFacts* facts) {
  const std::size_t step = unit.size() + join.size();
  const std::size_t in_reach = unit.end + (max_groups - 1) * step;
  // A start inside the stretch read is a unit of it, joined as it is.
  if (run != nullptr && run->unit_size == unit.size() && run->from < unit.start && in_reach <= run->until)
    return false;
  // Read on past the reach, to the reach of the look's last start, while
  // the units are written alike: the starts that follow are then answered
  // from `run`.
  const std::size_t read_to = run != nullptr ? std::max(in_reach, run->look_end + max_groups * step) : in_reach;
  std::size_t p = unit.end;
  while (p < read_to && join_at(text, p, join) && digit_at(text, p + join.size())) {
    // Written alike: as many digits, standing alone.
    const std::size_t start = p + join.size();
    std::size_t end = start;
    while (end < text.size() && is_ascii_digit(text[end]) && end - start <= unit.size()) ++end;
    if (end - start != unit.size() || !lone_figure(text, Span{start, end}, facts)) {
      // A figure with a unit ends the row: no value that begins in the row
      // takes it.
      if (start < in_reach && !(end - start == unit.size() && carries_glued_unit(text, Span{start, end})))
        return true;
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

namespace {

// A mark between items, set off by blanks, at `p`: a hyphen or a slash.
bool spaced_mark_at(std::string_view text, std::size_t p) {
  return p + 2 < text.size() && text[p] == ' ' && (text[p + 1] == '-' || text[p + 1] == '/') && text[p + 2] == ' ';
}

// The digits starting at `start` are the fraction of a time's seconds
// ("113" of "15:57:00.113"), which goes on no further.
bool seconds_fraction_at(std::string_view text, std::size_t start) {
  if (start < 5 || !digit_at(text, start) || text[start - 1] != '.' || digits_before(text, start - 1) != 2)
    return false;
  const std::size_t colon = start - 4;
  return text[colon] == ':' && time_parts_at(text, colon) == 3 &&
         !continues_after(text, start + digits_from(text, start));
}

// The digits starting at `start` are a time's minutes or seconds, or the
// fraction of its seconds.
bool time_part_at(std::string_view text, std::size_t start) {
  return digit_at(text, start) && start >= 2 &&
         ((text[start - 1] == ':' && is_ascii_digit(text[start - 2]) && time_parts_at(text, start - 1) > 0) ||
          seconds_fraction_at(text, start));
}

// The digits ending at `end` are a time's hours or minutes.
bool time_part_until(std::string_view text, std::size_t end) {
  return end + 1 < text.size() && text[end] == ':' && is_ascii_digit(text[end + 1]) && mark_ties(text, end);
}

}  // namespace

bool inside_a_long_row(std::string_view text, Span span, UnitFacts* facts) {
  if (facts == nullptr || !digit_at(text, span.start) || tied_before(text, span.start)) return false;
  // The row goes on past the span's last digit: asked first, as most spans
  // end where their row does.
  std::size_t last = span.end;
  while (last > span.start && !is_ascii_digit(text[last - 1])) --last;
  if (!(digit_at(text, last) || (join_at(text, last, " ") && digit_at(text, last + 1)) ||
        (join_at(text, last, " - ") && digit_at(text, last + 3))))
    return false;
  // ... and holds nothing but digits and joins for as far as a look reaches.
  const std::size_t reach = span.end + kLookInsideReach;
  if (reach > text.size()) return false;
  for (std::size_t p = last; p < reach; ++p)
    if (!is_ascii_digit(text[p]) && text[p] != ' ' && text[p] != '-') return false;
  const Span unit{span.start, span.start + digits_from(text, span.start)};
  if (tied_after(text, unit.end)) return false;
  for (std::string_view join : {std::string_view(" "), std::string_view(" - ")}) {
    if (!join_at(text, unit.end, join) || !digit_at(text, unit.end + join.size())) continue;
    const std::size_t step = unit.size() + join.size();
    UnitFacts::Stretch& known = facts->stretch();
    // A unit of the stretch known: the same length and join, in its place,
    // written like its units.
    const bool in_known = known.join == join.size() && known.size == unit.size() && known.first <= unit.start &&
                          unit.end <= known.end && (unit.start - known.first) % step == 0 &&
                          written_alike(text, Span{known.first, known.first + known.size}, unit.start);
    if (!in_known) {
      if (!lone_figure(text, unit, facts)) return false;
      // A new stretch from `unit`, with the lone units before it, as many
      // as a row that is read.
      known = UnitFacts::Stretch{unit.start, unit.end, unit.size(), join.size()};
      Span first = unit;
      for (std::size_t i = 0; i < kLongestRow; ++i) {
        const Span before = lone_unit_before(text, first, join, 0, facts);
        if (!found(before)) break;
        first = before;
      }
      known.first = first.start;
    }
    // Read on as far as the look reaches, each unit once in the pass.
    for (Span last{known.end - known.size, known.end}; known.end < reach;) {
      last = lone_unit_after(text, last, join, facts);
      if (!found(last)) break;
      known.end = last.end;
    }
    if (known.end >= reach && (known.end - known.first + join.size()) / step > kLongestRow) return true;
  }
  return false;
}

bool reaches_into_another_item(std::string_view text, Span span) {
  for (std::size_t p = span.start; p + 2 < span.end; ++p)
    if (spaced_mark_at(text, p)) return true;
  return time_part_at(text, span.start) || time_part_until(text, span.end) || edge_group_carries_unit(text, span);
}

bool accounts_for(std::string_view text, Span match, std::span<const Span> found) {
  auto overlaps = [&](Span f) { return f.start < match.end && match.start < f.end; };
  if (std::none_of(found.begin(), found.end(), overlaps)) return false;
  auto covered = [&](std::size_t start, std::size_t end) {
    return std::any_of(found.begin(), found.end(), [&](Span f) { return f.start <= start && end <= f.end; });
  };
  // A mark set off by blanks stands in text[from, to).
  auto mark_between = [&](std::size_t from, std::size_t to) {
    for (std::size_t p = from; p + 2 < to; ++p)
      if (spaced_mark_at(text, p)) return true;
    return false;
  };
  const bool found_across_marks =
      std::any_of(found.begin(), found.end(), [&](Span f) { return overlaps(f) && mark_between(f.start, f.end); });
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
    const bool time_part = run_groups <= 2 && text.substr(run_start, run_end - run_start).find(' ') == std::string_view::npos;
    if (first && (figure_with_unit || (time_part && time_part_at(text, run_start)))) return true;
    if (last && (figure_with_unit || (run_groups == 1 && time_part_until(text, run_end)))) return true;
    // Across a mark, unless the values found are written across such marks
    // themselves ("010 - 1234 - 5678").
    return !found_across_marks && (first || mark_between(covered_end, run_start)) &&
           (last || mark_between(run_end, next));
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

bool begins_in_reach(std::string_view text, Span span, bool (*may_begin)(std::string_view first_unit),
                     UnitFacts* facts) {
  // Bytes read around the span: a row that is read, of at most kLongestRow
  // units of which any two make at most a value (so each of at most 20
  // digits and joins), with their joins, reaches no further beyond the
  // candidates, which begin inside the span and end within the look's reach.
  constexpr std::size_t kReadAround = kLongestRow * (20 + 3);
  const std::size_t lo = span.start > kReadAround ? span.start - kReadAround : 0;
  const std::size_t hi = std::min(text.size(), span.end + kLookInsideReach + kReadAround);
  UnitFacts::Begins fresh;
  UnitFacts::Begins& read = facts != nullptr ? facts->begins() : fresh;
  for (std::size_t p = std::max(read.scanned, lo); p < hi; ++p) {
    const bool group_start = is_ascii_digit(text[p]) && (p == 0 || !is_ascii_digit(text[p - 1]));
    if ((group_start || text[p] == '+' || text[p] == '(') && may_begin(text.substr(p, std::min<std::size_t>(4, hi - p))))
      read.latest = p;
  }
  read.scanned = std::max(read.scanned, hi);
  return read.latest != std::string_view::npos && read.latest >= lo;
}

bool reads_on_past(std::string_view text, std::size_t end, std::string_view separators) {
  std::size_t p = end;
  while (p < text.size() && !is_ascii_digit(text[p]) && separators.find(text[p]) != std::string_view::npos) ++p;
  if (p == end || !digit_at(text, p)) return false;
  return !(text[p - 1] == ' ' && carries_glued_unit(text, Span{p, p + digits_from(text, p)}));
}

Span without_leading_time_part(std::string_view text, Span match) {
  Span own = match;
  if (time_part_at(text, own.start)) {
    // The time's part, the fraction of its seconds, then the join after.
    std::size_t p = own.start + digits_from(text, own.start);
    if (p + 1 < own.end && seconds_fraction_at(text, p + 1)) p += 1 + digits_from(text, p + 1);
    while (p < own.end && !is_ascii_digit(text[p])) ++p;
    own.start = p;
  }
  return own.start < own.end ? own : Span{};
}

Span without_trailing_hours(std::string_view text, Span span) {
  Span own = span;
  if (own.start < own.end && time_part_until(text, own.end)) {
    std::size_t p = own.end - digits_before(text, own.end);
    while (p > own.start && !is_ascii_digit(text[p - 1])) --p;
    own.end = p;
  }
  return own.start < own.end ? own : Span{};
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

Reading read_in_place(std::string_view text, Span candidate, std::size_t floor, UnitFacts* facts) {
  Reading reading;
  WrittenForm& form = reading.form;
  if (!read_form(text, candidate, form)) return reading;
  // A bracket before the value is a mark: what stands before it ties
  // nothing to the value ("1.(010-6195-3478)", "2(010-6195-3478)").
  if ((text[form.start] != '(' && tied_before(text, form.start)) || tied_after(text, form.end)) return reading;
  if (form.units >= 2 && holds_range_of_hours(text, Span{form.start, form.end})) return reading;
  const bool alike = form.units >= 2 && units_written_alike(text, form);
  // A unit of four digits at either end that makes a range of hours with a
  // figure across a mark belongs to the range, where the value's units are
  // written like figures ("1640 1140" of "0600 - 1640 1140"), unless a word
  // of its kind labels it.
  reading.beside_range_of_hours = alike && ((!form.marked && in_a_range_of_hours(text, form.first_unit)) ||
                                            in_a_range_of_hours(text, form.last_unit));
  reading.one_value = true;
  reading.window_of_row =
      alike && ((!form.marked && found(lone_unit_before(text, form.first_unit, form.unit_join, floor, facts))) ||
                found(lone_unit_after(text, form.last_unit, form.unit_join, facts)));
  // A figure that carries a unit is no unit of a row ("3500" of "5432 6948
  // 4690 3075 3500원"); after a value's own last group a syllable is an
  // ending ("6467인데").
  if (reading.window_of_row && edge_group_carries_unit(text, Span{form.start, form.end})) reading = Reading{};
  // A currency sign makes the figure after it an amount ("$02 1234 5678").
  if (currency_sign_before(text, form.start)) reading = Reading{};
  // A value that begins at a row's last unit is written across the row's
  // end, where a figure with a unit stands apart ("3453 451129 08127원"
  // after "5190 3863 1668 8581").
  if (reading.one_value && !reading.window_of_row && !form.marked && edge_group_carries_unit(text, Span{form.start, form.end}) &&
      found(lone_unit_before(text, form.first_unit, form.unit_join, floor, facts)))
    reading = Reading{};
  return reading;
}

Row read_row(std::string_view text, const WrittenForm& form, std::size_t floor, UnitFacts* facts) {
  Row row;
  if (form.units < 2 || form.units > kLongestRow) {
    row.too_long = form.units > kLongestRow;
    return row;
  }
  row.window = form.units;
  const std::size_t size = form.first_unit.size(), step = size + form.unit_join.size();
  if (!form.marked) {
    // The lone units before it, none before `floor`.
    const std::size_t start = form.first_unit.start;
    const std::size_t before = std::min(lone_units_along(text, form.first_unit, form.unit_join, false, facts),
                                        start >= floor ? (start - floor) / step : 0);
    if (before + form.units > kLongestRow) {
      row.too_long = true;
      return row;
    }
    for (std::size_t i = before; i > 0; --i) row.units[row.count++] = Span{start - i * step, start - i * step + size};
  }
  // The candidate's own units, split at its unit joins (not the blank after
  // an area code's bracket, which is part of the first).
  row.units[row.count++] = form.first_unit;
  for (std::size_t p = form.first_unit.end; p < form.end;) {
    const std::size_t start = next_unit_start(form, p);
    p = unit_end(text, form, start);
    row.units[row.count++] = Span{start, p};
  }
  const std::size_t after = lone_units_along(text, form.last_unit, form.unit_join, true, facts);
  if (row.count + after > kLongestRow) {
    row.too_long = true;
    return row;
  }
  for (std::size_t i = 1; i <= after; ++i)
    row.units[row.count++] = Span{form.last_unit.start + i * step, form.last_unit.start + i * step + size};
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

bool labelled_by_kind_word(std::string_view text, std::size_t pos, std::span<const std::string_view> words) {
  if (words.empty()) return false;
  const std::size_t limit = pos > kKindWordReach ? pos - kKindWordReach : 0;
  // `word` (lower case) ends at `at`, within reach.
  auto ends_at = [&](std::size_t at, std::string_view word) {
    return at >= limit + word.size() && word_at(text, at - word.size(), word);
  };
  // What may stand between the word and the row, read back from the row:
  // blanks, tabs and the marks ":", "#", ".", "-", "="; "번호", "no",
  // "number"; and a count of one to three digits, with a counter glued to
  // it ("2장").
  static constexpr std::string_view kNumberWords[] = {"번호", "number", "no"};
  static constexpr std::string_view kCounters[] = {"장", "개", "건", "매"};
  // The word, or the word and a particle glued to it ("카드는").
  static constexpr std::string_view kParticles[] = {"는", "은", "이", "가"};
  auto word_ends_at = [&](std::size_t at) {
    // Only the words that end with the byte before `at`.
    if (at == 0) return false;
    const char last = ascii_letter(text[at - 1]) ? static_cast<char>(text[at - 1] | 0x20) : text[at - 1];
    for (std::string_view word : words)
      if (word.back() == last && ends_at(at, word) &&
          !(ascii_letter(word.front()) && at - word.size() > 0 && ascii_letter(text[at - word.size() - 1])))
        return true;
    return false;
  };
  auto labels_at = [&](std::size_t at) {
    if (at == 0 || !context::letter_byte(text[at - 1])) return false;
    if (word_ends_at(at)) return true;
    for (std::string_view particle : kParticles)
      if (ends_at(at, particle) && word_ends_at(at - particle.size())) return true;
    return false;
  };
  std::size_t p = pos;
  for (bool moved = true; moved;) {
    moved = false;
    if (labels_at(p)) return true;
    while (p > limit && std::string_view(" \t:#.-=").find(text[p - 1]) != std::string_view::npos) {
      --p;
      moved = true;
    }
    // A word of the kind may end in "번호" ("대표번호"): asked before it goes.
    if (labels_at(p)) return true;
    for (std::string_view word : kNumberWords)
      if (ends_at(p, word) && !(ascii_letter(word.front()) && p - word.size() > 0 &&
                                ascii_letter(text[p - word.size() - 1]))) {
        p -= word.size();
        moved = true;
        break;
      }
    std::size_t count_end = p;
    for (std::string_view counter : kCounters)
      if (ends_at(count_end, counter)) {
        count_end -= counter.size();
        break;
      }
    const std::size_t digits = digits_before(text, count_end);
    if (digits >= 1 && digits <= 3 && count_end - digits >= limit) {
      p = count_end - digits;
      moved = true;
    }
  }
  return false;
}

RowEnds row_ends(std::string_view text, const Row& row, const RowReading& reading) {
  RowEnds ends;
  const std::size_t n = row.count;
  auto any_judge = [&](Span span) {
    for (ValueJudge judge : reading.values_across_ends)
      if (judge(text, span)) return true;
    return false;
  };
  for (std::size_t b = 0; b < row.beyond_before_count && !ends.value_before; ++b)
    ends.value_before = any_judge(Span{row.beyond_before[b], row.units[0].start - 1});
  for (std::size_t b = 0; b < row.beyond_after_count && !ends.value_after; ++b)
    ends.value_after = any_judge(Span{row.units[n - 1].end + 1, row.beyond_after[b]});
  for (std::size_t k = 1; k <= kMostUnitsAcrossAnEnd && k <= n; ++k) {
    for (std::size_t b = 0; b < row.beyond_before_count; ++b)
      if (any_judge(Span{row.beyond_before[b], row.units[k - 1].end})) {
        ends.across_first |= 1u << k;
        break;
      }
    for (std::size_t b = 0; b < row.beyond_after_count; ++b)
      if (any_judge(Span{row.units[n - k].start, row.beyond_after[b]})) {
        ends.across_last |= 1u << k;
        break;
      }
  }
  return ends;
}

std::array<bool, kLongestRow> accounted_windows(std::string_view text, const Row& row, const RowReading& reading,
                                                const std::array<bool, kLongestRow>& own, const RowEnds* known_ends) {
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
  RowEnds ends;
  auto apply = [&](const RowEnds& e) {
    ends = e;
    other[0] |= e.across_first;
    for (std::size_t k = 1; k <= kMostUnitsAcrossAnEnd && k <= n; ++k)
      if (e.across_last & (1u << k)) other[n - k] |= 1u << k;
  };
  if (known_ends != nullptr) apply(*known_ends);
  // The windows that an account of the row holds, with the pieces known. A
  // value written wholly beyond the row's first or last unit, ending or
  // beginning right beside it, is something else beside its windows too.
  auto accounts = [&] {
    // from_start[i][b]: the units before i are accounted for, with (b = 1)
    // or without a piece other than the kind's windows; to_end[i][b]: the
    // units from i on.
    std::array<std::array<bool, 2>, kLongestRow + 1> from_start{}, to_end{};
    from_start[0][0] = true;
    from_start[0][1] = ends.value_before;
    to_end[n][0] = true;
    to_end[n][1] = ends.value_after;
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t b = 0; b < 2; ++b) {
        if (!from_start[i][b]) continue;
        for (std::size_t k = 1; i + k <= n; ++k) {
          if (pieces[i] & (1u << k)) from_start[i + k][b] = true;
          if (other[i] & (1u << k)) from_start[i + k][1] = true;
        }
      }
    for (std::size_t i = n; i-- > 0;)
      for (std::size_t k = 1; i + k <= n; ++k)
        for (std::size_t b = 0; b < 2; ++b) {
          if (!to_end[i + k][b]) continue;
          if (pieces[i] & (1u << k)) to_end[i][b] = true;
          if (other[i] & (1u << k)) to_end[i][1] = true;
        }
    std::array<bool, kLongestRow> accounted{};
    bool all = true;
    for (std::size_t i = 0; i + w <= n; ++i) {
      if (!own[i]) continue;
      for (std::size_t before = 0; before < 2 && !accounted[i]; ++before)
        for (std::size_t after = 0; after < 2 && !accounted[i]; ++after)
          accounted[i] = from_start[i][before] && to_end[i + w][after] &&
                         (reading.windows_alone_make_values || before == 1 || after == 1);
      all = all && accounted[i];
    }
    return std::pair{accounted, all};
  };
  // More pieces only add accounts: the values at the row's ends, whose
  // checks cost most, are asked for only when some window is not yet
  // accounted for.
  if (known_ends != nullptr) return accounts().first;
  if (auto [accounted, all] = accounts(); all) return accounted;
  apply(row_ends(text, row, reading));
  return accounts().first;
}

bool may_begin_value(std::string_view text, std::size_t start, const ValueForm& value, std::size_t floor,
                     AlikeRun* run, UnitFacts* facts) {
  if (tied_before(text, start)) return false;
  const std::size_t first = digits_from(text, start);
  if (first >= value.bounds.min_digits) return true;  // may be a value of one group
  // A value of several groups: its first join, or an area code's closing
  // bracket, follows this group.
  const std::size_t after_group = start + first;
  if (after_group >= text.size()) return false;
  if (text[after_group] == ')') return shaped_as_area_code(text.substr(start, first));
  // A group joined by a blank, or a hyphen set off by blanks, with a lone
  // unit before it: a value of units written alike that begins here is a
  // window of the row read from its start; only one of units written
  // otherwise may begin here.
  const std::string_view join = join_at(text, after_group, " - ") ? std::string_view(" - ") : std::string_view(" ");
  if (!digit_at(text, after_group + join.size())) return false;
  if (!is_join(text[after_group])) return false;
  if (text[after_group] != ' ') return true;
  const Span unit{start, start + first};
  return !found(lone_unit_before(text, unit, join, floor, facts)) ||
         unit_written_otherwise_after(text, unit, join, value.bounds.max_groups, run, facts);
}

}  // namespace orvik_runtime::privacy::detectors::cut_outs
