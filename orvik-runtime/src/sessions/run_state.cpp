/*
 * Maps run-state text onto seven canonical states and checks moves between them.
 * normalize_run_state trims and lower-cases the text, then looks it up in kNames. Both checks
 * normalize each end first, so any spelling accepted there is also accepted in a move.
 */
#include "sessions/run_state.h"

#include <array>
#include <utility>

#include "common/text.h"

namespace orvik_runtime::sessions {

namespace {

// Each name maps to its canonical state. The last three entries are aliases, so "DONE " trims to
// "DONE", lowers to "done" and gives completed.
constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kNames = {{
    {"queued", "queued"},
    {"running", "running"},
    {"paused", "paused"},
    {"blocked", "blocked"},
    {"completed", "completed"},
    {"failed", "failed"},
    {"cancelled", "cancelled"},
    {"done", "completed"},
    {"error", "failed"},
    {"canceled", "cancelled"},
}};

// Allowed moves besides staying in the same state.
constexpr std::array<std::pair<std::string_view, std::string_view>, 22> kMoves = {{
    {"queued", "running"},     {"queued", "paused"},      {"queued", "blocked"},
    {"queued", "failed"},      {"queued", "cancelled"},   {"running", "paused"},
    {"running", "blocked"},    {"running", "completed"},  {"running", "failed"},
    {"running", "cancelled"},  {"paused", "queued"},      {"paused", "running"},
    {"paused", "failed"},      {"paused", "cancelled"},   {"blocked", "queued"},
    {"blocked", "running"},    {"blocked", "paused"},     {"blocked", "failed"},
    {"blocked", "cancelled"},  {"completed", "queued"},   {"failed", "queued"},
    {"cancelled", "queued"},
}};

}  // namespace

std::optional<std::string_view> normalize_run_state(std::string_view text) {
  const std::string_view trimmed = common::trim(text);
  if (trimmed.empty()) return std::nullopt;
  const std::string lower = common::ascii_lower(trimmed);
  for (const auto& [name, canonical] : kNames) {
    if (lower == name) return canonical;
  }
  return std::nullopt;
}

std::string normalize_run_state_or_raw(std::string_view text) {
  if (auto state = normalize_run_state(text)) return std::string(*state);
  // Unknown text comes back exactly as given, untrimmed and with its case kept.
  return std::string(text);
}

bool is_valid_run_state_transition(std::string_view current, std::string_view next) {
  const auto from = normalize_run_state(current);
  const auto to = normalize_run_state(next);
  if (!from || !to) return false;
  // Staying put is allowed for every known state, so completed -> completed passes even though
  // kMoves has no such pair.
  if (*from == *to) return true;
  // The three finished states can only move back to queued, so failed -> running finds no pair and
  // is rejected.
  for (const auto& [a, b] : kMoves) {
    if (a == *from && b == *to) return true;
  }
  return false;
}

common::Result<void> validate_run_state_transition(std::string_view current,
                                                   std::string_view next) {
  const auto from = normalize_run_state(current);
  if (!from) {
    return common::fail("INVALID_RUN_STATE: unknown current state '" + std::string(current) + "'");
  }
  const auto to = normalize_run_state(next);
  if (!to) {
    return common::fail("INVALID_RUN_STATE: unknown next state '" + std::string(next) + "'");
  }
  // The error names the canonical forms, so done -> running reports "completed -> running".
  if (!is_valid_run_state_transition(*from, *to)) {
    return common::fail("INVALID_STATE_TRANSITION: " + std::string(*from) + " -> " +
                        std::string(*to));
  }
  return {};
}

}  // namespace orvik_runtime::sessions
