// Messages of a session.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/result.h"
#include "sessions/store.h"

namespace orvik_runtime::sessions {

// One message to store. Optional texts are stored as they are (NULL when
// absent); `input_kind` defaults to "message".
struct NewSessionMessage {
  std::string session_id;
  std::string role;  // "user", "assistant", "run", ...
  std::optional<std::string> content;
  std::optional<std::string> tool_log;
  std::optional<std::string> citations;
  std::optional<std::string> tool_results;
  std::string created_at;
  std::optional<std::string> display_message;
  std::optional<std::string> model;
  std::optional<std::string> input_kind;
};

// Stores the message and sets the session's `updated_at` to the message's
// `created_at` (two statements, no transaction: a failure of the second
// leaves the message stored). Role id: `role_id` unchanged when given; else,
// for role "assistant" only, the session's own role (blank read as
// "generalist"; none when the session is missing). A message for an unknown
// session fails on the foreign key with SQLite's text.
common::Result<void> insert_message_inner(Connection& db, const NewSessionMessage& message,
                                          std::optional<std::string_view> role_id);

}  // namespace orvik_runtime::sessions
