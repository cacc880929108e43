/*
 * Creates files whose 0600 mode is set by open itself. One function creates an empty file only
 * when nothing exists at the path. The other writes the bytes to a uniquely named temporary file
 * in the same folder, then renames it over the target. Every error carries the path and the
 * system's error text.
 */
#include "config/owner_only_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "common/random.h"

namespace orvik_runtime::config {
namespace {

std::string system_text(int err) { return std::strerror(err); }

}  // namespace

common::Result<void> ensure_owner_only_file(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                        S_IRUSR | S_IWUSR);
  if (fd >= 0) {
    ::close(fd);
    return {};
  }
  if (errno == EEXIST) return {};
  return common::fail("Failed to create " + file.string() + ": " + system_text(errno));
}

common::Result<void> write_owner_only_file_atomic(const std::filesystem::path& file,
                                                  std::string_view bytes) {
  auto failure = [&](int err) {
    return common::fail("Failed to write " + file.string() + ": " + system_text(err));
  };
  // A bare filename has no parent, so the temporary file goes in the current directory. Example:
  // "keys.json" gives "./.keys.json.<uuid>.tmp", beside the target, so rename stays within one
  // filesystem.
  const std::filesystem::path dir = file.has_parent_path() ? file.parent_path() : ".";
  const std::filesystem::path temp =
      dir / ("." + file.filename().string() + "." + common::new_uuid_v4() + ".tmp");
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                        S_IRUSR | S_IWUSR);
  if (fd < 0) return failure(errno);
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      // An interrupted write is retried, and a partial write only advances done.
      if (errno == EINTR) continue;
      // errno is saved first, because close and unlink can overwrite it.
      const int err = errno;
      ::close(fd);
      ::unlink(temp.c_str());
      return failure(err);
    }
    done += static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0) {
    const int err = errno;
    ::close(fd);
    ::unlink(temp.c_str());
    return failure(err);
  }
  if (::close(fd) != 0) {
    const int err = errno;
    ::unlink(temp.c_str());
    return failure(err);
  }
  if (::rename(temp.c_str(), file.c_str()) != 0) {
    const int err = errno;
    ::unlink(temp.c_str());
    return failure(err);
  }
  return {};
}

}  // namespace orvik_runtime::config
