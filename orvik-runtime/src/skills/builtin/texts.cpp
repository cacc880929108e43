/*
 * Defines, as raw string literals, the SKILL.md text of thirteen built-in skills and the two HTML
 * scene pages for video-compose. Each SKILL.md begins right after its opening delimiter with the
 * `---` line that match_frontmatter in catalog.cpp needs. Its YAML is read by read_frontmatter:
 * `name` and `description` are required, and allowed-tools, permissions, connectors, secrets and
 * metadata are optional. The MD and HTML delimiters let the texts hold quotes and parentheses
 * without escaping.
 */
#include "skills/builtin/texts.h"

namespace orvik_runtime::skills::builtin_texts {

// The naming rule in step 2 is the one is_valid_skill_name enforces. The code is a little
// stricter: it also rejects a hyphen as the first or last character.
const std::string_view kSkillCreator = R"MD(---
name: skill-creator
description: Save the workflow just carried out in this conversation as a new reusable skill. Use when the user asks to remember, package or reuse how a task was done.
metadata:
  i18n:
    en: Turn the current workflow into a reusable skill
---
# Skill creator

Capture the steps that worked in this conversation as a new skill folder.

1. Summarise the task, its inputs, the tools used and the result.
2. Choose a name of lower-case letters, digits and single hyphens.
3. Write `SKILL.md` with front matter (`name`, `description`) and a body that
   tells a future run exactly what to do, step by step.
4. Put helper scripts in `scripts/`, long reference notes in `references/`
   and templates in `assets/`.
5. Ask the user to review the skill before relying on it.
)MD";

// After parsing, the permissions list becomes SkillSummary.permissions, here ["web-automation"].
// The metadata block goes through to_json and becomes {"i18n":{"en":"Search the web and automate a
// browser"}}, which costs three nodes of the metadata budget.
const std::string_view kAgentBrowser = R"MD(---
name: agent-browser
description: Web search, reading pages in full, and interactive browser automation with clicking, typing and signing in.
allowed-tools: bash, read, write
permissions:
  - web-automation
metadata:
  i18n:
    en: Search the web and automate a browser
---
# Agent browser

Use the browser to search, read complete pages and act on web sites.

- Search first, then open the most relevant results and read them in full.
- For interaction, take a snapshot, refer to elements by their snapshot
  references, then click or type.
- Sign-in pages: ask the user before entering credentials they did not give.
- See `references/commands.md` and `references/workflows.md` for details.
)MD";

// This text has no permissions key, so scan_catalog_skill_dir gives the summary an empty
// permissions list.
const std::string_view kBatchAutomation = R"MD(---
name: batch-automation
description: Write and run Python batch scripts that repeat one AI step over many files, rows or items through the application's command-line interface.
allowed-tools: bash, read, write
metadata:
  i18n:
    en: Repeat one AI step over many items
---
# Batch automation

1. Collect the items (files, rows, records) and show the user a count.
2. Try the AI step on one item and confirm the result with the user.
3. Write a Python script with `scripts/orvik_cli.py` and `scripts/batch_utils.py`
   that processes every item, resumes after interruption and logs failures.
4. Report how many items succeeded and list the failures.
)MD";

// There is no allowed-tools key, so the frontmatter's allowed_tools stays empty, unlike the rows
// that list bash, read and write.
const std::string_view kWorkspaceData = R"MD(---
name: workspace-data
description: Keep durable workspace data and records that the user wants to reuse across tasks.
metadata:
  i18n:
    en: Keep reusable workspace records
---
# Workspace data

Store records the user wants to keep in plain, well-named files inside the
workspace (JSON or CSV for structured data, Markdown for notes). Read the
existing files before adding to them and never drop fields you do not know.
)MD";

// The description is a plain YAML scalar. The " - " inside it is fine, but a ": " or " #" there
// would change how the line parses, and the front matter would then fail or the text would be cut
// short.
const std::string_view kDataAnalysis = R"MD(---
name: data-analysis
description: Analyse structured and semi-structured data by computation - aggregation, filtering, joins, comparison and reconciliation across files.
metadata:
  i18n:
    en: Analyse data by computation
---
# Data analysis

Compute answers; do not estimate them by reading. Load the data with a
script, check row counts and column types, then aggregate, filter, join or
reconcile. Show the figures with the method used and note any rows dropped.
)MD";

// Like workspace-data, this row has only front matter and a body, with no tools list and no
// reference files in references.cpp.
const std::string_view kTrackWork = R"MD(---
name: track-work
description: Keep task, issue, backlog, milestone and work-log records when the user asks to track work.
metadata:
  i18n:
    en: Track tasks and work logs
---
# Track work

Keep one record per task with a title, status, owner, dates and notes.
Update the existing record instead of creating a second one, and append to
the work log with the date of each change.
)MD";

// The body names scripts/docx-engine.mjs and scripts/validate.mjs, so the folder is expected to
// carry those scripts next to this text.
const std::string_view kDocx = R"MD(---
name: docx
description: Author and revise editable Word documents and validate them without Word.
allowed-tools: bash, read, write
metadata:
  i18n:
    en: Write and revise Word documents
---
# Word documents

Build documents with `scripts/docx-engine.mjs` from Node and check each result
with `node scripts/validate.mjs FILE.docx` before handing it over. Use real
headings, lists and tables so that the document stays editable.
)MD";

const std::string_view kPptx = R"MD(---
name: pptx
description: Author and revise editable PowerPoint decks with charts, tables, images and speaker notes, validated without PowerPoint.
allowed-tools: bash, read, write
metadata:
  i18n:
    en: Write and revise PowerPoint decks
---
# PowerPoint decks

Build decks with `scripts/pptx-engine.mjs` from Node; keep text in text boxes,
charts as native charts and notes in the speaker notes. Check every deck with
`node scripts/validate.mjs FILE.pptx` for package and geometry problems.
)MD";

// scripts/rhwp-dir.txt, named in the last line of the body, is written by the hwpx hook
// write_rhwp_pointer. It exists only if the bundled engine was found when the folder was
// provisioned.
const std::string_view kHwpx = R"MD(---
name: hwpx
description: Author Korean HWP/HWPX documents and fill official form templates in place without disturbing their layout.
allowed-tools: bash, read, write
metadata:
  i18n:
    en: Write HWP documents and fill forms
---
# HWP documents

Inspect a form with `node scripts/inspect.mjs FILE.hwpx`, fill it with
`scripts/author-fill.mjs`, and check the result with `scripts/validate.mjs`.
The HWP engine's folder is named in `scripts/rhwp-dir.txt`.
)MD";

const std::string_view kHtml = R"MD(---
name: html
description: Author self-contained one-page HTML deliverables - dashboards, web reports, one-pagers and HTML slides.
allowed-tools: bash, read, write
metadata:
  i18n:
    en: Build one-page HTML deliverables
---
# HTML deliverables

Write one self-contained HTML file (inline CSS and scripts, no remote
resources unless asked). Check it with `node scripts/validate.mjs FILE.html`.
)MD";

// The assets folders named here are created by write_deps_and_templates. That hook also writes
// skill-deps.json, which makes skill_has_dependency_manifest true for this row.
const std::string_view kVideoCompose = R"MD(---
name: video-compose
description: Compose short MP4 videos from text and images with HTML and CSS scenes and optional narration.
allowed-tools: bash, read, write
metadata:
  i18n:
    en: Compose short videos
---
# Video compose

Write each scene as HTML and CSS (see `assets/short-9x16` and
`assets/explainer-16x9`), then render with `node scripts/video.mjs`.
Keep scenes short, text large and motion purposeful.
)MD";

// `connectors` is read by into_list, so each item has to be a string. Here it gives the list
// ["google.analytics"].
const std::string_view kGoogleAnalyticsAnalyst = R"MD(---
name: google-analytics-analyst
description: Read-only analysis of Google Analytics 4 properties.
allowed-tools: bash, read
connectors:
  - google.analytics
metadata:
  i18n:
    en: Analyse Google Analytics 4 data
---
# Google Analytics analyst

Run `python scripts/ga4_report.py` to read reports; the access token is in
`GOOGLE_OAUTH_ACCESS_TOKEN`. Never change the property. State the date range
and the metrics used with every figure.
)MD";

// Each `secrets` item goes through read_secret. `name` is required, and `optional: true` must be
// one of the six boolean spellings that read_bool accepts. Here META_APP_ID and META_APP_SECRET
// come out optional, while the two entries without that key keep the declaration's default.
const std::string_view kMetaAdsOperator = R"MD(---
name: meta-ads-operator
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
---
# Meta Ads operator

Read first: inspect campaigns, ad sets and ads with `scripts/meta_ads_guard.py`.
Any change is written as a plan, sealed, shown to the user and applied only
after the user accepts that exact plan.
)MD";

// A 1080 by 1920 reference scene with data-duration 4. The title fades in from 0.2 s to 1.0 s and
// the subline from 0.8 s to 1.6 s, so both are fully shown well before the four seconds end.
const std::string_view kVideoShortTemplate = R"HTML(<!doctype html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=1080, height=1920">
<title>Short 9x16 reference scene</title>
<style>
  html, body { margin: 0; width: 1080px; height: 1920px; overflow: hidden; background: #0d1117; }
  .scene { position: absolute; inset: 0; display: flex; flex-direction: column; justify-content: center;
           align-items: center; gap: 48px; font-family: system-ui, sans-serif; color: #fff; }
  .title { font-size: 112px; font-weight: 800; text-align: center; opacity: 0; animation: rise 0.8s ease-out 0.2s forwards; }
  .sub { font-size: 56px; opacity: 0; animation: rise 0.8s ease-out 0.8s forwards; }
  @keyframes rise { from { opacity: 0; transform: translateY(60px); } to { opacity: 1; transform: none; } }
</style>
</head>
<body>
<!-- Scene contract: one .scene per page, sized to the frame, animations driven by CSS time. -->
<div class="scene" data-duration="4">
  <div class="title">Headline</div>
  <div class="sub">Supporting line</div>
</div>
</body>
</html>
)HTML";

// A 1920 by 1080 reference scene with data-duration 5. Because of box-sizing, the 96 px padding
// leaves a 1728 by 888 grid. The second point starts 0.6 s after the first, so both are visible by
// 1.2 s.
const std::string_view kVideoExplainerTemplate = R"HTML(<!doctype html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=1920, height=1080">
<title>Explainer 16x9 reference scene</title>
<style>
  html, body { margin: 0; width: 1920px; height: 1080px; overflow: hidden; background: #f6f8fa; }
  .scene { position: absolute; inset: 0; display: grid; grid-template-columns: 1fr 1fr; align-items: center;
           padding: 96px; box-sizing: border-box; font-family: system-ui, sans-serif; color: #1f2328; }
  .point { font-size: 64px; font-weight: 700; opacity: 0; animation: fade 0.6s ease-out forwards; }
  .point:nth-child(2) { animation-delay: 0.6s; }
  @keyframes fade { from { opacity: 0; } to { opacity: 1; } }
</style>
</head>
<body>
<!-- Scene contract: one .scene per page, sized to the frame, animations driven by CSS time. -->
<div class="scene" data-duration="5">
  <div class="point">First point</div>
  <div class="point">Second point</div>
</div>
</body>
</html>
)HTML";

}  // namespace orvik_runtime::skills::builtin_texts
