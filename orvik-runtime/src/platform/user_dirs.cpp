/*
 * Finds the user's home folder and the per-user data folder, the second built on the first,
 * reading environment variables before the account database.
 */
#include "platform/user_dirs.h"

#include <pwd.h>
#include <unistd.h>

#include <vector>

#include "common/env.h"

namespace orvik_runtime::platform {

std::optional<std::filesystem::path> home_dir() {
  if (auto home = common::env::get("HOME"); home && !home->empty()) {
    return std::filesystem::path(*home);
  }
  // sysconf can return -1 when it knows no limit, so a 16384-byte buffer is used then.
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buf(size > 0 ? static_cast<size_t>(size) : 16384);
  passwd pw{};
  passwd* found = nullptr;
  // getpwuid_r also returns 0 when there is no entry for the user; `found` is then null, which
  // falls through to nullopt.
  if (::getpwuid_r(::geteuid(), &pw, buf.data(), buf.size(), &found) == 0 && found &&
      found->pw_dir && *found->pw_dir) {
    return std::filesystem::path(found->pw_dir);
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> app_support_dir() {
#ifdef __APPLE__
  auto home = home_dir();
  if (!home) return std::nullopt;
  return *home / "Library" / "Application Support";
#else
  if (auto xdg = common::env::get("XDG_DATA_HOME"); xdg && !xdg->empty()) {
    std::filesystem::path p(*xdg);
    // A relative XDG_DATA_HOME is ignored, and ~/.local/share is used instead.
    if (p.is_absolute()) return p;
  }
  auto home = home_dir();
  if (!home) return std::nullopt;
  return *home / ".local" / "share";
#endif
}

}  // namespace orvik_runtime::platform
