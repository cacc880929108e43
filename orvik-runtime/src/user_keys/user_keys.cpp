/*
 * Checks user key names and reads their values from the secret store. resolve runs validate_name
 * on each name before any lookup, so a name that fails it is never read.
 */
#include "user_keys/user_keys.h"

#include <array>

#include "auth/secret_store.h"
#include "common/text.h"

namespace orvik_runtime::user_keys {
namespace {

// Checked in this order: the eight loader and interpreter paths first, then
// the process and shell basics, then the interpreters' start-up hooks.
constexpr std::array<std::string_view, 35> kReserved = {
    "PATH", "PIP_TARGET", "PIP_CONSTRAINT", "PIP_PREFIX", "LD_PRELOAD", "LD_LIBRARY_PATH", "DYLD_LIBRARY_PATH",
    "DYLD_INSERT_LIBRARIES",
    "HOME", "USER", "LOGNAME", "SHELL", "TMPDIR", "TEMP", "TMP", "LANG", "TERM", "PWD", "SYSTEMROOT",
    "SYSTEMDRIVE", "COMSPEC", "USERPROFILE", "APPDATA", "LOCALAPPDATA", "PROGRAMDATA", "WINDIR",
    "NODE_OPTIONS", "PYTHONSTARTUP", "PYTHONHOME", "PYTHONPATH", "BASH_ENV", "ENV", "PERL5OPT", "RUBYOPT",
    "JAVA_TOOL_OPTIONS"};

constexpr std::string_view kCharacterRule =
    "Key name must start with A-Z and contain only A-Z, 0-9, _ (it becomes the env var name)";

}  // namespace

// The checks run in order: length, first letter, remaining characters, prefix, reserved list. A
// name gets the message of the first rule it breaks: "9KEY" gets the character rule, "ORVIK_X" the
// prefix message.
Result<void> validate_name(std::string_view name) {
  if (name.empty() || name.size() > kMaxNameLength) {
    return fail("Key name must be 1-" + std::to_string(kMaxNameLength) +
                " characters of A-Z, 0-9, _ and start with a letter");
  }
  // The comparisons are on bytes, so any non-ASCII byte fails the character rule.
  if (name[0] < 'A' || name[0] > 'Z') return fail(std::string(kCharacterRule));
  for (char c : name.substr(1)) {
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return fail(std::string(kCharacterRule));
  }
  if (name.starts_with(kReservedPrefix)) {
    return fail("The " + std::string(kReservedPrefix) + " prefix is reserved for the runtime");
  }
  for (std::string_view reserved : kReserved) {
    if (common::equals_ignore_ascii_case(name, reserved)) {
      return fail("'" + std::string(name) + "' is a reserved environment variable name");
    }
  }
  return {};
}

// insert_or_assign means a name repeated in the input keeps the value from its last lookup.
std::unordered_map<std::string, std::string> resolve(const std::vector<std::string>& names) {
  std::unordered_map<std::string, std::string> out;
  for (const auto& name : names) {
    if (!validate_name(name)) continue;
    auto value = auth::secret_store::load_secret(std::string(kSecretKeyPrefix) + name);
    // !value is a failed read and !*value a missing record. Both leave the name out.
    if (!value || !*value) continue;
    out.insert_or_assign(name, std::move(**value));
  }
  return out;
}

}  // namespace orvik_runtime::user_keys
