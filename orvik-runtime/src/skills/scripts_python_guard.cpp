/*
 * Decides whether a skill's pip installs must avoid native code, and runs the guarded install when
 * they must. requires_pure_python_runtime_install_guard reads two environment variables, then asks
 * the code-signing tool twice about the resolved interpreter. install_pure_python_with_pip counts
 * the requirements on the calling thread and runs run_pure_python_install on its own thread. That
 * install is a fixed sequence: a pip download of binary wheels into a fresh temporary folder,
 * collect_non_pure_wheels over that folder, then an offline pip install from it. Once the folder
 * has been created, every exit removes it, and pip_install_failure turns a failed run's standard
 * error into the returned text.
 */
#include "skills/scripts_python_guard.h"

#include <algorithm>
#include <system_error>

#include "common/child_env.h"
#include "common/env.h"
#include "common/process.h"
#include "common/random.h"
#include "common/text.h"
#include "common/utf8.h"
#include "runners/python/env.h"
#include "runtime/dependencies.h"

namespace orvik_runtime::skills::scripts_python_guard {

namespace fs = std::filesystem;

namespace {

// A suffix longer than the text is refused before substr is called, because the subtraction would
// otherwise wrap around and give substr an out-of-range position.
bool ends_with(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// The interpreter carries a real team identity (not unsigned, not ad hoc).
bool has_team_identifier(std::string_view codesign_stderr) {
  // codesign writes its details to standard error. Lines may end in CRLF and carry blanks around
  // them. A line counts only when the key has a non-empty value that does not end in "not set", so
  // "TeamIdentifier=not set" and a bare "TeamIdentifier=" both give false.
  const std::string text = common::lossy_utf8(codesign_stderr);
  size_t start = 0;
  // Looping while start <= size still checks a last line that has no newline, and the break below
  // stops after that line. An empty text is checked once, as one empty line.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    line = common::trim(line);
    constexpr std::string_view kKey = "TeamIdentifier=";
    if (line.starts_with(kKey) && line.size() > kKey.size() && !line.ends_with("not set")) return true;
    if (end == text.size()) break;
    start = end + 1;
  }
  return false;
}

void remove_quietly(const fs::path& folder) {
  std::error_code ec;
  fs::remove_all(folder, ec);
}

// count is handed back unchanged on success. It comes from the caller, not from pip's output.
Result<size_t> run_pure_python_install(const std::string& python, const std::optional<fs::path>& file,
                                       const std::vector<std::string>& packages, size_t count) {
  std::error_code ec;
  // The random UUID in the name keeps concurrent installs out of each other's download folder.
  // temp_directory_path's error is tested only after the join, and the same message covers both
  // failures.
  const fs::path folder = fs::temp_directory_path(ec) / ("orvik-pip-wheelcheck-" + common::new_uuid_v4());
  if (ec) return fail("Failed to create pip temp dir: " + ec.message());
  fs::create_directories(folder, ec);
  if (ec) return fail("Failed to create pip temp dir: " + ec.message());

  // Both pip runs get the same targets, so the install can only resolve what the download placed
  // in the folder. With a requirements file, the package list is ignored.
  auto add_targets = [&](std::vector<std::string>& argv) {
    if (file) {
      argv.push_back("-r");
      argv.push_back(file->string());
    } else {
      // "--" ends the options: a package name that looks like one stays a
      // requirement that pip refuses.
      argv.push_back("--");
      argv.insert(argv.end(), packages.begin(), packages.end());
    }
  };

  const std::chrono::seconds limit = runtime::dependency_install_timeout();
  common::ProcessSpec download;
  download.timeout = limit;
  // --only-binary=:all: makes pip refuse to build from source, so everything downloaded is a wheel
  // whose file name carries its platform tag. -B and the bytecode variables stop .pyc files from
  // being written.
  download.argv = {python, "-B", "-m", "pip", "download", "--quiet", "--only-binary=:all:", "--dest",
                   folder.string()};
  add_targets(download.argv);
  common::child_env::set(download, "PYTHONDONTWRITEBYTECODE", "1");
  common::child_env::set(download, "PIP_NO_COMPILE", "1");
  common::child_env::set(download, "PYTHONUTF8", "1");
  common::child_env::set(download, "PYTHONIOENCODING", "utf-8");
  auto fetched = common::run_process(download);
  // A timed-out run still returns a result, so timed_out is tested before the plain failure. Each
  // failure path removes the folder first.
  if (fetched && fetched->timed_out) {
    remove_quietly(folder);
    return fail("pip download failed: " + runtime::install_timeout_reason(limit));
  }
  if (!fetched) {
    remove_quietly(folder);
    return fail("pip download failed: " + fetched.error());
  }
  if (fetched->exit_code != 0) {
    remove_quietly(folder);
    return fail("pip download failed: " + pip_install_failure(fetched->stderr_data, "Unable to resolve wheel packages") +
                (fetched->output_cut ? runtime::output_cut_note() : std::string()));
  }

  // A single wheel whose tag is not none-any refuses the whole install, before anything is
  // installed.
  auto native = collect_non_pure_wheels(folder);
  if (!native) {
    remove_quietly(folder);
    return fail(native.error());
  }
  if (!native->empty()) {
    remove_quietly(folder);
    std::string names;
    // At most five names are listed: with seven native wheels, the message names the first five in
    // listing order.
    for (size_t i = 0; i < native->size() && i < 5; ++i) {
      if (i) names += ", ";
      names += (*native)[i];
    }
    return fail("Runtime pip blocked native wheels in signed macOS runtime: " + names +
                ". Install these dependencies in bundled runtime build, or set ORVIK_ALLOW_RUNTIME_PIP=1 for local "
                "debugging.");
  }

  common::ProcessSpec install;
  install.timeout = limit;
  // --no-index together with --find-links restricts this step to the downloaded wheels, so pip
  // cannot fetch a different, native build here.
  install.argv = {python, "-B", "-m", "pip", "install", "--no-compile", "--quiet", "--no-index", "--find-links",
                  folder.string()};
  add_targets(install.argv);
  runners::python::apply_managed_python_cache_env(install);
  auto installed = common::run_process(install);
  // The folder is removed before the result is examined, so success and every failure leave no
  // downloaded wheels behind.
  remove_quietly(folder);
  if (installed && installed->timed_out) return fail("pip install failed: " + runtime::install_timeout_reason(limit));
  if (!installed) return fail("pip install failed: " + installed.error());
  if (installed->exit_code != 0) {
    return fail("pip install failed: " + pip_install_failure(installed->stderr_data, "Failed to install python packages") +
                (installed->output_cut ? runtime::output_cut_note() : std::string()));
  }
  return count;
}

}  // namespace

// Checks run from cheapest to costliest: the override variable, the venv location (matched after
// lower-casing), interpreter resolution, then two codesign runs. If the interpreter cannot be
// resolved the answer is false. If codesign cannot be started the answer is true.
bool requires_pure_python_runtime_install_guard() {
  if (common::env::get("ORVIK_ALLOW_RUNTIME_PIP") == std::optional<std::string>("1")) return false;
  const auto venv = common::env::get_utf8("ORVIK_PYTHON_VENV");
  if (!venv) return false;
  const std::string lowered = common::ascii_lower(*venv);
  if (lowered.find("/resources/packs/python-core/") == std::string::npos &&
      lowered.find("/resources/vendor/python/") == std::string::npos) {
    return false;
  }
  const auto python = runtime::resolve_python_command();
  if (!python) return false;

  common::ProcessSpec identity;
  identity.argv = {std::string(kCodesignPath), "-dv", *python};
  auto signed_by = common::run_process(identity);
  if (!signed_by) return true;
  // An unsigned or ad hoc interpreter has no team identity and turns the guard off. Only
  // codesign's start is checked, not its exit code.
  if (!has_team_identifier(signed_by->stderr_data)) return false;

  common::ProcessSpec entitlements;
  entitlements.argv = {std::string(kCodesignPath), "-d", "--entitlements", "-", *python};
  auto granted = common::run_process(entitlements);
  if (!granted) return true;
  // A team-signed interpreter keeps the guard on unless its entitlements output contains the
  // library-validation exemption.
  return common::lossy_utf8(granted->stdout_data).find("com.apple.security.cs.disable-library-validation") ==
         std::string::npos;
}

// The early results are wrapped in futures that are already ready, so every path returns the same
// type and none of them starts a thread.
std::future<Result<size_t>> install_pure_python_with_pip(std::optional<fs::path> requirements_file,
                                                         std::vector<std::string> packages) {
  auto ready = [](Result<size_t> value) {
    std::promise<Result<size_t>> p;
    p.set_value(std::move(value));
    return p.get_future();
  };
  // Counting uses the normalized list, which is the same list later handed to pip.
  packages = runtime::normalize_packages(packages);
  size_t count = 0;
  if (requirements_file) {
    auto counted = runtime::count_requirements_in_file(*requirements_file);
    if (!counted) return ready(fail(counted.error()));
    count = *counted;
  } else {
    count = packages.size();
  }
  // Zero requirements start no process and resolve no interpreter.
  if (count == 0) return ready(size_t{0});
  auto python = runtime::resolve_python_command();
  if (!python) return ready(fail(python.error()));
  // The lambda owns copies of all its inputs, because the caller's values may be gone by the time
  // the thread runs. Exceptions become failures, so waiting on the future does not rethrow.
  return std::async(std::launch::async, [python = *python, file = std::move(requirements_file),
                                         packages = std::move(packages), count]() -> Result<size_t> {
    try {
      return run_pure_python_install(python, file, packages, count);
    } catch (const std::exception& e) {
      return fail(e.what());
    }
  });
}

// An increment that fails can leave the iterator at its end, so ec is tested again after the loop
// as well as inside it.
Result<std::vector<std::string>> collect_non_pure_wheels(const fs::path& folder) {
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) return fail("Failed to read pip cache dir: " + ec.message());
  std::vector<std::string> out;
  for (fs::directory_iterator end; it != end; it.increment(ec)) {
    if (ec) return fail("Failed to read pip cache entry: " + ec.message());
    const std::string name = common::lossy_utf8(it->path().filename().string());
    // "foo-1.0-py3-none-any.whl" passes as pure, while "foo-1.0-cp311-cp311-macosx_11_0_arm64.whl"
    // is collected. Entries not ending in ".whl" are ignored.
    if (ends_with(name, ".whl") && !ends_with(name, "none-any.whl")) out.push_back(name);
  }
  if (ec) return fail("Failed to read pip cache entry: " + ec.message());
  return out;
}

// Both pip steps use this with their own fallback, so a run that fails without writing anything
// still yields a readable error.
std::string pip_install_failure(std::string_view output, std::string_view fallback) {
  const std::string text = common::lossy_utf8(output);
  const std::string_view trimmed = common::trim(text);
  return trimmed.empty() ? std::string(fallback) : std::string(trimmed);
}

}  // namespace orvik_runtime::skills::scripts_python_guard
