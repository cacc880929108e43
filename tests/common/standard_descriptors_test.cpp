#include "common/standard_descriptors.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace fs = std::filesystem;

// A program started with one of its standard descriptors closed (`<&-`,
// `>&-`, `2>&-`) gets /dev/null there: the next file it opens takes a higher
// number, so a line written to the standard output or error never lands in
// that file. Each case runs in a child of the test, whose own descriptors
// stay as they are.
TEST(StandardDescriptors, AClosedOneIsTakenBeforeAnyFileIsOpened) {
  orvik_test::TempDir tmp;
  for (int closed = 0; closed <= 2; ++closed) {
    SCOPED_TRACE("descriptor " + std::to_string(closed) + " closed");
    const fs::path file = tmp.path() / ("opened-" + std::to_string(closed));
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      // The others on /dev/null: the lines below go nowhere when all is well.
      const int null = ::open("/dev/null", O_RDWR);
      for (int fd = 0; fd <= 2; ++fd) ::dup2(null, fd);
      if (null > 2) ::close(null);
      ::close(closed);
      if (!orvik_runtime::common::occupy_closed_standard_descriptors()) ::_exit(10);
      const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
      if (fd < 0) ::_exit(11);
      if (fd <= 2) ::_exit(12);
      const char line[] = "a line for the terminal\n";
      (void)!::write(STDOUT_FILENO, line, std::strlen(line));
      (void)!::write(STDERR_FILENO, line, std::strlen(line));
      ::_exit(::fcntl(closed, F_GETFD) == -1 ? 13 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "10: /dev/null could not be opened, 12: the file took a standard number, "
                                         "13: the descriptor stayed closed";
    EXPECT_EQ(orvik_test::read_file(file), "");
  }
}
