// The html skill's validator accepts the skeletons its own references give
// and refuses pages that are not self-contained or whose markup or scripts
// are broken, naming the line.
#include <gtest/gtest.h>

#include "scripts_fixture.h"

namespace fs = std::filesystem;
using builtin_scripts_test::BuiltinScriptsTest;

namespace {

// The first ```html block of a reference document.
std::string html_block(const std::string& reference) {
  // Takes the first reference with the given name. The search for the closing fence starts after
  // the 8 characters of "```html\n", so it cannot find the opening fence again.
  for (const auto& f : orvik_runtime::skills::find_builtin_skill("html")->references) {
    if (f.name != reference) continue;
    const std::string text(f.text);
    const auto start = text.find("```html\n");
    const auto end = text.find("```", start + 8);
    // A missing fence or an unknown reference name both give an empty page, which every caller
    // turns into a failure with ASSERT_FALSE(page.empty()).
    if (start == std::string::npos || end == std::string::npos) return "";
    return text.substr(start + 8, end - start - 8);
  }
  return "";
}

class HtmlScriptsTest : public BuiltinScriptsTest {
 protected:
  void SetUp() override {
    ORVIK_REQUIRE_PEER(orvik_test::missing_program("node", "Debian package nodejs"));
    // The html skill is provisioned once in each test, and validate always runs that copy of
    // validate.mjs.
    skill_ = provision("html");
  }
  // Extra options go after the file name, in the order given, for example --kind dashboard.
  orvik_runtime::common::ProcessOutput validate(const std::string& file, std::vector<std::string> extra = {}) const {
    std::vector<std::string> argv = {"node", (skill_ / "scripts/validate.mjs").string(), file};
    argv.insert(argv.end(), extra.begin(), extra.end());
    return run(argv);
  }
  fs::path skill_;
};

}  // namespace

TEST_F(HtmlScriptsTest, SkeletonsOfTheReferencesPass) {
  // Each skeleton is validated as the kind its reference describes and must give no warnings, not
  // just no errors.
  const std::pair<std::string, std::string> skeletons[] = {{"dashboard.md", "dashboard"}, {"slides.md", "slides"}};
  for (const auto& [reference, kind] : skeletons) {
    const std::string page = html_block(reference);
    ASSERT_FALSE(page.empty()) << reference;
    orvik_test::write_file(work(kind + ".html"), page);
    auto r = validate(kind + ".html", {"--kind", kind});
    EXPECT_EQ(r.exit_code, 0) << reference << "\n" << r.stdout_data << r.stderr_data;
    EXPECT_NE(r.stdout_data.find("0 warning(s)"), std::string::npos) << reference << "\n" << r.stdout_data;
  }
  // This validates slides.html, written by the loop above, a second time only to read its summary,
  // which must count 3 slides.
  auto slides = validate("slides.html", {"--kind", "slides"});
  EXPECT_NE(slides.stdout_data.find("3 slides"), std::string::npos) << slides.stdout_data;
}

TEST_F(HtmlScriptsTest, BrokenPagesAreRefusedWithTheirLine) {
  const std::string page = html_block("dashboard.md");
  ASSERT_FALSE(page.empty());
  struct Fault {
    std::string what, from, to, message;
  };
  // In each fault, the first occurrence of from in the dashboard skeleton is replaced by to, so
  // every case changes exactly one spot in an otherwise valid page.
  const Fault faults[] = {
      {"unclosed element", "<section class=\"kpis\" id=\"kpis\" aria-label=\"Key figures\"></section>",
       "<section class=\"kpis\" id=\"kpis\" aria-label=\"Key figures\"><div></section>", "<div> is never closed (found </section> first)"},
      {"stray end tag", "</header>", "</header></div>", "</div> closes nothing"},
      {"remote style sheet", "</head>", "<link rel=\"stylesheet\" href=\"https://cdn.example.com/x.css\"></head>",
       "loads https://cdn.example.com/x.css from the network"},
      {"local picture", "<h1>Sales dashboard</h1>", "<h1>Sales dashboard</h1><img src=\"logo.png\" alt=\"Logo\">",
       "refers to the local file logo.png"},
      {"script that does not compile", "const state = { region: \"\" };", "const state = { region: \"\" ;",
       "script does not compile"},
      {"embedded JSON that does not parse", "{\"rows\": [", "{\"rows\": [,", "embedded JSON does not parse"},
      {"repeated id", "<tbody id=\"rows\">", "<tbody id=\"kpis\">", "the id \"kpis\" is used twice"},
      {"link to a missing anchor", "<h1>Sales dashboard</h1>", "<h1>Sales dashboard</h1><a href=\"#detail\">Detail</a>",
       "the link #detail has no target on the page"},
      {"unbalanced style sheet", "* { box-sizing: border-box; }", "* { box-sizing: border-box; ", "style sheet: 1 '{' never closed"},
      {"no language", "<html lang=\"en\">", "<html>", "<html> has no lang attribute"},
      {"no doctype", "<!doctype html>\n", "", "the file does not start with <!doctype html>"},
  };
  for (const Fault& f : faults) {
    // If a skeleton no longer contains from, the case fails by name here instead of validating an
    // unchanged page.
    const auto at = page.find(f.from);
    ASSERT_NE(at, std::string::npos) << f.what;
    std::string broken = page;
    broken.replace(at, f.from.size(), f.to);
    orvik_test::write_file(work("broken.html"), broken);
    auto r = validate("broken.html", {"--kind", "dashboard"});
    EXPECT_EQ(r.exit_code, 1) << f.what << "\n" << r.stdout_data << r.stderr_data;
    EXPECT_NE(r.stdout_data.find(f.message), std::string::npos) << f.what << "\n" << r.stdout_data;
    // Problems inside the page name their line.
    if (f.what != "no doctype" && f.what != "no language") {
      EXPECT_NE(r.stdout_data.find("error: line "), std::string::npos) << f.what << "\n" << r.stdout_data;
    }
  }
}

TEST_F(HtmlScriptsTest, RemoteResourcesOnlyWhenAllowedAndUnreadableInput) {
  std::string page = html_block("slides.md");
  // Inserts one remote script before </head>. The same page must be refused by default and
  // accepted with --allow-remote.
  page.replace(page.find("</head>"), 7, "<script src=\"https://cdn.example.com/lib.js\"></script></head>");
  orvik_test::write_file(work("remote.html"), page);
  EXPECT_EQ(validate("remote.html", {"--kind", "slides"}).exit_code, 1);
  auto allowed = validate("remote.html", {"--kind", "slides", "--allow-remote"});
  EXPECT_EQ(allowed.exit_code, 0) << allowed.stdout_data;

  // A lone 0xE9 byte followed by '<' is not a valid UTF-8 sequence; it gives exit 2, unreadable
  // input, and not 1, a refused page.
  orvik_test::write_file(work("latin1.html"), "<!doctype html><title>caf\xE9</title>");
  auto latin1 = validate("latin1.html");
  EXPECT_EQ(latin1.exit_code, 2);
  EXPECT_NE(latin1.stderr_data.find("not valid UTF-8"), std::string::npos) << latin1.stderr_data;
  // An unknown --kind value is a usage error with exit 2, reported on standard error.
  auto kind = validate("remote.html", {"--kind", "poster"});
  EXPECT_EQ(kind.exit_code, 2);
  EXPECT_NE(kind.stderr_data.find("usage:"), std::string::npos);
}
