/*
 * Decides whether an installed runtime pack (python-core, node-runtime or video-runtime) is
 * usable, repairing some damage along the way, and locates the interpreters and tools inside a
 * pack. The video pack is only checked for files. The Node pack gets its bin links repaired when a
 * tool is missing and is then checked again. The Python pack gets its pyvenv.cfg written or
 * updated and is probed by running its interpreter on a generated import script. If that probe
 * fails, the pack's links are repaired and it is probed once more. is_pack_ready writes an
 * extraction marker after a successful check, and judges names it does not know by that marker
 * alone.
 */
#include "resources/readiness.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "common/child_env.h"
#include "common/opened_folder.h"
#include "common/paths.h"
#include "common/process.h"
#include "common/text.h"
#include "common/utf8.h"
#include "resources/config.h"
#include "resources/extract_fs.h"
#include "resources/symlink_repair.h"
#include "runners/python/env.h"

namespace orvik_runtime::resources::readiness {
namespace {

namespace py = runners::python;
using common::is_file;
using common::path_exists;
using common::path_text;

// The modules the probe imports; any that fails to import makes the Python pack not ready.
const char* const kProbeModules[] = {"duckdb",   "bs4",       "docx",           "pptx",
                                     "openpyxl", "pdfplumber", "pypdf",         "pypdfium2",
                                     "hwp_hwpx_parser", "reportlab", "matplotlib"};

// The whole line, prefix included, goes to stderr in one write.
void log_line(const std::string& text) {
  std::string line = "[resource-packs] " + text + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
}

// The greatest entry of `bin` named python3.* (no "-config") that is a usable
// interpreter.
std::optional<fs::path> greatest_versioned_python(const fs::path& bin) {
  std::error_code ec;
  fs::directory_iterator it(bin, ec);
  if (ec) return std::nullopt;
  std::optional<fs::path> best;
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    const std::string name = it->path().filename().native();
    if (!name.starts_with("python3.") || name.find("-config") != std::string::npos) continue;
    if (!py::valid_python_bin_path(it->path())) continue;
    // The directory entries come in no set order, so the greatest path by path comparison is kept.
    // A read error partway through stops the scan with what was found so far.
    if (!best || it->path().compare(*best) > 0) best = it->path();
  }
  return best;
}

// Tries the two fixed names in the order given, and only then scans for a versioned python3.*
// entry.
std::optional<fs::path> interpreter_in(const fs::path& bin, const char* first, const char* second) {
  if (py::valid_python_bin_path(bin / first)) return bin / first;
  if (py::valid_python_bin_path(bin / second)) return bin / second;
  return greatest_versioned_python(bin);
}

// The folder `relative` below the pack root, reached through real folders
// only: nothing when a name on the way is a link (a repair never writes
// through one) or is missing.
std::optional<common::OpenedFolder> open_in_pack(const fs::path& pack_root, const fs::path& relative) {
  auto root = common::OpenedFolder::open(pack_root);
  if (!root) return std::nullopt;
  auto folder = root->open_below(relative);
  if (!folder) return std::nullopt;
  return std::move(*folder);
}

const fs::path kPythonPlatformPart = fs::path("vendor") / "python" / "macos";

fs::path python_platform_dir(const fs::path& root) { return root / kPythonPlatformPart; }

// The system's reason from run_process's start failure text.
std::string start_failure_reason(const std::string& error, const std::string& program) {
  // For example, the error "failed to start /p/python: No such file or directory" with program
  // "/p/python" gives "No such file or directory". Texts without that prefix are returned whole.
  const std::string prefix = "failed to start " + program + ": ";
  if (error.starts_with(prefix)) return error.substr(prefix.size());
  return error;
}

}  // namespace

std::string agent_browser_executable_name() {
  // "agent-browser-" + operating-system word + "-" + architecture word +
  // file suffix, for the platform the packs are built for.
  return "agent-browser-darwin-arm64";
}

// Looks in vendor/python/macos/venv/bin, preferring "python" over "python3". The venv is returned
// alongside so the probe can set up its environment.
std::optional<PythonInterpreter> resolve_python_from_root(const fs::path& pack_root) {
  const fs::path venv = python_platform_dir(pack_root) / "venv";
  auto interpreter = interpreter_in(venv / "bin", "python", "python3");
  if (!interpreter) return std::nullopt;
  return PythonInterpreter{*interpreter, venv};
}

std::optional<fs::path> resolve_node_runtime_root(const fs::path& pack_root) {
  // Only existence is checked here; whether the tools are present is node_runtime_ready's job.
  fs::path n = pack_root / "vendor" / "node" / config::platform_id() / "node";
  if (path_exists(n)) return n;
  return std::nullopt;
}

std::optional<fs::path> resolve_video_runtime_root(const fs::path& pack_root) {
  fs::path w = pack_root / "vendor" / "video" / config::platform_id() / "video";
  if (path_exists(w)) return w;
  return std::nullopt;
}

std::optional<fs::path> resolve_orvik_video_entry(const fs::path& video_root) {
  fs::path p = video_root / "orvik-video" / "index.mjs";
  if (is_file(p)) return p;
  return std::nullopt;
}

// is_file is required rather than mere existence, so a folder of that name does not count.
std::optional<fs::path> resolve_video_ffmpeg(const fs::path& video_root) {
  fs::path p = video_root / "ffmpeg" / "ffmpeg";
  if (is_file(p)) return p;
  return std::nullopt;
}

std::optional<fs::path> resolve_video_ffprobe(const fs::path& video_root) {
  fs::path p = video_root / "ffmpeg" / "ffprobe";
  if (is_file(p)) return p;
  return std::nullopt;
}

std::optional<fs::path> resolve_agent_browser_home_from_runtime_root(const fs::path& node_root) {
  fs::path home = node_root / "node_modules" / "agent-browser";
  if (is_file(home / "package.json")) return home;
  return std::nullopt;
}

// Needs both the package home (with its package.json) and the platform binary in its bin folder.
std::optional<fs::path> resolve_agent_browser_binary_from_runtime_root(const fs::path& node_root) {
  auto home = resolve_agent_browser_home_from_runtime_root(node_root);
  if (!home) return std::nullopt;
  fs::path bin = *home / "bin" / agent_browser_executable_name();
  if (path_exists(bin)) return bin;
  return std::nullopt;
}

// Ready means node, npm and npx exist in bin and the agent-browser binary is in place. A missing
// tool fails the check before the package is looked at.
bool node_runtime_ready(const fs::path& node_root) {
  const fs::path bin = node_root / "bin";
  for (const char* tool : {"node", "npm", "npx"}) {
    if (!path_exists(bin / tool)) return false;
  }
  if (!resolve_agent_browser_home_from_runtime_root(node_root)) return false;
  return resolve_agent_browser_binary_from_runtime_root(node_root).has_value();
}

// A missing entry gets the link. A link already pointing at `target` is left alone. A link
// pointing elsewhere is removed and remade, unless removal fails, in which case it is kept.
// Failure to create the link is ignored.
void ensure_symlink(const common::OpenedFolder& folder, const std::string& name, const fs::path& target) {
  switch (folder.kind_of(name)) {
    case common::EntryKind::None:
      break;
    case common::EntryKind::Link: {
      auto stored = folder.read_link(name);
      if (stored && fs::path(*stored) == target) return;
      if (!folder.remove_entry(name)) return;
      break;
    }
    default:
      // A real file or folder standing where the link belongs is never replaced.
      return;
  }
  (void)folder.make_symlink(name, target.native());
}

// Opens the link's parent folder and works by name inside it; if the folder cannot be opened,
// nothing happens.
void ensure_symlink(const fs::path& link, const fs::path& target) {
  auto folder = common::OpenedFolder::open(link.parent_path());
  if (!folder) return;
  ensure_symlink(*folder, link.filename().native(), target);
}

void repair_node_bin_link(const common::OpenedFolder& bin, const std::string& link_name, const fs::path& target) {
  // Only looked at (links followed): whether the script is there.
  struct stat st {};
  // fstatat with flag 0 resolves the relative target from the bin folder and follows links. A
  // script that is missing, or a link to it that leads nowhere, means no link is made.
  if (::fstatat(bin.fd(), target.c_str(), &st, 0) != 0) return;
  ensure_symlink(bin, link_name, target);
}

void repair_node_bin_link(const fs::path& bin_dir, const std::string& link_name, const fs::path& target) {
  auto bin = common::OpenedFolder::open(bin_dir);
  if (!bin) return;
  repair_node_bin_link(*bin, link_name, target);
}

// Nothing means ready; otherwise it gives the first problem found, in this order: payload root,
// entry point, composition engine, ffmpeg, ffprobe.
std::optional<std::string> video_pack_ready_detail(const fs::path& pack_root) {
  auto w = resolve_video_runtime_root(pack_root);
  if (!w) return "video-runtime payload not found under " + path_text(pack_root);
  if (!resolve_orvik_video_entry(*w)) return std::string("video-runtime is missing the orvik-video entry point");
  if (!is_file(*w / "node_modules" / "@hyperframes" / "producer" / "package.json")) {
    return std::string("video-runtime is missing the vendored composition engine");
  }
  if (!resolve_video_ffmpeg(*w)) return std::string("video-runtime is missing the ffmpeg binary");
  if (!resolve_video_ffprobe(*w)) return std::string("video-runtime is missing the ffprobe binary");
  return std::nullopt;
}

// Builds a Python script that imports each module in kProbeModules, for example for module in
// ["duckdb", "bs4", ...]. Each failure is written to stderr as "module: ExceptionName: message"
// and the script exits with 1. On full success it prints the ready sentinel on its own line.
std::string python_probe_program() {
  std::string modules = "[";
  bool first = true;
  for (const char* m : kProbeModules) {
    if (!first) modules += ", ";
    first = false;
    modules += "\"";
    modules += m;
    modules += "\"";
  }
  modules += "]";
  const std::vector<std::string> lines = {
      "",
      "import importlib",
      "import sys",
      "",
      "missing = []",
      "for module in " + modules + ":",
      "    try:",
      "        importlib.import_module(module)",
      "    except Exception as exc:",
      "        missing.append(f\"{module}: {type(exc).__name__}: {exc}\")",
      "",
      "if missing:",
      "    sys.stderr.write(\"\\n\".join(missing))",
      "    sys.exit(1)",
      "",
      "print(\"" + std::string(kPythonReadySentinel) + "\")",
  };
  std::string out;
  for (const auto& l : lines) out += l + "\n";
  return out;
}

std::optional<std::string> resolved_python_pack_detail(const fs::path& pack_root) {
  auto found = resolve_python_from_root(pack_root);
  if (!found) return "bundled python interpreter/venv not found under " + path_text(pack_root);

  common::ProcessSpec spec;
  // -B keeps Python from writing bytecode files into the pack while probing.
  spec.argv = {found->interpreter.string(), "-B", "-c", python_probe_program()};
  py::apply_bundled_python_env_pack_only(spec, found->venv, pack_root);
  // Keeps the user's site-packages off the module path, so only the pack's modules can satisfy the
  // imports.
  common::child_env::set(spec, "PYTHONNOUSERSITE", "1");
  if (auto cache = py::managed_python_cache_dir()) {
    std::error_code ec;
    // A creation error is ignored; matplotlib is still pointed at the cache folder.
    fs::create_directories(*cache, ec);
    common::child_env::set(spec, "MPLCONFIGDIR", path_text(*cache));
  }

  std::optional<std::string> detail;
  auto out = common::run_process(spec);
  if (!out) {
    detail = "failed to run python-core import probe with " + path_text(found->interpreter) + ": " +
             start_failure_reason(out.error(), spec.argv[0]);
  } else if (out->exit_code != 0) {
    // Each stderr line's text before its first colon is taken as a module name. For example,
    // "docx: ModuleNotFoundError: No module named 'docx'" gives "docx", while lines without a
    // colon are skipped.
    const std::string err = common::lossy_utf8(out->stderr_data);
    std::vector<std::string> modules;
    size_t start = 0;
    while (start < err.size()) {
      size_t end = err.find('\n', start);
      if (end == std::string::npos) end = err.size();
      std::string_view line(err.data() + start, end - start);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      if (size_t colon = line.find(':'); colon != std::string_view::npos) {
        modules.emplace_back(line.substr(0, colon));
      }
      start = end + 1;
    }
    if (!modules.empty()) {
      std::string joined;
      for (const auto& m : modules) {
        if (!joined.empty()) joined += ", ";
        joined += m;
      }
      detail = "python-core missing required module(s): " + joined;
    } else {
      // No line had a colon, so the trimmed stderr is reported as it stands.
      detail = "python-core import probe failed: " + std::string(common::trim(err));
    }
  } else {
    const std::string stdout_text = common::lossy_utf8(out->stdout_data);
    bool sentinel = false;
    size_t start = 0;
    // The <= bound lets the last piece of output be checked even when it has no newline after it.
    // The scan stops at the first line that equals the sentinel once trimmed.
    while (start <= stdout_text.size() && !sentinel) {
      size_t end = stdout_text.find('\n', start);
      if (end == std::string::npos) end = stdout_text.size();
      if (common::trim(std::string_view(stdout_text).substr(start, end - start)) == kPythonReadySentinel) {
        sentinel = true;
      }
      start = end + 1;
    }
    if (!sentinel) detail = "python-core import probe succeeded but did not print readiness sentinel";
  }
  // Every failure detail is also logged, so both probes of python_pack_ready_detail can appear on
  // stderr.
  if (detail) log_line(*detail);
  return detail;
}

// Each real subfolder's bin is searched for python3, then python, then a versioned python3.*
// entry. The greatest path among the candidates found wins.
std::optional<fs::path> find_runtime_python_binary(const fs::path& python_dir) {
  std::vector<fs::path> candidates;
  std::error_code ec;
  fs::directory_iterator it(python_dir, ec);
  if (ec) return std::nullopt;
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    std::error_code type_ec;
    // A link to a folder is not a distribution of its own.
    if (!it->is_directory(type_ec) || it->is_symlink(type_ec)) continue;
    if (auto c = interpreter_in(it->path() / "bin", "python3", "python")) candidates.push_back(*c);
  }
  if (candidates.empty()) return std::nullopt;
  return *std::max_element(candidates.begin(), candidates.end(),
                           [](const fs::path& a, const fs::path& b) { return a.compare(b) < 0; });
}

std::optional<std::string> python_pack_ready_detail(const fs::path& pack_root) {
  const fs::path platform_dir = python_platform_dir(pack_root);
  const fs::path venv = platform_dir / "venv";
  const fs::path distributions = platform_dir / "python";

  // Every repair below writes only into folders reached from the pack root
  // through real folders, and never through a link that the pack holds.
  if (path_exists(venv)) {
    if (auto home = py::find_bundled_python_home(venv)) {
      // pyvenv.cfg's home points at the distribution's bin folder when there is one, otherwise at
      // the home folder itself.
      const fs::path target = path_exists(*home / "bin") ? *home / "bin" : *home;
      if (auto venv_folder = open_in_pack(pack_root, kPythonPlatformPart / "venv")) {
        if (venv_folder->kind_of("pyvenv.cfg") == common::EntryKind::None) {
          // Written relative to the venv when diff_paths gives a path, otherwise as the absolute
          // target.
          const std::string home_text = path_text(py::diff_paths(target, venv).value_or(target));
          (void)venv_folder->replace_file(
              "pyvenv.cfg", "home = " + home_text +
                                "\nimplementation = CPython\ninclude-system-site-packages = false\nrelocatable = true\n");
        } else {
          (void)py::update_pyvenv_home(*venv_folder, "pyvenv.cfg", venv, target, true);
        }
      }
    }
  }

  // A passing first probe ends the check here, so the link repairs below run only for a pack that
  // failed it.
  if (!resolved_python_pack_detail(pack_root)) return std::nullopt;

  if (auto folder = open_in_pack(pack_root, kPythonPlatformPart / "python")) symlink_repair::fix_absolute_symlinks(*folder);
  if (auto bin = open_in_pack(pack_root, kPythonPlatformPart / "venv" / "bin")) {
    if (auto c = find_runtime_python_binary(distributions)) {
      // The candidate must lie below the platform folder, meaning a non-empty relative path that
      // does not start with "..". Because venv/bin is two levels below that folder, "../.." is
      // prepended. For example, python/3.12/bin/python3 becomes the link target
      // ../../python/3.12/bin/python3.
      const fs::path rel = c->lexically_relative(platform_dir);
      const bool below = !rel.empty() && *rel.begin() != "..";
      if (below) {
        ensure_symlink(*bin, "python", fs::path("../..") / rel);
        // python3 and any versioned name such as python3.12 are linked to "python", so all of them
        // resolve through the one link set above.
        ensure_symlink(*bin, "python3", "python");
        const std::string name = c->filename().native();
        if (common::is_valid_utf8(name) && name.starts_with("python3.")) ensure_symlink(*bin, name, "python");
      }
    }
  }
  return resolved_python_pack_detail(pack_root);
}

// had_marker is read before any repair, so the marker is written below only when it was absent and
// the checks passed. Names other than the three known packs are judged by the marker alone.
bool is_pack_ready(const std::string& name, const fs::path& pack_root) {
  if (!path_exists(pack_root)) return false;
  const fs::path marker = pack_root / std::string(kExtractionMarker);
  const bool had_marker = path_exists(marker);
  if (name == "video-runtime") {
    if (video_pack_ready_detail(pack_root)) return false;
  } else if (name == "python-core") {
    if (python_pack_ready_detail(pack_root)) return false;
  } else if (name == "node-runtime") {
    auto n = resolve_node_runtime_root(pack_root);
    if (!n) return false;
    if (!node_runtime_ready(*n)) {
      // Repaired only when the Node folders are the pack's own, not links.
      if (auto bin = open_in_pack(pack_root, n->lexically_relative(pack_root) / "bin")) {
        symlink_repair::fix_absolute_symlinks(*bin);
        // Targets are relative to the bin folder, the same base the fstatat check resolves them
        // from.
        repair_node_bin_link(*bin, "npm", "../lib/node_modules/npm/bin/npm-cli.js");
        repair_node_bin_link(*bin, "npx", "../lib/node_modules/npm/bin/npx-cli.js");
        repair_node_bin_link(*bin, "corepack", "../lib/node_modules/corepack/dist/corepack.js");
      }
      if (!node_runtime_ready(*n)) return false;
    }
  } else {
    return had_marker;
  }
  // A link of that name (one that leads nowhere) is replaced, not followed.
  if (!had_marker) (void)extract_fs::write_marker(marker);
  return true;
}

// python-core and video-runtime give their specific detail directly and never write a marker.
// Every other name goes through is_pack_ready and gets one generic message when it fails.
std::optional<std::string> pack_ready_detail(const std::string& name, const fs::path& pack_root) {
  if (!path_exists(pack_root)) return "pack directory does not exist: " + path_text(pack_root);
  if (name == "python-core") return python_pack_ready_detail(pack_root);
  if (name == "video-runtime") return video_pack_ready_detail(pack_root);
  if (is_pack_ready(name, pack_root)) return std::nullopt;
  return "pack '" + name + "' failed its readiness check";
}

}  // namespace orvik_runtime::resources::readiness
