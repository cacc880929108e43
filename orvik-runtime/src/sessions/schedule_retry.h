// Schedule time arithmetic and the bookkeeping after a failed scheduled run.
//
// Every time this module writes is RFC 3339 in UTC with whole seconds and "Z"
// (2025-01-02T03:04:05Z). The lease and back-off times, which only workers
// write, are compared as text, which is correct because they have this one
// form; `next_run_at`, which another client may write in any form
// parse_written_time reads, is compared as the instant it names. Input times
// may carry any offset and a fraction of a second.
//
// After a failure a recurring schedule is retried 300, 900 and then 3600
// seconds later, unless its next regular occurrence comes first (a tie counts
// as "first"); after three retries in a row it waits for its next occurrence.
// A one-time schedule is switched off. Every outcome releases the lease, and
// every write applies only while the caller still holds the lease.
#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/result.h"

namespace orvik_runtime::common::sqlite {
class Database;
}

namespace orvik_runtime::sessions {

namespace sqlite = orvik_runtime::common::sqlite;

// Texts of compute_next_run_at.
inline constexpr std::string_view kTimezoneRequired = "timezone is required";
inline constexpr std::string_view kUseIanaTimezone = "Use an IANA timezone, e.g. Asia/Seoul.";
inline constexpr std::string_view kNoNextOccurrence = "No next schedule occurrence";

// Back-off after the 1st, 2nd and 3rd failure in a row.
inline constexpr int64_t kRetryBackoffSeconds[3] = {300, 900, 3600};

// An instant read from RFC 3339 text: whole seconds since the epoch in UTC and
// the fraction. Ordered as an instant (seconds, then fraction).
struct UtcInstant {
  std::chrono::sys_seconds seconds{};
  uint32_t nanos = 0;
  auto operator<=>(const UtcInstant&) const = default;
};

// Reads RFC 3339 ("2025-01-02T03:04:05.5+09:00"; "T", "t" or a space between
// date and time; "Z", "z" or an offset). Years 0000-9999. A second of 60 (a
// leap second) is read as the last instant of second 59. Failure texts:
// "input is out of range" (a field outside its range), "no possible date and
// time matching input" (a day the month does not have), "input contains
// invalid characters", "premature end of input", "trailing input".
Result<UtcInstant> parse_utc_timestamp(std::string_view text);

// Reads a time as another client of the store may write one: every text
// that SQLite's date and time functions read as a date and time, as the
// instant they read, and besides them RFC 3339 as parse_utc_timestamp reads
// it, also without a zone (UTC) or with an offset without its colon.
//
// SQLite's forms: YYYY-MM-DD, with "-" before it for a negative year,
// months 01-12 and days 01-31 (a day past the month's end runs on into the
// next month: 2026-02-30 is 2026-03-02); then any run of white space and
// "T"s, or nothing, and a time, or nothing (the date's midnight). A time
// alone ("04:31") is on 2000-01-01. A time is HH:MM, hours 00-24 (24:30 is
// 00:30 of the next day), then ":SS" (00-59) and a fraction, each optional;
// then, after any white space, "Z", "z", an offset of 00:00 to 14:59 or no
// zone (UTC); then only white space. "now" in any letter case, nothing
// around it, is `now`. Dates are counted as SQLite counts them (in parts of
// some years before 0000, a day after the proleptic Gregorian calendar),
// from -4713-11-24 12:00:00Z to 9999-12-31 23:59:59.999Z. White space is
// blank, tab, line feed, vertical tab, form feed and carriage return. An
// offset may also be written without its colon ("+0900"), which SQLite does
// not read.
//
// The instant keeps the fraction as written, to the nanosecond; SQLite
// rounds it to the millisecond (.9995 and more to the next second), and its
// last instant is checked after that rounding, as SQLite checks it. After
// 308 digits SQLite's fraction is 0, or no number (refused) once the digits'
// sum is too large for a double.
// RFC 3339 reaches beyond SQLite's ranges: a second of 60, a lower-case
// "t", offsets up to 23:59, instants that an offset moves past 9999-12-31.
//
// Numbers (Julian days, Unix seconds), which SQLite's functions read too,
// name no time here, nor does a text with a NUL byte (SQLite's functions
// stop reading at it; SQLite leaves undefined what comes of such a text).
// Fails with parse_utc_timestamp's texts.
Result<UtcInstant> parse_written_time(std::string_view text, const UtcInstant& now);

// Whether `text` is SQLite's word for the current time: "now" in any letter
// case, nothing around it.
bool names_current_time(std::string_view text);

// "YYYY-MM-DDTHH:MM:SSZ"; the fraction is dropped.
std::string format_utc_instant(std::chrono::sys_seconds t);

// Adds whole seconds to an RFC 3339 time and returns it in UTC with "Z"; a
// fraction of a second in the input is dropped. Fails with the parse text,
// or "input is out of range" when the result leaves years 0000-9999.
Result<std::string> add_seconds(std::string_view rfc3339, int64_t seconds);

// The first occurrence of `cron_expr` strictly later than `after`, evaluated in
// the local time of `timezone`, as UTC text with "Z". Checks in this order:
// the after text (parse texts), the expression (the cron parser's texts), the
// zone name ("timezone is required" when blank, "Use an IANA timezone, e.g.
// Asia/Seoul." when not an IANA name), then "No next schedule occurrence".
Result<std::string> compute_next_run_at(std::string_view cron_expr, std::string_view timezone,
                                        std::string_view after);

// What mark_schedule_failure reads of the leased schedule.
struct ScheduleRetryState {
  std::optional<std::string> cron_expr;
  std::string timezone;
  bool one_shot = false;
  int64_t failure_count = 0;
};

// Records a failed run of a leased schedule (see the module comment). Fails
// with "Query returned no rows" when no schedule has this id and lease owner
// (lease lost, or schedule deleted); nothing is written then.
//
// A recurring schedule whose expression or time zone cannot be evaluated (or
// that has no occurrence left) is not left leased to run again and again: the
// evaluation error is kept in `last_error`, the lease and back-off are
// released, the count is reset and the next run is cleared (it waits until
// someone fixes it), and the evaluation error is returned. The run's own error
// stays in its schedule run.
Result<void> mark_schedule_failure(sqlite::Database& db, std::string_view schedule_id,
                                   std::string_view now, std::string_view lease_owner,
                                   std::string_view error);

// Records a failure to be retried at `backoff_until`; `next_run_at` is kept.
// Changes nothing when the lease is gone.
Result<void> mark_retryable_failure(sqlite::Database& db, std::string_view schedule_id,
                                    std::string_view now, std::string_view lease_owner,
                                    std::string_view error, int64_t new_failure_count,
                                    std::string_view backoff_until);

// Records a failure that is not retried: the schedule moves to its next
// occurrence after now (none without a usable expression) with its count
// reset. Fails with the evaluation text and writes nothing when the
// expression or zone cannot be evaluated. Changes nothing when the lease is
// gone.
Result<void> mark_capped_failure(sqlite::Database& db, std::string_view schedule_id,
                                 std::string_view now, std::string_view lease_owner,
                                 std::string_view error, const ScheduleRetryState& state);

// Used by mark_schedule_success and mark_schedule_failure when the schedule's
// own expression or zone is broken: keeps `last_error`, clears the lease,
// back-off and next run, resets the count. Changes nothing when the lease is
// gone.
Result<void> mark_unschedulable(sqlite::Database& db, std::string_view schedule_id,
                                std::string_view now, std::string_view lease_owner,
                                std::string_view last_error);

}  // namespace orvik_runtime::sessions
