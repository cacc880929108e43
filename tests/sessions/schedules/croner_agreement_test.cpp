// Next-run times against an independent cron library: the npm package croner
// run by the real `node`, configured for our dialect (seconds first with an
// optional year, Sunday = 1 weekdays, AND of the two day fields).
//
// Thousands of random expressions are evaluated in six zones, a large share of
// them on the days of daylight-saving changes. Where the two dialects differ
// by design the case is counted as skipped, with the reason, and never hides
// a disagreement elsewhere:
// - croner runs "interval" expressions (anything but a single value in each of
//   seconds, minutes and hours) on both passes of a repeated hour and skips
//   their times in a gap; we fire every skipped or repeated local time once,
//   at the first instant after the gap or at its first pass.
// - our search ends with the year 2099; croner goes on.
// Forms that only one side accepts are not generated at all: the "@"
// shorthands (croner expands them to 5-field forms that its 6-or-7-part mode
// refuses; the table in next_run_test.cpp covers them), reversed weekday
// ranges (croner wraps them round the week, we refuse them) and years outside
// 1970-2099. Forms that both refuse are compared as refusals below.
#include <date/date.h>
#include <date/tz.h>
#include <gtest/gtest.h>

#include <chrono>
#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "common/text.h"
#include "sessions/cron.h"
#include "sessions/cron_zone.h"
#include "sessions/schedule_retry.h"
#include "support/child.h"
#include "support/temp_dir.h"

namespace orvik_runtime::sessions {
namespace {

using std::chrono::seconds;
using std::chrono::sys_seconds;

const char* const kZones[] = {"UTC",           "Asia/Seoul",         "Europe/Berlin",
                              "America/New_York", "Australia/Lord_Howe", "Asia/Kathmandu"};

struct Case {
  std::string expr;
  std::string tz;
  std::string after;
};

class Generator {
 public:
  explicit Generator(uint32_t seed) : rng_(seed) {}

  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  bool chance(int percent) { return pick(1, 100) <= percent; }

  std::string name_case(std::string name) {
    switch (pick(0, 2)) {
      case 0: return name;
      case 1: return common::ascii_lower(name);
      default:
        name = common::ascii_lower(name);
        name[0] = static_cast<char>(name[0] - 'a' + 'A');
        return name;
    }
  }

  std::string value(int v, const std::vector<std::string>* names, int min) {
    if (names != nullptr && chance(40)) return name_case((*names)[static_cast<size_t>(v - min)]);
    return std::to_string(v);
  }

  // One item of a field with values min..max. `hot` biases single values
  // towards the hours in which daylight-saving changes happen.
  std::string item(int min, int max, const std::vector<std::string>* names, bool hot) {
    const int span = max - min + 1;
    switch (pick(0, 5)) {
      case 0:
      case 1: {
        int v = hot && chance(60) ? pick(0, 3) : pick(min, max);
        return value(v, names, min);
      }
      case 2: {
        int a = pick(min, max);
        int b = pick(a, std::min(max, a + pick(0, span / 2)));
        return value(a, names, min) + "-" + value(b, names, min);
      }
      case 3: {
        int a = pick(min, max);
        int b = pick(a, max);
        return value(a, names, min) + "-" + value(b, names, min) + "/" +
               std::to_string(pick(1, std::max(1, (b - a + 1))));
      }
      case 4: return "*/" + std::to_string(pick(1, std::max(1, span / 2)));
      default: return value(pick(min, max), names, min) + "/" + std::to_string(pick(1, span / 2 + 1));
    }
  }

  std::string field(int min, int max, int star_percent, const std::vector<std::string>* names,
                    bool hot = false, bool question = false) {
    if (chance(star_percent)) return question && chance(30) ? "?" : "*";
    std::string out = item(min, max, names, hot);
    int extra = chance(25) ? pick(1, 2) : 0;
    for (int i = 0; i < extra; ++i) out += "," + item(min, max, names, hot);
    return out;
  }

  std::string expression() {
    static const std::vector<std::string> months = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                    "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    static const std::vector<std::string> days = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
    std::string s = chance(55) ? std::to_string(pick(0, 59)) : field(0, 59, 20, nullptr);
    std::string m = chance(50) ? std::to_string(pick(0, 59)) : field(0, 59, 25, nullptr);
    std::string h = chance(45) ? std::to_string(chance(60) ? pick(0, 3) : pick(0, 23))
                               : field(0, 23, 25, nullptr, true);
    std::string dom = field(1, 31, 65, nullptr, false, true);
    std::string mon = field(1, 12, 70, &months);
    std::string dow = field(1, 7, 65, &days, false, true);
    std::string out = s + " " + m + " " + h + " " + dom + " " + mon + " " + dow;
    if (chance(10)) {
      int y = pick(2024, 2031);
      out += " " + (chance(50) ? std::to_string(y) : std::to_string(y) + "-" + std::to_string(y + pick(0, 4)));
    } else if (chance(5)) {
      out += " *";
    }
    return out;
  }

 private:
  std::mt19937 rng_;
};

// Instants at which `zone` changes its offset between 2024 and 2028.
std::vector<sys_seconds> transitions(const date::time_zone& zone) {
  std::vector<sys_seconds> out;
  date::sys_seconds t = date::sys_days{date::year{2024} / 1 / 1};
  const date::sys_seconds end = date::sys_days{date::year{2028} / 1 / 1};
  while (t < end) {
    const auto info = zone.get_info(t);
    if (info.end >= end) break;
    out.push_back(sys_seconds{info.end.time_since_epoch()});
    t = info.end;
  }
  return out;
}

// Offset changes from 2038 to 2097, which the zone files list no more; the
// current rules of the three zones with daylight saving, written out here
// independently of the code under test.
std::vector<sys_seconds> transitions_after_2037(const std::string& zone) {
  // The n-th (or, with n = 5, the last) Sunday of a month, as a date.
  auto sunday = [](int y, unsigned m, unsigned n) {
    const date::year_month y_m{date::year{y}, date::month{m}};
    if (n == 5) return date::sys_days{y_m / date::Sunday[date::last]};
    return date::sys_days{y_m / date::Sunday[n]};
  };
  std::vector<sys_seconds> out;
  for (int y = 2038; y < 2098; ++y) {
    if (zone == "Europe/Berlin") {
      out.push_back(sunday(y, 3, 5) + std::chrono::hours{1});
      out.push_back(sunday(y, 10, 5) + std::chrono::hours{1});
    } else if (zone == "America/New_York") {
      out.push_back(sunday(y, 3, 2) + std::chrono::hours{7});
      out.push_back(sunday(y, 11, 1) + std::chrono::hours{6});
    } else if (zone == "Australia/Lord_Howe") {
      // 02:00 local on the first Sunday: 15:00Z (from +11:00) in April and
      // 15:30Z (from +10:30) in October, on the Saturday.
      out.push_back(sunday(y, 4, 1) - std::chrono::hours{9});
      out.push_back(sunday(y, 10, 1) - std::chrono::hours{8} - std::chrono::minutes{30});
    }
  }
  return out;
}

// The instant at which a spring-forward gap ends, when `t` is one.
bool is_gap_end(const date::time_zone& zone, sys_seconds t) {
  const auto& offsets = detail::ZoneOffsets::for_zone(zone);
  const auto span = offsets.span_at(t);
  if (span.begin != t) return false;
  return offsets.span_at(t - seconds{1}).offset < span.offset;
}

// Whether `t` lies in the second pass through the local times that a
// fall-back change repeats.
bool in_repeated_pass(const date::time_zone& zone, sys_seconds t) {
  const auto& offsets = detail::ZoneOffsets::for_zone(zone);
  const auto span = offsets.span_at(t);
  const auto before = offsets.span_at(span.begin - seconds{1});
  return before.offset > span.offset && t < span.begin + (before.offset - span.offset);
}

// A single value in each of seconds, minutes and hours.
bool is_fixed_time(const std::string& expr) {
  std::istringstream in(expr);
  for (int i = 0; i < 3; ++i) {
    std::string f;
    in >> f;
    if (f.find_first_not_of("0123456789") != std::string::npos) return false;
  }
  return true;
}

std::string json_text(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// croner prints milliseconds; ours has whole seconds.
std::string croner_to_ours(const std::string& iso) {
  if (iso.size() == 24 && iso.ends_with(".000Z")) return iso.substr(0, 19) + "Z";
  return iso;
}

std::filesystem::path node_dir() {
  return std::filesystem::path(ORVIK_SOURCE_DIR) / "tests" / "node";
}

// Runs croner over every case at once; one output line per case.
void run_croner(const std::vector<Case>& cases, std::vector<std::string>& theirs) {
  orvik_test::TempDir tmp;
  std::string lines;
  for (const auto& c : cases) {
    lines += "{\"expr\":" + json_text(c.expr) + ",\"tz\":" + json_text(c.tz) +
             ",\"after\":" + json_text(c.after) + "}\n";
  }
  orvik_test::write_file(tmp / "cases.jsonl", lines);
  const auto script = std::filesystem::path(ORVIK_SOURCE_DIR) / "tests/sessions/schedules/croner_next.cjs";
  const auto result =
      orvik_test::run({"node", script.string(), node_dir().string(), (tmp / "cases.jsonl").string()});
  ASSERT_EQ(result.exit_code, 0) << result.stderr_data;
  std::istringstream in(result.stdout_data);
  for (std::string line; std::getline(in, line);) theirs.push_back(line);
  ASSERT_EQ(theirs.size(), cases.size());
}

TEST(CronerAgreement, BothRefuseTheSameMalformedExpressions) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_node_package("croner"));
  const char* const refused[] = {
      "* * * * *",        "*/0 * * * * *",   "5-2 * * * * *",    "60 * * * * *",
      "0 60 * * * *",     "0 0 24 * * *",    "0 0 0 0 * *",      "0 0 0 32 * *",
      "0 0 0 * 0 *",      "0 0 0 * 13 *",    "0 0 0 * * 0",      "0 0 0 * * 8",
      "0 0 0 * FOO *",    "0 0 0 * * FUNDAY", "0 0 0 1-x * *",   "0 0 0 * * * * *",
      "a b c d e f",      "0 0 */61 * * *",
  };
  std::vector<Case> cases;
  for (const char* e : refused) cases.push_back({e, "UTC", "2025-01-02T00:00:00Z"});
  std::vector<std::string> theirs;
  ASSERT_NO_FATAL_FAILURE(run_croner(cases, theirs));
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_FALSE(parse_cron(cases[i].expr).has_value()) << cases[i].expr;
    EXPECT_TRUE(theirs[i].starts_with("error: ")) << cases[i].expr << ": croner gave " << theirs[i];
  }
}

TEST(CronerAgreement, RandomExpressionsAcrossZonesAndDaylightSavingDays) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_node_package("croner"));

  Generator gen(20250102);
  std::vector<Case> cases;
  for (const char* name : kZones) {
    const date::time_zone* zone = find_iana_zone(name);
    ASSERT_NE(zone, nullptr) << name;
    const auto changes = transitions(*zone);
    const auto far_changes = transitions_after_2037(name);
    for (int i = 0; i < 1000; ++i) {
      sys_seconds after;
      if (!far_changes.empty() && gen.chance(15)) {
        // Beyond the transitions listed in the zone files, where the zone's
        // rule gives the changes.
        const auto at = far_changes[static_cast<size_t>(gen.pick(0, static_cast<int>(far_changes.size()) - 1))];
        after = at + seconds{gen.pick(-86400, 3 * 3600)};
      } else if (!changes.empty() && gen.chance(60)) {
        // Around a daylight-saving change: up to a day before it, or inside
        // the hours that it skips or repeats.
        const auto at = changes[static_cast<size_t>(gen.pick(0, static_cast<int>(changes.size()) - 1))];
        after = at + seconds{gen.chance(50) ? gen.pick(-86400, 3600) : gen.pick(-3 * 3600, 3 * 3600)};
      } else {
        const sys_seconds base = date::sys_days{date::year{2024} / 1 / 1};
        after = base + seconds{static_cast<int64_t>(gen.pick(0, 4 * 365)) * 86400 + gen.pick(0, 86399)};
      }
      cases.push_back({gen.expression(), name, format_utc_instant(after)});
    }
  }

  std::vector<std::string> theirs;
  ASSERT_NO_FATAL_FAILURE(run_croner(cases, theirs));

  int agreed = 0;
  int agreed_near_change = 0;
  int agreed_after_2037 = 0;
  std::map<std::string, int> skipped;
  int failures = 0;
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    const auto ours = compute_next_run_at(c.expr, c.tz, c.after);
    const std::string& raw = theirs[i];
    if (raw.starts_with("error: ")) {
      ++failures;
      ADD_FAILURE() << "croner refused " << c.expr << ": " << raw;
      continue;
    }
    if (!ours) {
      if (raw == "none" && ours.error() == kNoNextOccurrence) {
        ++agreed;
        continue;
      }
      if (ours.error() == kNoNextOccurrence && raw.substr(0, 4) > "2099") {
        ++skipped["croner found a time after 2099, where our search ends"];
        continue;
      }
      ++failures;
      ADD_FAILURE() << c.expr << " in " << c.tz << " after " << c.after << ": ours " << ours.error()
                    << ", croner " << raw;
      continue;
    }
    const std::string cr = croner_to_ours(raw);
    if (cr == *ours) {
      ++agreed;
      const auto t = parse_utc_timestamp(*ours)->seconds;
      const auto a = parse_utc_timestamp(c.after)->seconds;
      const date::time_zone* zone = find_iana_zone(c.tz);
      if (detail::ZoneOffsets::for_zone(*zone).span_at(a).end <= t) ++agreed_near_change;
      const auto far = transitions_after_2037(c.tz);
      if (std::any_of(far.begin(), far.end(), [&](sys_seconds x) { return a < x && x <= t; })) {
        ++agreed_after_2037;
      }
      continue;
    }
    const date::time_zone* zone = find_iana_zone(c.tz);
    const auto our_t = parse_utc_timestamp(*ours)->seconds;
    const auto their_t = cr == "none" ? sys_seconds::max() : parse_utc_timestamp(cr)->seconds;
    if (!is_fixed_time(c.expr)) {
      if (our_t < their_t && is_gap_end(*zone, our_t)) {
        ++skipped["interval expression in a spring-forward gap: croner skips it, we fire once after the gap"];
        continue;
      }
      if (their_t < our_t && in_repeated_pass(*zone, their_t)) {
        ++skipped["interval expression in a repeated hour: croner fires on the second pass too"];
        continue;
      }
    }
    ++failures;
    ADD_FAILURE() << c.expr << " in " << c.tz << " after " << c.after << ": ours " << *ours
                  << ", croner " << cr;
    if (failures > 20) break;
  }

  std::printf(
      "croner agreement: %zu cases, %d agreed (%d across an offset change, %d of them after 2037), "
      "%d failed\n",
      cases.size(), agreed, agreed_near_change, agreed_after_2037, failures);
  int skipped_total = 0;
  for (const auto& [reason, n] : skipped) {
    std::printf("  skipped %d: %s\n", n, reason.c_str());
    skipped_total += n;
  }
  EXPECT_EQ(failures, 0);
  // The comparison must mostly compare, not skip.
  EXPECT_GT(agreed, static_cast<int>(cases.size()) * 9 / 10);
  EXPECT_GT(agreed_near_change, 300);
  EXPECT_GT(agreed_after_2037, 50);
  EXPECT_LT(skipped_total, static_cast<int>(cases.size()) / 10);
}

}  // namespace
}  // namespace orvik_runtime::sessions
