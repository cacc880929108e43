#include "personal_connectors/config/storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/utf8.h"
#include "config/config_dir.h"

namespace orvik_runtime::personal_connectors::config::storage {
namespace {

std::string os_error(int err) { return std::string(std::strerror(err)) + " (os error " + std::to_string(err) + ")"; }

Result<std::string> read_text(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return fail(os_error(errno));
  std::string out;
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      ::close(fd);
      return fail(os_error(err));
    }
    if (n == 0) break;
    out.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  if (!common::is_valid_utf8(out)) return fail("stream did not contain valid UTF-8");
  return out;
}

}  // namespace

Result<std::filesystem::path> config_path() {
  auto dir = ::orvik_runtime::config::get_config_dir();
  if (!dir) return fail("Failed to get config directory");
  return *dir / std::string(kFileName);
}

Result<PersonalConnectorsConfig> load_config() {
  auto path = config_path();
  if (!path) return fail(path.error());
  std::error_code ec;
  const auto status = std::filesystem::status(*path, ec);
  if (ec || !std::filesystem::exists(status)) return PersonalConnectorsConfig{};
  auto text = read_text(*path);
  if (!text) return fail("Failed to read personal connectors config: " + text.error());
  auto parsed = parse_config(*text);
  if (!parsed) return fail("Failed to parse personal connectors config: " + parsed.error().text());
  if (parsed->version == 0) parsed->version = 1;
  if (auto valid = validate_config(*parsed); !valid) return fail(valid.error());
  return std::move(*parsed);
}

}  // namespace orvik_runtime::personal_connectors::config::storage
