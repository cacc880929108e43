/*
 * Points the worker's own environment at the installed runtime packs, so that every child it
 * starts inherits them. apply_pack_env resolves each pack's payload through the readiness checks,
 * sets the variables for what it finds, and otherwise keeps an earlier value only while it still
 * checks out, removing the rest. apply_python_overlay_env rebuilds PYTHONPATH, PIP_TARGET and
 * PIP_CONSTRAINT, remembering under a mutex the constraint value it set itself. For a headless
 * start, load_cached_packs reads the recorded state and feeds apply_pack_env. The resource-file
 * lookup and the PATH helpers read the environment but never change it.
 */
#include "resources/environment.h"

#include <cstdio>
#include <mutex>

#include "common/child_env.h"
#include "common/env.h"
#include "common/paths.h"
#include "common/text.h"
#include "common/utf8.h"
#include "config/config_dir.h"
#include "platform/app_launch.h"
#include "platform/user_dirs.h"
#include "resources/config.h"
#include "resources/readiness.h"
#include "resources/storage.h"
#include "runners/python/env.h"

namespace orvik_runtime::resources::runtime {
namespace {

namespace env = common::env;
namespace py = runners::python;
namespace rd = readiness;
using common::is_file;
using common::path_exists;

// The development layout's desktop-shell project folder, searched last for
// resource files when the worker runs from a source checkout.
constexpr const char* kDesktopProjectFolder = "desktop";

// The PIP_CONSTRAINT value this worker set itself, so that it can take back
// its own value without touching one the user set.
std::mutex last_set_constraint_mutex;
// Holds the exact file URL last written to PIP_CONSTRAINT, empty when none; read and changed only
// under last_set_constraint_mutex.
std::optional<std::string> last_set_constraint;

// Builds the whole line with its prefix and newline first, then hands it to stderr in a single
// fwrite.
void log_line(const std::string& text) {
  std::string line = "[resource-packs] " + text + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
}

void set_path_var(const char* name, const fs::path& p) { env::set(name, path_to_child_process_env(p)); }

// True when `path` lies in `folder`, compared component by component.
bool lies_in(const fs::path& path, const fs::path& folder) {
  // Steps through both paths together, comparing whole components rather than text prefixes:
  // /a/b/c lies in /a/b, but /a/bc does not, and a path lies in itself.
  auto p = path.begin();
  for (auto f = folder.begin(); f != folder.end(); ++f, ++p) {
    if (f->empty()) continue;  // trailing separator of `folder`
    if (p == path.end() || *p != *f) return false;
  }
  return true;
}

// "file://" and the absolute path, percent-encoded as a URL path.
std::optional<std::string> file_url(const fs::path& path) {
  // A relative path gives no URL, so the caller leaves PIP_CONSTRAINT to its fallback handling.
  if (!path.is_absolute()) return std::nullopt;
  static const char* hex = "0123456789ABCDEF";
  std::string out = "file://";
  for (unsigned char c : path.native()) {
    const bool plain = c > 0x20 && c < 0x7F && c != '"' && c != '#' && c != '<' && c != '>' && c != '?' &&
                       c != '`' && c != '{' && c != '}' && c != '%';
    if (plain) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 0xF];
    }
  }
  return out;
}

// Renders an optional path for the log as None or Some("...") with quotes and backslashes escaped.
std::string debug_form(const std::optional<fs::path>& p) {
  if (!p) return "None";
  std::string quoted;
  for (char c : path_to_child_process_env(*p)) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return "Some(\"" + quoted + "\")";
}

}  // namespace

std::optional<fs::path> env_path_raw(const std::string& name) {
  auto value = env::get_utf8(name);
  // Unset, non-UTF-8 or all-blank values count as absent; the path is built from the trimmed text.
  if (!value || common::is_blank(*value)) return std::nullopt;
  return fs::path(std::string(common::trim(*value)));
}

std::optional<fs::path> env_path(const std::string& name) {
  auto p = env_path_raw(name);
  if (p && path_exists(*p)) return p;
  return std::nullopt;
}

std::string path_to_child_process_env(const fs::path& path) { return common::path_text(path); }

bool existing_python_env_valid() {
  auto bin = env_path("ORVIK_PYTHON_BIN");
  // Checks the existing variables: the interpreter must exist and pass the runner's check, and an
  // unset or blank ORVIK_PYTHON_VENV is accepted as it stands.
  if (!bin || !py::valid_python_bin_path(*bin)) return false;
  auto venv = env::get_utf8("ORVIK_PYTHON_VENV");
  if (!venv || common::is_blank(*venv)) return true;
  std::error_code ec;
  // A set venv must be a folder; an error while checking counts as invalid.
  return fs::is_directory(fs::path(std::string(common::trim(*venv))), ec);
}

bool existing_node_env_valid() {
  auto root = env_path("ORVIK_NODE_RUNTIME_ROOT");
  // The root counts only when bin/node exists below it.
  return root && path_exists(*root / "bin" / "node");
}

bool existing_agent_browser_home_env_valid() {
  auto home = env_path_raw("AGENT_BROWSER_HOME");
  return home && is_file(*home / "package.json");
}

std::optional<fs::path> video_home_from_env() {
  auto home = env_path_raw("ORVIK_VIDEO_HOME");
  if (home && rd::resolve_orvik_video_entry(*home)) return home;
  return std::nullopt;
}

void apply_python_overlay_env(const std::optional<fs::path>& venv) {
  const std::optional<fs::path> managed = py::managed_python_dir();
  const std::optional<fs::path> overlay = venv ? py::python_overlay_dir(*venv) : std::nullopt;

  // PYTHONPATH: drop entries inside the managed folder (an older overlay),
  // keep foreign ones in order, put the current overlay first.
  std::vector<std::string> entries;
  if (auto current = env::get_utf8("PYTHONPATH")) {
    size_t start = 0;
    // Using <= yields an empty last piece after a trailing ':', which the blank check drops; kept
    // entries stay untrimmed. With the managed folder /m, "/m/old:/x:" becomes "/x".
    while (start <= current->size()) {
      size_t end = current->find(':', start);
      if (end == std::string::npos) end = current->size();
      std::string entry = current->substr(start, end - start);
      std::string_view trimmed = common::trim(entry);
      if (!trimmed.empty() && !(managed && lies_in(fs::path(std::string(trimmed)), *managed))) {
        entries.push_back(entry);
      }
      start = end + 1;
    }
  }
  bool joinable = true;
  if (overlay) {
    std::string text = path_to_child_process_env(*overlay);
    // An overlay whose text holds ':' cannot be joined into the list, so PYTHONPATH is then left
    // exactly as it was, neither set nor removed.
    joinable = text.find(':') == std::string::npos;
    entries.insert(entries.begin(), text);
  }
  if (entries.empty()) {
    env::unset("PYTHONPATH");
  } else if (joinable) {
    std::string joined;
    for (size_t i = 0; i < entries.size(); ++i) {
      if (i) joined += ':';
      joined += entries[i];
    }
    env::set("PYTHONPATH", joined);
  }

  if (overlay) {
    set_path_var("PIP_TARGET", *overlay);
  } else if (auto target = env::get_utf8("PIP_TARGET");
             target && managed && lies_in(fs::path(std::string(common::trim(*target))), *managed)) {
    env::unset("PIP_TARGET");
  }

  std::lock_guard lock(last_set_constraint_mutex);
  if (venv) {
    // With a constraints file given as an absolute path, the worker sets and remembers its URL and
    // stops here.
    if (auto file = py::python_constraints_file(*venv)) {
      if (auto url = file_url(*file)) {
        env::set("PIP_CONSTRAINT", *url);
        last_set_constraint = *url;
        return;
      }
    }
  }
  // Read without UTF-8 conversion so that the comparison with the remembered value is exact.
  auto current = env::get("PIP_CONSTRAINT");
  if (current && last_set_constraint && *current == *last_set_constraint) {
    env::unset("PIP_CONSTRAINT");
    last_set_constraint.reset();
  } else if (!env_path("PIP_CONSTRAINT")) {
    env::unset("PIP_CONSTRAINT");
    last_set_constraint.reset();
  }
}

void apply_pack_env(const ResourcePackPaths& paths) {
  // Python.
  bool python_set = false;
  if (paths.python_root) {
    if (auto found = rd::resolve_python_from_root(*paths.python_root)) {
      set_path_var("ORVIK_PYTHON_BIN", found->interpreter);
      set_path_var("ORVIK_PYTHON_VENV", found->venv);
      apply_python_overlay_env(found->venv);
      python_set = true;
    } else {
      log_line("Python root exists at " + path_to_child_process_env(*paths.python_root) +
               " but binary not found");
    }
  }
  // When the pack gave no Python, earlier variables survive only if they still validate; otherwise
  // both are removed, together with the overlay variables.
  if (!python_set && !existing_python_env_valid()) {
    env::unset("ORVIK_PYTHON_BIN");
    env::unset("ORVIK_PYTHON_VENV");
    apply_python_overlay_env(std::nullopt);
  }

  // Removed on every call; nothing here sets it.
  env::unset("ORVIK_PLAYWRIGHT_BROWSERS_PATH");

  // Node.
  auto keep_or_remove_browser_bin = [] {
    auto bin = env_path("ORVIK_AGENT_BROWSER_BIN");
    if (!bin || !is_file(*bin)) env::unset("ORVIK_AGENT_BROWSER_BIN");
  };
  auto keep_or_remove_browser_home = [] {
    if (!existing_agent_browser_home_env_valid()) env::unset("AGENT_BROWSER_HOME");
  };
  std::optional<fs::path> node_root;
  if (paths.node_root) {
    node_root = rd::resolve_node_runtime_root(*paths.node_root);
    if (!node_root) {
      log_line("Node root exists at " + path_to_child_process_env(*paths.node_root) +
               " but runtime path not found");
    }
  }
  // A resolved Node root sets the agent-browser variables from inside it; each one it lacks falls
  // back to keeping a still-valid earlier value.
  if (node_root) {
    set_path_var("ORVIK_NODE_RUNTIME_ROOT", *node_root);
    if (auto bin = rd::resolve_agent_browser_binary_from_runtime_root(*node_root)) {
      set_path_var("ORVIK_AGENT_BROWSER_BIN", *bin);
    } else {
      keep_or_remove_browser_bin();
    }
    if (auto home = rd::resolve_agent_browser_home_from_runtime_root(*node_root)) {
      set_path_var("AGENT_BROWSER_HOME", *home);
    } else {
      keep_or_remove_browser_home();
    }
  } else {
    if (!existing_node_env_valid()) env::unset("ORVIK_NODE_RUNTIME_ROOT");
    keep_or_remove_browser_bin();
    keep_or_remove_browser_home();
  }

  // Video: all four variables or none from this pack.
  if (paths.video_root) {
    auto w = rd::resolve_video_runtime_root(*paths.video_root);
    if (!w) {
      log_line("video-runtime root exists at " + path_to_child_process_env(*paths.video_root) +
               " but payload not found");
    } else {
      auto entry = rd::resolve_orvik_video_entry(*w);
      auto ffmpeg = rd::resolve_video_ffmpeg(*w);
      auto ffprobe = rd::resolve_video_ffprobe(*w);
      // All four variables are set together, and the early return skips the cleanup below; a
      // partial payload is only logged.
      if (entry && ffmpeg && ffprobe) {
        set_path_var("ORVIK_VIDEO_HOME", *w);
        set_path_var("ORVIK_VIDEO_ENTRY", *entry);
        set_path_var("HYPERFRAMES_FFMPEG_PATH", *ffmpeg);
        set_path_var("HYPERFRAMES_FFPROBE_PATH", *ffprobe);
        return;
      }
      auto word = [](bool b) { return std::string(b ? "true" : "false"); };
      log_line("video-runtime payload at " + path_to_child_process_env(*w) + " is incomplete (entry: " +
               word(entry.has_value()) + ", ffmpeg: " + word(ffmpeg.has_value()) +
               ", ffprobe: " + word(ffprobe.has_value()) + ")");
    }
  }
  // The home and entry are kept or removed as a pair, depending on whether the current home's
  // entry resolves; the two tool paths are each kept while they exist.
  if (!video_home_from_env()) {
    env::unset("ORVIK_VIDEO_HOME");
    env::unset("ORVIK_VIDEO_ENTRY");
  }
  if (!env_path("HYPERFRAMES_FFMPEG_PATH")) env::unset("HYPERFRAMES_FFMPEG_PATH");
  if (!env_path("HYPERFRAMES_FFPROBE_PATH")) env::unset("HYPERFRAMES_FFPROBE_PATH");
}

std::optional<ResourcePackPaths> load_cached_packs(const fs::path& resource_dir) {
  auto state = storage::load_state(resource_dir);
  if (!state) return std::nullopt;
  if (state->platform != config::platform_id()) return std::nullopt;
  ResourcePackPaths paths;
  paths.resource_version = state->version;
  // Pack names other than these three are ignored, and a recorded version whose folder is missing
  // is skipped.
  for (const auto& [name, entry] : state->packs) {
    const fs::path root = storage::pack_root(resource_dir, name, entry.version);
    if (!path_exists(root)) continue;
    if (name == "python-core") {
      paths.python_root = root;
    } else if (name == "node-runtime") {
      paths.node_root = root;
    } else if (name == "video-runtime") {
      paths.video_root = root;
    }
  }
  // An invalid Node or video pack is merely dropped, but an invalid Python pack rejects the whole
  // state; that log shows node_root after its possible reset.
  if (paths.node_root && !rd::is_pack_ready("node-runtime", *paths.node_root)) {
    log_line("Ignoring invalid cached node-runtime pack at " + path_to_child_process_env(*paths.node_root));
    paths.node_root.reset();
  }
  if (paths.video_root && !rd::is_pack_ready("video-runtime", *paths.video_root)) {
    log_line("Ignoring invalid cached video-runtime pack at " + path_to_child_process_env(*paths.video_root));
    paths.video_root.reset();
  }
  if (paths.python_root && !rd::is_pack_ready("python-core", *paths.python_root)) {
    log_line("Cached packs validation failed (python_root: " + debug_form(paths.python_root) +
             ", node_root: " + debug_form(paths.node_root) + ")");
    return std::nullopt;
  }
  // A video pack alone is not enough to return anything.
  if (!paths.python_root && !paths.node_root) return std::nullopt;
  return paths;
}

std::optional<fs::path> headless_resource_base_dir() {
  auto value = env::get("ORVIK_RESOURCE_BASE_DIR");
  // The raw value is taken untrimmed; only an empty one falls through to the default folder.
  if (value && !value->empty()) return fs::path(*value);
  auto support = platform::app_support_dir();
  if (!support) return std::nullopt;
  return *support / std::string(orvik_runtime::config::kAppFolderName) / "resources";
}

void apply_headless_resource_env() {
  auto dir = headless_resource_base_dir();
  if (!dir) return;
  if (auto packs = load_cached_packs(*dir)) {
    apply_pack_env(*packs);
  } else if (!env::get("ORVIK_PYTHON_BIN")) {
    log_line(
        "no installed packs found; python/PDF-OCR and browser tools are unavailable in headless mode "
        "(run `orvik packs install`)");
  }
}

void push_candidate(std::vector<fs::path>& candidates, fs::path candidate) {
  // Linear scan with path equality, which compares components and does not resolve them, keeps the
  // first occurrence and its place in the order.
  for (const auto& c : candidates) {
    if (c == candidate) return;
  }
  candidates.push_back(std::move(candidate));
}

std::vector<fs::path> resource_file_candidates(const fs::path& relative) {
  std::vector<fs::path> out;
  if (auto d = env::get_utf8("ORVIK_RESOURCE_DIR")) {
    push_candidate(out, fs::path(*d) / relative);
    push_candidate(out, fs::path(*d) / "resources" / relative);
  }
  // With the executable at /app/Contents/MacOS/orvik, candidates include /app/Contents/MacOS/rel
  // and /app/Contents/Resources/rel.
  if (auto exe = platform::current_executable(); exe && exe->has_parent_path()) {
    const fs::path e = exe->parent_path();
    push_candidate(out, e / relative);
    push_candidate(out, e / "resources" / relative);
    // The inequality guards a root folder, whose parent is itself.
    if (e.has_parent_path() && e.parent_path() != e) {
      push_candidate(out, e.parent_path() / "Resources" / relative);
      push_candidate(out, e.parent_path() / "resources" / relative);
    }
  }
  std::error_code ec;
  const fs::path cwd = fs::current_path(ec);
  if (!ec) {
    push_candidate(out, cwd / "resources" / relative);
    push_candidate(out, cwd / kDesktopProjectFolder / "resources" / relative);
  }
  return out;
}

std::optional<fs::path> resolve_resource_file_path(const fs::path& relative) {
  // The list is rebuilt on each call; the first candidate whose status is obtained without an
  // error wins, otherwise there is no result.
  for (const auto& c : resource_file_candidates(relative)) {
    std::error_code ec;
    (void)fs::status(c, ec);
    if (!ec) return c;
  }
  return std::nullopt;
}

std::string prepend_path_value(const fs::path& folder, const std::optional<std::string>& current) {
  std::string text = path_to_child_process_env(folder);
  // A blank or unset PATH gives the folder alone, with no trailing ':'; "/n/bin" before "/usr/bin"
  // gives "/n/bin:/usr/bin".
  if (current && !common::is_blank(*current)) return text + ":" + *current;
  return text;
}

void prepend_path_std(common::ProcessSpec& command, const fs::path& folder) {
  // Only the command's own environment is changed; the worker's PATH is read, not modified.
  common::child_env::set(command, "PATH", prepend_path_value(folder, env::get_utf8("PATH")));
}

std::optional<fs::path> node_runtime_root_from_env() {
  auto value = env::get_utf8("ORVIK_NODE_RUNTIME_ROOT");
  if (!value) return std::nullopt;
  // Unlike env_path, the value is not trimmed, and only an empty or non-existent path is rejected.
  fs::path root(*value);
  if (root.empty() || !path_exists(root)) return std::nullopt;
  return root;
}

std::optional<fs::path> node_runtime_bin_dir_from_env() {
  auto root = node_runtime_root_from_env();
  if (!root) return std::nullopt;
  fs::path bin = *root / "bin";
  if (path_exists(bin)) return bin;
  return std::nullopt;
}

install::PackChecks runtime_pack_checks() {
  install::PackChecks checks;
  // Each check forwards to the readiness module, and apply_env to apply_pack_env, so installs and
  // headless starts share one set of rules.
  checks.is_ready = [](const std::string& name, const fs::path& folder) {
    return rd::is_pack_ready(name, folder);
  };
  checks.ready_detail = [](const std::string& name, const fs::path& folder) {
    return rd::pack_ready_detail(name, folder);
  };
  checks.apply_env = [](const ResourcePackPaths& paths) { apply_pack_env(paths); };
  return checks;
}

void use_runtime_pack_checks() { install::set_default_pack_checks(runtime_pack_checks()); }

}  // namespace orvik_runtime::resources::runtime
