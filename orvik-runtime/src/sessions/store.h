// The per-workspace session store: `<workspace>/.orvik/sessions.sqlite`.
//
// open_session_db() is the only way in: it opens a fresh connection and runs
// the whole idempotent creation and migration sequence, so a file of any
// earlier shape comes back at the current schema. When the schema that the
// new connection reads is, text for text, one on which this process already
// ran the whole sequence without it changing anything, only the data repairs
// run: the schema steps would find everything in place. Within one dispatch
// (StoreSetUpScope) even those run only at the first open of the file, so
// that a run's store work does not grow with the file. The store keeps no
// connection and no file open between calls, so another client may back up,
// restore, replace or migrate the file whenever no step is running. Every
// other operation of the store takes the connection it is given and never
// opens, closes or keeps one itself. A connection is not thread-safe; use it
// on one thread and drop it when the step that needed it ends.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/cancel.h"
#include "common/file_identity.h"
#include "common/result.h"
#include "common/sqlite.h"
#include "common/time.h"

namespace orvik_runtime::sessions {

// A connection to one workspace's session store.
using Connection = common::sqlite::Database;

// How long a statement waits on a database locked by another connection.
inline constexpr int kBusyTimeoutMs = 5000;

// Whether a store step's error text reports a lock that another client held
// for longer than the busy time-out: SQLite's text for a busy database
// ("database is locked"), alone or at the end of the step's own text.
bool is_lock_error(std::string_view error);

// How long a store step goes on trying while another client holds the
// store's lock.
struct LockWait {
  // The end of the step's time (by `clock`): no attempt waits for the lock
  // past it, and none starts after it, except a first one, which then does
  // not wait at all (but see `late_from`). None: one attempt with the whole
  // busy time-out.
  std::optional<common::SysNanos> deadline;
  // The end of the time within which a lock must not keep the step waiting
  // (a schedule's lease). A step that begins at or after it has outlived it
  // for its own reasons: its first attempt waits for the lock as any writer
  // does, the whole busy time-out, whatever is left of `deadline`; later
  // attempts only while `deadline` lasts. None: no step begins late.
  std::optional<common::SysNanos> late_from;
  const common::Clock* clock = &common::system_clock();
  // When set, raised once a step gives up on a lock (its result is then the
  // lock error): the caller can tell a failure that another client's lock
  // caused from one of the step's own, whatever the error's text.
  bool* gave_up_on_lock = nullptr;
};

// When the lock waits of one attempt end (steady clock), however many of
// its statements wait.
using LockWaitEnd = std::chrono::steady_clock::time_point;

// Runs `attempt`, and runs it again each time it fails with a lock error
// while `wait.deadline` has not come. Each attempt is told when its lock
// waits end: after the busy time-out, or at the deadline when that comes
// first, so that the step never waits past it; the first attempt of a step
// that begins at or after `wait.late_from` waits the whole busy time-out.
// Returns the last attempt's result. An attempt must leave nothing behind
// when it fails: one transaction, rolled back.
common::Result<void> retry_while_locked(const LockWait& wait,
                                        const std::function<common::Result<void>(LockWaitEnd)>& attempt);

// One store step of a run: opens the workspace's store and runs `write` in
// one write transaction (BEGIN IMMEDIATE), committed when `write` succeeds
// and rolled back otherwise, tried again as `wait` allows while another
// client holds the lock. Statements whose failure `write` ignores are still
// rolled back with the rest when the step fails.
common::Result<void> write_in_transaction(const std::filesystem::path& workspace_root, const LockWait& wait,
                                          const std::function<common::Result<void>(Connection&)>& write);

// The store files set up on this thread while the scope lives: one
// dispatch. Within it, open_session_db runs the creation sequence and its
// every-open repairs at the first open of a store file, and again only when
// the file at the path is another file (device and inode) or its schema
// text has changed since; every other open sets the busy time-out and the
// pragmas and uses the file as it is. A file whose bytes another client
// replaced in place (a copy written into the same file, which keeps its
// device and inode) with the same schema text is therefore used as it is
// until the scope ends: its repairs run at the next dispatch's first open.
// Only the path, the file's identity and its schema text are kept: no
// connection, no open file. Scopes nest; the innermost one counts.
class StoreSetUpScope {
 public:
  StoreSetUpScope();
  ~StoreSetUpScope();
  StoreSetUpScope(const StoreSetUpScope&) = delete;
  StoreSetUpScope& operator=(const StoreSetUpScope&) = delete;

 private:
  friend struct StoreSetUps;
  // A store file as it was when it was last set up.
  struct SetUpFile {
    std::filesystem::path path;
    common::FileIdentity identity;
    std::string schema_text;
  };
  std::vector<SetUpFile> files_;
  StoreSetUpScope* outer_;
};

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
// the schema up to date (within a StoreSetUpScope, see there). Failure: the
// operating system's or SQLite's text, or the text of the migration step
// that failed.
common::Result<Connection> open_session_db(const std::filesystem::path& workspace_root);

// The same for one attempt of a store step: every statement of the open and
// of the connection waits for another client's lock only until
// `lock_wait_end`, all of them together, or until `stop` is cancelled, when
// given (it must outlive the connection): a statement whose wait it cuts
// short fails with the lock's text.
common::Result<Connection> open_session_db(const std::filesystem::path& workspace_root, LockWaitEnd lock_wait_end,
                                           const common::CancellationToken* stop = nullptr);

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
