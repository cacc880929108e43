/*
 * Locates and loads the personal connectors file. config_path joins the configuration directory
 * with the file name. load_config then checks that the file exists, reads it within a size limit
 * as UTF-8 text and parses it. It replaces a version of 0 and validates the result before
 * returning it.
 */
#include "personal_connectors/config/storage.h"


#include <cerrno>

#include "common/file_read.h"
#include "common/utf8.h"
#include "config/config_dir.h"

namespace orvik_runtime::personal_connectors::config::storage {
namespace {

// The settings file is small; anything larger is not ours to read.
constexpr std::uintmax_t kMaxConfigBytes = 4 << 20;

// Reads at most 4 << 20 = 4194304 bytes and refuses bytes that are not valid UTF-8 before any
// parsing.
Result<std::string> read_text(const std::filesystem::path& path) {
  auto bytes = common::read_bounded_file(path, kMaxConfigBytes);
  if (!bytes) return fail(bytes.error().text());
  if (!common::is_valid_utf8(*bytes)) return fail("stream did not contain valid UTF-8");
  return std::move(*bytes);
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
  // An error from the status query and a missing file both yield the default config rather than a
  // failure, so only an existing, readable path can make loading fail.
  if (ec || !std::filesystem::exists(status)) return PersonalConnectorsConfig{};
  auto text = read_text(*path);
  if (!text) return fail("Failed to read personal connectors config: " + text.error());
  auto parsed = parse_config(*text);
  if (!parsed) return fail("Failed to parse personal connectors config: " + parsed.error().text());
  // A version of 0 becomes 1, the default; any other value passes through unchanged.
  if (parsed->version == 0) parsed->version = 1;
  // Validation runs after the version change, on the same value that is returned.
  if (auto valid = validate_config(*parsed); !valid) return fail(valid.error());
  return std::move(*parsed);
}

}  // namespace orvik_runtime::personal_connectors::config::storage
