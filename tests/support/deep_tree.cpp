/*
 * Builds and walks chains of same-named nested folders one level at a time, with mkdirat and
 * openat relative to the open parent, so no full path is ever formed. Each step opens the next
 * folder before closing the current one, so at most two folder descriptors are open at once.
 */
#include "support/deep_tree.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace orvik_test {

namespace {
// O_NOFOLLOW with O_DIRECTORY makes a symbolic link in a folder's place fail to open instead of
// being followed.
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW;
}  // namespace

void make_deep_chain(const std::filesystem::path& top, const std::string& name, int depth,
                     const std::function<void(int folder_fd, int level)>& at_level) {
  std::filesystem::create_directories(top);
  int fd = ::open(top.c_str(), kFolderFlags);
  ASSERT_GE(fd, 0) << std::strerror(errno);
  for (int level = 1;; ++level) {
    at_level(fd, level);
    // at_level also runs at the deepest level before the loop stops, so depth 3 calls it for
    // levels 1, 2 and 3 and makes two folders below top.
    if (level == depth) break;
    if (::mkdirat(fd, name.c_str(), 0777) != 0) {
      ADD_FAILURE() << "level " << level << ": " << std::strerror(errno);
      break;
    }
    const int next = ::openat(fd, name.c_str(), kFolderFlags);
    ::close(fd);
    fd = next;
    ASSERT_GE(fd, 0) << std::strerror(errno);
  }
  ::close(fd);
}

int visit_deep_chain(const std::filesystem::path& top, const std::string& name,
                     const std::function<void(int folder_fd, int level)>& at_level) {
  int fd = ::open(top.c_str(), kFolderFlags);
  int level = 0;
  // The walk stops at the first name that cannot be opened; when top itself cannot be opened, the
  // answer is 0.
  while (fd >= 0) {
    at_level(fd, ++level);
    const int next = ::openat(fd, name.c_str(), kFolderFlags);
    ::close(fd);
    fd = next;
  }
  return level;
}

}  // namespace orvik_test
