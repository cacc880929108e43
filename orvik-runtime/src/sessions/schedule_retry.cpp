#include "sessions/schedule_retry.h"

#include <date/date.h>
#include <date/tz.h>

#include <cstdio>
#include <initializer_list>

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
  auto year = r.digits(4);
  if (!year) return std::unexpected(year.error());
  if (auto e = r.expect("-"); !e) return std::unexpected(e.error());
  auto month = r.digits(2);
  if (!month) return std::unexpected(month.error());
  if (auto e = r.expect("-"); !e) return std::unexpected(e.error());
  auto day = r.digits(2);
  if (!day) return std::unexpected(day.error());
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
    if (r.at_end()) return fail(std::string(kTooShort));
    if (!is_digit(r.peek())) return fail(std::string(kInvalid));
    int place = 0;
    while (!r.at_end() && is_digit(r.peek())) {
      if (place < 9) {
        nanos = nanos * 10 + static_cast<uint32_t>(r.peek() - '0');
        ++place;
      }
      r.skip();
    }
    for (; place < 9; ++place) nanos *= 10;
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

  if (*month < 1 || *month > 12 || *day < 1 || *day > 31 || *hour > 23 || *minute > 59 ||
      *second > 60) {
    return fail(std::string(kOutOfRange));
  }
  if (static_cast<unsigned>(*day) > month_days(*year, *month)) return fail(std::string(kImpossible));

  int whole_second = *second;
  if (whole_second == 60) {
    // A leap second has no instant of its own here; it sorts as the very end
    // of second 59 so that it stays after everything else in that minute.
    whole_second = 59;
    nanos = 999'999'999;
  }
  const date::sys_days days{date::year{*year} / date::month{static_cast<unsigned>(*month)} /
                            date::day{static_cast<unsigned>(*day)}};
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

Result<UtcInstant> parse_written_time(std::string_view text) {
  // Read as SQLite's date and time functions read a time, into the RFC 3339
  // form that parse_utc_timestamp then reads (with its ranges and texts).
  Reader r(text);
  // "YYYY-MM-DD", "HH:MM": digit counts, and "-" or ":" between them.
  const auto fields = [&r](std::string_view between, std::initializer_list<size_t> counts) -> Result<void> {
    bool first = true;
    for (const size_t count : counts) {
      if (!first) {
        if (auto e = r.expect(between); !e) return e;
      }
      first = false;
      if (auto d = r.digits(count); !d) return std::unexpected(d.error());
    }
    return {};
  };
  if (auto d = fields("-", {4, 2, 2}); !d) return std::unexpected(d.error());
  const std::string date(text.substr(0, r.pos()));
  // Between the date and the time, any run of blanks and "T"s (none too).
  while (!r.at_end() && (is_sql_space(r.peek()) || r.peek() == 'T' || r.peek() == 't')) r.skip();
  // A date alone is that day's midnight in UTC.
  if (r.at_end()) return parse_utc_timestamp(date + "T00:00:00Z");

  // Hours and minutes; the seconds, with a fraction, when given.
  if (!is_digit(r.peek())) return fail(std::string(kInvalid));
  const size_t clock_start = r.pos();
  if (auto hm = fields(":", {2, 2}); !hm) return std::unexpected(hm.error());
  std::string clock;
  if (!r.at_end() && r.peek() == ':') {
    r.skip();
    if (auto seconds = r.digits(2); !seconds) return std::unexpected(seconds.error());
    if (!r.at_end() && r.peek() == '.') {
      r.skip();
      if (r.at_end()) return fail(std::string(kTooShort));
      if (!is_digit(r.peek())) return fail(std::string(kInvalid));
      while (!r.at_end() && is_digit(r.peek())) r.skip();
    }
    clock = text.substr(clock_start, r.pos() - clock_start);
  } else {
    clock = std::string(text.substr(clock_start, r.pos() - clock_start)) + ":00";
  }

  // After any blanks: "Z", an offset (its colon may be left out), or no
  // zone at all (UTC); then nothing but blanks.
  while (!r.at_end() && is_sql_space(r.peek())) r.skip();
  std::string zone = "Z";
  if (!r.at_end()) {
    const char sign = r.peek();
    if (sign == 'Z' || sign == 'z') {
      r.skip();
    } else if (sign == '+' || sign == '-') {
      r.skip();
      const size_t hours_at = r.pos();
      if (auto hours = r.digits(2); !hours) return std::unexpected(hours.error());
      // "+0900": four digits that end the zone.
      const std::string_view rest = text.substr(r.pos());
      const bool without_colon =
          rest.size() >= 2 && is_digit(rest[0]) && is_digit(rest[1]) && (rest.size() == 2 || is_sql_space(rest[2]));
      if (!without_colon) {
        if (auto colon = r.expect(":"); !colon) return std::unexpected(colon.error());
      }
      const size_t minutes_at = r.pos();
      if (auto minutes = r.digits(2); !minutes) return std::unexpected(minutes.error());
      zone = std::string(1, sign) + std::string(text.substr(hours_at, 2)) + ":" + std::string(text.substr(minutes_at, 2));
    } else {
      return fail(std::string(kInvalid));
    }
    while (!r.at_end() && is_sql_space(r.peek())) r.skip();
    if (!r.at_end()) return fail(std::string(kTrailing));
  }
  return parse_utc_timestamp(date + "T" + clock + zone);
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
