/*
 * Tests how the configuration folder is resolved from its variable or from a per-user default, how
 * start-up pins that default into the environment and creates it owner-only, and how owner-only
 * files are created, re-permissioned and replaced atomically. The fixture points XDG_DATA_HOME and
 * HOME into a temporary folder, so the default never touches the real home, and ScopedVar restores
 * each variable afterwards.
 */
#include "config/config_dir.h"
#include "config/owner_only_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "common/env.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using namespace orvik_runtime;
using common::env::ScopedVar;

namespace {

// Keeps the permission, setuid, setgid and sticky bits and drops the file-type bits; lstat does
// not follow a link.
mode_t mode_of(const fs::path& p) {
  struct stat st {};
  EXPECT_EQ(::lstat(p.c_str(), &st), 0) << p;
  return st.st_mode & 07777;
}

// Runs `body` with the given file-creation mask, restoring the old one.
template <class F>
void with_umask(mode_t mask, F body) {
  const mode_t old = ::umask(mask);
  // A failing ASSERT inside body returns only from the lambda, so the old mask is still restored.
  body();
  ::umask(old);
}

class ConfigDir : public ::testing::Test {
 protected:
  // Declared before the ScopedVar members because they use its path, and members are initialised
  // in declaration order.
  orvik_test::TempDir dir_;
  // The per-user data folder of this test; the default lives below it.
  ScopedVar xdg_{"XDG_DATA_HOME", (dir_.path() / "data").string()};
  // HOME is redirected as well, since on macOS the default folder lives under it.
  ScopedVar home_{"HOME", (dir_.path() / "home").string()};
  fs::path default_dir() const {
#ifdef __APPLE__
    return dir_.path() / "home" / "Library" / "Application Support" / std::string(config::kAppFolderName);
#else
    return dir_.path() / "data" / std::string(config::kAppFolderName);
#endif
  }
};

}  // namespace

TEST_F(ConfigDir, TheVariableWinsOnlyWhenNonEmptyUtf8) {
  struct Case {
    std::optional<std::string> value;
    bool from_default;
  };
  // An unset, empty or non-UTF-8 value falls back to the default; any other value is taken
  // verbatim, with relative paths, spaces and "~" left as given.
  const Case cases[] = {
      {std::nullopt, true},
      {"", true},
      {"\xff\xfe/bad", true},
      {"relative/not/checked", false},
      {"  ~/spaces kept  ", false},
  };
  for (const auto& c : cases) {
    ScopedVar var(std::string(config::kConfigDirEnv), c.value);
    auto resolved = config::resolve_config_dir();
    ASSERT_TRUE(resolved);
    EXPECT_EQ(resolved->from_default, c.from_default) << c.value.value_or("(unset)");
    // *c.value is reached only for cases that have a value, because every case without one expects
    // the default.
    EXPECT_EQ(resolved->path, c.from_default ? default_dir() : fs::path(*c.value));
  }
  // Resolving touches nothing on disk.
  EXPECT_FALSE(fs::exists(default_dir()));
}

TEST_F(ConfigDir, StartUpPinsTheDefaultAndCreatesItOwnerOnly) {
  ScopedVar var(std::string(config::kConfigDirEnv), "");
  // With a mask of 0, the 0700 checked below must come from the mode the code asks for, not from
  // the umask.
  with_umask(0, [&] {
    auto pinned = config::initialize_default_config_env();
    ASSERT_TRUE(pinned);
    EXPECT_TRUE(pinned->from_default);
    EXPECT_EQ(pinned->path, default_dir());
  });
  EXPECT_EQ(common::env::get(std::string(config::kConfigDirEnv)), default_dir().string());
  // Created owner-only from the start, even with an empty creation mask.
  EXPECT_EQ(mode_of(default_dir()), 0700u);

  // Later lookups keep the pinned folder even when the user folders change.
  ScopedVar moved("XDG_DATA_HOME", (dir_.path() / "elsewhere").string());
  // Resolution now reads the pinned variable, so the path stays the same after XDG_DATA_HOME
  // moves, and from_default is false.
  auto again = config::resolve_config_dir();
  ASSERT_TRUE(again);
  EXPECT_EQ(again->path, default_dir());
  EXPECT_FALSE(again->from_default);
}

TEST_F(ConfigDir, AnExplicitFolderIsCreatedButTheEnvironmentIsLeftAlone) {
  // The nested a/b shows that missing parent folders are created too.
  const fs::path chosen = dir_.path() / "a" / "b" / "config";
  ScopedVar var(std::string(config::kConfigDirEnv), chosen.string());
  auto pinned = config::initialize_default_config_env();
  ASSERT_TRUE(pinned);
  EXPECT_FALSE(pinned->from_default);
  EXPECT_TRUE(fs::is_directory(chosen));
  EXPECT_EQ(common::env::get(std::string(config::kConfigDirEnv)), chosen.string());
  EXPECT_EQ(config::get_config_dir(), chosen);
}

TEST_F(ConfigDir, AFolderThatCannotBeCreatedStillYieldsThePath) {
  const fs::path blocked = dir_.path() / "file-in-the-way";
  // A regular file in the path makes creating the folder beneath it fail with ENOTDIR.
  orvik_test::write_file(blocked, "x");
  const fs::path chosen = blocked / "config";
  ScopedVar var(std::string(config::kConfigDirEnv), chosen.string());
  // The path is returned without any attempt to create it.
  EXPECT_EQ(config::get_config_dir(), chosen);
  auto pinned = config::initialize_default_config_env();
  ASSERT_TRUE(pinned);
  EXPECT_EQ(pinned->path, chosen);
  EXPECT_FALSE(fs::exists(chosen));
  // The error carries the system's reason text.
  EXPECT_EQ(config::create_config_folder(chosen).error(), "Not a directory");
}

TEST(FilePermissions, SetsExactlyOwnerReadWrite) {
  orvik_test::TempDir dir;
  const fs::path file = dir / "secrets.sqlite";
  orvik_test::write_file(file, "x");
  ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
  ASSERT_TRUE(config::set_file_permissions(file));
  EXPECT_EQ(mode_of(file), 0600u);
  // The setuid bit is cleared as well, so the result is exactly 0600 whatever mode came before.
  ASSERT_EQ(::chmod(file.c_str(), 04777), 0);
  ASSERT_TRUE(config::set_file_permissions(file));
  EXPECT_EQ(mode_of(file), 0600u);
  EXPECT_EQ(config::set_file_permissions(dir / "missing").error(),
            "Failed to set permissions: No such file or directory");
}

TEST(OwnerOnlyFiles, CreatedPrivateFromTheStartAndExistingFilesLeftAlone) {
  orvik_test::TempDir dir;
  const fs::path fresh = dir / "secrets.sqlite";
  with_umask(0, [&] { ASSERT_TRUE(config::ensure_owner_only_file(fresh)); });
  EXPECT_EQ(mode_of(fresh), 0600u);
  EXPECT_EQ(fs::file_size(fresh), 0u);

  const fs::path existing = dir / "existing";
  orvik_test::write_file(existing, "keep");
  ASSERT_EQ(::chmod(existing.c_str(), 0640), 0);
  // An existing file keeps both its content and its 0640 mode; only a new file gets 0600.
  ASSERT_TRUE(config::ensure_owner_only_file(existing));
  EXPECT_EQ(orvik_test::read_file(existing), "keep");
  EXPECT_EQ(mode_of(existing), 0640u);

  EXPECT_EQ(config::ensure_owner_only_file(dir / "no" / "folder").error(),
            "Failed to create " + (dir / "no" / "folder").string() + ": No such file or directory");
}

TEST(OwnerOnlyFiles, AtomicWritesReplaceWholeFilesPrivately) {
  orvik_test::TempDir dir;
  const fs::path file = dir / "settings.json";
  // The old content is longer than the new, so leftover trailing bytes would show up after the
  // write.
  orvik_test::write_file(file, "old content that is longer");
  ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
  with_umask(0, [&] { ASSERT_TRUE(config::write_owner_only_file_atomic(file, "{\"new\":true}")); });
  EXPECT_EQ(orvik_test::read_file(file), "{\"new\":true}");
  EXPECT_EQ(mode_of(file), 0600u);
  // No temporary file is left behind.
  size_t entries = 0;
  // Exactly one entry means only the target file remains and no temporary file was left behind.
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.path())) ++entries;
  EXPECT_EQ(entries, 1u);

  const fs::path nowhere = dir / "missing" / "settings.json";
  EXPECT_EQ(config::write_owner_only_file_atomic(nowhere, "x").error(),
            "Failed to write " + nowhere.string() + ": No such file or directory");
}
