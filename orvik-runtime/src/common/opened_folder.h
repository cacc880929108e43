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
// - A name, path or link target holding a NUL byte is refused with "Invalid
//   argument" by every function: the system would read it only up to the
//   NUL ("..\0" would be ".."), so no check made on the whole text would
//   hold for what is used.
// - Walks over a tree (walk_below, remove_tree) hold one folder below the
//   start open at a time, and their time and memory grow with the number
//   of entries, however deep the tree.
// - Only `open` follows links, in the path the caller names as the anchor.
// - Failures are the operating system's error text ("No such file or
//   directory", "Not a directory", ...).
#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/file_read.h"
#include "common/result.h"

namespace orvik_runtime::common {

enum class EntryKind { None, File, Folder, Link, Other };

// Which file an entry is: its device and inode number, the same for every
// name of one file. A number is given again once its file is gone.
struct FileIdentity {
  uint64_t device = 0;
  uint64_t inode = 0;
  auto operator<=>(const FileIdentity&) const = default;
};

// What stands at a name: its kind and, unless nothing is there, which file
// it is.
struct Examined {
  EntryKind kind = EntryKind::None;
  FileIdentity identity;
};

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
  // The same, with which file it is, where a failure must not pass for
  // "nothing there": None only when nothing is there, the system's error
  // when it cannot be examined.
  Result<Examined> examine(const std::string& name) const;
  // Which file this folder is.
  Result<FileIdentity> identity() const;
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
  // The fresh file's name stays within the system's limit on a name, so
  // any name this folder can hold can be replaced, and is cut between two
  // characters, so that it is UTF-8 when `name` is.
  Result<void> replace_file(const std::string& name, std::string_view bytes) const;
  // Makes `name` a fresh empty regular file: whatever file or link stood
  // there is removed first, and the file is created exclusively. A folder
  // of that name fails with "Is a directory".
  Result<void> create_empty_file(const std::string& name) const;
  Result<void> make_folder(const std::string& name) const;
  Result<void> make_symlink(const std::string& name, const std::string& target) const;
  // Removes the file or link `name`.
  Result<void> remove_entry(const std::string& name) const;
  // Removes `name` with everything below it; nothing there is ok, and so is
  // anything that vanishes meanwhile, the folder `name` itself included
  // (another removal of the same tree, a rename): what is not found counts
  // as removed. A folder there is emptied by walk_below.
  Result<void> remove_tree(const std::string& name) const;

  // Sets the permission bits of the entry `name` to its own bits with `add`
  // set and `clear` cleared, never following a link: on a link it fails
  // with "Too many levels of symbolic links".
  Result<void> change_mode(const std::string& name, unsigned add, unsigned clear) const;
  // The same for this folder itself.
  Result<void> change_own_mode(unsigned add, unsigned clear) const;

  // What walk_below does with what it meets. Each callback is given the
  // opened folder that holds the entry and the entry's name there.
  struct WalkVisitor {
    // Each entry that is not a real folder (a link, a file, anything else).
    std::function<Result<void>(const OpenedFolder& folder, const std::string& name, EntryKind kind)> on_entry;
    // Each real folder before the walk opens it: the folder that holds it
    // and its name there (the time to let its owner in, where its mode
    // keeps everyone out).
    std::function<Result<void>(const OpenedFolder& folder, const std::string& name)> on_folder_found;
    // Each real folder, once everything below it has been visited: the
    // folder that holds it, its name there, and the folder itself (the one
    // walked, whatever its name holds by now).
    std::function<Result<void>(const OpenedFolder& folder, const std::string& name, const OpenedFolder& done)>
        on_folder_done;
    // A folder that cannot be opened or listed is passed over instead of
    // ending the walk.
    bool skip_unreadable = false;
  };
  // Visits everything below this folder, depth first, never following a
  // link. A folder is listed when the walk enters it; an entry that is gone
  // by the time the walk reaches it is passed over. Going back up, the
  // walk opens ".." and checks that it is the very folder it came from: a
  // folder moved elsewhere meanwhile ends the walk with "a folder was moved
  // while it was walked". A callback's failure ends the walk with that
  // failure; so does a folder that cannot be opened or listed (the system's
  // error text) unless `skip_unreadable`.
  Result<void> walk_below(const WalkVisitor& visitor) const;

  // The path this folder was reached by, for messages and derived paths; the
  // folder itself is the descriptor, whatever happened to the path since.
  // Built when asked for: opening a folder below another costs its own name
  // only, not a copy of the whole path.
  std::filesystem::path path() const;
  int fd() const { return fd_; }

  // The operating system's text for `err`, as the failures above give it:
  // a caller that must tell "No such file or directory" from other failures
  // compares with it.
  static std::string os_error_text(int err);

 private:
  // Where a folder was reached: the anchor's path, or names below another
  // place.
  struct Place;
  OpenedFolder(int fd, std::shared_ptr<const Place> place) : fd_(fd), place_(std::move(place)) {}
  Result<OpenedFolder> open_child(const std::string& name) const;

  int fd_ = -1;
  std::shared_ptr<const Place> place_;
};

}  // namespace orvik_runtime::common
