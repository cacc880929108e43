// The fixed, idempotent migration sequence of the session store.
//
// There is no schema version: every open runs every step. Each step either
// creates with IF NOT EXISTS, asks whether a column exists before adding it,
// or is an update that matches nothing on a second run. The first failing
// step stops the sequence; its text is the result. Work of earlier steps
// stays (only the preset upgrade and the schedule table rebuild are
// transactions), and the next open resumes by skipping what is there.
#pragma once

#include <string_view>

#include "common/result.h"
#include "sessions/store.h"

namespace orvik_runtime::sessions::db {

// Drops the indexes that an earlier build added beside the shared schema
// (sql::kRetiredIndexes), then runs the whole sequence in its fixed order.
// Its data work is decided as in run_session_db_repairs, by one read of each
// table before the first step.
common::Result<void> run_session_db_migrations(Connection& db);

// Only the data work of the sequence (summaries moved, blank roles,
// agent-mode sessions, schedule skill names, session kinds), in the same
// order, after one read each of the sessions, the messages and the schedules
// that tells which of them have work; nothing is written unless a read found
// some. On a file whose schema every step already finds complete, this does
// what run_session_db_migrations does.
common::Result<void> run_session_db_repairs(Connection& db);

// Whether `table` has `column`. `table` must be one of this program's fixed
// table names (it is put into the SQL text). Any failure counts as false, so
// the caller goes on to add the column and the ALTER reports the real error.
bool has_column(Connection& db, std::string_view table, std::string_view column);

// The named steps, exposed so each can be exercised on its own.
common::Result<void> migrate_sessions_active_skill_columns(Connection& db);
common::Result<void> migrate_sessions_kind_column(Connection& db);
common::Result<void> migrate_sessions_role_id_column(Connection& db);
common::Result<void> migrate_legacy_agent_mode_sessions(Connection& db);
common::Result<void> migrate_session_roles_table(Connection& db);
common::Result<void> migrate_schedule_tables(Connection& db);
common::Result<void> migrate_schedule_model_columns(Connection& db);
common::Result<void> migrate_schedule_execution_columns(Connection& db);
common::Result<void> migrate_schedule_notify_columns(Connection& db);
common::Result<void> migrate_sessions_kind_backfill(Connection& db);
common::Result<void> migrate_agent_runs_trust_meta_column(Connection& db);
common::Result<void> migrate_agent_runs_user_turn_id_column(Connection& db);
common::Result<void> migrate_agent_core_tables(Connection& db);
common::Result<void> migrate_subagent_task_tables(Connection& db);
common::Result<void> migrate_subagent_task_result_column(Connection& db);
common::Result<void> migrate_file_event_trigger_tables(Connection& db);
common::Result<void> migrate_workflow_tables(Connection& db);
common::Result<void> migrate_write_proposals_base_content_column(Connection& db);
common::Result<void> migrate_artifacts_file_columns(Connection& db);

}  // namespace orvik_runtime::sessions::db
