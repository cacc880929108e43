#include "common/opened_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>
#if defined(__linux__)
#include <sched.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/stat.h>
#endif

#include <cerrno>
#include <cstring>

#include <atomic>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "common/utf8.h"
#include "support/child.h"
#include "support/ordinary_user.h"
#include "support/temp_dir.h"

using orvik_runtime::Result;
using orvik_runtime::common::EntryKind;
using orvik_runtime::common::OpenedFolder;
namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

template <class T>
std::string outcome(const T& r) {
  if (r) return "ok";
  if constexpr (requires { r.error().message; }) {
    return r.error().message;
  } else {
    return r.error();
  }
}

}  // namespace

// The system reads a name only up to a NUL byte: "..\0" would be "..", and
// "keep\0x" would be "keep". Every operation refuses a name, path or link
// target holding one, and nothing inside or outside the folder changes.
TEST(OpenedFolder, RefusesEveryNameHoldingANul) {
  orvik_test::TempDir tmp;
  const fs::path outer = tmp.path() / "outer";
  const fs::path inner = outer / "inner";
  orvik_test::write_file(outer / "keep", "outer file");
  orvik_test::write_file(inner / "keep", "inner file");
  fs::create_directories(inner / "sub");
  fs::create_symlink("keep", inner / "link");
  const std::string before = orvik_test::tree_snapshot(tmp.path());
  auto folder = OpenedFolder::open(inner);
  ASSERT_TRUE(folder) << folder.error();

  const std::vector<std::string> names = {"..\0"s, "keep\0x"s, "sub\0"s, "link\0"s, "\0"s, ".\0"s, "new\0name"s};
  using Operation = std::function<std::string(const std::string&)>;
  const std::vector<std::pair<const char*, Operation>> operations = {
      {"open", [&](const std::string& n) { return outcome(OpenedFolder::open(inner / n)); }},
      {"open_below", [&](const std::string& n) { return outcome(folder->open_below(n)); }},
      {"open_below a part", [&](const std::string& n) { return outcome(folder->open_below(fs::path("sub") / n)); }},
      {"create_below", [&](const std::string& n) { return outcome(folder->create_below(fs::path(n) / "made")); }},
      {"read_link", [&](const std::string& n) { return outcome(folder->read_link(n)); }},
      {"read_file", [&](const std::string& n) { return outcome(folder->read_file(n, 100)); }},
      {"write_file", [&](const std::string& n) { return outcome(folder->write_file(n, "written")); }},
      {"replace_file", [&](const std::string& n) { return outcome(folder->replace_file(n, "replaced")); }},
      {"create_empty_file", [&](const std::string& n) { return outcome(folder->create_empty_file(n)); }},
      {"make_folder", [&](const std::string& n) { return outcome(folder->make_folder(n)); }},
      {"make_symlink", [&](const std::string& n) { return outcome(folder->make_symlink(n, "keep")); }},
      {"make_symlink target", [&](const std::string& n) { return outcome(folder->make_symlink("fresh", n)); }},
      {"remove_entry", [&](const std::string& n) { return outcome(folder->remove_entry(n)); }},
      {"remove_tree", [&](const std::string& n) { return outcome(folder->remove_tree(n)); }},
  };
  for (const auto& [operation, run] : operations) {
    for (const std::string& name : names) {
      SCOPED_TRACE(std::string(operation) + " of a name of " + std::to_string(name.size()) + " bytes");
      EXPECT_EQ(run(name), "Invalid argument");
      EXPECT_EQ(folder->kind_of(name), EntryKind::None);
    }
  }
  EXPECT_EQ(orvik_test::tree_snapshot(tmp.path()), before);
}

// Creating a path that exists already, whole or in part, opens it.
TEST(OpenedFolder, CreateBelowOpensWhatAlreadyExists) {
  orvik_test::TempDir tmp;
  auto folder = OpenedFolder::open(tmp.path());
  ASSERT_TRUE(folder) << folder.error();
  for (const char* path : {"a/b", "a/b", "a", "a/b/c"}) {
    SCOPED_TRACE(path);
    auto made = folder->create_below(path);
    ASSERT_TRUE(made) << made.error();
    EXPECT_EQ(made->path(), tmp.path() / path);
  }
  EXPECT_TRUE(fs::is_directory(tmp.path() / "a" / "b" / "c"));
}

// A name as long as a folder can hold (255 bytes) can be replaced: the fresh
// file beside it gets a name within that limit too. A longer name is
// refused by the system.
TEST(OpenedFolder, ReplacesAFileOfTheLongestName) {
  orvik_test::TempDir tmp;
  auto folder = OpenedFolder::open(tmp.path());
  ASSERT_TRUE(folder) << folder.error();
  const std::string longest(255, 'n');
  ASSERT_EQ(outcome(folder->replace_file(longest, "first")), "ok");
  ASSERT_EQ(outcome(folder->replace_file(longest, "second")), "ok");
  EXPECT_EQ(orvik_test::read_file(tmp.path() / longest), "second");
  EXPECT_EQ(outcome(folder->replace_file(longest + "n", "x")), "File name too long");
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(tmp.path())) names.push_back(entry.path().filename());
  EXPECT_EQ(names, std::vector<std::string>{longest});
}

#if defined(__linux__)
// The fresh file beside a long name is cut between two characters: every
// name the folder sees created while names of 255 bytes in UTF-8 (one to
// four bytes a character, each length) are replaced is UTF-8 and within the
// system's limit. Seen through inotify, as the folder's own events.
TEST(OpenedFolder, TheFreshFileOfALongUtf8NameIsCutBetweenCharacters) {
  orvik_test::TempDir tmp;
  auto folder = OpenedFolder::open(tmp.path());
  ASSERT_TRUE(folder) << folder.error();
  const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watch, 0) << std::strerror(errno);
  ASSERT_GE(::inotify_add_watch(watch, tmp.path().c_str(), IN_CREATE), 0) << std::strerror(errno);
  // 255 bytes of characters of 1, 2, 3 and 4 bytes, and with a first
  // character of each length before them, so that the cut meets every
  // position inside a character.
  std::vector<std::string> names;
  for (const std::string lead : {"", "a", "\xc3\xa9", "\xed\x95\x9c", "\xf0\x9f\x98\x80"}) {
    for (const std::string unit : {"n", "\xc3\xa9", "\xed\x95\x9c", "\xf0\x9f\x98\x80"}) {
      std::string name = lead;
      while (name.size() + unit.size() <= 255) name += unit;
      names.push_back(name);
    }
  }
  std::vector<std::string> created;
  for (const std::string& name : names) {
    ASSERT_EQ(outcome(folder->replace_file(name, "first")), "ok");
    ASSERT_EQ(outcome(folder->replace_file(name, "second")), "ok");
    EXPECT_EQ(orvik_test::read_file(tmp.path() / name), "second");
    alignas(inotify_event) char buf[64 * 1024];
    for (ssize_t n; (n = ::read(watch, buf, sizeof buf)) > 0;) {
      for (char* at = buf; at < buf + n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(at);
        created.emplace_back(event->name);
        at += sizeof(inotify_event) + event->len;
      }
    }
  }
  ::close(watch);
  EXPECT_EQ(created.size(), names.size() * 2);  // each replacement's fresh file
  for (const std::string& name : created) {
    EXPECT_TRUE(orvik_runtime::common::is_valid_utf8(name)) << name;
    EXPECT_LE(name.size(), 255u) << name;
  }
}
#endif

// examine tells "nothing there" from "cannot be looked at": in a folder
// its user may not search (an ordinary user, for whom the bits hold), every
// name is an error, where kind_of answers None.
TEST(OpenedFolder, ExamineGivesTheFailureOfALookThatCannotBeMade) {
  const std::string failure = orvik_test::run_as_ordinary_user([](const fs::path& work) -> std::string {
    orvik_test::write_file(work / "locked" / "file", "x");
    fs::create_symlink("file", work / "locked" / "link");
    auto folder = OpenedFolder::open(work / "locked");
    if (!folder) return "open: " + folder.error();
    std::string out;
    const std::vector<std::pair<std::string, EntryKind>> readable = {
        {"file", EntryKind::File}, {"link", EntryKind::Link}, {"missing", EntryKind::None}};
    for (const auto& [name, kind] : readable) {
      auto seen = folder->examine(name);
      if (!seen || seen->kind != kind) out += name + ": " + (seen ? "another kind" : seen.error()) + "; ";
    }
    fs::permissions(work / "locked", fs::perms::owner_read);
    for (const std::string name : {"file", "link", "missing"}) {
      auto seen = folder->examine(name);
      if (seen) out += name + " could be examined in a folder that may not be searched; ";
      else if (seen.error() != "Permission denied") out += name + ": " + seen.error() + "; ";
      if (folder->kind_of(name) != EntryKind::None) out += name + ": kind_of saw it; ";
    }
    fs::permissions(work / "locked", fs::perms::owner_all);
    return out;
  });
  EXPECT_EQ(failure, "");
}

// examine says which file an entry is: one for two names of one file, and
// for a folder the same as the folder opened says of itself; another for
// another file, and for a link the link, not its target.
TEST(OpenedFolder, ExamineAndIdentitySayWhichFileAnEntryIs) {
  orvik_test::TempDir tmp;
  orvik_test::write_file(tmp.path() / "file", "x");
  orvik_test::write_file(tmp.path() / "other", "x");
  fs::create_hard_link(tmp.path() / "file", tmp.path() / "second name");
  fs::create_symlink("file", tmp.path() / "link");
  fs::create_directory(tmp.path() / "folder");
  auto folder = OpenedFolder::open(tmp.path());
  ASSERT_TRUE(folder) << folder.error();
  std::map<std::string, orvik_runtime::common::Examined> seen;
  for (const std::string name : {"file", "second name", "other", "link", "folder", "missing"}) {
    auto e = folder->examine(name);
    ASSERT_TRUE(e) << name << ": " << e.error();
    seen[name] = *e;
  }
  EXPECT_EQ(seen["file"].identity, seen["second name"].identity);
  EXPECT_NE(seen["file"].identity, seen["other"].identity);
  EXPECT_NE(seen["file"].identity, seen["link"].identity);
  EXPECT_EQ(seen["link"].kind, EntryKind::Link);
  EXPECT_EQ(seen["missing"].kind, EntryKind::None);
  auto opened = folder->open_below("folder");
  ASSERT_TRUE(opened) << opened.error();
  auto own = opened->identity();
  ASSERT_TRUE(own) << own.error();
  EXPECT_EQ(*own, seen["folder"].identity);
  EXPECT_NE(*own, folder->identity().value());
  struct stat st {};
  ASSERT_EQ(::stat((tmp.path() / "file").c_str(), &st), 0);
  EXPECT_EQ(seen["file"].identity, (orvik_runtime::common::FileIdentity{st.st_dev, st.st_ino}));
}

// A mode change never goes through a link: the link is refused and its
// target keeps its bits.
TEST(OpenedFolder, ChangesModesOfEntriesButNotThroughLinks) {
  orvik_test::TempDir tmp;
  orvik_test::write_file(tmp.path() / "file", "x");
  orvik_test::write_file(tmp.path() / "target", "t");
  fs::permissions(tmp.path() / "file", fs::perms(0644));
  fs::permissions(tmp.path() / "target", fs::perms(0444));
  fs::create_symlink("target", tmp.path() / "link");
  auto folder = OpenedFolder::open(tmp.path());
  ASSERT_TRUE(folder) << folder.error();
  auto mode = [&](const char* name) { return static_cast<unsigned>(fs::status(tmp.path() / name).permissions()); };
  EXPECT_EQ(outcome(folder->change_mode("file", 0100, 0222)), "ok");
  EXPECT_EQ(mode("file"), 0544u);
  EXPECT_EQ(outcome(folder->change_mode("link", 0200, 0)), "Too many levels of symbolic links");
  EXPECT_EQ(mode("target"), 0444u);
  EXPECT_EQ(outcome(folder->change_mode("missing", 0200, 0)), "No such file or directory");
}

#if defined(__linux__)
// Without /proc (a mount namespace that hides it, as some containers run)
// the C library cannot change a mode without following a link, and says
// "Operation not supported" for a regular file: that is the failure, not a
// link. A link there is still reported as one.
TEST(OpenedFolder, WithoutProcAModeChangeFailsForWhatItIs) {
  orvik_test::TempDir tmp;
  orvik_test::write_file(tmp.path() / "file", "x");
  fs::permissions(tmp.path() / "file", fs::perms(0644));
  fs::create_symlink("file", tmp.path() / "link");
  const std::string failure = orvik_test::run_in_child([&]() -> std::string {
    // A mount namespace of its own: as root, or through a user namespace.
    if (::unshare(CLONE_NEWNS) != 0 && ::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
      return std::string("no mount namespace of its own (") + std::strerror(errno) +
             "): run the tests as root, or where user namespaces are allowed (sysctl user.max_user_namespaces)";
    }
    ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
    if (::mount("none", "/proc", "tmpfs", 0, nullptr) != 0) {
      return std::string("could not hide /proc: ") + std::strerror(errno);
    }
    if (::access("/proc/self/fd", F_OK) == 0) return "/proc is still there";
    auto folder = OpenedFolder::open(tmp.path());
    if (!folder) return "open: " + folder.error();
    std::string out;
    if (const std::string r = outcome(folder->change_mode("file", 0100, 0)); r != "Operation not supported") {
      out += "the file: " + r + "; ";
    }
    if (const std::string r = outcome(folder->change_mode("link", 0100, 0)); r != "Too many levels of symbolic links") {
      out += "the link: " + r + "; ";
    }
    return out;
  });
  EXPECT_EQ(failure, "");
  EXPECT_EQ(static_cast<unsigned>(fs::status(tmp.path() / "file").permissions()), 0644u);
}
#endif

// A visitor that moves the folder being walked to another place: going back
// up, the walk finds a parent it did not come down from and ends there,
// instead of carrying on in the other place (where a removal would unlink
// the moved folder and what lies beside it).
TEST(OpenedFolder, AWalkEndsWhenTheFolderItIsInIsMovedAway) {
  orvik_test::TempDir tmp;
  const fs::path tree = tmp.path() / "tree";
  const fs::path elsewhere = tmp.path() / "elsewhere";
  orvik_test::write_file(tree / "moved" / "trigger", "t");
  orvik_test::write_file(elsewhere / "keep", "k");
  auto folder = OpenedFolder::open(tree);
  ASSERT_TRUE(folder) << folder.error();
  std::vector<fs::path> done;
  OpenedFolder::WalkVisitor visitor;
  visitor.on_entry = [&](const OpenedFolder&, const std::string& name, EntryKind) -> Result<void> {
    if (name == "trigger") fs::rename(tree / "moved", elsewhere / "moved");
    return {};
  };
  visitor.on_folder_done = [&](const OpenedFolder& parent, const std::string& name, const OpenedFolder&) -> Result<void> {
    done.push_back(parent.path() / name);
    return parent.remove_tree(name);
  };
  EXPECT_EQ(outcome(folder->walk_below(visitor)), "a folder was moved while it was walked");
  EXPECT_TRUE(done.empty());
  EXPECT_EQ(orvik_test::read_file(elsewhere / "moved" / "trigger"), "t");
  EXPECT_EQ(orvik_test::read_file(elsewhere / "keep"), "k");
}

// Two removals of one tree at the same time (two cleanups of one stage):
// whatever one of them removes first, the other counts as removed, and both
// succeed.
TEST(OpenedFolder, TwoRemovalsOfOneTreeBothSucceed) {
  orvik_test::TempDir tmp;
  auto folder = OpenedFolder::open(tmp.path());
  ASSERT_TRUE(folder) << folder.error();
  // Full trees, and empty ones (one removal is then over before the other
  // opens the folder).
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE(round);
    fs::create_directories(tmp.path() / "tree");
    for (int d = 0; d < (round % 5 == 0 ? 8 : 0); ++d) {
      const fs::path sub = tmp.path() / "tree" / ("d" + std::to_string(d)) / "inner";
      for (int f = 0; f < 16; ++f) orvik_test::write_file(sub / ("f" + std::to_string(f)), "x");
    }
    std::atomic<int> ready{0};
    std::string first, second;
    auto remove = [&](std::string& result) {
      ++ready;
      while (ready.load() < 2) {
      }
      result = outcome(folder->remove_tree("tree"));
    };
    std::thread other([&] { remove(second); });
    remove(first);
    other.join();
    EXPECT_EQ(first, "ok");
    EXPECT_EQ(second, "ok");
    ASSERT_FALSE(fs::exists(tmp.path() / "tree"));
  }
}

// Another thread moves the folder being removed away and back, over and
// over, while it is removed: a removal that finds the folder gone when it
// opens it counts it as removed, as it does for anything below that
// vanishes, whatever stands at the name again by the time the failure is
// looked at. Each round's folder is made, and what a round leaves is
// cleared, while the mover waits.
TEST(OpenedFolder, ARemovalWhoseFolderIsMovedAwayAndBackSucceeds) {
  orvik_test::TempDir tmp;
  auto folder = OpenedFolder::open(tmp.path());
  ASSERT_TRUE(folder) << folder.error();
  const fs::path tree = tmp.path() / "tree";
  const fs::path aside = tmp.path() / "aside";
  std::atomic<bool> stop{false};
  std::atomic<bool> moving{false};  // asked to move
  std::atomic<bool> idle{true};     // not between two renames
  std::atomic<long> moves{0};
  std::thread mover([&] {
    while (!stop.load()) {
      if (!moving.load()) {
        idle = true;
        std::this_thread::yield();
        continue;
      }
      idle = false;
      if (::rename(tree.c_str(), aside.c_str()) == 0) {
        ::rename(aside.c_str(), tree.c_str());
        ++moves;
      }
    }
  });
  std::vector<std::string> failures;
  for (int round = 0; round < 3000; ++round) {
    fs::create_directories(tree / "sub");
    moving = true;
    const std::string result = outcome(folder->remove_tree("tree"));
    moving = false;
    while (!idle.load()) std::this_thread::yield();
    if (result != "ok") failures.push_back("round " + std::to_string(round) + ": " + result);
    fs::remove_all(tree);
    fs::remove_all(aside);
  }
  stop = true;
  mover.join();
  EXPECT_EQ(failures, std::vector<std::string>{});
  EXPECT_GT(moves.load(), 0);
}
