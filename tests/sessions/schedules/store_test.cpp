// Due selection, leases, schedule runs, success and failure bookkeeping on a
// real session store file.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "schedule_store_fixture.h"
#include "support/child.h"
#include "sessions/schedule_retry.h"
#include "sessions/schedules.h"
#include "sessions/store.h"

namespace orvik_runtime::sessions {
namespace {

using testing::ScheduleRow;
using testing::ScheduleStore;

constexpr const char* kNow = "2025-01-02T10:00:00Z";

std::vector<std::string> ids_of(const std::vector<DueSchedule>& due) {
  std::vector<std::string> out;
  for (const auto& d : due) out.push_back(d.definition.id);
  return out;
}

ScheduleRow row(const std::string& id) {
  ScheduleRow r;
  r.id = id;
  return r;
}

TEST_F(ScheduleStore, SelectsOnlyDueSchedulesAtTheBoundaries) {
  struct Case {
    const char* id;
    void (*edit)(ScheduleRow&);
    bool due;
  };
  const Case cases[] = {
      {"next-equals-now", [](ScheduleRow& r) { r.next_run_at = kNow; }, true},
      {"next-after-now", [](ScheduleRow& r) { r.next_run_at = "2025-01-02T10:00:01Z"; }, false},
      {"next-null", [](ScheduleRow& r) { r.next_run_at = std::nullopt; }, false},
      {"disabled", [](ScheduleRow& r) { r.enabled = 0; }, false},
      {"enabled-2", [](ScheduleRow& r) { r.enabled = 2; }, false},
      {"lease-ends-now", [](ScheduleRow& r) { r.lease_owner = "w:x"; r.lease_until = kNow; }, false},
      {"lease-ended", [](ScheduleRow& r) { r.lease_owner = "w:x"; r.lease_until = "2025-01-02T09:59:59Z"; }, true},
      {"backoff-ends-now", [](ScheduleRow& r) { r.backoff_until = kNow; }, true},
      {"backoff-later", [](ScheduleRow& r) { r.backoff_until = "2025-01-02T10:00:01Z"; }, false},
      {"one-time", [](ScheduleRow& r) { r.cron_expr = std::nullopt; r.run_at = kNow; }, true},
  };
  for (const auto& c : cases) {
    ScheduleRow r = row(c.id);
    c.edit(r);
    insert(r);
  }
  auto due = acquire_due_schedules(db(), kNow, "agentd", 100);
  ASSERT_TRUE(due.has_value()) << due.error();
  std::set<std::string> got;
  for (const auto& id : ids_of(*due)) got.insert(id);
  for (const auto& c : cases) EXPECT_EQ(got.count(c.id), c.due ? 1u : 0u) << c.id;
}

TEST_F(ScheduleStore, LeasesTheFourEarliestOfFiveAndLeavesTheFifth) {
  const char* times[] = {"2025-01-02T09:04:00Z", "2025-01-02T09:01:00Z", "2025-01-02T09:05:00Z",
                         "2025-01-02T09:02:00Z", "2025-01-02T09:03:00Z"};
  for (int i = 0; i < 5; ++i) {
    ScheduleRow r = row("s" + std::to_string(i));
    r.next_run_at = times[i];
    insert(r);
  }
  auto due = acquire_due_schedules(db(), kNow, "agentd", 4);
  ASSERT_TRUE(due.has_value()) << due.error();
  EXPECT_EQ(ids_of(*due), (std::vector<std::string>{"s1", "s3", "s4", "s0"}));

  const std::regex owner_form("agentd:[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
  std::set<std::string> owners;
  for (const auto& d : *due) {
    EXPECT_TRUE(std::regex_match(d.lease_owner, owner_form)) << d.lease_owner;
    owners.insert(d.lease_owner);
    const auto stored = read(d.definition.id);
    EXPECT_EQ(stored.lease_owner, d.lease_owner);
    EXPECT_EQ(stored.lease_until, "2025-01-02T10:02:00Z");
    EXPECT_EQ(stored.updated_at, kNow);
  }
  EXPECT_EQ(owners.size(), 4u) << "every lease has its own UUID";
  EXPECT_FALSE(read("s2").lease_owner.has_value());

  // The next dispatch at the same moment gets only the fifth; the others are
  // leased until 10:02:00 and still leased at that very second.
  auto next = acquire_due_schedules(db(), kNow, "agentd", 4);
  ASSERT_TRUE(next.has_value());
  EXPECT_EQ(ids_of(*next), std::vector<std::string>{"s2"});
  auto at_lease_end = acquire_due_schedules(db(), "2025-01-02T10:02:00Z", "agentd", 4);
  ASSERT_TRUE(at_lease_end.has_value());
  EXPECT_TRUE(at_lease_end->empty());
  auto after_lease_end = acquire_due_schedules(db(), "2025-01-02T10:02:01Z", "agentd", 10);
  ASSERT_TRUE(after_lease_end.has_value());
  EXPECT_EQ(after_lease_end->size(), 5u);
}

// Changes the schedule "edited" from a second connection at the moment the
// lease transaction starts, after the selection, as a desktop edit racing a
// dispatch would.
struct EditRace {
  std::filesystem::path db_path;
  bool done = false;
};

int edit_on_first_update(unsigned type, void* ctx, void* stmt, void*) {
  auto* race = static_cast<EditRace*>(ctx);
  if (type != SQLITE_TRACE_STMT || race->done) return 0;
  const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(stmt));
  if (sql == nullptr || std::string_view(sql) != "BEGIN IMMEDIATE") return 0;
  race->done = true;
  auto other = common::sqlite::Database::open(race->db_path);
  EXPECT_TRUE(other.has_value());
  other->set_busy_timeout_ms(5000);
  EXPECT_TRUE(other->exec("UPDATE schedule_definitions SET name = 'renamed', "
                          "updated_at = '2025-01-02T09:59:59Z' WHERE id = 'edited'"));
  return 0;
}

TEST_F(ScheduleStore, ASchedulEditedBetweenSelectionAndLeaseIsSkipped) {
  ScheduleRow edited = row("edited");
  edited.next_run_at = "2025-01-02T09:00:00Z";
  insert(edited);
  ScheduleRow other = row("other");
  other.next_run_at = "2025-01-02T09:30:00Z";
  insert(other);

  EditRace race{session_db_path(workspace())};
  sqlite3_trace_v2(db().raw(), SQLITE_TRACE_STMT, edit_on_first_update, &race);
  auto due = acquire_due_schedules(db(), kNow, "agentd", 4);
  sqlite3_trace_v2(db().raw(), 0, nullptr, nullptr);
  ASSERT_TRUE(race.done);
  ASSERT_TRUE(due.has_value()) << due.error();
  EXPECT_EQ(ids_of(*due), std::vector<std::string>{"other"});
  EXPECT_FALSE(read("edited").lease_owner.has_value());
  // The edited schedule is due again in the next dispatch, with its new name.
  auto again = acquire_due_schedules(db(), kNow, "agentd", 4);
  ASSERT_TRUE(again.has_value());
  ASSERT_EQ(ids_of(*again), std::vector<std::string>{"edited"});
  EXPECT_EQ((*again)[0].definition.name, "renamed");
}

TEST_F(ScheduleStore, ReadsTheDefinitionAndBuildsTheGoal) {
  ScheduleRow r = row("blank-skill");
  r.prompt = "  \n";
  r.skill_name = "   ";
  r.model = "openai:gpt-x";
  r.reasoning_effort = "high";
  insert(r);
  ScheduleRow skill = row("skill");
  skill.prompt = "";
  skill.skill_name = "  daily-report ";
  insert(skill);
  ScheduleRow prompt = row("prompt");
  prompt.prompt = "\t Check the build \u3000";
  prompt.skill_name = "ignored";
  insert(prompt);

  auto due = acquire_due_schedules(db(), kNow, "agentd", 4);
  ASSERT_TRUE(due.has_value()) << due.error();
  ASSERT_EQ(due->size(), 3u);
  std::map<std::string, ScheduleDefinition> by_id;
  for (const auto& d : *due) by_id[d.definition.id] = d.definition;

  const auto& blank = by_id.at("blank-skill");
  EXPECT_FALSE(blank.skill_name.has_value());
  EXPECT_EQ(blank.model, "openai:gpt-x");
  EXPECT_EQ(blank.reasoning_effort, "high");
  EXPECT_EQ(blank.cron_expr, "0 0 9 * * *");
  EXPECT_TRUE(blank.enabled);
  EXPECT_EQ(blank.next_run_at, "2025-01-02T09:00:00Z");
  EXPECT_EQ(schedule_execution_goal(blank), "Run scheduled task");

  EXPECT_EQ(by_id.at("skill").skill_name, "  daily-report ") << "kept untrimmed";
  EXPECT_EQ(schedule_execution_goal(by_id.at("skill")), "Run scheduled skill: daily-report");
  EXPECT_EQ(schedule_execution_goal(by_id.at("prompt")), "Check the build");
}

// The sqlite3 program on the store, as another client; rows in quote mode,
// so that every value shows its type.
std::string cli(const std::filesystem::path& workspace, const std::string& sql) {
  auto out = orvik_test::run({"sqlite3", "-batch", "-cmd", ".mode quote", session_db_path(workspace).string()}, sql);
  EXPECT_EQ(out.exit_code, 0) << out.stderr_data << "\nSQL: " << sql;
  return out.stdout_data;
}

// Another client writes `next_run_at` in any form a time can take: the due
// query compares and orders it as the instant it names, as the success
// does (without a zone, with "T" or a blank as SQLite's datetime() writes
// it: UTC; an offset with or without its colon; a fraction; "z"; a date
// alone, as date() writes it: its midnight in UTC; a time alone, on
// 2000-01-01; days past the month's end and hour 24 running on; a negative
// year), and as SQLite's own julianday() orders the ones it reads. A text
// that names no instant is never due, wherever it sorts as text, and is
// listed for the caller to name.
TEST_F(ScheduleStore, TheDueQueryReadsNextRunAsAnInstantInEveryWrittenForm) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("sqlite3", "Debian package sqlite3"));
  struct Case {
    const char* id;
    const char* written;  // the other client's SQL value
  };
  // Due at 10:00:00Z, in the order of their instants.
  const Case due_in_order[] = {
      {"year-before-zero", "'-0044-03-15 12:00'"},
      {"clock-alone", "'09:00'"},
      {"clock-alone-hour-24-east", "'24:00 +01:00'"},
      {"day-past-the-month-end", "'2024-11-31 10:00'"},
      {"date-alone-today", "'2025-01-02'"},
      {"hour-24-of-yesterday", "'2025-01-01 24:30'"},
      {"lower-case", "'2025-01-02t08:00:00z'"},
      {"offset-plus-passed", "'2025-01-02T18:00:00+09:00'"},
      {"datetime-half-an-hour-ago", "datetime('2025-01-02T10:00:00Z', '-30 minutes')"},
      {"offset-minus-passed", "'2025-01-02T04:40:00-05:00'"},
      {"minutes-after-a-blank", "'2025-01-02 09:45'"},
      {"no-zone-with-t", "'2025-01-02T09:50:00'"},
      {"minutes-after-t-with-z", "'2025-01-02T09:55Z'"},
      {"minutes-blank-before-the-offset", "'2025-01-02 18:56 +09:00'"},
      {"line-feed-after", "'2025-01-02T09:57:00Z' || char(10)"},
      {"blank-and-tab-after", "'2025-01-02 09:58' || char(32, 9)"},
      {"nothing-between-date-and-time", "'2025-01-0209:58:30'"},
      {"offset-plus-without-colon-passed", "'2025-01-02T18:59:59+0900'"},
      {"fraction-passed", "'2025-01-02T09:59:59.999Z'"},
      {"datetime-now", "datetime('2025-01-02T10:00:00Z')"},
  };
  const Case not_due[] = {
      {"datetime-a-second-ahead", "datetime('2025-01-02T10:00:01Z')"},
      {"datetime-ten-hours-ahead", "datetime('2025-01-02T10:00:00Z', '+10 hours')"},
      {"no-zone-with-t-ahead", "'2025-01-02T10:00:01'"},
      {"offset-minus-ahead", "'2025-01-02T06:00:00-05:00'"},
      {"offset-minus-without-colon-ahead", "'2025-01-02T06:00:00-0500'"},
      {"offset-plus-ahead", "'2025-01-02T19:00:01+09:00'"},
      {"fraction-ahead", "'2025-01-02T10:00:00.001Z'"},
      {"date-alone-tomorrow", "date('2025-01-02', '+1 day')"},
      {"minutes-ahead", "'2025-01-02 10:01'"},
      {"minutes-offset-ahead", "'2025-01-02T19:01+09:00'"},
      {"line-feed-after-ahead", "'2025-01-02T10:00:01Z' || char(10)"},
      {"hour-24-ahead", "'2025-01-02T24:00Z'"},
      {"day-past-the-month-end-ahead", "'2025-02-30'"},
      {"the-last-millisecond", "'9999-12-31 23:59:59.999'"},
  };
  // Names no instant: never due; listed by id.
  const Case no_time[] = {
      {"no-time-a-blob", "CAST('2024-01-01' AS BLOB)"},
      {"no-time-month-13", "'2024-13-01T00:00:00Z'"},
      {"no-time-word", "'tomorrow'"},
      {"no-time-unix-seconds", "1735808400"},
      {"no-time-julian-day", "2460677.9"},
      {"no-time-digits", "'1735808400'"},
      {"no-time-day-32", "'2025-01-32'"},
      {"no-time-now-after-a-blank", "' now'"},
      {"no-time-before-julian-day-zero", "'-4713-11-24 11:59:59'"},
      {"no-time-offset-of-15-hours", "'2025-01-02 09:00+15:00'"},
      {"no-time-lower-case-t-without-seconds", "'2025-01-02t09:00'"},
  };
  std::string edits;
  const auto add = [&](const Case& c) {
    insert(row(c.id));
    edits += std::string("UPDATE schedule_definitions SET next_run_at = ") + c.written + " WHERE id = '" + c.id + "';";
  };
  for (const Case& c : due_in_order) add(c);
  for (const Case& c : not_due) add(c);
  for (const Case& c : no_time) add(c);
  // A paused schedule's next run is nobody's concern.
  ScheduleRow paused = row("paused-no-time");
  paused.enabled = 0;
  insert(paused);
  edits += "UPDATE schedule_definitions SET next_run_at = 'never' WHERE id = 'paused-no-time';";
  cli(workspace(), edits);

  std::vector<std::string> expected;
  for (const Case& c : due_in_order) expected.push_back(c.id);
  auto first_four = acquire_due_schedules(db(), kNow, "agentd", 4);
  ASSERT_TRUE(first_four.has_value()) << first_four.error();
  EXPECT_EQ(ids_of(*first_four), std::vector<std::string>(expected.begin(), expected.begin() + 4));
  auto rest = acquire_due_schedules(db(), kNow, "agentd", 100);
  ASSERT_TRUE(rest.has_value()) << rest.error();
  EXPECT_EQ(ids_of(*rest), std::vector<std::string>(expected.begin() + 4, expected.end()));
  // Leased exactly as written.
  EXPECT_EQ(cli(workspace(), "SELECT next_run_at FROM schedule_definitions WHERE id = 'datetime-now';"),
            "'2025-01-02 10:00:00'\n");
  // SQLite's own reading of the rows it reads as a time: due exactly when
  // their julianday() has come, the due ones in the same order.
  std::vector<std::string> due_by_sqlite;
  std::set<std::string> not_due_by_sqlite;
  std::istringstream by_sqlite(cli(
      workspace(), std::string("SELECT id, julianday(next_run_at) <= julianday('") + kNow +
                       "') FROM schedule_definitions WHERE id NOT LIKE 'no-time-%' AND julianday(next_run_at) IS NOT "
                       "NULL ORDER BY julianday(next_run_at), id;"));
  for (std::string line; std::getline(by_sqlite, line);) {
    const std::string id = line.substr(1, line.find('\'', 1) - 1);
    if (line.ends_with(",1")) due_by_sqlite.push_back(id);
    else not_due_by_sqlite.insert(id);
  }
  std::vector<std::string> expected_read_by_sqlite;
  for (const std::string& id : expected) {
    if (id != "lower-case" && id != "offset-plus-without-colon-passed") expected_read_by_sqlite.push_back(id);
  }
  EXPECT_EQ(due_by_sqlite, expected_read_by_sqlite);
  std::set<std::string> expected_not_due;
  for (const Case& c : not_due) {
    if (std::string_view(c.id) != "offset-minus-without-colon-ahead") expected_not_due.insert(c.id);
  }
  EXPECT_EQ(not_due_by_sqlite, expected_not_due);

  auto listed = next_runs_that_name_no_time(db(), 100);
  ASSERT_TRUE(listed.has_value()) << listed.error();
  std::vector<std::string> named;
  for (const NextRunNoTime& n : *listed) named.push_back(n.schedule_id + "=" + n.next_run_at);
  EXPECT_EQ(named, (std::vector<std::string>{"no-time-a-blob=2024-01-01",
                                             "no-time-before-julian-day-zero=-4713-11-24 11:59:59",
                                             "no-time-day-32=2025-01-32", "no-time-digits=1735808400",
                                             "no-time-julian-day=2460677.9",
                                             "no-time-lower-case-t-without-seconds=2025-01-02t09:00",
                                             "no-time-month-13=2024-13-01T00:00:00Z",
                                             "no-time-now-after-a-blank= now",
                                             "no-time-offset-of-15-hours=2025-01-02 09:00+15:00",
                                             "no-time-unix-seconds=1735808400", "no-time-word=tomorrow"}));
  auto at_most_one = next_runs_that_name_no_time(db(), 1);
  ASSERT_TRUE(at_most_one.has_value()) << at_most_one.error();
  EXPECT_EQ(at_most_one->size(), 1u);
  // Nothing of the comparison is stored in the file: another client's
  // connection has no such function.
  EXPECT_EQ(orvik_test::run({"sqlite3", "-batch", session_db_path(workspace()).string(),
                             "SELECT schedule_instant('2025-01-02');"})
                .exit_code,
            1);
}

// The due query orders by the instant, also where the key it compares is
// at its edges: fractions of a second of different lengths (.05 before .1)
// and the earliest instants there are (SQLite's Julian day 0 and the second
// after it; an offset east of UTC on 0000-01-01 names a time in the year
// before).
TEST_F(ScheduleStore, TheDueQueryOrdersFractionsAndTheEarliestInstantsAsInstants) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("sqlite3", "Debian package sqlite3"));
  // Written in another order than they are due.
  const std::pair<const char*, const char*> written[] = {
      {"0-julian-day-zero-and-a-second", "-4713-11-24 12:00:01"},
      {"0-julian-day-zero", "-4713-11-24T13:00+01:00"},
      {"e-fraction-nine-digits", "2025-01-02T09:59:59.123456789Z"},
      {"b-first-day-one-hour-east", "0000-01-01T00:00:00+01:00"},
      {"d-fraction-one-tenth", "2025-01-02T09:59:59.1Z"},
      {"a-first-day-two-hours-east", "0000-01-01T00:00:00+02:00"},
      {"c-fraction-five-hundredths", "2025-01-02T09:59:59.05Z"},
      {"f-fraction-one-tenth-and-more", "2025-01-02T09:59:59.1000001Z"},
  };
  std::string edits;
  for (const auto& [id, time] : written) {
    insert(row(id));
    edits += std::string("UPDATE schedule_definitions SET next_run_at = '") + time + "' WHERE id = '" + id + "';";
  }
  cli(workspace(), edits);
  auto due = acquire_due_schedules(db(), kNow, "agentd", 10);
  ASSERT_TRUE(due.has_value()) << due.error();
  EXPECT_EQ(ids_of(*due), (std::vector<std::string>{"0-julian-day-zero", "0-julian-day-zero-and-a-second",
                                                    "a-first-day-two-hours-east", "b-first-day-one-hour-east",
                                                    "c-fraction-five-hundredths", "d-fraction-one-tenth",
                                                    "f-fraction-one-tenth-and-more", "e-fraction-nine-digits"}));
}

// "now" as a next run, in any letter case, is the time the caller gives (the
// worker's own clock), not the system's: here a time long past, at which it
// is due after what came before it, and nothing after it is. With white
// space around it, which SQLite does not read, it names no time. Another
// client that writes a next run while a schedule leased at "now" runs keeps
// it, even one that names the very time of the success.
TEST_F(ScheduleStore, NowAsANextRunIsTheCallersNow) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("sqlite3", "Debian package sqlite3"));
  const std::pair<const char*, const char*> written[] = {
      {"now-lower", "'now'"},
      {"now-upper", "'NOW'"},
      {"now-mixed", "'nOw'"},
      {"a-second-before", "'1999-12-31T23:59:59Z'"},
      {"a-second-after", "'2000-01-01T00:00:01Z'"},
      {"now-after-a-blank", "' now'"},
      {"now-then-a-line-feed", "'now' || char(10)"},
  };
  std::string edits;
  for (const auto& [id, value] : written) {
    insert(row(id));
    edits += std::string("UPDATE schedule_definitions SET next_run_at = ") + value + " WHERE id = '" + id + "';";
  }
  cli(workspace(), edits);
  constexpr const char* kLongAgo = "2000-01-01T00:00:00Z";
  auto due = acquire_due_schedules(db(), kLongAgo, "agentd", 10);
  ASSERT_TRUE(due.has_value()) << due.error();
  const std::vector<std::string> ids = ids_of(*due);
  ASSERT_EQ(ids.size(), 4u);
  EXPECT_EQ(ids[0], "a-second-before");
  EXPECT_EQ(std::set<std::string>(ids.begin() + 1, ids.end()),
            (std::set<std::string>{"now-lower", "now-upper", "now-mixed"}));
  auto listed = next_runs_that_name_no_time(db(), 100);
  ASSERT_TRUE(listed.has_value()) << listed.error();
  std::vector<std::string> named;
  for (const NextRunNoTime& n : *listed) named.push_back(n.schedule_id);
  EXPECT_EQ(named, (std::vector<std::string>{"now-after-a-blank", "now-then-a-line-feed"}));

  constexpr const char* kDone = "2000-01-01T00:00:30Z";
  cli(workspace(), std::string("UPDATE schedule_definitions SET next_run_at = '") + kDone + "' WHERE id = 'now-lower';");
  for (const DueSchedule& d : *due) {
    if (d.definition.id == "a-second-before") continue;
    ASSERT_TRUE(mark_schedule_success(db(), d.definition, kDone, d.lease_owner)) << d.definition.id;
  }
  EXPECT_EQ(read("now-lower").next_run_at, kDone);
  EXPECT_EQ(read("now-upper").next_run_at, "2000-01-01T09:00:00Z");
}

// The schedules whose next run names no time are listed with their id and
// value as stored, each cut after 200 bytes (in the middle of a character
// too), a NUL and what follows it kept.
TEST_F(ScheduleStore, NextRunsThatNameNoTimeAreListedCutAfterTwoHundredBytes) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("sqlite3", "Debian package sqlite3"));
  const std::string long_id(300, 'i');
  insert(row(long_id));
  insert(row("korean"));
  insert(row("nul-after-a-time"));
  cli(workspace(),
      "UPDATE schedule_definitions SET next_run_at = replace(hex(zeroblob(300)), '00', 'x') WHERE id = '" + long_id +
          "';"
          "UPDATE schedule_definitions SET next_run_at = replace(hex(zeroblob(100)), '00', '다음') WHERE id = 'korean';"
          "UPDATE schedule_definitions SET next_run_at = '2020-01-01T00:00:00Z' || char(0) || 'later'"
          " WHERE id = 'nul-after-a-time';");
  auto listed = next_runs_that_name_no_time(db(), 100);
  ASSERT_TRUE(listed.has_value()) << listed.error();
  ASSERT_EQ(listed->size(), 3u);
  EXPECT_EQ((*listed)[0].schedule_id, std::string(200, 'i'));
  EXPECT_EQ((*listed)[0].next_run_at, std::string(200, 'x'));
  EXPECT_EQ((*listed)[1].schedule_id, "korean");
  std::string korean;
  for (int i = 0; i < 100; ++i) korean += "다음";
  EXPECT_EQ((*listed)[1].next_run_at, korean.substr(0, 200));
  EXPECT_EQ((*listed)[2].next_run_at, std::string("2020-01-01T00:00:00Z\0later", 26));
}

// The leases of one call are one transaction: when the store refuses one of
// them (here another client's trigger), no schedule keeps a lease, and every
// one is exactly as it was.
TEST_F(ScheduleStore, ALeaseTheStoreRefusesLeavesEveryScheduleAsItWas) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("sqlite3", "Debian package sqlite3"));
  const char* ids[] = {"first", "second", "third"};
  for (int i = 0; i < 3; ++i) {
    ScheduleRow r = row(ids[i]);
    r.next_run_at = "2025-01-02T09:0" + std::to_string(i) + ":00Z";
    insert(r);
  }
  cli(workspace(), "CREATE TRIGGER refuse_lease BEFORE UPDATE OF lease_owner ON schedule_definitions"
                   " WHEN old.id = 'second' AND new.lease_owner IS NOT NULL"
                   " BEGIN SELECT RAISE(ABORT, 'lease refused'); END;");
  const std::string schedules = "SELECT * FROM schedule_definitions ORDER BY id;";
  const std::string before = cli(workspace(), schedules);
  auto due = acquire_due_schedules(db(), kNow, "agentd", 4);
  ASSERT_FALSE(due.has_value());
  EXPECT_EQ(due.error(), "lease refused");
  EXPECT_EQ(cli(workspace(), schedules), before);
  // The connection is left outside a transaction, ready for the next call.
  EXPECT_TRUE(db().exec("DROP TRIGGER refuse_lease"));
  auto again = acquire_due_schedules(db(), kNow, "agentd", 4);
  ASSERT_TRUE(again.has_value()) << again.error();
  EXPECT_EQ(ids_of(*again), (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(ScheduleStore, AValueOfTheWrongTypeIsThatScheduleOnlyAndLeasedForItsRecord) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("sqlite3", "Debian package sqlite3"));
  const char* ids[] = {"blob-name", "blob-id", "ok", "ok2", "ok3", "ok4"};
  for (int i = 0; i < 6; ++i) {
    ScheduleRow r = row(ids[i]);
    r.next_run_at = "2025-01-02T09:0" + std::to_string(i) + ":00Z";
    insert(r);
  }
  // Stored by another client: a BLOB name, and an id that is no text at all
  // (nothing could name that schedule, so it is never due).
  cli(workspace(), "UPDATE schedule_definitions SET name = x'41' WHERE id = 'blob-name';"
                   "UPDATE schedule_definitions SET id = x'0102' WHERE id = 'blob-id';");
  auto due = acquire_due_schedules(db(), kNow, "agentd", 4);
  ASSERT_TRUE(due.has_value()) << due.error();
  EXPECT_EQ(ids_of(*due), (std::vector<std::string>{"blob-name", "ok", "ok2", "ok3"}));
  EXPECT_EQ((*due)[0].unreadable, "Invalid column type Blob at index: 2, name: name");
  EXPECT_EQ((*due)[0].definition.name, "A");
  for (size_t i = 1; i < due->size(); ++i) EXPECT_FALSE((*due)[i].unreadable) << (*due)[i].definition.id;
  // The odd row is leased like the others, so that its failure can be
  // recorded; its stored name keeps its type.
  EXPECT_EQ(read("blob-name").lease_owner, (*due)[0].lease_owner);
  EXPECT_EQ(cli(workspace(), "SELECT name FROM schedule_definitions WHERE id = 'blob-name';"), "X'41'\n");
  EXPECT_EQ(cli(workspace(), "SELECT lease_owner IS NULL FROM schedule_definitions WHERE typeof(id) = 'blob';"),
            "1\n");
  ASSERT_TRUE(mark_schedule_failure(db(), "blob-name", kNow, (*due)[0].lease_owner, *(*due)[0].unreadable));
  EXPECT_EQ(read("blob-name").last_error, "Invalid column type Blob at index: 2, name: name");
  EXPECT_FALSE(read("blob-name").lease_owner.has_value());

  // parse_schedule_row itself stays strict.
  auto st = db().prepare("SELECT id, session_id, name, prompt, COALESCE(skill_name, ''), model, reasoning_effort, "
                         "cron_expr, run_at, timezone, enabled, next_run_at, last_run_at, last_error, created_at, "
                         "updated_at, typeof(id), typeof(session_id), typeof(name), typeof(prompt), "
                         "typeof(COALESCE(skill_name, '')), typeof(model), typeof(reasoning_effort), "
                         "typeof(cron_expr), typeof(run_at), typeof(timezone), typeof(enabled), "
                         "typeof(next_run_at), typeof(last_run_at), typeof(last_error), typeof(created_at), "
                         "typeof(updated_at) FROM schedule_definitions WHERE id = 'blob-name'");
  ASSERT_TRUE(st.has_value()) << st.error();
  ASSERT_TRUE(st->step().value_or(false));
  EXPECT_EQ(parse_schedule_row(*st).error(), "Invalid column type Blob at index: 2, name: name");
}

TEST_F(ScheduleStore, ReleasingALeaseLeavesTheRowAsItWasSelected) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("sqlite3", "Debian package sqlite3"));
  ScheduleRow recurring = row("recurring");
  recurring.failure_count = 2;
  recurring.backoff_until = "2025-01-02T09:30:00Z";
  insert(recurring);
  ScheduleRow once = row("once");
  once.cron_expr = std::nullopt;
  once.run_at = "2025-01-02T09:00:00Z";
  insert(once);
  ScheduleRow edited = row("edited");
  insert(edited);
  ScheduleRow taken = row("taken");
  insert(taken);
  cli(workspace(), "UPDATE schedule_definitions SET last_error = 'earlier failure', last_run_at = '2025-01-02T09:00:00Z'"
                   " WHERE id = 'recurring';");
  const std::string kRows = "SELECT * FROM schedule_definitions WHERE id IN ('recurring', 'once') ORDER BY id;";
  const std::string before = cli(workspace(), kRows);

  auto due = acquire_due_schedules(db(), kNow, "agentd", 4);
  ASSERT_TRUE(due.has_value()) << due.error();
  ASSERT_EQ(due->size(), 4u);
  // Meanwhile the desktop application edits one schedule, and another worker
  // holds the lease of another (this one's lease was lost).
  cli(workspace(), "UPDATE schedule_definitions SET prompt = 'new', updated_at = '2025-01-02T10:00:30Z' WHERE id = 'edited';"
                   "UPDATE schedule_definitions SET lease_owner = 'other:1' WHERE id = 'taken';");
  for (const DueSchedule& d : *due) {
    ASSERT_TRUE(release_schedule_lease(db(), d)) << d.definition.id;
  }
  EXPECT_EQ(cli(workspace(), kRows), before);
  EXPECT_EQ(read("edited").updated_at, "2025-01-02T10:00:30Z");
  EXPECT_FALSE(read("edited").lease_owner.has_value());
  EXPECT_EQ(read("taken").lease_owner, "other:1");

  // Due again at once.
  auto again = acquire_due_schedules(db(), kNow, "agentd", 4);
  ASSERT_TRUE(again.has_value()) << again.error();
  std::set<std::string> ids;
  for (const auto& id : ids_of(*again)) ids.insert(id);
  EXPECT_EQ(ids, (std::set<std::string>{"recurring", "once", "edited"}));
}

// The desktop application edits a leased schedule in the very second of the
// lease, so its `updated_at` is the lease's own time; the release must see
// the edit all the same and keep that time, whichever column it changed.
TEST_F(ScheduleStore, AnEditInTheSecondOfTheLeaseKeepsItsChangeTime) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("sqlite3", "Debian package sqlite3"));
  struct Case {
    const char* id;
    const char* edit;  // the SET clause, besides `updated_at`
  };
  const Case cases[] = {
      {"prompt", "prompt = 'new prompt'"},
      {"name", "name = 'renamed'"},
      {"goal", "goal = 'new goal'"},
      {"disabled", "enabled = 0"},
      {"cron", "cron_expr = '0 30 9 * * *'"},
      {"one-time", "cron_expr = NULL, run_at = '2025-01-03T09:00:00Z'"},
      {"next-run", "next_run_at = '2025-01-02T09:00:01Z'"},
      {"zone", "timezone = 'Asia/Seoul'"},
      {"model", "model = 'other-model'"},
      {"effort", "reasoning_effort = 'high'"},
      {"skill", "skill_name = 'weekly-digest'"},
      {"notify", "notify = 'none'"},
      {"errors-cleared", "failure_count = 0, last_error = NULL"},
      {"same-bytes-other-type", "name = CAST(name AS BLOB)"},
      {"lease-extended", "lease_until = '2025-01-02T10:05:00Z'"},
      // A column that another client added, whose name holds a quote.
      {"added-column", "\"note \"\"x\"\"\" = 'changed'"},
  };
  cli(workspace(), "ALTER TABLE schedule_definitions ADD COLUMN \"note \"\"x\"\"\" TEXT DEFAULT 'kept';");
  for (const Case& c : cases) insert(row(c.id));
  cli(workspace(), "UPDATE schedule_definitions SET failure_count = 1, last_error = 'earlier' WHERE id = 'errors-cleared';");
  insert(row("untouched"));
  auto due = acquire_due_schedules(db(), kNow, "agentd", 100);
  ASSERT_TRUE(due.has_value()) << due.error();
  ASSERT_EQ(due->size(), std::size(cases) + 1);
  std::string edits;
  for (const Case& c : cases) {
    edits += std::string("UPDATE schedule_definitions SET ") + c.edit + ", updated_at = '" + kNow +
             "' WHERE id = '" + c.id + "';";
  }
  // What the release should leave: the edited rows without their leases.
  edits += "CREATE TABLE expected_rows AS SELECT * FROM schedule_definitions WHERE id <> 'untouched';"
           "UPDATE expected_rows SET lease_owner = NULL, lease_until = NULL;";
  cli(workspace(), edits);
  for (const DueSchedule& d : *due) {
    ASSERT_TRUE(release_schedule_lease(db(), d)) << d.definition.id;
  }
  for (const Case& c : cases) EXPECT_EQ(read(c.id).updated_at, kNow) << c.id;
  // Each edit is kept as written, every value with its type; the schedule
  // that nobody touched has its own time back.
  EXPECT_EQ(cli(workspace(), "SELECT * FROM schedule_definitions WHERE id <> 'untouched' ORDER BY id;"),
            cli(workspace(), "SELECT * FROM expected_rows ORDER BY id;"));
  EXPECT_EQ(read("untouched").updated_at, "2025-01-01T00:00:00Z");
}

TEST_F(ScheduleStore, ScheduleRunsAreStartedAndCompleted) {
  insert(row("s"));
  auto run = start_schedule_run(db(), "s", kNow);
  ASSERT_TRUE(run.has_value()) << run.error();
  auto failed = start_schedule_run(db(), "s", kNow);
  ASSERT_TRUE(failed.has_value());
  EXPECT_NE(*run, *failed);

  auto read_run = [&](const std::string& id) {
    auto st = db().prepare(
        "SELECT schedule_id, run_id, status, started_at, ended_at, error_message, created_at "
        "FROM schedule_runs WHERE id = ?1");
    EXPECT_TRUE(st->bind(1, id));
    EXPECT_TRUE(*st->step());
    std::vector<std::optional<std::string>> v;
    for (int i = 0; i < 7; ++i) v.push_back(st->column_optional_text(i));
    return v;
  };
  using V = std::vector<std::optional<std::string>>;
  EXPECT_EQ(read_run(*run), (V{"s", std::nullopt, "running", kNow, std::nullopt, std::nullopt, kNow}));

  ASSERT_TRUE(complete_schedule_run(db(), *run, "run-1", "completed", "2025-01-02T10:05:00Z", std::nullopt));
  ASSERT_TRUE(complete_schedule_run(db(), *failed, std::nullopt, "failed", "2025-01-02T10:06:00Z",
                                    "automation failed"));
  EXPECT_EQ(read_run(*run), (V{"s", "run-1", "completed", kNow, "2025-01-02T10:05:00Z", std::nullopt, kNow}));
  EXPECT_EQ(read_run(*failed), (V{"s", std::nullopt, "failed", kNow, "2025-01-02T10:06:00Z",
                                  "automation failed", kNow}));
  EXPECT_TRUE(complete_schedule_run(db(), "no-such-run", std::nullopt, "failed", kNow, "x"));
}

TEST_F(ScheduleStore, SuccessMovesARecurringScheduleFromTheCompletionTime) {
  ScheduleRow r = row("s");
  r.cron_expr = "  0 0 9 * * *  ";
  r.timezone = "Asia/Seoul";
  r.next_run_at = "2025-01-02T00:00:00Z";
  r.failure_count = 2;
  r.backoff_until = "2025-01-02T00:10:00Z";
  insert(r);
  ASSERT_TRUE(db().exec("UPDATE schedule_definitions SET last_error = 'old' WHERE id = 's'"));
  auto due = acquire_due_schedules(db(), "2025-01-02T00:20:00Z", "agentd", 4);
  ASSERT_TRUE(due.has_value() && due->size() == 1);
  // The run ended at 09:30 Seoul time, after that day's occurrence.
  ASSERT_TRUE(mark_schedule_success(db(), (*due)[0].definition, "2025-01-02T00:30:00Z", (*due)[0].lease_owner));
  const auto s = read("s");
  EXPECT_EQ(s.next_run_at, "2025-01-03T00:00:00Z");
  EXPECT_EQ(s.last_run_at, "2025-01-02T00:30:00Z");
  EXPECT_EQ(s.updated_at, "2025-01-02T00:30:00Z");
  EXPECT_FALSE(s.last_error.has_value());
  EXPECT_EQ(s.failure_count, 0);
  EXPECT_FALSE(s.backoff_until || s.lease_owner || s.lease_until);
  EXPECT_EQ(s.enabled, 1);
}

TEST_F(ScheduleStore, SuccessDisablesAOneTimeScheduleAndALostLeaseChangesNothing) {
  ScheduleRow once = row("once");
  once.cron_expr = std::nullopt;
  once.run_at = "2025-01-02T09:00:00Z";
  insert(once);
  ScheduleRow blank = row("blank-cron");
  blank.cron_expr = "   ";
  insert(blank);
  auto due = acquire_due_schedules(db(), kNow, "agentd", 4);
  ASSERT_TRUE(due.has_value() && due->size() == 2);
  for (const auto& d : *due) {
    ASSERT_TRUE(mark_schedule_success(db(), d.definition, "2025-01-02T10:01:00Z", d.lease_owner));
    const auto s = read(d.definition.id);
    EXPECT_EQ(s.enabled, 0) << d.definition.id;
    EXPECT_FALSE(s.next_run_at.has_value());
    EXPECT_EQ(s.last_run_at, "2025-01-02T10:01:00Z");
    EXPECT_FALSE(s.lease_owner.has_value());
  }

  insert(row("taken"));
  auto mine = acquire_due_schedules(db(), kNow, "a", 4);
  ASSERT_TRUE(mine.has_value() && mine->size() == 1);
  // The lease ran out and another worker took the schedule.
  auto theirs = acquire_due_schedules(db(), "2025-01-02T10:03:00Z", "b", 4);
  ASSERT_TRUE(theirs.has_value() && theirs->size() == 1);
  const auto before = read("taken");
  EXPECT_TRUE(mark_schedule_success(db(), (*mine)[0].definition, "2025-01-02T10:04:00Z", (*mine)[0].lease_owner));
  const auto after = read("taken");
  EXPECT_EQ(after.lease_owner, (*theirs)[0].lease_owner);
  EXPECT_EQ(after.next_run_at, before.next_run_at);
  EXPECT_EQ(after.updated_at, before.updated_at);
}

// Another client changes a leased schedule while it runs; the success then
// records the run's outcome on the schedule as that client left it. A next
// run that the client set stays, with its `enabled`; otherwise the schedule
// moves on from its expression and zone as they are now.
TEST_F(ScheduleStore, SuccessKeepsWhatAnotherClientChangedWhileTheScheduleRan) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("sqlite3", "Debian package sqlite3"));
  struct Case {
    const char* id;
    bool one_time;     // a one-time schedule when leased (else daily at 09:00 UTC)
    const char* edit;  // the other client's SET clause, besides `updated_at`
    // cron_expr, run_at, timezone, enabled, next_run_at after the success
    const char* after;
    const char* leased_next_run = "2025-01-02T09:00:00Z";
  };
  const Case cases[] = {
      {"expression-zone-and-next", false,
       "cron_expr = '0 0 12 * * *', timezone = 'Asia/Seoul', next_run_at = '2027-03-03T03:00:00Z'",
       "'0 0 12 * * *',NULL,'Asia/Seoul',1,'2027-03-03T03:00:00Z'"},
      {"one-time-to-daily", true,
       "cron_expr = '0 0 9 * * *', run_at = NULL, next_run_at = '2027-03-04T09:00:00Z'",
       "'0 0 9 * * *',NULL,'UTC',1,'2027-03-04T09:00:00Z'"},
      {"daily-to-one-time", false,
       "cron_expr = NULL, run_at = '2027-05-05T09:00:00Z', next_run_at = '2027-05-05T09:00:00Z'",
       "NULL,'2027-05-05T09:00:00Z','UTC',1,'2027-05-05T09:00:00Z'"},
      {"next-run-cleared", false, "next_run_at = NULL", "'0 0 9 * * *',NULL,'UTC',1,NULL"},
      {"one-time-rescheduled", true, "next_run_at = '2027-01-01T00:00:00Z'",
       "NULL,'2025-01-02T09:00:00Z','UTC',1,'2027-01-01T00:00:00Z'"},
      // The next run left as leased: the due time that just ran is not kept,
      // the schedule moves on from what it is now.
      {"expression-only", false, "cron_expr = '0 30 11 * * *'", "'0 30 11 * * *',NULL,'UTC',1,'2025-01-02T11:30:00Z'"},
      {"zone-only", false, "timezone = 'Asia/Seoul'", "'0 0 9 * * *',NULL,'Asia/Seoul',1,'2025-01-03T00:00:00Z'"},
      {"paused", false, "enabled = 0", "'0 0 9 * * *',NULL,'UTC',0,'2025-01-03T09:00:00Z'"},
      {"daily-to-one-time-without-next", false, "cron_expr = NULL, run_at = '2027-05-05T09:00:00.250Z'",
       "NULL,'2027-05-05T09:00:00.250Z','UTC',1,'2027-05-05T09:00:00Z'"},
      {"prompt-only", false, "prompt = 'new prompt'", "'0 0 9 * * *',NULL,'UTC',1,'2025-01-03T09:00:00Z'"},
      {"one-time-prompt-only", true, "prompt = 'new prompt'", "NULL,'2025-01-02T09:00:00Z','UTC',0,NULL"},
      {"untouched", false, "", "'0 0 9 * * *',NULL,'UTC',1,'2025-01-03T09:00:00Z'"},
      // Made one-time for the very second the run ends: that time has come,
      // so the schedule is switched off rather than due again at once.
      {"daily-to-one-time-at-the-end", false, "cron_expr = NULL, run_at = '2025-01-02T10:01:00Z'",
       "NULL,'2025-01-02T10:01:00Z','UTC',0,NULL"},
      {"daily-to-one-time-a-second-later", false, "cron_expr = NULL, run_at = '2025-01-02T10:01:01Z'",
       "NULL,'2025-01-02T10:01:01Z','UTC',1,'2025-01-02T10:01:01Z'"},
      // The leased next run written back as the same instant in another
      // form (as JavaScript's toISOString gives it, or with an offset) is no
      // change: the schedule moves on.
      {"same-next-run-with-milliseconds", false, "next_run_at = '2025-01-02T09:00:00.000Z'",
       "'0 0 9 * * *',NULL,'UTC',1,'2025-01-03T09:00:00Z'"},
      {"same-next-run-with-an-offset", false, "next_run_at = '2025-01-02T18:00:00+09:00'",
       "'0 0 9 * * *',NULL,'UTC',1,'2025-01-03T09:00:00Z'"},
      {"one-time-same-next-run-lower-case", true, "next_run_at = '2025-01-02t09:00:00z'",
       "NULL,'2025-01-02T09:00:00Z','UTC',0,NULL"},
      // The same in the forms another client writes without a zone (as
      // SQLite's datetime() writes it, or with "T"), read as UTC, or with an
      // offset without its colon.
      {"same-next-run-as-datetime-writes-it", false, "next_run_at = datetime(next_run_at)",
       "'0 0 9 * * *',NULL,'UTC',1,'2025-01-03T09:00:00Z'"},
      {"same-next-run-without-a-zone", false, "next_run_at = '2025-01-02T09:00:00'",
       "'0 0 9 * * *',NULL,'UTC',1,'2025-01-03T09:00:00Z'"},
      {"same-next-run-with-an-offset-without-its-colon", false, "next_run_at = '2025-01-02T18:00:00+0900'",
       "'0 0 9 * * *',NULL,'UTC',1,'2025-01-03T09:00:00Z'"},
      {"one-time-same-next-run-without-a-zone", true, "next_run_at = '2025-01-02 09:00:00.000'",
       "NULL,'2025-01-02T09:00:00Z','UTC',0,NULL"},
      {"daily-to-one-time-without-a-zone", false, "cron_expr = NULL, run_at = '2027-05-05 09:00:00'",
       "NULL,'2027-05-05 09:00:00','UTC',1,'2027-05-05T09:00:00Z'"},
      // Another instant, however close, and a text that is no time are the
      // other client's next run.
      {"another-next-run-without-a-zone", false, "next_run_at = '2025-01-02 09:00:01'",
       "'0 0 9 * * *',NULL,'UTC',1,'2025-01-02 09:00:01'"},
      {"next-run-half-a-second-later", false, "next_run_at = '2025-01-02T09:00:00.5Z'",
       "'0 0 9 * * *',NULL,'UTC',1,'2025-01-02T09:00:00.5Z'"},
      {"next-run-not-a-time", false, "next_run_at = 'tomorrow'", "'0 0 9 * * *',NULL,'UTC',1,'tomorrow'"},
      // A date alone is its midnight in UTC, as SQLite's date() writes it:
      // the leased next run written back so is no change, another day is.
      {"same-next-run-as-date-writes-it", false, "next_run_at = date(next_run_at)",
       "'0 0 9 * * *',NULL,'UTC',1,'2025-01-03T09:00:00Z'", "2025-01-02T00:00:00Z"},
      {"one-time-same-next-run-as-a-date-alone", true, "next_run_at = '2025-01-02'",
       "NULL,'2025-01-02T09:00:00Z','UTC',0,NULL", "2025-01-02T00:00:00Z"},
      {"another-day-as-a-date-alone", false, "next_run_at = '2027-06-06'", "'0 0 9 * * *',NULL,'UTC',1,'2027-06-06'",
       "2025-01-02T00:00:00Z"},
      // Leased with a date alone, and left as it was.
      {"leased-next-run-a-date-alone", false, "prompt = 'new prompt'", "'0 0 9 * * *',NULL,'UTC',1,'2025-01-03T09:00:00Z'",
       "2025-01-02"},
  };
  for (const Case& c : cases) {
    ScheduleRow r = row(c.id);
    r.next_run_at = c.leased_next_run;
    if (c.one_time) {
      r.cron_expr = std::nullopt;
      r.run_at = "2025-01-02T09:00:00Z";
    }
    r.failure_count = 2;
    r.backoff_until = "2025-01-02T09:30:00Z";
    insert(r);
  }
  cli(workspace(), "UPDATE schedule_definitions SET last_error = 'earlier failure';");
  auto due = acquire_due_schedules(db(), kNow, "agentd", 100);
  ASSERT_TRUE(due.has_value()) << due.error();
  ASSERT_EQ(due->size(), std::size(cases));
  std::string edits;
  for (const Case& c : cases) {
    if (*c.edit == '\0') continue;
    edits += std::string("UPDATE schedule_definitions SET ") + c.edit + ", updated_at = '2025-01-02T10:00:30Z' WHERE id = '" +
             c.id + "';";
  }
  cli(workspace(), edits);
  constexpr const char* kEnd = "2025-01-02T10:01:00Z";
  for (const DueSchedule& d : *due) {
    ASSERT_TRUE(mark_schedule_success(db(), d.definition, kEnd, d.lease_owner)) << d.definition.id;
  }
  for (const Case& c : cases) {
    EXPECT_EQ(cli(workspace(), std::string("SELECT cron_expr, run_at, timezone, enabled, next_run_at FROM schedule_definitions "
                                           "WHERE id = '") + c.id + "';"),
              std::string(c.after) + "\n")
        << c.id;
    // The run's own outcome is recorded whatever the other client changed.
    EXPECT_EQ(cli(workspace(), std::string("SELECT last_run_at, updated_at, last_error, failure_count, backoff_until, "
                                           "lease_owner, lease_until FROM schedule_definitions WHERE id = '") + c.id + "';"),
              std::string("'") + kEnd + "','" + kEnd + "',NULL,0,NULL,NULL,NULL\n")
        << c.id;
  }
  // Nothing runs again before its next run; only the next runs that the
  // other client set in the past are due, the earlier instant first.
  auto again = acquire_due_schedules(db(), kEnd, "agentd", 100);
  ASSERT_TRUE(again.has_value()) << again.error();
  EXPECT_EQ(ids_of(*again), (std::vector<std::string>{"next-run-half-a-second-later", "another-next-run-without-a-zone"}));
}

// A store step that finds the store locked by another client is tried
// again while its time lasts, and no attempt waits for the lock past the
// step's deadline: the last one waits only for what is left, none starts
// once it has come, and one whose deadline has passed waits for nothing.
// A step that begins once the time it must not be kept waiting past (a
// lease) has ended waits for the lock as any writer does, the whole busy
// time-out, once, and then again only while its deadline lasts.
TEST(StoreLockWait, ALockedStepIsTriedAgainUntilItsDeadlineAndNeverWaitsPastIt) {
  using std::chrono::milliseconds;
  using std::chrono::seconds;
  struct Case {
    const char* name;
    std::optional<seconds> deadline;  // after the start
    std::vector<std::string> errors;  // what the attempts answer, in turn ("" for success)
    std::vector<int64_t> waits_ms;    // how long each attempt may wait for the lock
    std::string result;
    std::optional<seconds> late_from = std::nullopt;  // after the start
  };
  const std::string locked = "database is locked";
  const std::string wrapped = "Failed to backfill role_id column: database is locked";
  const Case cases[] = {
      {"each attempt takes 30 s", seconds(60), {locked, locked, locked}, {5000, 5000}, locked},
      {"the last attempt waits only for what is left", seconds(32), {locked, locked, ""}, {5000, 2000}, locked},
      {"until it succeeds", seconds(300), {locked, wrapped, ""}, {5000, 5000, 5000}, ""},
      {"another failure ends it", seconds(300), {locked, "disk I/O error", ""}, {5000, 5000}, "disk I/O error"},
      {"no deadline", std::nullopt, {locked, ""}, {5000}, locked},
      {"the deadline has passed", seconds(-1), {locked, ""}, {0}, locked},
      {"begun after the lease's end", seconds(-1), {locked, ""}, {5000}, locked, seconds(-1)},
      {"begun after the lease's end, the lock gone within the wait", seconds(-1), {""}, {5000}, "", seconds(-1)},
      {"begun at the very end of the lease", seconds(0), {locked, ""}, {5000}, locked, seconds(0)},
      {"begun a second before the lease's end", seconds(1), {locked, ""}, {1000}, locked, seconds(1)},
      {"begun after the lease's end, with time left after it", seconds(32), {locked, locked, ""}, {5000, 2000},
       locked, seconds(-1)},
      {"begun before a margin ahead of the lease's end", seconds(-1), {locked, ""}, {0}, locked, seconds(10)},
  };
  for (const Case& c : cases) {
    const common::SysNanos start{std::chrono::sys_days{std::chrono::year{2025} / 1 / 2} + std::chrono::hours{10}};
    common::ManualClock clock(start);
    bool gave_up = false;
    LockWait wait;
    if (c.deadline) wait.deadline = start + *c.deadline;
    if (c.late_from) wait.late_from = start + *c.late_from;
    wait.clock = &clock;
    wait.gave_up_on_lock = &gave_up;
    // Each attempt's end was set at some moment between the previous
    // attempt's return (or the step's start) and this attempt's start: the
    // wait it was given lies between what is left of it now and what was
    // left then, however long a busy machine took in between. A wait in
    // that range is the one expected; any other is shown as measured now.
    std::vector<int64_t> waits_ms;
    auto set_after = std::chrono::steady_clock::now();
    auto r = retry_while_locked(wait, [&](LockWaitEnd lock_wait_end) -> Result<void> {
      const auto least = lock_wait_end - std::chrono::steady_clock::now();
      const auto most = lock_wait_end - set_after;
      const size_t n = waits_ms.size();
      const bool as_expected = n < c.waits_ms.size() && least <= milliseconds(c.waits_ms[n]) &&
                               milliseconds(c.waits_ms[n]) <= most;
      waits_ms.push_back(as_expected ? c.waits_ms[n] : std::chrono::duration_cast<milliseconds>(least).count());
      const std::string& answer = c.errors.at(waits_ms.size() - 1);
      clock.advance(seconds(30));
      set_after = std::chrono::steady_clock::now();
      if (answer.empty()) return {};
      return fail(answer);
    });
    EXPECT_EQ(waits_ms, c.waits_ms) << c.name;
    EXPECT_EQ(r ? std::string() : r.error(), c.result) << c.name;
    EXPECT_EQ(gave_up, c.result == locked) << c.name;
  }
}

// The same with the real sqlite3 program holding the lock: SQLite's own text
// is known as a lock, and the write lands once the other client lets go.
TEST_F(ScheduleStore, AStepWaitsForAnotherClientsLock) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("sqlite3", "Debian package sqlite3"));
  insert(row("s"));
  // The schedules' session as the desktop application marks it, so that an
  // open finds nothing to repair and needs no lock.
  cli(workspace(), "UPDATE sessions SET kind = 'schedule_anchor';");
  orvik_test::BackgroundProgram holder({"/usr/bin/env", "sqlite3", "-bail", "-batch", session_db_path(workspace()).string()},
                                       {"PATH=/usr/local/bin:/usr/bin:/bin"});
  ASSERT_TRUE(holder.started());
  ASSERT_TRUE(holder.write("BEGIN IMMEDIATE;\nSELECT 'locked';\n"));
  ASSERT_EQ(holder.read_line(std::chrono::seconds(30)), "locked") << holder.stderr_text();

  LockWait wait;
  wait.deadline = common::system_clock().now() + std::chrono::hours(1);
  int attempts = 0;
  std::vector<std::string> errors;
  auto r = retry_while_locked(wait, [&](LockWaitEnd) -> Result<void> {
    if (++attempts == 3) {
      // The other client lets go after the second failed attempt.
      EXPECT_TRUE(holder.write("COMMIT;\nSELECT 'released';\n"));
      EXPECT_EQ(holder.read_line(std::chrono::seconds(30)), "released");
    }
    auto db = open_session_db(workspace());
    if (!db) return fail(db.error());
    db->set_busy_timeout_ms(0);
    auto tx = common::sqlite::Transaction::begin(*db, common::sqlite::TransactionKind::Immediate);
    if (!tx) {
      errors.push_back(tx.error());
      return fail(tx.error());
    }
    if (auto u = db->exec("UPDATE schedule_definitions SET last_error = 'written' WHERE id = 's'"); !u) return u;
    return tx->commit();
  });
  ASSERT_TRUE(r) << r.error();
  EXPECT_EQ(attempts, 3);
  EXPECT_EQ(errors, (std::vector<std::string>{"database is locked", "database is locked"}));
  EXPECT_EQ(read("s").last_error, "written");
  holder.close_input();
  EXPECT_TRUE(holder.wait(std::chrono::seconds(30)));
}

// Leases the one schedule at `now` and records a failure at the same time.
Result<void> lease_and_fail(common::sqlite::Database& db, const std::string& now,
                            const std::string& error) {
  auto due = acquire_due_schedules(db, now, "agentd", 4);
  if (!due) return fail(due.error());
  if (due->size() != 1) return fail("not due at " + now);
  return mark_schedule_failure(db, (*due)[0].definition.id, now, (*due)[0].lease_owner, error);
}

TEST_F(ScheduleStore, RepeatedFailuresBackOffThreeTimesThenWaitForTheNextOccurrence) {
  ScheduleRow r = row("s");
  r.cron_expr = "0 0 9 * * *";
  r.next_run_at = "2025-01-02T09:00:00Z";
  insert(r);

  struct Step {
    const char* now;
    int64_t count;
    std::optional<std::string> backoff;
    const char* next;
  };
  const Step steps[] = {
      {"2025-01-02T09:00:05Z", 1, "2025-01-02T09:05:05Z", "2025-01-02T09:00:00Z"},
      {"2025-01-02T09:05:05Z", 2, "2025-01-02T09:20:05Z", "2025-01-02T09:00:00Z"},
      {"2025-01-02T09:20:05Z", 3, "2025-01-02T10:20:05Z", "2025-01-02T09:00:00Z"},
      {"2025-01-02T10:20:05Z", 0, std::nullopt, "2025-01-03T09:00:00Z"},
  };
  for (const auto& step : steps) {
    // Not due a second before the back-off ends.
    if (step.count != 1) {
      const auto just_before = add_seconds(step.now, -1);
      auto early = acquire_due_schedules(db(), *just_before, "agentd", 4);
      ASSERT_TRUE(early.has_value());
      EXPECT_TRUE(early->empty()) << "leased before the back-off ended at " << step.now;
    }
    ASSERT_TRUE(lease_and_fail(db(), step.now, "boom")) << step.now;
    const auto s = read("s");
    EXPECT_EQ(s.failure_count, step.count) << step.now;
    EXPECT_EQ(s.backoff_until, step.backoff) << step.now;
    EXPECT_EQ(s.next_run_at, step.next) << step.now;
    EXPECT_EQ(s.last_error, "boom");
    EXPECT_EQ(s.last_run_at, step.now);
    EXPECT_FALSE(s.lease_owner || s.lease_until);
    EXPECT_EQ(s.enabled, 1);
  }
}

TEST_F(ScheduleStore, FailureIsCappedWhenTheNextOccurrenceComesNoLaterThanTheRetry) {
  struct Case {
    const char* id;
    const char* cron;
    int count;
    const char* now;
    const char* want_next;
    std::optional<std::string> want_backoff;
    int64_t want_count;
  };
  const Case cases[] = {
      // Every minute: the next minute comes long before a 5-minute retry.
      {"every-minute", "0 * * * * *", 0, "2025-01-02T10:00:30Z", "2025-01-02T10:01:00Z", std::nullopt, 0},
      // The next occurrence exactly at the end of the back-off: a tie caps.
      {"tie", "0 5 10 * * *", 0, "2025-01-02T10:00:00Z", "2025-01-02T10:05:00Z", std::nullopt, 0},
      {"one-second-later", "1 5 10 * * *", 0, "2025-01-02T10:00:00Z", "2025-01-02T09:00:00Z",
       "2025-01-02T10:05:00Z", 1},
      // Two hours away with two failures behind: the 1-hour retry comes first.
      {"two-hours", "0 0 12 * * *", 2, "2025-01-02T10:00:00Z", "2025-01-02T09:00:00Z",
       "2025-01-02T11:00:00Z", 3},
      {"count-3", "0 0 9 * * *", 3, "2025-01-02T10:00:00Z", "2025-01-03T09:00:00Z", std::nullopt, 0},
      {"count-negative", "0 0 9 * * *", -1, "2025-01-02T10:00:00Z", "2025-01-03T09:00:00Z", std::nullopt, 0},
  };
  for (const auto& c : cases) {
    ScheduleRow r = row(c.id);
    r.cron_expr = c.cron;
    r.failure_count = c.count;
    r.next_run_at = "2025-01-02T09:00:00Z";
    r.lease_owner = std::string("w:") + c.id;
    r.lease_until = "2025-01-02T10:02:00Z";
    insert(r);
    ASSERT_TRUE(mark_schedule_failure(db(), c.id, c.now, std::string("w:") + c.id, "boom")) << c.id;
    const auto s = read(c.id);
    EXPECT_EQ(s.next_run_at, c.want_next) << c.id;
    EXPECT_EQ(s.backoff_until, c.want_backoff) << c.id;
    EXPECT_EQ(s.failure_count, c.want_count) << c.id;
    EXPECT_FALSE(s.lease_owner.has_value()) << c.id;
  }
}

TEST_F(ScheduleStore, FailureDisablesAOneTimeScheduleAndRetriesOneWithoutExpression) {
  ScheduleRow once = row("once");
  once.cron_expr = std::nullopt;
  once.run_at = "2025-01-02T09:00:00Z";
  once.failure_count = 2;
  insert(once);
  ScheduleRow blank = row("blank");
  blank.cron_expr = " ";
  insert(blank);
  auto due = acquire_due_schedules(db(), kNow, "agentd", 4);
  ASSERT_TRUE(due.has_value() && due->size() == 2);
  for (const auto& d : *due) {
    ASSERT_TRUE(mark_schedule_failure(db(), d.definition.id, kNow, d.lease_owner, "model unavailable"));
  }
  const auto o = read("once");
  EXPECT_EQ(o.enabled, 0);
  EXPECT_FALSE(o.next_run_at.has_value());
  EXPECT_EQ(o.last_error, "model unavailable");
  EXPECT_EQ(o.failure_count, 0);
  EXPECT_FALSE(o.lease_owner || o.backoff_until);

  const auto b = read("blank");
  EXPECT_EQ(b.enabled, 1);
  EXPECT_EQ(b.failure_count, 1);
  EXPECT_EQ(b.backoff_until, "2025-01-02T10:05:00Z");
  EXPECT_EQ(b.next_run_at, "2025-01-02T09:00:00Z");
}

TEST_F(ScheduleStore, FailureWithALostLeaseReportsNoRowsAndWritesNothing) {
  ScheduleRow r = row("s");
  r.lease_owner = "someone-else:1";
  r.lease_until = "2025-01-02T10:02:00Z";
  insert(r);
  const auto before = read("s");
  auto result = mark_schedule_failure(db(), "s", kNow, "me:2", "boom");
  ASSERT_FALSE(result.has_value());
  EXPECT_EQ(result.error(), "Query returned no rows");
  const auto after = read("s");
  EXPECT_EQ(after.lease_owner, before.lease_owner);
  EXPECT_EQ(after.failure_count, 0);
  EXPECT_FALSE(after.last_error.has_value());
  EXPECT_FALSE(mark_schedule_failure(db(), "missing", kNow, "me:2", "boom").has_value());
}

// A schedule whose expression or zone is broken must not stay leased and come
// back every lease period to run its goal again.
TEST_F(ScheduleStore, ABrokenScheduleIsReleasedWithItsErrorAndNotDueAgain) {
  struct Case {
    const char* id;
    const char* cron;
    const char* tz;
    bool success;
    const char* error;
  };
  const Case cases[] = {
      {"bad-cron-ok", "0 0 9 * *", "UTC", true,
       "Invalid cron expression: expected 6 or 7 fields (seconds first), found 5"},
      {"bad-zone-ok", "0 0 9 * * *", "Seoul", true, "Use an IANA timezone, e.g. Asia/Seoul."},
      {"no-zone-fail", "0 0 9 * * *", "  ", false, "timezone is required"},
      {"bad-cron-fail", "0 0 9 * * 0", "UTC", false,
       "Invalid cron expression: day-of-week field: value 0 is out of range 1-7"},
      {"past-year-fail", "0 0 9 * * * 2024", "UTC", false, "No next schedule occurrence"},
  };
  for (const auto& c : cases) {
    ScheduleRow r = row(c.id);
    r.cron_expr = c.cron;
    r.timezone = c.tz;
    r.failure_count = 1;
    insert(r);
  }
  auto due = acquire_due_schedules(db(), kNow, "agentd", 10);
  ASSERT_TRUE(due.has_value() && due->size() == std::size(cases));
  for (const auto& d : *due) {
    const Case& c = *std::find_if(std::begin(cases), std::end(cases),
                                  [&](const Case& k) { return d.definition.id == k.id; });
    const auto result = c.success
                            ? mark_schedule_success(db(), d.definition, kNow, d.lease_owner)
                            : mark_schedule_failure(db(), d.definition.id, kNow, d.lease_owner, "run failed");
    ASSERT_FALSE(result.has_value()) << c.id;
    EXPECT_EQ(result.error(), c.error) << c.id;
    const auto s = read(c.id);
    EXPECT_EQ(s.last_error, c.error) << c.id;
    EXPECT_FALSE(s.lease_owner || s.lease_until || s.backoff_until || s.next_run_at) << c.id;
    EXPECT_EQ(s.failure_count, 0) << c.id;
    EXPECT_EQ(s.last_run_at, kNow) << c.id;
  }
  // Long after every lease would have ended, none of them is due again.
  auto later = acquire_due_schedules(db(), "2025-01-09T10:00:00Z", "agentd", 10);
  ASSERT_TRUE(later.has_value());
  EXPECT_TRUE(later->empty());
}

TEST_F(ScheduleStore, ABadNowTextFailsBeforeAnythingIsLeasedOrWritten) {
  insert(row("s"));
  auto due = acquire_due_schedules(db(), "2025-01-02 10:00", "agentd", 4);
  ASSERT_FALSE(due.has_value());
  EXPECT_EQ(due.error(), "premature end of input");
  EXPECT_FALSE(read("s").lease_owner.has_value());
}

// A success with a now text that is no time writes nothing, for a one-time
// schedule too (whose `run_at` is compared with now).
TEST_F(ScheduleStore, ASuccessWithABadNowTextFailsAndWritesNothing) {
  ScheduleRow one_time = row("once");
  one_time.cron_expr = std::nullopt;
  one_time.run_at = "2025-01-02T09:00:00Z";
  insert(one_time);
  auto due = acquire_due_schedules(db(), kNow, "agentd", 4);
  ASSERT_TRUE(due.has_value()) << due.error();
  ASSERT_EQ(due->size(), 1u);
  const auto done = mark_schedule_success(db(), (*due)[0].definition, "2025-01-02 10:01", (*due)[0].lease_owner);
  ASSERT_FALSE(done.has_value());
  EXPECT_EQ(done.error(), "premature end of input");
  const auto s = read("once");
  EXPECT_EQ(s.enabled, 1);
  EXPECT_EQ(s.lease_owner, (*due)[0].lease_owner);
  EXPECT_FALSE(s.last_run_at.has_value());
}

}  // namespace
}  // namespace orvik_runtime::sessions
