// The per-workspace session store: `<workspace>/.orvik/sessions.sqlite`.
//
// open_session_db() is the only way in: it opens a fresh connection and runs
// the whole idempotent creation and migration sequence, so a file of any
// earlier shape comes back at the current schema. When the schema that the
// new connection reads is, text for text, one on which this process already
// ran the whole sequence without it changing anything, only the data repairs
// run: the schema steps would find everything in place. The store keeps no
// connection and no file open between calls, so another client may back up,
// restore, replace or migrate the file whenever no step is running. Every
// other operation of the store takes the connection it is given and never
// opens, closes or keeps one itself. A connection is not thread-safe; use it
// on one thread and drop it when the step that needed it ends.
#pragma once

#include <filesystem>
#include <string_view>

#include "common/result.h"
#include "common/sqlite.h"

namespace orvik_runtime::sessions {

// A connection to one workspace's session store.
using Connection = common::sqlite::Database;

// How long a statement waits on a database locked by another connection.
inline constexpr int kBusyTimeoutMs = 5000;

// `<workspace_root>/.orvik/sessions.sqlite`, with the root made absolute.
std::filesystem::path session_db_path(const std::filesystem::path& workspace_root);

// Whether the root can name a workspace folder: "Workspace root path is
// empty" or "Workspace root path contains a NUL character" otherwise (the
// system would cut the path at the NUL and use a folder of a shorter name).
common::Result<void> check_workspace_root(const std::filesystem::path& workspace_root);

// Refuses a root that check_workspace_root refuses. Creates `.orvik` (with
// missing parents) and the file when absent, opens it by absolute path
// (never as a URI, so a root starting with "file:" is just a folder name),
// sets the 5-second busy time-out, WAL journal and foreign keys, and brings
// the schema up to date. Failure: the operating system's or SQLite's text,
// or the text of the migration step that failed.
common::Result<Connection> open_session_db(const std::filesystem::path& workspace_root);

// Creates `workspace_session_settings` when absent.
common::Result<void> ensure_workspace_role_settings_schema(Connection& db);

// Creates `session_roles` when absent and upgrades an older role table:
// adds `icon` (then gives the built-in presets their icons), `deleted_at`,
// and `preset_managed` together with the preset upgrade in one transaction.
common::Result<void> ensure_session_roles_schema(Connection& db);

// Whether `session_roles` has the column (exact byte comparison). A query
// failure is returned as its text.
common::Result<bool> session_roles_has_column(Connection& db, std::string_view column);

}  // namespace orvik_runtime::sessions
