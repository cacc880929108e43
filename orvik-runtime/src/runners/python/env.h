// The managed Python environment.
//
// The "python-core" pack carries a Python distribution and a virtual
// environment made from it; both move with the pack folder, so the
// environment's pyvenv.cfg may name a home that no longer exists. These
// functions find the interpreter home and repair pyvenv.cfg, name the
// site-packages folder, the per-user overlay folder that takes packages added
// by the worker's pip runs, the pack's constraints file, and build the
// environment a child Python process gets.
//
// Searches and tests never fail loudly: a file-system error answers nothing
// (or false). Only update_pyvenv_home reports a failed write.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "common/opened_folder.h"
#include "common/process.h"
#include "common/result.h"

namespace orvik_runtime::runners::python {

namespace fs = std::filesystem;

// Name of the variable that carries the distribution's library folder.
inline constexpr const char* kLibraryPathVariable = "DYLD_FALLBACK_LIBRARY_PATH";

// True when `path` (links followed) is a regular file whose UTF-8 file name
// starts with "python" (ASCII case ignored) and does not contain "-config".
bool valid_python_bin_path(const fs::path& path);

// `path` itself (or, for a file named "python", its folder) when it holds
// "bin/python" or "python".
std::optional<fs::path> python_home_dir(const fs::path& path);

// Depth-first search for an interpreter home in the "python" folder beside
// `venv`, at most two levels down.
std::optional<fs::path> find_bundled_python_home(const fs::path& venv);

// The value of the first "home =" line of a pyvenv.cfg text, unquoted.
std::optional<std::string> parse_pyvenv_home(std::string_view text);
// An absolute value as it is; a relative one below `venv`.
fs::path resolve_pyvenv_home(const fs::path& venv, const std::string& value);

// The interpreter home of `venv`; when pyvenv.cfg names one that no longer
// exists, the searched home, written back into pyvenv.cfg in relative form.
// The write goes only through real folders: from `repair_root` (a folder
// that holds `venv`, such as the pack folder) down to `venv` no name may be
// a link, nor pyvenv.cfg itself; without a `repair_root`, `venv` and
// pyvenv.cfg must not be links. Otherwise nothing is written.
std::optional<fs::path> bundled_python_home_from_venv(const fs::path& venv, const fs::path& repair_root = {});

// The distribution root that holds "lib": `home`, else its parent, else `home`.
fs::path bundled_python_root_from_home(const fs::path& home);

// Rewrites the "home =" line(s) of `file` (adding one first when none), with
// `home` relative to `venv` when `relative` is set and a relative form exists.
// Lines end with a line feed, without a final one. A file whose text would
// not change is not written; otherwise the new text goes to a fresh file
// that is renamed over the old one, so a concurrent reader sees the whole
// old file or the whole new one. A missing file counts as empty. The
// file's folder and the file itself must not be links ("Too many levels of
// symbolic links"). Fails with the system's error text when the file cannot
// be written.
Result<void> update_pyvenv_home(const fs::path& file, const fs::path& venv, const fs::path& home,
                                bool relative);
// The same for the entry `file_name` of the opened folder `folder`.
Result<void> update_pyvenv_home(const common::OpenedFolder& folder, const std::string& file_name,
                                const fs::path& venv, const fs::path& home, bool relative);

// A relative path leading from `base` to `target`; nothing when either is
// empty or their first components differ.
std::optional<fs::path> diff_paths(const fs::path& target, const fs::path& base);

// The greatest lib/python3.*/site-packages folder of `venv`.
std::optional<fs::path> resolve_venv_site_packages(const fs::path& venv);

// ~/.orvik/python: the folder the worker owns for managed Python state.
std::optional<fs::path> managed_python_dir();
// ~/.orvik/python/cache/matplotlib.
std::optional<fs::path> managed_python_cache_dir();
// ~/.orvik/python/overlay/<major>.<minor>, from pyvenv.cfg's version_info.
std::optional<fs::path> python_overlay_dir(const fs::path& venv);
// "constraints.txt" beside `venv` when it is a file.
std::optional<fs::path> python_constraints_file(const fs::path& venv);

// The environment of one child Python process.
struct BundledPythonEnv {
  fs::path virtual_env;
  std::optional<std::string> python_path;
  std::optional<std::pair<std::string, std::string>> library_path_env;

  // `repair_root` as for bundled_python_home_from_venv.
  static BundledPythonEnv from_venv(const fs::path& venv, const fs::path& repair_root = {});
  // Sets the fixed Python variables, VIRTUAL_ENV, PYTHONPATH (or removes it),
  // the library variable, and removes PYTHONHOME, in the child's environment.
  void apply_to_std(common::ProcessSpec& command) const;
};

// The environment of `venv` with the pack's own site-packages as the only
// PYTHONPATH entry: the overlay folder is left out. `repair_root` as for
// bundled_python_home_from_venv.
void apply_bundled_python_env_pack_only(common::ProcessSpec& command, const fs::path& venv,
                                        const fs::path& repair_root = {});

// Only the four fixed variables (no byte-code, no compile, UTF-8 I/O).
void apply_managed_python_cache_env(common::ProcessSpec& command);

}  // namespace orvik_runtime::runners::python
