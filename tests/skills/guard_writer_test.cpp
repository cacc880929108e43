#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "skills/builtin.h"
#include "skills/catalog.h"
#include "skills/catalog_writer.h"
#include "skills/markdown_preview.h"
#include "skills/skill_catalog_guard.h"
#include "skills_fixture.h"
#include "support/deep_tree.h"
#include "support/moment.h"
#include "support/name_swapper.h"

namespace sk = orvik_runtime::skills;
namespace fs = std::filesystem;
using skills_test::SkillsTest;

namespace {
const std::string kOutside = "Catalog writer target is outside the skill catalog";
const std::string kReadOnly = "Symlinked skill targets outside the Orvik skill catalog are read-only in Settings.";

std::string guard(const fs::path& p) {
  auto r = sk::ensure_catalog_target_stays_inside(p);
  return r ? "ok" : r.error();
}
}  // namespace

TEST(CatalogGuard, LexicalForms) {
  EXPECT_EQ(sk::normalize_path_lexically("/a/./b/../c/"), fs::path("/a/c"));
  EXPECT_EQ(sk::normalize_path_lexically("/../a"), fs::path("/a"));
  EXPECT_EQ(sk::normalize_path_lexically("a/../../b"), fs::path("b"));
  EXPECT_TRUE(sk::path_is_within("/r/skills", "/r/skills"));
  EXPECT_TRUE(sk::path_is_within("/r/skills/a/b", "/r/skills/"));
  EXPECT_FALSE(sk::path_is_within("/r/skills-more/a", "/r/skills"));
  EXPECT_FALSE(sk::path_is_within("/r/skills/../other", "/r/skills"));
  EXPECT_TRUE(sk::path_is_within("/r/skills/x/../y", "/r/skills"));
  EXPECT_TRUE(sk::path_is_within("/anything", "/"));
}

TEST_F(SkillsTest, GuardJudgesTargetsAndLinks) {
  fs::create_directories(root() / "inside");
  fs::create_directories(temp_.path() / "outside");
  fs::create_directory_symlink(temp_.path() / "outside", root() / "out-link");
  fs::create_directory_symlink(root() / "inside", root() / "in-link");
  // Dangling links: writing through them would create their targets.
  fs::create_symlink(temp_.path() / "outside" / "new-file", root() / "inside" / "dangling-out");
  fs::create_symlink("../inside/not-yet", root() / "inside" / "dangling-in");
  fs::create_symlink(root() / "inside" / "loop-b", root() / "inside" / "loop-a");
  fs::create_symlink(root() / "inside" / "loop-a", root() / "inside" / "loop-b");
  const std::pair<fs::path, std::string> cases[] = {
      {root(), "ok"},
      {root() / "new" / "deeper" / "file.txt", "ok"},  // judged by its nearest existing ancestor
      {home_ / ".orvik" / "skills-more", kOutside},
      {root() / ".." / "x", kOutside},
      {root() / ".." / "skills" / "inside", "ok"},
      {temp_.path() / "outside" / "f", kOutside},
      {root() / "out-link" / "f", kReadOnly},
      {root() / "out-link", kReadOnly},
      {root() / "in-link" / "f", "ok"},
      {root() / "inside" / "dangling-out", kReadOnly},
      {root() / "inside" / "dangling-out" / "deeper", kReadOnly},
      {root() / "inside" / "dangling-in", "ok"},
      {root() / "inside" / "loop-a", "ok"},
  };
  for (const auto& [p, expected] : cases) EXPECT_EQ(guard(p), expected) << p;
}

TEST_F(SkillsTest, GuardAcceptsBothFormsOfALinkedRoot) {
  fs::create_directories(temp_.path() / "real-skills");
  fs::create_directories(home_ / ".orvik");
  fs::create_directory_symlink(temp_.path() / "real-skills", root());
  auto roots = sk::denied_skill_catalog_roots();
  ASSERT_EQ(roots.size(), 2u);
  EXPECT_EQ(roots[0], root());
  EXPECT_EQ(roots[1], fs::canonical(temp_.path() / "real-skills"));
  EXPECT_EQ(guard(root() / "a"), "ok");
  EXPECT_EQ(guard(fs::canonical(temp_.path() / "real-skills") / "a"), "ok");
}

TEST_F(SkillsTest, WriterChangesOnlyTheCatalog) {
  using W = sk::SkillCatalogWriter;
  ASSERT_TRUE(W::create_catalog_dir(root() / "a" / "b", "folder b"));
  EXPECT_TRUE(fs::is_directory(root() / "a" / "b"));
  ASSERT_TRUE(W::write_catalog_text_file(root() / "a" / "b" / "f.txt", "one", "file f"));
  ASSERT_TRUE(W::write_catalog_text_file(root() / "a" / "b" / "f.txt", "two", "file f"));
  EXPECT_EQ(orvik_test::read_file(root() / "a" / "b" / "f.txt"), "two");
  EXPECT_TRUE(W::write_catalog_text_file(root() / "nope" / "f.txt", "x", "orphan file")
                  .error()
                  .starts_with("Failed to write orphan file: No such file or directory"));
  EXPECT_EQ(W::write_catalog_text_file(temp_.path() / "f.txt", "x", "stray").error(), kOutside);

  fs::create_directories(temp_.path() / "outside");
  orvik_test::write_file(temp_.path() / "outside" / "keep.txt", "keep");
  fs::create_directory_symlink(temp_.path() / "outside", root() / "link");
  EXPECT_EQ(W::write_catalog_text_file(root() / "link" / "f.txt", "x", "linked").error(), kReadOnly);
  EXPECT_EQ(W::remove_catalog_dir_if_exists(root() / "link", "linked").error(), kReadOnly);
  EXPECT_EQ(W::create_catalog_dir(root() / "link" / "sub", "linked").error(), kReadOnly);
  fs::create_symlink(temp_.path() / "outside" / "created", root() / "dangling");
  EXPECT_EQ(W::write_catalog_text_file(root() / "dangling", "x", "dangling").error(), kReadOnly);
  EXPECT_FALSE(fs::exists(temp_.path() / "outside" / "created"));
  EXPECT_EQ(orvik_test::read_file(temp_.path() / "outside" / "keep.txt"), "keep");
  EXPECT_FALSE(fs::exists(temp_.path() / "outside" / "sub"));

  EXPECT_TRUE(W::remove_catalog_dir_if_exists(root() / "missing", "missing"));
  ASSERT_TRUE(W::remove_catalog_dir_if_exists(root() / "a", "folder a"));
  EXPECT_FALSE(fs::exists(root() / "a"));
}

// A path part holding a NUL byte would reach the system as the text before
// it: "..\0" as "..", out of the skill and the catalog. Every writer
// function refuses such a target and changes nothing anywhere.
TEST_F(SkillsTest, WriterRefusesPathsHoldingANul) {
  using W = sk::SkillCatalogWriter;
  using namespace std::string_literals;
  orvik_test::write_file(root() / "skill" / "SKILL.md", "keep");
  orvik_test::write_file(home_ / "keep.txt", "home");
  const std::string before = orvik_test::tree_snapshot(temp_.path());
  const std::vector<fs::path> targets = {
      root() / "skill" / "..\0"s / "..\0"s / "..\0"s / "escaped.txt",
      root() / "skill" / "..\0"s,
      root() / "skill" / "SKILL.md\0"s,
      root() / "..\0"s / "..\0"s,
      root() / "new\0"s / "f.txt",
  };
  for (const fs::path& target : targets) {
    SCOPED_TRACE(target.native().size());
    EXPECT_EQ(W::write_catalog_text_file(target, "x", "the file").error(), "Failed to write the file: Invalid argument");
    EXPECT_EQ(W::create_catalog_dir(target, "the folder").error(), "Failed to create the folder: Invalid argument");
    EXPECT_EQ(W::remove_catalog_dir_if_exists(target, "the folder").error(),
              "Failed to remove the folder: Invalid argument");
    EXPECT_EQ(guard(target), kOutside);
  }
  EXPECT_EQ(orvik_test::tree_snapshot(temp_.path()), before);
}

// A link that climbs out of the catalog root and comes straight back in
// ("../skills/real" in a root named "skills") points inside the catalog:
// the writer follows it there. One that climbs out and goes elsewhere, or
// names the root through any other way, is refused.
TEST_F(SkillsTest, WriterFollowsALinkThatLeavesTheRootAndComesBackIn) {
  using W = sk::SkillCatalogWriter;
  fs::create_directories(root() / "real");
  fs::create_directories(home_ / ".orvik" / "elsewhere");
  fs::create_directory_symlink("../skills/real", root() / "mylink");
  fs::create_directory_symlink("../../.orvik/skills/real", root() / "twice");
  fs::create_directory_symlink("../skills/../skills/real", root() / "winding");
  fs::create_directory_symlink("../elsewhere", root() / "outlink");
  ASSERT_TRUE(W::write_catalog_text_file(root() / "mylink" / "SKILL.md", "one", "skill file"));
  EXPECT_EQ(orvik_test::read_file(root() / "real" / "SKILL.md"), "one");
  ASSERT_TRUE(W::write_catalog_text_file(root() / "twice" / "SKILL.md", "two", "skill file"));
  EXPECT_EQ(orvik_test::read_file(root() / "real" / "SKILL.md"), "two");
  ASSERT_TRUE(W::create_catalog_dir(root() / "winding" / "sub" / "deeper", "sub"));
  EXPECT_TRUE(fs::is_directory(root() / "real" / "sub" / "deeper"));
  ASSERT_TRUE(W::remove_catalog_dir_if_exists(root() / "mylink" / "sub", "sub"));
  EXPECT_FALSE(fs::exists(root() / "real" / "sub"));
  EXPECT_TRUE(fs::is_symlink(root() / "mylink"));

  EXPECT_EQ(W::write_catalog_text_file(root() / "outlink" / "f.txt", "x", "out").error(), kReadOnly);
  EXPECT_FALSE(fs::exists(home_ / ".orvik" / "elsewhere" / "f.txt"));
}

// A link that leads back to the catalog root itself names a folder: a file
// cannot be written there, whichever way the link reaches the root.
TEST_F(SkillsTest, WriterRefusesToWriteAFileOverALinkToTheRoot) {
  using W = sk::SkillCatalogWriter;
  fs::create_directories(root());
  orvik_test::write_file(root() / "skill" / "SKILL.md", "keep");
  const std::vector<std::pair<const char*, std::string>> links = {
      {"up", "../skills"},
      {"up-and-in", "../skills/skill/.."},
      {"dot", "."},
      {"parent", "skill/.."},
      {"absolute", root().string()},
  };
  for (const auto& [name, target] : links) fs::create_symlink(target, root() / name);
  const std::string before = orvik_test::tree_snapshot(temp_.path());
  for (const auto& [name, target] : links) {
    SCOPED_TRACE(name);
    auto r = W::write_catalog_text_file(root() / name, "x", "the file");
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), "Failed to write the file: Is a directory");
  }
  EXPECT_EQ(orvik_test::tree_snapshot(temp_.path()), before);
}

// A link that climbs all the way up to "/" and comes down again along the
// root's own path into the catalog points inside it.
TEST_F(SkillsTest, WriterFollowsALinkThatClimbsToTheTopAndComesBackIn) {
  using W = sk::SkillCatalogWriter;
  fs::create_directories(root() / "real");
  const fs::path physical = fs::canonical(root());
  std::string climb;
  for (const auto& part : physical.relative_path()) {
    (void)part;
    climb += "../";
  }
  fs::create_directory_symlink(climb + physical.relative_path().string() + "/real", root() / "around");
  auto r = W::write_catalog_text_file(root() / "around" / "SKILL.md", "through the top", "skill file");
  ASSERT_TRUE(r) << r.error();
  EXPECT_EQ(orvik_test::read_file(root() / "real" / "SKILL.md"), "through the top");
}

// A home folder named through a link and ".." ("<base>/link/../h", the link
// pointing to "far/deep") is where the system takes it: "<base>/far/h". The
// catalog root there is the one folder that is created, written, scanned
// and removed, whichever form names it; "<base>/h", where the path read
// without the link would lead, is never touched.
TEST_F(SkillsTest, TheCatalogRootIsOneFolderForEveryOperation) {
  using W = sk::SkillCatalogWriter;
  const fs::path base = temp_.path() / "base";
  fs::create_directories(base / "far" / "deep");
  fs::create_directory_symlink("far/deep", base / "link");
  orvik_test::write_file(base / "h" / ".orvik" / "skills" / "other" / "SKILL.md", skill_md("other"));
  const std::string lexical_before = orvik_test::tree_snapshot(base / "h");
  orvik_runtime::common::env::ScopedVar home("HOME", (base / "link" / ".." / "h").string());
  const fs::path named = base / "link" / ".." / "h" / ".orvik" / "skills";
  const fs::path resolved = base / "far" / "h" / ".orvik" / "skills";
  for (const fs::path& root_form : {named, resolved}) {
    SCOPED_TRACE(root_form);
    ASSERT_TRUE(W::create_catalog_dir(root_form / "mine", "skill folder"));
    ASSERT_TRUE(W::write_catalog_text_file(root_form / "mine" / "SKILL.md", skill_md("mine"), "skill file"));
    EXPECT_EQ(orvik_test::read_file(resolved / "mine" / "SKILL.md"), skill_md("mine"));
    auto listed = sk::scan_skills();
    ASSERT_TRUE(listed) << listed.error();
    std::vector<std::string> names;
    for (const auto& skill : *listed) names.push_back(skill.name);
    EXPECT_EQ(names, std::vector<std::string>{"mine"});
    auto found = sk::get_skill_path("mine");
    ASSERT_TRUE(found) << found.error();
    EXPECT_EQ(fs::canonical(*found), fs::canonical(resolved / "mine"));
    ASSERT_TRUE(W::remove_catalog_dir_if_exists(root_form, "the catalog"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(resolved)));
    EXPECT_TRUE(fs::is_directory(base / "far" / "h" / ".orvik"));
    EXPECT_EQ(orvik_test::tree_snapshot(base / "h"), lexical_before);
  }
}

// Removing a skill folder thousands of levels deep removes all of it.
TEST_F(SkillsTest, WriterRemovesADeepTreeWhole) {
  constexpr int kDepth = 3000;
  orvik_test::make_deep_chain(root() / "deep", "d", kDepth, [](int fd, int) {
    const int file = ::openat(fd, "f.txt", O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(file, 0);
    ::close(file);
  });
  EXPECT_EQ(orvik_test::visit_deep_chain(root() / "deep", "d", [](int, int) {}), kDepth);
  ASSERT_TRUE(sk::SkillCatalogWriter::remove_catalog_dir_if_exists(root() / "deep", "deep"));
  EXPECT_FALSE(fs::exists(fs::symlink_status(root() / "deep")));
  EXPECT_TRUE(fs::is_directory(root()));
}

#if defined(__linux__)
// Another program swaps a real skill folder with a link to a folder outside
// the catalog, over and over (an atomic exchange of the two names), while the
// writer creates, writes and removes below that folder. Whatever the timing,
// nothing outside the catalog is created, written or removed; the writer
// still works whenever the real folder is in place.
TEST_F(SkillsTest, WriterStaysInsideWhileFoldersAreSwappedForLinks) {
  using W = sk::SkillCatalogWriter;
  const fs::path outside = temp_.path() / "outside";
  orvik_test::write_file(outside / "keep.txt", "keep");
  orvik_test::write_file(outside / "victim" / "deep" / "f.txt", "x");
  const fs::path skill = root() / "swapped";
  fs::create_directories(skill / "a");
  fs::create_directory_symlink(outside, skill / "b");
  const std::string before = orvik_test::tree_snapshot(outside);

  std::atomic<bool> stop{false};
  std::atomic<long> swaps{0};
  std::thread swapper([&] {
    const std::string a = (skill / "a").string();
    const std::string b = (skill / "b").string();
    while (!stop) {
      if (::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) == 0) ++swaps;
    }
  });
  int written = 0;
  for (int i = 0; i < 3000; ++i) {
    if (W::write_catalog_text_file(skill / "a" / "keep.txt", "overwritten", "keep")) ++written;
    (void)W::write_catalog_text_file(skill / "a" / "new.txt", "created", "new");
    (void)W::create_catalog_dir(skill / "a" / "sub" / "deeper", "sub");
    (void)W::remove_catalog_dir_if_exists(skill / "a" / "sub", "sub");
    (void)W::remove_catalog_dir_if_exists(skill / "a" / "victim", "victim");
  }
  stop = true;
  swapper.join();
  EXPECT_GT(swaps.load(), 100);
  EXPECT_GT(written, 0);
  EXPECT_EQ(orvik_test::tree_snapshot(outside), before);
}
#endif

#if defined(__linux__)
// Another process of the same user exchanges a catalog folder "sk" with a
// link to a folder outside, over and over, while the catalog root is
// removed through a path that reaches it by way of that folder
// ("sk/../../skills"); while "sk" is the link, the same path names a folder
// "skills" outside. The target is the root: the root is removed, or the
// removal fails, and the outside folder is never touched.
TEST_F(SkillsTest, RemovingTheRootThroughADetourNeverReachesOutside) {
  using W = sk::SkillCatalogWriter;
  const fs::path outside = temp_.path() / "outside";
  fs::create_directories(outside / "a" / "b");
  orvik_test::write_file(outside / "skills" / "SKILL.md", "outside");
  orvik_test::write_file(outside / "skills" / "sub" / "f.txt", "outside");
  const std::string before = orvik_test::tree_snapshot(outside);
  const fs::path target = root() / "sk" / ".." / ".." / "skills";
  const fs::path stage = home_ / ".orvik" / "stage";
  constexpr int kRounds = 300;
  int removed = 0;
  long swaps = 0;
  {
    orvik_test::NameSwapper swapper(root() / "sk", root() / "sk-link");
    ASSERT_TRUE(swapper.started());
    swapper.wait_until_running();
    // The rounds go on past kRounds until a removal went through and the
    // swapper swapped (a minute at most): the race was real.
    const auto until = std::chrono::steady_clock::now() + orvik_test::Moment::kLongest;
    for (int round = 0;
         round < kRounds || ((removed == 0 || swapper.swaps() == 0) && std::chrono::steady_clock::now() < until);
         ++round) {
      SCOPED_TRACE(round);
      // The catalog is made aside and renamed into place, out of the
      // swapper's reach while it is being made.
      orvik_test::write_file(stage / "sk" / "SKILL.md", "inside");
      fs::create_directory_symlink(outside / "a" / "b", stage / "sk-link");
      fs::rename(stage, root());
      if (W::remove_catalog_dir_if_exists(target, "the catalog")) {
        ++removed;
        EXPECT_FALSE(fs::exists(fs::symlink_status(root())));
      }
      ASSERT_EQ(orvik_test::tree_snapshot(outside), before);
      std::error_code ec;
      fs::rename(root(), home_ / ".orvik" / ("done-" + std::to_string(round)), ec);
    }
    swaps = swapper.swaps();
  }
  EXPECT_GT(removed, 0);
  EXPECT_GT(swaps, 0);
}
#endif

TEST_F(SkillsTest, WriterWithoutHome) {
  orvik_runtime::common::env::ScopedVar no_home("HOME", std::nullopt);
  if (sk::denied_skill_catalog_roots().empty()) {
    EXPECT_EQ(sk::SkillCatalogWriter::create_catalog_dir("/tmp/x", "x").error(), "Could not determine home directory");
    EXPECT_EQ(guard("/tmp/x"), kOutside);
  }
}

TEST_F(SkillsTest, VideoComposeHookWritesDepsAndTemplates) {
  fs::path dir = builtin_skill("video-compose");
  for (int run = 0; run < 2; ++run) {
    ASSERT_TRUE(sk::write_deps_and_templates(dir));
    EXPECT_EQ(orvik_test::read_file(dir / "skill-deps.json"), "{\n  \"runtime\": [\"node\", \"video\"]\n}\n");
    EXPECT_EQ(sk::kVideoComposeSkillDeps.size(), 35u);
    EXPECT_TRUE(orvik_test::read_file(dir / "assets" / "short-9x16" / "index.html").starts_with("<!doctype html>"));
    EXPECT_TRUE(orvik_test::read_file(dir / "assets" / "explainer-16x9" / "index.html").starts_with("<!doctype html>"));
  }
  // A failure on the second template keeps what was written before it.
  fs::remove_all(dir / "assets");
  orvik_test::write_file(dir / "assets" / "explainer-16x9", "a file, not a folder");
  auto r = sk::write_deps_and_templates(dir);
  ASSERT_FALSE(r);
  EXPECT_TRUE(r.error().starts_with("Failed to create video-compose template explainer-16x9: ")) << r.error();
  EXPECT_TRUE(fs::exists(dir / "assets" / "short-9x16" / "index.html"));
}

TEST_F(SkillsTest, AgentBrowserHookRemovesTemplatesAndNeverFails) {
  fs::path dir = builtin_skill("agent-browser");
  testing::internal::CaptureStderr();
  EXPECT_TRUE(sk::remove_obsolete_templates(dir));
  orvik_test::write_file(dir / "templates" / "old.md", "x");
  EXPECT_TRUE(sk::remove_obsolete_templates(dir));
  EXPECT_FALSE(fs::exists(dir / "templates"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  // A templates link out of the catalog is refused, reported and not followed.
  fs::create_directories(temp_.path() / "outside");
  orvik_test::write_file(temp_.path() / "outside" / "keep", "k");
  fs::create_directory_symlink(temp_.path() / "outside", dir / "templates");
  testing::internal::CaptureStderr();
  EXPECT_TRUE(sk::remove_obsolete_templates(dir));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "[skills] Failed to remove deprecated agent-browser templates directory: " + kReadOnly + "\n");
  EXPECT_TRUE(fs::exists(temp_.path() / "outside" / "keep"));
}

TEST_F(SkillsTest, HwpxHookWritesThePointerWhenTheEngineIsFound) {
  fs::path dir = builtin_skill("hwpx");
  fs::create_directories(dir / "scripts");
  // The bundled resources are looked for in ORVIK_RESOURCE_DIR first.
  const fs::path resources = temp_.path() / "res";
  orvik_runtime::common::env::ScopedVar resource_dir("ORVIK_RESOURCE_DIR", resources.string());
  testing::internal::CaptureStderr();
  EXPECT_TRUE(sk::write_rhwp_pointer(dir));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "[skills] hwpx: bundled rhwp engine not found; the hwpx skill will error until it is installed\n");
  EXPECT_FALSE(fs::exists(dir / "scripts" / "rhwp-dir.txt"));

  orvik_test::write_file(resources / "vendor" / "rhwp" / "core" / "rhwp.js", "// engine");
  EXPECT_TRUE(sk::write_rhwp_pointer(dir));
  EXPECT_EQ(orvik_test::read_file(dir / "scripts" / "rhwp-dir.txt"), (resources / "vendor" / "rhwp" / "core").string());

  // A failed write is reported and the hook still succeeds.
  fs::remove_all(dir / "scripts");
  testing::internal::CaptureStderr();
  EXPECT_TRUE(sk::write_rhwp_pointer(dir));
  EXPECT_TRUE(testing::internal::GetCapturedStderr().starts_with(
      "[skills] hwpx: failed to write rhwp-dir pointer: Failed to write hwpx rhwp-dir pointer: "));
}

TEST(MarkdownPreview, AllowLists) {
  namespace mp = sk::markdown_preview;
  EXPECT_EQ(mp::TAGS().size(), 39u);
  for (const char* tag : {"h1", "h2", "h3", "h4", "h5", "h6", "a", "img", "input", "section"}) {
    EXPECT_TRUE(mp::tag_allowed(tag)) << tag;
  }
  for (const char* tag : {"script", "style", "iframe", "object", "embed", "H1", "form"}) {
    EXPECT_FALSE(mp::tag_allowed(tag)) << tag;
  }
  struct Case {
    const char* tag;
    const char* attr;
    bool allowed;
  };
  const Case cases[] = {
      {"a", "href", true},          {"p", "href", false},           {"img", "src", true},
      {"a", "src", false},          {"p", "title", true},           {"td", "title", true},
      {"span", "dir", true},        {"th", "align", true},          {"p", "align", false},
      {"input", "checked", true},   {"section", "data-footnotes", true}, {"a", "data-footnote-backref-idx", true},
      {"a", "style", false},        {"img", "onerror", false},      {"div", "onclick", false},
      {"script", "class", false},   {"a", "HREF", false},           {"div", "aria-label", true},
  };
  for (const Case& c : cases) EXPECT_EQ(mp::attribute_allowed(c.tag, c.attr), c.allowed) << c.tag << " " << c.attr;
  EXPECT_EQ(mp::GENERIC_ATTRS(), (std::set<std::string, std::less<>>{"class", "id", "title", "aria-label"}));
  EXPECT_EQ(mp::TAG_ATTRS().size(), 7u);
}
