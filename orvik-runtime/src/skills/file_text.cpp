/*
 * Reads a whole file into memory under a byte cap, refusing FIFOs, sockets and devices before
 * opening them so the read cannot hang.
 */
#include "skills/file_text.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>

namespace orvik_runtime::skills::detail {

Result<std::string> read_file_text(const std::filesystem::path& path, std::uintmax_t max_bytes) {
  // Opening a FIFO would wait for a writer and a device may never end.
  std::error_code ec;
  // A status error or a missing path falls through here, so fopen reports the system's own error
  // text.
  auto st = std::filesystem::status(path, ec);
  if (!ec && std::filesystem::exists(st) && !std::filesystem::is_regular_file(st) &&
      !std::filesystem::is_directory(st)) {
    return fail("not a regular file");
  }
  errno = 0;
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) return fail(std::strerror(errno));
  std::string out;
  char buffer[65536];
  while (true) {
    size_t n = std::fread(buffer, 1, sizeof buffer, file.get());
    if (n > 0) {
      // This is checked before appending, so the string never grows past max_bytes. A file of
      // exactly max_bytes is accepted.
      if (out.size() + n > max_bytes) return fail("file is larger than " + std::to_string(max_bytes) + " bytes");
      out.append(buffer, n);
    }
    // A short read means end of file or an error. errno may still be zero after a stream error,
    // hence the EIO fallback.
    if (n < sizeof buffer) {
      if (std::ferror(file.get())) return fail(std::strerror(errno ? errno : EIO));
      break;
    }
  }
  return out;
}

}  // namespace orvik_runtime::skills::detail
