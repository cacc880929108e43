#include "sessions/db/migrations.h"

#include <functional>
#include <string>

#include "common/sqlite.h"
#include "common/text.h"
#include "sessions/db/schema_sql.h"
#include "sessions/session_role_db.h"

namespace orvik_runtime::sessions::db {

using common::fail;
using common::Result;

namespace {

// The data parts of steps 2, 13 and 19 (defined beside their steps).
Result<void> move_legacy_summaries(Connection& db);
Result<void> repair_legacy_agent_mode_sessions(Connection& db);
Result<void> classify_schedule_run_sessions(Connection& db);
Result<void> classify_schedule_anchor_sessions(Connection& db);

// "{}" in `pattern` replaced by `value` (the first occurrence).
std::string with(std::string_view pattern, std::string_view value) {
  std::string out(pattern);
  if (auto at = out.find("{}"); at != std::string::npos) out.replace(at, 2, value);
  return out;
}

// Runs fixed SQL; on failure the text is `error_pattern` around SQLite's.
Result<void> exec_or(Connection& db, const std::string& sql, std::string_view error_pattern) {
  auto r = db.exec(sql);
  if (!r) return fail(with(error_pattern, r.error()));
  return {};
}

// Runs a batch of "CREATE ... IF NOT EXISTS" statements.
Result<void> create_if_absent(Connection& db, std::string_view sql, std::string_view error_pattern) {
  return exec_or(db, std::string(sql), error_pattern);
}

// Adds a column when it is absent.
Result<void> add_column_if_absent(Connection& db, std::string_view table, std::string_view column,
                                  std::string_view definition, std::string_view error_pattern) {
  if (has_column(db, table, column)) return {};
  const std::string sql = "ALTER TABLE " + std::string(table) + " ADD COLUMN " +
                          std::string(column) + " " + std::string(definition) + ";";
  return exec_or(db, sql, error_pattern);
}

// Whether a query returns at least one row; failures count as "yes" so that
// the step it guards runs and reports its own error.
bool any_row(Connection& db, std::string_view sql) {
  auto stmt = db.prepare(sql);
  if (!stmt) return true;
  auto row = stmt->step();
  return !row || *row;
}

// Runs "UPDATE <table> SET <set> WHERE <where>" only when a read finds a row
// to change. Same result as the bare UPDATE, but an open of a current store
// then never asks for the write lock, so it is not held up by another
// process's long write transaction, and it does no write work at all.
Result<void> update_if_any(Connection& db, std::string_view table, std::string_view set,
                           std::string_view where, std::string_view error_pattern) {
  if (!any_row(db, "SELECT 1 FROM " + std::string(table) + " WHERE " + std::string(where) + " LIMIT 1")) {
    return {};
  }
  return exec_or(db, "UPDATE " + std::string(table) + " SET " + std::string(set) + " WHERE " +
                         std::string(where) + ";",
                 error_pattern);
}

// The token and legacy summary columns of sessions. An older file lacks all
// three, which are then added together. Each is also checked on its own: a
// file from which another client dropped the summary columns would
// otherwise fail the move of legacy summaries at every open.
Result<void> migrate_sessions_token_columns(Connection& db) {
  constexpr std::string_view kError = "Failed to migrate sessions table: {}";
  static constexpr std::pair<std::string_view, std::string_view> kColumns[] = {
      {"total_tokens", "INTEGER DEFAULT 0"}, {"summary", "TEXT"}, {"summary_until_id", "INTEGER"}};
  std::string batch;
  for (const auto& [name, type] : kColumns) {
    if (has_column(db, "sessions", name)) continue;
    batch += "ALTER TABLE sessions ADD COLUMN " + std::string(name) + " " + std::string(type) + ";";
  }
  if (batch.empty()) return {};
  return exec_or(db, batch, kError);
}

// Summaries once kept on the session row move to session_compactions
// when they still describe a real cut of the conversation; every other
// summary is dropped. `summaries`: whether the sessions may hold any.
Result<void> migrate_session_compactions(Connection& db, bool summaries) {
  constexpr std::string_view kError = "Failed to migrate session compactions: {}";
  if (auto r = create_if_absent(db, sql::kSessionCompactions, kError); !r) return r;
  if (!summaries) return {};
  return move_legacy_summaries(db);
}

// Conditions of the every-open repairs, shared by each repair and by the one
// read that tells which of them have work (find_repair_work).
#define ORVIK_SQL_LEGACY_SUMMARY "(summary IS NOT NULL OR summary_until_id IS NOT NULL)"
#define ORVIK_SQL_BLANK_ROLE "(role_id IS NULL OR trim(role_id, " ORVIK_SQL_WHITE_SPACE ") = '')"

Result<void> move_legacy_summaries(Connection& db) {
  constexpr std::string_view kError = "Failed to migrate session compactions: {}";
  if (!any_row(db, "SELECT 1 FROM sessions WHERE " ORVIK_SQL_LEGACY_SUMMARY " LIMIT 1")) return {};
  const std::string move_summaries =
      "INSERT INTO session_compactions"
      " (session_id, summary, first_kept_message_id, tokens_before, model, usage_json, created_at)"
      " SELECT s.id, s.summary,"
      "  (SELECT MIN(m.id) FROM session_messages m WHERE m.session_id = s.id AND m.id > s.summary_until_id),"
      "  COALESCE(s.total_tokens, 0), 'legacy', NULL, s.updated_at"
      " FROM sessions s"
      " WHERE s.summary IS NOT NULL"
      "  AND trim(s.summary, " ORVIK_SQL_WHITE_SPACE ") <> ''"
      "  AND s.summary_until_id IS NOT NULL"
      "  AND EXISTS (SELECT 1 FROM session_messages m WHERE m.session_id = s.id AND m.id = s.summary_until_id)"
      "  AND EXISTS (SELECT 1 FROM session_messages m WHERE m.session_id = s.id AND m.id > s.summary_until_id)"
      "  AND NOT EXISTS (SELECT 1 FROM session_compactions c WHERE c.session_id = s.id);"
      "UPDATE sessions SET summary = NULL, summary_until_id = NULL WHERE " ORVIK_SQL_LEGACY_SUMMARY ";";
  return exec_or(db, move_summaries, kError);
}

// The two repairs that classify old sessions by their messages (legacy
// agent-mode sessions, and schedule sessions from before session kinds) are
// defined over the contents of every message, so each reads the whole
// message table. The reads take the message table as the outer loop (CROSS
// JOIN fixes the order), so the conditions on a message are tested before
// its session is looked up, and only the few messages that pass cost a
// lookup. The UPDATEs run only when a read found work.

#define ORVIK_SQL_ROLE_OR_DEFAULT(column) \
  "COALESCE(NULLIF(trim(" column ", " ORVIK_SQL_WHITE_SPACE "), ''), 'generalist')"

#define ORVIK_SQL_AGENT_MODE_MESSAGE \
  "(m.role = 'run' AND m.content LIKE '%\"chatMode\":\"agent\"%')"
#define ORVIK_SQL_NOT_TASK_EXECUTION(column) \
  ORVIK_SQL_ROLE_OR_DEFAULT(column) " <> 'custom:preset-task-execution'"
// A message that makes its session (`s`) a scheduled run, and the part of
// it that only looks at the message.
#define ORVIK_SQL_SCHEDULE_RUN_MESSAGE                                        \
  "((m.display_message LIKE '[Schedule] %'"                                  \
  "   OR (m.role = 'user' AND m.content LIKE 'Run scheduled skill:%'"        \
  "    AND s.title LIKE 'Scheduled task%'))"                                 \
  "  AND (s.kind = 'chat' OR s.kind IS NULL))"
#define ORVIK_SQL_SCHEDULE_RUN_MESSAGE_ALONE \
  "(m.display_message LIKE '[Schedule] %' OR (m.role = 'user' AND m.content LIKE 'Run scheduled skill:%'))"

// Runs at every open on purpose: such a session returns to the
// task-execution role each time the store is opened.
Result<void> repair_legacy_agent_mode_sessions(Connection& db) {
  constexpr std::string_view kError = "Failed to migrate legacy agent-mode sessions: {}";
  if (!any_row(db,
               "SELECT 1 FROM session_messages m CROSS JOIN sessions s ON s.id = m.session_id"
               " WHERE " ORVIK_SQL_AGENT_MODE_MESSAGE " AND " ORVIK_SQL_NOT_TASK_EXECUTION("s.role_id")
               " LIMIT 1")) {
    return {};
  }
  return exec_or(db,
                 "UPDATE sessions SET role_id = 'custom:preset-task-execution'"
                 " WHERE " ORVIK_SQL_NOT_TASK_EXECUTION("role_id")
                 "  AND id IN (SELECT m.session_id FROM session_messages m WHERE " ORVIK_SQL_AGENT_MODE_MESSAGE ");",
                 kError);
}

// Sessions of scheduled runs from before session kinds.
Result<void> classify_schedule_run_sessions(Connection& db) {
  // The message's own part goes first as a term of its own: only messages
  // that pass it cost a lookup of their session.
  if (!any_row(db,
               "SELECT 1 FROM session_messages m CROSS JOIN sessions s ON s.id = m.session_id"
               " WHERE " ORVIK_SQL_SCHEDULE_RUN_MESSAGE_ALONE " AND " ORVIK_SQL_SCHEDULE_RUN_MESSAGE " LIMIT 1")) {
    return {};
  }
  return exec_or(db,
                 "UPDATE sessions SET kind = 'schedule_run'"
                 " WHERE (kind = 'chat' OR kind IS NULL)"
                 "  AND (id IN (SELECT m.session_id FROM session_messages m"
                 "    WHERE m.display_message LIKE '[Schedule] %')"
                 "   OR (title LIKE 'Scheduled task%' AND id IN (SELECT m.session_id FROM session_messages m"
                 "    WHERE m.role = 'user' AND m.content LIKE 'Run scheduled skill:%')));",
                 "Failed to backfill schedule_run kind: {}");
}

// The sessions that schedules belong to, from before session kinds.
Result<void> classify_schedule_anchor_sessions(Connection& db) {
  // A failing lookup counts as "no schedule table".
  bool has_schedules = false;
  if (auto stmt = db.prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'schedule_definitions'")) {
    auto row = stmt->step();
    has_schedules = row && *row;
  }
  if (!has_schedules) return {};
  // Driven by the schedules (few, and indexed by session), not by sessions
  // or messages.
  constexpr std::string_view kAnchorError = "Failed to backfill schedule_anchor kind: {}";
  if (!any_row(db,
               "SELECT 1 FROM schedule_definitions d CROSS JOIN sessions s ON s.id = d.session_id"
               " WHERE (s.kind = 'chat' OR s.kind IS NULL)"
               "  AND NOT EXISTS (SELECT 1 FROM session_messages m WHERE m.session_id = s.id"
               "   AND m.role IN ('user', 'assistant'))"
               " LIMIT 1")) {
    return {};
  }
  return exec_or(db,
                 "UPDATE sessions SET kind = 'schedule_anchor'"
                 " WHERE (kind = 'chat' OR kind IS NULL)"
                 "  AND id IN (SELECT session_id FROM schedule_definitions)"
                 "  AND NOT EXISTS (SELECT 1 FROM session_messages m WHERE m.session_id = sessions.id"
                 "   AND m.role IN ('user', 'assistant'));",
                 kAnchorError);
}

// Which every-open repairs have work, from one read of each table they look
// at (sessions, messages, schedules): on a large store an open costs little
// more than reading the messages once, and no repair writes unless its table
// showed work. The repairs that run still test their own condition first; a
// read that fails (a column an older file does not have yet) leaves every
// repair of that read to do that.
struct RepairWork {
  bool summaries = true;
  bool blank_roles = true;
  bool agent_mode = true;
  bool schedule_runs = true;
  bool skill_names = true;
  bool anchors = true;
};

#define ORVIK_SQL_SKILL_IN_GOAL \
  "((skill_name IS NULL OR skill_name = '') AND (prompt IS NULL OR prompt = '') AND run_at IS NULL)"

RepairWork find_repair_work(Connection& db) {
  RepairWork work;
  if (auto stmt = db.prepare("SELECT coalesce(max(" ORVIK_SQL_LEGACY_SUMMARY "), 0),"
                             " coalesce(max(" ORVIK_SQL_BLANK_ROLE "), 0) FROM sessions")) {
    if (auto row = stmt->step(); row && *row) {
      work.summaries = stmt->column_int64(0) != 0;
      work.blank_roles = stmt->column_int64(1) != 0;
    }
  }
  // The message table is the outer loop and its own terms come first, so
  // only messages that could matter cost a session lookup.
  if (auto stmt = db.prepare(
          "SELECT coalesce(max(" ORVIK_SQL_AGENT_MODE_MESSAGE " AND " ORVIK_SQL_NOT_TASK_EXECUTION("s.role_id") "), 0),"
          " coalesce(max(" ORVIK_SQL_SCHEDULE_RUN_MESSAGE "), 0)"
          " FROM session_messages m CROSS JOIN sessions s ON s.id = m.session_id"
          " WHERE " ORVIK_SQL_AGENT_MODE_MESSAGE " OR " ORVIK_SQL_SCHEDULE_RUN_MESSAGE_ALONE)) {
    if (auto row = stmt->step(); row && *row) {
      work.agent_mode = stmt->column_int64(0) != 0;
      work.schedule_runs = stmt->column_int64(1) != 0;
    }
  }
  // Schedules are few; each costs a lookup of its session.
  if (auto stmt = db.prepare(
          "SELECT coalesce(max(" ORVIK_SQL_SKILL_IN_GOAL "), 0),"
          " coalesce(max(s.id IS NOT NULL AND (s.kind = 'chat' OR s.kind IS NULL)"
          "  AND NOT EXISTS (SELECT 1 FROM session_messages m WHERE m.session_id = s.id"
          "   AND m.role IN ('user', 'assistant'))), 0)"
          " FROM schedule_definitions d LEFT JOIN sessions s ON s.id = d.session_id")) {
    if (auto row = stmt->step(); row && *row) {
      work.skill_names = stmt->column_int64(0) != 0;
      work.anchors = stmt->column_int64(1) != 0;
    }
  }
  return work;
}

// Drops the indexes of kRetiredIndexes that the file has. Asked first, so
// that an open of a file without them never needs the write lock.
Result<void> drop_retired_indexes(Connection& db) {
  for (const char* name : sql::kRetiredIndexes) {
    bool present = false;
    {
      auto stmt = db.prepare("SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ?1");
      if (!stmt) return fail(stmt.error());
      if (auto r = stmt->bind(1, name); !r) return fail(r.error());
      auto row = stmt->step();
      if (!row) return fail(row.error());
      present = *row;
    }
    if (!present) continue;
    if (auto r = db.exec("DROP INDEX IF EXISTS " + std::string(name) + ";"); !r) {
      return fail(with("Failed to drop index " + std::string(name) + ": {}", r.error()));
    }
  }
  return {};
}

}  // namespace

bool has_column(Connection& db, std::string_view table, std::string_view column) {
  auto stmt = db.prepare("SELECT 1 FROM pragma_table_info('" + std::string(table) + "') WHERE name = ?1");
  if (!stmt) return false;
  if (!stmt->bind(1, column)) return false;
  auto row = stmt->step();
  return row && *row;
}

namespace {

constexpr std::string_view kRoleBackfillError = "Failed to backfill role_id column: {}";

// Sessions stored without a role get the generalist role.
Result<void> backfill_blank_roles(Connection& db) {
  return update_if_any(db, "sessions", "role_id = 'generalist'", ORVIK_SQL_BLANK_ROLE,
                       kRoleBackfillError);
}

// Older files kept a skill schedule's skill in `goal`.
Result<void> backfill_schedule_skill_names(Connection& db) {
  return update_if_any(db, "schedule_definitions", "skill_name = goal", ORVIK_SQL_SKILL_IN_GOAL,
                       "Failed to backfill schedule skill_name: {}");
}

}  // namespace

Result<void> migrate_sessions_active_skill_columns(Connection& db) {
  if (auto r = add_column_if_absent(db, "sessions", "active_skill_name", "TEXT",
                                    "Failed to add active_skill_name column: {}");
      !r) {
    return r;
  }
  if (auto r = add_column_if_absent(db, "sessions", "active_skill_instruction", "TEXT",
                                    "Failed to add active_skill_instruction column: {}");
      !r) {
    return r;
  }
  return add_column_if_absent(db, "sessions", "active_skill_updated_at", "TEXT",
                              "Failed to add active_skill_updated_at column: {}");
}

Result<void> migrate_sessions_kind_column(Connection& db) {
  if (auto r = add_column_if_absent(db, "sessions", "kind", "TEXT NOT NULL DEFAULT 'chat'",
                                    "Failed to add kind column: {}");
      !r) {
    return r;
  }
  return create_if_absent(db, "CREATE INDEX IF NOT EXISTS idx_sessions_kind ON sessions(kind);",
                 "Failed to add sessions kind index: {}");
}

namespace {

// The role column of sessions, and the generalist role for sessions stored
// without one, looked for only when `blank_roles` says there may be some.
Result<void> migrate_sessions_role_id(Connection& db, bool blank_roles) {
  if (!has_column(db, "sessions", "role_id")) {
    if (auto r = exec_or(db, with("ALTER TABLE sessions ADD COLUMN {};",
                                  "role_id TEXT NOT NULL DEFAULT 'generalist'"),
                         "Failed to add role_id column: {}");
        !r) {
      return r;
    }
  }
  if (!blank_roles) return {};
  return backfill_blank_roles(db);
}

}  // namespace

Result<void> migrate_sessions_role_id_column(Connection& db) { return migrate_sessions_role_id(db, true); }

Result<void> migrate_legacy_agent_mode_sessions(Connection& db) {
  return repair_legacy_agent_mode_sessions(db);
}

Result<void> migrate_session_roles_table(Connection& db) {
  if (auto r = create_if_absent(db, sql::kSessionRoles, "Failed to create session_roles table: {}"); !r) {
    return r;
  }
  if (!has_column(db, "session_roles", "icon")) {
    if (auto r = exec_or(db, "ALTER TABLE session_roles ADD COLUMN icon TEXT NOT NULL DEFAULT 'user-round';",
                         "Failed to add role icon column: {}");
        !r) {
      return r;
    }
    if (auto r = backfill_default_session_role_preset_icons(db); !r) {
      return fail(with("Failed to backfill role icons: {}", r.error()));
    }
  }
  return add_column_if_absent(db, "session_roles", "deleted_at", "TEXT",
                              "Failed to add role deleted_at column: {}");
}

Result<void> migrate_schedule_tables(Connection& db) {
  return create_if_absent(db, sql::kScheduleTables, "Failed to create schedule tables: {}");
}

Result<void> migrate_schedule_model_columns(Connection& db) {
  if (auto r = add_column_if_absent(db, "schedule_definitions", "model", "TEXT NOT NULL DEFAULT ''",
                                    "Failed to add schedule model column: {}");
      !r) {
    return r;
  }
  return add_column_if_absent(db, "schedule_definitions", "reasoning_effort", "TEXT",
                              "Failed to add schedule reasoning_effort column: {}");
}

namespace {

// The execution columns of schedules, the skill names moved out of `goal`
// (looked for only when `skill_names` says there may be some), and the
// rebuild that makes `cron_expr` nullable.
Result<void> migrate_schedule_execution(Connection& db, bool skill_names) {
  if (auto r = add_column_if_absent(db, "schedule_definitions", "prompt", "TEXT NOT NULL DEFAULT ''",
                                    "Failed to add schedule prompt column: {}");
      !r) {
    return r;
  }
  if (auto r = add_column_if_absent(db, "schedule_definitions", "skill_name", "TEXT",
                                    "Failed to add schedule skill_name column: {}");
      !r) {
    return r;
  }
  if (auto r = add_column_if_absent(db, "schedule_definitions", "run_at", "TEXT",
                                    "Failed to add schedule run_at column: {}");
      !r) {
    return r;
  }
  if (auto r = add_column_if_absent(db, "schedule_definitions", "failure_count",
                                    "INTEGER NOT NULL DEFAULT 0",
                                    "Failed to add schedule failure_count column: {}");
      !r) {
    return r;
  }
  if (skill_names) {
    if (auto r = backfill_schedule_skill_names(db); !r) return r;
  }

  // An older file required a cron expression on every schedule; a one-time
  // schedule needs the column nullable, which only a rebuild can change.
  int64_t not_null = 0;
  {
    // Scoped: an unfinished statement would keep the table busy for the
    // DROP below.
    auto stmt = db.prepare(
        "SELECT \"notnull\" FROM pragma_table_info('schedule_definitions') WHERE name = 'cron_expr'");
    if (!stmt) return fail(stmt.error());
    auto row = stmt->step();
    if (!row) return fail(row.error());
    if (!*row) return {};
    not_null = stmt->column_int64(0);
  }
  if (not_null == 0) return {};

  if (auto r = db.exec(sql::kScheduleRebuild); !r) {
    // Leave the connection as it was found: no open transaction, foreign
    // keys on. The old table is untouched by a rolled-back rebuild.
    (void)db.exec("ROLLBACK;");
    (void)db.exec("PRAGMA foreign_keys=ON;");
    return fail(with("Failed to rebuild schedule_definitions: {}", r.error()));
  }
  return create_if_absent(db, sql::kScheduleIndexes, "Failed to rebuild schedule_definitions: {}");
}

// The kinds of old schedule sessions, each part looked for only when `work`
// says it may have work.
Result<void> migrate_sessions_kinds(Connection& db, const RepairWork& work) {
  if (work.schedule_runs) {
    if (auto r = classify_schedule_run_sessions(db); !r) return r;
  }
  if (!work.anchors) return {};
  return classify_schedule_anchor_sessions(db);
}

}  // namespace

Result<void> migrate_schedule_execution_columns(Connection& db) { return migrate_schedule_execution(db, true); }

Result<void> migrate_schedule_notify_columns(Connection& db) {
  if (auto r = add_column_if_absent(db, "schedule_definitions", "notify", "TEXT NOT NULL DEFAULT 'all'", "{}");
      !r) {
    return r;
  }
  return add_column_if_absent(db, "schedule_definitions", "notify_channel", "TEXT", "{}");
}

Result<void> migrate_sessions_kind_backfill(Connection& db) { return migrate_sessions_kinds(db, RepairWork{}); }

Result<void> migrate_agent_runs_trust_meta_column(Connection& db) {
  return add_column_if_absent(db, "agent_runs", "trust_meta_json", "TEXT",
                              "Failed to add trust_meta_json column: {}");
}

Result<void> migrate_agent_runs_user_turn_id_column(Connection& db) {
  return add_column_if_absent(db, "agent_runs", "user_turn_id", "TEXT",
                              "Failed to add user_turn_id column: {}");
}

Result<void> migrate_agent_core_tables(Connection& db) {
  return create_if_absent(db, sql::kAgentCore, "Failed to create agent core tables: {}");
}

Result<void> migrate_subagent_task_tables(Connection& db) {
  return create_if_absent(db, sql::kSubagentTasks, "Failed to create subagent task tables: {}");
}

Result<void> migrate_subagent_task_result_column(Connection& db) {
  return add_column_if_absent(db, "subagent_tasks", "result_json", "TEXT",
                              "Failed to add subagent task result column: {}");
}

Result<void> migrate_file_event_trigger_tables(Connection& db) {
  return create_if_absent(db, sql::kFileEventTriggers, "Failed to create file-event trigger tables: {}");
}

Result<void> migrate_workflow_tables(Connection& db) {
  return create_if_absent(db, sql::kWorkflowTables, "Failed to create workflow tables: {}");
}

Result<void> migrate_write_proposals_base_content_column(Connection& db) {
  return add_column_if_absent(db, "write_proposals", "base_content", "TEXT",
                              "Failed to add write proposal base content column: {}");
}

Result<void> migrate_artifacts_file_columns(Connection& db) {
  static constexpr std::pair<std::string_view, std::string_view> kColumns[] = {
      {"path", "TEXT"}, {"status", "TEXT"}, {"content_hash", "TEXT"}, {"size_bytes", "INTEGER"}};
  for (const auto& [name, type] : kColumns) {
    if (has_column(db, "artifacts", name)) continue;
    const std::string sql = "ALTER TABLE artifacts ADD COLUMN " + std::string(name) + " " +
                            std::string(type) + ";";
    if (auto r = db.exec(sql); !r) {
      return fail("Failed to add artifacts " + std::string(name) + " column: " + r.error());
    }
  }
  return create_if_absent(db,
                 "CREATE UNIQUE INDEX IF NOT EXISTS idx_artifacts_run_path"
                 " ON artifacts(run_id, path) WHERE path IS NOT NULL;",
                 "Failed to create artifacts run/path unique index: {}");
}

Result<void> run_session_db_repairs(Connection& db) {
  const RepairWork work = find_repair_work(db);
  if (work.summaries) {
    if (auto r = move_legacy_summaries(db); !r) return r;
  }
  if (work.blank_roles) {
    if (auto r = backfill_blank_roles(db); !r) return r;
  }
  if (work.agent_mode) {
    if (auto r = repair_legacy_agent_mode_sessions(db); !r) return r;
  }
  if (work.skill_names) {
    if (auto r = backfill_schedule_skill_names(db); !r) return r;
  }
  return migrate_sessions_kinds(db, work);
}

Result<void> run_session_db_migrations(Connection& db) {
  // Read once, before the schema steps: they add columns and tables but
  // never make data that a repair would change, so what this finds holds for
  // every repair of the sequence. On an older file, a read that names a
  // column it lacks leaves its repairs to check for themselves.
  const RepairWork work = find_repair_work(db);
  using Step = std::function<Result<void>(Connection&)>;
  const Step steps[] = {
      drop_retired_indexes,
      migrate_sessions_token_columns,
      [&](Connection& c) { return migrate_session_compactions(c, work.summaries); },
      [](Connection& c) {
        return add_column_if_absent(c, "sessions", "fork_parent_session_id", "TEXT",
                                    "Failed to add fork_parent_session_id column: {}");
      },
      [](Connection& c) {
        return add_column_if_absent(c, "sessions", "fork_parent_message_id", "INTEGER",
                                    "Failed to add fork_parent_message_id column: {}");
      },
      [](Connection& c) {
        return add_column_if_absent(c, "sessions", "fork_parent_message_index", "INTEGER",
                                    "Failed to add fork_parent_message_index column: {}");
      },
      [](Connection& c) {
        return add_column_if_absent(c, "session_messages", "display_message", "TEXT",
                                    "Failed to add display_message column: {}");
      },
      [](Connection& c) {
        return add_column_if_absent(c, "session_messages", "model", "TEXT",
                                    "Failed to add model column: {}");
      },
      [](Connection& c) {
        return add_column_if_absent(c, "session_messages", "role_id", "TEXT",
                                    "Failed to add message role_id column: {}");
      },
      [](Connection& c) {
        return add_column_if_absent(c, "session_messages", "input_kind",
                                    "TEXT NOT NULL DEFAULT 'message'",
                                    "Failed to add input_kind column: {}");
      },
      migrate_sessions_active_skill_columns,
      migrate_sessions_kind_column,
      [&](Connection& c) { return migrate_sessions_role_id(c, work.blank_roles); },
      [&](Connection& c) { return work.agent_mode ? repair_legacy_agent_mode_sessions(c) : Result<void>{}; },
      migrate_session_roles_table,
      migrate_schedule_tables,
      migrate_schedule_model_columns,
      [&](Connection& c) { return migrate_schedule_execution(c, work.skill_names); },
      migrate_schedule_notify_columns,
      [&](Connection& c) { return migrate_sessions_kinds(c, work); },
      migrate_agent_runs_trust_meta_column,
      migrate_agent_runs_user_turn_id_column,
      migrate_agent_core_tables,
      migrate_subagent_task_tables,
      migrate_subagent_task_result_column,
      migrate_file_event_trigger_tables,
      migrate_workflow_tables,
      migrate_write_proposals_base_content_column,
      migrate_artifacts_file_columns,
  };
  for (const Step& step : steps) {
    if (auto r = step(db); !r) return r;
  }
  return {};
}

}  // namespace orvik_runtime::sessions::db
