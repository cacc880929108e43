/*
 * Stores one session message, then moves the owning session's updated_at to that message's
 * creation time. Before inserting, insert_message_inner picks the stored role id. A caller-given
 * id wins; otherwise assistant messages borrow the session's current role through
 * session_role_for_assistant, and other messages get none. Both statements run on the caller's
 * connection, so any transaction is the caller's to open.
 */
#include "sessions/session_messages.h"

#include "sessions/session_core.h"

namespace orvik_runtime::sessions {

using common::fail;
using common::Result;

namespace {

// The role an assistant message is stored with when the caller names none:
// the session's own role, so that a later change of the session's role does
// not rewrite who answered earlier.
Result<std::optional<std::string>> session_role_for_assistant(Connection& db,
                                                              std::string_view session_id) {
  auto stmt = db.prepare("SELECT role_id FROM sessions WHERE id = ?1");
  if (!stmt) return fail(stmt.error());
  if (auto r = stmt->bind(1, session_id); !r) return fail(r.error());
  auto row = stmt->step();
  if (!row) return fail(row.error());
  // A missing session is not an error at this point; the insert that follows decides.
  if (!*row) return std::optional<std::string>();
  const auto stored = stmt->column_optional_text(0);
  // A NULL or blank stored role normalizes to the default: NULL gives "generalist", and " analyst
  // " gives "analyst".
  return std::optional<std::string>(
      session_role_id_for_storage(stored ? std::optional<std::string_view>(*stored) : std::nullopt));
}

}  // namespace

Result<void> insert_message_inner(Connection& db, const NewSessionMessage& message,
                                  std::optional<std::string_view> role_id) {
  std::optional<std::string> stored_role;
  if (role_id) {
    // A given role id is stored verbatim, without trimming, and for any message role, not only
    // assistant.
    stored_role = std::string(*role_id);
  } else if (message.role == "assistant") {
    auto found = session_role_for_assistant(db, message.session_id);
    if (!found) return fail(found.error());
    stored_role = std::move(*found);
  }

  auto insert = db.prepare(
      "INSERT INTO session_messages (session_id, role, content, tool_log, citations, tool_results,"
      " created_at, display_message, model, role_id, input_kind)"
      " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)");
  if (!insert) return fail(insert.error());
  if (auto r = insert->bind_all(message.session_id, message.role, message.content, message.tool_log,
                                message.citations, message.tool_results, message.created_at,
                                message.display_message, message.model, stored_role,
                                message.input_kind.value_or("message"));
      !r) {
    return fail(r.error());
  }
  if (auto r = insert->run(); !r) return fail(r.error());

  auto touch = db.prepare("UPDATE sessions SET updated_at = ?1 WHERE id = ?2");
  if (!touch) return fail(touch.error());
  // updated_at is set to created_at outright, not to the later of the two, so inserting a
  // backdated message moves the session's time backwards.
  if (auto r = touch->bind_all(message.created_at, message.session_id); !r) return fail(r.error());
  return touch->run();
}

}  // namespace orvik_runtime::sessions
