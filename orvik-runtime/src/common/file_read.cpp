/*
 * Reads a whole file into a string under a byte cap. Both entry points refuse names that hold a
 * NUL and open without blocking. They then hand the descriptor to read_opened, which owns it from
 * that point. read_opened checks the file's type and size through fstat on the same descriptor,
 * then reads in 64 KiB chunks and checks the cap again as data arrives. Failures are returned as
 * FileReadError values, not thrown.
 */
#include "common/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace orvik_runtime::common {
namespace {

std::unexpected<FileReadError> os_failure(int err) {
  return std::unexpected(FileReadError{FileReadError::Kind::Os, err, std::strerror(err)});
}

std::unexpected<FileReadError> too_large(std::uintmax_t max_bytes) {
  return std::unexpected(FileReadError{FileReadError::Kind::TooLarge, 0,
                                       "file is larger than " + std::to_string(max_bytes) + " bytes"});
}

// Closes the descriptor when read_opened returns on any path, the early failure returns included.
struct Fd {
  int fd;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

std::string FileReadError::text() const {
  if (kind != Kind::Os) return message;
  return message + " (os error " + std::to_string(os_error) + ")";
}

namespace {

// Reads the opened file (closed on return) under the promises of the header.
std::expected<std::string, FileReadError> read_opened(int fd, std::uintmax_t max_bytes) {
  // Wrapping the descriptor first does not touch errno, so a failed open's errno is still the one
  // reported below.
  Fd file{fd};
  if (file.fd < 0) return os_failure(errno);
  struct stat st {};
  if (::fstat(file.fd, &st) != 0) return os_failure(errno);
  // A folder becomes an Os error with EISDIR, so the caller sees the system's text rather than
  // "not a regular file".
  if (S_ISDIR(st.st_mode)) return os_failure(EISDIR);
  if (!S_ISREG(st.st_mode)) {
    return std::unexpected(FileReadError{FileReadError::Kind::NotRegular, 0, "not a regular file"});
  }
  // This check rejects an oversized file before any byte is read: a 10 MB file with a 1 MB cap
  // fails here.
  if (static_cast<std::uintmax_t>(st.st_size) > max_bytes) return too_large(max_bytes);
  std::string out;
  out.reserve(static_cast<size_t>(st.st_size));
  char buffer[65536];
  for (;;) {
    // Reads that a signal interrupts are retried; any other read error ends the call with its
    // errno.
    const ssize_t n = ::read(file.fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      return os_failure(errno);
    }
    if (n == 0) break;
    // The file may have grown since fstat.
    if (out.size() + static_cast<size_t>(n) > max_bytes) return too_large(max_bytes);
    out.append(buffer, static_cast<size_t>(n));
  }
  return out;
}

}  // namespace

// O_NONBLOCK makes the open of a FIFO return at once instead of waiting for a
// writer; it does not change reads of a regular file.
std::expected<std::string, FileReadError> read_bounded_file(const std::filesystem::path& path,
                                                            std::uintmax_t max_bytes) {
  // native() still holds any embedded NUL, which c_str() would cut the path at.
  if (path.native().find('\0') != std::string::npos) return os_failure(EINVAL);
  return read_opened(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC), max_bytes);
}

std::expected<std::string, FileReadError> read_bounded_file_at(int dir_fd, const std::string& name,
                                                               std::uintmax_t max_bytes) {
  if (name.find('\0') != std::string::npos) return os_failure(EINVAL);
  return read_opened(::openat(dir_fd, name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW),
                     max_bytes);
}

}  // namespace orvik_runtime::common
