#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "packs_fixture.h"
#include "resources/download.h"
#include "resources/extract_fs.h"
#include "resources/symlink_repair.h"
#include "support/deep_tree.h"
#include "support/name_swapper.h"
#include "support/ordinary_user.h"

namespace {

namespace fs = std::filesystem;
using namespace orvik_runtime::resources;
using packs_test::Entry;

class Extract : public ::testing::Test {
 protected:
  fs::path dest() const { return dir_ / "packs" / "demo" / "1.0"; }
  std::vector<fs::path> leftovers() const {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir_ / "packs" / "demo")) {
      if (e.path().filename().string().starts_with(".")) out.push_back(e.path());
    }
    return out;
  }
  orvik_test::TempDir dir_;
};

TEST_F(Extract, UnpacksFilesFoldersLinksAndModesThenMarks) {
  fs::path archive = dir_ / "demo.TAR.ZST";  // the suffix is matched without case
  // Folders get their bits and times once everything is in them, even
  // bits that forbid writing into them.
  packs_test::make_archive(archive,
                           {{"./bin", 'd', "", 0750, 1600000000},
                            {"./bin/tool", 'f', "#!/bin/sh\necho hi\n", 04755, 1500000000},
                            {"lib/data.txt", 'f', "data"},
                            {"lib/alias", 'l', "data.txt"},
                            {"bin/up", 'l', "../lib/data.txt"},
                            {"lib/hard", 'h', "lib/data.txt"},
                            {"ro", 'd', "", 0555},
                            {"ro/inside.txt", 'f', "x", 0400}},
                           "zst");
  std::vector<std::pair<uint64_t, uint64_t>> calls;
  auto r = download::extract_pack(archive, dest(), [&](uint64_t a, uint64_t b) { calls.emplace_back(a, b); });
  ASSERT_TRUE(r) << r.error();
  EXPECT_EQ(orvik_test::read_file(dest() / "lib" / "alias"), "data");
  EXPECT_EQ(orvik_test::read_file(dest() / "bin" / "up"), "data");
  EXPECT_EQ(orvik_test::read_file(dest() / "lib" / "hard"), "data");
  EXPECT_TRUE(fs::exists(dest() / ".extraction_done"));
  struct stat st {};
  ASSERT_EQ(::stat((dest() / "bin" / "tool").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0755);  // set-id bit dropped
  EXPECT_EQ(st.st_mtime, 1500000000);
  ASSERT_EQ(::stat((dest() / "bin").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0750);
  EXPECT_EQ(st.st_mtime, 1600000000);
  ASSERT_EQ(::lstat((dest() / "bin" / "up").c_str(), &st), 0);
  EXPECT_EQ(st.st_mtime, 1700000000);
  ASSERT_EQ(::stat((dest() / "ro").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0555);
  EXPECT_EQ(st.st_mtime, 1700000000);
  EXPECT_EQ(orvik_test::read_file(dest() / "ro" / "inside.txt"), "x");
  fs::permissions(dest() / "ro", fs::perms::owner_all, fs::perm_options::add);  // for the clean-up
  uint64_t size = fs::file_size(archive);
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls.front(), std::make_pair(uint64_t{0}, size));
  EXPECT_EQ(calls.back(), std::make_pair(size, size));
  EXPECT_TRUE(leftovers().empty());
  EXPECT_TRUE(fs::exists(dir_ / "packs" / ".extract.lock"));
}

TEST_F(Extract, ReplacesAnExistingDestinationWhole) {
  orvik_test::write_file(dest() / "stale.txt", "old");
  fs::path archive = dir_ / "demo.tar.gz";
  packs_test::make_archive(archive, {{"fresh.txt", 'f', "new"}}, "gz");
  ASSERT_TRUE(download::extract_pack(archive, dest(), {}));
  EXPECT_FALSE(fs::exists(dest() / "stale.txt"));
  EXPECT_EQ(orvik_test::read_file(dest() / "fresh.txt"), "new");
  EXPECT_TRUE(leftovers().empty());
}

// What lies outside the pack, to show that an extraction changed none of it.
class Outside {
 public:
  explicit Outside(const fs::path& dir) : dir_(dir) {
    orvik_test::write_file(dir_ / "victim.txt", "untouched");
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::replace);
    stat_ = mode_and_time();
  }
  const fs::path& dir() const { return dir_; }
  fs::path victim() const { return dir_ / "victim.txt"; }
  // Empty when nothing changed; else what did.
  std::string changes() const {
    std::string out;
    if (orvik_test::read_file(victim()) != "untouched") out += "victim rewritten; ";
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
    if (names != std::vector<std::string>{"victim.txt"}) out += "entries added; ";
    if (mode_and_time() != stat_) out += "folder mode or time changed; ";
    return out;
  }

 private:
  std::pair<mode_t, time_t> mode_and_time() const {
    struct stat st {};
    ::stat(dir_.c_str(), &st);
    return {st.st_mode, st.st_mtime};
  }
  fs::path dir_;
  std::pair<mode_t, time_t> stat_;
};

TEST_F(Extract, RefusesEntriesThatLeaveThePackAndKeepsTheOldFolder) {
  const Outside outside(dir_ / "outside");
  const std::string out_dir = outside.dir().string();
  const std::string out_file = outside.victim().string();
  struct Case {
    const char* name;
    std::vector<Entry> entries;
    std::string error;
  };
  const std::string kEscapes = "Archive entry escapes the pack folder: ";
  const std::string kLinkOut = "Archive link points outside the pack: ";
  const std::string kThrough = "Archive entry is written through a link: ";
  const std::string kType = "Unsupported archive entry type: ";
  const std::string kTooLong = "File name too long: ";
  const std::vector<Case> cases = {
      {"parent component", {{"ok.txt", 'f', "x"}, {"../escaped.txt", 'f', "evil"}}, kEscapes + "../escaped.txt"},
      {"nested parent component", {{"a/../../escaped.txt", 'f', "evil"}}, kEscapes + "a/../../escaped.txt"},
      {"absolute path", {{"/tmp/orvik-escaped.txt", 'f', "evil"}}, kEscapes + "/tmp/orvik-escaped.txt"},
      {"write through a link inside", {{"d", 'd', ""}, {"via", 'l', "d"}, {"via/f.txt", 'f', "x"}},
       kThrough + "via/f.txt"},
      {"write through an absolute link out", {{"out", 'l', out_dir}, {"out/evil.txt", 'f', "evil"}},
       kThrough + "out/evil.txt"},
      {"write through a climbing link out", {{"sub", 'd', ""}, {"sub/up", 'l', "../../../../outside"},
                                             {"sub/up/evil.txt", 'f', "evil"}},
       kThrough + "sub/up/evil.txt"},
      {"folder through a link out", {{"out", 'l', out_dir}, {"out/deeper", 'd', ""}}, kThrough + "out/deeper/"},
      {"link placed through a link out", {{"out", 'l', out_dir}, {"out/evil.txt", 'l', "/etc/passwd"}},
       kThrough + "out/evil.txt"},
      {"hard link out", {{"h", 'h', "../escaped.txt"}}, kLinkOut + "h"},
      {"hard link to an absolute path", {{"h", 'h', out_file}}, kLinkOut + "h"},
      {"hard link through a link out", {{"out", 'l', out_dir}, {"h", 'h', "out/victim.txt"}}, kLinkOut + "h"},
      {"hard link to a link out", {{"v", 'l', out_file}, {"h", 'h', "v"}}, kLinkOut + "h"},
      {"file name longer than a folder holds", {{"ok.txt", 'f', "x"}, {"d/" + std::string(256, 'n'), 'f', "x"}},
       kTooLong + "d/" + std::string(256, 'n')},
      {"folder name longer than a folder holds", {{std::string(256, 'n') + "/f.txt", 'f', "x"}},
       kTooLong + std::string(256, 'n') + "/f.txt"},
      {"FIFO", {{"pipe", 'p', ""}}, kType + "pipe"},
      {"character device", {{"null", 'c', ""}}, kType + "null"},
  };

  for (const auto& c : cases) {
    fs::remove_all(dest());
    orvik_test::write_file(dest() / "keep.txt", "previous");
    fs::path archive = dir_ / "bad.tar.zst";
    packs_test::make_archive(archive, c.entries, "zst");
    auto r = download::extract_pack(archive, dest(), {});
    ASSERT_FALSE(r) << c.name;
    EXPECT_EQ(r.error(), c.error) << c.name;
    EXPECT_EQ(orvik_test::read_file(dest() / "keep.txt"), "previous") << c.name;
    EXPECT_FALSE(fs::exists(dest() / ".extraction_done")) << c.name;
    EXPECT_TRUE(leftovers().empty()) << c.name;
    EXPECT_FALSE(fs::exists(dir_ / "packs" / "demo" / "escaped.txt")) << c.name;
    EXPECT_FALSE(fs::exists(dir_ / "packs" / "escaped.txt")) << c.name;
    EXPECT_FALSE(fs::exists("/tmp/orvik-escaped.txt")) << c.name;
    EXPECT_EQ(outside.changes(), "") << c.name;
  }
}

// Names as long as a folder can hold (255 bytes), of a file, a folder and a
// link, are extracted like any other.
TEST_F(Extract, NamesAsLongAsAFolderHoldsAreExtracted) {
  const std::string longest(255, 'n');
  fs::path archive = dir_ / "long.tar.zst";
  packs_test::make_archive(archive,
                           {{longest + "/" + longest, 'f', "deep"},
                            {"lib/" + longest, 'l', "../" + longest + "/" + longest}},
                           "zst");
  auto r = download::extract_pack(archive, dest(), {});
  ASSERT_TRUE(r) << r.error();
  EXPECT_EQ(orvik_test::read_file(dest() / longest / longest), "deep");
  EXPECT_EQ(orvik_test::read_file(dest() / "lib" / longest), "deep");
}

// Archives whose paths run past the system's limit on a whole path (4,096
// bytes): 17 nested folders of 255-byte names. Every entry is checked and
// written one name at a time from the stage, so a link deep down is as much
// a link as one near the top: an entry below it is refused, whatever the
// entry is, and nothing outside changes. What such an archive holds
// otherwise is extracted whole. Run by the test process (root, where the
// tests run so) and by an ordinary user; an empty answer when all held.
std::string long_path_failures(const fs::path& work) {
  const fs::path outside = work / "outside";
  orvik_test::write_file(outside / "victim.txt", "untouched");
  const std::string before = orvik_test::tree_snapshot(outside);
  const std::string out_dir = outside.string();
  // What a case changed outside is put back before the next.
  auto put_back = [&] {
    fs::remove_all(outside);
    orvik_test::write_file(outside / "victim.txt", "untouched");
  };
  const std::string name(255, 'A');
  std::string deep;
  for (int level = 0; level < 17; ++level) deep += (deep.empty() ? "" : "/") + name;
  const fs::path dest = work / "packs" / "demo" / "1.0";
  std::string climb_to_root;  // ".." above the top stays at the top
  for (int i = 0; i < 64; ++i) climb_to_root += "../";
  const std::string kThrough = "Archive entry is written through a link: ";
  const std::string kLinkOut = "Archive link points outside the pack: ";
  struct Case {
    const char* name;
    std::vector<Entry> entries;
    std::string error;
  };
  const std::vector<Case> refused = {
      {"a file through a link", {{deep + "/L", 'l', out_dir}, {deep + "/L/pwned.txt", 'f', "pwned"}},
       kThrough + deep + "/L/pwned.txt"},
      {"a folder through a link", {{deep + "/L", 'l', out_dir}, {deep + "/L/sub", 'd', ""}}, kThrough + deep + "/L/sub/"},
      {"a file two folders below a link", {{deep + "/L", 'l', out_dir}, {deep + "/L/a/b/pwned.txt", 'f', "pwned"}},
       kThrough + deep + "/L/a/b/pwned.txt"},
      {"a link through a link", {{deep + "/L", 'l', out_dir}, {deep + "/L/evil", 'l', "/etc/passwd"}},
       kThrough + deep + "/L/evil"},
      {"a file through a climbing link",
       {{deep + "/L", 'l', climb_to_root + out_dir.substr(1)}, {deep + "/L/pwned.txt", 'f', "pwned"}},
       kThrough + deep + "/L/pwned.txt"},
      {"a hard link to a file through a link", {{deep + "/L", 'l', out_dir}, {deep + "/h", 'h', deep + "/L/victim.txt"}},
       kLinkOut + deep + "/h"},
  };
  std::string failures;
  auto note = [&](const std::string& what) { failures += what + "\n"; };
  for (const Case& c : refused) {
    const fs::path archive = work / "long.tar.zst";
    packs_test::make_archive(archive, c.entries, "zst");
    auto r = download::extract_pack(archive, dest, {});
    if (r) note(std::string(c.name) + ": extracted");
    else if (r.error() != c.error) note(std::string(c.name) + ": " + r.error().substr(0, 120));
    if (const std::string after = orvik_test::tree_snapshot(outside); after != before) {
      note(std::string(c.name) + ": outside changed to\n" + after);
      put_back();
    }
  }

  // What such an archive holds is extracted whole: a file, a link and a
  // hard link at the bottom, read back one level at a time.
  const fs::path archive = work / "long.tar.zst";
  packs_test::make_archive(archive,
                           {{deep + "/data.txt", 'f', "deep data"},
                            {deep + "/alias", 'l', "data.txt"},
                            {deep + "/hard", 'h', deep + "/data.txt"}},
                           "zst");
  if (auto r = download::extract_pack(archive, dest, {}); !r) note("the whole archive: " + r.error().substr(0, 120));
  int levels = 0;
  std::string bottom;
  orvik_test::visit_deep_chain(dest, name, [&](int fd, int level) {
    levels = level;
    if (level != 18) return;
    for (const char* entry : {"data.txt", "alias", "hard"}) {
      const int file = ::openat(fd, entry, O_RDONLY | O_CLOEXEC);
      char buf[32] = {};
      const ssize_t n = file >= 0 ? ::read(file, buf, sizeof buf) : -1;
      if (file >= 0) ::close(file);
      bottom += std::string(entry) + "=" + (n > 0 ? std::string(buf, static_cast<size_t>(n)) : "?") + ";";
    }
  });
  if (levels != 18) note("levels found: " + std::to_string(levels));
  if (bottom != "data.txt=deep data;alias=deep data;hard=deep data;") note("at the bottom: " + bottom);
  if (orvik_test::tree_snapshot(outside) != before) note("outside changed");
  if (auto r = extract_fs::remove_dir_all_if_exists(work / "packs"); !r) note("cleaning up: " + r.error());
  return failures;
}

TEST_F(Extract, PathsPastTheLimitOnAWholePathAreNeverWrittenThroughALink) {
  EXPECT_EQ(long_path_failures(dir_.path() / "as-test-user"), "");
  EXPECT_EQ(orvik_test::run_as_ordinary_user(long_path_failures), "");
}

// Links keep the target the archive stored, whether it is relative, climbs
// out of the pack or is absolute (a virtual environment's interpreter link).
TEST_F(Extract, CreatesLinksAsStored) {
  const Outside outside(dir_ / "outside");
  fs::path archive = dir_ / "venv.tar.gz";
  packs_test::make_archive(archive,
                           {{"venv/bin", 'd', ""},
                            {"venv/bin/python3", 'l', "/usr/bin/python3"},
                            {"venv/bin/python", 'l', "python3"},
                            {"venv/lib64", 'l', "lib"},
                            {"venv/lib/python3.11/site-packages", 'd', ""},
                            {"venv/outside", 'l', outside.dir().string()},
                            {"venv/up", 'l', "../../../../outside/victim.txt"},
                            {"venv/dangling", 'l', "/nonexistent/orvik/target"}},
                           "gz");
  auto r = download::extract_pack(archive, dest(), {});
  ASSERT_TRUE(r) << r.error();
  const std::vector<std::pair<std::string, std::string>> links = {
      {"venv/bin/python3", "/usr/bin/python3"},     {"venv/bin/python", "python3"},
      {"venv/lib64", "lib"},                         {"venv/outside", outside.dir().string()},
      {"venv/up", "../../../../outside/victim.txt"}, {"venv/dangling", "/nonexistent/orvik/target"}};
  for (const auto& [link, target] : links) {
    ASSERT_TRUE(fs::is_symlink(dest() / link)) << link;
    EXPECT_EQ(fs::read_symlink(dest() / link).string(), target) << link;
  }
  EXPECT_TRUE(fs::exists(dest() / ".extraction_done"));
  EXPECT_EQ(outside.changes(), "");
}

// An entry that lands on a link replaces the link; the link's target keeps
// its contents, mode and times, whichever comes first in the archive.
TEST_F(Extract, AnEntryOnALinkReplacesTheLinkNotItsTarget) {
  const Outside outside(dir_ / "outside");
  const std::string out_dir = outside.dir().string();
  struct Case {
    const char* name;
    std::vector<Entry> entries;
    fs::file_type left;  // what "x" is afterwards
  };
  const std::vector<Case> cases = {
      {"file over a link to a file", {{"x", 'l', outside.victim().string()}, {"x", 'f', "evil"}},
       fs::file_type::regular},
      {"folder over a link to a folder", {{"x", 'l', out_dir}, {"x", 'd', ""}}, fs::file_type::directory},
      {"link over a folder", {{"x", 'd', ""}, {"x", 'l', out_dir}}, fs::file_type::symlink},
      {"hard link over a link to a file", {{"f", 'f', "inside"}, {"x", 'l', outside.victim().string()},
                                            {"x", 'h', "f"}},
       fs::file_type::regular},
  };
  for (const auto& c : cases) {
    fs::path archive = dir_ / "over.tar.zst";
    packs_test::make_archive(archive, c.entries, "zst");
    auto r = download::extract_pack(archive, dest(), {});
    ASSERT_TRUE(r) << c.name << ": " << r.error();
    EXPECT_EQ(fs::symlink_status(dest() / "x").type(), c.left) << c.name;
    EXPECT_EQ(outside.changes(), "") << c.name;
  }
}

// An archive may hold an entry named like the extraction marker. The marker
// replaces it; a link of that name is never written through, wherever it
// points (a file outside, a place where nothing is yet).
TEST_F(Extract, TheMarkerReplacesAnArchivedEntryOfItsName) {
  const Outside outside(dir_ / "outside");
  const std::string victim = outside.victim().string();
  struct Case {
    const char* name;
    std::vector<Entry> entries;
  };
  const std::vector<Case> cases = {
      {"link to a file outside", {{".extraction_done", 'l', victim}}},
      {"link written with ./", {{"./.extraction_done", 'l', victim}}},
      {"link to a file not there yet", {{".extraction_done", 'l', (outside.dir() / "created.txt").string()}}},
      {"climbing link", {{".extraction_done", 'l', "../../../outside/victim.txt"}}},
      {"file with contents", {{".extraction_done", 'f', "from the archive"}}},
  };
  for (const auto& c : cases) {
    fs::path archive = dir_ / "marked.tar.zst";
    packs_test::make_archive(archive, c.entries, "zst");
    auto r = download::extract_pack(archive, dest(), {});
    ASSERT_TRUE(r) << c.name << ": " << r.error();
    EXPECT_EQ(fs::symlink_status(dest() / ".extraction_done").type(), fs::file_type::regular) << c.name;
    EXPECT_EQ(fs::file_size(dest() / ".extraction_done"), 0u) << c.name;
    EXPECT_EQ(outside.changes(), "") << c.name;
  }

  // A folder of that name cannot become the marker: the extraction fails and
  // the previous folder stays.
  fs::remove_all(dest());
  orvik_test::write_file(dest() / "keep.txt", "previous");
  fs::path archive = dir_ / "folder.tar.zst";
  packs_test::make_archive(archive, {{".extraction_done", 'd', ""}, {".extraction_done/x", 'f', "x"}}, "zst");
  EXPECT_FALSE(download::extract_pack(archive, dest(), {}));
  EXPECT_EQ(orvik_test::read_file(dest() / "keep.txt"), "previous");
  EXPECT_TRUE(leftovers().empty());
  EXPECT_EQ(outside.changes(), "");
}

TEST_F(Extract, UnsupportedNameFailsAfterStagingAndLeavesDestination) {
  orvik_test::write_file(dest() / "keep.txt", "previous");
  fs::path archive = dir_ / "demo.tgz";
  packs_test::make_archive(archive, {{"a", 'f', "x"}}, "gz");
  auto r = download::extract_pack(archive, dest(), {});
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), "Unsupported archive format for resource pack: " + archive.string());
  EXPECT_EQ(orvik_test::read_file(dest() / "keep.txt"), "previous");
  EXPECT_TRUE(leftovers().empty());
}

TEST_F(Extract, EmptyArchiveReportsATotalOfOne) {
  fs::path archive = dir_ / "empty.tar.gz";
  orvik_test::write_file(archive, "");
  std::vector<std::pair<uint64_t, uint64_t>> calls;
  (void)download::extract_pack(archive, dest(), [&](uint64_t a, uint64_t b) { calls.emplace_back(a, b); });
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front(), std::make_pair(uint64_t{0}, uint64_t{1}));
}

TEST_F(Extract, FailedSwapPutsTheOldDestinationBack) {
  fs::path stage = dir_ / "stage";
  fs::path dst = dir_ / "dest";
  fs::path backup = dir_ / "backup";
  orvik_test::write_file(dst / "old.txt", "old");
  // The stage does not exist, so its rename fails after dest moved aside.
  auto r = download::swap_stage_into_destination(stage, dst, backup);
  ASSERT_FALSE(r);
  EXPECT_EQ(orvik_test::read_file(dst / "old.txt"), "old");
  EXPECT_FALSE(fs::exists(backup));
}

// A folder named with separators after it is that folder, for sealing and
// for removal alike.
TEST_F(Extract, RemovesSealedFoldersAndNothingIsOk) {
  for (const char* form : {"sealed", "sealed/", "sealed//"}) {
    SCOPED_TRACE(form);
    orvik_test::write_file(dir_ / "sealed" / "a" / "f.txt", "x");
    auto sealed = extract_fs::strip_write_bits_recursive(dir_.path() / form);
    ASSERT_TRUE(sealed) << sealed.error();
    struct stat st {};
    ASSERT_EQ(::stat((dir_ / "sealed" / "a" / "f.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0222, 0);
    ASSERT_EQ(::stat((dir_ / "sealed").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0222, 0);
    auto removed = extract_fs::remove_dir_all_if_exists(dir_.path() / form);
    ASSERT_TRUE(removed) << removed.error();
    EXPECT_FALSE(fs::exists(dir_ / "sealed"));
  }
  EXPECT_TRUE(extract_fs::remove_dir_all_if_exists(dir_ / "never-there"));
}

TEST_F(Extract, RepairsOnlyBrokenAbsoluteLinksWithATargetBeside) {
  fs::path d = dir_ / "venv" / "bin";
  fs::create_directories(d);
  orvik_test::write_file(d / "python3.12", "interp");
  fs::create_symlink("/build/machine/bin/python3.12", d / "python");  // repaired
  fs::create_symlink("/build/machine/bin/self", d / "self");          // names itself: left
  fs::create_symlink((d / "python3.12").string(), d / "works");        // resolves: left
  fs::create_symlink("missing-relative", d / "rel");                   // relative: left
  // A target that loops is not broken: the link is left, not rewritten to
  // the file of that name beside it.
  fs::create_symlink(dir_ / "loop", dir_ / "loop");
  fs::create_symlink(dir_ / "loop" / "python3.12", d / "looping");
  symlink_repair::fix_absolute_symlinks(dir_ / "venv");
  EXPECT_EQ(fs::read_symlink(d / "python"), fs::path("python3.12"));
  EXPECT_EQ(fs::read_symlink(d / "looping"), dir_ / "loop" / "python3.12");
  EXPECT_EQ(fs::read_symlink(d / "self"), fs::path("/build/machine/bin/self"));
  EXPECT_EQ(fs::read_symlink(d / "works"), d / "python3.12");
  EXPECT_EQ(fs::read_symlink(d / "rel"), fs::path("missing-relative"));
}

// A tree thousands of folders deep (deeper than any whole path the system
// takes) is walked and removed completely, with a few descriptors at most:
// the walks hold one folder below their start open at a time, so they work
// under a descriptor limit far below the depth.
TEST_F(Extract, DeepTreesAreRepairedAndRemovedWholeWithFewDescriptors) {
  constexpr int kDepth = 3000;
  const fs::path top = dir_ / "venv";
  orvik_test::make_deep_chain(top, "d", kDepth, [](int fd, int) {
    ASSERT_EQ(::symlinkat("/build/machine/bin/python3.12", fd, "python"), 0);
    const int file = ::openat(fd, "python3.12", O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(file, 0);
    ::close(file);
  });
  struct rlimit saved {};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
  struct rlimit low = saved;
  low.rlim_cur = 64;
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
  symlink_repair::fix_absolute_symlinks(top);
  ::setrlimit(RLIMIT_NOFILE, &saved);

  int repaired = 0;
  const int levels = orvik_test::visit_deep_chain(top, "d", [&](int fd, int) {
    char target[64] = {};
    const ssize_t n = ::readlinkat(fd, "python", target, sizeof target - 1);
    if (n > 0 && std::string(target, static_cast<size_t>(n)) == "python3.12") ++repaired;
  });
  EXPECT_EQ(levels, kDepth);
  EXPECT_EQ(repaired, kDepth);

  auto parent = orvik_runtime::common::OpenedFolder::open(dir_.path());
  ASSERT_TRUE(parent) << parent.error();
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
  auto removed = parent->remove_tree("venv");
  ::setrlimit(RLIMIT_NOFILE, &saved);
  ASSERT_TRUE(removed) << removed.error();
  EXPECT_FALSE(fs::exists(fs::symlink_status(top)));
}

// As an ordinary user (for whom the permission bits hold) a sealed pack is
// removed through the permission restore, and a sealed tree thousands of
// folders deep is sealed and removed whole with a few descriptors, the
// restore included.
TEST_F(Extract, SealedTreesAreRemovedByAnOrdinaryUserAtAnyDepth) {
  const std::string failure = orvik_test::run_as_ordinary_user([](const fs::path& work) -> std::string {
    orvik_test::write_file(work / "sealed" / "a" / "f.txt", "x");
    if (auto r = extract_fs::strip_write_bits_recursive(work / "sealed"); !r) return "sealing: " + r.error();
    struct stat st {};
    if (::stat((work / "sealed" / "a").c_str(), &st) != 0 || (st.st_mode & 0222) != 0) return "a folder kept a write bit";
    if (auto r = extract_fs::remove_dir_all_if_exists(work / "sealed"); !r) return "removing the sealed pack: " + r.error();
    if (fs::exists(work / "sealed")) return "the sealed pack is still there";

    constexpr int kDepth = 3000;
    const fs::path top = work / "deep";
    orvik_test::make_deep_chain(top, "d", kDepth, [](int fd, int) {
      const int file = ::openat(fd, "f.txt", O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
      if (file >= 0) ::close(file);
    });
    struct rlimit low {};
    ::getrlimit(RLIMIT_NOFILE, &low);
    low.rlim_cur = 64;
    if (::setrlimit(RLIMIT_NOFILE, &low) != 0) return std::string("setrlimit: ") + std::strerror(errno);
    if (auto r = extract_fs::strip_write_bits_recursive(top); !r) return "sealing the deep tree: " + r.error();
    int sealed = 0;
    orvik_test::visit_deep_chain(top, "d", [&](int fd, int) {
      struct stat folder {}, file {};
      if (::fstat(fd, &folder) == 0 && ::fstatat(fd, "f.txt", &file, 0) == 0 && (folder.st_mode & 0222) == 0 &&
          (file.st_mode & 0222) == 0) {
        ++sealed;
      }
    });
    if (sealed != kDepth) return "sealed levels: " + std::to_string(sealed);
    if (auto r = extract_fs::remove_dir_all_if_exists(top); !r) return "removing the deep tree: " + r.error();
    if (fs::exists(fs::symlink_status(top))) return "the deep tree is still there";
    return "";
  });
  EXPECT_EQ(failure, "");
}

#if defined(__linux__)
// Another process of the same user exchanges a folder or a file deep in a
// tree with a link to one of the same name outside, over and over, while
// the tree is sealed, or while a sealed tree is removed (its folders first
// given the owner's write bit back). Run as an ordinary user: root removes
// a sealed tree without the restore. Whatever the timing, nothing outside
// changes, its modes included; the link itself is left alone.
TEST_F(Extract, SealingAndRemovingChangeNothingOutsideWhileEntriesAreSwappedForLinks) {
  const std::string failure = orvik_test::run_as_ordinary_user([](const fs::path& work) -> std::string {
    const fs::path outside = work / "outside";
    orvik_test::write_file(outside / "f.txt", "outside");
    orvik_test::write_file(outside / "c" / "g.txt", "outside");
    const auto remove = [](const fs::path& t) { (void)extract_fs::remove_dir_all_if_exists(t); };
    const auto seal = [](const fs::path& t) { (void)extract_fs::strip_write_bits_recursive(t); };
    struct Case {
      const char* name;
      unsigned file_mode, folder_mode;  // of the tree and of the outside alike
      std::function<void(const fs::path&)> operation;
      const char* swapped;  // in tree/a/b, exchanged with the link "<swapped>-link" to the same name outside
    };
    const Case cases[] = {
        {"removing a sealed tree, a folder swapped", 0444, 0555, remove, "c"},
        {"removing a sealed tree, a file swapped", 0444, 0555, remove, "f.txt"},
        {"sealing a tree, a folder swapped", 0644, 0755, seal, "c"},
        {"sealing a tree, a file swapped", 0644, 0755, seal, "f.txt"},
    };
    // Each round's tree is made aside and renamed into place in one step, so
    // that the swapper, running all along, never sends the making of it
    // outside; afterwards what is left of it is renamed away, and removed
    // once the swapper has stopped.
    constexpr int kRounds = 300;
    for (const Case& c : cases) {
      for (const char* file : {"f.txt", "c/g.txt"}) fs::permissions(outside / file, fs::perms(c.file_mode));
      for (const fs::path& folder : {outside / "c", outside}) fs::permissions(folder, fs::perms(c.folder_mode));
      const std::string before = orvik_test::tree_snapshot(outside);
      const fs::path tree = work / "tree";
      const fs::path stage = work / "stage";
      long swaps = 0;
      {
        const fs::path b = tree / "a" / "b";
        orvik_test::NameSwapper swapper(b / c.swapped, b / (std::string(c.swapped) + "-link"));
        if (!swapper.started()) return "the swapper did not start";
        for (int round = 0; round < kRounds; ++round) {
          const std::string where = std::string(c.name) + ", round " + std::to_string(round) + ": ";
          const fs::path staged = stage / "a" / "b";
          orvik_test::write_file(staged / "f.txt", "inside");
          orvik_test::write_file(staged / "c" / "g.txt", "inside");
          orvik_test::write_file(staged / "c" / "d" / "h.txt", "inside");
          fs::create_directory_symlink(outside / "c", staged / "c-link");
          fs::create_symlink(outside / "f.txt", staged / "f.txt-link");
          for (const char* file : {"f.txt", "c/g.txt", "c/d/h.txt"}) fs::permissions(staged / file, fs::perms(c.file_mode));
          for (const fs::path& folder : {staged / "c" / "d", staged / "c", staged, stage / "a", stage}) {
            fs::permissions(folder, fs::perms(c.folder_mode));
          }
          fs::rename(stage, tree);
          c.operation(tree);
          if (const std::string after = orvik_test::tree_snapshot(outside); after != before) {
            return where + "outside changed from\n" + before + "to\n" + after;
          }
          // Beside it: a sealed folder cannot move to another parent.
          std::error_code ec;
          fs::rename(tree, work / ("done-" + std::to_string(round)), ec);
        }
        swaps = swapper.swaps();
      }
      for (int round = 0; round < kRounds; ++round) {
        if (auto r = extract_fs::remove_dir_all_if_exists(work / ("done-" + std::to_string(round))); !r) {
          return std::string(c.name) + ": cleaning up: " + r.error();
        }
      }
      if (swaps == 0) return std::string(c.name) + ": the swapper never got to swap";
    }
    return "";
  });
  EXPECT_EQ(failure, "");
}
#endif

// As an ordinary user, folders that cannot be read are passed over: every
// link beside them (and below the readable folders) is still found and
// repaired.
TEST_F(Extract, LinksBesideUnreadableFoldersAreAllFoundAndRepaired) {
  const std::string failure = orvik_test::run_as_ordinary_user([](const fs::path& work) -> std::string {
    const fs::path venv = work / "venv";
    std::vector<fs::path> links;
    for (const char* folder : {"bin", "lib"}) {
      for (int i = 0; i < 6; ++i) {
        const fs::path locked = venv / folder / ("locked" + std::to_string(i));
        fs::create_directories(locked);
        fs::create_symlink("/build/machine/hidden", locked / "hidden");
        fs::permissions(locked, fs::perms::none);
      }
      for (int i = 0; i < 12; ++i) {
        const fs::path dir = venv / folder;
        const std::string target = "python" + std::to_string(i);
        orvik_test::write_file(dir / target, "interp");
        fs::create_symlink("/build/machine/bin/" + target, dir / ("link" + std::to_string(i)));
        links.push_back(dir / ("link" + std::to_string(i)));
      }
    }
    std::vector<fs::path> found;
    symlink_repair::collect_symlinks(venv, found);
    std::sort(found.begin(), found.end());
    std::sort(links.begin(), links.end());
    std::string out;
    if (found != links) out += "found " + std::to_string(found.size()) + " of " + std::to_string(links.size()) + " links; ";
    symlink_repair::fix_absolute_symlinks(venv);
    int repaired = 0;
    for (const fs::path& link : links) {
      std::error_code ec;
      if (fs::read_symlink(link, ec).string().starts_with("python")) ++repaired;
    }
    if (repaired != static_cast<int>(links.size())) out += "repaired " + std::to_string(repaired) + "; ";
    for (const char* folder : {"bin", "lib"}) {
      for (int i = 0; i < 6; ++i) fs::permissions(venv / folder / ("locked" + std::to_string(i)), fs::perms::owner_all);
    }
    return out;
  });
  EXPECT_EQ(failure, "");
}

}  // namespace
