// Questions about files that answer "no" when the system cannot tell (a
// missing permission, a broken link), and a path's text for messages and
// child environments.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>

#include "common/utf8.h"

namespace orvik_runtime::common {

inline bool path_exists(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::exists(p, ec);
}

inline bool is_file(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::is_regular_file(p, ec);
}

inline bool is_dir(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::is_directory(p, ec);
}

// The path as UTF-8, with invalid bytes of a non-UTF-8 name replaced.
inline std::string path_text(const std::filesystem::path& p) { return lossy_utf8(p.native()); }

}  // namespace orvik_runtime::common
