/*
 * Checks for the Node.js and Python runtimes, names the commands to run, and performs pip and npm
 * installs as child processes. node, npm and npx come from the bin folder of the Node runtime root
 * named by the environment. Python comes from ORVIK_PYTHON_BIN or a PATH search, and
 * ensure_runtime_for_command is checked before an npm command is built. Each install returns a
 * future. Input errors and empty inputs come back as ready futures, while run_install runs the
 * process on its own thread under dependency_install_timeout's limit. It turns a timeout, a start
 * failure, a non-zero exit or cut output into a prefixed message. npm options parse from JSON, in
 * either array or record form.
 */
#include "runtime/dependencies.h"

#include <unistd.h>

#include <algorithm>
#include <exception>
#include <iostream>

#include "common/child_env.h"
#include "common/env.h"
#include "common/file_read.h"
#include "common/json_reader.h"
#include "common/paths.h"
#include "common/text.h"
#include "common/utf8.h"
#include "resources/environment.h"
#include "runners/python/env.h"

namespace orvik_runtime::runtime {
namespace {

namespace env = common::env;
namespace jr = common::json_reader;
using resources::runtime::path_to_child_process_env;

constexpr const char* kNodeMissing = "Node.js runtime is not installed. Install it from Runtime settings first.";

template <class T>
std::future<Result<T>> ready(Result<T> value) {
  // Early failures and empty inputs get the same future type as a real install without starting a
  // thread.
  std::promise<Result<T>> p;
  p.set_value(std::move(value));
  return p.get_future();
}

// Runs the command on its own thread. The outcome: the prefix with the
// system's reason when it cannot start, with its standard error when it
// fails, else `on_success`.
template <class T>
std::future<Result<T>> run_install(common::ProcessSpec spec, std::string prefix, T on_success) {
  // The limit is read once, on the caller's thread, and captured, so the timeout message names the
  // same value that was applied.
  const std::chrono::seconds limit = dependency_install_timeout();
  spec.timeout = limit;
  return std::async(std::launch::async, [spec = std::move(spec), prefix = std::move(prefix), on_success,
                                         limit]() -> Result<T> {
    try {
      auto out = common::run_process(spec);
      // A timeout is checked first, so a stopped install reports the limit rather than its exit
      // code or standard error.
      if (out && out->timed_out) return fail(prefix + install_timeout_reason(limit));
      if (!out) {
        // run_process's own start prefix is cut so the reason reads once. Example: "failed to
        // start python3: No such file or directory" becomes "pip install failed: No such file or
        // directory".
        const std::string start_prefix = "failed to start " + spec.argv[0] + ": ";
        std::string reason = out.error();
        if (reason.starts_with(start_prefix)) reason = reason.substr(start_prefix.size());
        return fail(prefix + reason);
      }
      const std::string cut = out->output_cut ? output_cut_note() : std::string();
      if (out->exit_code != 0) {
        return fail(prefix + std::string(common::trim(common::lossy_utf8(out->stderr_data))) + cut);
      }
      // A success has no note of its own: the worker's log tells it.
      if (!cut.empty()) std::cerr << "[skills] " << spec.argv[0] << " succeeded" << cut << "\n";
      return on_success;
    } catch (const std::exception& e) {
      return fail(e.what());
    }
  });
}

std::vector<std::string> npm_flags(const NpmInstallOptions& o, bool packages) {
  std::vector<std::string> args = {"install", "--no-audit", "--no-fund"};
  // --no-save is added only for package installs; a whole-project install never gets it.
  if (packages && o.no_save) args.push_back("--no-save");
  if (o.save_exact) args.push_back("--save-exact");
  if (o.ignore_scripts) args.push_back("--ignore-scripts");
  if (o.legacy_peer_deps) args.push_back("--legacy-peer-deps");
  if (o.omit_dev) args.push_back("--omit=dev");
  return args;
}

// The command word: trimmed, after the last '/' or '\', lower case, without
// a final .exe/.cmd/.bat.
std::string command_word(std::string_view command) {
  // Example: "  C:\Tools\NPM.CMD " becomes "NPM.CMD", then "npm.cmd", then "npm". At most one
  // extension is cut, and each is four characters long, hence the resize by 4.
  std::string_view t = common::trim(command);
  size_t slash = t.find_last_of("/\\");
  if (slash != std::string_view::npos) t = t.substr(slash + 1);
  std::string word = common::ascii_lower(common::trim(t));
  for (const char* ext : {".exe", ".cmd", ".bat"}) {
    if (word.ends_with(ext)) {
      word.resize(word.size() - 4);
      break;
    }
  }
  return word;
}

Result<std::string> bundled_tool(std::optional<fs::path> path, const char* not_configured, const char* not_found) {
  if (!path) return fail(not_configured);
  std::error_code ec;
  // Existence is checked with links followed. The path is then converted to its child-environment
  // form.
  if (!fs::exists(*path, ec)) return fail(not_found);
  return path_to_child_process_env(*path);
}

std::optional<fs::path> bundled(const char* tool) {
  auto root = resources::runtime::node_runtime_root_from_env();
  if (!root) return std::nullopt;
  // No existence check is made here; bundled_tool and bundled_node_toolchain_ready check it.
  return *root / "bin" / tool;
}

Result<common::ProcessSpec> npm_command(const fs::path& project, std::vector<std::string> args) {
  // The runtime check comes first, so a missing Node runtime reports kNodeMissing before the path
  // errors. The bundled bin folder is put ahead on the child's PATH.
  if (auto ok = ensure_runtime_for_command("npm"); !ok) return fail(ok.error());
  auto npm = get_runtime_command("npm");
  if (!npm) return fail(npm.error());
  common::ProcessSpec spec;
  spec.argv.push_back(*npm);
  spec.argv.insert(spec.argv.end(), args.begin(), args.end());
  spec.cwd = project;
  apply_node_runtime_env(spec);
  return spec;
}

}  // namespace

std::chrono::seconds dependency_install_timeout() {
  // A year at most: any longer is the same as no limit, and stays far from
  // overflowing a time point.
  constexpr uint64_t kMaxSeconds = 366ull * 24 * 3600;
  auto value = env::get("ORVIK_DEPENDENCY_INSTALL_TIMEOUT_S");
  if (!value) return kDefaultDependencyInstallTimeout;
  const std::string_view text = common::trim(*value);
  // Twelve digits at most cannot overflow uint64_t. Trace: " 600 " gives 600 s. "0", "-5", "1e3"
  // or a 13-character value give the default. "99999999999" is clamped to 31,622,400 s, that is
  // 366 days.
  if (text.empty() || text.size() > 12) return kDefaultDependencyInstallTimeout;
  uint64_t seconds = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return kDefaultDependencyInstallTimeout;
    seconds = seconds * 10 + static_cast<uint64_t>(c - '0');
  }
  if (seconds == 0) return kDefaultDependencyInstallTimeout;
  return std::chrono::seconds(std::min(seconds, kMaxSeconds));
}

std::string install_timeout_reason(std::chrono::seconds limit) {
  const auto n = limit.count();
  // Example: a limit of 1 gives "1 second"; any other count uses "seconds".
  return "did not finish within " + std::to_string(n) + (n == 1 ? " second" : " seconds") +
         " and was stopped (ORVIK_DEPENDENCY_INSTALL_TIMEOUT_S)";
}

std::string output_cut_note() {
  const auto ms = common::kOutputGraceAfterExit.count();
  // Example: 1000 ms gives "1 second", 2000 ms gives "2 seconds", and 1500 ms gives "1500 ms".
  const std::string grace = ms % 1000 == 0 ? std::to_string(ms / 1000) + (ms == 1000 ? " second" : " seconds")
                                           : std::to_string(ms) + " ms";
  return " (output cut " + grace + " after the install ended: a process it started still held it open)";
}

jr::Read<NpmInstallOptions> read_npm_install_options(const jr::Value& v) {
  NpmInstallOptions o;
  // The array form is positional, in the order noSave, saveExact, ignoreScripts, legacyPeerDeps,
  // omitDev. More than five items are refused. Missing items keep a default NpmInstallOptions's
  // values, not the record form's defaults. For example, [false] sets only no_save.
  if (v.kind() == jr::Kind::Array) {
    auto items = v.as_list();
    if (!items) return std::unexpected(items.error());
    if (items->size() > 5) {
      return std::unexpected(v.error_here("invalid length " + std::to_string(items->size()) +
                                          ", expected fewer elements in array"));
    }
    bool* fields[] = {&o.no_save, &o.save_exact, &o.ignore_scripts, &o.legacy_peer_deps, &o.omit_dev};
    for (size_t i = 0; i < items->size(); ++i) {
      auto b = (*items)[i].as_bool();
      if (!b) return std::unexpected(b.error());
      *fields[i] = *b;
    }
    return o;
  }
  std::optional<bool> no_save, save_exact, ignore_scripts, legacy, omit_dev;
  // In the record form a missing key takes its default: noSave and ignoreScripts true, the other
  // three false.
  auto read = jr::RecordReader(v, "struct NpmInstallOptions")
                  .optional("noSave", jr::into(no_save))
                  .optional("saveExact", jr::into(save_exact))
                  .optional("ignoreScripts", jr::into(ignore_scripts))
                  .optional("legacyPeerDeps", jr::into(legacy))
                  .optional("omitDev", jr::into(omit_dev))
                  .read();
  if (!read) return std::unexpected(read.error());
  o.no_save = no_save.value_or(true);
  o.save_exact = save_exact.value_or(false);
  o.ignore_scripts = ignore_scripts.value_or(true);
  o.legacy_peer_deps = legacy.value_or(false);
  o.omit_dev = omit_dev.value_or(false);
  return o;
}

Result<NpmInstallOptions> parse_npm_install_options(std::string_view json_text) {
  auto doc = jr::Document::parse(json_text);
  if (!doc) return fail(doc.error().text());
  auto options = read_npm_install_options(doc->root());
  if (!options) return fail(options.error().text());
  return *options;
}

std::vector<std::string> normalize_packages(const std::vector<std::string>& packages) {
  std::vector<std::string> out;
  for (const auto& p : packages) {
    std::string_view t = common::trim(p);
    // Only whitespace-only entries are dropped; duplicates are kept and counted.
    if (!t.empty()) out.emplace_back(t);
  }
  return out;
}

Result<size_t> count_requirements_in_file(const fs::path& file) {
  // The error names the file and the read's own error text.
  auto text = common::read_bounded_file(file, kMaxRequirementsFileBytes);
  if (!text) return fail("Failed to read requirements file: " + common::path_text(file) + ": " + text.error().text());
  return count_requirements(*text);
}

size_t count_requirements(std::string_view text) {
  size_t count = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    // A line counts when its trimmed form is non-empty and does not start with '#'. "flask\n#
    // c\n\n-r more.txt\n" counts 2, and the -r line counts as one.
    std::string_view line = common::trim(text.substr(start, end - start));
    if (!line.empty() && line.front() != '#') ++count;
    start = end + 1;
  }
  return count;
}

void apply_venv_env(common::ProcessSpec& command) {
  runners::python::apply_managed_python_cache_env(command);
  // VIRTUAL_ENV is set whenever the variable exists, even when it is empty or lacks bin/. bin/
  // goes ahead on PATH only when it exists.
  if (auto venv = env::get_utf8("ORVIK_PYTHON_VENV")) {
    std::error_code ec;
    const fs::path bin = fs::path(*venv) / "bin";
    if (!venv->empty() && fs::exists(bin, ec)) resources::runtime::prepend_path_std(command, bin);
    common::child_env::set(command, "VIRTUAL_ENV", *venv);
  }
}

void apply_node_runtime_env(common::ProcessSpec& command) {
  if (auto bin = resources::runtime::node_runtime_bin_dir_from_env()) {
    resources::runtime::prepend_path_std(command, *bin);
  }
}

std::optional<std::string> find_command(const std::string& name) {
  auto path = env::get_utf8("PATH");
  // A name holding '/' is not searched, and nothing is found without PATH.
  if (!path || name.empty() || name.find('/') != std::string::npos) return std::nullopt;
  size_t start = 0;
  // The <= bound lets the text after the last ':' be read; the step past the end then stops the
  // loop. Empty entries are skipped rather than meaning the current folder.
  while (start <= path->size()) {
    size_t end = path->find(':', start);
    if (end == std::string::npos) end = path->size();
    const std::string dir = path->substr(start, end - start);
    start = end + 1;
    if (dir.empty()) continue;
    const fs::path candidate = fs::path(dir) / name;
    std::error_code ec;
    // The first regular file that the access() call reports executable wins, with links followed.
    if (fs::is_regular_file(candidate, ec) && ::access(candidate.c_str(), X_OK) == 0) {
      return path_to_child_process_env(candidate);
    }
  }
  return std::nullopt;
}

std::optional<std::string> get_version(const std::string& command) {
  common::ProcessSpec spec;
  spec.argv = {command, "--version"};
  auto out = common::run_process(spec);
  // A start failure or non-zero exit answers nothing; otherwise standard output is decoded lossily
  // and trimmed.
  if (!out || out->exit_code != 0) return std::nullopt;
  return std::string(common::trim(common::lossy_utf8(out->stdout_data)));
}

Result<std::string> resolve_python_command() {
  if (auto bin = env::get_utf8("ORVIK_PYTHON_BIN"); bin && runners::python::valid_python_bin_path(*bin)) {
    return *bin;
  }
  for (const char* word : {"python3", "python"}) {
    // The bare word is returned, not the path find_command found.
    if (find_command(word)) return std::string(word);
  }
  return fail("Python runtime is not installed. Install Python first.");
}

bool is_node_family_command(std::string_view command) {
  const std::string word = command_word(command);
  for (const char* w : {"node", "nodejs", "npm", "npx", "pnpm", "yarn"}) {
    if (word == w) return true;
  }
  return false;
}

Result<void> ensure_runtime_for_command(std::string_view command) {
  const std::string text = common::ascii_lower(common::trim(command));
  if (text.empty()) return {};
  // Node-family words are matched by last name, so "/usr/bin/npm" is checked. The Python words
  // must be the whole lowercased text, so "/usr/bin/python3" is not checked.
  if (is_node_family_command(text) && !check_runtime(RuntimeKind::Node).available) return fail(kNodeMissing);
  if (text == "pip" || text == "pip3" || text == "python" || text == "python3") {
    if (auto py = resolve_python_command(); !py) return fail(py.error());
  }
  return {};
}

Result<std::string> get_runtime_command(std::string_view command) {
  const std::string word = command_word(command);
  if (word == "node" || word == "nodejs") {
    return bundled_tool(get_bundled_node_path(),
                        "Bundled Node.js runtime path is not configured. Install Node.js runtime first.",
                        "Bundled Node.js runtime was not found. Install Node.js runtime first.");
  }
  if (word == "npx") {
    return bundled_tool(get_bundled_npx_path(),
                        "Bundled npx runtime path is not configured. Install Node.js runtime first.",
                        "Bundled npx runtime was not found. Install Node.js runtime first.");
  }
  if (word == "npm") {
    return bundled_tool(get_bundled_npm_path(),
                        "Bundled npm runtime path is not configured. Install Node.js runtime first.",
                        "Bundled npm runtime was not found. Install Node.js runtime first.");
  }
  // Any other command is returned trimmed, unchanged.
  return std::string(common::trim(command));
}

std::optional<fs::path> get_bundled_node_path() { return bundled("node"); }
std::optional<fs::path> get_bundled_npm_path() { return bundled("npm"); }
std::optional<fs::path> get_bundled_npx_path() { return bundled("npx"); }

bool bundled_node_toolchain_ready() {
  // All three tools must exist for the bundled toolchain to count.
  for (auto path : {get_bundled_node_path(), get_bundled_npm_path(), get_bundled_npx_path()}) {
    std::error_code ec;
    if (!path || !fs::exists(*path, ec)) return false;
  }
  return true;
}

RuntimeStatus check_runtime(RuntimeKind kind) {
  RuntimeStatus status;
  status.runtime = kind;
  // Only the bundled toolchain counts for Node; PATH is never searched.
  if (kind == RuntimeKind::Node) {
    if (bundled_node_toolchain_ready()) {
      const std::string node = path_to_child_process_env(*get_bundled_node_path());
      status.version = get_version(node);
      status.path = node;
      status.available = true;
      status.bundled = true;
    }
    return status;
  }
  // A valid ORVIK_PYTHON_BIN marks Python as bundled. A PATH match, python3 first, leaves bundled
  // false. get_version runs the found binary.
  if (auto bin = env::get_utf8("ORVIK_PYTHON_BIN"); bin && runners::python::valid_python_bin_path(*bin)) {
    status.version = get_version(*bin);
    status.path = *bin;
    status.available = true;
    status.bundled = true;
    return status;
  }
  for (const char* word : {"python3", "python"}) {
    if (auto path = find_command(word)) {
      status.version = get_version(*path);
      status.path = *path;
      status.available = true;
      return status;
    }
  }
  return status;
}

std::future<Result<size_t>> install_pip_packages(const std::vector<std::string>& packages) {
  auto list = normalize_packages(packages);
  // Example: {"  requests ", ""} becomes {"requests"}, so success reports 1.
  if (list.empty()) return ready<size_t>(size_t{0});
  auto python = resolve_python_command();
  if (!python) return ready<size_t>(fail(python.error()));
  common::ProcessSpec spec;
  // "--" ends the options: a package name that looks like one ("--target=...",
  // "--index-url=...") stays a requirement that pip refuses.
  spec.argv = {*python, "-B", "-m", "pip", "install", "--no-compile", "--quiet", "--"};
  spec.argv.insert(spec.argv.end(), list.begin(), list.end());
  apply_venv_env(spec);
  return run_install<size_t>(std::move(spec), "pip install failed: ", list.size());
}

std::future<Result<size_t>> install_pip_requirements_file(const fs::path& file) {
  // The count is taken before pip runs and is what success reports. A file with no counted lines
  // returns 0 without starting pip.
  auto counted = count_requirements_in_file(file);
  if (!counted) return ready<size_t>(fail(counted.error()));
  const size_t count = *counted;
  if (count == 0) return ready<size_t>(size_t{0});
  auto python = resolve_python_command();
  if (!python) return ready<size_t>(fail(python.error()));
  common::ProcessSpec spec;
  spec.argv = {*python, "-B", "-m", "pip", "install", "--no-compile", "-r", file.string(), "--quiet"};
  apply_venv_env(spec);
  return run_install<size_t>(std::move(spec), "pip install failed: ", count);
}

std::future<Result<void>> install_npm_project(const fs::path& project, const NpmInstallOptions& options) {
  auto spec = npm_command(project, npm_flags(options, false));
  if (!spec) return ready<void>(fail(spec.error()));
  // The install reports a dummy int. A second thread waits on it only to drop that value, so two
  // threads live for the length of the install.
  auto counted = run_install<int>(std::move(*spec), "npm install failed: ", 0);
  return std::async(std::launch::async, [f = std::move(counted)]() mutable -> Result<void> {
    auto r = f.get();
    if (!r) return fail(r.error());
    return {};
  });
}

std::future<Result<size_t>> install_npm_packages(const fs::path& project, const std::vector<std::string>& packages,
                                                 const NpmInstallOptions& options) {
  auto list = normalize_packages(packages);
  if (list.empty()) return ready<size_t>(size_t{0});
  auto args = npm_flags(options, true);
  // "--" ends the options, so that no package name can undo one of them
  // ("--ignore-scripts=false") or add its own.
  args.push_back("--");
  args.insert(args.end(), list.begin(), list.end());
  auto spec = npm_command(project, std::move(args));
  if (!spec) return ready<size_t>(fail(spec.error()));
  // Success reports the number of normalized package names.
  return run_install<size_t>(std::move(*spec), "npm install failed: ", list.size());
}

}  // namespace orvik_runtime::runtime
