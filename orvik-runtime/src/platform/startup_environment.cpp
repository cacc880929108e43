#include "platform/startup_environment.h"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <string_view>

#include "common/env.h"

#ifdef __APPLE__
#include <crt_externs.h>
#else
extern char** environ;
#endif

namespace orvik_runtime::platform {
namespace {

bool is_one_of(std::string_view name, const std::vector<std::string>& names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

std::string_view name_of(std::string_view entry) {
  const size_t eq = entry.find('=');
  return eq == std::string_view::npos ? std::string_view() : entry.substr(0, eq);
}

char** process_environment() {
#ifdef __APPLE__
  return *_NSGetEnviron();
#else
  return environ;
#endif
}

// The strings the environment points at whose names are among `names`.
// Before anything has changed the environment these are the start-up
// block's own bytes.
std::vector<std::span<char>> pointed_entries(const std::vector<std::string>& names) {
  std::vector<std::span<char>> out;
  for (char** e = process_environment(); e != nullptr && *e != nullptr; ++e) {
    const std::string_view entry(*e);
    const std::string_view name = name_of(entry);
    if (!name.empty() && is_one_of(name, names)) out.emplace_back(*e, entry.size());
  }
  return out;
}

#ifndef __APPLE__
// The range [env_start, env_end) that the kernel records for this process
// and shows as /proc/<pid>/environ; empty when it cannot be read.
std::span<char> recorded_block() {
  const int fd = ::open("/proc/self/stat", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  // One line of 52 numbers after a command name of at most 64 bytes.
  char buf[4096];
  size_t total = 0;
  while (total < sizeof buf) {
    const ssize_t n = ::read(fd, buf + total, sizeof buf - total);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    total += static_cast<size_t>(n);
  }
  ::close(fd);
  const std::string_view text(buf, total);
  // The command name (field 2) may hold blanks and parentheses: the fields
  // that follow begin after its last ')'.
  const size_t close = text.rfind(')');
  if (close == std::string_view::npos) return {};
  std::vector<std::string_view> fields;  // fields[0] is field 3
  std::string_view rest = text.substr(close + 1);
  while (!rest.empty()) {
    const size_t start = rest.find_first_not_of(" \n");
    if (start == std::string_view::npos) break;
    rest.remove_prefix(start);
    const size_t end = std::min(rest.find_first_of(" \n"), rest.size());
    fields.push_back(rest.substr(0, end));
    rest.remove_prefix(end);
  }
  constexpr size_t kEnvStart = 50 - 3;
  constexpr size_t kEnvEnd = 51 - 3;
  if (fields.size() <= kEnvEnd) return {};
  uint64_t start = 0;
  uint64_t end = 0;
  for (auto [field, value] : {std::pair{fields[kEnvStart], &start}, std::pair{fields[kEnvEnd], &end}}) {
    const auto [at, ec] = std::from_chars(field.data(), field.data() + field.size(), *value);
    if (ec != std::errc() || at != field.data() + field.size()) return {};
  }
  if (start == 0 || end <= start) return {};
  return {reinterpret_cast<char*>(static_cast<uintptr_t>(start)), static_cast<size_t>(end - start)};
}

// The kernel's record agrees with the C library when the environment is
// empty or one of its strings lies inside the range.
bool holds_environment(std::span<char> block) {
  char** env = process_environment();
  if (env == nullptr || *env == nullptr) return true;
  const auto begin = reinterpret_cast<uintptr_t>(block.data());
  const auto end = begin + block.size();
  for (char** e = env; *e != nullptr; ++e) {
    const auto at = reinterpret_cast<uintptr_t>(*e);
    if (at >= begin && at < end) return true;
  }
  return false;
}
#endif

}  // namespace

size_t wipe_environment_entries(std::span<char> block, const std::vector<std::string>& names) {
  size_t wiped = 0;
  size_t i = 0;
  while (i < block.size()) {
    const auto nul = std::find(block.begin() + static_cast<std::ptrdiff_t>(i), block.end(), '\0');
    const size_t end = static_cast<size_t>(nul - block.begin());
    const std::string_view name = name_of(std::string_view(block.data() + i, end - i));
    if (!name.empty() && is_one_of(name, names)) {
      // Not an ordinary memset, which a compiler may leave out for memory
      // that is never read again by this program.
      OPENSSL_cleanse(block.data() + i, end - i);
      ++wiped;
    }
    i = end + 1;
  }
  return wiped;
}

void seal_worker_secrets() {
  const std::vector<std::string>& names = common::env::worker_secret_variables();
  // Found before the values are captured: capturing removes the C library's
  // pointers to them.
  std::vector<std::span<char>> areas;
#ifdef __APPLE__
  areas = pointed_entries(names);
#else
  if (const std::span<char> block = recorded_block(); !block.empty() && holds_environment(block)) {
    areas.push_back(block);
  } else {
    areas = pointed_entries(names);
  }
#endif
  common::env::capture_worker_secrets();
  for (std::span<char> area : areas) wipe_environment_entries(area, names);
}

}  // namespace orvik_runtime::platform
