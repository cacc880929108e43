// The machine identity that keys the secret store when no machine secret is
// set: host name, account name of the effective user, and computer name.
// Each is read afresh on every call (a renamed machine changes the key).
#pragma once

#include <optional>
#include <string>

namespace orvik_runtime::platform {

// The host name as the system returns it (gethostname), with invalid UTF-8
// replaced by U+FFFD; nothing when it cannot be read.
std::optional<std::string> host_name();

// The host name's raw bytes as gethostname returns them; nothing when it
// cannot be read.
std::optional<std::string> host_name_bytes();

// The account name of the effective user id from the user database; nothing
// when it cannot be read or is not UTF-8.
std::optional<std::string> effective_user_name();

// The computer name of the system configuration store (macOS:
// SystemConfiguration's computer name). Other systems have no such store:
// nothing.
std::optional<std::string> computer_name();

}  // namespace orvik_runtime::platform
