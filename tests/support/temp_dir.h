// A temporary folder for one test, removed with everything in it when the
// object goes away.
#pragma once

#include <filesystem>
#include <string>

namespace orvik_test {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// Writes bytes to a file, creating its parent folders.
void write_file(const std::filesystem::path& path, const std::string& bytes);
// Reads a whole file; an empty text when it cannot be read.
std::string read_file(const std::filesystem::path& path);
// Everything below `dir` as text, one sorted line per entry (links not
// followed): its path, and a link's target or a file's permission bits and
// contents or a folder's permission bits. Two equal snapshots show that
// nothing below `dir` changed.
std::string tree_snapshot(const std::filesystem::path& dir);

}  // namespace orvik_test
