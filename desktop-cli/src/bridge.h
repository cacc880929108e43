// The desktop launcher ("bridge"): finds the desktop application's executable
// near its own file (or where ORVIK_APP_BIN says), starts it at a folder or
// file, and reports what it found. It does no work of its own: all that
// reaches the application is one command-line argument and the variable
// ORVIK_CLI_OPEN_PATH.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "common/result.h"

namespace orvik_desktop {

inline constexpr const char* kVersion = "0.27.1";

// The self-check report, printed as pretty JSON in this member order.
struct DoctorResult {
  std::string mode = "desktop-attached";
  std::string version = kVersion;
  std::string bridge_binary;               // "bridgeBinary"
  std::optional<std::string> app_binary;   // "appBinary", null when none
  bool app_binary_found = false;           // "appBinaryFound"
};

// The application's executable: ORVIK_APP_BIN unchecked when it is set (even
// empty); else the first existing entry "Orvik" or "MacOS/Orvik" in the
// launcher's own folder or one of its five nearest ancestors. Nothing when
// none exists or the launcher's own path is unknown.
std::optional<std::filesystem::path> resolve_app_binary();

// Starts the application, with `path` as its only argument and in
// ORVIK_CLI_OPEN_PATH when given, and returns without waiting for it.
// Fails with the message the launcher prints after "orvik: ".
orvik_runtime::Result<void> open_app(const std::optional<std::string>& path);

// Fills the self-check report; fails only when the launcher's own path
// cannot be determined (with the system's error text).
orvik_runtime::Result<DoctorResult> doctor();

// The report as printed: two-blank indentation, one member per line, and a
// closing line break. Paths are rendered with invalid UTF-8 replaced.
std::string render_doctor(const DoctorResult& report);

// The help text, eight lines.
std::string help_text();

// Runs the command line (arguments after the program name) and returns the
// exit status; normal output goes to `out`, "orvik: {}" failures to `err`.
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace orvik_desktop
