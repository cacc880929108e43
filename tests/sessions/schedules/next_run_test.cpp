// Cron dialect, next-run times, daylight-saving resolution and the RFC 3339
// texts of the schedule time arithmetic.
#include <gtest/gtest.h>

#include <date/date.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "sessions/cron.h"
#include "sessions/schedule_retry.h"
#include "support/child.h"

namespace orvik_runtime::sessions {
namespace {

struct NextCase {
  const char* expr;
  const char* tz;
  const char* after;
  const char* want;  // UTC text, or the exact error text
};

const NextCase kNextCases[] = {
        // 09:00 in Seoul on 2 January has passed at 09:30 local time.
        NextCase{"0 0 9 * * *", "Asia/Seoul", "2025-01-02T00:30:00Z", "2025-01-03T00:00:00Z"},
        // Strictly later: an occurrence exactly at `after` does not count,
        // one within the same second after a fraction neither.
        NextCase{"0 0 9 * * *", "UTC", "2025-01-02T09:00:00Z", "2025-01-03T09:00:00Z"},
        NextCase{"0 0 9 * * *", "UTC", "2025-01-02T09:00:00.999Z", "2025-01-03T09:00:00Z"},
        NextCase{"0 0 9 * * *", "UTC", "2025-01-02T08:59:59.5Z", "2025-01-02T09:00:00Z"},
        // The after text may carry any offset.
        NextCase{"0 0 9 * * *", "Asia/Seoul", "2025-01-02T09:30:00+09:00", "2025-01-03T00:00:00Z"},
        // Sunday is 1; names in any case; AND of the two day fields.
        NextCase{"0 0 0 * * 1", "UTC", "2025-01-02T00:00:00Z", "2025-01-05T00:00:00Z"},
        NextCase{"0 0 0 * * sat", "UTC", "2025-01-02T00:00:00Z", "2025-01-04T00:00:00Z"},
        NextCase{"0 0 0 13 * FRI", "UTC", "2025-01-01T00:00:00Z", "2025-06-13T00:00:00Z"},
        NextCase{"0 0 0 1 jan MoN", "UTC", "2025-01-02T00:00:00Z", "2029-01-01T00:00:00Z"},
        NextCase{"0 0 12 ? * ?", "UTC", "2025-01-02T13:00:00Z", "2025-01-03T12:00:00Z"},
        NextCase{"0 30 8 * * MON-FRI", "Europe/Berlin", "2025-01-03T08:00:00Z", "2025-01-06T07:30:00Z"},
        // Lists, ranges and steps.
        NextCase{"*/15 * * * * *", "UTC", "2025-01-02T00:00:14Z", "2025-01-02T00:00:15Z"},
        NextCase{"10/20 * * * * *", "UTC", "2025-01-02T00:00:31Z", "2025-01-02T00:00:50Z"},
        NextCase{"0 0 1-5/2,20 * * *", "UTC", "2025-01-02T05:00:00Z", "2025-01-02T20:00:00Z"},
        NextCase{"0 0 0 31 * *", "UTC", "2025-01-31T00:00:00Z", "2025-03-31T00:00:00Z"},
        NextCase{"0 0 0 29 2 *", "UTC", "2025-01-01T00:00:00Z", "2028-02-29T00:00:00Z"},
        // A year field, and the end of the search.
        NextCase{"0 0 12 * * 2 2030", "UTC", "2025-01-02T00:00:00Z", "2030-01-07T12:00:00Z"},
        NextCase{"0 0 0 1 1 * 2024", "UTC", "2025-01-02T00:00:00Z", "No next schedule occurrence"},
        NextCase{"0 0 0 30 2 *", "UTC", "2025-01-02T00:00:00Z", "No next schedule occurrence"},
        NextCase{"0 0 0 * * *", "UTC", "2099-12-31T00:00:00Z", "No next schedule occurrence"},
        // Shorthands.
        NextCase{"@yearly", "UTC", "2025-01-02T00:00:00Z", "2026-01-01T00:00:00Z"},
        NextCase{"@MONTHLY", "UTC", "2025-01-02T00:00:00Z", "2025-02-01T00:00:00Z"},
        NextCase{"@weekly", "UTC", "2025-01-02T00:00:00Z", "2025-01-05T00:00:00Z"},
        NextCase{"@daily", "Asia/Seoul", "2025-01-02T00:00:00Z", "2025-01-02T15:00:00Z"},
        NextCase{"@hourly", "Asia/Kathmandu", "2025-01-02T00:00:00Z", "2025-01-02T00:15:00Z"},
        // Surrounding white space of the expression and the zone is ignored.
        NextCase{"  0 0 9 * * *\t", "  Asia/Seoul ", "2025-01-02T00:30:00Z", "2025-01-03T00:00:00Z"},

        // Spring forward in Berlin, 2025-03-30 02:00 CET -> 03:00 CEST
        // (01:00Z): 02:30 does not exist and fires once at 03:00 local.
        NextCase{"0 30 2 * * *", "Europe/Berlin", "2025-03-29T12:00:00Z", "2025-03-30T01:00:00Z"},
        NextCase{"0 30 2 * * *", "Europe/Berlin", "2025-03-30T01:00:00Z", "2025-03-31T00:30:00Z"},
        // Every minute of the skipped hour collapses to that one instant.
        NextCase{"0 * 2 * * *", "Europe/Berlin", "2025-03-30T00:59:30Z", "2025-03-30T01:00:00Z"},
        NextCase{"0 * 2 * * *", "Europe/Berlin", "2025-03-30T01:00:00Z", "2025-03-31T00:00:00Z"},
        // Fall back in Berlin, 2025-10-26 03:00 CEST -> 02:00 CET (01:00Z):
        // 02:30 happens twice and fires at its first pass only.
        NextCase{"0 30 2 * * *", "Europe/Berlin", "2025-10-25T12:00:00Z", "2025-10-26T00:30:00Z"},
        NextCase{"0 30 2 * * *", "Europe/Berlin", "2025-10-26T00:30:00Z", "2025-10-27T01:30:00Z"},
        // The repeated minutes do not fire again, whether the search starts
        // in the first pass or inside the second.
        NextCase{"0 */10 * * * *", "Europe/Berlin", "2025-10-26T01:05:00Z", "2025-10-26T02:00:00Z"},
        NextCase{"0 */10 * * * *", "Europe/Berlin", "2025-10-26T00:55:00Z", "2025-10-26T02:00:00Z"},
        // New York: 2025-03-09 02:00 EST -> 03:00 EDT (07:00Z).
        NextCase{"0 15 2 * * *", "America/New_York", "2025-03-09T06:00:00Z", "2025-03-09T07:00:00Z"},
        // Lord Howe shifts by half an hour: 2025-10-05 02:00 -> 02:30 (15:30Z
        // on the 4th), and 2025-04-06 02:00 -> 01:30 (15:00Z on the 5th).
        NextCase{"0 10 2 * * *", "Australia/Lord_Howe", "2025-10-04T12:00:00Z", "2025-10-04T15:30:00Z"},
        NextCase{"0 45 1 * * *", "Australia/Lord_Howe", "2025-04-05T14:00:00Z", "2025-04-05T14:45:00Z"},
        NextCase{"0 45 1 * * *", "Australia/Lord_Howe", "2025-04-05T14:45:00Z", "2025-04-06T15:15:00Z"},

        // After 2037 the zone files list no more changes; the zones' rules
        // still apply.
        NextCase{"0 30 2 * * *", "Europe/Berlin", "2040-03-24T12:00:00Z", "2040-03-25T01:00:00Z"},
        NextCase{"0 0 12 1 7 *", "Europe/Berlin", "2040-01-01T00:00:00Z", "2040-07-01T10:00:00Z"},
        NextCase{"0 10 2 * * *", "Australia/Lord_Howe", "2050-10-01T12:00:00Z", "2050-10-01T15:30:00Z"},
        NextCase{"0 30 1 * * *", "America/New_York", "2075-11-03T05:00:00Z", "2075-11-03T05:30:00Z"},
        NextCase{"0 30 1 * * *", "America/New_York", "2075-11-03T05:30:00Z", "2075-11-04T06:30:00Z"},

        // Error texts, checked in this order: after, expression, zone, search.
        NextCase{"0 0 9 * * *", "Asia/Seoul", "2025-01-02", "premature end of input"},
        NextCase{"0 0 9 * *", "Asia/Seoul", "2025-01-02T00:00:00Z",
                 "Invalid cron expression: expected 6 or 7 fields (seconds first), found 5"},
        NextCase{"0 0 9 * *", " ", "20x5-01-02T00:00:00Z", "input contains invalid characters"},
        NextCase{"0 0 9 * * *", "   ", "2025-01-02T00:00:00Z", "timezone is required"},
        NextCase{"0 0 9 * * *", "", "2025-01-02T00:00:00Z", "timezone is required"},
        NextCase{"0 0 9 * * *", "Seoul", "2025-01-02T00:00:00Z", "Use an IANA timezone, e.g. Asia/Seoul."},
        NextCase{"0 0 9 * * *", "asia/seoul", "2025-01-02T00:00:00Z", "Use an IANA timezone, e.g. Asia/Seoul."},
        NextCase{"0 0 9 * * *", "localtime", "2025-01-02T00:00:00Z", "Use an IANA timezone, e.g. Asia/Seoul."},
        NextCase{"0 0 9 * * *", "posix/Asia/Seoul", "2025-01-02T00:00:00Z", "Use an IANA timezone, e.g. Asia/Seoul."},
        NextCase{"0 0 9 * * *", "../../etc/passwd", "2025-01-02T00:00:00Z", "Use an IANA timezone, e.g. Asia/Seoul."},
        NextCase{"0 0 9 * * *", "+09:00", "2025-01-02T00:00:00Z", "Use an IANA timezone, e.g. Asia/Seoul."},
};

TEST(NextRun, GivesTheFirstOccurrenceStrictlyAfter) {
  for (const NextCase& c : kNextCases) {
    const auto got = compute_next_run_at(c.expr, c.tz, c.after);
    EXPECT_EQ(got ? *got : got.error(), c.want) << c.expr << " in " << c.tz << " after " << c.after;
  }
}

struct CronError {
  const char* expr;
  const char* want;
};

const CronError kCronErrors[] = {
        CronError{"", "Invalid cron expression: empty expression"},
        CronError{"* * * * *", "Invalid cron expression: expected 6 or 7 fields (seconds first), found 5"},
        CronError{"0 0 0 1 1 * 2030 x", "Invalid cron expression: expected 6 or 7 fields (seconds first), found 8"},
        CronError{"@reboot", "Invalid cron expression: unknown shorthand '@reboot'"},
        CronError{"60 * * * * *", "Invalid cron expression: seconds field: value 60 is out of range 0-59"},
        CronError{"0 0 24 * * *", "Invalid cron expression: hours field: value 24 is out of range 0-23"},
        CronError{"0 0 0 0 * *", "Invalid cron expression: day-of-month field: value 0 is out of range 1-31"},
        CronError{"0 0 0 * 13 *", "Invalid cron expression: month field: value 13 is out of range 1-12"},
        CronError{"0 0 0 * * 0", "Invalid cron expression: day-of-week field: value 0 is out of range 1-7"},
        CronError{"0 0 0 * * 8", "Invalid cron expression: day-of-week field: value 8 is out of range 1-7"},
        CronError{"0 0 0 * * * 1969", "Invalid cron expression: year field: value 1969 is out of range 1970-2099"},
        CronError{"0 0 0 * * * 99999", "Invalid cron expression: year field: value 99999 is out of range 1970-2099"},
        CronError{"5-2 * * * * *", "Invalid cron expression: seconds field: reversed range '5-2'"},
        CronError{"0 0 0 * * FRI-MON", "Invalid cron expression: day-of-week field: reversed range 'FRI-MON'"},
        CronError{"*/0 * * * * *", "Invalid cron expression: seconds field: step 0 must be between 1 and 60"},
        CronError{"0 0 */25 * * *", "Invalid cron expression: hours field: step 25 must be between 1 and 24"},
        CronError{"*/x * * * * *", "Invalid cron expression: seconds field: invalid step in '*/x'"},
        CronError{"1,,2 * * * * *", "Invalid cron expression: seconds field: empty list item in '1,,2'"},
        CronError{"0 0 0 L * *", "Invalid cron expression: day-of-month field: invalid value 'L'"},
        CronError{"0 0 0 * * MON#2", "Invalid cron expression: day-of-week field: invalid value 'MON#2'"},
        CronError{"0 0 0 * JANUARY *", "Invalid cron expression: month field: invalid value 'JANUARY'"},
        CronError{"0 0 0 * * MONDAY", "Invalid cron expression: day-of-week field: invalid value 'MONDAY'"},
        CronError{"? 0 0 * * *", "Invalid cron expression: seconds field: '?' is only allowed in the day-of-month and day-of-week fields"},
        CronError{"0 0 0 ?,1 * *", "Invalid cron expression: day-of-month field: '?' is only allowed alone in the day-of-month and day-of-week fields"},
        CronError{"0 0 0 -1 * *", "Invalid cron expression: day-of-month field: missing value"},
};

TEST(CronErrors, RefusesWithItsOwnText) {
  for (const CronError& c : kCronErrors) {
    const auto got = parse_cron(c.expr);
    ASSERT_FALSE(got.has_value()) << c.expr;
    EXPECT_EQ(got.error(), c.want);
  }
}

TEST(NextRunSearch, EndsQuicklyWhenNothingCanMatchAgain) {
  // Every day up to the last year is walked at most once; this would hang or
  // overflow if the search were unbounded.
  const auto schedule = parse_cron("0 0 0 31 2 * ");
  ASSERT_TRUE(schedule.has_value());
  const auto* zone = find_iana_zone("Australia/Lord_Howe");
  ASSERT_NE(zone, nullptr);
  const auto after = parse_utc_timestamp("1970-01-01T00:00:00Z")->seconds;
  EXPECT_FALSE(next_occurrence(*schedule, *zone, after).has_value());
  // An after time far beyond the last year ends at once as well.
  EXPECT_EQ(compute_next_run_at("* * * * * *", "UTC", "9999-12-31T23:59:59Z").error(),
            "No next schedule occurrence");
}

TEST(NextRunSearch, IanaLinksAndEtcZonesAreZoneNames) {
  for (const char* name : {"UTC", "Etc/GMT-9", "Asia/Calcutta", "America/Argentina/Buenos_Aires"}) {
    EXPECT_NE(find_iana_zone(name), nullptr) << name;
  }
}

struct TimeCase {
  const char* text;
  const char* want;  // add_seconds(text, 120) or the error text
};

const TimeCase kTimeCases[] = {
        TimeCase{"2025-01-02T03:04:05.900+09:00", "2025-01-01T18:06:05Z"},
        TimeCase{"2025-01-02T03:04:05Z", "2025-01-02T03:06:05Z"},
        TimeCase{"2025-01-02t03:04:05z", "2025-01-02T03:06:05Z"},
        TimeCase{"2025-01-02 03:04:05-05:30", "2025-01-02T08:36:05Z"},
        TimeCase{"2024-12-31T23:59:00.123456789123Z", "2025-01-01T00:01:00Z"},
        TimeCase{"2024-02-29T23:59:00Z", "2024-03-01T00:01:00Z"},
        TimeCase{"2016-12-31T23:59:60Z", "2017-01-01T00:01:59Z"},
        TimeCase{"9999-12-31T23:59:00Z", "input is out of range"},
        TimeCase{"2025-13-02T03:04:05Z", "input is out of range"},
        TimeCase{"2025-01-02T24:04:05Z", "input is out of range"},
        TimeCase{"2025-01-02T03:60:05Z", "input is out of range"},
        TimeCase{"2025-01-02T03:04:05+24:00", "input is out of range"},
        TimeCase{"2025-02-30T03:04:05Z", "no possible date and time matching input"},
        TimeCase{"2023-02-29T03:04:05Z", "no possible date and time matching input"},
        TimeCase{"2025/01/02T03:04:05Z", "input contains invalid characters"},
        TimeCase{"2025-1-02T03:04:05Z", "input contains invalid characters"},
        TimeCase{"2025-01-02T03:04:05.Z", "input contains invalid characters"},
        TimeCase{"2025-01-02T03:04:05", "premature end of input"},
        TimeCase{"2025-01-02T03:04", "premature end of input"},
        TimeCase{"", "premature end of input"},
        TimeCase{"2025-01-02T03:04:05Zjunk", "trailing input"},
        TimeCase{"2025-01-02T03:04:05+09:00 ", "trailing input"},
};

TEST(AddSeconds, ReadsRfc3339AndWritesUtcWholeSeconds) {
  for (const TimeCase& c : kTimeCases) {
    const auto got = add_seconds(c.text, 120);
    EXPECT_EQ(got ? *got : got.error(), c.want) << c.text;
  }
}

TEST(ParseUtcTimestamp, ComparesAsAnInstant) {
  const auto a = parse_utc_timestamp("2025-01-02T09:00:00+09:00");
  const auto b = parse_utc_timestamp("2025-01-02T00:00:00Z");
  const auto c = parse_utc_timestamp("2025-01-02T00:00:00.000000001Z");
  ASSERT_TRUE(a && b && c);
  EXPECT_EQ(*a, *b);
  EXPECT_LT(*b, *c);
  EXPECT_LT(*parse_utc_timestamp("2025-01-01T23:59:59.999+00:00"), *b);
}

// The instant that "now" stands for in these tests.
const UtcInstant kTestNow = *parse_utc_timestamp("2031-05-06T07:08:09.5Z");

// An instant as "YYYY-MM-DDTHH:MM:SSZ+<nanoseconds>ns", the year with its
// sign and at least four digits, in the proleptic Gregorian calendar.
std::string shown_instant(const UtcInstant& t) {
  const auto day = date::floor<date::days>(date::sys_seconds{t.seconds.time_since_epoch()});
  const date::year_month_day ymd{day};
  const long long s = (t.seconds.time_since_epoch() - day.time_since_epoch()).count();
  const int year = static_cast<int>(ymd.year());
  char buf[96];
  std::snprintf(buf, sizeof buf, "%s%04d-%02u-%02uT%02lld:%02lld:%02lldZ+%uns", year < 0 ? "-" : "", std::abs(year),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), s / 3600, (s / 60) % 60, s % 60,
                t.nanos);
  return buf;
}

// The forms another client of the store may write a time in: every form
// SQLite's date and time functions read as a date and time (minutes without
// seconds, "T", blanks or nothing before the time, no zone read as UTC,
// blanks before the zone, white space after it all, a date alone at its
// midnight in UTC, a time alone on 2000-01-01, "now", days past the month's
// end and hour 24 running on, negative years), an offset without its colon,
// and RFC 3339 beyond SQLite's ranges. Anything else, numbers among them, is
// refused with the RFC 3339 reader's texts.
TEST(ParseWrittenTime, ReadsTheFormsClientsWrite) {
  const auto utc = [](std::string_view text) -> std::string {
    auto t = parse_written_time(text, kTestNow);
    return t ? shown_instant(*t) : t.error();
  };
  const std::string ones(310, '1');
  const std::pair<std::string_view, const char*> cases[] = {
      {"2025-01-02T09:00:00Z", "2025-01-02T09:00:00Z+0ns"},
      {"2025-01-02 09:00:00", "2025-01-02T09:00:00Z+0ns"},
      {"2025-01-02T09:00:00", "2025-01-02T09:00:00Z+0ns"},
      {"2025-01-02 09:00:00.250", "2025-01-02T09:00:00Z+250000000ns"},
      {"2025-01-02T18:00:00+0900", "2025-01-02T09:00:00Z+0ns"},
      {"2025-01-02T03:30:00.5-0530", "2025-01-02T09:00:00Z+500000000ns"},
      {"2025-01-02T18:00:00+09:00", "2025-01-02T09:00:00Z+0ns"},
      {"2025-01-02T18:00:00+09", "premature end of input"},
      {"2025-01-02T18:00:00+090", "input contains invalid characters"},
      {"2025-01-02T18:00:00+09000", "input contains invalid characters"},
      {"2025-01-02 09:00", "2025-01-02T09:00:00Z+0ns"},
      {"2025-01-02T09:00", "2025-01-02T09:00:00Z+0ns"},
      {"2025-01-02T09:00Z", "2025-01-02T09:00:00Z+0ns"},
      {"2025-01-02T09:00z", "2025-01-02T09:00:00Z+0ns"},
      {"2025-01-02 18:00+09:00", "2025-01-02T09:00:00Z+0ns"},
      {"2025-01-02 18:00 +09:00", "2025-01-02T09:00:00Z+0ns"},
      {"2025-01-02 18:00 +0900 ", "2025-01-02T09:00:00Z+0ns"},
      {"2025-01-02 09:00 Z", "2025-01-02T09:00:00Z+0ns"},
      {"2025-01-02 09:00:00.5 \t-00:00\r\n", "2025-01-02T09:00:00Z+500000000ns"},
      {"2025-01-02T09:00:00Z\n", "2025-01-02T09:00:00Z+0ns"},
      {"2025-01-02T09:00:00\v\f", "2025-01-02T09:00:00Z+0ns"},
      {"2025-01-02\t09:00", "2025-01-02T09:00:00Z+0ns"},
      {"2025-01-02\n09:00", "2025-01-02T09:00:00Z+0ns"},
      {"2025-01-0209:00", "2025-01-02T09:00:00Z+0ns"},
      {"2025-01-02T T09:00", "2025-01-02T09:00:00Z+0ns"},
      {"2025-01-02 ", "2025-01-02T00:00:00Z+0ns"},
      {"2025-01-02T", "2025-01-02T00:00:00Z+0ns"},
      {"2025-01-02 09", "premature end of input"},
      {"2025-01-02 09:0", "premature end of input"},
      {"2025-01-02 9:00", "input contains invalid characters"},
      {"2025-01-02 09:00:0", "premature end of input"},
      {"2025-01-02 09:00.5", "input contains invalid characters"},
      {"2025-01-02 09:00:00.", "premature end of input"},
      {"2025-01-02 09:00:00.Z", "input contains invalid characters"},
      {"2025-01-02 09:00 Z x", "trailing input"},
      {"2025-01-02 09:00+09:00:00", "trailing input"},
      {"2025-01-02 09:00 +09", "premature end of input"},
      {"2025-01-02 Z", "input contains invalid characters"},
      {" 2025-01-02 09:00", "input contains invalid characters"},
      {"2025-01-02 09:60", "input is out of range"},
      {"1735812000", "input contains invalid characters"},
      {"2460677.5", "input contains invalid characters"},
      {"2025-01-02", "2025-01-02T00:00:00Z+0ns"},
      {"2024-02-29", "2024-02-29T00:00:00Z+0ns"},
      {"2025-1-02", "input contains invalid characters"},
      {"2025-01-02Z", "input contains invalid characters"},
      {"2025-01-0", "premature end of input"},
      {"2025-01-02T09:00:00 ", "2025-01-02T09:00:00Z+0ns"},
      {std::string_view("2025-01-02T09:00:00Z\0", 21), "trailing input"},
      {"tomorrow", "input contains invalid characters"},
      // A time alone is on 2000-01-01, as SQLite takes it; nothing before it.
      {"09:00", "2000-01-01T09:00:00Z+0ns"},
      {"04:31:05.5", "2000-01-01T04:31:05Z+500000000ns"},
      {"04:31Z\n", "2000-01-01T04:31:00Z+0ns"},
      {"04:31 +09:00 ", "1999-12-31T19:31:00Z+0ns"},
      {"23:00-0500", "2000-01-02T04:00:00Z+0ns"},
      {"24:00", "2000-01-02T00:00:00Z+0ns"},
      {" 04:31", "input contains invalid characters"},
      {"T04:31", "input contains invalid characters"},
      {"4:31", "input contains invalid characters"},
      {"04:31:60", "input is out of range"},
      {"25:00", "input is out of range"},
      {std::string_view("04:31\0", 6), "input contains invalid characters"},
      // "now" in any letter case is the caller's now, with nothing around it.
      {"now", "2031-05-06T07:08:09Z+500000000ns"},
      {"NOW", "2031-05-06T07:08:09Z+500000000ns"},
      {"nOw", "2031-05-06T07:08:09Z+500000000ns"},
      {" now", "input contains invalid characters"},
      {"now ", "input contains invalid characters"},
      {"now\n", "input contains invalid characters"},
      {std::string_view("now\0", 4), "input contains invalid characters"},
      // Days 29 to 31 of any month run on into the next month; 00 and 32
      // are refused.
      {"2025-02-29", "2025-03-01T00:00:00Z+0ns"},
      {"2026-02-30", "2026-03-02T00:00:00Z+0ns"},
      {"2026-02-31 10:00", "2026-03-03T10:00:00Z+0ns"},
      {"2024-02-31", "2024-03-02T00:00:00Z+0ns"},
      {"2026-04-31T23:00:00-02:00", "2026-05-02T01:00:00Z+0ns"},
      {"2025-02-30T03:04:05Z", "2025-03-02T03:04:05Z+0ns"},
      {"2026-02-32", "input is out of range"},
      {"2026-02-00", "input is out of range"},
      {"2026-00-10", "input is out of range"},
      {"2026-13-01", "input is out of range"},
      // Hour 24 runs on into the next day.
      {"2025-01-02T24:00:00", "2025-01-03T00:00:00Z+0ns"},
      {"2026-01-01 24:00", "2026-01-02T00:00:00Z+0ns"},
      {"2026-12-31T24:59:59.9Z", "2027-01-01T00:59:59Z+900000000ns"},
      {"2026-01-01 24:00+01:00", "2026-01-01T23:00:00Z+0ns"},
      {"2026-01-01 24:60", "input is out of range"},
      // Years: 0000, negative ones from the start of Julian day 0; the last
      // instant SQLite reads, its fraction rounded to the millisecond.
      {"0000-01-01", "0000-01-01T00:00:00Z+0ns"},
      {"-0000-01-01", "0000-01-01T00:00:00Z+0ns"},
      {"-0001-12-31 23:00", "-0001-12-31T23:00:00Z+0ns"},
      {"-0044-03-15 12:00", "-0044-03-15T12:00:00Z+0ns"},
      // SQLite's count of days: a day after the proleptic calendar here.
      {"-0100-03-01", "-0100-03-02T00:00:00Z+0ns"},
      {"-4713-11-24 12:00", "-4713-11-24T12:00:00Z+0ns"},
      {"-4713-11-24T13:00+01:00", "-4713-11-24T12:00:00Z+0ns"},
      {"-4713-11-24 11:59:59.9995", "-4713-11-24T11:59:59Z+999500000ns"},
      {"-4713-11-24 11:59:59.9994", "input is out of range"},
      {"-4713-11-24 12:00 +00:01", "input is out of range"},
      {"-4714-12-31", "input is out of range"},
      {"-9999-01-01", "input is out of range"},
      {"9999-12-31 23:59:59.9994 ", "9999-12-31T23:59:59Z+999400000ns"},
      {"9999-12-31 23:59:59.9995 ", "input is out of range"},
      {"9999-12-31 24:00", "input is out of range"},
      {"9999-12-31 23:00 -05:00", "input is out of range"},
      {"+2026-01-01", "input contains invalid characters"},
      {"02026-01-01", "input contains invalid characters"},
      {"--2026-01-01", "input contains invalid characters"},
      // SQLite's offsets end at 14:59.
      {"2025-01-02T09:00+14:59", "2025-01-01T18:01:00Z+0ns"},
      {"2025-01-02T09:00-14:59", "2025-01-02T23:59:00Z+0ns"},
      {"2025-01-02T09:00+15:00", "input is out of range"},
      {"2025-01-02 09:00 -1500", "input is out of range"},
      {"2025-01-02 09:00+01:60", "input is out of range"},
      // RFC 3339 beyond SQLite's ranges.
      {"2025-01-02T09:00:00+15:00", "2025-01-01T18:00:00Z+0ns"},
      {"2025-01-02T09:00:00-2359", "2025-01-03T08:59:00Z+0ns"},
      {"2016-12-31T23:59:60Z", "2016-12-31T23:59:59Z+999999999ns"},
      {"2016-12-31 23:59:60", "2016-12-31T23:59:59Z+999999999ns"},
      {"2025-01-02t09:00:00z", "2025-01-02T09:00:00Z+0ns"},
      {"2025-01-02t09:00:00", "2025-01-02T09:00:00Z+0ns"},
      {"9999-12-31T23:00:00-05:00", "10000-01-01T04:00:00Z+0ns"},
      {"9999-12-31T23:59:59.9995Z", "9999-12-31T23:59:59Z+999500000ns"},
      // ... and only there.
      {"2016-12-31 23:59:60 ", "input is out of range"},
      {"2016-12-31T23:59:60", "2016-12-31T23:59:59Z+999999999ns"},
      {"2025-01-02t09:00z", "input contains invalid characters"},
      {"2025-01-02T09:00:00+15:00 ", "input is out of range"},
  };
  for (const auto& [text, want] : cases) EXPECT_EQ(utc(text), want) << text;
  // SQLite divides the digits' sum by a power of ten that is infinite after
  // 308 digits: 309 ones are a fraction of 0, 310 no number (RFC 3339 reads
  // them without the blank).
  EXPECT_EQ(utc("2025-01-02 09:00:00." + ones.substr(2) + " "), "2025-01-02T09:00:00Z+111111111ns");
  EXPECT_EQ(utc("2025-01-02 09:00:00." + ones.substr(1) + " "), "2025-01-02T09:00:00Z+0ns");
  EXPECT_EQ(utc("2025-01-02 09:00:00." + ones + " "), "input is out of range");
  EXPECT_EQ(utc("2025-01-02 09:00:00." + ones), "2025-01-02T09:00:00Z+111111111ns");
  EXPECT_EQ(utc("2025-01-02 09:00:00." + std::string(400, '0') + " Z"), "2025-01-02T09:00:00Z+0ns");
}

// Times as SQLite's own date and time functions read them, against the real
// sqlite3 program: every text it reads as a date and time is read as the
// same instant (to the millisecond it keeps, rounded as it rounds), "now" as
// the caller's now; a number, which it reads as a Julian day, is refused; a
// text it does not read is refused too, but for what this reader reads
// beyond it: RFC 3339 (also without a zone) and an offset without its colon
// (read as SQLite reads the text with it). The texts are drawn at random
// from its forms (dates with negative years, years at both ends, days and
// months out of range or past the month's end, separators, times alone,
// hours up to 24, minutes with or without seconds and fraction, fractions
// of hundreds of digits, zones and offsets with and without colon, white
// space after them, "now" in any letter case), and some are then broken by
// a character added or taken away.
TEST(ParseWrittenTime, ReadsWhatSqlitesDateFunctionsReadAsTheSameInstant) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("sqlite3", "Debian package sqlite3"));
  std::mt19937 rng(58);
  const auto pick = [&rng](auto& options) { return options[rng() % std::size(options)]; };
  const auto one_in = [&rng](unsigned n) { return rng() % n == 0; };
  const auto padded = [](unsigned n, int width) {
    char b[16];
    std::snprintf(b, sizeof b, "%0*u", width, n);
    return std::string(b);
  };
  const char* separators[] = {"", " ", "T", "\t", "\n", "T ", "  ", "TT", "\r", " T", "t", "Tt"};
  const char* before_zone[] = {"", "", " ", "\t"};
  const char* after[] = {"", "", "", " ", "\n", "\r\n", "\t \v\f"};
  const char* inserted[] = {" ", "x", ".", ":", "-", "+", "\x01", "0", "Z", "t", "5"};
  const char* now_words[] = {"now", "NOW", "Now", "nOW"};
  const char long_digits[] = {'0', '1', '9'};
  std::vector<std::string> texts;
  std::vector<bool> broken;
  for (int i = 0; i < 3000; ++i) {
    std::string t;
    if (one_in(25)) {
      t = pick(now_words);
      if (one_in(3)) t = pick(after) + t + pick(after);
    } else if (one_in(25)) {
      // A number: a Julian day, Unix seconds, with a fraction or exponent.
      const char* numbers[] = {"2460677", "2460677.5", "1735808400", "2.46e6", ".5", "0", "5373484.4", "-1"};
      t = pick(numbers);
      if (one_in(3)) t = pick(after) + t + pick(after);
    } else {
      const bool has_date = !one_in(8);
      if (has_date) {
        switch (rng() % 10) {
          case 0: t = "-" + padded(rng() % 4800, 4); break;
          case 1: t = padded(rng() % 100, 4); break;
          case 2: t = padded(9990 + rng() % 10, 4); break;
          default: t = padded(1900 + rng() % 200, 4); break;
        }
        t += "-" + padded(one_in(20) ? (one_in(2) ? 0 : 13) : 1 + rng() % 12, 2);
        t += "-" + padded(one_in(20) ? (one_in(2) ? 0 : 32) : 1 + rng() % 31, 2);
        t += pick(separators);
      }
      if (!has_date || !one_in(10)) {
        t += padded(one_in(40) ? 25 : one_in(10) ? 24 : rng() % 24, 2) + ":" +
             padded(one_in(40) ? 60 : rng() % 60, 2);
        if (rng() % 2) {
          t += ":" + padded(one_in(30) ? 60 : rng() % 60, 2);
          if (rng() % 2) {
            std::string fraction;
            switch (rng() % 8) {
              case 0: fraction = std::string(303 + rng() % 10, pick(long_digits)); break;
              case 1: {
                // Four to nine digits, none exactly half a millisecond.
                for (unsigned n = 4 + rng() % 6; fraction.size() < n;) fraction += static_cast<char>('0' + rng() % 10);
                static const std::regex half("^[0-9]{3}50*$");
                if (std::regex_match(fraction, half)) fraction.back() = '1';
                break;
              }
              default:
                for (unsigned n = 1 + rng() % 3; fraction.size() < n;) fraction += static_cast<char>('0' + rng() % 10);
                break;
            }
            t += "." + fraction;
          }
        }
        t += pick(before_zone);
        switch (rng() % 4) {
          case 0: break;
          case 1: t += one_in(2) ? "Z" : "z"; break;
          default:
            t += std::string(one_in(2) ? "+" : "-") + padded(one_in(5) ? 15 + rng() % 9 : rng() % 15, 2) +
                 (one_in(6) ? "" : ":") + padded(rng() % 60, 2);
            break;
        }
      }
      t += pick(after);
    }
    const bool mutate = one_in(4);
    if (mutate) {
      const size_t at = rng() % (t.size() + 1);
      if (rng() % 2 && at < t.size()) t.erase(at, 1);
      else t.insert(at, pick(inserted));
    }
    texts.push_back(t);
    broken.push_back(mutate);
  }

  // Each text as SQLite reads it, in milliseconds of Julian days, and the
  // text with a colon put into an offset written without one.
  static const std::regex offset_without_colon(R"(([+-][0-9]{2})([0-9]{2}[ \t\n\v\f\r]*)$)");
  const auto hex = [](const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
      char b[3];
      std::snprintf(b, sizeof b, "%02X", c);
      out += b;
    }
    return out;
  };
  std::vector<std::string> with_colon;
  std::string sql;
  for (const std::string& t : texts) {
    with_colon.push_back(std::regex_replace(t, offset_without_colon, "$1:$2"));
    sql += "SELECT CAST(round(julianday(CAST(X'" + hex(t) + "' AS TEXT)) * 86400000.0) AS INTEGER), "
           "CAST(round(julianday(CAST(X'" + hex(with_colon.back()) + "' AS TEXT)) * 86400000.0) AS INTEGER);\n";
  }
  const auto out = orvik_test::run({"sqlite3", "-batch", ":memory:"}, sql);
  ASSERT_EQ(out.exit_code, 0) << out.stderr_data;

  // An instant in SQLite's milliseconds of Julian days, its fraction
  // rounded half up.
  const auto julian_ms = [](const UtcInstant& t) {
    return (t.seconds.time_since_epoch().count() + 210'866'760'000) * 1000 + (t.nanos + 500'000) / 1'000'000;
  };
  static const std::regex number(R"(^[ \t\n\v\f\r]*[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?[ \t\n\v\f\r]*$)");
  std::istringstream lines(out.stdout_data);
  size_t read_by_both = 0, refused_by_both = 0, now_read = 0, numbers_refused = 0, read_beyond = 0;
  for (size_t i = 0; i < texts.size(); ++i) {
    std::string line;
    ASSERT_TRUE(std::getline(lines, line)) << "sqlite3 gave fewer lines than texts";
    const std::string sqlite_reads = line.substr(0, line.find('|'));
    const std::string sqlite_reads_with_colon = line.substr(line.find('|') + 1);
    const std::string& text = texts[i];
    const std::string shown = "\"" + text + "\"" + (broken[i] ? " (broken)" : "");
    const auto ours = parse_written_time(text, kTestNow);
    std::string lower = text;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "now") {
      EXPECT_FALSE(sqlite_reads.empty()) << shown;
      EXPECT_TRUE(ours && *ours == kTestNow) << shown;
      ++now_read;
    } else if (!sqlite_reads.empty() && std::regex_match(text, number)) {
      EXPECT_FALSE(ours.has_value()) << shown << " is a number";
      ++numbers_refused;
    } else if (!sqlite_reads.empty()) {
      EXPECT_EQ(ours ? std::to_string(julian_ms(*ours)) : ours.error(), sqlite_reads) << shown;
      ++read_by_both;
    } else if (!ours) {
      ++refused_by_both;
    } else {
      // Read beyond SQLite: only as RFC 3339 (also without a zone) reads it,
      // or as SQLite reads it with the colon in its offset.
      bool explained = sqlite_reads_with_colon == std::to_string(julian_ms(*ours));
      for (const std::string& form : {text, text + "Z", with_colon[i], with_colon[i] + "Z"}) {
        const auto rfc3339 = parse_utc_timestamp(form);
        explained = explained || (rfc3339 && *rfc3339 == *ours);
      }
      EXPECT_TRUE(explained) << shown << " is read beyond SQLite as " << julian_ms(*ours);
      ++read_beyond;
    }
  }
  EXPECT_GT(read_by_both, 1000u);
  EXPECT_GT(refused_by_both, 500u);
  EXPECT_GT(now_read, 40u);
  EXPECT_GT(numbers_refused, 40u);
  EXPECT_GT(read_beyond, 50u);
}

}  // namespace
}  // namespace orvik_runtime::sessions
