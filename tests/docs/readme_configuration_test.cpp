// The configuration tables of docs/reference.md, which the README links to,
// against the sources: every ORVIK_ environment variable that the programs
// or the built-in skills' scripts read, set or remove has a row, and every
// row names one that they do. The "Configuration" table holds the worker's
// own variables; the variables of packs, skills and the launcher are under
// "Environment of packs, skills and the launcher".
//
// A name counts as a variable where the sources spell it as a variable's
// name is passed to the environment functions: a whole string literal that
// is exactly the name ("ORVIK_CONFIG_DIR", 'ORVIK_CLI_BIN', `ORVIK_X`), or
// JavaScript's process.env.ORVIK_X. That leaves out error codes
// ("ORVIK_AUTH_REFRESH_RESPONSE_INVALID: {}"), variable names quoted inside a
// message, macros, header guards and CMake variables.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSourceDir = ORVIK_SOURCE_DIR;

// The programs' sources: the runtime library (with the built-in skills'
// scripts under skills/builtin/), the worker, the two helper programs and the
// turn types.
const std::vector<std::string> kSourceRoots = {"orvik-runtime/src", "src", "desktop-cli", "reset-cleaner",
                                               "agent-core"};
const std::set<std::string> kSourceExtensions = {".cpp", ".cc", ".h", ".hpp", ".py", ".mjs", ".js", ".cjs"};

// Spelt like a variable, but none:
//   ORVIK_PYTHON_CORE_IMPORTS_OK: the line that the Python pack's import
//   probe prints when every module loads.
const std::set<std::string> kNotVariables = {"ORVIK_PYTHON_CORE_IMPORTS_OK"};

constexpr std::string_view kPrefix = "ORVIK_";

bool name_char(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; }

// Every ORVIK_-prefixed word of a text, where it starts and where it ends.
struct Word {
  std::string name;
  size_t at;
  size_t end;
};
std::vector<Word> orvik_words(std::string_view text) {
  std::vector<Word> out;
  for (size_t at = text.find(kPrefix); at != std::string_view::npos; at = text.find(kPrefix, at + 1)) {
    size_t end = at + kPrefix.size();
    while (end < text.size() && name_char(text[end])) ++end;
    if (end > at + kPrefix.size()) out.push_back({std::string(text.substr(at, end - at)), at, end});
  }
  return out;
}

// The variable names in one source text, by the rule above.
std::set<std::string> variable_names_in(std::string_view text) {
  std::set<std::string> out;
  for (const Word& w : orvik_words(text)) {
    const char before = w.at > 0 ? text[w.at - 1] : '\0';
    const bool quoted =
        (before == '"' || before == '\'' || before == '`') && w.end < text.size() && text[w.end] == before;
    const bool member = text.substr(0, w.at).ends_with("process.env.");
    if ((quoted || member) && !kNotVariables.contains(w.name)) out.insert(w.name);
  }
  return out;
}

// The ORVIK_ names in the first column of the table under the heading
// `section` ("## Configuration"). Fails when the text has no such section.
testing::AssertionResult table_names_in(std::string_view readme, std::set<std::string>& out,
                                        std::string_view section = "## Configuration") {
  std::istringstream lines{std::string(readme)};
  bool inside = false;
  bool found = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("## ")) {
      inside = line == section;
      found = found || inside;
      continue;
    }
    if (!inside || !line.starts_with("|")) continue;
    const std::string_view first = std::string_view(line).substr(1, line.find('|', 1) - 1);
    for (const Word& w : orvik_words(first)) out.insert(w.name);
  }
  if (!found) return testing::AssertionFailure() << "no \"" << section << "\" section";
  return testing::AssertionSuccess();
}

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every variable name of the sources, with the files that name it.
std::map<std::string, std::vector<std::string>> source_variables() {
  std::map<std::string, std::vector<std::string>> out;
  for (const auto& root : kSourceRoots) {
    for (const auto& entry : fs::recursive_directory_iterator(kSourceDir / root)) {
      if (!entry.is_regular_file() || !kSourceExtensions.contains(entry.path().extension().string())) continue;
      for (const auto& name : variable_names_in(read_file(entry.path()))) {
        out[name].push_back(fs::relative(entry.path(), kSourceDir).string());
      }
    }
  }
  return out;
}

TEST(ReadmeConfiguration, TableNamesExactlyTheVariablesTheSourcesRead) {
  std::set<std::string> table;
  const std::string reference = read_file(kSourceDir / "docs/reference.md");
  ASSERT_TRUE(table_names_in(reference, table));
  ASSERT_TRUE(table_names_in(reference, table, "## Environment of packs, skills and the launcher"));
  const auto sources = source_variables();
  ASSERT_FALSE(sources.empty()) << "no ORVIK_ variable found under " << kSourceDir;

  std::string missing;
  for (const auto& [name, files] : sources) {
    if (table.contains(name)) continue;
    missing += "\n  " + name + " (" + files.front() + (files.size() > 1 ? ", ..." : "") + ")";
  }
  std::string extra;
  for (const auto& name : table) {
    if (!sources.contains(name)) extra += "\n  " + name;
  }
  EXPECT_TRUE(missing.empty()) << "variables the sources read that the configuration tables lack:"
                               << missing;
  EXPECT_TRUE(extra.empty()) << "variables in the configuration tables that no source reads:" << extra;
}

TEST(ReadmeConfiguration, OnlyNamesSpeltAsVariablesCount) {
  struct Case {
    std::string_view text;
    std::set<std::string> names;
  };
  const std::vector<Case> cases = {
      {R"(auto v = env::get_utf8("ORVIK_CONFIG_DIR");)", {"ORVIK_CONFIG_DIR"}},
      {R"(constexpr const char* kVar = "ORVIK_APP_BIN";)", {"ORVIK_APP_BIN"}},
      {R"(configured = os.environ.get('ORVIK_CLI_BIN', "").strip())", {"ORVIK_CLI_BIN"}},
      {R"(const home = value("ORVIK_VIDEO_HOME"); const root = process.env.ORVIK_NODE_RUNTIME_ROOT;)",
       {"ORVIK_VIDEO_HOME", "ORVIK_NODE_RUNTIME_ROOT"}},
      {R"(return fail("ORVIK_AUTH_REFRESH_RESPONSE_INVALID: " + e.message);)", {}},
      {R"("Check ORVIK_SERVICE_KEY_ID / ORVIK_SERVICE_SECRET, or re-create the credential.")", {}},
      {"#ifndef ORVIK_PRIVACY_DIALECT_ENGINE_H\n#define ORVIK_PRIVACY_DIALECT_ENGINE_H", {}},
      {R"c(ORVIK_SEMANTIC_PATTERN(kr_station_re, "[a-z]{1,8}"))c", {}},
      {R"c("(?P<secret>" ORVIK_PROVIDER_KEY_FORMS ")")c", {}},
      {R"(inline constexpr std::string_view kReservedPrefix = "ORVIK_";)", {}},
      {R"(std::string_view kSentinel = "ORVIK_PYTHON_CORE_IMPORTS_OK";)", {}},
      {R"(x = "ORVIK_MIXED_QUOTES')", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(variable_names_in(c.text), c.names) << c.text;
  }
}

TEST(ReadmeConfiguration, OnlyTheFirstColumnOfTheConfigurationTableCounts) {
  const std::string readme =
      "# x\n\n| `ORVIK_BEFORE` | outside the section |\n\n"
      "## Configuration\n\n"
      "| variable | what | default | secret |\n| --- | --- | --- | --- |\n"
      "| **Store** | | | |\n"
      "| `ORVIK_ONE`, `VITE_TWO` | read with `ORVIK_THREE` | unset | no |\n"
      "| `ORVIK_FOUR` | x | x | yes |\n\n"
      "## Files\n\n| `ORVIK_AFTER` | outside the section |\n";
  std::set<std::string> names;
  ASSERT_TRUE(table_names_in(readme, names));
  EXPECT_EQ(names, (std::set<std::string>{"ORVIK_ONE", "ORVIK_FOUR"}));

  std::set<std::string> none;
  EXPECT_FALSE(table_names_in("# x\n\n## Files\n", none));
}

}  // namespace
