// A skill's Python and npm package installs, and the runtime behind a
// command word.
//
// pip runs with the interpreter named by ORVIK_PYTHON_BIN (or python3/python
// found on PATH), npm from the bundled Node runtime below
// ORVIK_NODE_RUNTIME_ROOT. Children inherit the worker's environment (minus
// its secrets), so a pip install lands in the overlay folder named by
// PIP_TARGET and obeys PIP_CONSTRAINT. Child processes run with both outputs
// captured; installs run on a separate thread and are awaited through the
// returned future. Each install is bounded (dependency_install_timeout()): a
// pip or npm that never ends is stopped with everything it started, and the
// failure names the limit in seconds.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/json_reader.h"
#include "common/process.h"
#include "common/result.h"

namespace orvik_runtime::runtime {

namespace fs = std::filesystem;

// The npm option set of a skill's dependency file.
struct NpmInstallOptions {
  bool no_save = true;          // "noSave": "--no-save" (package installs only)
  bool save_exact = false;      // "saveExact": "--save-exact"
  bool ignore_scripts = true;   // "ignoreScripts": "--ignore-scripts"
  bool legacy_peer_deps = false;  // "legacyPeerDeps": "--legacy-peer-deps"
  bool omit_dev = false;        // "omitDev": "--omit=dev"

  bool operator==(const NpmInstallOptions&) const = default;
};

// Reads the option object (or an array of booleans in key order) from JSON
// text; unknown keys are skipped. Errors carry the reader's text, e.g.
// "duplicate field `noSave` at line 1 column 27".
Result<NpmInstallOptions> parse_npm_install_options(std::string_view json_text);
// The same from a value already parsed (the "npmOptions" member of a file).
common::json_reader::Read<NpmInstallOptions> read_npm_install_options(
    const common::json_reader::Value& value);

enum class RuntimeKind { Node, Python };

struct RuntimeStatus {
  std::optional<std::string> version;
  std::optional<std::string> path;
  RuntimeKind runtime = RuntimeKind::Node;
  bool available = false;
  bool bundled = false;
};

// The longest one dependency install (one pip or npm run) may take:
// ORVIK_DEPENDENCY_INSTALL_TIMEOUT_S in whole seconds when it holds a
// positive number, else 20 minutes.
inline constexpr std::chrono::seconds kDefaultDependencyInstallTimeout{20 * 60};
std::chrono::seconds dependency_install_timeout();
// The reason given when an install reached that limit: "did not finish
// within 1200 seconds and was stopped (ORVIK_DEPENDENCY_INSTALL_TIMEOUT_S)".
std::string install_timeout_reason(std::chrono::seconds limit);

// Added to an install's outcome when its output was cut
// (common::ProcessOutput::output_cut): " (output cut 2 seconds after the
// install ended: a process it started still held it open)". The install's
// own exit status decides the outcome all the same.
std::string output_cut_note();

// Installs; each future gives the number installed (or counted) or the
// error text ("pip install failed: ...", "npm install failed: ...").
std::future<Result<size_t>> install_pip_packages(const std::vector<std::string>& packages);
std::future<Result<size_t>> install_pip_requirements_file(const fs::path& file);
std::future<Result<void>> install_npm_project(const fs::path& project, const NpmInstallOptions& options);
std::future<Result<size_t>> install_npm_packages(const fs::path& project, const std::vector<std::string>& packages,
                                                 const NpmInstallOptions& options);

// ORVIK_PYTHON_BIN when it is a usable interpreter, else "python3" or
// "python" when on PATH, else "Python runtime is not installed. Install
// Python first."
Result<std::string> resolve_python_command();
// Whether the runtime behind a command word is there (Node family words
// need the bundled Node; pip/python words need a Python).
Result<void> ensure_runtime_for_command(std::string_view command);
bool is_node_family_command(std::string_view command);
// The bundled node/npm/npx path for those words, else the text trimmed.
Result<std::string> get_runtime_command(std::string_view command);

std::optional<fs::path> get_bundled_node_path();
std::optional<fs::path> get_bundled_npm_path();
std::optional<fs::path> get_bundled_npx_path();
bool bundled_node_toolchain_ready();

RuntimeStatus check_runtime(RuntimeKind kind);
// `command --version` output, trimmed, when it runs and succeeds.
std::optional<std::string> get_version(const std::string& command);
// The first executable `name` on the worker's PATH.
std::optional<std::string> find_command(const std::string& name);

// Child environment of a pip run, and of an npm run (bundled bin first on PATH).
void apply_venv_env(common::ProcessSpec& command);
void apply_node_runtime_env(common::ProcessSpec& command);

std::vector<std::string> normalize_packages(const std::vector<std::string>& packages);
size_t count_requirements(std::string_view text);
// Largest requirements file read before pip is started on it.
inline constexpr std::uintmax_t kMaxRequirementsFileBytes = 4u << 20;
// The requirement lines of the file, read with the bounded reader (a FIFO
// or device is refused at once): "Failed to read requirements file:
// <path>: <reason>".
Result<size_t> count_requirements_in_file(const fs::path& file);

}  // namespace orvik_runtime::runtime
