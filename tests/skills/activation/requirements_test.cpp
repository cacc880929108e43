// Skill requirement installs on real skill folders, with stand-in python3,
// node, npm and npx programs that record how they were started.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "common/env.h"
#include "common/text.h"
#include "skills/scripts.h"
#include "skills/scripts_python_guard.h"
#include "skills/scripts_runtime.h"
#include "skills/skills_fixture.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
namespace sc = orvik_runtime::skills::scripts;
namespace guard = orvik_runtime::skills::scripts_python_guard;
using orvik_runtime::Result;
using orvik_runtime::common::env::ScopedVar;
using orvik_runtime::skills::scripts_runtime::normalize_runtime_family;
using orvik_runtime::skills::scripts_runtime::SkillRuntimeProvider;

// Writes a shell script and makes it executable, so the code under test can start it as a program.
void make_script(const fs::path& path, const std::string& body) {
  orvik_test::write_file(path, "#!/bin/sh\n" + body);
  ::chmod(path.c_str(), 0755);
}

// A missing file gives an empty list, because the stream fails and the loop never runs.
std::vector<std::string> read_lines(const fs::path& path) {
  std::ifstream in(path);
  std::vector<std::string> out;
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// Wraps a result that is already known in a ready future, so the provider overrides below can
// finish synchronously.
template <class T>
std::future<Result<T>> ready(Result<T> v) {
  std::promise<Result<T>> p;
  p.set_value(std::move(v));
  return p.get_future();
}

TEST(SkillDeps, ParsesObjectsAndArraysStrictly) {
  struct Case {
    std::string text;
    std::optional<sc::SkillDeps> deps;
    std::string error;  // a part of the error text
  };
  sc::SkillDeps full;
  full.runtime = {"node"};
  full.pip = {"requests==2.0"};
  full.npm = {"left-pad"};
  full.npm_options.no_save = false;
  full.npm_options.omit_dev = true;
  sc::SkillDeps array_form;
  array_form.runtime = {"video"};
  array_form.pip = {"a"};
  // An empty object gives the defaults, and unknown fields such as "extra" are ignored. The array
  // form is positional: runtime list first, then pip list. A null field counts as absent.
  // Duplicate keys, scalars and wrong field types are refused, and each case checks only a part of
  // the error text.
  const std::vector<Case> cases = {
      {"{}", sc::SkillDeps{}, ""},
      {R"({"extra": {"x": [1]}, "npmOptions": {"noSave": false, "omitDev": true}, "npm": ["left-pad"],
           "pip": ["requests==2.0"], "runtime": ["node"]})",
       full, ""},
      {R"([["video"], ["a"]])", array_form, ""},
      {R"({"runtime": null})", sc::SkillDeps{}, ""},
      {R"({"pip": [], "pip": ["a"]})", std::nullopt, "duplicate field `pip`"},
      {R"("node")", std::nullopt, "expected struct SkillDeps"},
      {R"(7)", std::nullopt, "expected struct SkillDeps"},
      {R"({"runtime": "node"})", std::nullopt, "invalid type"},
      {R"({"npmOptions": {"noSave": 1}})", std::nullopt, "invalid type"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // SCOPED_TRACE labels any failure with the input text, because the cases have no names.
    auto got = sc::parse_skill_deps(c.text);
    if (c.deps) {
      ASSERT_TRUE(got) << got.error();
      EXPECT_EQ(*got, *c.deps);
    } else {
      ASSERT_FALSE(got);
      EXPECT_NE(got.error().find(c.error), std::string::npos) << got.error();
    }
  }
}

TEST(SkillDeps, RuntimeWordsMapToFamilies) {
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
      {"node", "node"},     {" NodeJS ", "node"}, {"npx", "node"},     {"pnpm", "node"},   {"Yarn", "node"},
      {"PIP3", "python"},   {"python3", "python"}, {"pip", "python"},  {"video", "video"}, {"ffmpeg", std::nullopt},
      {"python2", std::nullopt}, {"", std::nullopt}};
  // Words are trimmed and compared without regard to case. Node tool names map to node and pip or
  // python3 map to python, while unknown words and the empty word map to nothing.
  for (const auto& [word, family] : cases) EXPECT_EQ(normalize_runtime_family(word), family) << word;
}

class SkillFolder : public skills_test::SkillsTest {
 protected:
  fs::path dir() const { return temp_.path() / "skill"; }
};

TEST_F(SkillFolder, DependencyFileMissingUnreadableOrInvalid) {
  fs::create_directories(dir());
  // A folder without skill-deps.json succeeds with an empty optional, not an error.
  auto none = sc::load_skill_deps(dir());
  ASSERT_TRUE(none) << none.error();
  EXPECT_FALSE(*none);

  orvik_test::write_file(dir() / "skill-deps.json", R"({"runtime": ["node"],)");
  auto invalid = sc::load_skill_deps(dir());
  ASSERT_FALSE(invalid);
  EXPECT_EQ(invalid.error().rfind("Invalid skill-deps.json: ", 0), 0u) << invalid.error();

  fs::remove(dir() / "skill-deps.json");
  // A folder in the file's place fails the read; the error carries the OS text and errno 21.
  fs::create_directories(dir() / "skill-deps.json");
  auto unreadable = sc::load_skill_deps(dir());
  ASSERT_FALSE(unreadable);
  EXPECT_EQ(unreadable.error(),
            "Failed to read skill-deps.json: " + (dir() / "skill-deps.json").string() +
                ": Is a directory (os error 21)");
}

TEST_F(SkillFolder, FilesAreLookedForInScriptsFirst) {
  fs::create_directories(dir());
  // In an empty folder the npm work folder is the skill folder itself, and no files are found.
  EXPECT_EQ(sc::resolve_npm_workdir(dir()), dir());
  EXPECT_TRUE(sc::collect_dependency_files(dir(), "requirements.txt").empty());
  EXPECT_TRUE(sc::collect_npm_manifest_targets(dir()).empty());

  orvik_test::write_file(dir() / "requirements.txt", "a\n");
  orvik_test::write_file(dir() / "scripts" / "requirements.txt", "b\n");
  orvik_test::write_file(dir() / "scripts" / "packages.json", "{}");
  orvik_test::write_file(dir() / "scripts" / "package.json", "{}");
  orvik_test::write_file(dir() / "packages.json", "{}");
  // scripts/package.json exists, so scripts becomes the npm work folder.
  EXPECT_EQ(sc::resolve_npm_workdir(dir()), dir() / "scripts");
  // Requirements files come from scripts first and then from the skill root.
  EXPECT_EQ(sc::collect_dependency_files(dir(), "requirements.txt"),
            (std::vector<fs::path>{dir() / "scripts" / "requirements.txt", dir() / "requirements.txt"}));
  // Each folder gives at most one target, and package.json wins over packages.json there. The flag
  // is set only on the packages.json target, which here comes from the root.
  EXPECT_EQ(sc::collect_npm_manifest_targets(dir()),
            (std::vector<sc::NpmManifestTarget>{{dir() / "scripts" / "package.json", false},
                                                {dir() / "packages.json", true}}));
}

TEST_F(SkillFolder, ManifestPackages) {
  orvik_test::write_file(dir() / "package.json", R"({
    "devDependencies": {"c": "", "a": "9.9.9"},
    "dependencies": {"b": "*", "a": "  ^1.2.0 ", "d": {"version": "1"}}
  })");
  auto packages = sc::collect_manifest_packages(dir() / "package.json");
  ASSERT_TRUE(packages) << packages.error();
  // dependencies come before devDependencies, with keys in sorted order. A trimmed version string
  // is appended after @, while "*", an empty string or a non-string value leave the bare name. The
  // duplicate "a" from devDependencies is dropped.
  EXPECT_EQ(*packages, (std::vector<std::string>{"a@^1.2.0", "b", "d", "c"}));

  // A top level that is not an object gives an empty list, not an error.
  orvik_test::write_file(dir() / "packages.json", "[1, 2]");
  EXPECT_EQ(sc::collect_manifest_packages(dir() / "packages.json"), std::vector<std::string>{});

  orvik_test::write_file(dir() / "packages.json", "{\"dependencies\": ");
  auto invalid = sc::collect_manifest_packages(dir() / "packages.json");
  ASSERT_FALSE(invalid);
  EXPECT_EQ(invalid.error().rfind("Invalid packages.json: ", 0), 0u) << invalid.error();

  // A missing file reports the path with the OS text and errno 2.
  auto missing = sc::collect_manifest_packages(dir() / "nope" / "package.json");
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error(), "Failed to read package.json: " + (dir() / "nope" / "package.json").string() +
                                 ": No such file or directory (os error 2)");
}

// A provider that records its calls; its Node install lays out stand-in
// node/npm/npx programs and points the environment at them.
class RecordingProvider final : public SkillRuntimeProvider {
 public:
  RecordingProvider(fs::path root, fs::path log) : root_(std::move(root)), log_(std::move(log)) {}
  std::future<Result<void>> install_node_runtime() override {
    calls.push_back("node");
    // A set node_error fails the install with that text, before anything is laid out.
    if (node_error) return ready<void>(orvik_runtime::fail(*node_error));
    if (lay_out_node) {
      for (const char* tool : {"node", "npx"}) make_script(root_ / "node" / "bin" / tool, "exit 0\n");
      // The npm program appends its arguments and its working folder to the log, so tests can see
      // where npm was run.
      make_script(root_ / "node" / "bin" / "npm", "echo \"npm $* @ $(pwd)\" >> '" + log_.string() + "'\n");
      orvik_runtime::common::env::set("ORVIK_NODE_RUNTIME_ROOT", (root_ / "node").string());
    }
    return ready<void>({});
  }
  std::future<Result<void>> install_video_runtime() override {
    calls.push_back("video");
    // An orvik-video/index.mjs under ORVIK_VIDEO_HOME is the file this provider lays out for the
    // video runtime.
    orvik_test::write_file(root_ / "video" / "orvik-video" / "index.mjs", "");
    orvik_runtime::common::env::set("ORVIK_VIDEO_HOME", (root_ / "video").string());
    return ready<void>({});
  }
  // Lists the runtimes asked for, in call order; tests clear it between steps.
  std::vector<std::string> calls;
  std::optional<std::string> node_error;
  // When false, the Node install reports success but lays out no tools and leaves the environment
  // untouched.
  bool lay_out_node = true;

 private:
  fs::path root_;
  fs::path log_;
};

class Install : public SkillFolder {
 protected:
  // The runtime variables start unset, so every test begins with no Node, video or venv. The
  // python variable points at the logging script. The ScopedVars are declared before provider_, so
  // they are set up first and torn down last.
  Install()
      : node_var_("ORVIK_NODE_RUNTIME_ROOT", std::nullopt),
        video_var_("ORVIK_VIDEO_HOME", std::nullopt),
        venv_var_("ORVIK_PYTHON_VENV", std::nullopt),
        allow_var_("ORVIK_ALLOW_RUNTIME_PIP", std::nullopt),
        python_var_("ORVIK_PYTHON_BIN", (temp_.path() / "py" / "python3").string()),
        wheels_var_("STANDIN_WHEELS", std::nullopt),
        provider_(temp_.path() / "rt", log()) {
    // The stand-in interpreter logs its arguments; a "pip download" leaves
    // the wheel files named in STANDIN_WHEELS in the --dest folder.
    make_script(temp_.path() / "py" / "python3",
                "echo \"python $*\" >> '" + log().string() + "'\n"
                "if [ \"$4\" = download ]; then\n"
                "  prev=''; for a in \"$@\"; do [ \"$prev\" = --dest ] && dest=\"$a\"; prev=\"$a\"; done\n"
                "  echo \"dest $dest\" >> '" + log().string() + "'\n"
                "  for w in $STANDIN_WHEELS; do : > \"$dest/$w\"; done\n"
                "fi\n");
    // The script's fourth argument is "download" when it is run as "-B -m pip download …", because
    // -B, -m and pip take the first three places.
    fs::create_directories(dir());
  }
  fs::path log() const { return temp_.path() / "log.txt"; }
  std::vector<std::string> logged() const { return read_lines(log()); }

  ScopedVar node_var_, video_var_, venv_var_, allow_var_, python_var_, wheels_var_;
  RecordingProvider provider_;
};

TEST_F(Install, EverythingDeclaredIsInstalledInOrder) {
  orvik_test::write_file(dir() / "skill-deps.json", R"({"runtime": ["Node", "  ", "PIP3"],
      "pip": ["requests", "  "], "npm": [" left-pad "], "npmOptions": {"ignoreScripts": false}})");
  orvik_test::write_file(dir() / "scripts" / "requirements.txt", "alpha\n# note\n\nbeta\n");
  orvik_test::write_file(dir() / "requirements.txt", "gamma\n");
  orvik_test::write_file(dir() / "scripts" / "package.json", R"({"dependencies": {"x": "1.0.0", "y": "*"}})");
  orvik_test::write_file(dir() / "packages.json", R"({"dependencies": {}})");

  // Node and PIP3 map to node and python; the blank runtime word, the blank pip entry and the
  // empty packages.json add nothing.
  auto result = sc::install_skill_requirements_in_folder(dir(), provider_);
  ASSERT_TRUE(result) << result.error();
  EXPECT_TRUE(*result);
  // Only Node asks the provider for anything; the python family needs no provider install here.
  EXPECT_EQ(provider_.calls, std::vector<std::string>{"node"});

  // The expected order is both requirements files (scripts, then root), then npm install for the
  // manifest in scripts, then the pip packages from skill-deps, then its npm packages.
  const auto lines = logged();
  ASSERT_EQ(lines.size(), 5u) << ::testing::PrintToString(lines);
  for (const auto& [line, file] : {std::pair{lines[0], dir() / "scripts/requirements.txt"},
                                    std::pair{lines[1], dir() / "requirements.txt"}}) {
    EXPECT_EQ(line.rfind("python -B -m pip install ", 0), 0u) << line;
    EXPECT_NE(line.find(" -r " + file.string()), std::string::npos) << line;
  }
  EXPECT_NE(lines[2].find("npm install"), std::string::npos) << lines[2];
  EXPECT_NE(lines[2].find("@ " + (dir() / "scripts").string()), std::string::npos) << lines[2];
  // With ignoreScripts false, npm runs without --ignore-scripts.
  EXPECT_EQ(lines[2].find("--ignore-scripts"), std::string::npos) << lines[2];
  EXPECT_EQ(lines[3], "python -B -m pip install --no-compile --quiet -- requests");
  // " left-pad " is trimmed and installed in the same scripts work folder as the manifest.
  EXPECT_NE(lines[4].find("left-pad @ " + (dir() / "scripts").string()), std::string::npos) << lines[4];
}

TEST_F(Install, NodeRuntimeOnlyWhenSomethingNeedsIt) {
  // A package list without packages asks for nothing.
  orvik_test::write_file(dir() / "packages.json", R"({"devDependencies": []})");
  // devDependencies as an array yields no packages, so the result is false, no runtime is
  // requested and no command runs.
  auto nothing = sc::install_skill_requirements_in_folder(dir(), provider_);
  ASSERT_TRUE(nothing) << nothing.error();
  EXPECT_FALSE(*nothing);
  EXPECT_TRUE(provider_.calls.empty());
  EXPECT_TRUE(logged().empty());

  // A project manifest without packages is still installed, and counts 0.
  orvik_test::write_file(dir() / "package.json", "{}");
  // An empty package.json still needs Node and one npm install (one log line), yet the result is
  // false because no package was counted.
  auto project = sc::install_skill_requirements_in_folder(dir(), provider_);
  ASSERT_TRUE(project) << project.error();
  EXPECT_FALSE(*project);
  EXPECT_EQ(provider_.calls, std::vector<std::string>{"node"});
  ASSERT_EQ(logged().size(), 1u);

  // A capitalised node word and blank npm entries: the runtime only.
  fs::remove(dir() / "package.json");
  fs::remove(dir() / "packages.json");
  orvik_test::write_file(dir() / "skill-deps.json", R"({"runtime": ["Node"], "npm": [" ", ""], "pip": [" "]})");
  fs::remove(log());
  // The first provider call set the Node root; unsetting it again forces a second Node install.
  ScopedVar no_node("ORVIK_NODE_RUNTIME_ROOT", std::nullopt);
  auto runtime_only = sc::install_skill_requirements_in_folder(dir(), provider_);
  ASSERT_TRUE(runtime_only) << runtime_only.error();
  EXPECT_FALSE(*runtime_only);
  // Blank npm and pip entries are dropped, so only the declared runtime is installed and nothing
  // is logged.
  EXPECT_EQ(provider_.calls, (std::vector<std::string>{"node", "node"}));
  EXPECT_TRUE(logged().empty());
}

TEST_F(Install, RuntimeFailures) {
  struct Case {
    std::string deps;
    std::optional<std::string> node_error;
    bool lay_out_node;
    std::string error;
  };
  // " COBOL " is reported trimmed and lowercased. A provider error is passed through as it is. A
  // Node install that lays out no tools fails the command check.
  const std::vector<Case> cases = {
      {R"({"runtime": ["node", " COBOL "]})", std::nullopt, true,
       "Unsupported runtime in skill-deps.json: cobol (supported: node/python/video family)"},
      {R"({"runtime": ["npm"]})", "node-runtime download failed", true, "node-runtime download failed"},
      {R"({"runtime": ["video"]})", std::nullopt, false,
       "Node.js runtime is installed, but required commands (node/npm/npx) are not available."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.deps);
    ScopedVar no_node("ORVIK_NODE_RUNTIME_ROOT", std::nullopt);
    provider_.node_error = c.node_error;
    provider_.lay_out_node = c.lay_out_node;
    provider_.calls.clear();
    orvik_test::write_file(dir() / "skill-deps.json", c.deps);
    // A requirements file is present in every case, yet the log stays empty, so runtime failures
    // stop the install before pip runs.
    orvik_test::write_file(dir() / "requirements.txt", "never-installed\n");
    auto result = sc::install_skill_requirements_in_folder(dir(), provider_);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error(), c.error);
    // The log file is never removed between cases, so an empty log shows that no case started a
    // command.
    EXPECT_TRUE(logged().empty());
  }
}

// Every declaration file is read bounded: a FIFO, a link to a device or an
// oversized file in its place ends the installation at once with a text that
// names the file and says why, and nothing is started.
TEST_F(Install, DeclarationFilesThatAreNotSmallRegularFilesAreRefused) {
  struct File {
    std::string relative;
    std::string label;
    std::uintmax_t limit;
  };
  // Both requirements files share one label, and each file is refused against its own size limit.
  const std::vector<File> files = {
      {"skill-deps.json", "skill-deps.json", sc::kMaxDependencyFileBytes},
      {"scripts/requirements.txt", "requirements file", orvik_runtime::runtime::kMaxRequirementsFileBytes},
      {"requirements.txt", "requirements file", orvik_runtime::runtime::kMaxRequirementsFileBytes},
      {"scripts/package.json", "package.json", sc::kMaxDependencyFileBytes},
      {"package.json", "package.json", sc::kMaxDependencyFileBytes},
      {"scripts/packages.json", "packages.json", sc::kMaxDependencyFileBytes},
      {"packages.json", "packages.json", sc::kMaxDependencyFileBytes},
  };
  enum class Kind { Fifo, DevZero, Oversized };
  for (const File& file : files) {
    for (Kind kind : {Kind::Fifo, Kind::DevZero, Kind::Oversized}) {
      const fs::path path = dir() / file.relative;
      SCOPED_TRACE(file.relative + " " + std::to_string(static_cast<int>(kind)));
      // The folder is rebuilt after each case, so only one bad file exists at a time.
      fs::create_directories(path.parent_path());
      std::string reason = "not a regular file";
      if (kind == Kind::Fifo) {
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
      } else if (kind == Kind::DevZero) {
        fs::create_symlink("/dev/zero", path);
      } else {
        orvik_test::write_file(path, "");
        // resize_file makes the file exactly one byte over its limit, for example
        // kMaxDependencyFileBytes + 1 for skill-deps.json.
        fs::resize_file(path, file.limit + 1);
        reason = "file is larger than " + std::to_string(file.limit) + " bytes";
      }
      auto result = sc::install_skill_requirements_in_folder(dir(), provider_);
      ASSERT_FALSE(result);
      // The text is "Failed to read <label>: <path>: <reason>", and no provider call or command
      // happens first.
      EXPECT_EQ(result.error(), "Failed to read " + file.label + ": " + path.string() + ": " + reason);
      EXPECT_TRUE(provider_.calls.empty());
      EXPECT_TRUE(logged().empty());
      fs::remove_all(dir());
      fs::create_directories(dir());
    }
  }
}

TEST_F(Install, VideoInstallsNodeFirst) {
  // Video needs Node, so Node is installed first.
  orvik_test::write_file(dir() / "skill-deps.json", R"({"runtime": ["video"]})");
  auto result = sc::install_skill_requirements_in_folder(dir(), provider_);
  ASSERT_TRUE(result) << result.error();
  EXPECT_EQ(provider_.calls, (std::vector<std::string>{"node", "video"}));
  // With both present nothing more is installed.
  provider_.calls.clear();
  // The provider set both runtime variables on the first run, so the second run finds both and
  // asks for nothing.
  ASSERT_TRUE(sc::install_skill_requirements_in_folder(dir(), provider_));
  EXPECT_TRUE(provider_.calls.empty());
}

TEST_F(Install, ACatalogSkillIsFoundByName) {
  const fs::path skill = user_skill("digest", skill_md("digest"));
  orvik_test::write_file(skill / "skill-deps.json", R"({"pip": ["tiny"]})");
  // The by-name path takes the provider as a shared pointer.
  auto provider = std::make_shared<RecordingProvider>(temp_.path() / "rt", log());
  // The skill is found through the user skill catalog by name; its single pip entry becomes one
  // install line.
  auto result = sc::install_skill_requirements_with_runtime("digest", provider).get();
  ASSERT_TRUE(result) << result.error();
  EXPECT_TRUE(*result);
  EXPECT_EQ(logged(), std::vector<std::string>{"python -B -m pip install --no-compile --quiet -- tiny"});

  // An unknown skill name is reported before any install.
  auto missing = sc::install_skill_requirements_with_runtime("absent", provider).get();
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error(), "Skill 'absent' not found");
}

// The pure-Python route, taken for a pack interpreter whose signature cannot
// be examined (no signing tool here).
class PurePython : public Install {
 protected:
  void SetUp() override {
    if (fs::exists(guard::kCodesignPath)) GTEST_SKIP() << "this machine has " << guard::kCodesignPath << ", which decides the route from the interpreter's signature; the pure-Python route is taken only where no signing tool exists";
  }
  // Declared after Install's venv variable, so it overrides that variable and is restored first.
  ScopedVar pack_venv_{"ORVIK_PYTHON_VENV", std::string("/Users/a/Resources/packs/python-core/1.0/venv")};
};

TEST_F(PurePython, GuardFollowsTheOverrideAndTheVenv) {
  // Only the exact value "1" turns the guard off; "true", "1 " with a space, and "0" all keep it
  // on.
  const std::vector<std::pair<std::optional<std::string>, bool>> overrides = {
      {std::nullopt, true}, {"1", false}, {"true", true}, {"1 ", true}, {"0", true}};
  for (const auto& [value, guarded] : overrides) {
    ScopedVar allow("ORVIK_ALLOW_RUNTIME_PIP", value);
    EXPECT_EQ(guard::requires_pure_python_runtime_install_guard(), guarded) << value.value_or("(unset)");
  }
  // A venv outside the resource packs turns the guard off, and the vendor/python venv path turns
  // it back on.
  ScopedVar elsewhere("ORVIK_PYTHON_VENV", std::string("/opt/venv"));
  EXPECT_FALSE(guard::requires_pure_python_runtime_install_guard());
  ScopedVar vendor("ORVIK_PYTHON_VENV", std::string("/app/resources/vendor/python/venv"));
  EXPECT_TRUE(guard::requires_pure_python_runtime_install_guard());
}

TEST_F(PurePython, NativeWheelsRefuseTheInstall) {
  // Besides the one none-any wheel, the list holds six native wheels and a file that is not a
  // wheel.
  ScopedVar wheels("STANDIN_WHEELS", std::string("a-1-py3-none-any.whl n1-1-cp312-cp312-macosx_11_0_arm64.whl "
                                                 "n2-1-cp312-abi3-linux.whl n3-1.whl n4-1-py3-none-ANY.whl "
                                                 "n5-1-cp3-x.whl n6-1-cp3-y.whl notes.txt"));
  // The blank package name is dropped, so pip download gets "-- pkg" alone.
  auto result = guard::install_pure_python_with_pip(std::nullopt, {"pkg", " "}).get();
  ASSERT_FALSE(result);
  const std::string prefix = "Runtime pip blocked native wheels in signed macOS runtime: ";
  ASSERT_EQ(result.error().rfind(prefix, 0), 0u) << result.error();
  const std::string suffix =
      ". Install these dependencies in bundled runtime build, or set ORVIK_ALLOW_RUNTIME_PIP=1 for local debugging.";
  ASSERT_TRUE(result.error().ends_with(suffix)) << result.error();
  // The wheel names sit between the fixed prefix and suffix, separated by commas.
  const std::string names = result.error().substr(prefix.size(), result.error().size() - prefix.size() - suffix.size());
  // Five of the six native wheels, in the folder's listing order.
  std::vector<std::string> listed;
  std::stringstream ss(names);
  for (std::string n; std::getline(ss, n, ',');) listed.push_back(std::string(orvik_runtime::common::trim(n)));
  ASSERT_EQ(listed.size(), 5u) << names;
  for (const auto& n : listed) {
    EXPECT_TRUE(n.ends_with(".whl") && !n.ends_with("none-any.whl")) << n;
  }
  const auto lines = logged();
  ASSERT_EQ(lines.size(), 2u) << ::testing::PrintToString(lines);
  // Only the download runs; the refusal comes before any pip install.
  EXPECT_EQ(lines[0].rfind("python -B -m pip download --quiet --only-binary=:all: --dest ", 0), 0u) << lines[0];
  EXPECT_TRUE(lines[0].ends_with(" -- pkg")) << lines[0];
  // Nothing installed, and the download folder is gone.
  EXPECT_FALSE(fs::exists(lines[1].substr(5)));
}

TEST_F(PurePython, PureWheelsAreInstalledOfflineFromTheDownloadFolder) {
  ScopedVar wheels("STANDIN_WHEELS", std::string("a-1-py3-none-any.whl b-2-py2.py3-none-any.whl"));
  orvik_test::write_file(dir() / "skill-deps.json", R"({"pip": ["a", "b"]})");
  // A requirements file holding only a comment adds no pip step.
  orvik_test::write_file(dir() / "requirements.txt", "# only a comment\n\n");
  auto result = sc::install_skill_requirements_in_folder(dir(), provider_);
  ASSERT_TRUE(result) << result.error();
  EXPECT_TRUE(*result);
  const auto lines = logged();
  ASSERT_EQ(lines.size(), 3u) << ::testing::PrintToString(lines);
  // The script logs "dest <folder>", so substr(5) drops the "dest " prefix.
  const std::string folder = lines[1].substr(5);
  EXPECT_NE(folder.find("orvik-pip-wheelcheck-"), std::string::npos);
  // The install runs offline against the downloaded folder, with the skill's packages after "--".
  EXPECT_EQ(lines[2], "python -B -m pip install --no-compile --quiet --no-index --find-links " + folder + " -- a b");
  // The temporary wheel folder is removed after a successful install too.
  EXPECT_FALSE(fs::exists(folder));
}

TEST_F(PurePython, ARequirementsFileThatIsNotARegularFileIsRefused) {
  ASSERT_EQ(::mkfifo((dir() / "requirements.txt").c_str(), 0600), 0);
  // The bounded read refuses the FIFO before any pip command is started.
  auto result = guard::install_pure_python_with_pip(dir() / "requirements.txt", {}).get();
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error(),
            "Failed to read requirements file: " + (dir() / "requirements.txt").string() + ": not a regular file");
  EXPECT_TRUE(logged().empty());
}

TEST(PipFailure, OutputOrFallback) {
  // pip's output is trimmed and used as the error.
  EXPECT_EQ(guard::pip_install_failure("  ERROR: no such package\n", "fallback"), "ERROR: no such package");
  // Output that is only whitespace gives the fallback text.
  EXPECT_EQ(guard::pip_install_failure(" \n\t", "fallback"), "fallback");
  // A byte that cannot be read as text is replaced, not passed through.
  EXPECT_EQ(guard::pip_install_failure("bad \xff byte", "f"), "bad \xEF\xBF\xBD byte");
}

}  // namespace
