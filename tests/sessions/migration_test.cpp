// Older stores built by hand with the sqlite3 program, then opened.
#include <gtest/gtest.h>

#include <unistd.h>

#include <random>

#include "sessions/db/migrations.h"
#include "sessions/session_role_db.h"
#include "sessions/store.h"
#include "store_fixture.h"

namespace fs = std::filesystem;
using namespace orvik_runtime;
using store_test::kSchemaFacts;
using store_test::q;
using store_test::Workspace;

namespace {

// An early store: no kinds or roles on sessions, no message extras, a role
// table without icon/deleted_at/preset_managed, schedules that all needed a
// cron expression and kept a skill in `goal`, runs without trust metadata or
// user turn, artifacts and proposals without their later columns.
const std::string kOldSchema = R"sql(
CREATE TABLE sessions (
  id TEXT PRIMARY KEY, title TEXT NOT NULL, created_at TEXT NOT NULL, updated_at TEXT NOT NULL,
  total_tokens INTEGER DEFAULT 0, summary TEXT, summary_until_id INTEGER);
CREATE TABLE session_messages (
  id INTEGER PRIMARY KEY AUTOINCREMENT, session_id TEXT NOT NULL, role TEXT NOT NULL,
  content TEXT, tool_log TEXT, citations TEXT, tool_results TEXT, created_at TEXT NOT NULL,
  FOREIGN KEY (session_id) REFERENCES sessions(id) ON DELETE CASCADE);
CREATE TABLE session_roles (
  id TEXT PRIMARY KEY, name TEXT NOT NULL, description TEXT NOT NULL DEFAULT '',
  prompt TEXT NOT NULL, created_at TEXT NOT NULL, updated_at TEXT NOT NULL);
CREATE TABLE agent_runs (
  id TEXT PRIMARY KEY, session_id TEXT NOT NULL, status TEXT NOT NULL, goal TEXT,
  created_at TEXT NOT NULL, updated_at TEXT NOT NULL, started_at TEXT, ended_at TEXT,
  last_error TEXT, model_info_json TEXT, active_plan_json TEXT,
  FOREIGN KEY (session_id) REFERENCES sessions(id) ON DELETE CASCADE);
CREATE TABLE artifacts (
  id TEXT PRIMARY KEY, run_id TEXT NOT NULL, kind TEXT NOT NULL, title TEXT,
  payload_json TEXT NOT NULL, created_at TEXT NOT NULL,
  FOREIGN KEY (run_id) REFERENCES agent_runs(id) ON DELETE CASCADE);
CREATE TABLE write_proposals (
  id TEXT PRIMARY KEY, session_id TEXT NOT NULL, run_id TEXT NOT NULL, path TEXT NOT NULL,
  content TEXT NOT NULL, diff_preview TEXT NOT NULL, status TEXT NOT NULL,
  created_at TEXT NOT NULL, applied_at TEXT,
  FOREIGN KEY (session_id) REFERENCES sessions(id) ON DELETE CASCADE,
  FOREIGN KEY (run_id) REFERENCES agent_runs(id) ON DELETE CASCADE);
CREATE TABLE schedule_definitions (
  id TEXT PRIMARY KEY, session_id TEXT NOT NULL, name TEXT NOT NULL, goal TEXT NOT NULL,
  cron_expr TEXT NOT NULL, timezone TEXT NOT NULL, enabled INTEGER NOT NULL DEFAULT 1,
  next_run_at TEXT, last_run_at TEXT, last_error TEXT, failure_count INTEGER,
  backoff_until TEXT, lease_owner TEXT, lease_until TEXT, created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL, legacy_color TEXT,
  FOREIGN KEY (session_id) REFERENCES sessions(id) ON DELETE CASCADE);
CREATE TABLE schedule_runs (
  id TEXT PRIMARY KEY, schedule_id TEXT NOT NULL, run_id TEXT, status TEXT NOT NULL,
  started_at TEXT NOT NULL, ended_at TEXT, error_message TEXT, created_at TEXT NOT NULL,
  FOREIGN KEY (schedule_id) REFERENCES schedule_definitions(id) ON DELETE CASCADE);
CREATE TABLE subagent_tasks (
  id TEXT PRIMARY KEY, parent_run_id TEXT NOT NULL, session_id TEXT NOT NULL,
  parent_turn_id TEXT NOT NULL, parent_tool_call_id TEXT NOT NULL, task_id TEXT NOT NULL,
  attempt INTEGER NOT NULL, child_run_id TEXT NOT NULL, status TEXT NOT NULL,
  task_json TEXT NOT NULL, inherited_snapshot_json TEXT NOT NULL, created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL,
  UNIQUE (parent_run_id, parent_turn_id, parent_tool_call_id, task_id, attempt),
  FOREIGN KEY (parent_run_id) REFERENCES agent_runs(id) ON DELETE CASCADE,
  FOREIGN KEY (child_run_id) REFERENCES agent_runs(id) ON DELETE CASCADE);
)sql";

// The rows cover each repair the open performs. s-sum's summary_until_id of 2 makes message 3 the
// first one kept. s-blank's summary is blank. s-agent has a run message in agent mode. s-sched
// pairs a "Scheduled task" title with a "Run scheduled skill:" user message. s-anchor owns a
// schedule but has no user or assistant messages. s-chat has both messages and a schedule, so it
// must stay a plain chat.
const std::string kOldRows = R"sql(
INSERT INTO sessions VALUES ('s-sum', 'Long talk', 't0', '2024-05-01T10:00:00Z', 1234, 'Earlier we agreed on X.', 2);
INSERT INTO sessions VALUES ('s-blank', 'Blank summary', 't0', 't1', NULL, '  ', 5);
INSERT INTO sessions VALUES ('s-agent', 'Agent mode', 't0', 't1', 0, NULL, NULL);
INSERT INTO sessions VALUES ('s-sched', 'Scheduled task 7', 't0', 't1', 0, NULL, NULL);
INSERT INTO sessions VALUES ('s-anchor', 'Holds schedules', 't0', 't1', 0, NULL, NULL);
INSERT INTO sessions VALUES ('s-chat', 'Ordinary chat', 't0', 't1', 0, NULL, NULL);
INSERT INTO session_messages (id, session_id, role, content, created_at) VALUES
  (1, 's-sum', 'user', 'one', 't'), (2, 's-sum', 'assistant', 'two', 't'),
  (3, 's-sum', 'user', 'three', 't'), (4, 's-sum', 'assistant', 'four', 't'),
  (5, 's-blank', 'user', 'a', 't'), (6, 's-blank', 'assistant', 'b', 't'),
  (7, 's-agent', 'run', '{"chatMode":"agent","goal":"x"}', 't'),
  (8, 's-sched', 'user', 'Run scheduled skill: weekly-report', 't'),
  (9, 's-chat', 'user', 'hello', 't'), (10, 's-chat', 'assistant', 'hi', 't');
INSERT INTO agent_runs (id, session_id, status, goal, created_at, updated_at)
  VALUES ('r-1', 's-chat', 'completed', 'g', 't', 't');
INSERT INTO artifacts VALUES ('a-1', 'r-1', 'file', 'Title', '{}', 't');
INSERT INTO schedule_definitions (id, session_id, name, goal, cron_expr, timezone, failure_count,
  created_at, updated_at, legacy_color) VALUES
  ('sch-1', 's-anchor', 'Daily', 'daily-report', '0 9 * * *', 'Asia/Seoul', NULL, 't', 't', 'red'),
  ('sch-2', 's-chat', 'Weekly', 'weekly-review', '0 9 * * 1', 'UTC', 2, 't', 't', 'blue');
INSERT INTO schedule_runs VALUES ('sr-1', 'sch-1', NULL, 'completed', 't', 't', NULL, 't');
)sql";

// Fills only the six columns the old role table has. The fixed 'c0' and 'u0' stamps let the test
// later check whether the open rewrote updated_at; each value goes through q.
std::string role_row(const std::string& id, const sessions::RolePreset& p, const std::string& prompt) {
  return "INSERT INTO session_roles (id, name, description, prompt, created_at, updated_at) VALUES (" +
         q(id) + ", " + q(p.name) + ", " + q(p.description) + ", " + q(prompt) +
         ", 'c0', 'u0');\n";
}

}  // namespace

// Builds an old store with the sqlite3 program and opens it once. The result is compared with a
// freshly created store and with what each migration step should have done to the rows.
TEST_F(Workspace, AnOlderStoreMigratesKeepingEveryRow) {
  // The lookups below show current[0] is the task-execution preset, current[1] research-analyst
  // and current[2] data-analyst.
  const auto& current = sessions::default_role_presets();
  // legacy[5] shares its id with current[1], research-analyst. Its older content is what the open
  // must replace.
  const auto& legacy = sessions::legacy_role_presets();
  std::string roles;
  // A row matching the current preset exactly should become preset_managed with updated_at left at
  // 'u0'.
  roles += role_row(current[0].id, current[0], current[0].prompt);           // equal to current
  // This row should have name, description and prompt replaced by current[1], and updated_at
  // restamped.
  roles += role_row(legacy[5].id, legacy[5], legacy[5].prompt);             // earlier entry 6
  // The trailing period makes this differ from every preset text, so the row counts as user-edited
  // and is neither managed nor replaced.
  roles += role_row(current[2].id, current[2], current[2].prompt + ".");     // edited by the user
  // This row lists no columns, so it relies on the old table having exactly these six columns in
  // this order.
  roles += "INSERT INTO session_roles VALUES ('custom:mine', 'Mine', '', 'Be brief.', 'c0', 'u0');\n";
  // The store's directory has to exist before the sqlite3 program creates the file inside it.
  fs::create_directories(file().parent_path());
  // Schema, rows and roles go in as one script, so the store is fully populated before the first
  // open.
  store_test::sqlite3(file(), kOldSchema + kOldRows + roles);

  { auto db = open(); }

  // The same columns, indexes and foreign keys as a new store.
  orvik_test::TempDir fresh;
  // A new workspace gives the reference schema that the migrated store must match.
  ASSERT_TRUE(sessions::open_session_db(fresh.path()));
  // The store lives under the workspace root at .orvik/sessions.sqlite. Only the root is passed to
  // open_session_db.
  const fs::path fresh_file = fresh.path() / ".orvik" / "sessions.sqlite";
  // kSchemaFacts is run against both files, so any difference in columns, indexes or foreign keys
  // shows up as differing text.
  EXPECT_EQ(cli(kSchemaFacts), store_test::sqlite3(fresh_file, kSchemaFacts));
  // foreign_key_check prints a row only for a violation, so the whole output is just
  // integrity_check's "ok".
  EXPECT_EQ(cli("PRAGMA integrity_check; PRAGMA foreign_key_check;"), "ok\n");
  // The old store was created without WAL, so this shows the open switched the journal mode.
  EXPECT_EQ(cli("PRAGMA journal_mode;"), "wal\n");

  // Every row is kept.
  EXPECT_EQ(cli("SELECT (SELECT count(*) FROM sessions), (SELECT count(*) FROM session_messages),"
                " (SELECT count(*) FROM session_roles), (SELECT count(*) FROM agent_runs),"
                " (SELECT count(*) FROM artifacts), (SELECT count(*) FROM schedule_definitions),"
                " (SELECT count(*) FROM schedule_runs);"),
            "6|10|4|1|1|2|1\n");

  // Legacy summaries: one real cut becomes a compaction, every summary goes.
  EXPECT_EQ(cli("SELECT session_id, summary, first_kept_message_id, tokens_before, model,"
                " quote(usage_json), created_at FROM session_compactions;"),
            "s-sum|Earlier we agreed on X.|3|1234|legacy|NULL|2024-05-01T10:00:00Z\n");
  // Summaries that did not become compactions, like s-blank's, must be cleared as well.
  EXPECT_EQ(cli("SELECT count(*) FROM sessions WHERE summary IS NOT NULL OR summary_until_id IS NOT NULL;"),
            "0\n");

  // Kinds and roles of sessions.
  EXPECT_EQ(cli("SELECT id, kind, role_id FROM sessions ORDER BY id;"),
            "s-agent|chat|custom:preset-task-execution\n"
            "s-anchor|schedule_anchor|generalist\n"
            "s-blank|chat|generalist\n"
            "s-chat|chat|generalist\n"
            "s-sched|schedule_run|generalist\n"
            "s-sum|chat|generalist\n");
  // All 10 old messages get input_kind 'message' and NULL in the three new columns.
  EXPECT_EQ(cli("SELECT count(*) FROM session_messages WHERE input_kind = 'message'"
                " AND display_message IS NULL AND model IS NULL AND role_id IS NULL;"),
            "10\n");

  // Role presets: icons given in the open that adds the column; exact rows
  // managed; the earlier version replaced; edited and custom rows left alone.
  EXPECT_EQ(cli("SELECT id, icon, preset_managed, updated_at = 'u0', quote(deleted_at) FROM session_roles ORDER BY id;"),
            "custom:mine|user-round|0|1|NULL\n"
            "custom:preset-data-analyst|bar-chart-3|0|1|NULL\n"
            "custom:preset-research-analyst|search|1|0|NULL\n"
            "custom:preset-task-execution|list-checks|1|1|NULL\n");
  // The legacy research-analyst row now carries current[1]'s text in all three fields.
  EXPECT_EQ(cli("SELECT name, description, prompt FROM session_roles WHERE id = 'custom:preset-research-analyst';"),
            current[1].name + "|" + current[1].description + "|" + current[1].prompt + "\n");
  // The edited prompt keeps its extra period, so the open did not overwrite it.
  EXPECT_EQ(cli("SELECT prompt FROM session_roles WHERE id = 'custom:preset-data-analyst';"),
            current[2].prompt + ".\n");
  // LIKE's underscore matches one character, so this checks the restamp has the shape of an ISO
  // date-time ending in +00:00.
  EXPECT_EQ(cli("SELECT updated_at LIKE '____-__-__T__:__:__%+00:00' FROM session_roles"
                " WHERE id = 'custom:preset-research-analyst';"),
            "1\n");

  // Schedules: rebuilt with a nullable cron expression, NULL failure counts
  // as 0, the skill moved out of `goal`, the dropped legacy column gone and
  // the notification columns added; their run survives the rebuild.
  EXPECT_EQ(cli("SELECT id, goal, skill_name, prompt, model, quote(reasoning_effort), quote(run_at),"
                " failure_count, notify, quote(notify_channel), timezone FROM schedule_definitions ORDER BY id;"),
            "sch-1|daily-report|daily-report|||NULL|NULL|0|all|NULL|Asia/Seoul\n"
            "sch-2|weekly-review|weekly-review|||NULL|NULL|2|all|NULL|UTC\n");
  // The rebuild copies only the columns it knows, so legacy_color is gone from the table.
  EXPECT_EQ(cli("SELECT count(*) FROM pragma_table_info('schedule_definitions') WHERE name = 'legacy_color';"),
            "0\n");
  // sch-1's run survives with its link, so the rebuild kept schedule ids and did not
  // cascade-delete dependent rows.
  EXPECT_EQ(cli("SELECT schedule_id FROM schedule_runs;"), "sch-1\n");
  // Leaving out cron_expr only works because the rebuild made the column nullable. A run_at takes
  // its place.
  cli("INSERT INTO schedule_definitions (id, session_id, name, goal, run_at, timezone, created_at, updated_at)"
      " VALUES ('once', 's-anchor', 'Once', 'g', '2030-01-01T00:00:00Z', 'UTC', 't', 't');");
  // Omitted columns show the new table's defaults: enabled is 1 and failure_count is 0.
  EXPECT_EQ(cli("SELECT quote(cron_expr), enabled, failure_count FROM schedule_definitions WHERE id = 'once';"),
            "NULL|1|0\n");

  // A later open leaves everything as it is, icons included.
  cli("UPDATE session_roles SET icon = 'user-round' WHERE id = 'custom:preset-task-execution';");
  // This icon was edited by hand. If a second open assigned icons again, the dump would change.
  const std::string dump = cli(".dump");
  { auto db = open(); }
  // An identical dump shows a second open writes nothing to an already migrated store.
  EXPECT_EQ(cli(".dump"), dump);
}

// The current schema still has the summary columns, so legacy data can be planted after a normal
// open. Each case below stresses one rule for turning a summary into a compaction.
TEST_F(Workspace, LegacySummariesMoveOnlyWhenTheyMarkARealCut) {
  { auto db = open(); }
  // Message ids are spread across sessions on purpose. 'real' owns 1, 2 and 9. foreign-cut's cut
  // id 1 belongs to 'real'. no-later's cut 7 is its own last message. has-one already has a
  // compaction.
  cli(R"sql(
INSERT INTO sessions (id, title, created_at, updated_at, total_tokens) VALUES
  ('real', 't', 't', 'u-real', NULL), ('blank', 't', 't', 'u', 5), ('wide-blank', 't', 't', 'u', 5),
  ('no-later', 't', 't', 'u', 5), ('foreign-cut', 't', 't', 'u', 5), ('no-cut', 't', 't', 'u', 5),
  ('has-one', 't', 't', 'u', 5);
INSERT INTO session_messages (id, session_id, role, content, created_at) VALUES
  (1, 'real', 'user', 'a', 't'), (2, 'real', 'user', 'b', 't'), (9, 'real', 'user', 'c', 't'),
  (3, 'blank', 'user', 'a', 't'), (4, 'blank', 'user', 'b', 't'),
  (5, 'wide-blank', 'user', 'a', 't'), (6, 'wide-blank', 'user', 'b', 't'),
  (7, 'no-later', 'user', 'a', 't'),
  (8, 'foreign-cut', 'user', 'a', 't'), (10, 'no-cut', 'user', 'a', 't'),
  (11, 'has-one', 'user', 'a', 't'), (12, 'has-one', 'user', 'b', 't');
INSERT INTO session_compactions (session_id, summary, first_kept_message_id, tokens_before, model, created_at)
  VALUES ('has-one', 'kept', 12, 1, 'm', 't');
UPDATE sessions SET summary = 'S-real', summary_until_id = 1 WHERE id = 'real';
UPDATE sessions SET summary = '  ', summary_until_id = 3 WHERE id = 'blank';
UPDATE sessions SET summary = char(12288, 10, 160), summary_until_id = 5 WHERE id = 'wide-blank';
UPDATE sessions SET summary = 'S', summary_until_id = 7 WHERE id = 'no-later';
UPDATE sessions SET summary = 'S', summary_until_id = 1 WHERE id = 'foreign-cut';
UPDATE sessions SET summary = 'S', summary_until_id = NULL WHERE id = 'no-cut';
UPDATE sessions SET summary = 'S', summary_until_id = 11 WHERE id = 'has-one';
)sql");
  { auto db = open(); }
  // Only 'real' migrates. The next own message after id 1 is 2, so first_kept_message_id is 2.
  // NULL total_tokens gives tokens_before 0, and created_at comes from updated_at 'u-real'. Blank
  // summaries, including the wide-blank one, a cut with no later message, a cut at another
  // session's message, a NULL cut, and a session that already has a compaction all add nothing.
  EXPECT_EQ(cli("SELECT session_id, summary, first_kept_message_id, tokens_before, model, created_at"
                " FROM session_compactions ORDER BY id;"),
            "has-one|kept|12|1|m|t\n"
            "real|S-real|2|0|legacy|u-real\n");
  // Every summary is cleared, whether or not it produced a compaction.
  EXPECT_EQ(cli("SELECT count(*) FROM sessions WHERE summary IS NOT NULL OR summary_until_id IS NOT NULL;"),
            "0\n");
}

// Checks the role and kind repairs on a store that is already current. Reopening after a manual
// change proves they run on every open, not once.
TEST_F(Workspace, RolesAndKindsOfOldSessionsAreRepairedAtEveryOpen) {
  { auto db = open(); }
  // blank-agent's marker is embedded in other text, so the match works anywhere in the content.
  // title-only has the scheduled title but not the skill message. other-kind has the schedule
  // display prefix but a kind other than chat.
  cli(R"sql(
INSERT INTO sessions (id, title, created_at, updated_at, role_id, kind) VALUES
  ('blank-role', 't', 't', 't', ' ', 'chat'),
  ('blank-agent', 't', 't', 't', '', 'chat'),
  ('data-agent', 't', 't', 't', 'custom:preset-data-analyst', 'chat'),
  ('shown-schedule', 't', 't', 't', 'generalist', 'chat'),
  ('title-only', 'Scheduled task 3', 't', 't', 'generalist', 'chat'),
  ('other-kind', 't', 't', 't', 'generalist', 'custom');
INSERT INTO session_messages (session_id, role, content, created_at, display_message) VALUES
  ('blank-agent', 'run', 'x {"chatMode":"agent"} y', 't', NULL),
  ('data-agent', 'run', '{"chatMode":"agent"}', 't', NULL),
  ('shown-schedule', 'user', 'hello', 't', '[Schedule] Daily'),
  ('title-only', 'user', 'Do things', 't', NULL),
  ('other-kind', 'user', 'x', 't', '[Schedule] Daily');
)sql");
  { auto db = open(); }
  // Blank roles become generalist. Agent runs force task-execution even over a preset role. The
  // display prefix alone makes a schedule_run. A title alone does not. A non-chat kind is never
  // changed.
  const std::string expected =
      "blank-agent|chat|custom:preset-task-execution\n"
      "blank-role|chat|generalist\n"
      "data-agent|chat|custom:preset-task-execution\n"
      "other-kind|custom|generalist\n"
      "shown-schedule|schedule_run|generalist\n"
      "title-only|chat|generalist\n";
  // Messages are inserted with no explicit id, so the test depends only on session ids, which
  // ORDER BY fixes.
  EXPECT_EQ(cli("SELECT id, kind, role_id FROM sessions ORDER BY id;"), expected);
  // The agent-mode repair is not a one-time step.
  cli("UPDATE sessions SET role_id = 'generalist' WHERE id = 'data-agent';");
  { auto db = open(); }
  // The role was reset by hand before this open. Getting task-execution back shows the agent-mode
  // repair is applied again.
  EXPECT_EQ(cli("SELECT id, kind, role_id FROM sessions ORDER BY id;"), expected);
}

// A trigger aborts any UPDATE on roles. A failed open must then leave preset_managed missing too,
// which shows the new column and the marking of presets commit or roll back together.
TEST_F(Workspace, PresetUpgradeAndItsColumnLandTogether) {
  // The single row copies this preset exactly, icon included, so the open has a reason to update
  // it.
  const auto& task = sessions::default_role_presets()[0];
  // The sqlite3 program needs the store directory to exist.
  fs::create_directories(file().parent_path());
  // This role table already has icon and deleted_at, so of the role columns only preset_managed is
  // left to add.
  store_test::sqlite3(file(),
      "CREATE TABLE session_roles (id TEXT PRIMARY KEY, name TEXT NOT NULL,"
      " description TEXT NOT NULL DEFAULT '', prompt TEXT NOT NULL,"
      " icon TEXT NOT NULL DEFAULT 'user-round', created_at TEXT NOT NULL, updated_at TEXT NOT NULL,"
      " deleted_at TEXT);\n"
      "INSERT INTO session_roles VALUES (" + q(task.id) + ", " + q(task.name) + ", " + q(task.description) +
      ", " + q(task.prompt) + ", " + q(task.icon) + ", 'c', 'u', NULL);\n"
      "CREATE TRIGGER no_updates BEFORE UPDATE ON session_roles BEGIN SELECT RAISE(ABORT, 'roles are frozen'); END;\n");
  // This calls open_session_db directly rather than the fixture's open(), so the failed result can
  // be inspected.
  auto db = sessions::open_session_db(root());
  // The trigger's abort must make the whole open fail.
  ASSERT_FALSE(db);
  // The error is exactly the trigger's RAISE text.
  EXPECT_EQ(db.error(), "roles are frozen");
  // The column addition was rolled back with the failed update.
  EXPECT_EQ(cli("SELECT count(*) FROM pragma_table_info('session_roles') WHERE name = 'preset_managed';"), "0\n");

  // With the trigger gone, the same open can run to the end.
  cli("DROP TRIGGER no_updates;");
  { auto ok = open(); }
  // An exact match is marked managed, and updated_at keeps 'u' because no content changed.
  EXPECT_EQ(cli("SELECT preset_managed, updated_at FROM session_roles;"), "1|u\n");
}

namespace {

// A store file holding only the tables that the schedule step touches.
common::sqlite::Database schedule_only_store(const fs::path& path, const std::string& columns,
                                             const std::string& rows) {
  // Only sessions and schedule_definitions exist, with one session 's' for rows to reference. This
  // lets the schedule step run without the rest of the schema.
  store_test::sqlite3(path,
                      "CREATE TABLE sessions (id TEXT PRIMARY KEY);"
                      "INSERT INTO sessions VALUES ('s');"
                      "CREATE TABLE schedule_definitions (id TEXT PRIMARY KEY,"
                      " session_id TEXT NOT NULL REFERENCES sessions(id) ON DELETE CASCADE," +
                          columns + ");" + rows);
  // The step is called on a library connection, not through open_session_db.
  auto db = common::sqlite::Database::open(path);
  // EXPECT rather than ASSERT, because gtest's ASSERT macros cannot be used in a function that
  // returns a value.
  EXPECT_TRUE(db);
  // Foreign keys are on, as in a real store, so the rebuild has to deal with enforcement. The
  // failure test then checks it is on again afterwards.
  EXPECT_TRUE(db->exec("PRAGMA foreign_keys=ON;"));
  // The Database is moved out of the open result.
  return std::move(*db);
}

// These columns are shared by every case. They include legacy_color but leave out cron_expr,
// prompt, skill_name, run_at and failure_count, which each case adds or omits to reach one part of
// the step.
const std::string kBaseColumns =
    "name TEXT NOT NULL, goal TEXT NOT NULL, model TEXT NOT NULL DEFAULT '', reasoning_effort TEXT,"
    " timezone TEXT, enabled INTEGER NOT NULL DEFAULT 1, next_run_at TEXT, last_run_at TEXT,"
    " last_error TEXT, backoff_until TEXT, lease_owner TEXT, lease_until TEXT,"
    " created_at TEXT NOT NULL, updated_at TEXT NOT NULL, legacy_color TEXT";

}  // namespace

// Each case leaves out one thing the schedule step handles. It checks that part alone, then checks
// that a second run changes nothing.
TEST(ScheduleExecutionColumns, EachPartOnItsOwn) {
  struct Case {
    const char* name;
    std::string extra_columns;
    std::string rows;
    std::string query;
    std::string expected;
  };
  // The parenthesis is left open so each case can append its own extra columns before the VALUES
  // list.
  const std::string row_cols = "(id, session_id, name, goal, timezone, created_at, updated_at";
  // Case 1: only prompt is missing and cron_expr is nullable, so the column is added and nothing
  // is rebuilt. The NULL failure_count and legacy_color stay. Case 2: only failure_count is
  // missing, so it is added as 0. Case 3: goal is copied to skill_name only where prompt is empty,
  // run_at is NULL, and skill_name is NULL or empty. Case 4: a NOT NULL cron_expr forces a
  // rebuild. That turns NULL failure counts into 0 and gives 17 + 4 (cron_expr, failure_count,
  // prompt, skill_name, run_at) - 1 (legacy_color) = 21 columns and two named indexes. The primary
  // key's own index has NULL sql and is not counted.
  const Case cases[] = {
      {"prompt added, nothing rebuilt", ", cron_expr TEXT, skill_name TEXT, run_at TEXT, failure_count INTEGER",
       "INSERT INTO schedule_definitions " + row_cols + ", failure_count) VALUES ('a', 's', 'n', 'g', 'UTC', 't', 't', NULL);",
       "SELECT prompt, quote(failure_count), (SELECT count(*) FROM pragma_table_info('schedule_definitions') WHERE name = 'legacy_color') FROM schedule_definitions;",
       "|NULL|1\n"},
      {"failure_count added as 0", ", cron_expr TEXT, prompt TEXT NOT NULL DEFAULT '', skill_name TEXT, run_at TEXT",
       "INSERT INTO schedule_definitions " + row_cols + ", skill_name) VALUES ('a', 's', 'n', 'g', 'UTC', 't', 't', 'k');",
       "SELECT failure_count, skill_name FROM schedule_definitions;", "0|k\n"},
      {"skill back-fill only where nothing else says what to run",
       ", cron_expr TEXT, prompt TEXT NOT NULL DEFAULT '', skill_name TEXT, run_at TEXT, failure_count INTEGER NOT NULL DEFAULT 0",
       "INSERT INTO schedule_definitions " + row_cols + ", prompt, skill_name, run_at) VALUES"
       " ('1', 's', 'n', 'skill-a', 'UTC', 't', 't', '', NULL, NULL),"
       " ('2', 's', 'n', 'skill-b', 'UTC', 't', 't', '', '', NULL),"
       " ('3', 's', 'n', 'goal-c', 'UTC', 't', 't', 'Do C', NULL, NULL),"
       " ('4', 's', 'n', 'goal-d', 'UTC', 't', 't', '', NULL, '2030-01-01T00:00:00Z'),"
       " ('5', 's', 'n', 'goal-e', 'UTC', 't', 't', '', 'own', NULL);",
       "SELECT id, quote(skill_name) FROM schedule_definitions ORDER BY id;",
       "1|'skill-a'\n2|'skill-b'\n3|NULL\n4|NULL\n5|'own'\n"},
      {"NOT NULL cron expression rebuilt", ", cron_expr TEXT NOT NULL, failure_count INTEGER",
       "INSERT INTO schedule_definitions " + row_cols + ", cron_expr, failure_count) VALUES"
       " ('a', 's', 'n', 'g', 'UTC', 't', 't', '* * * * *', NULL), ('b', 's', 'n', 'g', 'UTC', 't', 't', '0 * * * *', 4);",
       "SELECT group_concat(id || ':' || failure_count || ':' || cron_expr, ' '),"
       " (SELECT \"notnull\" FROM pragma_table_info('schedule_definitions') WHERE name = 'cron_expr'),"
       " (SELECT count(*) FROM pragma_table_info('schedule_definitions')),"
       " (SELECT count(*) FROM sqlite_master WHERE type = 'index' AND tbl_name = 'schedule_definitions' AND sql IS NOT NULL)"
       " FROM schedule_definitions;",
       "a:0:* * * * * b:4:0 * * * *|0|21|2\n"},
  };
  // Each case gets its own temporary directory and store.
  for (const auto& c : cases) {
    orvik_test::TempDir dir;
    auto db = schedule_only_store(dir / "s.sqlite", kBaseColumns + c.extra_columns, c.rows);
    // The step runs on the open connection while the checks read the file through the sqlite3
    // program, so its changes must already be committed.
    auto r = sessions::db::migrate_schedule_execution_columns(db);
    // On failure the case name and error message are shown.
    ASSERT_TRUE(r) << c.name << ": " << r.error();
    EXPECT_EQ(store_test::sqlite3(dir / "s.sqlite", c.query), c.expected) << c.name;
    // Idempotent: a second run changes nothing.
    const std::string dump = store_test::sqlite3(dir / "s.sqlite", ".dump");
    // A second run must succeed as well as change nothing.
    ASSERT_TRUE(sessions::db::migrate_schedule_execution_columns(db));
    // An unchanged dump means the step's checks recognise everything it already did.
    EXPECT_EQ(store_test::sqlite3(dir / "s.sqlite", ".dump"), dump) << c.name;
  }
}

// A copy into the rebuilt table fails. The step must report the error and leave the original
// table, its row and the connection as they were.
TEST(ScheduleExecutionColumns, AFailedRebuildKeepsTheOldTableAndItsRows) {
  // A NULL timezone passes the old table, which lets timezone be NULL, but not the rebuilt table,
  // which requires it.
  orvik_test::TempDir dir;
  // A row the new table cannot take (no time zone): the copy fails.
  auto db = schedule_only_store(
      dir / "s.sqlite", kBaseColumns + ", cron_expr TEXT NOT NULL",
      "INSERT INTO schedule_definitions (id, session_id, name, goal, timezone, created_at, updated_at, cron_expr)"
      " VALUES ('a', 's', 'n', 'g', NULL, 't', 't', '* * * * *');");
  // The NOT NULL cron_expr makes the step try a rebuild.
  auto r = sessions::db::migrate_schedule_execution_columns(db);
  // The failed copy must fail the whole step.
  ASSERT_FALSE(r);
  // The message shows the copy goes into a table named schedule_definitions_new and passes
  // SQLite's constraint text through.
  EXPECT_EQ(r.error(),
            "Failed to rebuild schedule_definitions: NOT NULL constraint failed: schedule_definitions_new.timezone");
  // The original row is still there and no half-built _new table remains.
  EXPECT_EQ(store_test::sqlite3(dir / "s.sqlite",
                                "SELECT id, cron_expr FROM schedule_definitions;"
                                "SELECT count(*) FROM sqlite_master WHERE name = 'schedule_definitions_new';"),
            "a|* * * * *\n0\n");
  // The connection is usable and enforces foreign keys again.
  auto fk = db.prepare("PRAGMA foreign_keys");
  // step() yields an optional. value_or(false) treats both an error and "no row" as failure.
  ASSERT_TRUE(fk && fk->step().value_or(false));
  EXPECT_EQ(fk->column_int64(0), 1);
  // BEGIN fails inside an open transaction, so success here shows the step left none open.
  EXPECT_TRUE(db.exec("BEGIN; COMMIT;"));
}

// The lookup trims surrounding whitespace, tabs included, but compares case-sensitively.
// generalist is not a preset. Every legacy id still resolves to a current preset.
TEST(RolePresets, LookupTrimsButKeepsLetterCase) {
  // A leading space and a trailing tab must not stop the match.
  ASSERT_NE(sessions::find_default_role_preset("  custom:preset-data-analyst\t"), nullptr);
  // The icon comes from the preset table. It matches the data-analyst row's icon in the first
  // migration test.
  EXPECT_EQ(sessions::find_default_role_preset("custom:preset-data-analyst")->icon, "bar-chart-3");
  EXPECT_EQ(sessions::find_default_role_preset("CUSTOM:PRESET-DATA-ANALYST"), nullptr);
  EXPECT_EQ(sessions::find_default_role_preset("generalist"), nullptr);
  for (const auto& old : sessions::legacy_role_presets()) {
    EXPECT_NE(sessions::find_default_role_preset(old.id), nullptr) << old.id;
  }
}

// Mixed sessions and messages in the store at `file`, with a reference copy
// at `reference` repaired by the plain UPDATE statements.
static void fill_mixed_sessions(const fs::path& file, const fs::path& reference) {
  // A local cli bound to the store file, shadowing nothing in a free function.
  const auto cli = [&](const std::string& sql) { return store_test::sqlite3(file, sql); };
  // Empty and blank role values exercise the blank-role repair. The preset roles test the
  // agent-mode override.
  const char* roles[] = {"generalist", "", " ", "custom:preset-task-execution", "custom:preset-data-analyst"};
  // kind 'chat' appears twice, which biases the draw towards sessions the kind repairs may change.
  const char* kinds[] = {"chat", "chat", "custom", "schedule_run", "schedule_anchor"};
  // "scheduled TASK" differs in case from the repair's title pattern.
  const char* titles[] = {"Scheduled task 4", "Chat", "scheduled TASK"};
  // Each entry pairs a message role with a SQL fragment for content and display_message.
  // "[Schedule]x" has no space after the bracket, and the task-run content lacks the agent-mode
  // marker.
  const std::pair<const char*, std::string> messages[] = {
      {"run", R"('{"chatMode":"agent"}', NULL)"},
      {"run", R"('{"goal":"g","runId":"r"}', NULL)"},
      {"user", R"('Run scheduled skill: report', NULL)"},
      {"user", R"('hello', '[Schedule] Daily')"},
      {"assistant", R"('answer', '[Schedule] Daily')"},
      {"user", R"('hello', '[Schedule]x')"},
      {"assistant", R"('answer', NULL)"},
  };
  // A fixed seed makes every run build the same 400 sessions.
  std::mt19937 random(20240501);
  // One transaction keeps the sqlite3 program from committing each of the many inserts separately.
  std::string sql = "BEGIN;\n";
  for (int i = 0; i < 400; ++i) {
    const std::string id = "s" + std::to_string(i);
    sql += "INSERT INTO sessions (id, title, created_at, updated_at, role_id, kind) VALUES (" + q(id) + ", " +
           q(titles[random() % 3]) + ", 't', 't', " + q(roles[random() % 5]) + ", " + q(kinds[random() % 5]) + ");\n";
    for (const auto& [role, values] : messages) {
      // Each message template is added with probability 1 in 4 (random() % 4 == 0). This gives
      // sessions with no user or assistant messages that can become anchors.
      if (random() % 4 != 0) continue;
      sql += "INSERT INTO session_messages (session_id, role, content, display_message, created_at) VALUES (" +
             q(id) + ", " + q(role) + ", " + values + ", 't');\n";
    }
    // About one session in five gets a schedule. This is the only way the anchor repair can apply.
    if (random() % 5 == 0) {
      sql += "INSERT INTO schedule_definitions (id, session_id, name, goal, cron_expr, timezone, created_at, updated_at)"
             " VALUES (" + q("d" + std::to_string(i)) + ", " + q(id) + ", 'n', 'g', '* * * * *', 'UTC', 't', 't');\n";
    }
  }
  sql += "COMMIT;\n";
  cli(sql);

  // The reference copy is taken before any repair, so both files start from identical data.
  cli(".backup " + q(reference.string()));
  // These plain statements are the rules the open's repairs must reproduce. Blank roles become
  // generalist, then agent runs force task-execution. schedule_run is decided before
  // schedule_anchor, and both apply only to chat or NULL kinds.
  store_test::sqlite3(reference, R"sql(
UPDATE sessions SET role_id = 'generalist' WHERE role_id IS NULL OR trim(role_id) = '';
UPDATE sessions SET role_id = 'custom:preset-task-execution'
 WHERE COALESCE(NULLIF(trim(role_id), ''), 'generalist') <> 'custom:preset-task-execution'
  AND EXISTS (SELECT 1 FROM session_messages m WHERE m.session_id = sessions.id
   AND m.role = 'run' AND m.content LIKE '%"chatMode":"agent"%');
UPDATE sessions SET kind = 'schedule_run'
 WHERE (kind = 'chat' OR kind IS NULL)
  AND (EXISTS (SELECT 1 FROM session_messages m WHERE m.session_id = sessions.id AND m.display_message LIKE '[Schedule] %')
   OR (title LIKE 'Scheduled task%' AND EXISTS (SELECT 1 FROM session_messages m
        WHERE m.session_id = sessions.id AND m.role = 'user' AND m.content LIKE 'Run scheduled skill:%')));
UPDATE sessions SET kind = 'schedule_anchor'
 WHERE (kind = 'chat' OR kind IS NULL)
  AND EXISTS (SELECT 1 FROM schedule_definitions d WHERE d.session_id = sessions.id)
  AND NOT EXISTS (SELECT 1 FROM session_messages m WHERE m.session_id = sessions.id AND m.role IN ('user', 'assistant'));
)sql");
}

// Runs twice: once where only the repairs run on a schema already known complete, and once where
// every step runs. Both must give exactly the sessions the plain statements give.
TEST(SessionRepairs, MatchTheirPlainStatementsOnMixedData) {
  // The repairs skip work when nothing can change, and an open that skips
  // the schema steps first reads once which of them have work; either way
  // they must end exactly where the plain UPDATE statements end.
  for (const bool whole_sequence : {false, true}) {
    SCOPED_TRACE(whole_sequence ? "whole sequence" : "repairs alone");
    orvik_test::TempDir dir;
    const fs::path root = dir.path() / "ws";
    const fs::path file = root / ".orvik" / "sessions.sqlite";
    // The first open creates the store in the workspace root.
    ASSERT_TRUE(sessions::open_session_db(root));
    // Seen complete once, so that later opens of this schema skip its steps.
    ASSERT_TRUE(sessions::open_session_db(root));
    // In the whole-sequence pass an extra table changes the schema text, so the next open cannot
    // take the shortcut.
    if (whole_sequence) {
      // A table of another client's makes a schema this process has not
      // seen: the next open runs every step.
      static int round = 0;
      // The process id and the counter make the table name one this process has not used before.
      store_test::sqlite3(file, "CREATE TABLE other_client_notes_" + std::to_string(::getpid()) + "_" +
                                    std::to_string(round++) + " (note TEXT);");
    }
    const fs::path reference = dir.path() / "reference.sqlite";
    // Data goes in after the schema is known, so the shortcut pass sees new rows under an
    // unchanged schema.
    fill_mixed_sessions(file, reference);
    // This open must apply the repairs to the mixed rows.
    ASSERT_TRUE(sessions::open_session_db(root));
    const std::string query = "SELECT id, kind, role_id FROM sessions ORDER BY id;";
    const std::string repaired = store_test::sqlite3(file, query);
    // Comparing (id, kind, role_id) for all 400 sessions shows the repairs and the plain
    // statements agree row by row.
    EXPECT_EQ(repaired, store_test::sqlite3(reference, query));
    // The data really exercises every repair.
    for (const char* expected : {"|schedule_run|", "|schedule_anchor|", "|custom:preset-task-execution\n"}) {
      EXPECT_NE(repaired.find(expected), std::string::npos) << expected;
    }
    // The plain statements leave no blank role, which confirms the reference itself is fully
    // repaired.
    EXPECT_EQ(store_test::sqlite3(reference, "SELECT count(*) FROM sessions WHERE trim(role_id) = '';"), "0\n");
  }
}

// Only schedule_definitions is out of date, and only in its NOT NULL cron_expr. The rebuild must
// still run, and the notify columns it drops must be added again afterwards.
TEST_F(Workspace, ARebuildLateInTheSequenceStillGetsItsLaterColumns) {
  // Current in every other respect, so nothing changes the schema before the
  // rebuild; the columns the rebuild drops must still come back afterwards.
  { auto db = open(); }
  // Foreign keys are turned off for this connection, so dropping the table is not treated as a
  // delete on the rows that reference it. The planted row has notify 'none' and notify_channel
  // 'mail'.
  cli(R"sql(
PRAGMA foreign_keys=OFF;
DROP TABLE schedule_definitions;
CREATE TABLE schedule_definitions (
  id TEXT PRIMARY KEY, session_id TEXT NOT NULL, name TEXT NOT NULL, goal TEXT NOT NULL,
  model TEXT NOT NULL DEFAULT '', reasoning_effort TEXT, prompt TEXT NOT NULL DEFAULT '',
  skill_name TEXT, cron_expr TEXT NOT NULL, run_at TEXT, timezone TEXT NOT NULL,
  enabled INTEGER NOT NULL DEFAULT 1, next_run_at TEXT, last_run_at TEXT, last_error TEXT,
  failure_count INTEGER NOT NULL DEFAULT 0, backoff_until TEXT, lease_owner TEXT, lease_until TEXT,
  created_at TEXT NOT NULL, updated_at TEXT NOT NULL,
  notify TEXT NOT NULL DEFAULT 'all', notify_channel TEXT,
  FOREIGN KEY (session_id) REFERENCES sessions(id) ON DELETE CASCADE);
CREATE INDEX idx_schedule_definitions_session_id ON schedule_definitions(session_id);
CREATE INDEX idx_schedule_definitions_due ON schedule_definitions(enabled, next_run_at);
INSERT INTO sessions (id, title, created_at, updated_at, kind) VALUES ('s', 'Scheduled', 't', 't', 'schedule_anchor');
INSERT INTO schedule_definitions (id, session_id, name, goal, prompt, cron_expr, timezone, created_at, updated_at,
  notify, notify_channel) VALUES ('d', 's', 'n', 'g', 'p', '0 9 * * *', 'UTC', 't', 't', 'none', 'mail');
)sql");
  { auto db = open(); }
  // The column is now nullable, so the rebuild ran.
  EXPECT_EQ(cli("SELECT \"notnull\" FROM pragma_table_info('schedule_definitions') WHERE name = 'cron_expr';"), "0\n");
  // The row's cron expression survives. notify and notify_channel show the defaults of the
  // re-added columns rather than 'none' and 'mail'.
  EXPECT_EQ(cli("SELECT id, cron_expr, notify, quote(notify_channel) FROM schedule_definitions;"),
            "d|0 9 * * *|all|NULL\n");

  // A fresh store supplies the expected column list.
  orvik_test::TempDir fresh;
  { auto db = sessions::open_session_db(fresh.path()); ASSERT_TRUE(db) << db.error(); }
  // Sorting by name compares columns regardless of the order the rebuild and later additions
  // created them in.
  const std::string columns =
      "SELECT name, type, \"notnull\", quote(dflt_value) FROM pragma_table_info('schedule_definitions') ORDER BY name;";
  // Name, type, nullability and default must all match the fresh store.
  EXPECT_EQ(cli(columns), store_test::sqlite3(fresh.path() / ".orvik" / "sessions.sqlite", columns));
}

// Two stores start with identical old schema text. Both opens must run every step rather than the
// second reusing a shortcut meant for schemas that needed no change.
TEST(SchemaShortcut, TwoStoresWithTheSameOldSchemaAreBothMigrated) {
  // An open remembers a schema as complete only when the whole sequence ran
  // on it without changing it. The first store's old schema is changed by
  // its open, so the second store, with the very same old schema text, must
  // run every step as well.
  orvik_test::TempDir dir;
  // Both stores get the same old schema and rows.
  std::vector<fs::path> files;
  for (const char* name : {"first", "second"}) {
    const fs::path file = dir.path() / name / ".orvik" / "sessions.sqlite";
    // The sqlite3 program needs the .orvik directory to exist.
    fs::create_directories(file.parent_path());
    store_test::sqlite3(file, kOldSchema + kOldRows);
    files.push_back(file);
  }
  // Identical schema text is the precondition under which a wrongly remembered schema would let
  // the second store skip its migration.
  EXPECT_EQ(store_test::sqlite3(files[0], ".schema"), store_test::sqlite3(files[1], ".schema"));
  for (const char* name : {"first", "second"}) {
    // The opens run in order, so the second one follows an open that has just migrated the same
    // old schema.
    auto db = sessions::open_session_db(dir.path() / name);
    // A failed open reports the store name with its error.
    ASSERT_TRUE(db) << name << ": " << db.error();
  }

  orvik_test::TempDir fresh;
  ASSERT_TRUE(sessions::open_session_db(fresh.path()));
  // The reference schema facts come from a freshly created store.
  const std::string complete = store_test::sqlite3(fresh.path() / ".orvik" / "sessions.sqlite", kSchemaFacts);
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.string());
    // Each store must end with the full current schema.
    EXPECT_EQ(store_test::sqlite3(file, kSchemaFacts), complete);
    // s-sched becomes a schedule_run in both stores. This shows the second store's repairs ran as
    // well as its schema steps.
    EXPECT_EQ(store_test::sqlite3(file, "SELECT id, kind FROM sessions WHERE id = 's-sched';"), "s-sched|schedule_run\n");
  }
}
