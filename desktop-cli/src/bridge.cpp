#include "bridge.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <system_error>

#include "common/env.h"
#include "common/paths.h"
#include "common/utf8.h"
#include "platform/app_launch.h"

namespace orvik_desktop {

namespace fs = std::filesystem;
namespace common = orvik_runtime::common;
using orvik_runtime::fail;
using orvik_runtime::Result;
using common::path_text;

namespace {

constexpr const char* kAppBinVar = "ORVIK_APP_BIN";
constexpr const char* kOpenPathVar = "ORVIK_CLI_OPEN_PATH";
// The launcher's folder and its five nearest ancestors.
constexpr int kSearchedFolders = 6;

// "Something exists" follows links: a dangling link is nothing.
bool exists_at(const fs::path& p) {
  std::error_code ec;
  return fs::exists(p, ec);
}


// What the application receives: the launcher's environment, with the open
// path of this launch. The variable always describes this launch: a value
// left in the terminal's environment (say, by a shell the application itself
// started) is dropped rather than passed on as if it had been asked for.
std::vector<std::string> child_environment(const std::optional<std::string>& path) {
  std::vector<std::string> env = common::env::snapshot();
  const std::string prefix = std::string(kOpenPathVar) + "=";
  std::erase_if(env, [&](const std::string& e) { return e.starts_with(prefix); });
  if (path) env.push_back(prefix + *path);
  return env;
}

}  // namespace

std::optional<fs::path> resolve_app_binary() {
  if (auto configured = common::env::get(kAppBinVar)) return fs::path(*configured);

  auto self = orvik_runtime::platform::current_executable();
  if (!self) return std::nullopt;

  fs::path folder = self->parent_path();
  for (int i = 0; i < kSearchedFolders && !folder.empty(); ++i) {
    for (const fs::path& candidate : {folder / "Orvik", folder / "MacOS" / "Orvik"}) {
      if (exists_at(candidate)) return candidate;
    }
    fs::path parent = folder.parent_path();
    if (parent == folder) break;  // the top of the file system
    folder = parent;
  }
  return std::nullopt;
}

Result<void> open_app(const std::optional<std::string>& path) {
  auto app = resolve_app_binary();
  if (!app) {
    return fail("Orvik desktop app binary was not found. Open Orvik and repair the command from Settings.");
  }
  if (!exists_at(*app)) return fail("Orvik desktop app binary does not exist: " + path_text(*app));

  std::vector<std::string> args;
  if (path) args.push_back(*path);
  auto started = orvik_runtime::platform::spawn_detached(*app, args, child_environment(path));
  if (!started) return fail("failed to launch Orvik: " + started.error());
  return {};
}

Result<DoctorResult> doctor() {
  auto self = orvik_runtime::platform::current_executable();
  if (!self) return fail(self.error());
  DoctorResult report;
  report.bridge_binary = path_text(*self);
  if (auto app = resolve_app_binary()) {
    report.app_binary = path_text(*app);
    report.app_binary_found = exists_at(*app);
  }
  return report;
}

std::string render_doctor(const DoctorResult& report) {
  nlohmann::ordered_json j;
  j["mode"] = report.mode;
  j["version"] = report.version;
  j["bridgeBinary"] = report.bridge_binary;
  j["appBinary"] = report.app_binary ? nlohmann::ordered_json(*report.app_binary) : nlohmann::ordered_json(nullptr);
  j["appBinaryFound"] = report.app_binary_found;
  return j.dump(2) + "\n";
}

std::string help_text() {
  return "Orvik desktop-attached CLI\n"
         "\n"
         "Commands:\n"
         "  help       Show this help\n"
         "  version    Show version\n"
         "  doctor     Show bridge status\n"
         "  [PATH]     Open Orvik at PATH\n"
         "  open [PATH] Open Orvik\n";
}

namespace {

Result<void> dispatch(const std::vector<std::string>& args, std::ostream& out) {
  if (args.empty()) {
    std::error_code ec;
    fs::path cwd = fs::current_path(ec);
    if (ec) return fail(ec.message());
    return open_app(cwd.native());
  }

  const std::string& first = args[0];
  if (first == "help" || first == "-h" || first == "--help") {
    out << help_text();
    return {};
  }
  if (first == "version" || first == "-V" || first == "--version") {
    out << "orvik " << kVersion << " (desktop-attached)\n";
    return {};
  }
  if (first == "open") {
    return open_app(args.size() > 1 ? std::optional<std::string>(args[1]) : std::nullopt);
  }
  if (first == "doctor") {
    auto report = doctor();
    if (!report) return fail(report.error());
    out << render_doctor(*report);
    return {};
  }
  if (first == "packs") {
    return fail("desktop resource pack commands are not available from this bridge yet; open Orvik and use Settings");
  }
  // Anything shaped like a path is handed over as written: the application,
  // not the launcher, decides what "~" or a relative path means.
  if (first == "." || first == ".." || first.starts_with('/') || first.starts_with('~') ||
      first.find('/') != std::string::npos) {
    return open_app(first);
  }
  if (!first.empty() && exists_at(fs::path(first))) return open_app(first);
  return fail("unsupported desktop-attached command: " + common::lossy_utf8(first) +
              ". Use `orvik help` for available commands");
}

}  // namespace

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  auto outcome = dispatch(args, out);
  out.flush();
  if (!outcome) {
    err << "orvik: " << outcome.error() << "\n";
    err.flush();
    return 1;
  }
  return 0;
}

}  // namespace orvik_desktop
