// Sessions: a chat of the desktop application or the session in which the
// worker runs one scheduled automation.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/result.h"
#include "common/time.h"
#include "sessions/store.h"

namespace orvik_runtime::sessions {

inline constexpr std::string_view kSessionKindChat = "chat";
inline constexpr std::string_view kSessionKindScheduleRun = "schedule_run";
inline constexpr std::string_view kSessionKindScheduleAnchor = "schedule_anchor";
inline constexpr std::string_view kDefaultSessionTitle = "New Session";

// A session as created here: fields that creation does not set stay empty.
struct Session {
  std::string id;
  std::string title;
  std::string created_at;
  std::string updated_at;
  std::string kind;
  std::string role_id;
  int64_t total_tokens = 0;
};

// Whether a session with this id exists; SQLite's text on failure.
common::Result<bool> session_exists(Connection& db, std::string_view session_id);

// create_session_with_role_and_kind without a role id.
common::Result<Session> create_session_with_kind(
    Connection& db, std::optional<std::string_view> title, std::string_view kind,
    const common::Clock& clock = common::system_clock());

// Inserts a session with a fresh UUID v4 id, the cleaned title, the role id
// for storage, 0 tokens and the kind as passed (any text). Both times are the
// current time as a "+00:00" creation stamp. SQLite's text on failure.
common::Result<Session> create_session_with_role_and_kind(
    Connection& db, std::optional<std::string_view> title,
    std::optional<std::string_view> role_id, std::string_view kind,
    const common::Clock& clock = common::system_clock());

// The role id trimmed; missing or blank gives "generalist".
std::string session_role_id_for_storage(std::optional<std::string_view> role_id);

// The title trimmed; missing or blank gives "New Session".
std::string clean_title(std::optional<std::string_view> title);

}  // namespace orvik_runtime::sessions
