// Cron expressions of recurring schedules, and the search for their next
// occurrence in an IANA time zone.
//
// The dialect is seconds-first:
//
//   seconds minutes hours day-of-month month day-of-week [year]
//
// with the rules written down beside the parser in cron.cpp. Parsing never
// throws; every failure is a text starting with "Invalid cron expression: ".
// The search is bounded by the last year that the year field allows
// (kCronLastYear), so an expression that can never match again ends quickly.
#pragma once

#include <bitset>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/result.h"

namespace date {
class time_zone;
}

namespace orvik_runtime::sessions {

inline constexpr int kCronFirstYear = 1970;
inline constexpr int kCronLastYear = 2099;

// A parsed expression: the allowed values of each field as bit sets.
struct CronSchedule {
  std::bitset<60> seconds;
  std::bitset<60> minutes;
  std::bitset<24> hours;
  std::bitset<32> days_of_month;  // bits 1..31
  std::bitset<13> months;         // bits 1..12
  std::bitset<8> days_of_week;    // bits 1..7, Sunday = 1
  std::bitset<kCronLastYear - kCronFirstYear + 1> years;  // bit 0 = kCronFirstYear

  // True when the local calendar day matches both day fields and the month
  // and year fields.
  bool matches_day(int year, unsigned month, unsigned day) const;
};

// Parses an expression in the dialect above. Leading and trailing white space
// is ignored; fields are separated by runs of spaces or tabs.
Result<CronSchedule> parse_cron(std::string_view expression);

// A local wall-clock time, as whole seconds (date::local_seconds in spirit;
// a plain count keeps this header free of the date library's types).
using LocalSeconds = std::chrono::time_point<std::chrono::local_t, std::chrono::seconds>;

// The first local time strictly later than `after` that matches, or nullopt
// when none is left up to the end of kCronLastYear.
std::optional<LocalSeconds> next_local_match(const CronSchedule& schedule, LocalSeconds after);

// Looks up an IANA zone name exactly as written (case matters). Names of the
// zone folder that are not zones ("localtime", "posixrules", the "posix/" and
// "right/" copies) are refused. nullptr when the name is not a zone.
const date::time_zone* find_iana_zone(std::string_view name);

// The first instant strictly later than `after` at which the schedule fires in
// `zone`, or nullopt when there is none up to the end of kCronLastYear.
//
// Daylight-saving changes:
// - a local time skipped by a spring-forward change fires once, at the first
//   instant after the gap (the instant of the change);
// - a local time that occurs twice at a fall-back change fires once, at its
//   first occurrence; the repeated hour itself fires nothing.
std::optional<std::chrono::sys_seconds> next_occurrence(const CronSchedule& schedule,
                                                        const date::time_zone& zone,
                                                        std::chrono::sys_seconds after);

}  // namespace orvik_runtime::sessions
