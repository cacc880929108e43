#include "sessions/schedule_retry.h"

#include <date/date.h>
#include <date/tz.h>

#include <cmath>
#include <cstdio>

#include "common/sqlite.h"
#include "common/text.h"
#include "sessions/cron.h"

namespace orvik_runtime::sessions {
namespace {

constexpr std::string_view kOutOfRange = "input is out of range";
constexpr std::string_view kImpossible = "no possible date and time matching input";
constexpr std::string_view kInvalid = "input contains invalid characters";
constexpr std::string_view kTooShort = "premature end of input";
constexpr std::string_view kTrailing = "trailing input";

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// White space as SQLite's date and time functions skip it: blank, tab, line
// feed, vertical tab, form feed and carriage return.
bool is_sql_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A left-to-right reader: a missing character is "premature end of input", a
// wrong one "input contains invalid characters".
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  Result<int> digits(size_t n) {
    if (text_.size() - pos_ < n) return fail(std::string(kTooShort));
    int v = 0;
    for (size_t i = 0; i < n; ++i) {
      const char c = text_[pos_ + i];
      if (!is_digit(c)) return fail(std::string(kInvalid));
      v = v * 10 + (c - '0');
    }
    pos_ += n;
    return v;
  }

  Result<void> expect(std::string_view allowed) {
    if (pos_ >= text_.size()) return fail(std::string(kTooShort));
    if (allowed.find(text_[pos_]) == std::string_view::npos) return fail(std::string(kInvalid));
    ++pos_;
    return {};
  }

  bool at_end() const { return pos_ >= text_.size(); }
  size_t pos() const { return pos_; }
  char peek() const { return text_[pos_]; }
  void skip() { ++pos_; }

 private:
  std::string_view text_;
  size_t pos_ = 0;
};

struct WrittenDate {
  int year = 0;
  int month = 0;
  int day = 0;
};

// Reads "YYYY-MM-DD", its fields unchecked.
Result<WrittenDate> read_date(Reader& r) {
  auto year = r.digits(4);
  if (!year) return std::unexpected(year.error());
  if (auto e = r.expect("-"); !e) return std::unexpected(e.error());
  auto month = r.digits(2);
  if (!month) return std::unexpected(month.error());
  if (auto e = r.expect("-"); !e) return std::unexpected(e.error());
  auto day = r.digits(2);
  if (!day) return std::unexpected(day.error());
  return WrittenDate{*year, *month, *day};
}

// Reads the digits of a fraction of a second, after its dot: at least one.
Result<std::string_view> read_fraction(Reader& r, std::string_view text) {
  if (r.at_end()) return fail(std::string(kTooShort));
  if (!is_digit(r.peek())) return fail(std::string(kInvalid));
  const size_t from = r.pos();
  while (!r.at_end() && is_digit(r.peek())) r.skip();
  return text.substr(from, r.pos() - from);
}

// The nanoseconds a fraction's digits name, to the ninth (later ones are
// cut off).
uint32_t nanos_of(std::string_view fraction) {
  uint32_t nanos = 0;
  for (size_t place = 0; place < 9; ++place)
    nanos = nanos * 10 + (place < fraction.size() ? static_cast<uint32_t>(fraction[place] - '0') : 0);
  return nanos;
}

unsigned month_days(int y, int m) {
  return static_cast<unsigned>(
      (date::year{y} / date::month{static_cast<unsigned>(m)} / date::last).day());
}

Result<std::string> format_checked(std::chrono::sys_seconds t) {
  using namespace std::chrono;
  const date::year_month_day ymd{date::floor<date::days>(date::sys_seconds{t.time_since_epoch()})};
  const int y = static_cast<int>(ymd.year());
  if (y < 0 || y > 9999) return fail(std::string(kOutOfRange));
  return format_utc_instant(t);
}

}  // namespace

Result<UtcInstant> parse_utc_timestamp(std::string_view text) {
  Reader r(text);
  const auto written = read_date(r);
  if (!written) return std::unexpected(written.error());
  const auto [year, month, day] = *written;
  if (auto e = r.expect("Tt "); !e) return std::unexpected(e.error());
  auto hour = r.digits(2);
  if (!hour) return std::unexpected(hour.error());
  if (auto e = r.expect(":"); !e) return std::unexpected(e.error());
  auto minute = r.digits(2);
  if (!minute) return std::unexpected(minute.error());
  if (auto e = r.expect(":"); !e) return std::unexpected(e.error());
  auto second = r.digits(2);
  if (!second) return std::unexpected(second.error());

  uint32_t nanos = 0;
  if (!r.at_end() && r.peek() == '.') {
    r.skip();
    const auto fraction = read_fraction(r, text);
    if (!fraction) return std::unexpected(fraction.error());
    nanos = nanos_of(*fraction);
  }

  int offset_seconds = 0;
  if (r.at_end()) return fail(std::string(kTooShort));
  if (r.peek() == 'Z' || r.peek() == 'z') {
    r.skip();
  } else {
    const char sign = r.peek();
    if (sign != '+' && sign != '-') return fail(std::string(kInvalid));
    r.skip();
    auto oh = r.digits(2);
    if (!oh) return std::unexpected(oh.error());
    if (auto e = r.expect(":"); !e) return std::unexpected(e.error());
    auto om = r.digits(2);
    if (!om) return std::unexpected(om.error());
    if (*oh > 23 || *om > 59) return fail(std::string(kOutOfRange));
    offset_seconds = (*oh * 3600 + *om * 60) * (sign == '-' ? -1 : 1);
  }
  if (!r.at_end()) return fail(std::string(kTrailing));

  if (month < 1 || month > 12 || day < 1 || day > 31 || *hour > 23 || *minute > 59 ||
      *second > 60) {
    return fail(std::string(kOutOfRange));
  }
  if (static_cast<unsigned>(day) > month_days(year, month)) return fail(std::string(kImpossible));

  int whole_second = *second;
  if (whole_second == 60) {
    // A leap second has no instant of its own here; it sorts as the very end
    // of second 59 so that it stays after everything else in that minute.
    whole_second = 59;
    nanos = 999'999'999;
  }
  const date::sys_days days{date::year{year} / date::month{static_cast<unsigned>(month)} /
                            date::day{static_cast<unsigned>(day)}};
  UtcInstant out;
  out.seconds = std::chrono::sys_seconds{days.time_since_epoch() + std::chrono::hours{*hour} +
                                         std::chrono::minutes{*minute} +
                                         std::chrono::seconds{whole_second - offset_seconds}};
  out.nanos = nanos;
  return out;
}

std::string format_utc_instant(std::chrono::sys_seconds t) {
  const auto day = date::floor<date::days>(date::sys_seconds{t.time_since_epoch()});
  const date::year_month_day ymd{day};
  const auto tod = t.time_since_epoch() - day.time_since_epoch();
  const long long s = tod.count();
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02u-%02uT%02lld:%02lld:%02lldZ", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), s / 3600,
                (s / 60) % 60, s % 60);
  return buf;
}

Result<std::string> add_seconds(std::string_view rfc3339, int64_t seconds) {
  auto t = parse_utc_timestamp(rfc3339);
  if (!t) return std::unexpected(t.error());
  // Inputs are bounded to years 0000-9999, so only an absurd addend could
  // overflow; refuse it as out of range rather than wrap.
  constexpr int64_t kLimit = int64_t{400'000} * 366 * 86400;
  if (seconds > kLimit || seconds < -kLimit) return fail(std::string(kOutOfRange));
  return format_checked(t->seconds + std::chrono::seconds{seconds});
}

namespace {

// The last instant SQLite reads, 9999-12-31 23:59:59.999, in milliseconds
// of Julian days; the first is Julian day 0 (-4713-11-24 12:00:00 in its
// calendar).
constexpr int64_t kLastJulianDayMs = 464'269'060'799'999;
// 1970-01-01T00:00:00Z in milliseconds of Julian days.
constexpr int64_t kUnixEpochJulianDayMs = 210'866'760'000'000;

// The fields of a time as SQLite's date and time functions read it. A time
// without a date is on 2000-01-01, as SQLite takes it.
struct SqliteTimeFields {
  int year = 2000;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  std::string_view fraction;  // the digits after the point
  int offset_minutes = 0;     // east of UTC
};

// The Julian day of a date's midnight, in milliseconds, as SQLite computes
// it: Meeus's formula in C's integer arithmetic, which truncates toward
// zero. In the years before 0000 whose number is a multiple of 100 but not
// of 400 (-0100, -0200, -0300, -0500, ...), from 1 March to the end of the
// next February, this is one day after the proleptic Gregorian calendar's
// count; SQLite's count is what its readers see, so it is the one used.
// The days of a month run on into the next (SQLite reads 2026-02-30 as
// 2026-03-02).
int64_t sqlite_julian_day_ms(int year, int month, int day) {
  int y = year;
  int m = month;
  if (m <= 2) {
    --y;
    m += 12;
  }
  const int a = y / 100;
  const int b = 2 - a + a / 4;
  const int x1 = 36525 * (y + 4716) / 100;
  const int x2 = 306001 * (m + 1) / 10000;
  // (x1 + x2 + day + b - 1524.5) days.
  return (int64_t{x1} + x2 + day + b) * 86'400'000 - 131'716'800'000;
}

// A fraction of a second as SQLite computes it from its digits: it adds
// them up in a double and divides the sum by a power of ten. After 308
// digits the power of ten is infinite, so the fraction is 0, or no number at
// all (none here) once the sum is infinite too.
std::optional<double> sqlite_fraction(std::string_view digits) {
  double sum = 0.0;
  double scale = 1.0;
  for (const char c : digits) {
    sum = sum * 10.0 + (c - '0');
    scale *= 10.0;
  }
  const double fraction = sum / scale;
  if (std::isnan(fraction)) return std::nullopt;
  return fraction;
}

// Reads "HH:MM", "HH:MM:SS" or "HH:MM:SS.F..." and then the zone and the
// white space after it, to the end of the text: hours 00-24, minutes and
// seconds 00-59; after any white space "Z", "z", an offset of 00:00 to 14:59
// (its colon may be left out when nothing but white space follows), or no
// zone; then only white space.
Result<void> read_sqlite_clock(Reader& r, std::string_view text, SqliteTimeFields& f) {
  auto hour = r.digits(2);
  if (!hour) return std::unexpected(hour.error());
  if (auto e = r.expect(":"); !e) return e;
  auto minute = r.digits(2);
  if (!minute) return std::unexpected(minute.error());
  if (!r.at_end() && r.peek() == ':') {
    r.skip();
    auto second = r.digits(2);
    if (!second) return std::unexpected(second.error());
    f.second = *second;
    if (!r.at_end() && r.peek() == '.') {
      r.skip();
      const auto fraction = read_fraction(r, text);
      if (!fraction) return std::unexpected(fraction.error());
      f.fraction = *fraction;
    }
  }
  f.hour = *hour;
  f.minute = *minute;
  if (f.hour > 24 || f.minute > 59 || f.second > 59) return fail(std::string(kOutOfRange));

  while (!r.at_end() && is_sql_space(r.peek())) r.skip();
  if (r.at_end()) return {};
  const char sign = r.peek();
  if (sign == 'Z' || sign == 'z') {
    r.skip();
  } else if (sign == '+' || sign == '-') {
    r.skip();
    auto hours = r.digits(2);
    if (!hours) return std::unexpected(hours.error());
    // "+0900": four digits that end the zone.
    const std::string_view rest = text.substr(r.pos());
    const bool without_colon =
        rest.size() >= 2 && is_digit(rest[0]) && is_digit(rest[1]) && (rest.size() == 2 || is_sql_space(rest[2]));
    if (!without_colon) {
      if (auto colon = r.expect(":"); !colon) return colon;
    }
    auto minutes = r.digits(2);
    if (!minutes) return std::unexpected(minutes.error());
    if (*hours > 14 || *minutes > 59) return fail(std::string(kOutOfRange));
    f.offset_minutes = (*hours * 60 + *minutes) * (sign == '-' ? -1 : 1);
  } else {
    return fail(std::string(kInvalid));
  }
  while (!r.at_end() && is_sql_space(r.peek())) r.skip();
  if (!r.at_end()) return fail(std::string(kTrailing));
  return {};
}

// A text read as SQLite's date and time functions read it, each text they
// read as a date and time, and nothing else (numbers are left out).
Result<UtcInstant> read_as_sqlite(std::string_view text, const UtcInstant& now) {
  if (names_current_time(text)) return now;
  Reader r(text);
  SqliteTimeFields f;
  if (text.size() > 2 && text[2] == ':') {
    // A time of day alone.
    if (auto clock = read_sqlite_clock(r, text, f); !clock) return std::unexpected(clock.error());
  } else {
    const bool negative_year = !r.at_end() && r.peek() == '-';
    if (negative_year) r.skip();
    const auto written = read_date(r);
    if (!written) return std::unexpected(written.error());
    const auto [year, month, day] = *written;
    if (month < 1 || month > 12 || day < 1 || day > 31) return fail(std::string(kOutOfRange));
    f.year = negative_year ? -year : year;
    f.month = month;
    f.day = day;
    // Between the date and the time, any run of white space and "T"s (none
    // too); a date alone is its midnight.
    while (!r.at_end() && (is_sql_space(r.peek()) || r.peek() == 'T')) r.skip();
    if (!r.at_end()) {
      if (!is_digit(r.peek())) return fail(std::string(kInvalid));
      if (auto clock = read_sqlite_clock(r, text, f); !clock) return std::unexpected(clock.error());
    }
  }

  // SQLite counts no instant outside its Julian days (all of the years
  // before -4713 among them), as it rounds them to the millisecond (half
  // up, so .9995 and more count as the next second).
  const auto fraction = sqlite_fraction(f.fraction);
  if (!fraction) return fail(std::string(kOutOfRange));
  const int64_t minute_ms = sqlite_julian_day_ms(f.year, f.month, f.day) + int64_t{f.hour} * 3'600'000 +
                            int64_t{f.minute} * 60'000 - int64_t{f.offset_minutes} * 60'000;
  const auto second_ms = static_cast<int64_t>((f.second + *fraction) * 1000 + 0.5);
  if (minute_ms + second_ms < 0 || minute_ms + second_ms > kLastJulianDayMs) return fail(std::string(kOutOfRange));

  // The instant keeps the fraction as written, to the nanosecond, unless
  // SQLite makes it 0.
  UtcInstant out;
  out.seconds = std::chrono::sys_seconds{std::chrono::seconds{(minute_ms - kUnixEpochJulianDayMs) / 1000 + f.second}};
  if (*fraction != 0.0) out.nanos = nanos_of(f.fraction);
  return out;
}

// The forms read before SQLite's were: RFC 3339, also without a zone (read
// as UTC) or with an offset without its colon at the end, and a date alone.
// They reach beyond SQLite's ranges: a leap second, offsets up to 23:59, a
// lower-case "t", and instants an offset moves past 9999-12-31.
Result<UtcInstant> read_as_rfc3339(std::string_view text) {
  // A date alone is that day's midnight in UTC.
  constexpr size_t kDate = std::string_view("YYYY-MM-DD").size();
  if (text.size() == kDate) return parse_utc_timestamp(std::string(text) + "T00:00:00Z");
  // The date and time up to the seconds have a fixed width; a fraction may
  // follow, then the zone.
  constexpr size_t kDateTime = std::string_view("YYYY-MM-DDTHH:MM:SS").size();
  if (text.size() < kDateTime) return parse_utc_timestamp(text);
  size_t zone = kDateTime;
  if (zone < text.size() && text[zone] == '.') {
    ++zone;
    while (zone < text.size() && is_digit(text[zone])) ++zone;
  }
  const std::string_view rest = text.substr(zone);
  std::string written(text.substr(0, zone));
  if (rest.empty()) {
    written += 'Z';
  } else if (rest.size() == 5 && (rest[0] == '+' || rest[0] == '-') && is_digit(rest[1]) && is_digit(rest[2]) &&
             is_digit(rest[3]) && is_digit(rest[4])) {
    written += std::string(rest.substr(0, 3)) + ":" + std::string(rest.substr(3));
  } else {
    written += rest;
  }
  return parse_utc_timestamp(written);
}

}  // namespace

bool names_current_time(std::string_view text) { return text.size() == 3 && common::ascii_lower(text) == "now"; }

Result<UtcInstant> parse_written_time(std::string_view text, const UtcInstant& now) {
  auto sqlite_reads = read_as_sqlite(text, now);
  if (sqlite_reads) return sqlite_reads;
  if (auto rfc3339_reads = read_as_rfc3339(text)) return rfc3339_reads;
  return sqlite_reads;
}

Result<std::string> compute_next_run_at(std::string_view cron_expr, std::string_view timezone,
                                        std::string_view after) {
  auto after_t = parse_utc_timestamp(after);
  if (!after_t) return std::unexpected(after_t.error());
  auto schedule = parse_cron(common::trim(cron_expr));
  if (!schedule) return std::unexpected(schedule.error());
  const std::string_view zone_name = common::trim(timezone);
  if (zone_name.empty()) return fail(std::string(kTimezoneRequired));
  const date::time_zone* zone = find_iana_zone(zone_name);
  if (zone == nullptr) return fail(std::string(kUseIanaTimezone));
  // Occurrences fall on whole seconds, so "strictly later than after" is the
  // same as "strictly later than after's whole second".
  const auto next = next_occurrence(*schedule, *zone, after_t->seconds);
  if (!next) return fail(std::string(kNoNextOccurrence));
  return format_utc_instant(*next);
}

// ---------------------------------------------------------------------------
// Failure bookkeeping. Every update is conditional on the lease owner, so a
// worker whose lease was taken over cannot overwrite the new holder's state.

namespace {

Result<void> run_update(sqlite::Database& db, std::string_view sql,
                        const std::vector<std::optional<std::string>>& params) {
  auto st = db.prepare(sql);
  if (!st) return std::unexpected(st.error());
  for (size_t i = 0; i < params.size(); ++i) {
    if (auto b = st->bind(static_cast<int>(i + 1), params[i]); !b) return b;
  }
  return st->run();
}

std::optional<std::string> opt(std::string_view s) { return std::string(s); }

Result<ScheduleRetryState> read_retry_state(sqlite::Database& db, std::string_view id,
                                            std::string_view lease_owner) {
  auto st = db.prepare(
      "SELECT cron_expr, timezone, (run_at IS NOT NULL AND cron_expr IS NULL), "
      "COALESCE(failure_count, 0) FROM schedule_definitions WHERE id = ?1 AND lease_owner = ?2");
  if (!st) return std::unexpected(st.error());
  if (auto b = st->bind_all(std::string(id), std::string(lease_owner)); !b) {
    return std::unexpected(b.error());
  }
  auto row = st->step();
  if (!row) return std::unexpected(row.error());
  if (!*row) return fail("Query returned no rows");
  ScheduleRetryState state;
  state.cron_expr = st->column_optional_text(0);
  state.timezone = st->column_text(1);
  state.one_shot = st->column_int64(2) != 0;
  state.failure_count = st->column_int64(3);
  return state;
}

bool has_usable_expression(const std::optional<std::string>& cron_expr) {
  return cron_expr.has_value() && !common::is_blank(*cron_expr);
}

}  // namespace

Result<void> mark_unschedulable(sqlite::Database& db, std::string_view schedule_id,
                                std::string_view now, std::string_view lease_owner,
                                std::string_view last_error) {
  return run_update(db,
                    "UPDATE schedule_definitions SET last_error = ?1, last_run_at = ?2, "
                    "updated_at = ?2, next_run_at = NULL, failure_count = 0, backoff_until = NULL, "
                    "lease_owner = NULL, lease_until = NULL WHERE id = ?3 AND lease_owner = ?4",
                    {opt(last_error), opt(now), opt(schedule_id), opt(lease_owner)});
}

Result<void> mark_retryable_failure(sqlite::Database& db, std::string_view schedule_id,
                                    std::string_view now, std::string_view lease_owner,
                                    std::string_view error, int64_t new_failure_count,
                                    std::string_view backoff_until) {
  auto st = db.prepare(
      "UPDATE schedule_definitions SET last_error = ?1, backoff_until = ?2, last_run_at = ?3, "
      "updated_at = ?3, failure_count = ?4, lease_owner = NULL, lease_until = NULL "
      "WHERE id = ?5 AND lease_owner = ?6");
  if (!st) return std::unexpected(st.error());
  if (auto b = st->bind_all(std::string(error), std::string(backoff_until), std::string(now),
                            new_failure_count, std::string(schedule_id), std::string(lease_owner));
      !b) {
    return b;
  }
  return st->run();
}

Result<void> mark_capped_failure(sqlite::Database& db, std::string_view schedule_id,
                                 std::string_view now, std::string_view lease_owner,
                                 std::string_view error, const ScheduleRetryState& state) {
  std::optional<std::string> next;
  if (has_usable_expression(state.cron_expr)) {
    auto n = compute_next_run_at(common::trim(*state.cron_expr), state.timezone, now);
    if (!n) return std::unexpected(n.error());
    next = std::move(*n);
  }
  return run_update(db,
                    "UPDATE schedule_definitions SET last_error = ?1, last_run_at = ?2, "
                    "updated_at = ?2, next_run_at = ?3, failure_count = 0, backoff_until = NULL, "
                    "lease_owner = NULL, lease_until = NULL WHERE id = ?4 AND lease_owner = ?5",
                    {opt(error), opt(now), next, opt(schedule_id), opt(lease_owner)});
}

Result<void> mark_schedule_failure(sqlite::Database& db, std::string_view schedule_id,
                                   std::string_view now, std::string_view lease_owner,
                                   std::string_view error) {
  auto state = read_retry_state(db, schedule_id, lease_owner);
  if (!state) return std::unexpected(state.error());

  if (state->one_shot) {
    return run_update(db,
                      "UPDATE schedule_definitions SET last_error = ?1, last_run_at = ?2, "
                      "updated_at = ?2, enabled = 0, next_run_at = NULL, failure_count = 0, "
                      "backoff_until = NULL, lease_owner = NULL, lease_until = NULL "
                      "WHERE id = ?3 AND lease_owner = ?4",
                      {opt(error), opt(now), opt(schedule_id), opt(lease_owner)});
  }

  // The now text must be sound before anything is written on its basis.
  if (auto n = parse_utc_timestamp(now); !n) return std::unexpected(n.error());

  // Evaluate the schedule's own expression once, up front: a broken
  // expression or zone must not leave the schedule leased and due again with
  // the same next run, which would re-run its goal every lease period.
  std::optional<std::string> next;
  if (has_usable_expression(state->cron_expr)) {
    auto n = compute_next_run_at(common::trim(*state->cron_expr), state->timezone, now);
    if (!n) {
      if (auto w = mark_unschedulable(db, schedule_id, now, lease_owner, n.error()); !w) return w;
      return std::unexpected(n.error());
    }
    next = std::move(*n);
  }

  const int64_t count = state->failure_count;
  if (count < 0 || count > 2) {
    return mark_capped_failure(db, schedule_id, now, lease_owner, error, *state);
  }
  auto backoff_end = add_seconds(now, kRetryBackoffSeconds[count]);
  if (!backoff_end) return std::unexpected(backoff_end.error());
  if (!next) {
    return mark_retryable_failure(db, schedule_id, now, lease_owner, error, count + 1,
                                  *backoff_end);
  }
  auto next_t = parse_utc_timestamp(*next);
  if (!next_t) return std::unexpected(next_t.error());
  auto backoff_t = parse_utc_timestamp(*backoff_end);
  if (!backoff_t) return std::unexpected(backoff_t.error());
  if (*backoff_t < *next_t) {
    return mark_retryable_failure(db, schedule_id, now, lease_owner, error, count + 1,
                                  *backoff_end);
  }
  return mark_capped_failure(db, schedule_id, now, lease_owner, error, *state);
}

}  // namespace orvik_runtime::sessions
