// Small runtime-pack folders laid out as the installer leaves them, and a
// guard that restores every runtime variable a test touches.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/env.h"
#include "resources/config.h"
#include "support/temp_dir.h"

namespace runtime_test {

namespace fs = std::filesystem;

inline void make_script(const fs::path& p, const std::string& body) {
  orvik_test::write_file(p, "#!/bin/sh\n" + body);
  fs::permissions(p, fs::perms::owner_all, fs::perm_options::add);
}

// Keeps the current values of the runtime variables and restores them.
class EnvGuard {
 public:
  // Each listed variable gets a ScopedVar built from its present value as read by env::get. A test
  // can then change any of them while the guard lives.
  EnvGuard() {
    for (const char* name :
         {"HOME", "PATH", "PYTHONPATH", "PIP_TARGET", "PIP_CONSTRAINT", "ORVIK_PYTHON_BIN", "ORVIK_PYTHON_VENV",
          "ORVIK_PLAYWRIGHT_BROWSERS_PATH", "ORVIK_NODE_RUNTIME_ROOT", "ORVIK_AGENT_BROWSER_BIN",
          "AGENT_BROWSER_HOME", "ORVIK_VIDEO_HOME", "ORVIK_VIDEO_ENTRY", "HYPERFRAMES_FFMPEG_PATH",
          "HYPERFRAMES_FFPROBE_PATH", "ORVIK_RESOURCE_BASE_DIR", "ORVIK_RESOURCE_DIR", "XDG_DATA_HOME",
          "VIRTUAL_ENV", "npm_config_offline", "npm_config_cache", "PIP_NO_INDEX"}) {
      vars_.push_back(std::make_unique<orvik_runtime::common::env::ScopedVar>(
          name, orvik_runtime::common::env::get(name)));
    }
  }

 private:
  // Holding each ScopedVar through a unique_ptr keeps the guard from being copied.
  std::vector<std::unique_ptr<orvik_runtime::common::env::ScopedVar>> vars_;
};

// node-runtime: <root>/vendor/node/<platform>/node with bin/{node,npm,npx}
// and agent-browser. Returns the Node root N.
inline fs::path make_node_pack(const fs::path& root, bool with_npm_link = true) {
  // The folder is named from platform_id(), so the readiness code looks for it under the running
  // platform's name.
  const fs::path n = root / "vendor/node" / orvik_runtime::resources::config::platform_id() / "node";
  make_script(n / "bin/node", "echo v20.0.0-test\n");
  make_script(n / "lib/node_modules/npm/bin/npm-cli.js", "exit 0\n");
  make_script(n / "lib/node_modules/npm/bin/npx-cli.js", "exit 0\n");
  // With with_npm_link false, bin/npm is left out so a test can watch readiness recreate it. The
  // target is relative to bin/, so it reaches lib/node_modules/npm/bin/npm-cli.js.
  if (with_npm_link) fs::create_symlink("../lib/node_modules/npm/bin/npm-cli.js", n / "bin/npm");
  fs::create_symlink("../lib/node_modules/npm/bin/npx-cli.js", n / "bin/npx");
  orvik_test::write_file(n / "node_modules/agent-browser/package.json", "{}");
  // This agent-browser binary always gets this one file name, whatever platform_id() returns.
  make_script(n / "node_modules/agent-browser/bin/agent-browser-darwin-arm64", "exit 0\n");
  return n;
}

// video-runtime: <root>/vendor/video/<platform>/video. Returns W.
inline fs::path make_video_pack(const fs::path& root, bool ffmpeg = true, bool ffprobe = true) {
  const fs::path w = root / "vendor/video" / orvik_runtime::resources::config::platform_id() / "video";
  orvik_test::write_file(w / "orvik-video/index.mjs", "export {};\n");
  orvik_test::write_file(w / "node_modules/@hyperframes/producer/package.json", "{}");
  // Passing false for ffmpeg or ffprobe leaves that binary out, so a test can check which missing
  // piece gets reported.
  if (ffmpeg) make_script(w / "ffmpeg/ffmpeg", "exit 0\n");
  if (ffprobe) make_script(w / "ffmpeg/ffprobe", "exit 0\n");
  return w;
}

}  // namespace runtime_test
