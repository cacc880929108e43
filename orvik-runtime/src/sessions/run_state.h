// Run states and the transitions allowed between them.
//
// Canonical states as stored: "queued", "running", "paused", "blocked",
// "completed", "failed", "cancelled". Accepted aliases: "done", "error",
// "canceled". Only a running run can complete; a finished run can only be
// queued again.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/result.h"

namespace orvik_runtime::sessions {

// Trims Unicode white space, lower-cases ASCII letters and maps the text to a
// canonical state; nothing for anything else (the empty text included).
std::optional<std::string_view> normalize_run_state(std::string_view text);

// The canonical state, or `text` unchanged when it is no state.
std::string normalize_run_state_or_raw(std::string_view text);

// False when either text is no state; true for the same state or an allowed
// move.
bool is_valid_run_state_transition(std::string_view current, std::string_view next);

// Failures, checked in this order:
//   "INVALID_RUN_STATE: unknown current state '{}'" (current as passed)
//   "INVALID_RUN_STATE: unknown next state '{}'" (next as passed)
//   "INVALID_STATE_TRANSITION: {} -> {}" (both canonical)
common::Result<void> validate_run_state_transition(std::string_view current,
                                                   std::string_view next);

}  // namespace orvik_runtime::sessions
