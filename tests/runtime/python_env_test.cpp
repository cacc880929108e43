#include "runners/python/env.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "common/child_env.h"
#include "common/env.h"
#include "support/child.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
namespace py = orvik_runtime::runners::python;
using orvik_runtime::common::ProcessSpec;
using orvik_runtime::common::env::ScopedVar;
using orvik_test::read_file;
using orvik_test::TempDir;
using orvik_test::write_file;

namespace {

void make_executable(const fs::path& p) {
  write_file(p, "#!/bin/sh\n");
  fs::permissions(p, fs::perms::owner_all, fs::perm_options::add);
}

TEST(PythonEnv, ParsePyvenvHome) {
  struct Case {
    const char* text;
    std::optional<std::string> want;
  } cases[] = {
      {"home = /opt/py/bin\nversion = 3.12\n", "/opt/py/bin"},
      {"home = '/opt/quoted'\n", "/opt/quoted"},
      {"home = \"/opt/dq\"\r\n", "/opt/dq"},
      {"   home =   rel/bin  \r\n", "rel/bin"},
      {"home=/no/blanks\n", std::nullopt},
      {"home = \"\"\nhome = /second\n", "/second"},
      {"HOME = /upper\n", std::nullopt},
      {"version = 3.12\n", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(py::parse_pyvenv_home(c.text), c.want) << c.text;
  }
}

TEST(PythonEnv, DiffPaths) {
  struct Case {
    const char* target;
    const char* base;
    std::optional<fs::path> want;
  } cases[] = {
      {"/r/pack/vendor/python/macos/python/cpython/bin", "/r/pack/vendor/python/macos/venv",
       fs::path("../python/cpython/bin")},
      {"/a/dist/bin", "/a/x/venv", fs::path("../../dist/bin")},
      {"/a/b", "/a/b", fs::path()},
      {"rel/a", "other/b", std::nullopt},
      {"", "/a", std::nullopt},
      {"/a", "", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(py::diff_paths(c.target, c.base), c.want) << c.target << " from " << c.base;
  }
}

TEST(PythonEnv, UpdatePyvenvHomeRewritesLines) {
  TempDir tmp;
  const fs::path venv = tmp / "pack/venv";
  const fs::path cfg = venv / "pyvenv.cfg";
  // Windows line ends come back as line feeds, without a final one.
  write_file(cfg, "home = /old/bin\r\nversion_info = 3.12.7\r\n");
  ASSERT_TRUE(py::update_pyvenv_home(cfg, venv, tmp / "pack/python/dist/bin", true));
  EXPECT_EQ(read_file(cfg), "home = ../python/dist/bin\nversion_info = 3.12.7");

  // A line without blanks around '=' is not a home line: kept, and a new one goes first.
  write_file(cfg, "home=/x\nother = 1\n");
  ASSERT_TRUE(py::update_pyvenv_home(cfg, venv, "/abs/bin", false));
  EXPECT_EQ(read_file(cfg), "home = /abs/bin\nhome=/x\nother = 1");

  // Case and leading white space of the key do not matter when rewriting.
  write_file(cfg, "  HOME = /x\n");
  ASSERT_TRUE(py::update_pyvenv_home(cfg, venv, "/abs/bin", false));
  EXPECT_EQ(read_file(cfg), "home = /abs/bin");

  // A file that cannot be written reports the system's reason.
  auto r = py::update_pyvenv_home(tmp / "missing-dir/pyvenv.cfg", venv, "/abs", false);
  ASSERT_FALSE(r);
  EXPECT_FALSE(r.error().empty());
}

TEST(PythonEnv, ValidPythonBinPath) {
  TempDir tmp;
  make_executable(tmp / "bin/python3.12");
  make_executable(tmp / "bin/python3.12-config");
  make_executable(tmp / "bin/Python");
  make_executable(tmp / "bin/ruby");
  fs::create_symlink("python3.12", tmp / "bin/python3");
  fs::create_symlink("python3.12-config", tmp / "bin/python-config-link");
  fs::create_symlink("ruby", tmp / "bin/python-ruby");
  fs::create_symlink("nowhere", tmp / "bin/python-dangling");
  fs::create_directories(tmp / "bin/python-dir");
  struct Case {
    const char* name;
    bool want;
  } cases[] = {
      {"python3.12", true},      {"python3", true},         {"Python", true},
      {"python3.12-config", false}, {"python-config-link", false}, {"python-ruby", false},
      {"python-dangling", false}, {"python-dir", false},    {"missing", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(py::valid_python_bin_path(tmp / "bin" / c.name), c.want) << c.name;
  }
}

TEST(PythonEnv, OverlayDirFromVersionInfo) {
  TempDir tmp;
  ScopedVar home("HOME", tmp.path().string());
  struct Case {
    const char* cfg;
    std::optional<std::string> want;
  } cases[] = {
      {"home = /x\nversion_info = 3.12.7\n", "3.12"},
      {"version_info= 3 . 11 .2\n", "3.11"},
      {"version_info = 3\nversion_info = 3.12.7\n", std::nullopt},
      {"version = 3.12.7\n", std::nullopt},
  };
  for (const auto& c : cases) {
    write_file(tmp / "v/pyvenv.cfg", c.cfg);
    auto got = py::python_overlay_dir(tmp / "v");
    if (c.want) {
      EXPECT_EQ(got, tmp.path() / ".orvik/python/overlay" / *c.want) << c.cfg;
    } else {
      EXPECT_EQ(got, std::nullopt) << c.cfg;
    }
  }
  EXPECT_EQ(py::python_overlay_dir(tmp / "no-such-venv"), std::nullopt);
}

// A pack layout moved away from where its venv was made: the home named in
// pyvenv.cfg is gone, and the distribution sits in the sibling "python" folder.
struct MovedPack {
  TempDir tmp;
  fs::path platform_dir = tmp / "pack/vendor/python/macos";
  fs::path venv = platform_dir / "venv";
  fs::path dist = platform_dir / "python/cpython-3.12";
  MovedPack() {
    make_executable(dist / "bin/python");
    fs::create_directories(dist / "lib");
    write_file(venv / "pyvenv.cfg", "home = /build/machine/cpython/bin\nversion_info = 3.12.7\n");
    fs::create_directories(venv / "lib/python3.12/site-packages");
    fs::create_directories(venv / "lib/python3.9/site-packages");
    fs::create_directories(venv / "lib/python3.13");  // no site-packages: not a candidate
  }
};

TEST(PythonEnv, HomeFromMovedVenvIsSearchedAndWrittenBack) {
  MovedPack pack;
  auto home = py::bundled_python_home_from_venv(pack.venv);
  ASSERT_TRUE(home);
  EXPECT_EQ(*home, pack.dist);
  EXPECT_EQ(read_file(pack.venv / "pyvenv.cfg"),
            "home = ../python/cpython-3.12\nversion_info = 3.12.7");
  // The rewritten relative home now resolves without a search.
  auto again = py::bundled_python_home_from_venv(pack.venv);
  ASSERT_TRUE(again);
  EXPECT_TRUE(fs::equivalent(*again, pack.dist)) << *again;
}

// The Python set-up of the import probe repairs pyvenv.cfg too. A pack whose
// venv folder or pyvenv.cfg is a link to a file elsewhere keeps that file as
// it is; the home is still found.
TEST(PythonEnv, HomeRepairNeverWritesThroughALink) {
  const std::string stale = "home = /build/machine/cpython/bin\nversion_info = 3.12.7\n";
  for (const char* linked : {"venv", "pyvenv.cfg"}) {
    MovedPack pack;
    const fs::path outside = pack.tmp / "outside";
    write_file(outside / "pyvenv.cfg", stale);
    if (std::string(linked) == "venv") {
      fs::remove_all(pack.venv);
      fs::create_directory_symlink(outside, pack.venv);
    } else {
      fs::remove(pack.venv / "pyvenv.cfg");
      fs::create_symlink(outside / "pyvenv.cfg", pack.venv / "pyvenv.cfg");
    }
    // Without a repair root (the venv and its file must be real), and from
    // the pack root (every folder on the way must be real).
    for (const fs::path& root : {fs::path(), pack.tmp / "pack"}) {
      auto home = py::bundled_python_home_from_venv(pack.venv, root);
      ASSERT_TRUE(home) << linked;
      EXPECT_EQ(*home, pack.dist) << linked;
      EXPECT_EQ(read_file(outside / "pyvenv.cfg"), stale) << linked << " from " << root;
    }
    EXPECT_FALSE(py::update_pyvenv_home(pack.venv / "pyvenv.cfg", pack.venv, pack.dist, true)) << linked;
    EXPECT_EQ(read_file(outside / "pyvenv.cfg"), stale) << linked;
  }

  // A folder above the venv that is a link stops a repair from the pack root.
  MovedPack pack;
  const fs::path moved = pack.tmp / "elsewhere";
  fs::rename(pack.tmp / "pack/vendor", moved);
  fs::create_directory_symlink(moved, pack.tmp / "pack/vendor");
  ASSERT_TRUE(py::bundled_python_home_from_venv(pack.venv, pack.tmp / "pack"));
  EXPECT_EQ(read_file(moved / "python/macos/venv/pyvenv.cfg"), stale);
}

// A file that already names the right home is left as it is: not even its
// modification time changes.
TEST(PythonEnv, AnUnchangedHomeIsNotWritten) {
  MovedPack pack;
  ASSERT_TRUE(py::update_pyvenv_home(pack.venv / "pyvenv.cfg", pack.venv, pack.dist, true));
  const std::string text = read_file(pack.venv / "pyvenv.cfg");
  struct stat before {};
  ASSERT_EQ(::stat((pack.venv / "pyvenv.cfg").c_str(), &before), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_TRUE(py::update_pyvenv_home(pack.venv / "pyvenv.cfg", pack.venv, pack.dist, true));
  struct stat after {};
  ASSERT_EQ(::stat((pack.venv / "pyvenv.cfg").c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
  EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
  EXPECT_EQ(read_file(pack.venv / "pyvenv.cfg"), text);
}

// Readiness checks of several workers repair the same pyvenv.cfg at once
// while others read it. A reader always sees a whole file (its version_info
// line, which names the overlay folder, included), whether the writers
// agree on the home or keep changing it; its permission bits stay.
TEST(PythonEnv, ConcurrentHomeRepairsNeverShowAPartialFile) {
  MovedPack pack;
  ScopedVar home_var("HOME", pack.tmp.path().string());
  const fs::path cfg = pack.venv / "pyvenv.cfg";
  fs::permissions(cfg, fs::perms(0640), fs::perm_options::replace);
  const fs::path other = pack.platform_dir / "python/other";
  make_executable(other / "bin/python");
  for (bool changing : {false, true}) {
    std::atomic<bool> stop{false};
    std::atomic<int> partial{0};
    std::atomic<int> reads{0};
    std::thread reader([&] {
      while (!stop) {
        std::ifstream in(cfg, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (text.find("version_info = 3.12.7") == std::string::npos) ++partial;
        ++reads;
      }
    });
    std::vector<std::thread> writers;
    for (int w = 0; w < 2; ++w) {
      writers.emplace_back([&, w] {
        for (int i = 0; i < 1500; ++i) {
          const fs::path& home = changing && (i + w) % 2 ? other : pack.dist;
          (void)py::update_pyvenv_home(cfg, pack.venv, home, true);
        }
      });
    }
    for (auto& t : writers) t.join();
    stop = true;
    reader.join();
    EXPECT_EQ(partial.load(), 0) << "of " << reads.load() << " reads, writers " << (changing ? "changing" : "agreeing");
    EXPECT_EQ(py::python_overlay_dir(pack.venv), pack.tmp.path() / ".orvik/python/overlay/3.12");
    EXPECT_EQ(fs::status(cfg).permissions(), fs::perms(0640));
  }
  // No temporary file is left beside it.
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(pack.venv)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"lib", "pyvenv.cfg"}));
}

TEST(PythonEnv, SiteAndConstraints) {
  MovedPack pack;
  // Path order is bytewise: "python3.9" sorts after "python3.12".
  EXPECT_EQ(py::resolve_venv_site_packages(pack.venv), pack.venv / "lib/python3.9/site-packages");
  EXPECT_EQ(py::python_constraints_file(pack.venv), std::nullopt);
  write_file(pack.platform_dir / "constraints.txt", "numpy<2\n");
  EXPECT_EQ(py::python_constraints_file(pack.venv), pack.platform_dir / "constraints.txt");
}

TEST(PythonEnv, LibraryPathUsesParentLibAndAppendsWorkerValue) {
  TempDir tmp;
  ScopedVar home("HOME", (tmp / "home").string());
  const fs::path venv = tmp / "p/venv";
  // The home is the distribution's "bin" folder; "lib" lives one level up.
  make_executable(tmp / "p/dist/bin/python");
  fs::create_directories(tmp / "p/dist/lib");
  write_file(venv / "pyvenv.cfg", "home = " + (tmp / "p/dist/bin").string() + "\nversion_info = 3.12.1\n");
  fs::create_directories(venv / "lib/python3.12/site-packages");
  {
    ScopedVar lib(py::kLibraryPathVariable, "  /usr/local/lib  ");
    auto env = py::BundledPythonEnv::from_venv(venv);
    ASSERT_TRUE(env.library_path_env);
    EXPECT_EQ(env.library_path_env->second, (tmp / "p/dist/lib").string() + ":/usr/local/lib");
    EXPECT_EQ(env.python_path, (tmp / "home/.orvik/python/overlay/3.12").string() + ":" +
                                   (venv / "lib/python3.12/site-packages").string());
  }
  {
    ScopedVar lib(py::kLibraryPathVariable, " ");
    auto env = py::BundledPythonEnv::from_venv(venv);
    ASSERT_TRUE(env.library_path_env);
    EXPECT_EQ(env.library_path_env->second, (tmp / "p/dist/lib").string());
  }
}

// The real interpreter sees what the child environment promises: PYTHONHOME
// from the worker is gone (it would stop the interpreter from starting), and
// PYTHONPATH holds the pack's site-packages alone.
TEST(PythonEnv, PackOnlyEnvironmentSeenByRealPython) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("python3", "Debian packages python3 and python3-venv"));
  TempDir tmp;
  ScopedVar home("HOME", (tmp / "home").string());
  ScopedVar bad_home("PYTHONHOME", "/nonexistent/python-home");
  ScopedVar path("PYTHONPATH", "/worker/own/entry");
  const fs::path venv = tmp / "v";
  write_file(venv / "pyvenv.cfg", "version_info = 3.11.0\n");
  fs::create_directories(venv / "lib/python3.11/site-packages");
  write_file(venv / "lib/python3.11/site-packages/packmod.py", "VALUE = 'from-pack'\n");

  ProcessSpec spec;
  spec.argv = {"python3", "-c",
               "import os, packmod; print(packmod.VALUE); print(os.environ['PYTHONPATH']); "
               "print(os.environ['VIRTUAL_ENV']); print('PYTHONHOME' in os.environ); "
               "print(os.environ['PYTHONUTF8'], os.environ['PYTHONIOENCODING'])"};
  py::apply_bundled_python_env_pack_only(spec, venv);
  auto out = orvik_runtime::common::run_process(spec);
  ASSERT_TRUE(out) << out.error();
  EXPECT_EQ(out->exit_code, 0) << out->stderr_data;
  EXPECT_EQ(out->stdout_data, "from-pack\n" + (venv / "lib/python3.11/site-packages").string() + "\n" +
                                  venv.string() + "\nFalse\n1 utf-8\n");
}

TEST(PythonEnv, PackOnlyWithoutSitePackagesRemovesPythonPath) {
  TempDir tmp;
  ScopedVar path("PYTHONPATH", "/worker/own/entry");
  write_file(tmp / "v/pyvenv.cfg", "version_info = 3.12.0\n");
  fs::create_directories(tmp / "v/lib/python3.12");  // no site-packages inside
  ProcessSpec spec;
  py::apply_bundled_python_env_pack_only(spec, tmp / "v");
  EXPECT_EQ(orvik_runtime::common::child_env::get(spec, "PYTHONPATH"), std::nullopt);
  EXPECT_EQ(orvik_runtime::common::child_env::get(spec, "VIRTUAL_ENV"), (tmp / "v").string());
}

TEST(PythonEnv, CacheEnvSetsOnlyTheFixedVariables) {
  ScopedVar path("PYTHONPATH", "/keep/me");
  ProcessSpec spec;
  py::apply_managed_python_cache_env(spec);
  namespace ce = orvik_runtime::common::child_env;
  EXPECT_EQ(ce::get(spec, "PYTHONDONTWRITEBYTECODE"), "1");
  EXPECT_EQ(ce::get(spec, "PIP_NO_COMPILE"), "1");
  EXPECT_EQ(ce::get(spec, "PYTHONUTF8"), "1");
  EXPECT_EQ(ce::get(spec, "PYTHONIOENCODING"), "utf-8");
  EXPECT_EQ(ce::get(spec, "PYTHONPATH"), "/keep/me");
  EXPECT_EQ(ce::get(spec, "VIRTUAL_ENV"), std::nullopt);
}

}  // namespace
