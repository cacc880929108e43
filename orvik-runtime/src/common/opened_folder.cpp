#include "common/opened_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <system_error>

#include "common/random.h"

namespace orvik_runtime::common {

namespace fs = std::filesystem;

namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

std::string os_text(int err) { return std::error_code(err, std::generic_category()).message(); }

std::unexpected<std::string> os_failure(int err) { return std::unexpected(os_text(err)); }

// One name of this folder: not empty, not "." or "..", no '/'.
bool is_plain_name(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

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
// absolute path or one with "..".
std::optional<std::vector<std::string>> plain_names(const fs::path& relative) {
  if (relative.is_absolute() || relative.has_root_path()) return std::nullopt;
  std::vector<std::string> names;
  for (const fs::path& part : relative) {
    const std::string name = part.native();
    if (name.empty() || name == ".") continue;
    if (name == "..") return std::nullopt;
    names.push_back(name);
  }
  return names;
}

// Removes everything inside the opened folder `dir`, never following a link.
Result<void> empty_folder(const OpenedFolder& dir) {
  auto names = dir.list();
  if (!names) return fail(names.error());
  for (const std::string& name : *names) {
    if (auto r = dir.remove_tree(name); !r) return r;
  }
  return {};
}

}  // namespace

Result<OpenedFolder> OpenedFolder::open(const fs::path& path) {
  const int fd = ::open(path.empty() ? "." : path.c_str(), kFolderFlags);
  if (fd < 0) return os_failure(errno);
  return OpenedFolder(fd, path);
}

OpenedFolder::OpenedFolder(OpenedFolder&& other) noexcept : fd_(other.fd_), path_(std::move(other.path_)) {
  other.fd_ = -1;
}

OpenedFolder& OpenedFolder::operator=(OpenedFolder&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    path_ = std::move(other.path_);
    other.fd_ = -1;
  }
  return *this;
}

OpenedFolder::~OpenedFolder() {
  if (fd_ >= 0) ::close(fd_);
}

Result<OpenedFolder> OpenedFolder::open_child(const std::string& name) const {
  if (!is_plain_name(name)) return os_failure(EINVAL);
  const int fd = ::openat(fd_, name.c_str(), kFolderFlags | O_NOFOLLOW);
  if (fd < 0) return os_failure(errno);
  return OpenedFolder(fd, path_ / name);
}

Result<OpenedFolder> OpenedFolder::reopen() const {
  const int fd = ::openat(fd_, ".", kFolderFlags);
  if (fd < 0) return os_failure(errno);
  return OpenedFolder(fd, path_);
}

Result<OpenedFolder> OpenedFolder::open_below(const fs::path& relative) const {
  auto names = plain_names(relative);
  if (!names) return os_failure(EINVAL);
  auto current = reopen();
  for (const std::string& name : *names) {
    if (!current) break;
    current = current->open_child(name);
  }
  return current;
}

Result<OpenedFolder> OpenedFolder::create_below(const fs::path& relative) const {
  auto names = plain_names(relative);
  if (!names) return os_failure(EINVAL);
  auto current = reopen();
  for (const std::string& name : *names) {
    if (!current) break;
    if (::mkdirat(current->fd_, name.c_str(), 0777) != 0 && errno != EEXIST) return os_failure(errno);
    current = current->open_child(name);
  }
  return current;
}

EntryKind OpenedFolder::kind_of(const std::string& name) const {
  struct stat st {};
  if (!is_plain_name(name) || ::fstatat(fd_, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return EntryKind::None;
  if (S_ISLNK(st.st_mode)) return EntryKind::Link;
  if (S_ISDIR(st.st_mode)) return EntryKind::Folder;
  if (S_ISREG(st.st_mode)) return EntryKind::File;
  return EntryKind::Other;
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
  const std::string temp = "." + name + ".tmp-" + std::to_string(::getpid()) + "-" + new_uuid_v4();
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
  if (!is_plain_name(name)) return os_failure(EINVAL);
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
      auto folder = open_child(name);
      if (!folder) return fail(folder.error());
      if (auto r = empty_folder(*folder); !r) return r;
      if (::unlinkat(fd_, name.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT) return os_failure(errno);
      return {};
    }
    default:
      if (::unlinkat(fd_, name.c_str(), 0) != 0 && errno != ENOENT) return os_failure(errno);
      return {};
  }
}

}  // namespace orvik_runtime::common
