// The built-in skill table as shipped: every row carries exactly the files the
// program promises, under their names and in their order; every SKILL.md
// parses with the catalog's own reader and keeps its front matter byte for
// byte; the embedded texts are the files of the source tree; and no text
// sends the model to a script that its row does not carry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "skills/builtin.h"
#include "skills/catalog.h"
#include "support/temp_dir.h"

namespace sk = orvik_runtime::skills;
namespace fs = std::filesystem;

namespace {

// One row as the table must ship it: the skill's name and its file names in the exact order.
struct ExpectedRow {
  std::string name;
  std::vector<std::string> scripts;
  std::vector<std::string> references;
};

// The order of these rows is the table's order, since the first test compares them index by index.
// Rows with empty lists carry only SKILL.md.
const std::vector<ExpectedRow>& expected_rows() {
  static const std::vector<ExpectedRow> rows = {
      {"skill-creator", {}, {}},
      {"agent-browser",
       {},
       {"authentication.md", "commands.md", "profiling.md", "proxy-support.md", "session-management.md",
        "snapshot-refs.md", "video-recording.md", "workflows.md"}},
      {"batch-automation", {"orvik_cli.py", "batch_utils.py"}, {"cli-reference.md", "recipes.md"}},
      {"workspace-data", {}, {}},
      {"data-analysis", {}, {}},
      {"track-work", {}, {}},
      {"docx", {"docx-engine.mjs", "validate.mjs"}, {"authoring.md", "quality.md", "templates.md", "existing-files.md"}},
      {"pptx", {"pptx-engine.mjs", "validate.mjs"}, {"authoring.md", "quality.md", "templates.md", "existing-files.md"}},
      {"hwpx",
       {"hwpx-lib.mjs", "package-reader.mjs", "inspect.mjs", "validate.mjs", "author-fill.mjs"},
       {"authoring.md", "templates.md", "existing-files.md"}},
      {"html", {"validate.mjs"}, {"design.md", "themes.md", "dashboard.md", "report.md", "slides.md"}},
      {"video-compose",
       {"video.mjs"},
       {"authoring.md", "quality.md", "design.md", "craft.md", "recipes.md", "examples.md"}},
      {"google-analytics-analyst",
       {"ga4_report.py", "google_oauth_setup.py"},
       {"data-api-reference.md", "analysis-checklist.md"}},
      {"meta-ads-operator",
       {"meta_ads_guard.py", "meta_ads_contract.py", "meta_ads_sdk_bridge.py", "meta_sdk_layout.py",
        "install_official_sdk.py"},
       {"business-sdk-reference.md", "operating-policy.md", "analysis-checklist.md"}},
  };
  return rows;
}

// The front matter of each SKILL.md, exactly as the catalog and the desktop
// application know it.
const std::map<std::string, std::string>& expected_front_matter() {
  // Each value is the text between the opening "---\n" and the closing "---" line, including its
  // final newline.
  static const std::map<std::string, std::string> fm = {
    {"skill-creator",
     R"YAML(name: skill-creator
description: Save the workflow just carried out in this conversation as a new reusable skill. Use when the user asks to remember, package or reuse how a task was done.
metadata:
  i18n:
    en: Turn the current workflow into a reusable skill
)YAML"},
    {"agent-browser",
     R"YAML(name: agent-browser
description: Web search, reading pages in full, and interactive browser automation with clicking, typing and signing in.
allowed-tools: bash, read, write
permissions:
  - web-automation
metadata:
  i18n:
    en: Search the web and automate a browser
)YAML"},
    {"batch-automation",
     R"YAML(name: batch-automation
description: Write and run Python batch scripts that repeat one AI step over many files, rows or items through the application's command-line interface.
allowed-tools: bash, read, write
metadata:
  i18n:
    en: Repeat one AI step over many items
)YAML"},
    {"workspace-data",
     R"YAML(name: workspace-data
description: Keep durable workspace data and records that the user wants to reuse across tasks.
metadata:
  i18n:
    en: Keep reusable workspace records
)YAML"},
    {"data-analysis",
     R"YAML(name: data-analysis
description: Analyse structured and semi-structured data by computation - aggregation, filtering, joins, comparison and reconciliation across files.
metadata:
  i18n:
    en: Analyse data by computation
)YAML"},
    {"track-work",
     R"YAML(name: track-work
description: Keep task, issue, backlog, milestone and work-log records when the user asks to track work.
metadata:
  i18n:
    en: Track tasks and work logs
)YAML"},
    {"docx",
     R"YAML(name: docx
description: Author and revise editable Word documents and validate them without Word.
allowed-tools: bash, read, write
metadata:
  i18n:
    en: Write and revise Word documents
)YAML"},
    {"pptx",
     R"YAML(name: pptx
description: Author and revise editable PowerPoint decks with charts, tables, images and speaker notes, validated without PowerPoint.
allowed-tools: bash, read, write
metadata:
  i18n:
    en: Write and revise PowerPoint decks
)YAML"},
    {"hwpx",
     R"YAML(name: hwpx
description: Author Korean HWP/HWPX documents and fill official form templates in place without disturbing their layout.
allowed-tools: bash, read, write
metadata:
  i18n:
    en: Write HWP documents and fill forms
)YAML"},
    {"html",
     R"YAML(name: html
description: Author self-contained one-page HTML deliverables - dashboards, web reports, one-pagers and HTML slides.
allowed-tools: bash, read, write
metadata:
  i18n:
    en: Build one-page HTML deliverables
)YAML"},
    {"video-compose",
     R"YAML(name: video-compose
description: Compose short MP4 videos from text and images with HTML and CSS scenes and optional narration.
allowed-tools: bash, read, write
metadata:
  i18n:
    en: Compose short videos
)YAML"},
    {"google-analytics-analyst",
     R"YAML(name: google-analytics-analyst
description: Read-only analysis of Google Analytics 4 properties.
allowed-tools: bash, read
connectors:
  - google.analytics
metadata:
  i18n:
    en: Analyse Google Analytics 4 data
)YAML"},
    {"meta-ads-operator",
     R"YAML(name: meta-ads-operator
description: Inspect and analyse Meta Ads accounts through the official Business SDK, applying a change only after the user has accepted its sealed plan.
allowed-tools: bash, read
secrets:
  - name: META_ACCESS_TOKEN
    description: Access token of the ads account
  - name: META_AD_ACCOUNT_ID
    description: The ad account id (act_...)
  - name: META_APP_ID
    description: App id, for token refresh
    optional: true
  - name: META_APP_SECRET
    description: App secret, for token refresh
    optional: true
metadata:
  i18n:
    en: Inspect and operate Meta Ads accounts
)YAML"},
  };
  return fm;
}

// The names are copied into strings so the result compares directly with an ExpectedRow list.
std::vector<std::string> names_of(std::span<const sk::SkillFile> files) {
  std::vector<std::string> out;
  for (const auto& f : files) out.emplace_back(f.name);
  return out;
}

// The folder in the source tree whose files the table embeds for this skill.
fs::path source_row(const std::string& name) {
  return fs::path(ORVIK_SOURCE_DIR) / "orvik-runtime/src/skills/builtin/skills" / name;
}

// Library bundles whose text is third-party code, not instructions.
// Single-file builds of npm packages, whose texts are the packages' own.
bool is_bundle(std::string_view file) { return file.ends_with("-engine.mjs") || file == "package-reader.mjs"; }

}  // namespace

// The size check comes first so that indexing expected_rows() by the table's positions cannot run
// past its end.
TEST(BuiltinSkillFiles, EveryRowCarriesItsFilesInOrder) {
  const auto rows = sk::builtin_skills();
  ASSERT_EQ(rows.size(), expected_rows().size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& want = expected_rows()[i];
    const auto& row = rows[i];
    EXPECT_EQ(row.name, want.name);
    EXPECT_EQ(names_of(row.scripts), want.scripts) << want.name;
    EXPECT_EQ(names_of(row.references), want.references) << want.name;
    EXPECT_FALSE(row.skill_md.empty()) << want.name;
    for (const auto& f : row.scripts) EXPECT_FALSE(f.text.empty()) << want.name << "/scripts/" << f.name;
    for (const auto& f : row.references) EXPECT_FALSE(f.text.empty()) << want.name << "/references/" << f.name;
  }
}

// The embedded bytes are the files in the source tree, and the tree holds no
// file that the table leaves out.
TEST(BuiltinSkillFiles, EmbeddedTextsAreTheSourceFiles) {
  // `listed` begins with SKILL.md. Any file in the folder that the row does not list, in any
  // subfolder, makes on_disk differ from it.
  for (const auto& row : sk::builtin_skills()) {
    const fs::path dir = source_row(std::string(row.name));
    std::set<std::string> listed = {"SKILL.md"};
    EXPECT_EQ(orvik_test::read_file(dir / "SKILL.md"), row.skill_md) << row.name;
    for (const auto& f : row.scripts) {
      listed.insert("scripts/" + std::string(f.name));
      EXPECT_EQ(orvik_test::read_file(dir / "scripts" / f.name), f.text) << row.name << "/scripts/" << f.name;
    }
    for (const auto& f : row.references) {
      listed.insert("references/" + std::string(f.name));
      EXPECT_EQ(orvik_test::read_file(dir / "references" / f.name), f.text) << row.name << "/references/" << f.name;
    }
    std::set<std::string> on_disk;
    // Only regular files count, so the scripts/ and references/ folders themselves are not
    // compared. generic_string gives '/' separators, matching the "scripts/..." keys.
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
      if (e.is_regular_file()) on_disk.insert(fs::relative(e.path(), dir).generic_string());
    }
    EXPECT_EQ(on_disk, listed) << row.name;
  }
}

TEST(BuiltinSkillFiles, SkillMdParsesWithExactFrontMatter) {
  for (const auto& row : sk::builtin_skills()) {
    const std::string name(row.name);
    // The catalog's reader must accept every shipped SKILL.md. Its parsed name must equal the
    // row's name, and the body must not be empty.
    auto manifest = sk::parse_skill_md(row.skill_md, "/catalog/.builtin/" + name, true);
    ASSERT_TRUE(manifest) << name << ": " << manifest.error();
    EXPECT_EQ(manifest->frontmatter.name, name);
    EXPECT_FALSE(manifest->body.empty()) << name;
    ASSERT_TRUE(expected_front_matter().contains(name)) << name;
    const std::string& want = expected_front_matter().at(name);
    // The front matter is cut out by hand so it is compared byte for byte, not as parsed values.
    ASSERT_TRUE(row.skill_md.starts_with("---\n")) << name;
    const std::string_view text = row.skill_md;
    const auto end = text.find("\n---\n");
    ASSERT_NE(end, std::string_view::npos) << name;
    // `end` is the index of the newline before the closing "---", so substr(4, end - 3) runs from
    // after "---\n" through that newline. For "---\nname: x\n---\n", end is 11, and substr(4, 8)
    // gives "name: x\n".
    EXPECT_EQ(std::string(text.substr(4, end - 3)), want) << name;
  }
}

// Runs of characters that can make up a path: letters, digits, `_`, `.`,
// `-` and `/`, without trailing dots (which end sentences).
std::vector<std::string> path_tokens(std::string_view text) {
  // For example, "Run scripts/validate.mjs." yields "Run" and "scripts/validate.mjs", and "e.g."
  // yields "e.g". Only trailing dots are removed.
  std::vector<std::string> out;
  std::string current;
  auto flush = [&] {
    while (!current.empty() && current.back() == '.') current.pop_back();
    if (!current.empty()) out.push_back(current);
    current.clear();
  };
  for (char c : text) {
    // The cast to unsigned char keeps std::isalnum defined for non-ASCII bytes. Those bytes count
    // as separators, so they end a token.
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '-' || c == '/') {
      current += c;
    } else {
      flush();
    }
  }
  flush();
  return out;
}

// A name counts as a script only if it starts with a letter, digit or underscore and has something
// before a known extension. "validate.mjs" counts, while ".py" and "-x.sh" do not. "Node.js" also
// counts, which is why it is listed in not_files.
bool looks_like_script(std::string_view file) {
  if (file.empty() || !(std::isalnum(static_cast<unsigned char>(file[0])) || file[0] == '_')) return false;
  for (std::string_view ext : {".mjs", ".cjs", ".js", ".py", ".sh", ".ts"}) {
    if (file.size() > ext.size() && file.ends_with(ext)) return true;
  }
  return false;
}

// The model runs what a text tells it to run: every script file a text
// names (as `scripts/<file>` or by a script's file name) is one its row
// carries. The few other names the texts use are listed with their reason.
TEST(BuiltinSkillFiles, TextsNameOnlyTheirRowsScripts) {
  // A name that has a script extension but is not a file.
  const std::set<std::string> not_files = {"Node.js"};
  const std::map<std::string, std::set<std::string>> other_scripts = {
      // The HWP engine's script is installed with the application's
      // resources; the hook writes its folder into scripts/rhwp-dir.txt.
      {"hwpx", {"rhwp.js"}},
      // The video engine's entry script in the video runtime, started by
      // the launcher.
      {"video-compose", {"index.mjs"}},
      // Build scripts that the texts tell the model to write in the user's
      // working folder.
      {"docx", {"build-docx.mjs"}},
      {"pptx", {"build-deck.mjs"}},
  };
  // Files written into a row's scripts folder at install time rather than carried by the table.
  const std::map<std::string, std::set<std::string>> hook_files = {{"hwpx", {"rhwp-dir.txt"}}};
  for (const auto& row : sk::builtin_skills()) {
    const std::string name(row.name);
    std::set<std::string> carried;
    for (const auto& f : row.scripts) carried.insert(std::string(f.name));
    // There are two allowances. A bare script name may be a carried script or one of the row's
    // outside scripts. A `scripts/` path must name something actually present in the folder,
    // carried or written by the hook.
    std::set<std::string> named_ok = carried;
    named_ok.insert(not_files.begin(), not_files.end());
    if (other_scripts.contains(name)) named_ok.insert(other_scripts.at(name).begin(), other_scripts.at(name).end());
    std::set<std::string> in_folder = carried;
    if (hook_files.contains(name)) in_folder.insert(hook_files.at(name).begin(), hook_files.at(name).end());

    // Bundled scripts are left out of the scan because their text is third-party code, which can
    // name files unrelated to the skill.
    std::vector<std::pair<std::string, std::string_view>> texts = {{"SKILL.md", row.skill_md}};
    for (const auto& f : row.references) texts.emplace_back("references/" + std::string(f.name), f.text);
    for (const auto& f : row.scripts) {
      if (!is_bundle(f.name)) texts.emplace_back("scripts/" + std::string(f.name), f.text);
    }
    for (const auto& [file, text] : texts) {
      for (const std::string& token : path_tokens(text)) {
        // With no '/', find_last_of gives npos, and npos + 1 wraps to 0, so the whole token is
        // used.
        const std::string last = token.substr(token.find_last_of('/') + 1);
        if (looks_like_script(last)) {
          EXPECT_TRUE(named_ok.contains(last)) << name << "/" << file << " names the script " << token;
        }
        // Every occurrence of "scripts/" in a token is checked. Searching from at + 1 moves past
        // the current match.
        for (auto at = token.find("scripts/"); at != std::string::npos; at = token.find("scripts/", at + 1)) {
          // A match counts only at the token's start or right after '/', so "skill/scripts/x" is
          // checked.
          if (at > 0 && token[at - 1] != '/') continue;  // e.g. "myscripts/"
          // 8 is the length of "scripts/". Cutting at the next '/' keeps the first entry under the
          // folder, so "scripts/lib/x.mjs" requires "lib" to be carried.
          std::string entry = token.substr(at + 8);
          entry = entry.substr(0, entry.find('/'));
          // A bare "scripts/" names the folder and needs no entry.
          if (entry.empty()) continue;  // the folder itself
          EXPECT_TRUE(in_folder.contains(entry))
              << name << "/" << file << " names scripts/" << entry << ", which the row does not carry";
        }
      }
    }
  }
}
