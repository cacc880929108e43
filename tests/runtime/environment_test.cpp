/*
 * Checks the runtime environment step against real temporary folders. Each test points HOME at a
 * fresh temporary directory, builds Python, Node and video packs with the fixture helpers, calls a
 * runtime function, then reads back process variables or captured stderr. Every test holds an
 * EnvGuard for its whole body while it changes variables. The tests cover the Python overlay and
 * constraint variables, the full pack variable set, keeping earlier values when a pack is broken,
 * loading cached packs from saved state, picking the headless resource folder, resource file
 * lookup, and the PATH and Node root helpers for child processes.
 */
#include "resources/environment.h"

#include <gtest/gtest.h>

#include "common/child_env.h"
#include "common/env.h"
#include "pack_fixtures.h"
#include "resources/config.h"
#include "resources/storage.h"
#include "support/child.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
namespace env = orvik_runtime::common::env;
namespace rt = orvik_runtime::resources::runtime;
namespace storage = orvik_runtime::resources::storage;
using orvik_test::TempDir;
using orvik_test::write_file;
using runtime_test::make_script;

namespace {

// A python-core pack whose venv interpreter is a stand-in script (enough for
// the environment step, which does not run it).
fs::path make_python_pack(const fs::path& root, const std::string& version_info = "3.12.4") {
  // The venv sits under vendor/python/macos inside the pack. Its parent is where the constraint
  // test writes constraints.txt, and the pack root passed to apply_pack_env is root itself.
  const fs::path venv = root / "vendor/python/macos/venv";
  make_script(venv / "bin/python", "echo ORVIK_PYTHON_CORE_IMPORTS_OK\n");
  // pyvenv.cfg carries the version the overlay folder is named from. The default 3.12.4 is
  // expected to give overlay/3.12, as the tests below check.
  write_file(venv / "pyvenv.cfg", "version_info = " + version_info + "\n");
  return venv;
}

TEST(Environment, PythonPathKeepsForeignEntriesBehindTheOverlay) {
  runtime_test::EnvGuard guard;
  TempDir tmp;
  env::set("HOME", tmp.path().string());
  const fs::path venv = make_python_pack(tmp / "pack");
  const std::string managed = (tmp / ".orvik/python").string();
  const std::string overlay = managed + "/overlay/3.12";

  // Starts with a stale 3.11 overlay, a blank entry and a foreign entry. The call is expected to
  // drop the old overlay and the blank, put the 3.12 overlay first, and keep /foreign/lib after
  // it.
  env::set("PYTHONPATH", managed + "/overlay/3.11: :/foreign/lib");
  rt::apply_python_overlay_env(venv);
  EXPECT_EQ(env::get("PYTHONPATH"), overlay + ":/foreign/lib");
  // PIP_TARGET sends pip installs into the same overlay folder that PYTHONPATH now starts with.
  EXPECT_EQ(env::get("PIP_TARGET"), overlay);

  // No venv: the overlay goes, the foreign entry stays, PIP_TARGET into the
  // managed folder is removed.
  rt::apply_python_overlay_env(std::nullopt);
  EXPECT_EQ(env::get("PYTHONPATH"), "/foreign/lib");
  EXPECT_EQ(env::get("PIP_TARGET"), std::nullopt);

  // PYTHONPATH now holds only the managed overlay and PIP_TARGET is the user's own. With no venv,
  // PYTHONPATH ends up empty and is unset, while a PIP_TARGET outside the managed folder is left
  // alone.
  env::set("PYTHONPATH", managed + "/overlay/3.12");
  env::set("PIP_TARGET", "/user/own/target");
  rt::apply_python_overlay_env(std::nullopt);
  EXPECT_EQ(env::get("PYTHONPATH"), std::nullopt);
  EXPECT_EQ(env::get("PIP_TARGET"), "/user/own/target");
}

TEST(Environment, ConstraintSetByTheWorkerIsTakenBackButAUsersStays) {
  runtime_test::EnvGuard guard;
  TempDir tmp;
  env::set("HOME", tmp.path().string());
  // The space in "pack dir" checks that the constraint URL is percent-encoded as %20.
  const fs::path venv = make_python_pack(tmp / "pack dir");
  write_file(venv.parent_path() / "constraints.txt", "numpy<2\n");
  const fs::path other = make_python_pack(tmp / "other");

  rt::apply_python_overlay_env(venv);
  EXPECT_EQ(env::get("PIP_CONSTRAINT"), "file://" + (tmp / "pack%20dir/vendor/python/macos/constraints.txt").string());
  // The other pack has no constraints.txt, so the value the call itself set earlier is removed.
  rt::apply_python_overlay_env(other);
  EXPECT_EQ(env::get("PIP_CONSTRAINT"), std::nullopt);

  write_file(tmp / "mine.txt", "six<2\n");
  // A plain path the user set is kept, since it is not a URL into a pack.
  env::set("PIP_CONSTRAINT", (tmp / "mine.txt").string());
  rt::apply_python_overlay_env(other);
  EXPECT_EQ(env::get("PIP_CONSTRAINT"), (tmp / "mine.txt").string());

  // A file URL names no path of its own: it is removed.
  env::set("PIP_CONSTRAINT", "file://" + (tmp / "mine.txt").string());
  rt::apply_python_overlay_env(other);
  EXPECT_EQ(env::get("PIP_CONSTRAINT"), std::nullopt);
}

TEST(Environment, ApplyPackEnvSetsEveryRuntimeVariable) {
  runtime_test::EnvGuard guard;
  TempDir tmp;
  env::set("HOME", tmp.path().string());
  // A stale browsers path is set first to show that apply_pack_env clears it even though no pack
  // supplies it.
  env::set("ORVIK_PLAYWRIGHT_BROWSERS_PATH", "/stale");
  const fs::path venv = make_python_pack(tmp / "py");
  const fs::path n = runtime_test::make_node_pack(tmp / "node");
  const fs::path w = runtime_test::make_video_pack(tmp / "video");
  // The brace list fills the python, node and video roots and the resource version. The Python
  // root is the pack folder, and the venv is found inside it.
  rt::apply_pack_env({tmp / "py", tmp / "node", tmp / "video", "1.0"});
  EXPECT_EQ(env::get("ORVIK_PYTHON_BIN"), (venv / "bin/python").string());
  EXPECT_EQ(env::get("ORVIK_PYTHON_VENV"), venv.string());
  EXPECT_EQ(env::get("PIP_TARGET"), (tmp / ".orvik/python/overlay/3.12").string());
  EXPECT_EQ(env::get("ORVIK_PLAYWRIGHT_BROWSERS_PATH"), std::nullopt);
  EXPECT_EQ(env::get("ORVIK_NODE_RUNTIME_ROOT"), n.string());
  EXPECT_EQ(env::get("AGENT_BROWSER_HOME"), (n / "node_modules/agent-browser").string());
  EXPECT_EQ(env::get("ORVIK_AGENT_BROWSER_BIN"),
            (n / "node_modules/agent-browser/bin/agent-browser-darwin-arm64").string());
  EXPECT_EQ(env::get("ORVIK_VIDEO_HOME"), w.string());
  EXPECT_EQ(env::get("ORVIK_VIDEO_ENTRY"), (w / "orvik-video/index.mjs").string());
  EXPECT_EQ(env::get("HYPERFRAMES_FFMPEG_PATH"), (w / "ffmpeg/ffmpeg").string());
  EXPECT_EQ(env::get("HYPERFRAMES_FFPROBE_PATH"), (w / "ffmpeg/ffprobe").string());

  // Nothing given and nothing valid left: everything goes.
  fs::remove_all(tmp / "py");
  fs::remove_all(tmp / "node");
  fs::remove_all(tmp / "video");
  env::set("ORVIK_PLAYWRIGHT_BROWSERS_PATH", "/stale");
  // The earlier folders are gone and no packs are given, so no old value still points at anything.
  // All twelve names below are expected to be unset.
  rt::apply_pack_env({});
  for (const char* name : {"ORVIK_PYTHON_BIN", "ORVIK_PYTHON_VENV", "PIP_TARGET", "PYTHONPATH",
                           "ORVIK_PLAYWRIGHT_BROWSERS_PATH", "ORVIK_NODE_RUNTIME_ROOT", "AGENT_BROWSER_HOME",
                           "ORVIK_AGENT_BROWSER_BIN", "ORVIK_VIDEO_HOME", "ORVIK_VIDEO_ENTRY",
                           "HYPERFRAMES_FFMPEG_PATH", "HYPERFRAMES_FFPROBE_PATH"}) {
    // Streaming the name shows which variable survived.
    EXPECT_EQ(env::get(name), std::nullopt) << name;
  }
}

TEST(Environment, EarlierValidValuesSurviveABrokenPack) {
  runtime_test::EnvGuard guard;
  TempDir tmp;
  env::set("HOME", tmp.path().string());
  // A working interpreter and venv set by hand before the call. They must survive, because the new
  // Python pack is an empty folder.
  make_script(tmp / "good/bin/python3.12", "");
  env::set("ORVIK_PYTHON_BIN", (tmp / "good/bin/python3.12").string());
  env::set("ORVIK_PYTHON_VENV", (tmp / "good").string());
  const fs::path old_w = runtime_test::make_video_pack(tmp / "old-video");
  env::set("ORVIK_VIDEO_HOME", old_w.string());
  env::set("ORVIK_VIDEO_ENTRY", (old_w / "orvik-video/index.mjs").string());
  fs::create_directories(tmp / "py-empty");
  // This video pack has ffmpeg but no ffprobe, so it is incomplete.
  const fs::path w = runtime_test::make_video_pack(tmp / "video", /*ffmpeg=*/true, /*ffprobe=*/false);

  testing::internal::CaptureStderr();
  // Node is nullopt, so only the Python and video branches run. Both fail, and each writes one
  // note to stderr.
  rt::apply_pack_env({tmp / "py-empty", std::nullopt, tmp / "video", std::nullopt});
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("[resource-packs] Python root exists at " + (tmp / "py-empty").string() +
                     " but binary not found\n"),
            std::string::npos)
      << err;
  EXPECT_NE(err.find("[resource-packs] video-runtime payload at " + w.string() +
                     " is incomplete (entry: true, ffmpeg: true, ffprobe: false)\n"),
            std::string::npos)
      << err;
  EXPECT_EQ(env::get("ORVIK_PYTHON_BIN"), (tmp / "good/bin/python3.12").string());
  EXPECT_EQ(env::get("ORVIK_PYTHON_VENV"), (tmp / "good").string());
  // The earlier video home stays because the new video pack was rejected.
  EXPECT_EQ(env::get("ORVIK_VIDEO_HOME"), old_w.string());
}

// Writes a state file in dir that lists each pack with its version and no third value, under
// version 2.0.0 and, by default, this machine's platform id. ASSERT_TRUE inside a void helper ends
// only the helper on failure, not the calling test.
void save_state(const fs::path& dir, const std::map<std::string, std::string>& packs,
                std::string platform = orvik_runtime::resources::config::platform_id()) {
  storage::ResourcePackStateFile state;
  state.version = "2.0.0";
  state.platform = platform;
  for (const auto& [name, version] : packs) state.set_pack(name, version, std::nullopt);
  ASSERT_TRUE(storage::save_state(dir, state));
}

TEST(Environment, CachedPacks) {
  runtime_test::EnvGuard guard;
  TempDir tmp;
  env::set("HOME", tmp.path().string());
  const fs::path dir = tmp / "resources";

  // Only a video pack: not enough.
  runtime_test::make_video_pack(storage::pack_root(dir, "video-runtime", "1"));
  // Packs are built at the path pack_root gives for a name and version, which is where each state
  // entry is looked up.
  save_state(dir, {{"video-runtime", "1"}});
  EXPECT_EQ(rt::load_cached_packs(dir), std::nullopt);

  // A ready Node pack: given, with the video pack and the state's version.
  runtime_test::make_node_pack(storage::pack_root(dir, "node-runtime", "3"));
  // The fonts entry has no folder and is none of the three runtime roots, yet loading still
  // succeeds.
  save_state(dir, {{"video-runtime", "1"}, {"node-runtime", "3"}, {"fonts", "1"}});
  auto packs = rt::load_cached_packs(dir);
  ASSERT_TRUE(packs);
  EXPECT_EQ(packs->node_root, storage::pack_root(dir, "node-runtime", "3"));
  EXPECT_EQ(packs->video_root, storage::pack_root(dir, "video-runtime", "1"));
  EXPECT_EQ(packs->python_root, std::nullopt);
  // resource_version comes from the state file's version, not from any pack's version.
  EXPECT_EQ(packs->resource_version, "2.0.0");

  // Another platform's state: nothing.
  save_state(dir, {{"node-runtime", "3"}}, "linux-other");
  EXPECT_EQ(rt::load_cached_packs(dir), std::nullopt);

  // A Python pack that fails its check spoils everything.
  const fs::path py = storage::pack_root(dir, "python-core", "5");
  // An empty folder with no venv inside, so the Python check fails.
  fs::create_directories(py);
  save_state(dir, {{"node-runtime", "3"}, {"python-core", "5"}});
  testing::internal::CaptureStderr();
  EXPECT_EQ(rt::load_cached_packs(dir), std::nullopt);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("[resource-packs] Cached packs validation failed (python_root: Some(\"" + py.string() +
                     "\"), node_root: Some(\""),
            std::string::npos)
      << err;

  // An unusable Node pack is dropped with a note.
  fs::remove_all(storage::pack_root(dir, "node-runtime", "3") / "vendor");
  save_state(dir, {{"node-runtime", "3"}});
  testing::internal::CaptureStderr();
  EXPECT_EQ(rt::load_cached_packs(dir), std::nullopt);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Ignoring invalid cached node-runtime pack at "),
            std::string::npos);
}

TEST(Environment, HeadlessResourceDirectory) {
  runtime_test::EnvGuard guard;
  TempDir tmp;
  env::set("HOME", tmp.path().string());
  env::set("XDG_DATA_HOME", (tmp / "data").string());
  // An empty ORVIK_RESOURCE_BASE_DIR is treated as unset, so the folder is derived under the
  // temporary HOME or XDG_DATA_HOME and ends in resources.
  env::set("ORVIK_RESOURCE_BASE_DIR", "");
  auto dir = rt::headless_resource_base_dir();
  ASSERT_TRUE(dir);
  EXPECT_EQ(dir->filename(), "resources");
  EXPECT_TRUE(dir->string().starts_with(tmp.path().string()));
  // A non-empty value is used as given, spaces included.
  env::set("ORVIK_RESOURCE_BASE_DIR", " /as/set ");
  EXPECT_EQ(rt::headless_resource_base_dir(), fs::path(" /as/set "));

  // No packs and no interpreter configured: one note.
  env::set("ORVIK_RESOURCE_BASE_DIR", (tmp / "none").string());
  env::unset("ORVIK_PYTHON_BIN");
  testing::internal::CaptureStderr();
  rt::apply_headless_resource_env();
  EXPECT_NE(testing::internal::GetCapturedStderr().find("[resource-packs] no installed packs found;"),
            std::string::npos);
  // An empty ORVIK_PYTHON_BIN, unlike an unset one, prints no note.
  env::set("ORVIK_PYTHON_BIN", "");
  testing::internal::CaptureStderr();
  rt::apply_headless_resource_env();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(Environment, ResourceFileLookup) {
  runtime_test::EnvGuard guard;
  TempDir tmp;
  env::set("ORVIK_RESOURCE_DIR", tmp.path().string());
  // The first two candidates are the name under ORVIK_RESOURCE_DIR and under its resources
  // subfolder. More may follow, but none may repeat.
  auto candidates = rt::resource_file_candidates("fonts/a.ttf");
  ASSERT_GE(candidates.size(), 2u);
  EXPECT_EQ(candidates[0], tmp / "fonts/a.ttf");
  EXPECT_EQ(candidates[1], tmp / "resources/fonts/a.ttf");
  for (size_t i = 0; i < candidates.size(); ++i) {
    for (size_t j = i + 1; j < candidates.size(); ++j) EXPECT_NE(candidates[i], candidates[j]);
  }
  // Neither file exists yet, so nothing resolves.
  EXPECT_EQ(rt::resolve_resource_file_path("fonts/a.ttf"), std::nullopt);
  write_file(tmp / "resources/fonts/a.ttf", "x");
  EXPECT_EQ(rt::resolve_resource_file_path("fonts/a.ttf"), tmp / "resources/fonts/a.ttf");
  // Once both files exist the first candidate wins, so lookup follows candidate order.
  write_file(tmp / "fonts/a.ttf", "x");
  EXPECT_EQ(rt::resolve_resource_file_path("fonts/a.ttf"), tmp / "fonts/a.ttf");
}

TEST(Environment, ChildPathAndNodeRoot) {
  runtime_test::EnvGuard guard;
  TempDir tmp;
  EXPECT_EQ(rt::prepend_path_value("/rt/bin", std::string("/usr/bin")), "/rt/bin:/usr/bin");
  // A blank or missing old PATH gives no trailing colon.
  EXPECT_EQ(rt::prepend_path_value("/rt/bin", std::string("  ")), "/rt/bin");
  EXPECT_EQ(rt::prepend_path_value("/rt/bin", std::nullopt), "/rt/bin");

  env::set("PATH", "/usr/bin:/bin");
  orvik_runtime::common::ProcessSpec spec;
  // Only the child's spec changes, built from the current PATH; the process's own PATH stays as it
  // was.
  rt::prepend_path_std(spec, "/rt/bin");
  EXPECT_EQ(orvik_runtime::common::child_env::get(spec, "PATH"), "/rt/bin:/usr/bin:/bin");
  EXPECT_EQ(env::get("PATH"), "/usr/bin:/bin");

  env::set("ORVIK_NODE_RUNTIME_ROOT", (tmp / "root").string());
  // The root is returned only when the variable names an existing folder.
  EXPECT_EQ(rt::node_runtime_root_from_env(), std::nullopt);
  fs::create_directories(tmp / "root");
  EXPECT_EQ(rt::node_runtime_root_from_env(), tmp / "root");
  // The bin dir is root/bin, and it too must exist.
  EXPECT_EQ(rt::node_runtime_bin_dir_from_env(), std::nullopt);
  fs::create_directories(tmp / "root/bin");
  EXPECT_EQ(rt::node_runtime_bin_dir_from_env(), tmp / "root/bin");
  // Not trimmed: a padded value names another (missing) folder.
  env::set("ORVIK_NODE_RUNTIME_ROOT", (tmp / "root").string() + " ");
  EXPECT_EQ(rt::node_runtime_root_from_env(), std::nullopt);
}

}  // namespace
