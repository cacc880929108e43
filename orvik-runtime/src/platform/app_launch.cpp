#include "platform/app_launch.h"

#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <system_error>

#ifdef __APPLE__
#include <mach-o/dyld.h>
#endif

namespace orvik_runtime::platform {

namespace {

std::string error_text(int err) { return std::generic_category().message(err); }

}  // namespace

#ifdef __APPLE__

common::Result<std::filesystem::path> current_executable() {
  uint32_t size = 0;
  _NSGetExecutablePath(nullptr, &size);  // asks for the needed size
  std::string buf(size, '\0');
  if (_NSGetExecutablePath(buf.data(), &size) != 0) return common::fail(error_text(ENAMETOOLONG));
  buf.resize(std::strlen(buf.c_str()));
  char resolved[PATH_MAX];
  if (::realpath(buf.c_str(), resolved) == nullptr) return common::fail(error_text(errno));
  return std::filesystem::path(resolved);
}

#else

common::Result<std::filesystem::path> current_executable() {
  // The link's target is the file the process was started from, with every
  // link on the way already resolved by the kernel.
  std::string buf(256, '\0');
  for (;;) {
    ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size());
    if (n < 0) return common::fail(error_text(errno));
    if (static_cast<size_t>(n) < buf.size()) {
      buf.resize(static_cast<size_t>(n));
      return std::filesystem::path(buf);
    }
    buf.resize(buf.size() * 2);  // possibly truncated: try a larger buffer
  }
}

#endif

common::Result<void> spawn_detached(const std::filesystem::path& program,
                                    const std::vector<std::string>& args,
                                    const std::vector<std::string>& env) {
  std::vector<std::string> argv_text;
  argv_text.reserve(args.size() + 1);
  argv_text.push_back(program.string());
  argv_text.insert(argv_text.end(), args.begin(), args.end());

  std::vector<char*> argv;
  argv.reserve(argv_text.size() + 1);
  for (auto& a : argv_text) argv.push_back(a.data());
  argv.push_back(nullptr);

  std::vector<std::string> env_text = env;
  std::vector<char*> envp;
  envp.reserve(env_text.size() + 1);
  for (auto& e : env_text) envp.push_back(e.data());
  envp.push_back(nullptr);

  // posix_spawn (not the PATH-searching variant): a relative path is taken
  // relative to the working folder, the same place its existence was checked.
  // SIGPIPE at its default: a caller that ignores it (to see a closed pipe
  // as a write error) must not pass that on to the program it starts.
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
  pid_t pid = 0;
  int err = ::posix_spawn(&pid, argv_text.front().c_str(), nullptr, &attr, argv.data(), envp.data());
  posix_spawnattr_destroy(&attr);
  if (err != 0) return common::fail(error_text(err));
  return {};
}

}  // namespace orvik_runtime::platform
