/*
 * Makes a unique folder under the system temp directory with mkdtemp and deletes it with all its
 * contents on destruction. Free helpers write and read whole files and render a folder tree as
 * sorted text, so two snapshots can be compared for equality.
 */
#include "support/temp_dir.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace orvik_test {

TempDir::TempDir() {
  std::string templ = (std::filesystem::temp_directory_path() / "orvik-test-XXXXXX").string();
  // mkdtemp fills in the X characters in place, so `templ` holds the created path afterwards.
  if (::mkdtemp(templ.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = templ;
}

TempDir::~TempDir() {
  std::error_code ec;
  // Gives the owner full access to the folder itself first, so a test that removed its bits can
  // still be deleted; errors go to `ec`, so the destructor never throws.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(path_, ec);
}

void write_file(const std::filesystem::path& path, const std::string& bytes) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::string tree_snapshot(const std::filesystem::path& dir) {
  namespace fs = std::filesystem;
  std::vector<std::string> lines;
  std::error_code ec;
  // Stops at the first iteration error, leaving a partial snapshot.
  for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string line = it->path().lexically_relative(dir).string();
    // symlink_status keeps links from being followed.
    const fs::file_status st = it->symlink_status(ec);
    if (fs::is_symlink(st)) {
      line += " -> " + fs::read_symlink(it->path(), ec).string();
      lines.push_back(std::move(line));
      continue;
    }
    char mode[16];
    // Keeps only the permission bits, e.g. 0755 becomes " (0755)".
    std::snprintf(mode, sizeof mode, " (%04o)", static_cast<unsigned>(st.permissions()) & 07777u);
    if (fs::is_directory(st)) {
      line += "/" + std::string(mode);
    } else {
      line += std::string(mode) + " = " + read_file(it->path());
    }
    lines.push_back(std::move(line));
  }
  // Sorting removes any dependence on directory iteration order.
  std::sort(lines.begin(), lines.end());
  std::string out;
  for (const auto& l : lines) out += l + "\n";
  return out;
}

}  // namespace orvik_test
