/*
 * Normalizes the title and role id a session is stored with, and creates session rows in SQLite.
 * Both create functions lead into create_session_with_role_and_kind. It builds the Session struct
 * first and then binds exactly those fields, so the returned struct matches the stored row.
 * session_exists answers from whether its lookup yields a row.
 */
#include "sessions/session_core.h"

#include "common/random.h"
#include "common/text.h"
#include "sessions/session_role_db.h"

namespace orvik_runtime::sessions {

using common::fail;
using common::Result;

// Trims surrounding whitespace only. For example "  analyst " is stored as "analyst", while a
// missing id, "" or "   " all become the default role id.
std::string session_role_id_for_storage(std::optional<std::string_view> role_id) {
  if (!role_id) return std::string(kDefaultRoleId);
  const std::string_view trimmed = common::trim(*role_id);
  if (trimmed.empty()) return std::string(kDefaultRoleId);
  return std::string(trimmed);
}

std::string clean_title(std::optional<std::string_view> title) {
  if (!title) return std::string(kDefaultSessionTitle);
  const std::string_view trimmed = common::trim(*title);
  if (trimmed.empty()) return std::string(kDefaultSessionTitle);
  return std::string(trimmed);
}

Result<bool> session_exists(Connection& db, std::string_view session_id) {
  auto stmt = db.prepare("SELECT 1 FROM sessions WHERE id = ?1");
  if (!stmt) return fail(stmt.error());
  if (auto r = stmt->bind(1, session_id); !r) return fail(r.error());
  // step() yields true when the query produced a row, which is exactly the answer; an unknown id
  // gives false, not an error.
  return stmt->step();
}

Result<Session> create_session_with_kind(Connection& db, std::optional<std::string_view> title,
                                         std::string_view kind, const common::Clock& clock) {
  return create_session_with_role_and_kind(db, title, std::nullopt, kind, clock);
}

Result<Session> create_session_with_role_and_kind(Connection& db,
                                                  std::optional<std::string_view> title,
                                                  std::optional<std::string_view> role_id,
                                                  std::string_view kind,
                                                  const common::Clock& clock) {
  Session session;
  session.title = clean_title(title);
  session.id = common::new_uuid_v4();
  session.role_id = session_role_id_for_storage(role_id);
  session.kind = std::string(kind);
  session.created_at = common::now_creation_stamp(clock);
  // Copied rather than stamped a second time, so both times of a new session are identical.
  session.updated_at = session.created_at;
  session.total_tokens = 0;

  auto stmt = db.prepare(
      "INSERT INTO sessions (id, title, created_at, updated_at, total_tokens, kind, role_id)"
      " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
  if (!stmt) return fail(stmt.error());
  // Tokens are bound as a literal 0, matching the field set above.
  if (auto r = stmt->bind_all(session.id, session.title, session.created_at, session.updated_at,
                              int64_t{0}, session.kind, session.role_id);
      !r) {
    return fail(r.error());
  }
  if (auto r = stmt->run(); !r) return fail(r.error());
  return session;
}

}  // namespace orvik_runtime::sessions
