// Cron dialect, next-run times, daylight-saving resolution and the RFC 3339
// texts of the schedule time arithmetic.
#include <gtest/gtest.h>

#include <cstdio>
#include <algorithm>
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

// The forms another client of the store may write a time in: every form
// SQLite's date and time functions read as a date and time (minutes without
// seconds, "T", blanks or nothing before the time, no zone read as UTC,
// blanks before the zone, white space after it all, a date alone at its
// midnight in UTC), and an offset without its colon, besides RFC 3339.
// Anything else, numbers and times without a date among them, is refused
// with the RFC 3339 reader's texts.
TEST(ParseWrittenTime, ReadsTheFormsClientsWrite) {
  const auto utc = [](std::string_view text) -> std::string {
    auto t = parse_written_time(text);
    return t ? format_utc_instant(t->seconds) + "+" + std::to_string(t->nanos) + "ns" : t.error();
  };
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
      {"2025-01-02t09:00z", "2025-01-02T09:00:00Z+0ns"},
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
      {"09:00", "input contains invalid characters"},
      {"now", "premature end of input"},
      {"2025-01-02", "2025-01-02T00:00:00Z+0ns"},
      {"2024-02-29", "2024-02-29T00:00:00Z+0ns"},
      {"2025-02-29", "no possible date and time matching input"},
      {"2025-1-02", "input contains invalid characters"},
      {"2025-01-02Z", "input contains invalid characters"},
      {"2025-01-0", "premature end of input"},
      {"2025-01-02T09:00:00 ", "2025-01-02T09:00:00Z+0ns"},
      {std::string_view("2025-01-02T09:00:00Z\0", 21), "trailing input"},
      {"2025-01-02T24:00:00", "input is out of range"},
      {"tomorrow", "input contains invalid characters"},
  };
  for (const auto& [text, want] : cases) EXPECT_EQ(utc(text), want) << text;
}

// Times as SQLite's own date and time functions read them, against the real
// sqlite3 program: every text it reads as a date and time is read as the
// same instant (to the millisecond it keeps), and a text it does not read is
// refused. The texts are drawn at random from its forms (separators, minutes
// with or without seconds and fraction, zones, white space after them), and
// some are then broken by a character added or taken away.
TEST(ParseWrittenTime, ReadsWhatSqlitesDateFunctionsReadAsTheSameInstant) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("sqlite3", "Debian package sqlite3"));
  std::mt19937 rng(58);
  const auto pick = [&rng](auto& options) { return options[rng() % std::size(options)]; };
  const auto two = [](unsigned n) {
    char b[3];
    std::snprintf(b, sizeof b, "%02u", n % 100);
    return std::string(b);
  };
  const char* separators[] = {"", " ", "T", "\t", "\n", "T ", "  ", "TT", "\r", " T"};
  const char* before_zone[] = {"", "", " ", "\t"};
  const char* after[] = {"", "", "", " ", "\n", "\r\n", "\t \v\f"};
  const char* inserted[] = {" ", "x", ".", ":", "-", "+", "\x01", "0", "Z"};
  std::vector<std::string> texts;
  std::vector<bool> broken;
  for (int i = 0; i < 1500; ++i) {
    std::string t = std::to_string(1900 + rng() % 200) + "-" + two(1 + rng() % 12) + "-" + two(1 + rng() % 28);
    t += pick(separators);
    if (rng() % 10 != 0) {
      t += two(rng() % 24) + ":" + two(rng() % 60);
      if (rng() % 2) {
        t += ":" + two(rng() % 60);
        if (rng() % 2) t += "." + std::to_string(rng() % 1000).substr(0, 1 + rng() % 3);
      }
      t += pick(before_zone);
      switch (rng() % 4) {
        case 0: break;
        case 1: t += rng() % 2 ? "Z" : "z"; break;
        default: t += std::string(rng() % 2 ? "+" : "-") + two(rng() % 15) + ":" + two(rng() % 60); break;
      }
    }
    t += pick(after);
    const bool mutate = rng() % 4 == 0;
    if (mutate) {
      const size_t at = rng() % (t.size() + 1);
      if (rng() % 2 && at < t.size()) t.erase(at, 1);
      else t.insert(at, pick(inserted));
    }
    texts.push_back(t);
    broken.push_back(mutate);
  }
  std::string sql;
  for (const std::string& t : texts) {
    std::string hex;
    for (unsigned char c : t) {
      char b[3];
      std::snprintf(b, sizeof b, "%02X", c);
      hex += b;
    }
    sql += "SELECT strftime('%Y-%m-%dT%H:%M:%fZ', CAST(X'" + hex + "' AS TEXT));\n";
  }
  const auto out = orvik_test::run({"sqlite3", "-batch", ":memory:"}, sql);
  ASSERT_EQ(out.exit_code, 0) << out.stderr_data;
  std::istringstream lines(out.stdout_data);
  size_t read_by_both = 0, refused_by_both = 0;
  for (size_t i = 0; i < texts.size(); ++i) {
    std::string sqlite_reads;
    ASSERT_TRUE(std::getline(lines, sqlite_reads)) << "sqlite3 gave fewer lines than texts";
    const auto ours = parse_written_time(texts[i]);
    std::string ours_text;
    if (ours) {
      // SQLite keeps milliseconds, rounded (up to .999 at most).
      const uint32_t ms = std::min<uint32_t>(999, (ours->nanos + 500'000) / 1'000'000);
      ours_text = format_utc_instant(ours->seconds);
      ours_text.insert(ours_text.size() - 1, "." + std::to_string(1000 + ms).substr(1));
    }
    if (!broken[i]) EXPECT_FALSE(sqlite_reads.empty()) << texts[i];
    // What this reader reads beyond SQLite: an offset without its colon.
    // What SQLite reads beyond it: years before 0000.
    static const std::regex offset_without_colon(R"([+-][0-9]{4}[ \t\n\v\f\r]*$)");
    if (sqlite_reads.empty() && ours && std::regex_search(texts[i], offset_without_colon)) continue;
    if (!sqlite_reads.empty() && texts[i].starts_with("-")) continue;
    EXPECT_EQ(ours_text, sqlite_reads) << "\"" << texts[i] << "\"" << (broken[i] ? " (broken)" : "");
    (sqlite_reads.empty() ? refused_by_both : read_by_both) += 1;
  }
  EXPECT_GT(read_by_both, 1000u);
  EXPECT_GT(refused_by_both, 100u);
}

}  // namespace
}  // namespace orvik_runtime::sessions
