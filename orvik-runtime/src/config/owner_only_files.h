// Files that hold secrets or settings are owner-only from the moment they
// exist: they are created with mode 0600 by open(2) itself, never created
// with the default mode and narrowed afterwards (which leaves a window in
// which another user can open them and keep the descriptor).
#pragma once

#include <filesystem>
#include <string_view>

#include "common/result.h"

namespace orvik_runtime::config {

// Creates `file` empty with mode 0600 when it does not exist (O_CREAT|O_EXCL,
// so an existing file or a symbolic link planted at the path is never
// followed or changed). An existing file is left as it is. Use before letting
// a library such as SQLite open the path: SQLite keeps the mode of an
// existing database file and gives its journal files the same mode.
// Failure: "Failed to create {}: {}" with the path and the system's text.
common::Result<void> ensure_owner_only_file(const std::filesystem::path& file);

// Replaces `file` with `bytes` atomically: the bytes go to a fresh temporary
// file beside it, created 0600 with O_EXCL, flushed to disk, then renamed over
// the target. Readers see the old content or the new, never a mix.
// Failure: "Failed to write {}: {}" with the path and the system's text; the
// temporary file is removed and the target is untouched.
common::Result<void> write_owner_only_file_atomic(const std::filesystem::path& file,
                                                  std::string_view bytes);

}  // namespace orvik_runtime::config
