#include "sessions/cron.h"

#include <array>
#include <date/date.h>
#include <date/tz.h>

#include <exception>
#include <string>
#include <vector>

#include "common/text.h"
#include "sessions/cron_zone.h"

namespace orvik_runtime::sessions {

// The dialect, field by field and rule by rule:
//
//   field          values            names
//   seconds        0-59
//   minutes        0-59
//   hours          0-23
//   day of month   1-31                                   also "?"
//   month          1-12              JAN-DEC              
//   day of week    1-7, Sunday = 1   SUN-SAT              also "?"
//   year           1970-2099         (optional 7th field; absent = every year)
//
// - Exactly 6 or 7 fields separated by spaces or tabs. A 5-field expression
//   (no seconds) is refused rather than guessed at.
// - A field is a comma-separated list of items; an item is "*", a value, a
//   range "a-b", each optionally followed by "/step": "*/n" steps from the
//   field's minimum, "a/n" from a to the field's maximum, "a-b/n" within the
//   range.
// - Month and weekday names are the three-letter English abbreviations in any
//   letter case, and may stand wherever a number may (MON-FRI, jan,jul).
// - "?" means "any" and is allowed only alone, and only in the two day fields.
// - When both day fields are restricted, a day must match both (AND). With
//   "*" or "?" in one of them this is the same as matching the other alone.
// - Refused: a value outside the field's range, a reversed range (5-2, also
//   FRI-MON), a step of 0 or a step larger than the number of values in the
//   field, empty list items, and every other character (no L, W, # or 5-field
//   shorthands).
// - Shorthands, any letter case, stand for the whole expression:
//   @yearly = "0 0 0 1 1 *", @monthly = "0 0 0 1 * *",
//   @weekly = "0 0 0 * * 1" (Sunday), @daily = "0 0 0 * * *",
//   @hourly = "0 0 * * * *".
// - The search for a next match never goes past the end of 2099 (the last year
//   the year field accepts), so an expression that cannot match again, such
//   as "0 0 0 30 2 *", ends after a bounded walk over the remaining years.

namespace {

constexpr std::string_view kPrefix = "Invalid cron expression: ";

struct FieldSpec {
  const char* label;
  int min;
  int max;
  const std::array<std::string_view, 12>* names;  // value = index + min
  bool question_allowed;
};

constexpr std::array<std::string_view, 12> kMonthNames = {
    "JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
constexpr std::array<std::string_view, 12> kDayNames = {"SUN", "MON", "TUE", "WED",
                                                        "THU", "FRI", "SAT"};

constexpr FieldSpec kFields[7] = {
    {"seconds", 0, 59, nullptr, false},
    {"minutes", 0, 59, nullptr, false},
    {"hours", 0, 23, nullptr, false},
    {"day-of-month", 1, 31, nullptr, true},
    {"month", 1, 12, &kMonthNames, false},
    {"day-of-week", 1, 7, &kDayNames, true},
    {"year", kCronFirstYear, kCronLastYear, nullptr, false},
};

std::unexpected<std::string> field_error(const FieldSpec& spec, const std::string& detail) {
  return fail(std::string(kPrefix) + spec.label + " field: " + detail);
}

// Reads a number or a name. Numbers longer than 4 digits are out of every
// range, which keeps the conversion free of overflow.
Result<int> parse_value(const FieldSpec& spec, std::string_view text) {
  if (text.empty()) return field_error(spec, "missing value");
  bool digits = true;
  for (char c : text) digits = digits && c >= '0' && c <= '9';
  if (digits) {
    if (text.size() > 4) {
      return field_error(spec, "value " + std::string(text) + " is out of range " +
                                   std::to_string(spec.min) + "-" + std::to_string(spec.max));
    }
    int v = 0;
    for (char c : text) v = v * 10 + (c - '0');
    if (v < spec.min || v > spec.max) {
      return field_error(spec, "value " + std::to_string(v) + " is out of range " +
                                   std::to_string(spec.min) + "-" + std::to_string(spec.max));
    }
    return v;
  }
  if (spec.names != nullptr) {
    for (size_t i = 0; i < spec.names->size(); ++i) {
      const auto name = (*spec.names)[i];
      if (!name.empty() && common::equals_ignore_ascii_case(text, name)) {
        return static_cast<int>(i) + spec.min;
      }
    }
  }
  return field_error(spec, "invalid value '" + std::string(text) + "'");
}

// Parses one field into a list of allowed values (true at index value - min).
Result<std::vector<bool>> parse_field(const FieldSpec& spec, std::string_view text) {
  const int count = spec.max - spec.min + 1;
  std::vector<bool> allowed(static_cast<size_t>(count), false);
  if (text == "?") {
    if (!spec.question_allowed) {
      return field_error(spec, "'?' is only allowed in the day-of-month and day-of-week fields");
    }
    allowed.assign(allowed.size(), true);
    return allowed;
  }
  size_t start = 0;
  while (true) {
    const size_t comma = text.find(',', start);
    const std::string_view item =
        text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    if (item.empty()) return field_error(spec, "empty list item in '" + std::string(text) + "'");
    if (item.find('?') != std::string_view::npos) {
      return field_error(spec, "'?' is only allowed alone in the day-of-month and day-of-week fields");
    }

    std::string_view range = item;
    int step = 1;
    bool has_step = false;
    if (const size_t slash = item.find('/'); slash != std::string_view::npos) {
      range = item.substr(0, slash);
      const std::string_view step_text = item.substr(slash + 1);
      bool digits = !step_text.empty() && step_text.size() <= 4;
      for (char c : step_text) digits = digits && c >= '0' && c <= '9';
      if (!digits) return field_error(spec, "invalid step in '" + std::string(item) + "'");
      step = std::stoi(std::string(step_text));
      if (step < 1 || step > count) {
        return field_error(spec, "step " + std::to_string(step) + " must be between 1 and " +
                                     std::to_string(count));
      }
      has_step = true;
    }

    int lo = 0;
    int hi = 0;
    if (range == "*") {
      lo = spec.min;
      hi = spec.max;
    } else if (const size_t dash = range.find('-'); dash != std::string_view::npos) {
      auto a = parse_value(spec, range.substr(0, dash));
      if (!a) return std::unexpected(a.error());
      auto b = parse_value(spec, range.substr(dash + 1));
      if (!b) return std::unexpected(b.error());
      if (*a > *b) return field_error(spec, "reversed range '" + std::string(range) + "'");
      lo = *a;
      hi = *b;
    } else {
      auto v = parse_value(spec, range);
      if (!v) return std::unexpected(v.error());
      lo = *v;
      hi = has_step ? spec.max : *v;
    }
    for (int v = lo; v <= hi; v += step) allowed[static_cast<size_t>(v - spec.min)] = true;

    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return allowed;
}

template <size_t N>
void copy_bits(const std::vector<bool>& allowed, int offset, std::bitset<N>& out) {
  for (size_t i = 0; i < allowed.size(); ++i) {
    if (allowed[i]) out.set(i + static_cast<size_t>(offset));
  }
}

std::string_view expand_shorthand(std::string_view name, bool& known) {
  known = true;
  if (common::equals_ignore_ascii_case(name, "@yearly")) return "0 0 0 1 1 *";
  if (common::equals_ignore_ascii_case(name, "@monthly")) return "0 0 0 1 * *";
  if (common::equals_ignore_ascii_case(name, "@weekly")) return "0 0 0 * * 1";
  if (common::equals_ignore_ascii_case(name, "@daily")) return "0 0 0 * * *";
  if (common::equals_ignore_ascii_case(name, "@hourly")) return "0 0 * * * *";
  known = false;
  return {};
}

// Smallest set index >= from, or N when none.
template <size_t N>
size_t next_set(const std::bitset<N>& bits, size_t from) {
  for (size_t i = from; i < N; ++i) {
    if (bits.test(i)) return i;
  }
  return N;
}

unsigned days_in_month(int y, unsigned m) {
  static constexpr unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (m == 2) {
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return leap ? 29 : 28;
  }
  return kDays[m - 1];
}

}  // namespace

bool CronSchedule::matches_day(int year, unsigned month, unsigned day) const {
  if (year < kCronFirstYear || year > kCronLastYear) return false;
  if (!years.test(static_cast<size_t>(year - kCronFirstYear)) || !months.test(month) ||
      !days_of_month.test(day)) {
    return false;
  }
  const date::sys_days d{date::year{year} / date::month{month} / date::day{day}};
  const unsigned dow = date::weekday{d}.c_encoding() + 1;  // Sunday = 1
  return days_of_week.test(dow);
}

Result<CronSchedule> parse_cron(std::string_view expression) {
  std::string_view text = common::trim(expression);
  if (text.empty()) return fail(std::string(kPrefix) + "empty expression");
  if (text.front() == '@') {
    bool known = false;
    const auto expanded = expand_shorthand(text, known);
    if (!known) return fail(std::string(kPrefix) + "unknown shorthand '" + std::string(text) + "'");
    text = expanded;
  }

  std::vector<std::string_view> fields;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    if (i >= text.size()) break;
    size_t j = i;
    while (j < text.size() && text[j] != ' ' && text[j] != '\t') ++j;
    fields.push_back(text.substr(i, j - i));
    i = j;
  }
  if (fields.size() != 6 && fields.size() != 7) {
    return fail(std::string(kPrefix) + "expected 6 or 7 fields (seconds first), found " +
                std::to_string(fields.size()));
  }

  CronSchedule out;
  for (size_t f = 0; f < fields.size(); ++f) {
    auto allowed = parse_field(kFields[f], fields[f]);
    if (!allowed) return std::unexpected(allowed.error());
    switch (f) {
      case 0: copy_bits(*allowed, 0, out.seconds); break;
      case 1: copy_bits(*allowed, 0, out.minutes); break;
      case 2: copy_bits(*allowed, 0, out.hours); break;
      case 3: copy_bits(*allowed, 1, out.days_of_month); break;
      case 4: copy_bits(*allowed, 1, out.months); break;
      case 5: copy_bits(*allowed, 1, out.days_of_week); break;
      case 6: copy_bits(*allowed, 0, out.years); break;
    }
  }
  if (fields.size() == 6) out.years.set();
  return out;
}

std::optional<LocalSeconds> next_local_match(const CronSchedule& s, LocalSeconds after) {
  using namespace std::chrono;
  const LocalSeconds start = after + seconds{1};
  const auto day_count = floor<days>(start.time_since_epoch());
  const date::year_month_day ymd{date::sys_days{day_count}};
  const auto tod = start.time_since_epoch() - day_count;
  int y = static_cast<int>(ymd.year());
  unsigned mo = static_cast<unsigned>(ymd.month());
  unsigned d = static_cast<unsigned>(ymd.day());
  int h = static_cast<int>(duration_cast<hours>(tod).count());
  int mi = static_cast<int>(duration_cast<minutes>(tod).count() % 60);
  int sec = static_cast<int>(tod.count() % 60);

  if (y < kCronFirstYear) {
    y = kCronFirstYear;
    mo = 1;
    d = 1;
    h = mi = sec = 0;
  }

  // Each pass either returns, or moves the candidate forward to the first
  // time that the failing field allows (resetting the smaller fields), so the
  // walk is bounded by the number of days up to the last year.
  auto next_day = [&] {
    ++d;
    h = mi = sec = 0;
  };
  while (true) {
    // Carries from one unit to the next.
    if (sec >= 60) { sec = 0; ++mi; }
    if (mi >= 60) { mi = 0; ++h; }
    if (h >= 24) { h = 0; ++d; }
    if (mo <= 12 && d > days_in_month(y, mo)) { d = 1; ++mo; }
    if (mo > 12) { mo = 1; ++y; }
    if (y > kCronLastYear) return std::nullopt;

    const size_t yi = static_cast<size_t>(y - kCronFirstYear);
    if (!s.years.test(yi)) {
      const size_t ny = next_set(s.years, yi + 1);
      if (ny >= s.years.size()) return std::nullopt;
      y = kCronFirstYear + static_cast<int>(ny);
      mo = 1;
      d = 1;
      h = mi = sec = 0;
      continue;
    }
    if (!s.months.test(mo)) {
      const size_t nm = next_set(s.months, mo + 1);
      if (nm > 12) {
        ++y;
        mo = 1;
      } else {
        mo = static_cast<unsigned>(nm);
      }
      d = 1;
      h = mi = sec = 0;
      continue;
    }
    if (!s.days_of_month.test(d)) {
      const size_t nd = next_set(s.days_of_month, d + 1);
      if (nd > days_in_month(y, mo)) {
        d = 1;
        ++mo;
      } else {
        d = static_cast<unsigned>(nd);
      }
      h = mi = sec = 0;
      continue;
    }
    if (!s.matches_day(y, mo, d)) {
      next_day();
      continue;
    }
    if (!s.hours.test(static_cast<size_t>(h))) {
      const size_t nh = next_set(s.hours, static_cast<size_t>(h) + 1);
      if (nh >= 24) {
        next_day();
      } else {
        h = static_cast<int>(nh);
        mi = sec = 0;
      }
      continue;
    }
    if (!s.minutes.test(static_cast<size_t>(mi))) {
      const size_t nmi = next_set(s.minutes, static_cast<size_t>(mi) + 1);
      if (nmi >= 60) {
        ++h;
        mi = sec = 0;
      } else {
        mi = static_cast<int>(nmi);
        sec = 0;
      }
      continue;
    }
    if (!s.seconds.test(static_cast<size_t>(sec))) {
      const size_t ns = next_set(s.seconds, static_cast<size_t>(sec) + 1);
      if (ns >= 60) {
        ++mi;
        sec = 0;
      } else {
        sec = static_cast<int>(ns);
      }
      continue;
    }
    const date::sys_days day{date::year{y} / date::month{mo} / date::day{d}};
    return LocalSeconds{day.time_since_epoch() + hours{h} + minutes{mi} + seconds{sec}};
  }
}

const date::time_zone* find_iana_zone(std::string_view name) {
  if (name.empty() || name.size() > 64 || name.front() == '/' || name.back() == '/') return nullptr;
  for (size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                    c == '_' || c == '-' || c == '+' || c == '/';
    if (!ok) return nullptr;
    if (c == '/' && name[i + 1] == '/') return nullptr;
  }
  // Files of the zone folder that are not zone names, and the duplicate trees
  // of the same zones.
  if (name == "localtime" || name == "posixrules" || name.starts_with("posix/") ||
      name.starts_with("right/")) {
    return nullptr;
  }
  try {
    return date::locate_zone(name);
  } catch (const std::exception&) {
    return nullptr;
  }
}

std::optional<std::chrono::sys_seconds> next_occurrence(const CronSchedule& schedule,
                                                        const date::time_zone& zone,
                                                        std::chrono::sys_seconds after) {
  using namespace std::chrono;
  const auto& offsets = detail::ZoneOffsets::for_zone(zone);
  const auto here = offsets.span_at(after);
  LocalSeconds cursor{after.time_since_epoch() + here.offset};

  // After a fall-back change, during the second pass through the repeated
  // local times, every one of them has already fired on its first pass: start
  // the search at the end of the repeated span.
  if (here.begin > sys_seconds::min() + seconds{1}) {
    const auto before = offsets.span_at(here.begin - seconds{1});
    if (before.offset > here.offset && after < here.begin + (before.offset - here.offset)) {
      cursor = LocalSeconds{here.begin.time_since_epoch() + before.offset - seconds{1}};
    }
  }

  while (true) {
    const auto match = next_local_match(schedule, cursor);
    if (!match) return std::nullopt;
    // Unique: that instant; repeated: the earlier one; skipped: the first
    // instant after the gap.
    const auto at = offsets.resolve(match->time_since_epoch()).first;
    if (at > after) return at;
    cursor = *match;
  }
}

}  // namespace orvik_runtime::sessions
