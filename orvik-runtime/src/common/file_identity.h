// Which file a path names: its device and inode, so that a caller can tell
// the same file from another one put at the same path (a copy moved over
// it, a restored backup). A copy written into the same file keeps them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace orvik_runtime::common {

struct FileIdentity {
  uint64_t device = 0;
  uint64_t inode = 0;
  bool operator==(const FileIdentity&) const = default;
};

// The identity of the file at `path`, following links; nothing when there is
// no such file or it cannot be examined.
std::optional<FileIdentity> file_identity(const std::filesystem::path& path);

}  // namespace orvik_runtime::common
