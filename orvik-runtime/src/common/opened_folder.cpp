#include "common/opened_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <optional>
#include <system_error>
#include <utility>

#include "common/random.h"
#include "common/utf8.h"

namespace orvik_runtime::common {

namespace fs = std::filesystem;

namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

std::string os_text(int err) { return std::error_code(err, std::generic_category()).message(); }

std::unexpected<std::string> os_failure(int err) { return std::unexpected(os_text(err)); }

bool holds_nul(std::string_view text) { return text.find('\0') != std::string_view::npos; }

// One name of this folder: not empty, not "." or "..", no '/', no NUL.
bool is_plain_name(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos && !holds_nul(name);
}

constexpr std::string_view kMovedDuringWalk = "a folder was moved while it was walked";

struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

Result<void> write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return os_failure(errno);
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return {};
}

// The names of a relative path, "." and empty names dropped; nothing for an
// absolute path, one with "..", or a name holding a NUL.
std::optional<std::vector<std::string>> plain_names(const fs::path& relative) {
  if (relative.is_absolute() || relative.has_root_path()) return std::nullopt;
  std::vector<std::string> names;
  for (const fs::path& part : relative) {
    const std::string name = part.native();
    if (name.empty() || name == ".") continue;
    if (name == ".." || holds_nul(name)) return std::nullopt;
    names.push_back(name);
  }
  return names;
}

}  // namespace

// Places form chains that end at an anchor; a chain is as long as the
// folders a walk went down. It is let go one place at a time: the default
// destruction would recurse once per place.
struct OpenedFolder::Place {
  mutable std::shared_ptr<const Place> above;  // nothing for the anchor
  fs::path names;                              // the anchor's path, or the names below `above`

  Place(std::shared_ptr<const Place> above_, fs::path names_) : above(std::move(above_)), names(std::move(names_)) {}
  Place(const Place&) = delete;
  Place& operator=(const Place&) = delete;
  ~Place() {
    std::shared_ptr<const Place> next = std::move(above);
    // Held by no one else: its own `above` is taken before it goes, so its
    // destruction has nothing left to recurse into.
    while (next && next.use_count() == 1) next = std::exchange(next->above, nullptr);
  }
};

Result<OpenedFolder> OpenedFolder::open(const fs::path& path) {
  if (holds_nul(path.native())) return os_failure(EINVAL);
  const int fd = ::open(path.empty() ? "." : path.c_str(), kFolderFlags);
  if (fd < 0) return os_failure(errno);
  return OpenedFolder(fd, std::make_shared<const Place>(nullptr, path));
}

OpenedFolder::OpenedFolder(OpenedFolder&& other) noexcept : fd_(other.fd_), place_(std::move(other.place_)) {
  other.fd_ = -1;
}

OpenedFolder& OpenedFolder::operator=(OpenedFolder&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    place_ = std::move(other.place_);
    other.fd_ = -1;
  }
  return *this;
}

OpenedFolder::~OpenedFolder() {
  if (fd_ >= 0) ::close(fd_);
}

fs::path OpenedFolder::path() const {
  std::vector<const Place*> chain;
  for (const Place* p = place_.get(); p != nullptr; p = p->above.get()) chain.push_back(p);
  fs::path out;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) out /= (*it)->names;
  return out;
}

Result<OpenedFolder> OpenedFolder::open_child(const std::string& name) const {
  if (!is_plain_name(name)) return os_failure(EINVAL);
  const int fd = ::openat(fd_, name.c_str(), kFolderFlags | O_NOFOLLOW);
  if (fd < 0) return os_failure(errno);
  return OpenedFolder(fd, std::make_shared<const Place>(place_, name));
}

Result<OpenedFolder> OpenedFolder::reopen() const {
  const int fd = ::openat(fd_, ".", kFolderFlags);
  if (fd < 0) return os_failure(errno);
  return OpenedFolder(fd, place_);
}

namespace {

// The folder reached by `names`, one name at a time from `start`, none of
// them followed if a link; each missing one made first when `create`.
Result<int> open_names(int start, const std::vector<std::string>& names, bool create) {
  Fd current{::openat(start, ".", kFolderFlags)};
  if (current.fd < 0) return os_failure(errno);
  for (const std::string& name : names) {
    if (create && ::mkdirat(current.fd, name.c_str(), 0777) != 0 && errno != EEXIST) return os_failure(errno);
    Fd next{::openat(current.fd, name.c_str(), kFolderFlags | O_NOFOLLOW)};
    if (next.fd < 0) return os_failure(errno);
    std::swap(current.fd, next.fd);
  }
  return std::exchange(current.fd, -1);
}

fs::path joined(const std::vector<std::string>& names) {
  fs::path out;
  for (const std::string& name : names) out /= name;
  return out;
}

}  // namespace

Result<OpenedFolder> OpenedFolder::open_below(const fs::path& relative) const {
  auto names = plain_names(relative);
  if (!names) return os_failure(EINVAL);
  auto fd = open_names(fd_, *names, false);
  if (!fd) return fail(fd.error());
  if (names->empty()) return OpenedFolder(*fd, place_);
  return OpenedFolder(*fd, std::make_shared<const Place>(place_, joined(*names)));
}

Result<OpenedFolder> OpenedFolder::create_below(const fs::path& relative) const {
  auto names = plain_names(relative);
  if (!names) return os_failure(EINVAL);
  auto fd = open_names(fd_, *names, true);
  if (!fd) return fail(fd.error());
  if (names->empty()) return OpenedFolder(*fd, place_);
  return OpenedFolder(*fd, std::make_shared<const Place>(place_, joined(*names)));
}

namespace {

EntryKind kind_of_mode(mode_t mode) {
  if (S_ISLNK(mode)) return EntryKind::Link;
  if (S_ISDIR(mode)) return EntryKind::Folder;
  if (S_ISREG(mode)) return EntryKind::File;
  return EntryKind::Other;
}

FileIdentity identity_of(const struct stat& st) {
  return {static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)};
}

}  // namespace

EntryKind OpenedFolder::kind_of(const std::string& name) const {
  struct stat st {};
  if (!is_plain_name(name) || ::fstatat(fd_, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return EntryKind::None;
  return kind_of_mode(st.st_mode);
}

Result<Examined> OpenedFolder::examine(const std::string& name) const {
  if (!is_plain_name(name)) return os_failure(EINVAL);
  struct stat st {};
  if (::fstatat(fd_, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno == ENOENT) return Examined{};
    return os_failure(errno);
  }
  return Examined{kind_of_mode(st.st_mode), identity_of(st)};
}

Result<FileIdentity> OpenedFolder::identity() const {
  struct stat st {};
  if (::fstat(fd_, &st) != 0) return os_failure(errno);
  return identity_of(st);
}

Result<std::string> OpenedFolder::read_link(const std::string& name) const {
  if (!is_plain_name(name)) return os_failure(EINVAL);
  std::string target(256, '\0');
  for (;;) {
    const ssize_t n = ::readlinkat(fd_, name.c_str(), target.data(), target.size());
    if (n < 0) return os_failure(errno);
    if (static_cast<size_t>(n) < target.size()) {
      target.resize(static_cast<size_t>(n));
      return target;
    }
    if (target.size() >= (1u << 16)) return os_failure(ENAMETOOLONG);
    target.resize(target.size() * 2);
  }
}

Result<std::vector<std::string>> OpenedFolder::list() const {
  // A descriptor of its own: a listing moves the read position of the
  // descriptor it reads.
  const int fd = ::openat(fd_, ".", kFolderFlags);
  if (fd < 0) return os_failure(errno);
  DIR* dir = ::fdopendir(fd);
  if (!dir) {
    const int err = errno;
    ::close(fd);
    return os_failure(err);
  }
  std::vector<std::string> names;
  for (;;) {
    errno = 0;
    const dirent* entry = ::readdir(dir);
    if (!entry) break;
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  const int err = errno;
  ::closedir(dir);
  if (err != 0) return os_failure(err);
  return names;
}

std::expected<std::string, FileReadError> OpenedFolder::read_file(const std::string& name,
                                                                  std::uintmax_t max_bytes) const {
  if (!is_plain_name(name)) return std::unexpected(FileReadError{FileReadError::Kind::Os, EINVAL, os_text(EINVAL)});
  return read_bounded_file_at(fd_, name, max_bytes);
}

Result<void> OpenedFolder::write_file(const std::string& name, std::string_view bytes) const {
  if (!is_plain_name(name)) return os_failure(EINVAL);
  // O_NONBLOCK: a FIFO standing there fails at once instead of waiting for a
  // reader; the descriptor is checked to be a regular file before writing.
  Fd file{::openat(fd_, name.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666)};
  if (file.fd < 0) return os_failure(errno);
  struct stat st {};
  if (::fstat(file.fd, &st) != 0) return os_failure(errno);
  if (!S_ISREG(st.st_mode)) return fail("not a regular file");
  if (::ftruncate(file.fd, 0) != 0) return os_failure(errno);
  if (auto w = write_all(file.fd, bytes); !w) return w;
  if (::close(file.fd) != 0) {
    file.fd = -1;
    return os_failure(errno);
  }
  file.fd = -1;
  return {};
}

Result<void> OpenedFolder::replace_file(const std::string& name, std::string_view bytes) const {
  if (!is_plain_name(name)) return os_failure(EINVAL);
  struct stat old {};
  const bool replaces_file =
      ::fstatat(fd_, name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(old.st_mode);
  // ".<name>.tmp-<pid>-<uuid>", the name cut short where the whole would
  // pass the system's limit on a name: the fresh file must be creatable
  // beside any name that the folder can hold. The cut falls between two
  // characters, so a name in UTF-8 gives a temporary name in UTF-8 (some
  // file systems refuse any other).
  const std::string suffix = ".tmp-" + std::to_string(::getpid()) + "-" + new_uuid_v4();
  size_t kept = std::min(name.size(), static_cast<size_t>(NAME_MAX) - 1 - suffix.size());
  while (!is_char_boundary(name, kept)) --kept;
  const std::string temp = "." + name.substr(0, kept) + suffix;
  // A new file gets 0666 before the mask, as any file this program creates.
  Fd file{::openat(fd_, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                   replaces_file ? 0600 : 0666)};
  if (file.fd < 0) return os_failure(errno);
  auto give_up = [&](int err) {
    ::unlinkat(fd_, temp.c_str(), 0);
    return os_failure(err);
  };
  if (auto w = write_all(file.fd, bytes); !w) {
    ::unlinkat(fd_, temp.c_str(), 0);
    return w;
  }
  if (replaces_file && ::fchmod(file.fd, old.st_mode & 07777) != 0) return give_up(errno);
  const int closed = ::close(file.fd);
  file.fd = -1;
  if (closed != 0) return give_up(errno);
  if (::renameat(fd_, temp.c_str(), fd_, name.c_str()) != 0) return give_up(errno);
  return {};
}

Result<void> OpenedFolder::create_empty_file(const std::string& name) const {
  if (!is_plain_name(name)) return os_failure(EINVAL);
  if (::unlinkat(fd_, name.c_str(), 0) != 0 && errno != ENOENT) return os_failure(errno);
  Fd file{::openat(fd_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666)};
  if (file.fd < 0) return os_failure(errno);
  const int closed = ::close(file.fd);
  file.fd = -1;
  if (closed != 0) return os_failure(errno);
  return {};
}

Result<void> OpenedFolder::make_folder(const std::string& name) const {
  if (!is_plain_name(name)) return os_failure(EINVAL);
  if (::mkdirat(fd_, name.c_str(), 0777) != 0) return os_failure(errno);
  return {};
}

Result<void> OpenedFolder::make_symlink(const std::string& name, const std::string& target) const {
  if (!is_plain_name(name) || holds_nul(target)) return os_failure(EINVAL);
  if (::symlinkat(target.c_str(), fd_, name.c_str()) != 0) return os_failure(errno);
  return {};
}

Result<void> OpenedFolder::remove_entry(const std::string& name) const {
  if (!is_plain_name(name)) return os_failure(EINVAL);
  if (::unlinkat(fd_, name.c_str(), 0) != 0) return os_failure(errno);
  return {};
}

Result<void> OpenedFolder::remove_tree(const std::string& name) const {
  if (!is_plain_name(name)) return os_failure(EINVAL);
  switch (kind_of(name)) {
    case EntryKind::None:
      return {};
    case EntryKind::Folder: {
      // The folder is emptied through its own descriptor: if the name is
      // swapped for a link meanwhile, the final removal fails instead of
      // reaching the link's target.
      // A folder gone by the time it is opened counts as removed (by
      // someone else meanwhile), whatever stands at its name again by the
      // time the failure is looked at.
      auto folder = open_child(name);
      if (!folder) {
        if (folder.error() == os_text(ENOENT)) return {};
        return fail(folder.error());
      }
      // What is already gone (another removal of the same tree got there
      // first) counts as removed.
      WalkVisitor remove;
      remove.on_entry = [](const OpenedFolder& dir, const std::string& entry, EntryKind) -> Result<void> {
        if (::unlinkat(dir.fd_, entry.c_str(), 0) != 0 && errno != ENOENT) return os_failure(errno);
        return {};
      };
      remove.on_folder_done = [](const OpenedFolder& dir, const std::string& entry, const OpenedFolder&) -> Result<void> {
        if (::unlinkat(dir.fd_, entry.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT) return os_failure(errno);
        return {};
      };
      if (auto r = folder->walk_below(remove); !r) return r;
      if (::unlinkat(fd_, name.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT) return os_failure(errno);
      return {};
    }
    default:
      if (::unlinkat(fd_, name.c_str(), 0) != 0 && errno != ENOENT) return os_failure(errno);
      return {};
  }
}

Result<void> OpenedFolder::change_mode(const std::string& name, unsigned add, unsigned clear) const {
  if (!is_plain_name(name)) return os_failure(EINVAL);
  struct stat st {};
  if (::fstatat(fd_, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return os_failure(errno);
  if (S_ISLNK(st.st_mode)) return os_failure(ELOOP);
  const mode_t mode = static_cast<mode_t>(((st.st_mode & 07777) | add) & ~clear & 07777);
  if (mode == (st.st_mode & 07777)) return {};
  // Not following a link: one put there since it was looked at makes the
  // change fail (with "Operation not supported") instead of reaching the
  // link's target. Without /proc the C library cannot change modes this way
  // on Linux before 6.6, and says the same.
  if (::fchmodat(fd_, name.c_str(), mode, AT_SYMLINK_NOFOLLOW) != 0) {
    const int err = errno;
    return os_failure(err == EOPNOTSUPP && kind_of(name) == EntryKind::Link ? ELOOP : err);
  }
  return {};
}

Result<void> OpenedFolder::change_own_mode(unsigned add, unsigned clear) const {
  struct stat st {};
  if (::fstat(fd_, &st) != 0) return os_failure(errno);
  const mode_t mode = static_cast<mode_t>(((st.st_mode & 07777) | add) & ~clear & 07777);
  if (mode == (st.st_mode & 07777)) return {};
  if (::fchmod(fd_, mode) != 0) return os_failure(errno);
  return {};
}

std::string OpenedFolder::os_error_text(int err) { return os_text(err); }

Result<void> OpenedFolder::walk_below(const WalkVisitor& visitor) const {
  // One folder on the way down: its names (listed on entry), the next one to
  // visit, and its identity, to recognise it when coming back up.
  struct Level {
    std::vector<std::string> names;
    size_t next = 0;
    FileIdentity identity;
  };
  auto level_of = [](const OpenedFolder& folder) -> Result<Level> {
    auto identity = folder.identity();
    if (!identity) return fail(identity.error());
    auto names = folder.list();
    if (!names) return fail(names.error());
    return Level{std::move(*names), 0, *identity};
  };

  auto here = reopen();
  if (!here) return fail(here.error());
  auto first = level_of(*here);
  if (!first) return fail(first.error());
  std::vector<Level> levels;
  levels.push_back(std::move(*first));
  for (;;) {
    Level& top = levels.back();
    if (top.next < top.names.size()) {
      const std::string& name = top.names[top.next++];
      const EntryKind kind = here->kind_of(name);
      if (kind == EntryKind::None) continue;  // gone since the listing
      if (kind != EntryKind::Folder) {
        if (visitor.on_entry) {
          if (auto r = visitor.on_entry(*here, name, kind); !r) return r;
        }
        continue;
      }
      if (visitor.on_folder_found) {
        if (auto r = visitor.on_folder_found(*here, name); !r) return r;
      }
      auto child = here->open_child(name);
      if (!child && here->kind_of(name) == EntryKind::None) continue;  // gone since it was looked at
      auto level = child ? level_of(*child) : Result<Level>(std::unexpected(child.error()));
      if (!level) {
        if (visitor.skip_unreadable) continue;
        return fail(level.error());
      }
      levels.push_back(std::move(*level));
      here = std::move(*child);
      continue;
    }
    if (levels.size() == 1) return {};
    levels.pop_back();
    // Back up through "..", which must be the folder the walk came down
    // from: a folder moved elsewhere meanwhile has another parent.
    const int up_fd = ::openat(here->fd_, "..", kFolderFlags | O_NOFOLLOW);
    if (up_fd < 0) return os_failure(errno);
    OpenedFolder parent(up_fd, here->place_->above);
    auto identity = parent.identity();
    if (!identity) return fail(identity.error());
    const Level& up = levels.back();
    if (*identity != up.identity) return fail(std::string(kMovedDuringWalk));
    const OpenedFolder done = std::move(*here);
    *here = std::move(parent);
    if (visitor.on_folder_done) {
      if (auto r = visitor.on_folder_done(*here, up.names[up.next - 1], done); !r) return r;
    }
  }
}

}  // namespace orvik_runtime::common
