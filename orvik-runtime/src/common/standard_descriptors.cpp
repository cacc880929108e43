#include "common/standard_descriptors.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace orvik_runtime::common {

bool occupy_closed_standard_descriptors() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // open gives the lowest free number, which is `fd`: the lower ones are
    // open by now. Read-only, so that writing to a closed output still
    // fails as before.
    const int opened = ::open("/dev/null", O_RDONLY);
    if (opened < 0) return false;
    if (opened != fd) {
      const int placed = ::dup2(opened, fd);
      ::close(opened);
      if (placed != fd) return false;
    }
  }
  return true;
}

}  // namespace orvik_runtime::common
