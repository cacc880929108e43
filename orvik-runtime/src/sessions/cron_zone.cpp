/*
 * Works out UTC offsets of a zone past the end of the date library's transition list. read_footer
 * takes the POSIX rule text from the end of the system zone file, RuleParser and
 * parse_posix_dst_rule turn it into a PosixDstRule, and rule_day with rule_transitions yields each
 * year's two changes. ZoneOffsets asks the library before tail_from_, the start of the library's
 * last listed period, and the rule from then on. for_zone builds one ZoneOffsets per zone under a
 * mutex and keeps it in a static map that is never cleared.
 */
#include "sessions/cron_zone.h"

#include <date/date.h>
#include <date/tz.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <vector>

#include "common/file_read.h"

namespace orvik_runtime::sessions::detail {
namespace {

// Where the operating system keeps its zone files (the same folder the date
// library reads; a link to the real folder where the system keeps it
// elsewhere).
constexpr const char* kZoneInfoDir = "/usr/share/zoneinfo/";
// The size bound handed to read_bounded_file, 1 << 20 = 1048576 bytes.
constexpr std::uintmax_t kMaxZoneFile = 1 << 20;

// A cursor i_ over s_ that only moves forward; a failed call may leave it partly advanced, and
// every caller gives up on the first failure.
class RuleParser {
 public:
  explicit RuleParser(std::string_view text) : s_(text) {}

  bool at_end() const { return i_ >= s_.size(); }
  bool eat(char c) {
    if (!at_end() && s_[i_] == c) {
      ++i_;
      return true;
    }
    return false;
  }

  // Either the quoted form "<...>" with something between the brackets, or a run of at least three
  // ASCII letters; "CET" consumes three letters, "<+03>" consumes through the '>'.
  bool name() {
    if (eat('<')) {
      const size_t close = s_.find('>', i_);
      if (close == std::string_view::npos || close == i_) return false;
      i_ = close + 1;
      return true;
    }
    const size_t start = i_;
    while (!at_end() && ((s_[i_] >= 'A' && s_[i_] <= 'Z') || (s_[i_] >= 'a' && s_[i_] <= 'z'))) ++i_;
    return i_ - start >= 3;
  }

  // [+-]hh[:mm[:ss]], hours up to 167 as zone files allow in rule times.
  std::optional<seconds> clock(bool allow_sign) {
    // Worked value: "-1" with a sign allowed gives -3600 s, and "2:30" gives 9000 s.
    int sign = 1;
    if (allow_sign) {
      if (eat('-')) {
        sign = -1;
      } else {
        eat('+');
      }
    }
    auto h = number(0, 167);
    if (!h) return std::nullopt;
    long total = *h * 3600L;
    if (eat(':')) {
      auto m = number(0, 59);
      if (!m) return std::nullopt;
      total += *m * 60L;
      if (eat(':')) {
        auto sec = number(0, 59);
        if (!sec) return std::nullopt;
        total += *sec;
      }
    }
    return seconds{sign * total};
  }

  // When no "/time" follows, w.time keeps the struct's default of 7200 s. For example "M10.5.0/3"
  // gives month 10, week 5, weekday 0 and time 10800 s.
  std::optional<PosixDstRule::When> when() {
    PosixDstRule::When w;
    if (eat('M')) {
      w.kind = 'M';
      auto m = number(1, 12);
      if (!m || !eat('.')) return std::nullopt;
      auto wk = number(1, 5);
      if (!wk || !eat('.')) return std::nullopt;
      auto d = number(0, 6);
      if (!d) return std::nullopt;
      w.month = *m;
      w.week = *wk;
      w.weekday = *d;
    } else if (eat('J')) {
      w.kind = 'J';
      auto d = number(1, 365);
      if (!d) return std::nullopt;
      w.day = *d;
    } else {
      w.kind = 'N';
      auto d = number(0, 365);
      if (!d) return std::nullopt;
      w.day = *d;
    }
    if (eat('/')) {
      auto t = clock(true);
      if (!t) return std::nullopt;
      w.time = *t;
    }
    return w;
  }

 private:
  // At most four digits are read, so the value cannot overflow; "12345" reads 1234, which then
  // fails any range used here.
  std::optional<int> number(int lo, int hi) {
    const size_t start = i_;
    int v = 0;
    while (!at_end() && s_[i_] >= '0' && s_[i_] <= '9' && i_ - start < 4) v = v * 10 + (s_[i_++] - '0');
    if (i_ == start || v < lo || v > hi) return std::nullopt;
    return v;
  }

  std::string_view s_;
  size_t i_ = 0;
};

// 'J' skips 29 February, so J60 is 1 March in every year: Jan 1 + 59 days, plus one more day in a
// leap year. For 'M', week 5 means the last such weekday. For M3.5.0 in 2024, March 1 is a Friday
// (5), so day = 1 + (0-5+7)%7 + 28 = 31, which is within the month and is a Sunday.
date::sys_days rule_day(const PosixDstRule::When& w, int year) {
  const date::year y{year};
  switch (w.kind) {
    case 'J': {
      date::sys_days d = date::sys_days{y / 1 / 1} + date::days{w.day - 1};
      if (y.is_leap() && w.day >= 60) d += date::days{1};
      return d;
    }
    case 'N': return date::sys_days{y / 1 / 1} + date::days{w.day};
    default: {
      const date::sys_days first{y / date::month{static_cast<unsigned>(w.month)} / 1};
      const int first_wd = static_cast<int>(date::weekday{first}.c_encoding());
      int day = 1 + (w.weekday - first_wd + 7) % 7 + (w.week - 1) * 7;
      const int last = static_cast<int>(
          static_cast<unsigned>((y / date::month{static_cast<unsigned>(w.month)} / date::last).day()));
      while (day > last) day -= 7;
      return first + date::days{day - 1};
    }
  }
}

std::optional<std::string> read_footer(const std::string& zone_name) {
  auto read = common::read_bounded_file(kZoneInfoDir + zone_name, kMaxZoneFile);
  if (!read) return std::nullopt;
  const std::string& data = *read;
  // Version 2 and later files end with "\n<rule>\n".
  if (data.size() < 6 || data.compare(0, 4, "TZif") != 0 || data[4] < '2' || data.back() != '\n') {
    return std::nullopt;
  }
  // The search starts at size-2 to step over the final newline. A file ending
  // "\nCET-1CEST,M3.5.0,M10.5.0/3\n" yields the rule text without either newline.
  const size_t open = data.rfind('\n', data.size() - 2);
  if (open == std::string::npos) return std::nullopt;
  return data.substr(open + 1, data.size() - open - 2);
}

}  // namespace

// Only rules that have a daylight-saving part come back. For "CET-1CEST,M3.5.0,M10.5.0/3", clock
// reads -3600, so std_offset is 3600; a comma follows CEST, so dst_offset stays at 7200.
std::optional<PosixDstRule> parse_posix_dst_rule(std::string_view text) {
  RuleParser p(text);
  PosixDstRule rule;
  if (!p.name()) return std::nullopt;
  auto std_off = p.clock(true);
  if (!std_off) return std::nullopt;
  // POSIX counts offsets westwards; the zone's own offset is the opposite.
  rule.std_offset = -*std_off;
  if (p.at_end()) return std::nullopt;  // no daylight saving
  if (!p.name()) return std::nullopt;
  rule.dst_offset = rule.std_offset + std::chrono::hours{1};
  if (p.at_end()) return std::nullopt;  // daylight saving without its dates
  // Without a comma here, an explicit daylight offset must come first.
  if (!p.eat(',')) {
    auto dst_off = p.clock(true);
    if (!dst_off) return std::nullopt;
    rule.dst_offset = -*dst_off;
    if (!p.eat(',')) return std::nullopt;
  }
  auto start = p.when();
  if (!start || !p.eat(',')) return std::nullopt;
  auto end = p.when();
  if (!end || !p.at_end()) return std::nullopt;
  rule.start = *start;
  rule.end = *end;
  return rule;
}

// The start time is local standard time and the end time is local daylight time, so each uses its
// own offset. For CET in 2024: March 31 02:00 − 1 h = 01:00 UTC, and October 27 03:00 − 2 h =
// 01:00 UTC.
void rule_transitions(const PosixDstRule& rule, int year, RuleTransition out[2]) {
  const auto start_local = rule_day(rule.start, year).time_since_epoch() + rule.start.time;
  const auto end_local = rule_day(rule.end, year).time_since_epoch() + rule.end.time;
  out[0] = {sys_seconds{start_local - rule.std_offset}, rule.dst_offset};
  out[1] = {sys_seconds{end_local - rule.dst_offset}, rule.std_offset};
  // When the rule ends daylight saving earlier in the year than it starts it, the pair is swapped
  // so it stays in time order.
  if (out[1].at < out[0].at) std::swap(out[0], out[1]);
}

namespace {

// The rule's transitions from the year before `t` to two years after it,
// in order.
std::vector<RuleTransition> transitions_around(const PosixDstRule& rule, sys_seconds t) {
  const int year = static_cast<int>(
      date::year_month_day{date::floor<date::days>(date::sys_seconds{t.time_since_epoch()})}.year());
  std::vector<RuleTransition> out;
  // Four years give eight transitions. Including the year before supplies the change in force
  // early in the year, before that year's first transition.
  for (int y = year - 1; y <= year + 2; ++y) {
    RuleTransition pair[2];
    rule_transitions(rule, y, pair);
    out.push_back(pair[0]);
    out.push_back(pair[1]);
  }
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.at < b.at; });
  return out;
}

}  // namespace

ZoneOffsets::ZoneOffsets(const date::time_zone& zone) : zone_(&zone) {
  // The library's period holding the year 2500 begins at the file's last listed transition, which
  // is where the rule takes over.
  const auto last = zone.get_info(date::sys_days{date::year{2500} / 1 / 1});
  tail_from_ = sys_seconds{last.begin.time_since_epoch()};
  // With no footer, or a rule without daylight saving, tail_ stays empty and the library answers
  // for every instant.
  if (auto footer = read_footer(zone.name())) tail_ = parse_posix_dst_rule(*footer);
}

const ZoneOffsets& ZoneOffsets::for_zone(const date::time_zone& zone) {
  static std::mutex mutex;
  // Entries are never erased, so the reference returned stays valid after the lock is released.
  static std::map<const date::time_zone*, std::unique_ptr<ZoneOffsets>> cache;
  std::lock_guard<std::mutex> lock(mutex);
  auto& slot = cache[&zone];
  if (!slot) slot.reset(new ZoneOffsets(zone));
  return *slot;
}

seconds ZoneOffsets::offset_at(sys_seconds t) const {
  return span_at(t).offset;
}

ZoneOffsets::Span ZoneOffsets::span_at(sys_seconds t) const {
  if (!tail_ || t < tail_from_) {
    const auto info = zone_->get_info(date::sys_seconds{t.time_since_epoch()});
    return {sys_seconds{info.begin.time_since_epoch()}, sys_seconds{info.end.time_since_epoch()},
            info.offset};
  }
  const auto list = transitions_around(*tail_, t);
  Span span{tail_from_, sys_seconds::max(), tail_->std_offset};
  bool found = false;
  for (const auto& tr : list) {
    if (tr.at <= t) {
      // The start is clamped so a period never begins before the rule applies.
      span.begin = std::max(tail_from_, tr.at);
      span.offset = tr.offset_after;
      found = true;
    } else {
      span.end = tr.at;
      break;
    }
  }
  // The library supplies the offset when no rule transition lies at or before t.
  if (!found) span.offset = zone_->get_info(date::sys_seconds{t.time_since_epoch()}).offset;
  return span;
}

ZoneOffsets::Local ZoneOffsets::resolve(seconds local) const {
  using std::chrono::days;
  const sys_seconds as_utc{local};
  // The library answers local times up to two days past tail_from_; only later ones use the rule.
  if (!tail_ || as_utc - days{2} < tail_from_) {
    const auto info = zone_->get_info(date::local_seconds{local});
    switch (info.result) {
      case date::local_info::nonexistent:
        return {Kind::Nonexistent, sys_seconds{info.second.begin.time_since_epoch()}};
      case date::local_info::ambiguous:
        return {Kind::Ambiguous, as_utc - info.first.offset};
      default:
        return {Kind::Unique, as_utc - info.first.offset};
    }
  }
  // Offset changes lie months apart, so at most one falls within a day of
  // this local time: the offsets a day before and after are the candidates.
  const seconds a = offset_at(as_utc - days{1});
  const seconds b = offset_at(as_utc + days{1});
  const bool a_ok = offset_at(as_utc - a) == a;
  // Requiring a != b keeps a time with no nearby change from being counted twice.
  const bool b_ok = a != b && offset_at(as_utc - b) == b;
  if (a_ok && b_ok) return {Kind::Ambiguous, as_utc - std::max(a, b)};
  if (a_ok) return {Kind::Unique, as_utc - a};
  if (b_ok) return {Kind::Unique, as_utc - b};
  return {Kind::Nonexistent, span_at(as_utc - std::min(a, b)).begin};
}

}  // namespace orvik_runtime::sessions::detail
