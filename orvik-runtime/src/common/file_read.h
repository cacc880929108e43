// Reading a whole file that comes from outside the program, bounded.
//
// Promises:
// - Never blocks on a special file: the file is opened without waiting
//   (a FIFO opens at once) and examined through the opened descriptor, so
//   nothing can be swapped in between the check and the read. A FIFO,
//   socket or device fails with "not a regular file"; a folder with the
//   system's "Is a directory".
// - Never holds more than `max_bytes` (plus one read buffer) in memory: a
//   larger file, or one that grows past the limit while it is read, fails
//   with "file is larger than N bytes".
// - A path or name holding a NUL byte fails with "Invalid argument": the
//   system would open only what comes before the NUL.
// - Other failures carry the system's error number and text.
#pragma once

#include <cerrno>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <string>

namespace orvik_runtime::common {

struct FileReadError {
  enum class Kind { Os, NotRegular, TooLarge };
  Kind kind = Kind::Os;
  int os_error = 0;       // errno, for Kind::Os
  std::string message;    // "No such file or directory", "not a regular file", ...

  bool not_found() const { return kind == Kind::Os && os_error == ENOENT; }
  // The message, followed by " (os error N)" for system errors.
  std::string text() const;
};

// The file's bytes (at most `max_bytes`). Symbolic links are followed.
std::expected<std::string, FileReadError> read_bounded_file(const std::filesystem::path& path,
                                                            std::uintmax_t max_bytes);

// The same for the entry `name` of the folder opened as `dir_fd`, where
// nothing else is trusted: a symbolic link at `name` is not followed and
// fails with the system's "Too many levels of symbolic links".
std::expected<std::string, FileReadError> read_bounded_file_at(int dir_fd, const std::string& name,
                                                               std::uintmax_t max_bytes);

}  // namespace orvik_runtime::common
