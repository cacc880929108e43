/*
 * Holds the `references/` documents of nine built-in skills as fixed arrays of file name and
 * Markdown text, and exposes each array through an accessor that returns a span over it. The
 * arrays sit in an anonymous namespace, so the accessors are the only way in from other files.
 * Each span points at static storage and stays valid for the whole run. The declared size of each
 * array has to match its entries, because the span covers the full declared size.
 */
#include "skills/builtin/references.h"

#include <array>

namespace orvik_runtime::skills::builtin_references {

namespace {

const std::array<SkillFile, 8> kAgentBrowser = {{
    {"authentication.md",
     "# Signing in\n\nAsk the user before typing credentials that they did not give in this conversation. Prefer a "
     "saved session (see session-management.md). After signing in, take a new snapshot: references change.\n"},
    {"commands.md",
     "# Commands\n\n- `open <url>`: load a page.\n- `snapshot`: list the page's interactive elements with "
     "references such as `@e3`.\n- `click @ref`, `type @ref <text>`, `press <key>`.\n- `read`: the page's main text "
     "in full.\n- `search <query>`: web search results with titles and addresses.\n"},
    {"profiling.md", "# Profiling\n\nRecord a trace only when the user asks why a page is slow; summarise the "
                     "longest requests and scripts.\n"},
    {"proxy-support.md", "# Proxies\n\nUse a proxy only when the user names one. Never send credentials to a proxy "
                         "that the user did not configure.\n"},
    {"session-management.md",
     "# Sessions\n\nA named session keeps cookies and storage between runs. Reuse the session that the user signed "
     "in with; close sessions that you opened when the task ends.\n"},
    {"snapshot-refs.md", "# Snapshot references\n\nReferences are valid only for the snapshot that produced them. "
                         "After navigation or a change of the page, take a new snapshot before acting.\n"},
    {"video-recording.md",
     "# Recording\n\nRecord the browser only when the user asks for a recording; tell the user where it is saved.\n"},
    {"workflows.md",
     "# Workflows\n\n1. Research: search, open the three most relevant results, read them in full, cite them.\n2. "
     "Form filling: snapshot, fill field by field, review before submitting, ask before anything irreversible.\n3. "
     "Monitoring: read the page, compare with the last reading, report the difference.\n"},
}};

// Two batch-automation notes. cli-reference.md describes the `run(prompt, input_path)` wrapper in
// scripts/orvik_cli.py that the SKILL.md tells the model to use. recipes.md repeats the SKILL.md's
// resume rule as a progress file that lets a rerun skip finished items.
const std::array<SkillFile, 2> kBatchAutomation = {{
    {"cli-reference.md",
     "# Command-line interface\n\nThe application's command-line interface runs one AI step on one input and "
     "prints the result as JSON. `scripts/orvik_cli.py` wraps it: `run(prompt, input_path)` returns the parsed "
     "result or raises with the tool's error text.\n"},
    {"recipes.md",
     "# Recipes\n\n- Summarise every document in a folder into one CSV row each.\n- Classify the rows of a table "
     "and write the label into a new column.\n- Translate many files, keeping names and folder layout.\n\nEach "
     "recipe keeps a progress file so that a rerun skips finished items.\n"},
}};

// Four docx notes. Their file names repeat in the pptx row (all four) and in the hwpx row (three
// of them, with no quality.md). That works because each row's files go into that row's own folder.
const std::array<SkillFile, 4> kDocx = {{
    {"authoring.md", "# Authoring\n\nUse heading styles for structure, real lists and tables, and section "
                     "properties for page size and margins. Keep text editable: no text in images.\n"},
    {"quality.md", "# Quality\n\nValidate every file. Check headings are in order, tables have header rows, "
                   "images have alternative text and fields are updated.\n"},
    {"templates.md", "# Templates\n\nWhen the user gives a template, keep its styles, headers and footers and fill "
                     "only the marked places.\n"},
    {"existing-files.md", "# Existing files\n\nRead the document first, change only what was asked, keep the rest "
                          "byte for byte where possible, and save under a new name unless told otherwise.\n"},
}};

// Four pptx notes, with the same file names as the docx row but slide-specific text: layout grid,
// overflow checks and keeping untouched slides as they are.
const std::array<SkillFile, 4> kPptx = {{
    {"authoring.md", "# Authoring\n\nOne message per slide. Use native charts and tables, put details in the "
                     "speaker notes and keep a consistent layout grid.\n"},
    {"quality.md", "# Quality\n\nValidate every deck: nothing may overflow its slide, text must stay readable at "
                   "presentation size, and every image needs alternative text.\n"},
    {"templates.md", "# Templates\n\nUse the user's master slides and theme colours when given; otherwise a plain "
                     "theme with two fonts at most.\n"},
    {"existing-files.md", "# Existing files\n\nChange only the slides that were named; keep notes, transitions and "
                          "ordering of the others.\n"},
}};

// Three hwpx notes. There is no quality.md here; checking is left to the validate script that the
// hwpx SKILL.md names.
const std::array<SkillFile, 3> kHwpx = {{
    {"authoring.md", "# Authoring\n\nBuild documents with the library's paragraph, table and style helpers. Use "
                     "the fonts and sizes that official documents require.\n"},
    {"templates.md", "# Form templates\n\nInspect the form to find its fields and table cells, then fill them in "
                     "place without changing widths, borders or line spacing.\n"},
    {"existing-files.md", "# Existing files\n\nKeep the original file; write the filled copy under a new name and "
                          "validate it before handing it over.\n"},
}};

// Five html notes. The first two cover shared design and theming; the last three cover the
// dashboard, report and slide deliverables named in the html SKILL.md description.
const std::array<SkillFile, 5> kHtml = {{
    {"design.md", "# Design\n\nOne column on narrow screens, a clear type scale, generous spacing and sufficient "
                  "contrast. No remote fonts or scripts unless the user asks.\n"},
    {"themes.md", "# Themes\n\nDefine colours as CSS custom properties on `:root` and offer a dark variant with "
                  "`prefers-color-scheme`.\n"},
    {"dashboard.md", "# Dashboards\n\nKey figures first, then charts drawn with inline SVG, then the detailed "
                     "table. Every chart states its data source and period.\n"},
    {"report.md", "# Reports\n\nTitle, summary, findings with evidence, and an appendix. Use semantic sections "
                  "and a printable stylesheet.\n"},
    {"slides.md", "# HTML slides\n\nOne `section` per slide sized to the viewport, arrow-key navigation, and a "
                  "print style that puts one slide on each page.\n"},
}};

// Six video-compose notes. examples.md names assets/short-9x16/index.html and
// assets/explainer-16x9/index.html, which write_deps_and_templates creates when the folder is
// provisioned.
const std::array<SkillFile, 6> kVideoCompose = {{
    {"authoring.md", "# Authoring\n\nA video is a list of scenes; each scene is one HTML page with a duration. "
                     "Animations use CSS time so that rendering is deterministic.\n"},
    {"quality.md", "# Quality\n\nText stays on screen long enough to read twice, nothing leaves the safe area, "
                   "and narration never runs past its scene.\n"},
    {"design.md", "# Design\n\nLarge type, two colours plus one accent, one idea per scene.\n"},
    {"craft.md", "# Craft\n\nEase in and out, stagger related elements, and cut on motion.\n"},
    {"recipes.md", "# Recipes\n\n- Title card, three points, closing card.\n- Image with a slow zoom and a "
                   "caption.\n- Number counting up to a key figure.\n"},
    {"examples.md", "# Examples\n\nSee `assets/short-9x16/index.html` (vertical) and "
                    "`assets/explainer-16x9/index.html` (horizontal).\n"},
}};

// Two notes for the google-analytics-analyst row, held under the shorter name kGoogleAnalytics.
// The checklist repeats the read-only rule of the SKILL.md: never change the property.
const std::array<SkillFile, 2> kGoogleAnalytics = {{
    {"data-api-reference.md",
     "# Data API\n\nReports take a property, a date range, dimensions and metrics. Common metrics: "
     "`activeUsers`, `sessions`, `conversions`; common dimensions: `date`, `sessionSource`, `country`.\n"},
    {"analysis-checklist.md", "# Checklist\n\nState the period and property, compare with the previous period, "
                              "note sampling or thresholds, and never change the property.\n"},
}};

// Three notes for the meta-ads-operator row. operating-policy.md spells out the sealed-plan rule
// of the SKILL.md: read-only by default, and a change is applied only after the user accepts that
// exact plan.
const std::array<SkillFile, 3> kMetaAds = {{
    {"business-sdk-reference.md", "# Business SDK\n\nRead campaigns, ad sets, ads and insights through the "
                                  "official SDK. Writes go only through the guard's sealed plans.\n"},
    {"operating-policy.md", "# Operating policy\n\nRead-only by default. A change is written as a plan, sealed, "
                            "shown to the user, and applied only after the user accepts that exact plan.\n"},
    {"analysis-checklist.md", "# Checklist\n\nState the account, period and attribution window; compare cost per "
                              "result across ad sets; flag budget pacing problems.\n"},
}};

}  // namespace

// Each accessor converts its std::array to a span of const SkillFile without copying. The
// accessor's name is the row name with hyphens turned into underscores, even where the array
// itself has a shorter name.
std::span<const SkillFile> agent_browser() { return kAgentBrowser; }
std::span<const SkillFile> batch_automation() { return kBatchAutomation; }
std::span<const SkillFile> docx() { return kDocx; }
std::span<const SkillFile> pptx() { return kPptx; }
std::span<const SkillFile> hwpx() { return kHwpx; }
std::span<const SkillFile> html() { return kHtml; }
std::span<const SkillFile> video_compose() { return kVideoCompose; }
std::span<const SkillFile> google_analytics_analyst() { return kGoogleAnalytics; }
std::span<const SkillFile> meta_ads_operator() { return kMetaAds; }

}  // namespace orvik_runtime::skills::builtin_references
