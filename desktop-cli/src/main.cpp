#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "bridge.h"
#include "common/standard_descriptors.h"

namespace {

// Writes all of `text` to `fd`. Fails with the system's error text.
std::optional<std::string> write_all(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::string(std::strerror(errno));
    }
    text.remove_prefix(static_cast<size_t>(n));
  }
  return std::nullopt;
}

// Hands the output over and closes standard output, where a file system
// that writes late (a network share) reports its failure. Fails with the
// system's error text.
std::optional<std::string> deliver(std::string_view text) {
  if (text.empty()) return std::nullopt;
  if (auto failed = write_all(STDOUT_FILENO, text)) return failed;
  if (::close(STDOUT_FILENO) != 0 && errno != EINTR) return std::string(std::strerror(errno));
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  // Before anything opens a file: a closed standard output must not become
  // a file of the application's that the report is then written into.
  if (!orvik_runtime::common::occupy_closed_standard_descriptors()) return 1;
  // A reader that has gone (`| head -c0`) makes a write fail with "Broken
  // pipe", reported as every other failure, instead of ending the launcher
  // by the signal with nothing said. The application it starts gets the
  // default back.
  std::signal(SIGPIPE, SIG_IGN);
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  // The output is collected first and written with every write checked: a
  // report that did not arrive (a full disk, a closed standard output) is a
  // failure, not a success with nothing printed.
  std::ostringstream out;
  std::ostringstream err;
  int status = orvik_desktop::run(args, out, err);
  if (auto failed = deliver(out.view())) {
    err << "orvik: " << *failed << "\n";
    status = 1;
  }
  if (write_all(STDERR_FILENO, err.view())) status = 1;
  return status;
}
