/*
 * Finds the interpreter home of a Python virtual environment that moves with its pack folder,
 * repairs its pyvenv.cfg, and builds the variables a child Python process gets.
 * BundledPythonEnv::from_venv gathers the pieces. It reads pyvenv.cfg's version_info to name the
 * overlay folder and scans lib/ for site-packages, joining both into PYTHONPATH. It then calls
 * bundled_python_home_from_venv for the library variable. That call trusts a valid "home =" value,
 * else searches beside the venv and writes the found home back through an opened folder.
 * apply_to_std then writes the result into a ProcessSpec. Config reads are bounded by
 * kMaxConfigBytes.
 */
#include "runners/python/env.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sstream>
#include <vector>

#include "common/child_env.h"
#include "common/env.h"
#include "common/file_read.h"
#include "common/paths.h"
#include "common/text.h"
#include "common/utf8.h"
#include "platform/user_dirs.h"

namespace orvik_runtime::runners::python {
namespace {

using common::ascii_lower;
using common::trim;
using common::path_exists;
using common::path_text;

// pyvenv.cfg and the files beside it are a few lines long.
constexpr std::uintmax_t kMaxConfigBytes = 1 << 20;

// Any failure of the bounded read becomes nothing; the error text is dropped, so callers cannot
// tell a missing file from an unreadable one.
std::optional<std::string> read_text(const fs::path& path) {
  auto bytes = common::read_bounded_file(path, kMaxConfigBytes);
  if (!bytes) return std::nullopt;
  return std::move(*bytes);
}

// Lines ended by LF or CR LF; a final line end does not start another line.
std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  // Trace of "a\r\nb\n": the first pass ends at index 2 and gives "a" once its CR is cut; the
  // second gives "b"; start then equals the size, so no empty last line follows. Empty text gives
  // no lines.
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    size_t next = end == std::string_view::npos ? text.size() : end + 1;
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    // The CR is cut only when an LF ended the line, so a last line "x\r" with no LF keeps its CR.
    if (end < text.size() && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    start = next;
  }
  return lines;
}

// The folder `venv` opened for a repair: walked from `repair_root` without
// following a link, or, without a root, opened from its parent without
// following a link at its own name.
Result<common::OpenedFolder> open_venv_folder(const fs::path& venv, const fs::path& repair_root) {
  if (!repair_root.empty()) {
    // lexically_relative is empty when the two paths cannot be related, for example one absolute
    // and one relative. A first component ".." means `venv` is not below the root. Both cases are
    // refused with the EINVAL text before anything is opened.
    const fs::path rel = venv.lexically_relative(repair_root);
    if (rel.empty() || *rel.begin() == "..") return fail(std::strerror(EINVAL));
    auto root = common::OpenedFolder::open(repair_root);
    if (!root) return root;
    return root->open_below(rel);
  }
  auto parent = common::OpenedFolder::open(venv.parent_path());
  if (!parent) return parent;
  // A path with a trailing separator, or ending in "." or "..", has no entry name to open below
  // its parent, so the parent handle itself is reopened.
  if (venv.filename().empty() || venv.filename() == "." || venv.filename() == "..") return parent->reopen();
  return parent->open_below(venv.filename());
}

}  // namespace

bool valid_python_bin_path(const fs::path& path) {
  std::error_code ec;
  (void)fs::status(path, ec);
  if (ec) return false;
  // The name is checked on the resolved file. A link "python3" to "python3.11" passes, while a
  // link "python" to "pip" fails. If resolving fails, the given path is checked as it is.
  fs::path resolved = fs::canonical(path, ec);
  if (ec) resolved = path;
  if (!fs::is_regular_file(resolved, ec)) return false;
  const std::string name = resolved.filename().native();
  if (!common::is_valid_utf8(name)) return false;
  const std::string lower = ascii_lower(name);
  // Example: "Python3.EXE" lowers to "python3.exe" and passes; "python3-config" is refused.
  return lower.starts_with("python") && lower.find("-config") == std::string::npos;
}

std::optional<fs::path> python_home_dir(const fs::path& path) {
  std::error_code ec;
  fs::path candidate = path;
  // Only a regular file named exactly "python" (ASCII case ignored) stands for its folder. A
  // folder or a missing path is tried as the home itself. Example: the file /x/python/bin/python
  // gives /x/python/bin, because that folder holds "python".
  if (fs::is_regular_file(path, ec)) {
    if (ascii_lower(path.filename().native()) != "python") return std::nullopt;
    candidate = path.parent_path();
  }
  if (!path_exists(candidate)) return std::nullopt;
  if (path_exists(candidate / "bin" / "python") || path_exists(candidate / "python")) return candidate;
  return std::nullopt;
}

std::optional<fs::path> find_bundled_python_home(const fs::path& venv) {
  const fs::path parent = venv.parent_path();
  if (parent.empty()) return std::nullopt;
  // Each entry pairs a folder with its depth below parent/python. A popped folder is first tested
  // as a home. Its subfolders are pushed only below depth 2, so depth-2 folders are tested but not
  // listed.
  std::vector<std::pair<fs::path, int>> stack{{parent / "python", 0}};
  while (!stack.empty()) {
    auto [dir, depth] = stack.back();
    stack.pop_back();
    if (auto home = python_home_dir(dir)) return home;
    if (depth >= 2) continue;
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    if (ec) continue;
    // Subfolders are popped in the reverse of the unspecified listing order, so which of several
    // homes wins is not fixed. A listing error stops that folder only.
    for (; it != fs::directory_iterator(); it.increment(ec)) {
      if (ec) break;
      std::error_code type_ec;
      // is_directory follows links, so a linked folder is searched as well.
      if (it->is_directory(type_ec)) stack.emplace_back(it->path(), depth + 1);
    }
  }
  return std::nullopt;
}

std::optional<std::string> parse_pyvenv_home(std::string_view text) {
  for (std::string_view raw : split_lines(text)) {
    std::string_view line = trim(raw);
    // The key must be exactly "home =", case and single space included: "home=" and "Home =" lines
    // are skipped here. update_pyvenv_home matches more loosely.
    if (line.size() < 6 || !line.starts_with("home =")) continue;
    std::string_view value = trim(line.substr(6));
    while (!value.empty() && (value.front() == '"' || value.front() == '\'')) value.remove_prefix(1);
    while (!value.empty() && (value.back() == '"' || value.back() == '\'')) value.remove_suffix(1);
    if (!value.empty()) return std::string(value);
  }
  return std::nullopt;
}

fs::path resolve_pyvenv_home(const fs::path& venv, const std::string& value) {
  fs::path p(value);
  // The join is lexical: "../python" under /p/venv gives /p/venv/../python, with no normalising or
  // existence check.
  return p.is_absolute() ? p : venv / p;
}

std::optional<fs::path> bundled_python_home_from_venv(const fs::path& venv, const fs::path& repair_root) {
  const fs::path cfg = venv / "pyvenv.cfg";
  auto text = read_text(cfg);
  // A missing pyvenv.cfg or "home =" line answers nothing without searching. A valid named home is
  // returned with no write. Only a searched home triggers the rewrite, whose result is ignored;
  // that home is returned either way.
  if (!text) return std::nullopt;
  auto value = parse_pyvenv_home(*text);
  if (!value) return std::nullopt;
  if (auto home = python_home_dir(resolve_pyvenv_home(venv, *value))) return home;
  auto found = find_bundled_python_home(venv);
  if (!found) return std::nullopt;
  // A read-only pack keeps its old file; the caller's checks decide.
  if (auto folder = open_venv_folder(venv, repair_root)) {
    (void)update_pyvenv_home(*folder, "pyvenv.cfg", venv, *found, true);
  }
  return found;
}

fs::path bundled_python_root_from_home(const fs::path& home) {
  // Example: for the home /x/python/bin with no lib/ but an existing /x/python/lib, /x/python is
  // returned.
  if (path_exists(home / "lib")) return home;
  const fs::path parent = home.parent_path();
  if (!parent.empty() && path_exists(parent / "lib")) return parent;
  return home;
}

Result<void> update_pyvenv_home(const common::OpenedFolder& folder, const std::string& file_name,
                                const fs::path& venv, const fs::path& home, bool relative) {
  fs::path value_path = home;
  if (relative) {
    // Example: the home /p/python with the venv /p/venv writes "../python". When diff_paths gives
    // nothing, the absolute home is written.
    if (auto rel = diff_paths(home, venv)) value_path = *rel;
  }
  const std::string home_line = "home = " + path_text(value_path);
  std::string text;
  // The entry is classified before reading. A link is refused with the ELOOP system text, and any
  // kind other than file or missing is refused too.
  switch (folder.kind_of(file_name)) {
    case common::EntryKind::None:
      break;  // a missing file counts as empty
    case common::EntryKind::File:
      // An unreadable file counts as empty, as a missing one does.
      text = folder.read_file(file_name, kMaxConfigBytes).value_or("");
      break;
    case common::EntryKind::Link:
      return fail(std::strerror(ELOOP));
    default:
      return fail("not a regular file");
  }
  std::vector<std::string> lines;
  bool replaced = false;
  for (std::string_view line : split_lines(text)) {
    std::string lower = ascii_lower(common::trim_start(line));
    // The match trims leading space and ignores case. Every matching line is replaced, so several
    // home lines all get the new value. Other lines are kept as split, minus any CR.
    if (lower.starts_with("home =")) {
      lines.push_back(home_line);
      replaced = true;
    } else {
      lines.emplace_back(line);
    }
  }
  if (!replaced) lines.insert(lines.begin(), home_line);
  std::string out;
  // Lines are rejoined with LF and no final LF. A file "home = ../python\n" therefore differs from
  // its output and is rewritten even though the value is the same.
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i) out += '\n';
    out += lines[i];
  }
  // Readiness checks of other workers run this at the same time: an
  // unchanged file is left as it is, a changed one replaced in one rename.
  if (out == text) return {};
  return folder.replace_file(file_name, out);
}

Result<void> update_pyvenv_home(const fs::path& file, const fs::path& venv, const fs::path& home,
                                bool relative) {
  // There is no repair root here: only the file's parent is opened, and its own name must not be a
  // link.
  auto folder = open_venv_folder(file.parent_path(), {});
  if (!folder) return fail(folder.error());
  return update_pyvenv_home(*folder, file.filename().native(), venv, home, relative);
}

std::optional<fs::path> diff_paths(const fs::path& target, const fs::path& base) {
  auto parts = [](const fs::path& p) {
    std::vector<fs::path> out;
    for (const auto& c : p) {
      // Empty and "." components are dropped; ".." components are kept and compared literally.
      if (c.empty() || c == ".") continue;
      out.push_back(c);
    }
    return out;
  };
  const auto t = parts(target);
  const auto b = parts(base);
  // For absolute paths the first component is the root, so two absolute paths always relate. A
  // relative path never relates to an absolute one.
  if (t.empty() || b.empty() || t[0] != b[0]) return std::nullopt;
  size_t common_len = 0;
  // Trace: target /p/python/bin against base /p/venv share "/" and "p". One ".." stands for venv,
  // then python/bin follows, giving "../python/bin". Equal paths give an empty path, not nothing.
  while (common_len < t.size() && common_len < b.size() && t[common_len] == b[common_len]) {
    ++common_len;
  }
  fs::path result;
  for (size_t i = common_len; i < b.size(); ++i) result /= "..";
  for (size_t i = common_len; i < t.size(); ++i) result /= t[i];
  return result;
}

std::optional<fs::path> resolve_venv_site_packages(const fs::path& venv) {
  std::error_code ec;
  fs::directory_iterator it(venv / "lib", ec);
  if (ec) return std::nullopt;
  std::optional<fs::path> best;
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    // Only entries named python3.* are considered. Their site-packages folders are tested with
    // links followed.
    if (!path_text(it->path().filename()).starts_with("python3.")) continue;
    const fs::path site = it->path() / "site-packages";
    std::error_code dir_ec;
    if (!fs::is_directory(site, dir_ec)) continue;
    // Paths are compared lexically: python3.9 beats python3.12, because '9' sorts after '1'.
    if (!best || site.compare(*best) > 0) best = site;
  }
  return best;
}

std::optional<fs::path> managed_python_dir() {
  auto home = platform::home_dir();
  if (!home) return std::nullopt;
  return *home / ".orvik" / "python";
}

std::optional<fs::path> managed_python_cache_dir() {
  auto dir = managed_python_dir();
  if (!dir) return std::nullopt;
  return *dir / "cache" / "matplotlib";
}

std::optional<fs::path> python_overlay_dir(const fs::path& venv) {
  auto text = read_text(venv / "pyvenv.cfg");
  if (!text) return std::nullopt;
  for (std::string_view line : split_lines(*text)) {
    size_t eq = line.find('=');
    // The key is the trimmed text before the first '='. The first version_info line decides, and a
    // bad value does not look at later lines.
    if (eq == std::string_view::npos || trim(line.substr(0, eq)) != "version_info") continue;
    std::string_view value = trim(line.substr(eq + 1));
    size_t dot = value.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    std::string_view major = trim(value.substr(0, dot));
    std::string_view rest = value.substr(dot + 1);
    // Trace: "3.11.4" gives 3 and 11, so overlay/3.11. "3.11" also gives 11, because find returns
    // npos and substr takes the rest. "3" with no dot gives nothing.
    std::string_view minor = trim(rest.substr(0, rest.find('.')));
    if (major.empty() || minor.empty()) return std::nullopt;
    auto dir = managed_python_dir();
    if (!dir) return std::nullopt;
    return *dir / "overlay" / (std::string(major) + "." + std::string(minor));
  }
  return std::nullopt;
}

std::optional<fs::path> python_constraints_file(const fs::path& venv) {
  const fs::path file = venv.parent_path() / "constraints.txt";
  std::error_code ec;
  // is_regular_file follows links, so a link to a file counts.
  if (fs::is_regular_file(file, ec)) return file;
  return std::nullopt;
}

BundledPythonEnv BundledPythonEnv::from_venv(const fs::path& venv, const fs::path& repair_root) {
  BundledPythonEnv env;
  env.virtual_env = venv;
  std::vector<std::string> entries;
  // The overlay entry comes first, so its packages are found before the pack's site-packages.
  if (auto overlay = python_overlay_dir(venv)) entries.push_back(path_text(*overlay));
  if (auto site = resolve_venv_site_packages(venv)) entries.push_back(path_text(*site));
  // Entries are joined with ':'. If any entry itself holds a ':', no PYTHONPATH is built at all,
  // and apply_to_std then removes the variable.
  bool joinable = std::none_of(entries.begin(), entries.end(),
                               [](const std::string& e) { return e.find(':') != std::string::npos; });
  if (!entries.empty() && joinable) {
    std::string joined;
    for (const auto& e : entries) {
      if (!joined.empty()) joined += ':';
      joined += e;
    }
    env.python_path = joined;
  }
  // This call may rewrite pyvenv.cfg as a side effect.
  if (auto home = bundled_python_home_from_venv(venv, repair_root)) {
    std::string value = path_text(bundled_python_root_from_home(*home) / "lib");
    // The library variable is read from the worker's own environment, not from a command. Its
    // trimmed value, when not blank, follows the distribution's lib folder after a ':'.
    if (auto current = common::env::get_utf8(kLibraryPathVariable); current && !common::is_blank(*current)) {
      value += ":";
      value += trim(*current);
    }
    env.library_path_env = std::make_pair(std::string(kLibraryPathVariable), value);
  }
  return env;
}

void apply_managed_python_cache_env(common::ProcessSpec& command) {
  namespace ce = common::child_env;
  ce::set(command, "PYTHONDONTWRITEBYTECODE", "1");
  ce::set(command, "PIP_NO_COMPILE", "1");
  ce::set(command, "PYTHONUTF8", "1");
  ce::set(command, "PYTHONIOENCODING", "utf-8");
}

void BundledPythonEnv::apply_to_std(common::ProcessSpec& command) const {
  namespace ce = common::child_env;
  apply_managed_python_cache_env(command);
  ce::set(command, "VIRTUAL_ENV", path_text(virtual_env));
  // PYTHONHOME is always removed. PYTHONPATH is either set to the joined value or removed, never
  // left as the spec had it.
  ce::remove(command, "PYTHONHOME");
  if (python_path) {
    ce::set(command, "PYTHONPATH", *python_path);
  } else {
    ce::remove(command, "PYTHONPATH");
  }
  if (library_path_env) ce::set(command, library_path_env->first, library_path_env->second);
}

void apply_bundled_python_env_pack_only(common::ProcessSpec& command, const fs::path& venv,
                                        const fs::path& repair_root) {
  BundledPythonEnv env = BundledPythonEnv::from_venv(venv, repair_root);
  // from_venv still runs in full, so the pyvenv.cfg repair and the library variable happen. Only
  // PYTHONPATH is replaced: it becomes site-packages alone, or nothing when none is found.
  env.python_path.reset();
  if (auto site = resolve_venv_site_packages(venv)) env.python_path = path_text(*site);
  env.apply_to_std(command);
}

}  // namespace orvik_runtime::runners::python
