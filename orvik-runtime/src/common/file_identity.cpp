/*
 * Maps a path to the device and inode that stat reports, following links; any stat failure gives
 * nothing.
 */
#include "common/file_identity.h"

#include <sys/stat.h>

namespace orvik_runtime::common {

std::optional<FileIdentity> file_identity(const std::filesystem::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return FileIdentity{static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)};
}

}  // namespace orvik_runtime::common
