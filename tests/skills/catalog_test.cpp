#include "skills/catalog.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

#include "skills/builtin.h"
#include "skills/instruction.h"
#include "skills/skill_catalog_guard.h"
#include "skills_fixture.h"
#include "support/trials.h"

namespace sk = orvik_runtime::skills;
namespace fs = std::filesystem;
using skills_test::SkillsTest;

namespace {

std::string parse_error(const std::string& text) {
  auto r = sk::parse_skill_md(text, "/p", false);
  return r ? "ok" : r.error();
}

std::vector<std::string> names(const std::vector<sk::SkillSummary>& list) {
  std::vector<std::string> out;
  for (const auto& s : list) out.push_back(s.name + (s.is_builtin ? "@builtin" : ""));
  return out;
}

// Whether the thread `tid` of this process is blocked in a sleep (its
// current system call, the first field of its syscall file, is nanosleep
// or clock_nanosleep).
bool sleeping(pid_t tid) {
  std::ifstream in("/proc/self/task/" + std::to_string(tid) + "/syscall");
  long call = -1;
  return static_cast<bool>(in >> call) && (call == SYS_nanosleep || call == SYS_clock_nanosleep);
}

}  // namespace

TEST(SkillNames, Rule) {
  const std::pair<std::string, bool> cases[] = {
      {"a", true},        {"7", true},       {"my-skill-2", true}, {"abc", true},     {"", false},
      {"A", false},       {"my-Skill", false}, {"-a", false},      {"a-", false},     {"a--b", false},
      {"../x", false},    {"/etc", false},   {"a/b", false},       {".builtin", false}, {"a b", false},
      {"a_b", false},     {"\xC3\xA4", false}, {"-", false},
  };
  for (const auto& [name, valid] : cases) EXPECT_EQ(sk::is_valid_skill_name(name), valid) << name;
}

TEST(BuiltinTable, RowsAndDefaults) {
  auto rows = sk::builtin_skills();
  ASSERT_EQ(rows.size(), 13u);
  EXPECT_EQ(rows.front().name, "skill-creator");
  EXPECT_EQ(rows.back().name, "meta-ads-operator");
  for (const auto& row : rows) {
    EXPECT_TRUE(sk::is_valid_skill_name(row.name)) << row.name;
    // Every built-in SKILL.md parses and names its own row.
    auto m = sk::parse_skill_md(row.skill_md, "/x", true);
    ASSERT_TRUE(m) << row.name << ": " << m.error();
    EXPECT_EQ(m->frontmatter.name, row.name);
    EXPECT_EQ(row.default_enabled, row.name != "video-compose" && row.name != "google-analytics-analyst" &&
                                       row.name != "meta-ads-operator");
  }
  EXPECT_EQ(sk::compiled_default_enabled("skill-creator"), true);
  EXPECT_EQ(sk::compiled_default_enabled("video-compose"), false);
  EXPECT_EQ(sk::compiled_default_enabled("Docx"), std::nullopt);
  EXPECT_EQ(sk::compiled_default_enabled(" docx"), std::nullopt);
  EXPECT_EQ(sk::find_builtin_skill("agent-browser")->hook, &sk::remove_obsolete_templates);
  EXPECT_EQ(sk::find_builtin_skill("hwpx")->hook, &sk::write_rhwp_pointer);
  EXPECT_EQ(sk::find_builtin_skill("video-compose")->hook, &sk::write_deps_and_templates);
  EXPECT_EQ(sk::find_builtin_skill("docx")->hook, nullptr);
  auto meta = sk::parse_skill_md(sk::find_builtin_skill("meta-ads-operator")->skill_md, "/x", true);
  ASSERT_TRUE(meta && meta->frontmatter.secrets);
  ASSERT_EQ(meta->frontmatter.secrets->size(), 4u);
  EXPECT_FALSE((*meta->frontmatter.secrets)[1].optional);
  EXPECT_TRUE((*meta->frontmatter.secrets)[2].optional);
  auto browser = sk::parse_skill_md(sk::find_builtin_skill("agent-browser")->skill_md, "/x", true);
  EXPECT_EQ(browser->frontmatter.permissions, std::vector<std::string>{"web-automation"});
}

TEST(ParseSkillMd, FrontMatterShapes) {
  const std::string no_fm = "SKILL.md must start with YAML frontmatter (---\\n...\\n---)";
  const std::string p = "Failed to parse YAML frontmatter: ";
  const std::pair<std::string, std::string> cases[] = {
      {"---\nname: a\ndescription: d\n---\nbody", "ok"},
      {"---\r\nname: a\r\ndescription: d\r\n---\r\nbody\r\n", "ok"},
      {"\n---\nname: a\ndescription: d\n---\nbody", no_fm},
      {"\xEF\xBB\xBF---\nname: a\ndescription: d\n---\nbody", no_fm},
      {"--- \nname: a\ndescription: d\n---\nbody", no_fm},
      {"---\nname: a\ndescription: d\n", no_fm},
      {"no front matter", no_fm},
      {"---\nname: a\n---\n", p + "missing field `description`"},
      {"---\ndescription: d\n---\n", p + "missing field `name`"},
      {"---\nname: a\nname: b\ndescription: d\n---\n", p + "duplicate field `name`"},
      {"---\nname: a\ndescription: d\nextra: [1, 2]\nauthor: x\n---\n", "ok"},
      {"---\nname: a\ndescription: d\nlicense: null\npermissions: ~\n---\n", "ok"},
      {"---\n- a\n- b\n---\n", p + "invalid type: sequence, expected struct SkillFrontmatter"},
      {"---\n\n---\n", p + "invalid type: unit value, expected struct SkillFrontmatter"},
      {"---\nname: a\ndescription: d\nsecrets: [K]\n---\n", p + "invalid type: string, expected struct SkillSecretDecl"},
      {"---\nname: a\ndescription: d\nsecrets:\n  - description: x\n---\n", p + "missing field `name`"},
      {"---\nname: a\ndescription: d\nsecrets:\n  - name: K\n    optional: maybe\n---\n",
       p + "invalid type: string, expected a boolean"},
      {"---\nname: [a]\ndescription: d\n---\n", p + "invalid type: sequence, expected a string"},
      {"---\nname: a\ndescription: d\npermissions: web\n---\n", p + "invalid type: string, expected a sequence"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(parse_error(text), expected) << text;

  // A YAML syntax error is wrapped with the reader's message.
  EXPECT_TRUE(parse_error("---\nname: [a\ndescription: d\n---\n").starts_with(p)) << parse_error("---\nname: [a\n---\n");
}

TEST(ParseSkillMd, BodyAndFields) {
  auto m = sk::parse_skill_md(
      "---\r\nname: a\r\ndescription: d\r\nsecrets:\r\n  - name: K\r\n  - name: O\r\n    optional: true\r\n"
      "connectors: [google.analytics]\r\nmetadata:\r\n  i18n: {ko: x}\r\n  version: 3\r\n  flag: 'true'\r\n"
      "allowed-tools: bash, read\r\n---trailing\r\n\r\n  # Title\r\n\r\ntext  \r\n",
      "/dir", true);
  ASSERT_TRUE(m) << m.error();
  EXPECT_EQ(m->body, "trailing\r\n\r\n  # Title\r\n\r\ntext");
  EXPECT_EQ(m->path, "/dir");
  EXPECT_TRUE(m->is_builtin);
  ASSERT_EQ(m->frontmatter.secrets->size(), 2u);
  EXPECT_FALSE((*m->frontmatter.secrets)[0].optional);
  EXPECT_TRUE((*m->frontmatter.secrets)[1].optional);
  EXPECT_EQ(m->frontmatter.connectors, std::vector<std::string>{"google.analytics"});
  EXPECT_EQ(m->frontmatter.allowed_tools, "bash, read");
  EXPECT_EQ(*m->frontmatter.metadata, nlohmann::json::parse(R"({"i18n":{"ko":"x"},"version":3,"flag":"true"})"));

  // The shortest block is the front matter: a second "---" line is body.
  auto two = sk::parse_skill_md("---\nname: a\ndescription: d\n---\nintro\n---\nmore\n", "/d", false);
  ASSERT_TRUE(two);
  EXPECT_EQ(two->body, "intro\n---\nmore");
}

TEST(ParseSkillMd, AliasExpansionInMetadataIsBounded) {
  // Nine levels of ten aliases each: a billion leaves from a few hundred bytes.
  // Under a key that is ignored the anchors cost nothing.
  std::string anchors = "name: a\ndescription: d\nx:\n  l0: &a0 [x, x, x, x, x, x, x, x, x, x]\n";
  for (int i = 1; i < 9; ++i) {
    std::string prev = "*a" + std::to_string(i - 1);
    anchors += "  l" + std::to_string(i) + ": &a" + std::to_string(i) + " [" + prev + ", " + prev + ", " + prev +
               ", " + prev + ", " + prev + ", " + prev + ", " + prev + ", " + prev + ", " + prev + ", " + prev + "]\n";
  }
  EXPECT_EQ(parse_error("---\n" + anchors + "---\n"), "ok");
  const std::string too_large = "Failed to parse YAML frontmatter: metadata has more than 100000 values";
  EXPECT_EQ(parse_error("---\n" + anchors + "metadata: *a8\n---\n"), too_large);
  EXPECT_EQ(parse_error("---\n" + anchors + "metadata:\n  ? *a8\n  : v\n---\n"), too_large);

  auto small = sk::parse_skill_md("---\nname: a\ndescription: d\nmetadata: {? [1, b] : v, ~: n}\n---\n", "/p", false);
  ASSERT_TRUE(small) << small.error();
  EXPECT_EQ(small->frontmatter.metadata->dump(), R"({"[1,\"b\"]":"v","null":"n"})");
}

// Deep nesting is refused with a message that says so and gives the limit,
// whether the YAML reader or the metadata conversion meets it first.
TEST(ParseSkillMd, DeepNestingIsRefusedNotACrash) {
  const std::string head = "---\nname: a\ndescription: d\nmetadata: ";
  const std::string reader_limit =
      "Failed to parse YAML frontmatter: front matter is nested too deeply (the YAML reader stops at 500 levels) at "
      "line 3 column ";
  for (const std::string& open : {std::string(100000, '['), std::string(600, '[') + std::string(600, ']')}) {
    const std::string error = parse_error(head + open + "\n---\n");
    EXPECT_TRUE(error.starts_with(reader_limit)) << error;
  }
  std::string maps;
  for (int i = 0; i < 600; ++i) maps += "{k: ";
  EXPECT_TRUE(parse_error(head + maps + "\n---\n").starts_with(reader_limit));
  // Within the reader's limit, the metadata conversion has its own.
  EXPECT_EQ(parse_error(head + std::string(70, '[') + std::string(70, ']') + "\n---\n"),
            "Failed to parse YAML frontmatter: metadata is nested too deeply (more than 64 levels)");
  EXPECT_EQ(parse_error(head + std::string(60, '[') + std::string(60, ']') + "\n---\n"), "ok");
}

TEST_F(SkillsTest, GetSkillPathFindsUserAndBuiltinSkills) {
  user_skill("my-skill", skill_md("my-skill"));
  builtin_skill("docx");
  user_skill("docx", skill_md("docx"));  // never consulted: the name is built-in

  EXPECT_EQ(sk::get_skill_path("  my-skill\t").value(), root() / "my-skill");
  EXPECT_EQ(sk::get_skill_path("docx").value(), builtin_root() / "docx");
  EXPECT_EQ(sk::get_skill_path("pptx").error(), "Builtin skill 'pptx' is not provisioned");
  EXPECT_EQ(sk::get_skill_path("other").error(), "Skill 'other' not found");
  EXPECT_EQ(sk::get_skill_path(" My-Skill ").error(), "Invalid skill name: 'My-Skill'");
  EXPECT_EQ(sk::get_skill_path("").error(), "Invalid skill name: ''");

  // A folder without SKILL.md and a plain file are not skills.
  fs::create_directories(root() / "empty");
  orvik_test::write_file(root() / "plain", "x");
  EXPECT_EQ(sk::get_skill_path("empty").error(), "Skill 'empty' not found");
  EXPECT_EQ(sk::get_skill_path("plain").error(), "Skill 'plain' not found");
  // Nothing is created by a lookup.
  fs::remove_all(root());
  EXPECT_EQ(sk::get_skill_path("my-skill").error(), "Skill 'my-skill' not found");
  EXPECT_FALSE(fs::exists(root()));
}

TEST_F(SkillsTest, HostileNamesNeverLeaveTheCatalog) {
  orvik_test::write_file(temp_.path() / "outside" / "SKILL.md", skill_md("outside"));
  orvik_test::write_file(home_ / ".orvik" / "x" / "SKILL.md", skill_md("x"));
  for (const std::string& name : std::vector<std::string>{"../x", "..", "/etc", (temp_.path() / "outside").string(), "a/../../x", ".builtin"}) {
    EXPECT_EQ(sk::get_skill_path(name).error(), "Invalid skill name: '" + name + "'") << name;
  }
}

// A user skill may live elsewhere (a folder under development) and be linked
// into the catalog, as a whole folder or by its SKILL.md: it is found,
// listed and given to the model like any other. The guard only keeps the
// catalog writer from changing what the link points to.
TEST_F(SkillsTest, LinkedUserSkillsAreFoundListedAndUsed) {
  const fs::path dev = temp_.path() / "dev" / "devskill";
  orvik_test::write_file(dev / "SKILL.md", skill_md("devskill", "", "Developed elsewhere."));
  fs::create_directories(dev / "scripts");
  fs::create_directories(root());
  fs::create_directory_symlink(dev, root() / "devskill");
  orvik_test::write_file(temp_.path() / "shared.md", skill_md("filelinked", "", "Linked by its file."));
  fs::create_directories(root() / "filelinked");
  fs::create_symlink(temp_.path() / "shared.md", root() / "filelinked" / "SKILL.md");
  user_skill("real", skill_md("real"));
  fs::create_directory_symlink(root() / "real", root() / "alias");

  for (const char* name : {"devskill", "filelinked", "alias"}) {
    EXPECT_EQ(sk::get_skill_path(name).value(), root() / name);
  }
  auto scan = sk::scan_skills_including_disabled();
  ASSERT_TRUE(scan) << scan.error();
  EXPECT_EQ(names(*scan), (std::vector<std::string>{"devskill", "filelinked", "real", "real"}));
  EXPECT_TRUE(scan->front().has_scripts);
  EXPECT_EQ(scan->front().path, (root() / "devskill").string());

  auto instruction = sk::build_skill_instruction("devskill");
  ASSERT_TRUE(instruction) << instruction.error();
  EXPECT_NE(instruction->find("> Skill directory: `" + (root() / "devskill").string() + "`"), std::string::npos);
  EXPECT_TRUE(instruction->ends_with("Developed elsewhere.")) << *instruction;
  EXPECT_TRUE(sk::build_skill_instruction("filelinked").value().ends_with("Linked by its file."));

  // The writer still refuses to write through the link.
  EXPECT_EQ(sk::ensure_catalog_target_stays_inside(root() / "devskill" / "SKILL.md").error(),
            "Symlinked skill targets outside the Orvik skill catalog are read-only in Settings.");
}

TEST_F(SkillsTest, SwapMarkerGivesTheDesktopOneShortWait) {
  fs::create_directories(builtin_root());
  EXPECT_FALSE(sk::reconcile_in_flight(builtin_root()));
  EXPECT_FALSE(sk::reconcile_in_flight(root() / "missing"));
  fs::create_directories(builtin_root() / ".trash-123");
  EXPECT_TRUE(sk::reconcile_in_flight(builtin_root()));
  fs::remove(builtin_root() / ".trash-123");
  orvik_test::write_file(builtin_root() / ".staging", "");
  EXPECT_TRUE(sk::reconcile_in_flight(builtin_root()));

  // The folder appears while the lookup waits: moved into place (one
  // rename, as the desktop application swaps folders) once the lookup's
  // thread is seen sleeping, after its first look found nothing. A lookup
  // that does not wait, or decides without looking again, never finds it. On
  // a machine so busy that the move came only after the wait, the lookup
  // runs again (a few times at most).
  builtin_skill("html");
  const fs::path ready = root() / "html-ready";
  fs::rename(builtin_root() / "html", ready);
  bool found_it = false;
  for (int trial = 0; trial < orvik_test::kTrials && !found_it; ++trial) {
    std::atomic<pid_t> tid{0};
    std::atomic<bool> done{false};
    orvik_runtime::Result<fs::path> found = orvik_runtime::fail("not looked up");
    std::thread lookup([&] {
      tid = static_cast<pid_t>(::syscall(SYS_gettid));
      found = sk::get_skill_path("html");
      done = true;
    });
    while (!done && !(tid != 0 && sleeping(tid))) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    fs::rename(ready, builtin_root() / "html");
    lookup.join();
    found_it = found && *found == builtin_root() / "html";
    if (!found_it) fs::rename(builtin_root() / "html", ready);
  }
  EXPECT_TRUE(found_it) << "the lookup never found the folder that appeared while it waited";
  EXPECT_EQ(sk::get_skill_path("pptx").error(), "Builtin skill 'pptx' is not provisioned");
}

TEST_F(SkillsTest, ScanListsUserAndProvisionedBuiltinSkills) {
  auto s = user_skill("zeta", skill_md("zeta", "permissions: [web-automation]\n"));
  fs::create_directories(s / "scripts");
  orvik_test::write_file(s / "LICENSE.md", "MIT");
  orvik_test::write_file(s / "scripts" / "package.json", "{}");
  user_skill("alpha", skill_md("alpha"));
  user_skill(".hidden", skill_md("hidden"));
  user_skill("docx", skill_md("docx"));  // a user folder never shadows a built-in
  fs::create_directories(root() / "no-skill-md");
  orvik_test::write_file(root() / "file", "x");
  user_skill("dup-user", skill_md("html"));  // declares a built-in's name

  // Without .builtin: user skills only.
  auto scan = sk::scan_skills_including_disabled();
  ASSERT_TRUE(scan) << scan.error();
  EXPECT_EQ(names(*scan), (std::vector<std::string>{"alpha", "html", "zeta"}));

  auto b = builtin_skill("html");
  orvik_test::write_file(b / "references" / "design.md", "x");
  orvik_test::write_file(b / "assets", "a file counts as present");
  builtin_skill("video-compose");
  builtin_skill("docx");
  scan = sk::scan_skills_including_disabled();
  ASSERT_TRUE(scan) << scan.error();
  EXPECT_EQ(names(*scan),
            (std::vector<std::string>{"alpha", "docx@builtin", "html", "html@builtin", "video-compose@builtin", "zeta"}));
  const auto& zeta = scan->back();
  EXPECT_EQ(zeta.path, (root() / "zeta").string());
  EXPECT_EQ(zeta.permissions, std::vector<std::string>{"web-automation"});
  EXPECT_TRUE(zeta.has_scripts && zeta.has_license && zeta.has_dependency_manifest && zeta.enabled);
  EXPECT_FALSE(zeta.has_references || zeta.has_assets || zeta.is_builtin);
  const auto& html = (*scan)[3];
  EXPECT_TRUE(html.has_references && html.has_assets && html.is_builtin && html.enabled);
  EXPECT_FALSE(html.has_scripts || html.has_license || html.has_dependency_manifest);
  EXPECT_TRUE(html.permissions.empty());
  EXPECT_FALSE((*scan)[4].enabled);  // video-compose is off by default

  auto enabled = sk::scan_skills();
  ASSERT_TRUE(enabled);
  EXPECT_EQ(names(*enabled), (std::vector<std::string>{"alpha", "docx@builtin", "html", "html@builtin", "zeta"}));

  // The policy decides for built-in entries only.
  write_policy(R"({"builtinSkillOverrides":{"video-compose":true,"docx":false,"zeta":false}})");
  enabled = sk::scan_skills();
  ASSERT_TRUE(enabled);
  EXPECT_EQ(names(*enabled),
            (std::vector<std::string>{"alpha", "html", "html@builtin", "video-compose@builtin", "zeta"}));
}

TEST_F(SkillsTest, ScanIsAllOrNothing) {
  user_skill("good", skill_md("good"));
  user_skill("bad", "---\nname: bad\n---\nno description");
  EXPECT_EQ(sk::scan_skills_including_disabled().error(), "Failed to parse YAML frontmatter: missing field `description`");
  // Lookups of the other skills still work.
  EXPECT_EQ(sk::get_skill_path("good").value(), root() / "good");
  fs::remove_all(root() / "bad");

  // A built-in root that is a file, or a link out of the catalog.
  orvik_test::write_file(builtin_root(), "not a folder");
  EXPECT_EQ(sk::scan_skills_including_disabled().error(), "builtin skills directory exists but is not a directory");
  fs::remove(builtin_root());
  fs::create_directories(temp_.path() / "elsewhere" / "docx");
  fs::create_directory_symlink(temp_.path() / "elsewhere", builtin_root());
  EXPECT_EQ(sk::scan_skills_including_disabled().error(),
            "Symlinked skill targets outside the Orvik skill catalog are read-only in Settings.");
}

TEST_F(SkillsTest, CatalogRootProblems) {
  // The scan creates a missing root.
  EXPECT_TRUE(sk::scan_skills_including_disabled().value().empty());
  EXPECT_TRUE(fs::is_directory(root()));
  fs::remove_all(root());
  orvik_test::write_file(root(), "file");
  EXPECT_EQ(sk::ensure_skills_dir().error(), "Skills path exists but is not a directory");
  EXPECT_EQ(sk::scan_skills().error(), "Skills path exists but is not a directory");
  {
    orvik_runtime::common::env::ScopedVar no_home("HOME", std::nullopt);
    // Without $HOME the account database may still name a home folder.
    if (!orvik_runtime::skills::get_global_skills_dir()) {
      EXPECT_EQ(sk::get_skill_path("a").error(), "Could not determine home directory");
    }
  }
}

// SKILL.md is read bounded and as UTF-8 text: whatever stands in its place,
// the scan and the instruction fail at once with a text that names the file
// and says why, instead of blocking on a FIFO, reading a device without end,
// or handing the model bytes that no JSON request can carry.
TEST_F(SkillsTest, SkillMdThatCannotBeReadAsTextIsAnError) {
  const fs::path md = root() / "odd" / "SKILL.md";
  const std::string prefix = "Failed to read SKILL.md: " + md.string() + ": ";
  const std::vector<std::pair<std::function<void()>, std::string>> cases = {
      {[&] { fs::create_directories(md); }, "Is a directory (os error 21)"},
      {[&] { ASSERT_EQ(::mkfifo(md.c_str(), 0600), 0); }, "not a regular file"},
      {[&] { fs::create_symlink("/dev/zero", md); }, "not a regular file"},
      {[&] {
         orvik_test::write_file(md, skill_md("odd"));
         fs::resize_file(md, sk::kMaxSkillMdBytes + 1);
       },
       "file is larger than 8388608 bytes"},
      {[&] { orvik_test::write_file(md, skill_md("odd", "", "Caf\xE9 au lait")); },
       "not valid UTF-8 (first bad byte at offset 44)"},
  };
  for (const auto& [make, reason] : cases) {
    SCOPED_TRACE(reason);
    fs::create_directories(md.parent_path());
    make();
    EXPECT_EQ(sk::scan_skills_including_disabled().error(), prefix + reason);
    EXPECT_EQ(sk::build_skill_instruction("odd").error(), prefix + reason);
    fs::remove_all(md);
  }
}
