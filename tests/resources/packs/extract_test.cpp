#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <ctime>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "packs_fixture.h"
#include "resources/download.h"
#include "resources/extract_fs.h"
#include "resources/symlink_repair.h"
#include "support/deep_tree.h"
#include "support/moment.h"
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

// Archives written by Python's tarfile, an independent writer, for the
// extraction tables: each archive's entries (a file, a folder, a symbolic
// link or a hard link, with its permission bits and time) and, when not 0,
// the entry whose header checksum is spoilt.
struct TarArchive {
  fs::path out;
  std::vector<Entry> entries;
  int break_checksum = 0;
  int cut_in_data = 0;  // the entry whose data the archive ends in, when not 0
};

// Writes every archive in one run of fixtures/make_tars.py; gives what went
// wrong, or nothing.
std::string write_tar_archives(const std::vector<TarArchive>& archives) {
  nlohmann::json list = nlohmann::json::array();
  for (const TarArchive& a : archives) {
    nlohmann::json entries = nlohmann::json::array();
    for (const Entry& e : a.entries) {
      nlohmann::json entry = {{"path", e.path}, {"type", std::string(1, e.type)}, {"data", e.data}, {"mtime", e.mtime}};
      if (e.mode >= 0) entry["mode"] = e.mode;
      entries.push_back(entry);
    }
    nlohmann::json archive = {{"out", a.out.string()}, {"entries", entries}};
    if (a.break_checksum > 0) archive["break_checksum"] = a.break_checksum;
    if (a.cut_in_data > 0) archive["cut_in_data"] = a.cut_in_data;
    list.push_back(archive);
  }
  const std::string script = std::string(ORVIK_SOURCE_DIR) + "/tests/resources/packs/fixtures/make_tars.py";
  auto r = orvik_test::run({"/usr/bin/python3", script}, list.dump());
  if (r.exit_code != 0) return "make_tars.py: " + r.stderr_data;
  return "";
}

// The mode the system gives a folder made with 0777: what a folder the
// archive does not list must have.
unsigned new_folder_mode() {
  const mode_t mask = ::umask(022);
  ::umask(mask);
  return 0777u & ~static_cast<unsigned>(mask);
}

// Everything below `top`, the extraction marker left out, as sorted lines
// that an expectation can give: "name/ MODE @TIME" for a folder, or
// "name/ new" for one with the mode of a new folder made since `since`;
// "name MODE @TIME 'DATA'" for a file, with "[N links]" when hard links
// share it; "name -> TARGET" for a symbolic link. Folders and files that
// their owner cannot read are read with the owner's read and search bits
// added for a moment, their mode and time kept.
std::string extracted_tree(const fs::path& top, time_t since) {
  std::vector<std::string> lines;
  const unsigned fresh = new_folder_mode();
  std::function<void(const fs::path&, const std::string&)> walk = [&](const fs::path& dir, const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    for (const std::string& name : names) {
      const fs::path path = dir / name;
      const std::string rel = prefix + name;
      if (rel == ".extraction_done") continue;
      struct stat st {};
      if (::lstat(path.c_str(), &st) != 0) {
        lines.push_back(rel + " cannot be examined: " + std::strerror(errno));
        continue;
      }
      const unsigned mode = st.st_mode & 07777;
      char bits[48];
      std::snprintf(bits, sizeof bits, "%04o @%lld", mode, static_cast<long long>(st.st_mtime));
      if (S_ISLNK(st.st_mode)) {
        lines.push_back(rel + " -> " + fs::read_symlink(path).string());
      } else if (S_ISDIR(st.st_mode)) {
        lines.push_back(rel + "/ " + (mode == fresh && st.st_mtime >= since ? std::string("new") : std::string(bits)));
        if ((mode & 0500) != 0500) ::chmod(path.c_str(), mode | 0500);
        walk(path, rel + "/");
        if ((mode & 0500) != 0500) ::chmod(path.c_str(), mode);
      } else {
        if ((mode & 0400) == 0) ::chmod(path.c_str(), mode | 0400);
        std::string line = rel + " " + bits + " '" + orvik_test::read_file(path) + "'";
        if ((mode & 0400) == 0) ::chmod(path.c_str(), mode);
        if (st.st_nlink > 1) line += " [" + std::to_string(st.st_nlink) + " links]";
        lines.push_back(line);
      }
    }
  };
  std::error_code ec;
  if (!fs::is_directory(fs::symlink_status(top, ec))) return "(no folder)";
  walk(top, "");
  std::sort(lines.begin(), lines.end());
  std::string out;
  for (const std::string& line : lines) out += line + "\n";
  return out;
}

std::string lines_of(std::vector<std::string> lines) {
  std::sort(lines.begin(), lines.end());
  std::string out;
  for (const std::string& line : lines) out += line + "\n";
  return out;
}

// One row of the extraction table: an archive and the tree it must give
// (in extracted_tree's lines), or the refusal it must get, in which case
// the previous row's tree stays.
struct TreeRow {
  std::string name;
  std::vector<Entry> entries;
  std::vector<std::string> tree;
  std::string error = "";
  int break_checksum = 0;
  int cut_in_data = 0;
};

std::vector<TreeRow> tree_rows() {
  const auto ten_new_folders = [](std::vector<Entry> entries) {
    for (int i = 0; i < 10; ++i) entries.push_back({"e" + std::to_string(i) + "/f", 'f', "e"});
    return entries;
  };
  const auto with_ten_new_folders = [](std::vector<std::string> lines) {
    for (int i = 0; i < 10; ++i) {
      lines.push_back("e" + std::to_string(i) + "/ new");
      lines.push_back("e" + std::to_string(i) + "/f 0644 @1700000000 'e'");
    }
    return lines;
  };
  const std::vector<std::string> unlistable = {"p/ 0000 @1000", "p/f 0644 @1700000000 'secret'"};
  return {
      {"folders the archive lists get their modes and times, the others a new folder's mode",
       {{"d", 'd', "", 0750, 1600000000}, {"d/f", 'f', "f"}, {"u/v/w", 'f', "w", 0600, 1500000000},
        {"ro", 'd', "", 0555, 1000}, {"ro/in", 'f', "in", 0400, 2000}},
       {"d/ 0750 @1600000000", "d/f 0644 @1700000000 'f'", "u/ new", "u/v/ new", "u/v/w 0600 @1500000000 'w'",
        "ro/ 0555 @1000", "ro/in 0400 @2000 'in'"}},
      {"a listed folder replaced by a hard link gives nothing to another folder",
       ten_new_folders({{"t", 'f', "t"}, {"a", 'd', "", 0, 1000}, {"a", 'h', "t"}}),
       with_ten_new_folders({"t 0644 @1700000000 't' [2 links]", "a 0644 @1700000000 't' [2 links]"})},
      {"a listed folder replaced by a file gives nothing to another folder",
       ten_new_folders({{"a", 'd', "", 0, 1000}, {"a", 'f', "file", 0600, 3000}}),
       with_ten_new_folders({"a 0600 @3000 'file'"})},
      {"a listed folder replaced by a symbolic link gives nothing to another folder",
       ten_new_folders({{"a", 'd', "", 0, 1000}, {"a", 'l', "e0"}}), with_ten_new_folders({"a -> e0"})},
      {"a listed folder replaced by a file and then by a folder for an entry below it",
       {{"a", 'd', "", 0500, 1000}, {"a", 'f', "file"}, {"a/b", 'f', "b"}}, {"a/ new", "a/b 0644 @1700000000 'b'"}},
      {"a folder for an entry below a file of the same name", {{"x", 'f', "x"}, {"x/y", 'f', "y"}},
       {"x/ new", "x/y 0644 @1700000000 'y'"}},
      {"a folder entry over a file of the same name", {{"x", 'f', "x"}, {"x", 'd', "", 0700, 1000}, {"x/y", 'f', "y"}},
       {"x/ 0700 @1000", "x/y 0644 @1700000000 'y'"}},
      // The owner can neither list nor enter the folder: the next
      // extraction must still remove it, with the rest of the old pack.
      {"a folder its owner cannot list, holding a file", {{"p", 'd', "", 0, 1000}, {"p/f", 'f', "secret"}}, unlistable},
      {"the same pack again", {{"p", 'd', "", 0, 1000}, {"p/f", 'f', "secret"}}, unlistable},
      {"the same pack a third time", {{"p", 'd', "", 0, 1000}, {"p/f", 'f', "secret"}}, unlistable},
      // The stage fails after its folders got their modes: it is removed
      // whole, and the previous pack stays.
      {"a stage holding a folder its owner cannot list fails at the marker",
       {{"q", 'd', "", 0, 1000}, {"q/f", 'f', "f"}, {".extraction_done", 'd', "", 0, 1000}, {".extraction_done/x", 'f', "x"}},
       {}, "Is a directory"},
      {"a hard link to its own name keeps the file", {{"s", 'f', "kept", 0640, 4000}, {"s", 'h', "s"}},
       {"s 0640 @4000 'kept'"}},
      {"a hard link to its own name written another way", {{"d/s", 'f', "kept"}, {"./d//s", 'h', "d/./s"}},
       {"d/ new", "d/s 0644 @1700000000 'kept'"}},
      {"a hard link to its own name with nothing there", {{"s", 'h', "s"}}, {}, "Archive link points outside the pack: s"},
      {"a regular file named .", {{"ok", 'f', "x"}, {".", 'f', "dot"}}, {}, "Archive entry names a folder, not a file: ."},
      {"a regular file named sub/.", {{"sub/.", 'f', "dot"}}, {}, "Archive entry names a folder, not a file: sub/."},
      {"a symbolic link named .", {{".", 'l', "elsewhere"}}, {}, "Archive entry names a folder, not a file: ."},
      {"a symbolic link named with a separator at its end", {{"lnk/", 'l', "elsewhere"}}, {},
       "Archive entry names a folder, not a file: lnk/"},
      {"a hard link named .", {{"t", 'f', "t"}, {".", 'h', "t"}}, {}, "Archive entry names a folder, not a file: ."},
      {"a regular file named ..", {{"..", 'f', "dot dot"}}, {}, "Archive entry escapes the pack folder: .."},
      {"the second entry's header damaged", {{"a", 'f', "a"}, {"b", 'f', "b"}, {"c", 'f', "c"}}, {},
       "Archive is damaged at entry 2: Damaged tar archive", 2},
      {"the first entry's header damaged", {{"a", 'f', "a"}, {"b", 'f', "b"}}, {},
       "Archive is damaged at entry 1: Unrecognized archive format", 1},
      {"an archive cut short in the second entry's data", {{"a", 'f', "a"}, {"b", 'f', "bbbb"}, {"c", 'f', "c"}}, {},
       "Archive is damaged at entry 2: Truncated tar archive", 0, 2},
      {"a last pack that replaces all", {{"end", 'f', "end"}}, {"end 0644 @1700000000 'end'"}},
  };
}

// Extracts every row's archive from `archives` in turn over one pack
// folder below `work`; what did not hold, or nothing.
std::string tree_table_failures(const fs::path& archives, const fs::path& work) {
  const fs::path dest = work / "packs" / "demo" / "1.0";
  const std::vector<TreeRow> rows = tree_rows();
  std::string failures;
  std::string previous = "(no folder)";
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const TreeRow& row = rows[i];
    const time_t since = ::time(nullptr);
    auto r = download::extract_pack(archives / ("row" + std::to_string(i) + ".tar.gz"), dest, {});
    const std::string tree = extracted_tree(dest, since);
    const std::string expected = row.error.empty() ? lines_of(row.tree) : previous;
    if (row.error.empty() && !r) failures += row.name + ": refused: " + r.error() + "\n";
    if (!row.error.empty() && r) failures += row.name + ": extracted\n";
    if (!row.error.empty() && !r && r.error() != row.error) failures += row.name + ": " + r.error() + "\n";
    if (tree != expected) failures += row.name + ": the tree is\n" + tree + "instead of\n" + expected;
    std::error_code ec;
    if (fs::symlink_status(dest / ".extraction_done", ec).type() != fs::file_type::regular) {
      failures += row.name + ": no marker\n";
    }
    for (const auto& e : fs::directory_iterator(dest.parent_path(), ec)) {
      if (e.path().filename().string().starts_with(".")) failures += row.name + ": left " + e.path().string() + "\n";
    }
    previous = tree;
  }
  if (auto r = extract_fs::remove_dir_all_if_exists(work / "packs"); !r) failures += "cleaning up: " + r.error() + "\n";
  return failures;
}

// Each row's archive is extracted over the last row's pack, and the tree is
// compared with what the archive lists: the folders it lists have their
// modes and times, even when another folder took the place of one that a
// later entry replaced; the others the mode of a new folder. A pack with a
// folder that its owner cannot list is replaced, and a failed stage holding
// one removed. Odd entries and damaged headers are refused with their names
// or their place in the archive. Run by the test process (root, where the
// tests run so) and by an ordinary user, for whom the modes hold.
TEST_F(Extract, TreesAreWhatTheArchiveLists) {
  ORVIK_REQUIRE_PEER(orvik_test::missing_program("/usr/bin/python3", "Debian package python3"));
  orvik_test::TempDir archives;
  std::vector<TarArchive> list;
  const std::vector<TreeRow> rows = tree_rows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    list.push_back({archives / ("row" + std::to_string(i) + ".tar.gz"), rows[i].entries, rows[i].break_checksum,
                    rows[i].cut_in_data});
  }
  ASSERT_EQ(write_tar_archives(list), "");
  // The ordinary user reads them too.
  fs::permissions(archives.path(), fs::perms(0755));
  EXPECT_EQ(tree_table_failures(archives.path(), dir_.path() / "as-test-user"), "");
  EXPECT_EQ(orvik_test::run_as_ordinary_user([&](const fs::path& work) { return tree_table_failures(archives.path(), work); }),
            "");
}

// An old pack that its owner cannot remove even with every folder's bits
// back (it holds a file of another user's, in a folder of that user's) is
// no successful replacement: the extraction fails with the removal's
// failure, the new pack in place and what is left of the old one under the
// backup name. The next extraction tries to remove that leftover first and
// fails while it cannot, the new pack kept; once what held it is gone (the
// folder, writable by all, moved away, as an administrator would clear
// it), the next one removes the leftover and succeeds.
TEST_F(Extract, AnOldPackThatCannotBeRemovedFailsTheExtraction) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root, to put a folder of root's into an ordinary user's pack";
  orvik_test::TempDir base;
  fs::permissions(base.path(), fs::perms(0755));
  const fs::path archive = base / "new.tar.zst";
  packs_test::make_archive(archive, {{"fresh.txt", 'f', "new"}}, "zst");
  const fs::path dest = base / "packs" / "demo" / "1.0";
  orvik_test::write_file(dest / "keep.txt", "old");
  orvik_test::write_file(dest / "held" / "inside.txt", "root's");
  orvik_test::hand_to_ordinary_user(base / "packs");
  // Root's, writable by all with the sticky bit: the user may move the
  // folder but not remove root's file from it ("Operation not permitted").
  ASSERT_EQ(::lchown((dest / "held").c_str(), 0, 0), 0) << std::strerror(errno);
  ASSERT_EQ(::lchown((dest / "held" / "inside.txt").c_str(), 0, 0), 0) << std::strerror(errno);
  fs::permissions(dest / "held", fs::perms(01777));
  EXPECT_EQ(orvik_test::run_as_ordinary_user([&](const fs::path&) -> std::string {
              const fs::path backup = extract_fs::extraction_backup_path(dest);
              const auto new_pack_in_place = [&] {
                return orvik_test::read_file(dest / "fresh.txt") == "new" && fs::exists(dest / ".extraction_done") &&
                       !fs::exists(dest / "keep.txt");
              };
              std::string out;
              auto r = download::extract_pack(archive, dest, {});
              if (r) return "reported as extracted";
              if (r.error() != "Operation not permitted: " + backup.string()) out += "failed with: " + r.error() + "\n";
              if (!new_pack_in_place()) out += "the new pack is not in place\n";
              if (orvik_test::read_file(backup / "held" / "inside.txt") != "root's") out += "the old pack's rest is gone\n";

              r = download::extract_pack(archive, dest, {});
              if (r) return out + "reported as extracted with the leftover still there";
              if (r.error() != "Operation not permitted") out += "the next extraction failed with: " + r.error() + "\n";
              if (!new_pack_in_place()) out += "the next extraction changed the new pack\n";

              std::error_code ec;
              fs::rename(backup / "held", dest.parent_path().parent_path() / "held", ec);
              if (ec) return out + "moving the held folder away: " + ec.message();
              r = download::extract_pack(archive, dest, {});
              if (!r) out += "once removable, the extraction failed with: " + r.error() + "\n";
              if (fs::exists(fs::symlink_status(backup))) out += "the leftover is still there\n";
              if (!new_pack_in_place()) out += "the new pack is not in place at the end\n";
              return out;
            }),
            "");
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

// As an ordinary user (for whom the permission bits hold) a sealed pack and
// folders that keep their owner out are removed through the permission
// restore, and a sealed tree thousands of folders deep is sealed and
// removed whole with a few descriptors, the restore included.
TEST_F(Extract, SealedTreesAreRemovedByAnOrdinaryUserAtAnyDepth) {
  const std::string failure = orvik_test::run_as_ordinary_user([](const fs::path& work) -> std::string {
    orvik_test::write_file(work / "sealed" / "a" / "f.txt", "x");
    if (auto r = extract_fs::strip_write_bits_recursive(work / "sealed"); !r) return "sealing: " + r.error();
    struct stat st {};
    if (::stat((work / "sealed" / "a").c_str(), &st) != 0 || (st.st_mode & 0222) != 0) return "a folder kept a write bit";
    if (auto r = extract_fs::remove_dir_all_if_exists(work / "sealed"); !r) return "removing the sealed pack: " + r.error();
    if (fs::exists(work / "sealed")) return "the sealed pack is still there";

    // Folders whose mode keeps their owner out altogether, the top one too.
    orvik_test::write_file(work / "locked" / "in" / "f.txt", "x");
    fs::permissions(work / "locked" / "in", fs::perms::none);
    fs::permissions(work / "locked", fs::perms::none);
    if (auto r = extract_fs::remove_dir_all_if_exists(work / "locked"); !r) return "removing locked folders: " + r.error();
    if (fs::exists(fs::symlink_status(work / "locked"))) return "the locked folders are still there";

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
      int rounds = 0;
      {
        const fs::path b = tree / "a" / "b";
        orvik_test::NameSwapper swapper(b / c.swapped, b / (std::string(c.swapped) + "-link"));
        if (!swapper.started()) return "the swapper did not start";
        swapper.wait_until_running();
        // The rounds go on past kRounds until the swapper swapped (a minute
        // at most): the race was real.
        const auto until = std::chrono::steady_clock::now() + orvik_test::Moment::kLongest;
        for (; rounds < kRounds || (swapper.swaps() == 0 && std::chrono::steady_clock::now() < until); ++rounds) {
          const int round = rounds;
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
      for (int round = 0; round < rounds; ++round) {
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
