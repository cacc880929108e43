// The pure-Python route of a skill's pip installs.
//
// A signed, hardened interpreter (one with a team identity and without the
// library-validation exemption) cannot load native extension modules that
// pip would build or download, so its packages are downloaded as wheels
// first, any platform-specific wheel refuses the whole install, and only
// pure-Python wheels are installed, offline, from that folder.
#pragma once

#include <cstddef>
#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"

namespace orvik_runtime::skills::scripts_python_guard {

// The code-signing tool consulted for the interpreter's signature.
inline constexpr std::string_view kCodesignPath = "/usr/bin/codesign";

// Whether Python packages must take the pure-Python route: never with
// ORVIK_ALLOW_RUNTIME_PIP exactly "1"; only for an interpreter of the
// managed Python pack (ORVIK_PYTHON_VENV below "/resources/packs/python-core/"
// or "/resources/vendor/python/"); then by its signature, and when the
// signing tool cannot be started, true.
bool requires_pure_python_runtime_install_guard();

// Downloads the packages (or the requirement file's) as binary wheels into a
// fresh temporary folder, refuses native wheels, then installs offline from
// that folder. Gives the number of requirements (0 starts nothing).
std::future<Result<size_t>> install_pure_python_with_pip(std::optional<std::filesystem::path> requirements_file,
                                                         std::vector<std::string> packages);

// Names of the ".whl" entries of the folder that do not end "none-any.whl",
// in listing order.
Result<std::vector<std::string>> collect_non_pure_wheels(const std::filesystem::path& folder);

// A pip run's standard error (lossy UTF-8, trimmed), or the fallback when blank.
std::string pip_install_failure(std::string_view output, std::string_view fallback);

}  // namespace orvik_runtime::skills::scripts_python_guard
