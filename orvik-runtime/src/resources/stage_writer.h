// Writing the entries of a pack archive into the extraction stage.
//
// Promises:
// - Every entry is written relative to the opened stage: its folders are
//   walked one name at a time, none of them followed if a link, so how long
//   the whole path is does not matter and no check is made by path. A link
//   on the way refuses the entry ("Archive entry is written through a link:
//   {entry}"), and so does a place that cannot be examined ("Archive entry
//   cannot be checked for links ({error}): {entry}"): a failed check never
//   passes for "no link here".
// - The entry's own name is never followed either: whatever file or link
//   stands there is replaced (an empty folder too, except by a folder,
//   which is kept).
// - A hard link's target must be a regular file of the stage reached
//   without any link ("Archive link points outside the pack: {entry}"). A
//   hard link to its own name leaves the file as it is.
// - Files keep their permission bits (read, write, execute; set-id and
//   sticky bits dropped) and modification times. The folders the archive
//   lists get theirs in finish(), once nothing more is written into them;
//   a listed folder that a later entry replaces gives them to no other
//   folder, and every folder the archive does not list keeps the mode the
//   system gives a new folder.
// - Data the archive reader cannot read is damage ("Archive is damaged at
//   entry {position}: {reader's text}").
// - Other failures are the system's text followed by ": {entry}".
#pragma once

#include <archive.h>
#include <archive_entry.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/opened_folder.h"
#include "common/result.h"

namespace orvik_runtime::resources::stage_writer {

// "Archive is damaged at entry {position}: {text}", with the reader's text
// of its last failure.
std::string damaged_at(struct archive* reader, uint64_t position);

class StageWriter {
 public:
  // Opens the stage, the folder every entry goes below.
  static Result<StageWriter> open(const std::filesystem::path& stage);

  // Writes `entry`, whose path below the stage is `names` (one name each,
  // none empty, ".", ".." or over the system's limit on a name), reading a
  // regular file's data from `reader`. `hardlink` is the hard link's target
  // below the stage, when the entry is one (nothing for any other entry).
  // `raw_path` is the entry's path as the archive gives it and `position`
  // its place in the archive counted from 1, for messages.
  Result<void> write(struct archive* reader, struct archive_entry* entry, const std::vector<std::string>& names,
                     const std::vector<std::string>* hardlink, const std::string& raw_path, uint64_t position);

  // Gives every folder the archive listed its permission bits and times.
  Result<void> finish();

 private:
  explicit StageWriter(common::OpenedFolder stage) : stage_(std::move(stage)) {}

  // Opens the folder `names` below the stage (making what is missing when
  // `create`), one name at a time, and gives it; `through_link` is the
  // message for a link met on the way.
  Result<common::OpenedFolder> folder_of(const std::vector<std::string>& names, bool create,
                                         const std::string& through_link, const std::string& raw_path);
  // The folder an entry goes into, made where missing; remembered as the
  // place the next entry's walk may start from.
  Result<common::OpenedFolder> entry_folder(const std::vector<std::string>& names, const std::string& raw_path);
  // Makes room for a new entry at `name`: a file or link standing there is
  // removed, and so is an empty folder, which takes what the archive listed
  // for it along; nothing there is fine.
  Result<void> clear_place(const common::OpenedFolder& folder, const std::string& name, const std::string& raw_path);

  // What a folder gets in finish(): its permission bits and times.
  struct FolderAttributes {
    unsigned mode = 0;
    bool has_mtime = false;
    int64_t mtime = 0;
    long mtime_nsec = 0;
  };

  common::OpenedFolder stage_;
  // The folder the last entry went into, and its names below the stage: the
  // next entry in the same folder, or below it, starts from there.
  std::vector<std::string> last_names_;
  std::optional<common::OpenedFolder> last_folder_;
  // The folders that archive entries named, by which file each is, for as
  // long as they stand: a folder removed is taken out at once, so that a
  // folder made later with its number gets nothing of it.
  std::map<common::FileIdentity, FolderAttributes> folders_;
};

}  // namespace orvik_runtime::resources::stage_writer
