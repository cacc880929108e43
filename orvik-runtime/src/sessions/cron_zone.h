// UTC offsets of an IANA zone for the cron search, at any instant up to the
// end of the cron years.
//
// The date library reads the zone files of the operating system but only
// their list of transitions, which zone files end in 2037; later daylight-
// saving changes are given by the POSIX rule at the end of each file (for
// example "CET-1CEST,M3.5.0,M10.5.0/3"), which the library does not apply.
// ZoneOffsets uses the library's transitions up to the last one in the file
// and that rule after it.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace date {
class time_zone;
}

namespace orvik_runtime::sessions::detail {

using std::chrono::seconds;
using std::chrono::sys_seconds;

// A POSIX TZ rule with daylight saving ("std offset dst [offset],start,end").
struct PosixDstRule {
  seconds std_offset{};  // east of UTC, as the zone uses it (+01:00 = 3600)
  seconds dst_offset{};
  // A rule date: kind 'M' (month, week 1-5, weekday 0-6), 'J' (day 1-365
  // without 29 February) or 'N' (day 0-365 counting it); time of day in
  // local time, which may be negative or beyond 24 hours.
  struct When {
    char kind = 'M';
    int month = 0, week = 0, weekday = 0, day = 0;
    seconds time{7200};
  } start, end;
};

// Parses the rule text of a zone file's footer. nullopt when it has no
// daylight-saving part (then the last transition's offset holds for ever)
// or when it is not understood.
std::optional<PosixDstRule> parse_posix_dst_rule(std::string_view text);

// The instants at which the rule switches to daylight saving and back in
// `year` (each as UTC), with the offset that holds after each.
struct RuleTransition {
  sys_seconds at;
  seconds offset_after;
};
void rule_transitions(const PosixDstRule& rule, int year, RuleTransition out[2]);

class ZoneOffsets {
 public:
  // The rule after the last transition is read once per zone and kept for
  // the life of the process.
  static const ZoneOffsets& for_zone(const date::time_zone& zone);

  struct Span {
    sys_seconds begin;
    sys_seconds end;
    seconds offset;
  };
  // The period of one offset that contains `t`.
  Span span_at(sys_seconds t) const;

  enum class Kind { Unique, Nonexistent, Ambiguous };
  struct Local {
    Kind kind;
    // Unique: the instant. Ambiguous: the earlier instant. Nonexistent: the
    // first instant after the gap.
    sys_seconds first;
  };
  // Resolves a local wall-clock time (given as seconds since the local epoch).
  Local resolve(seconds local) const;

 private:
  explicit ZoneOffsets(const date::time_zone& zone);
  seconds offset_at(sys_seconds t) const;

  const date::time_zone* zone_;
  std::optional<PosixDstRule> tail_;
  sys_seconds tail_from_{};
};

}  // namespace orvik_runtime::sessions::detail
