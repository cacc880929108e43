// Changing files below a folder that someone else may change too (an
// installed resource pack, the skill catalog).
//
// Promises:
// - Everything happens relative to an opened folder: a path is walked one
//   name at a time from a folder already open, each name opened without
//   following a symbolic link, so a link or a rename elsewhere cannot steer a
//   create, write or remove out of the folder. Nothing is checked by path
//   first and opened later.
// - A name given to an operation is one entry of this folder (no '/'); a
//   link standing there is never followed: a file operation on it fails
//   with the system's "Too many levels of symbolic links", the removals take
//   the link itself away.
// - Only `open` follows links, in the path the caller names as the anchor.
// - Failures are the operating system's error text ("No such file or
//   directory", "Not a directory", ...).
#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/file_read.h"
#include "common/result.h"

namespace orvik_runtime::common {

enum class EntryKind { None, File, Folder, Link, Other };

class OpenedFolder {
 public:
  // Opens the folder at `path`, following links anywhere in it: the caller
  // names a folder it trusts as the anchor.
  static Result<OpenedFolder> open(const std::filesystem::path& path);

  OpenedFolder(OpenedFolder&& other) noexcept;
  OpenedFolder& operator=(OpenedFolder&& other) noexcept;
  OpenedFolder(const OpenedFolder&) = delete;
  OpenedFolder& operator=(const OpenedFolder&) = delete;
  ~OpenedFolder();

  // The folder `relative` below this one, walked one name at a time, none of
  // them a link ("." and empty names skipped). An absolute path or a ".."
  // fails with "Invalid argument".
  Result<OpenedFolder> open_below(const std::filesystem::path& relative) const;
  // The same, creating the folders that are missing (0777 before the mask).
  Result<OpenedFolder> create_below(const std::filesystem::path& relative) const;
  // This folder opened once more (its own read position for listings).
  Result<OpenedFolder> reopen() const;

  // What stands at `name`, without following a link; None when nothing is
  // there or it cannot be examined.
  EntryKind kind_of(const std::string& name) const;
  // The text stored in the link `name`.
  Result<std::string> read_link(const std::string& name) const;
  // The names of the entries ("." and ".." left out), in listing order.
  Result<std::vector<std::string>> list() const;

  // The regular file `name`, read as common/file_read reads (bounded, never
  // blocking on a special file).
  std::expected<std::string, FileReadError> read_file(const std::string& name, std::uintmax_t max_bytes) const;
  // Creates or truncates the regular file `name` and writes `bytes`.
  Result<void> write_file(const std::string& name, std::string_view bytes) const;
  // Writes `bytes` to a fresh file beside `name` and renames it over `name`
  // in one step: a reader sees the old file or the new one, never a part.
  // The new file keeps the permission bits of the regular file it replaces.
  Result<void> replace_file(const std::string& name, std::string_view bytes) const;
  // Makes `name` a fresh empty regular file: whatever file or link stood
  // there is removed first, and the file is created exclusively. A folder
  // of that name fails with "Is a directory".
  Result<void> create_empty_file(const std::string& name) const;
  Result<void> make_folder(const std::string& name) const;
  Result<void> make_symlink(const std::string& name, const std::string& target) const;
  // Removes the file or link `name`.
  Result<void> remove_entry(const std::string& name) const;
  // Removes `name` with everything below it; nothing there is ok.
  Result<void> remove_tree(const std::string& name) const;

  // The path this folder was reached by, for messages and derived paths; the
  // folder itself is the descriptor, whatever happened to the path since.
  const std::filesystem::path& path() const { return path_; }
  int fd() const { return fd_; }

 private:
  OpenedFolder(int fd, std::filesystem::path path) : fd_(fd), path_(std::move(path)) {}
  Result<OpenedFolder> open_child(const std::string& name) const;

  int fd_ = -1;
  std::filesystem::path path_;
};

}  // namespace orvik_runtime::common
