/*
 * Checks when a resource pack folder counts as ready, and what each readiness function reports
 * when it does not. Node and video packs are judged by their contents and then get an
 * .extraction_done marker; any other non-Python name relies on that marker alone. The python-core
 * cases run a probe program through the pack's interpreter. They also cover the repairs made on
 * the way: npm and npx links, the venv's links and pyvenv.cfg, and the marker. A final case checks
 * that none of these repairs writes through a link inside the pack.
 */
#include "resources/readiness.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/env.h"
#include "common/text.h"
#include "pack_fixtures.h"
#include "resources/config.h"
#include "support/child.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
namespace rd = orvik_runtime::resources::readiness;
using orvik_runtime::common::env::ScopedVar;
using orvik_test::read_file;
using orvik_test::TempDir;
using orvik_test::write_file;
using runtime_test::make_script;

namespace {

// symlink_status does not follow the final link, so a link that leads nowhere still counts as
// present. The error_code overload never throws; any failure yields a status that exists() reads
// as false.
bool present(const fs::path& p) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(p, ec));
}

// For node-runtime and video-runtime, passing the content check makes is_pack_ready write the
// marker itself.
TEST(Readiness, MissingMarkerIsWrittenForCompleteRuntimePacks) {
  TempDir tmp;
  runtime_test::make_node_pack(tmp / "node");
  runtime_test::make_video_pack(tmp / "video");
  fs::create_directories(tmp / "other");
  EXPECT_TRUE(rd::is_pack_ready("node-runtime", tmp / "node"));
  EXPECT_TRUE(present(tmp / "node/.extraction_done"));
  EXPECT_TRUE(rd::is_pack_ready("video-runtime", tmp / "video"));
  EXPECT_TRUE(present(tmp / "video/.extraction_done"));
  // Any other pack is ready only by its marker, which is never made for it.
  EXPECT_FALSE(rd::is_pack_ready("fonts", tmp / "other"));
  EXPECT_FALSE(present(tmp / "other/.extraction_done"));
  // This is the generic detail for a name with no content check and no marker.
  EXPECT_EQ(rd::pack_ready_detail("fonts", tmp / "other"), "pack 'fonts' failed its readiness check");
  // An empty marker file is enough: the same folder then reads as ready and has no detail.
  write_file(tmp / "other/.extraction_done", "");
  EXPECT_TRUE(rd::is_pack_ready("fonts", tmp / "other"));
  EXPECT_EQ(rd::pack_ready_detail("fonts", tmp / "other"), std::nullopt);
}

// A missing folder is reported the same way for every pack name, python-core included. This
// happens before any name-specific check runs.
TEST(Readiness, MissingFolderDetailWhateverTheName) {
  TempDir tmp;
  for (const char* name : {"python-core", "node-runtime", "video-runtime", "fonts"}) {
    EXPECT_FALSE(rd::is_pack_ready(name, tmp / "gone"));
    EXPECT_EQ(rd::pack_ready_detail(name, tmp / "gone"), "pack directory does not exist: " + (tmp / "gone").string());
  }
}

TEST(Readiness, NodeNpmLinkIsRepairedOnlyWhenItsScriptExists) {
  TempDir tmp;
  // Built without bin/npm, so the readiness check has to create it as a relative link to the npm
  // script.
  const fs::path n = runtime_test::make_node_pack(tmp / "pack", /*with_npm_link=*/false);
  EXPECT_TRUE(rd::is_pack_ready("node-runtime", tmp / "pack"));
  ASSERT_TRUE(fs::is_symlink(n / "bin/npm"));
  EXPECT_EQ(fs::read_symlink(n / "bin/npm"), "../lib/node_modules/npm/bin/npm-cli.js");

  TempDir tmp2;
  const fs::path n2 = runtime_test::make_node_pack(tmp2 / "pack", false);
  // With npm-cli.js gone there is nothing to link to. No link is made, the pack is not ready, and
  // no marker is written.
  fs::remove(n2 / "lib/node_modules/npm/bin/npm-cli.js");
  EXPECT_FALSE(rd::is_pack_ready("node-runtime", tmp2 / "pack"));
  EXPECT_FALSE(present(n2 / "bin/npm"));
  EXPECT_FALSE(present(tmp2 / "pack/.extraction_done"));
}

TEST(Readiness, NodeLinkWithWrongTargetIsReplacedButARealFileIsKept) {
  TempDir tmp;
  const fs::path n = runtime_test::make_node_pack(tmp / "pack");
  // A copy turned npm into a link to a place that no longer exists.
  fs::remove(n / "bin/npm");
  // This absolute target does not exist here, so bin/npm starts out as a dangling link.
  fs::create_symlink("/old/machine/lib/node_modules/npm/bin/npm-cli.js", n / "bin/npm");
  // Something that is not a link stands where npx belongs.
  fs::remove(n / "bin/npx");
  write_file(n / "bin/npx", "not a link");
  EXPECT_TRUE(rd::is_pack_ready("node-runtime", tmp / "pack"));
  // fs::exists follows the link, so this holds only if bin/npm now points at a script that exists.
  EXPECT_TRUE(fs::exists(n / "bin/npm"));
  // A regular file at bin/npx is kept as it is, and the pack is still ready.
  EXPECT_FALSE(fs::is_symlink(n / "bin/npx"));
  EXPECT_EQ(read_file(n / "bin/npx"), "not a link");
}

TEST(Readiness, NodeWithoutAgentBrowserIsNotReady) {
  TempDir tmp;
  const fs::path n = runtime_test::make_node_pack(tmp / "pack");
  fs::remove(n / "node_modules/agent-browser/bin/agent-browser-darwin-arm64");
  // node_runtime_ready takes the Node root N returned by make_node_pack, not the pack root.
  EXPECT_FALSE(rd::node_runtime_ready(n));
  EXPECT_FALSE(rd::is_pack_ready("node-runtime", tmp / "pack"));
}

TEST(Readiness, EnsureSymlink) {
  TempDir tmp;
  // A fresh name gets a new link, and calling again with another target replaces it.
  rd::ensure_symlink(tmp / "a", "target-a");
  EXPECT_EQ(fs::read_symlink(tmp / "a"), "target-a");
  rd::ensure_symlink(tmp / "a", "target-b");
  EXPECT_EQ(fs::read_symlink(tmp / "a"), "target-b");
  fs::create_directories(tmp / "dir");
  // A real directory at the path is not replaced by a link.
  rd::ensure_symlink(tmp / "dir", "target-c");
  // symlink_status checks the entry itself, so this passes only if "dir" is still a directory and
  // not a link.
  EXPECT_TRUE(fs::is_directory(fs::symlink_status(tmp / "dir")));
}

TEST(Readiness, VideoDetailsNameTheFirstMissingPiece) {
  struct Case {
    const char* remove;  // relative to W, or "" for the whole payload
    std::string want;
  };
  TempDir tmp;
  const std::string payload_missing = "video-runtime payload not found under ";
  Case cases[] = {
      {"", payload_missing},
      {"orvik-video/index.mjs", "video-runtime is missing the orvik-video entry point"},
      {"node_modules/@hyperframes/producer/package.json", "video-runtime is missing the vendored composition engine"},
      {"ffmpeg/ffmpeg", "video-runtime is missing the ffmpeg binary"},
      {"ffmpeg/ffprobe", "video-runtime is missing the ffprobe binary"},
  };
  int i = 0;
  for (const auto& c : cases) {
    // Each case gets its own pack root, so one case's removal cannot affect the next.
    const fs::path root = tmp / ("pack" + std::to_string(i++));
    const fs::path w = runtime_test::make_video_pack(root);
    if (std::string(c.remove).empty()) {
      // Removing vendor takes away W itself. The detail then names the pack root, so the expected
      // text is built by appending root.
      fs::remove_all(root / "vendor");
    } else {
      fs::remove(w / c.remove);
    }
    std::string want = c.want == payload_missing ? payload_missing + root.string() : c.want;
    EXPECT_EQ(rd::video_pack_ready_detail(root), want) << c.remove;
    EXPECT_EQ(rd::pack_ready_detail("video-runtime", root), want) << c.remove;
    EXPECT_FALSE(rd::is_pack_ready("video-runtime", root));
  }
  // Both ffmpeg and ffprobe missing: only the first is reported.
  const fs::path w = runtime_test::make_video_pack(tmp / "both", false, false);
  // ffmpeg is checked before ffprobe, so the detail stops at the first missing binary.
  EXPECT_EQ(rd::video_pack_ready_detail(tmp / "both"), "video-runtime is missing the ffmpeg binary");
  // pack_ready_detail never writes the marker.
  const fs::path ok = tmp / "ok";
  runtime_test::make_video_pack(ok);
  EXPECT_EQ(rd::pack_ready_detail("video-runtime", ok), std::nullopt);
  // The same complete pack passed to is_pack_ready would get a marker, as the first test shows.
  EXPECT_FALSE(present(ok / ".extraction_done"));
  (void)w;
}

TEST(Readiness, ProbeProgramText) {
  const std::string program = rd::python_probe_program();
  // The program begins with a newline, imports importlib and sys, and loops over a fixed module
  // list that starts with duckdb and bs4.
  EXPECT_TRUE(program.starts_with("\nimport importlib\nimport sys\n\nmissing = []\nfor module in [\"duckdb\", \"bs4\", "));
  EXPECT_NE(program.find("\"reportlab\", \"matplotlib\"]:\n    try:\n        importlib.import_module(module)\n"),
            std::string::npos);
  // Failed module names go to stderr, one per line, and the program exits with 1. The sentinel is
  // printed only after every import succeeded.
  EXPECT_NE(program.find("    sys.stderr.write(\"\\n\".join(missing))\n    sys.exit(1)\n"), std::string::npos);
  EXPECT_TRUE(program.ends_with("\nprint(\"ORVIK_PYTHON_CORE_IMPORTS_OK\")\n"));
}

// Stand-in interpreters: what each way of ending gives as the detail.
TEST(Readiness, ProbeOutcomes) {
  // The cases show that the sentinel is trimmed before it is compared. An exit of 0 without the
  // sentinel is a failure of its own. An exit of 1 lists the text before the first colon of each
  // stderr line, with CRLF endings handled. Any other exit code reports the trimmed stderr.
  struct Case {
    const char* script;
    std::optional<std::string> want;
  } cases[] = {
      {"echo ORVIK_PYTHON_CORE_IMPORTS_OK\n", std::nullopt},
      {"echo '  ORVIK_PYTHON_CORE_IMPORTS_OK  '\n", std::nullopt},
      {"echo hello\n", "python-core import probe succeeded but did not print readiness sentinel"},
      {"printf 'docx: ModuleNotFoundError: x\\r\\npptx: ImportError: y' >&2; exit 1\n",
       "python-core missing required module(s): docx, pptx"},
      {"printf '  boom  \\n' >&2; exit 3\n", "python-core import probe failed: boom"},
  };
  for (const auto& c : cases) {
    TempDir tmp;
    // A fresh HOME for each case keeps cache folders the probe may create from carrying over
    // between cases.
    ScopedVar home("HOME", (tmp / "home").string());
    const fs::path venv = tmp / "pack/vendor/python/macos/venv";
    make_script(venv / "bin/python", c.script);
    testing::internal::CaptureStderr();
    auto detail = rd::resolved_python_pack_detail(tmp / "pack");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(detail, c.want) << c.script;
    // A failing detail is also written to stderr with a "[resource-packs] " prefix and a newline.
    // Success logs nothing.
    EXPECT_EQ(err, c.want ? "[resource-packs] " + *c.want + "\n" : "") << c.script;
  }
}

TEST(Readiness, ProbeSeesPackEnvironment) {
  TempDir tmp;
  ScopedVar home("HOME", (tmp / "home").string());
  const fs::path venv = tmp / "pack/vendor/python/macos/venv";
  fs::create_directories(venv / "lib/python3.12/site-packages");
  // The script prints the sentinel only if it gets "-B" and "-c" and PYTHONNOUSERSITE is 1.
  // PYTHONPATH must be exactly the venv's site-packages, and MPLCONFIGDIR must lie under HOME. Any
  // mismatch leaves the sentinel out, so the detail is not empty.
  make_script(venv / "bin/python",
              "[ \"$1\" = -B ] && [ \"$2\" = -c ] && [ \"$PYTHONNOUSERSITE\" = 1 ] && "
              "[ \"$PYTHONPATH\" = \"" + (venv / "lib/python3.12/site-packages").string() + "\" ] && "
              "[ \"$MPLCONFIGDIR\" = \"" + (tmp / "home/.orvik/python/cache/matplotlib").string() + "\" ] && "
              "echo ORVIK_PYTHON_CORE_IMPORTS_OK\n");
  EXPECT_EQ(rd::resolved_python_pack_detail(tmp / "pack"), std::nullopt);
  // The matplotlib config folder is created by the check, not only named in the environment.
  EXPECT_TRUE(fs::is_directory(tmp / "home/.orvik/python/cache/matplotlib"));
}

// An existing pyvenv.cfg keeps its other lines; only the home moves.
TEST(Readiness, ExistingPyvenvHomeIsRewrittenRelative) {
  TempDir tmp;
  ScopedVar home("HOME", (tmp / "home").string());
  const fs::path p = tmp / "pack/vendor/python/macos";
  make_script(p / "python/dist/bin/python", "");
  make_script(p / "venv/bin/python", "echo ORVIK_PYTHON_CORE_IMPORTS_OK\n");
  // The home names a build path that does not exist, and the lines end in CRLF.
  write_file(p / "venv/pyvenv.cfg", "home = /build/host/dist/bin\r\nversion_info = 3.12.1\r\n");
  EXPECT_EQ(rd::python_pack_ready_detail(tmp / "pack"), std::nullopt);
  // The home is rewritten relative to the venv, and CRLF endings become line feeds with no final
  // one.
  EXPECT_EQ(read_file(p / "venv/pyvenv.cfg"), "home = ../python/dist/bin\nversion_info = 3.12.1");
}

TEST(Readiness, NoInterpreterDetailIsNotLogged) {
  TempDir tmp;
  fs::create_directories(tmp / "pack");
  testing::internal::CaptureStderr();
  auto detail = rd::python_pack_ready_detail(tmp / "pack");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  // A missing interpreter is returned as a detail but, unlike probe failures, is not logged.
  EXPECT_EQ(detail, "bundled python interpreter/venv not found under " + (tmp / "pack").string());
}

TEST(Readiness, InterpreterCandidatesInPathOrder) {
  TempDir tmp;
  make_script(tmp / "py/a/bin/python3.12", "");
  make_script(tmp / "py/a/bin/python3.9", "");
  make_script(tmp / "py/a/bin/python3.9-config", "");
  // Path order is bytewise: python3.9 sorts after python3.12; -config never counts.
  EXPECT_EQ(rd::find_runtime_python_binary(tmp / "py"), tmp / "py/a/bin/python3.9");
  make_script(tmp / "py/b/bin/python", "");
  // b/bin/python sorts after everything under a/, so it now wins.
  EXPECT_EQ(rd::find_runtime_python_binary(tmp / "py"), tmp / "py/b/bin/python");
  // A link to a folder is not a distribution of its own.
  fs::create_directory_symlink(tmp / "py/b", tmp / "py/c");
  // py/c would sort after py/b; the result stays on b because the directory link is skipped.
  EXPECT_EQ(rd::find_runtime_python_binary(tmp / "py"), tmp / "py/b/bin/python");
}

// A real interpreter in a pack that was copied to another place: the venv's
// links and pyvenv.cfg still name the machine it was built on.
TEST(Readiness, CopiedPythonPackIsRepairedAndProbedWithRealPython) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("python3", "Debian packages python3 and python3-venv"));
  // The real path of the system interpreter, so the pack's dist/bin/python3 link reaches an actual
  // binary.
  auto which = orvik_test::run({"python3", "-c", "import os, sys; print(os.path.realpath(sys.executable))"});
  ASSERT_EQ(which.exit_code, 0);
  const std::string real_python(orvik_runtime::common::trim(which.stdout_data));
  // The version, such as "3.12", names the lib/pythonX.Y folder where the probe looks for modules.
  auto ver = orvik_test::run({"python3", "-c", "import sys; print('%d.%d' % sys.version_info[:2])"});
  const std::string version(orvik_runtime::common::trim(ver.stdout_data));

  TempDir tmp;
  ScopedVar home("HOME", (tmp / "home").string());
  const fs::path pack = tmp / "pack";
  const fs::path p = pack / "vendor/python/macos";
  const fs::path venv = p / "venv";
  fs::create_directories(p / "python/cpython/bin");
  fs::create_symlink(real_python, p / "python/cpython/bin/python3");
  fs::create_symlink("python3", p / "python/cpython/bin/python");
  fs::create_directories(venv / "bin");
  // The venv's python link names the build machine's path, which does not exist here.
  fs::create_symlink("/build/host/python/cpython/bin/python3", venv / "bin/python");
  const fs::path site = venv / ("lib/python" + version + "/site-packages");
  // An empty .py file per probed module is enough for the probe's import to succeed.
  for (const char* m : {"duckdb", "bs4", "docx", "pptx", "openpyxl", "pdfplumber", "pypdf", "pypdfium2",
                        "hwp_hwpx_parser", "reportlab", "matplotlib"}) {
    write_file(site / (std::string(m) + ".py"), "");
  }
  testing::internal::CaptureStderr();
  const bool ready = rd::is_pack_ready("python-core", pack);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(ready) << err;
  // There was no pyvenv.cfg at all, so a new one is written with a relative home and three fixed
  // lines.
  EXPECT_EQ(read_file(venv / "pyvenv.cfg"),
            "home = ../python/cpython/bin\nimplementation = CPython\ninclude-system-site-packages = false\n"
            "relocatable = true\n");
  // Rewritten relative to venv/bin: two levels up to the platform folder, then into the
  // distribution's bin/python3.
  EXPECT_EQ(fs::read_symlink(venv / "bin/python"), "../../python/cpython/bin/python3");
  // A python3 link to python is added beside it.
  EXPECT_EQ(fs::read_symlink(venv / "bin/python3"), "python");
  EXPECT_TRUE(present(pack / ".extraction_done"));

  // Two modules gone: the detail names them in probe order.
  fs::remove(site / "docx.py");
  fs::remove(site / "pptx.py");
  testing::internal::CaptureStderr();
  auto detail = rd::pack_ready_detail("python-core", pack);
  // The logged copy of the detail is discarded here.
  testing::internal::GetCapturedStderr();
  // The names follow the probe's module order: docx, then pptx.
  EXPECT_EQ(detail, "python-core missing required module(s): docx, pptx");
}

// A pack comes from outside, and any folder or file in it may be a link to
// a place the user owns. The checks read through links, but no repair writes
// through one: whatever a link of the pack leads to stays as it was.
TEST(Readiness, RepairsNeverWriteThroughLinksInThePack) {
  struct Case {
    const char* name;
    const char* pack_name;
    std::function<void(const fs::path& pack, const fs::path& outside)> build;
  };
  // A stale home pointing at a build path, so any repair would want to rewrite this file.
  const std::string stale_cfg = "home = /build/host/dist/bin\nversion_info = 3.12.1\n";
  const fs::path py = fs::path("vendor/python/macos");
  const fs::path node = fs::path("vendor/node") / orvik_runtime::resources::config::platform_id() / "node";
  const std::vector<Case> cases = {
      {"pyvenv.cfg linked to a file", "python-core",
       [&](const fs::path& pack, const fs::path& out) {
         make_script(pack / py / "python/dist/bin/python", "");
         make_script(pack / py / "venv/bin/python", "echo ORVIK_PYTHON_CORE_IMPORTS_OK\n");
         write_file(out / "pyvenv.cfg", stale_cfg);
         // A repair writing pyvenv.cfg in place would change the outside file.
         fs::create_symlink(out / "pyvenv.cfg", pack / py / "venv/pyvenv.cfg");
       }},
      {"pyvenv.cfg linked to nothing yet", "python-core",
       [&](const fs::path& pack, const fs::path& out) {
         make_script(pack / py / "python/dist/bin/python", "");
         make_script(pack / py / "venv/bin/python", "echo ORVIK_PYTHON_CORE_IMPORTS_OK\n");
         fs::create_directories(out);
         // The link's target does not exist. Writing through it would create created.cfg outside.
         fs::create_symlink(out / "created.cfg", pack / py / "venv/pyvenv.cfg");
       }},
      {"venv folder linked", "python-core",
       [&](const fs::path& pack, const fs::path& out) {
         make_script(pack / py / "python/dist/bin/python", "");
         make_script(pack / py / "python/dist/bin/python3", "");
         write_file(out / "venv/pyvenv.cfg", stale_cfg);
         fs::create_directories(out / "venv/bin");
         // A repair adding venv/bin links or rewriting pyvenv.cfg would land in the outside
         // folder.
         fs::create_directory_symlink(out / "venv", pack / py / "venv");
       }},
      {"Python distributions folder linked", "python-core",
       [&](const fs::path& pack, const fs::path& out) {
         make_script(out / "dists/dist/bin/python3.12", "");
         // The python3 link inside the linked distribution leads nowhere, which invites a link
         // repair there.
         fs::create_symlink("/build/host/dist/bin/python3.12", out / "dists/dist/bin/python3");
         fs::create_directories(pack / py / "venv/bin");
         fs::create_directory_symlink(out / "dists", pack / py / "python");
       }},
      {"vendor folder linked", "python-core",
       [&](const fs::path& pack, const fs::path& out) {
         make_script(out / "vendor/python/macos/python/dist/bin/python", "");
         make_script(out / "vendor/python/macos/venv/bin/python", "echo ORVIK_PYTHON_CORE_IMPORTS_OK\n");
         write_file(out / "vendor/python/macos/venv/pyvenv.cfg", stale_cfg);
         fs::create_directories(pack);
         // Every Python file sits beyond the vendor link, so even the folder above the venv is a
         // link.
         fs::create_directory_symlink(out / "vendor", pack / "vendor");
       }},
      {"Node folder linked", "node-runtime",
       [&](const fs::path& pack, const fs::path& out) {
         const fs::path n = runtime_test::make_node_pack(out / "copy", /*with_npm_link=*/false);
         // An extra link with a build-machine target. A repair that rewrote links in bin would
         // change it.
         fs::create_symlink("/build/host/bin/node", n / "bin/tool");
         fs::create_directories((pack / node).parent_path());
         fs::create_directory_symlink(n, pack / node);
       }},
      {"Node bin folder linked", "node-runtime",
       [&](const fs::path& pack, const fs::path& out) {
         const fs::path n = runtime_test::make_node_pack(out / "copy", /*with_npm_link=*/false);
         fs::create_symlink("/build/host/bin/node", n / "bin/tool");
         // The pack has its own Node layout, and only its bin folder is then swapped for a link
         // outward.
         runtime_test::make_node_pack(pack, false);
         fs::remove_all(pack / node / "bin");
         fs::create_directory_symlink(n / "bin", pack / node / "bin");
       }},
      {"extraction marker linked to nothing yet", "video-runtime",
       [&](const fs::path& pack, const fs::path& out) {
         runtime_test::make_video_pack(pack);
         fs::create_directories(out);
         // The marker name is a dangling link. Writing the marker through it would create
         // created.txt outside.
         fs::create_symlink(out / "created.txt", pack / ".extraction_done");
       }},
  };
  for (const auto& c : cases) {
    TempDir tmp;
    ScopedVar home("HOME", (tmp / "home").string());
    const fs::path pack = tmp / "pack";
    const fs::path outside = tmp / "outside";
    c.build(pack, outside);
    // The snapshot is taken before both calls, so a write by either one shows up as a difference.
    const std::string before = orvik_test::tree_snapshot(outside);
    testing::internal::CaptureStderr();
    (void)rd::is_pack_ready(c.pack_name, pack);
    (void)rd::pack_ready_detail(c.pack_name, pack);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(orvik_test::tree_snapshot(outside), before) << c.name;
  }
}

// The marker replaces a link of its name that leads nowhere.
TEST(Readiness, TheMarkerReplacesALinkOfItsName) {
  TempDir tmp;
  runtime_test::make_video_pack(tmp / "pack");
  fs::create_symlink(tmp / "created.txt", tmp / "pack/.extraction_done");
  // The pack passes, so the marker is written even though a link already holds its name.
  EXPECT_TRUE(rd::is_pack_ready("video-runtime", tmp / "pack"));
  EXPECT_EQ(fs::symlink_status(tmp / "pack/.extraction_done").type(), fs::file_type::regular);
  // created.txt never appears, so the marker was not written through the link.
  EXPECT_FALSE(present(tmp / "created.txt"));
}

}  // namespace
