/*
 * Reads parts of the machine's identity from the system on each call: the host name (raw bytes and
 * a UTF-8 form), the effective user's account name, and, on macOS, the computer name. Each
 * function returns nullopt when its system call fails or gives nothing usable, so callers can fall
 * back.
 */
#include "platform/machine_identity.h"

#include <limits.h>
#include <pwd.h>
#include <unistd.h>

#include <vector>

#include "common/utf8.h"

#ifdef __APPLE__
#include <CoreFoundation/CoreFoundation.h>
#include <SystemConfiguration/SystemConfiguration.h>
#endif

namespace orvik_runtime::platform {

std::optional<std::string> host_name_bytes() {
  // HOST_NAME_MAX is 64 on Linux and 255 on macOS; leave room for both.
  char buf[1024] = {};
  // One byte is held back and set to NUL, because a truncated name need not be terminated.
  if (::gethostname(buf, sizeof buf - 1) != 0) return std::nullopt;
  buf[sizeof buf - 1] = '\0';
  return std::string(buf);
}

std::optional<std::string> host_name() {
  auto raw = host_name_bytes();
  if (!raw) return std::nullopt;
  return common::lossy_utf8(*raw);
}

std::optional<std::string> effective_user_name() {
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf gives -1 when it has no limit to report, and 16384 bytes are used then.
  std::vector<char> buf(size > 0 ? static_cast<size_t>(size) : 16384);
  passwd pw{};
  passwd* found = nullptr;
  // getpwuid_r can return 0 with found null when no entry exists, so both results are checked.
  if (::getpwuid_r(::geteuid(), &pw, buf.data(), buf.size(), &found) != 0 || !found ||
      !found->pw_name) {
    return std::nullopt;
  }
  std::string name(found->pw_name);
  if (!common::is_valid_utf8(name)) return std::nullopt;
  return name;
}

std::optional<std::string> computer_name() {
#ifdef __APPLE__
  CFStringRef name = SCDynamicStoreCopyComputerName(nullptr, nullptr);
  if (!name) return std::nullopt;
  std::optional<std::string> out;
  CFIndex len = CFStringGetLength(name);
  // The +1 leaves room for the terminating NUL that CFStringGetCString writes.
  CFIndex max = CFStringGetMaximumSizeForEncoding(len, kCFStringEncodingUTF8) + 1;
  std::vector<char> buf(static_cast<size_t>(max));
  if (CFStringGetCString(name, buf.data(), max, kCFStringEncodingUTF8)) out = std::string(buf.data());
  // The Copy function hands ownership of the string to this code, so it is released here on both
  // the success and the failure path.
  CFRelease(name);
  return out;
#else
  // No system configuration store here; the caller falls back to the host
  // name.
  return std::nullopt;
#endif
}

}  // namespace orvik_runtime::platform
