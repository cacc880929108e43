/*
 * Writes the entries of a pack archive below an opened stage folder: regular files, symbolic
 * links, hard links and folders. Each entry's path is walked one name at a time from the stage, or
 * from the folder the previous entry used, and the walk never passes through a link. Folders are
 * made as needed, and whatever stands at an entry's own name is cleared first. Folder permission
 * bits and times are only recorded during write(), keyed by file identity, and are applied by a
 * single finish() call after the last entry, so that call must come last.
 */
#include "resources/stage_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <optional>
#include <system_error>

namespace orvik_runtime::resources::stage_writer {

namespace fs = std::filesystem;
using common::EntryKind;
using common::OpenedFolder;

namespace {

// Used both when the walk to an entry's folder meets a link and when a link appears at a new
// folder's name before it can be opened.
const std::string kThroughLink = "Archive entry is written through a link: ";
// Used for every hard-link target that is unreachable, missing or not a regular file, since
// folder_of takes it as its message for a link met on the target's walk.
const std::string kLinkOutside = "Archive link points outside the pack: ";

// Uses OpenedFolder's wording, so clear_place can recognise ENOENT by comparing its text with
// remove_entry's error.
std::string os_text(int err) { return OpenedFolder::os_error_text(err); }

// Gives "{why}: {raw_path}", for example "No such file or directory: a/b.txt".
std::unexpected<std::string> entry_failure(const std::string& why, const std::string& raw_path) {
  return std::unexpected(why + ": " + raw_path);
}

// Used whenever examine fails, so an entry whose place cannot be looked at is refused rather than
// treated as having no link.
std::unexpected<std::string> unchecked(const std::string& why, const std::string& raw_path) {
  return std::unexpected("Archive entry cannot be checked for links (" + why + "): " + raw_path);
}

// Closes the descriptor on every early return of write_file; a value of -1 means it has nothing to
// close.
struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

// The entry's times: its modification time as stored, its access time as
// stored or now; nothing to set when the archive gives neither.
std::optional<std::array<timespec, 2>> times_of(struct archive_entry* entry) {
  // If only the modification time is stored, the access time becomes now; if only the access time
  // is stored, the modification time is left as the system set it.
  const bool has_mtime = archive_entry_mtime_is_set(entry);
  const bool has_atime = archive_entry_atime_is_set(entry);
  if (!has_mtime && !has_atime) return std::nullopt;
  std::array<timespec, 2> times{};
  // With UTIME_NOW in tv_nsec, futimens uses the current time and ignores tv_sec.
  times[0] = has_atime ? timespec{archive_entry_atime(entry), archive_entry_atime_nsec(entry)} : timespec{0, UTIME_NOW};
  // UTIME_OMIT keeps the file's current modification time.
  times[1] = has_mtime ? timespec{archive_entry_mtime(entry), archive_entry_mtime_nsec(entry)} : timespec{0, UTIME_OMIT};
  return times;
}

// Writes at absolute offsets, so blocks from the reader land where the archive places them and
// skipped ranges stay holes. A short write is resumed: for example, if 4 of 10 bytes are written,
// the next call sends the remaining 6 at offset+4. EINTR retries the same call.
Result<void> write_at(int fd, const char* data, size_t size, int64_t offset) {
  while (size > 0) {
    const ssize_t n = ::pwrite(fd, data, size, static_cast<off_t>(offset));
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(os_text(errno));
    }
    data += n;
    size -= static_cast<size_t>(n);
    offset += n;
  }
  return {};
}

// Creates the regular file `name` (never through a link, its place
// cleared) and writes the entry's data into it, then its permission bits
// and times.
Result<void> write_file(const OpenedFolder& folder, const std::string& name, struct archive* reader,
                        struct archive_entry* entry, const std::string& raw_path, uint64_t position) {
  // O_EXCL with O_NOFOLLOW fails if anything, a link included, has appeared at the name since
  // clear_place, instead of opening it. Mode 0600 lasts only until the fchmod below.
  Fd file{::openat(folder.fd(), name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600)};
  if (file.fd < 0) return entry_failure(os_text(errno), raw_path);
  // Entries of size zero read no data, so the file stays empty.
  if (archive_entry_size(entry) > 0) {
    for (;;) {
      const void* block = nullptr;
      size_t size = 0;
      la_int64_t offset = 0;
      const int r = archive_read_data_block(reader, &block, &size, &offset);
      if (r == ARCHIVE_EOF) break;
      // Any result other than OK or WARN is reported as archive damage at `position`, without the
      // entry's path.
      if (r != ARCHIVE_OK && r != ARCHIVE_WARN) return fail(damaged_at(reader, position));
      if (auto w = write_at(file.fd, static_cast<const char*>(block), size, offset); !w) {
        return entry_failure(w.error(), raw_path);
      }
    }
    // A sparse file may end in a hole.
    if (::ftruncate(file.fd, static_cast<off_t>(archive_entry_size(entry))) != 0) {
      return entry_failure(os_text(errno), raw_path);
    }
  }
  // Masking with 0777 drops the set-id and sticky bits. fchmod acts on the open descriptor, so no
  // name is looked up again.
  if (::fchmod(file.fd, archive_entry_perm(entry) & 0777) != 0) return entry_failure(os_text(errno), raw_path);
  // Times are set after all data is written, because each write would otherwise move the
  // modification time forward again.
  if (auto times = times_of(entry); times && ::futimens(file.fd, times->data()) != 0) {
    return entry_failure(os_text(errno), raw_path);
  }
  // The explicit close lets a close error fail the entry; resetting fd to -1 keeps the destructor
  // from closing a second time.
  const int closed = ::close(file.fd);
  file.fd = -1;
  if (closed != 0) return entry_failure(os_text(errno), raw_path);
  return {};
}

}  // namespace

// A null error string from the reader becomes "cannot read archive"; for example, position 7 gives
// "Archive is damaged at entry 7: cannot read archive".
std::string damaged_at(struct archive* reader, uint64_t position) {
  const char* e = archive_error_string(reader);
  return "Archive is damaged at entry " + std::to_string(position) + ": " + (e ? e : "cannot read archive");
}

// Examines the name without following it. A folder is removed only if it is empty: a folder with
// contents makes unlinkat fail, and that fails the entry.
Result<void> StageWriter::clear_place(const OpenedFolder& folder, const std::string& name, const std::string& raw_path) {
  auto there = folder.examine(name);
  if (!there) return unchecked(there.error(), raw_path);
  if (there->kind == EntryKind::None) return {};
  if (there->kind == EntryKind::Folder) {
    // ENOENT means the entry vanished after it was examined, which still leaves the place clear.
    if (::unlinkat(folder.fd(), name.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT) {
      return entry_failure(os_text(errno), raw_path);
    }
    // Drops the listed attributes of the removed folder, so a later folder that reuses its
    // identity gets none of them.
    folders_.erase(there->identity);
    return {};
  }
  // Files and links are removed here; a name that has already gone counts as cleared.
  if (auto removed = folder.remove_entry(name); !removed && removed.error() != os_text(ENOENT)) {
    return entry_failure(removed.error(), raw_path);
  }
  return {};
}

Result<StageWriter> StageWriter::open(const fs::path& stage) {
  auto folder = OpenedFolder::open(stage);
  if (!folder) return fail(folder.error());
  return StageWriter(std::move(*folder));
}

// With `create` false, a missing name fails with ENOENT and a non-folder fails with ENOTDIR;
// nothing is made or removed.
Result<OpenedFolder> StageWriter::folder_of(const std::vector<std::string>& names, bool create,
                                            const std::string& through_link, const std::string& raw_path) {
  // Entries come folder by folder: the next one is most often in the same
  // folder as the last, or below it.
  size_t walked = 0;
  // The walk can resume only if last_names_ is a prefix of names. For example, last ["a","b"] and
  // names ["a","b","c"] starts in the remembered folder and examines only "c", while names ["a"]
  // starts again from the stage.
  const bool below_last = last_folder_ && names.size() >= last_names_.size() &&
                          std::equal(last_names_.begin(), last_names_.end(), names.begin());
  // reopen gives a fresh handle, so the remembered folder stays usable for later entries.
  auto start = below_last ? last_folder_->reopen() : stage_.reopen();
  if (!start) return entry_failure(start.error(), raw_path);
  if (below_last) walked = last_names_.size();
  OpenedFolder here = std::move(*start);
  for (; walked < names.size(); ++walked) {
    const std::string& name = names[walked];
    auto there = here.examine(name);
    if (!there) return unchecked(there.error(), raw_path);
    switch (there->kind) {
      // A link anywhere on the way refuses the entry, whether the walk is creating folders or not.
      case EntryKind::Link:
        return std::unexpected(through_link + raw_path);
      case EntryKind::Folder:
        break;
      case EntryKind::None:
        if (!create) return entry_failure(os_text(ENOENT), raw_path);
        if (auto made = here.make_folder(name); !made) return entry_failure(made.error(), raw_path);
        break;
      default:
        // A file where a folder must be: the folder takes its place, as an
        // entry of that name would.
        if (!create) return entry_failure(os_text(ENOTDIR), raw_path);
        if (auto removed = here.remove_entry(name); !removed) return entry_failure(removed.error(), raw_path);
        if (auto made = here.make_folder(name); !made) return entry_failure(made.error(), raw_path);
        break;
    }
    // Opened without following a link: one put there since it was looked
    // at fails the open instead of being walked through.
    auto next = here.open_below(name);
    // A failed open is examined once more so that a link which slipped in gets the link message
    // instead of a bare system error.
    if (!next) {
      auto now = here.examine(name);
      if (now && now->kind == EntryKind::Link) return std::unexpected(through_link + raw_path);
      return entry_failure(next.error(), raw_path);
    }
    here = std::move(*next);
  }
  // With no names left to walk, this is the starting folder itself: the stage, or the remembered
  // folder.
  return here;
}

// The caller receives `folder`, and a reopened copy is kept as the resume point. The remembered
// names and folder change only when the walk succeeds.
Result<OpenedFolder> StageWriter::entry_folder(const std::vector<std::string>& names, const std::string& raw_path) {
  auto folder = folder_of(names, true, kThroughLink, raw_path);
  if (!folder) return folder;
  auto kept = folder->reopen();
  if (!kept) return entry_failure(kept.error(), raw_path);
  last_folder_ = std::move(*kept);
  last_names_ = names;
  return folder;
}

Result<void> StageWriter::write(struct archive* reader, struct archive_entry* entry,
                                const std::vector<std::string>& names, const std::vector<std::string>* hardlink,
                                const std::string& raw_path, uint64_t position) {
  // Requires a non-empty `names`: the last name is the entry and the rest name its folder.
  const std::vector<std::string> parent_names(names.begin(), names.end() - 1);
  const std::string& name = names.back();

  if (hardlink) {
    // The target first: its folder reached from the stage without any link,
    // and a regular file there (some systems' link() follows a final link).
    if (hardlink->empty()) return std::unexpected(kLinkOutside + raw_path);
    // The target's folders are walked with create false, so a hard link never makes folders for
    // its target or replaces files on the way to it.
    const std::vector<std::string> target_folder_names(hardlink->begin(), hardlink->end() - 1);
    auto target_folder = folder_of(target_folder_names, false, kLinkOutside, raw_path);
    if (!target_folder) return fail(target_folder.error());
    auto target = target_folder->examine(hardlink->back());
    if (!target) return unchecked(target.error(), raw_path);
    if (target->kind != EntryKind::File) return std::unexpected(kLinkOutside + raw_path);
    // Its own name: the file is there already, and clearing the place
    // would take it away.
    if (*hardlink == names) return {};
    // The entry's own folder is made only after the target has been found to be a regular file.
    auto folder = entry_folder(parent_names, raw_path);
    if (!folder) return fail(folder.error());
    if (auto cleared = clear_place(*folder, name, raw_path); !cleared) return cleared;
    // Flags 0: a link standing at the target is linked itself, never followed.
    if (::linkat(target_folder->fd(), hardlink->back().c_str(), folder->fd(), name.c_str(), 0) != 0) {
      return entry_failure(os_text(errno), raw_path);
    }
    return {};
  }

  auto folder = entry_folder(parent_names, raw_path);
  if (!folder) return fail(folder.error());
  const OpenedFolder& here = *folder;
  switch (archive_entry_filetype(entry)) {
    case AE_IFREG:
      // The place is cleared first because write_file creates the file with O_EXCL.
      if (auto cleared = clear_place(here, name, raw_path); !cleared) return cleared;
      return write_file(here, name, reader, entry, raw_path, position);
    case AE_IFLNK: {
      if (auto cleared = clear_place(here, name, raw_path); !cleared) return cleared;
      const char* target = archive_entry_symlink(entry);
      if (auto made = here.make_symlink(name, target ? target : ""); !made) return entry_failure(made.error(), raw_path);
      // AT_SYMLINK_NOFOLLOW sets the times of the link itself rather than its target's.
      if (auto times = times_of(entry);
          times && ::utimensat(here.fd(), name.c_str(), times->data(), AT_SYMLINK_NOFOLLOW) != 0) {
        return entry_failure(os_text(errno), raw_path);
      }
      return {};
    }
    case AE_IFDIR: {
      auto there = here.examine(name);
      if (!there) return unchecked(there.error(), raw_path);
      // An existing folder is kept together with its contents; any other kind of entry is removed
      // and replaced by a new folder.
      if (there->kind != EntryKind::Folder) {
        if (there->kind != EntryKind::None) {
          if (auto removed = here.remove_entry(name); !removed) return entry_failure(removed.error(), raw_path);
        }
        if (auto made = here.make_folder(name); !made) return entry_failure(made.error(), raw_path);
      }
      // The new folder is opened, mirroring the check in folder_of, only to obtain its identity
      // for folders_.
      auto made = here.open_below(name);
      if (!made) {
        auto now = here.examine(name);
        if (now && now->kind == EntryKind::Link) return std::unexpected(kThroughLink + raw_path);
        return entry_failure(made.error(), raw_path);
      }
      auto identity = made->identity();
      if (!identity) return entry_failure(identity.error(), raw_path);
      FolderAttributes attributes;
      attributes.mode = archive_entry_perm(entry) & 0777;
      attributes.has_mtime = archive_entry_mtime_is_set(entry);
      attributes.mtime = archive_entry_mtime(entry);
      attributes.mtime_nsec = archive_entry_mtime_nsec(entry);
      // A folder listed again later overwrites the attributes recorded before.
      folders_[*identity] = attributes;
      return {};
    }
    default:
      // Devices, FIFOs, sockets and any other type are refused.
      return std::unexpected("Unsupported archive entry type: " + raw_path);
  }
}

Result<void> StageWriter::finish() {
  // Releases the remembered folder handle before the walk.
  last_folder_.reset();
  if (folders_.empty()) return {};
  // Once everything below a folder is done, so that neither a mode without
  // write permission nor a new entry gets in the way, and the time stays.
  OpenedFolder::WalkVisitor visitor;
  // on_folder_done receives each folder after its contents have been walked; folders the archive
  // did not list are left alone.
  visitor.on_folder_done = [&](const OpenedFolder&, const std::string&, const OpenedFolder& done) -> Result<void> {
    auto identity = done.identity();
    if (!identity) return fail(identity.error());
    const auto it = folders_.find(*identity);
    if (it == folders_.end()) return {};
    const FolderAttributes& a = it->second;
    if (a.has_mtime) {
      // The access time becomes now and the modification time is the stored one.
      const timespec times[2] = {{0, UTIME_NOW}, {static_cast<time_t>(a.mtime), a.mtime_nsec}};
      if (::futimens(done.fd(), times) != 0) return fail(os_text(errno));
    }
    // Passes the listed bits and their complement within 07777; for example, mode 0755 passes 0755
    // and 07022.
    return done.change_own_mode(a.mode, ~a.mode & 07777);
  };
  return stage_.walk_below(visitor);
}

}  // namespace orvik_runtime::resources::stage_writer
