#!/usr/bin/env node
// Checks a one-page HTML deliverable before it is handed over:
//   node validate.mjs FILE.html [--kind page|dashboard|report|slides] [--allow-remote] [--json]
// Errors: the page is not self-contained (it loads files or network
// resources), its markup is broken (unclosed or stray tags, repeated ids,
// links to missing anchors), a script does not compile, a style sheet has
// unbalanced braces, or the document lacks doctype, language, charset,
// viewport or title. Warnings: accessibility and structure (missing alt
// texts, heading order, tables without header cells) and what each kind of
// deliverable needs (print styles for reports, slide structure and keyboard
// navigation for slides). Exit status 0: no errors; 1: errors; 2: unreadable
// file or bad arguments.
import { readFileSync, realpathSync, statSync } from "node:fs";
import { fileURLToPath } from "node:url";
import vm from "node:vm";

const MAX_BYTES = 20 * 1024 * 1024;
const KINDS = new Set(["page", "dashboard", "report", "slides"]);
const VOID = new Set(["area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "param", "source", "track", "wbr"]);
// Elements whose end tag HTML lets the parser imply.
const OPTIONAL_END = new Set(["p", "li", "dt", "dd", "tr", "td", "th", "thead", "tbody", "tfoot", "option", "optgroup", "colgroup", "caption", "rt", "rp", "head", "body", "html"]);
const RAW_TEXT = new Set(["script", "style", "textarea", "title"]);
const RESOURCE_ATTRS = { img: ["src", "srcset"], script: ["src"], iframe: ["src"], video: ["src", "poster"], audio: ["src"], source: ["src", "srcset"], embed: ["src"], object: ["data"], track: ["src"], input: ["src"] };

// Line numbers by binary search over the line starts, so that many problems
// in a large file stay cheap to report.
function lineFinder(text) {
  const starts = [0];
  for (let i = text.indexOf("\n"); i >= 0; i = text.indexOf("\n", i + 1)) starts.push(i + 1);
  return (at) => {
    let lo = 0, hi = starts.length - 1;
    while (lo < hi) { const mid = (lo + hi + 1) >> 1; if (starts[mid] <= at) lo = mid; else hi = mid - 1; }
    return lo + 1;
  };
}

// Tokenises HTML into start tags, end tags and raw-text contents with their
// positions. Comments are skipped; attribute values are decoded minimally.
export function tokenize(html) {
  const tokens = [];
  const tagRe = /<(\/?)([A-Za-z][A-Za-z0-9-]*)((?:\s+[^\s"'>\/=<]+(?:\s*=\s*(?:"[^"]*"|'[^']*'|[^\s"'=<>`]+))?)*)\s*(\/?)>/y;
  const attrRe = /([^\s"'>\/=<]+)(?:\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s"'=<>`]+)))?/g;
  let i = 0;
  while (i < html.length) {
    const lt = html.indexOf("<", i);
    if (lt < 0) break;
    if (html.startsWith("<!--", lt)) {
      const end = html.indexOf("-->", lt + 4);
      tokens.push({ type: "comment", at: lt, closed: end >= 0 });
      i = end < 0 ? html.length : end + 3;
      continue;
    }
    if (html.startsWith("<!", lt) || html.startsWith("<?", lt)) {
      const end = html.indexOf(">", lt);
      tokens.push({ type: "decl", at: lt, text: html.slice(lt, end < 0 ? html.length : end + 1) });
      i = end < 0 ? html.length : end + 1;
      continue;
    }
    tagRe.lastIndex = lt;
    const m = tagRe.exec(html);
    if (!m) { i = lt + 1; continue; }
    const name = m[2].toLowerCase();
    const attrs = {};
    const dups = [];
    for (const a of m[3].matchAll(attrRe)) {
      const key = a[1].toLowerCase();
      if (key in attrs) dups.push(key);
      attrs[key] = (a[2] ?? a[3] ?? a[4] ?? "").replace(/&amp;/g, "&").replace(/&quot;/g, '"');
    }
    tokens.push({ type: m[1] ? "end" : "start", name, attrs, dups, at: lt, selfClosing: !!m[4] });
    i = tagRe.lastIndex;
    if (!m[1] && RAW_TEXT.has(name)) {
      const close = new RegExp(`</${name}\\s*>`, "ig");
      close.lastIndex = i;
      const c = close.exec(html);
      const end = c ? c.index : html.length;
      tokens.push({ type: "raw", name, attrs, at: i, text: html.slice(i, end) });
      if (c) tokens.push({ type: "end", name, attrs: {}, dups: [], at: c.index });
      i = c ? close.lastIndex : html.length;
    }
  }
  return tokens;
}

const isRemote = (url) => /^(https?:)?\/\//i.test(url.trim());
const isLocalFile = (url) => {
  const u = url.trim();
  return u !== "" && !/^(data:|blob:|#|about:|javascript:|mailto:|tel:)/i.test(u) && !isRemote(u);
};

// Strings and comments removed, then braces counted.
function cssBraces(css) {
  const bare = css.replace(/\/\*[\s\S]*?\*\//g, "").replace(/"(?:\\.|[^"\\])*"|'(?:\\.|[^'\\])*'/g, '""');
  let depth = 0;
  for (const ch of bare) {
    if (ch === "{") depth++;
    else if (ch === "}" && --depth < 0) return "a '}' closes nothing";
  }
  return depth ? `${depth} '{' never closed` : null;
}

function cssUrls(css) {
  const out = [];
  for (const m of css.matchAll(/url\(\s*(?:"([^"]*)"|'([^']*)'|([^)'"]*))\s*\)|@import\s+(?:"([^"]*)"|'([^']*)')/gi)) {
    out.push(m[1] ?? m[2] ?? m[3] ?? m[4] ?? m[5] ?? "");
  }
  return out;
}

export function validateHtml(html, { kind = "page", allowRemote = false } = {}) {
  const errors = [];
  const warnings = [];
  const stats = { bytes: Buffer.byteLength(html), scripts: 0, styles: 0, images: 0, tables: 0, charts: 0, slides: 0, headings: 0 };
  const lineOf = lineFinder(html);
  const err = (at, msg) => errors.push(at === null ? msg : `line ${lineOf(at)}: ${msg}`);
  const warn = (at, msg) => warnings.push(at === null ? msg : `line ${lineOf(at)}: ${msg}`);
  const tokens = tokenize(html);

  if (!/^\uFEFF?\s*(<!--[\s\S]*?-->\s*)*<!doctype html\s*>/i.test(html)) err(null, "the file does not start with <!doctype html>");
  const starts = tokens.filter((t) => t.type === "start");
  const first = (name) => starts.find((t) => t.name === name);
  const htmlTag = first("html");
  if (!htmlTag || !htmlTag.attrs.lang) err(htmlTag ? htmlTag.at : null, "<html> has no lang attribute (for example lang=\"en\" or lang=\"ko\")");
  if (!starts.some((t) => t.name === "meta" && (t.attrs.charset ?? "").toLowerCase() === "utf-8")) err(null, "no <meta charset=\"utf-8\">");
  if (!starts.some((t) => t.name === "meta" && (t.attrs.name ?? "").toLowerCase() === "viewport")) err(null, "no <meta name=\"viewport\" ...>");
  const title = tokens.find((t) => t.type === "raw" && t.name === "title");
  if (!title || !title.text.trim()) err(title ? title.at : null, "the page has no <title> text");

  // Nesting: end tags must close what is open; HTML's optional end tags are implied.
  const stack = [];
  const openCount = new Map(); // element name -> how many are open, so a stray end tag costs nothing
  const push = (t) => { stack.push(t); openCount.set(t.name, (openCount.get(t.name) ?? 0) + 1); };
  const popTo = (k) => {
    const removed = stack.splice(k);
    for (const r of removed) openCount.set(r.name, openCount.get(r.name) - 1);
    return removed;
  };
  for (const t of tokens) {
    if (t.type === "comment" && !t.closed) err(t.at, "a comment is never closed");
    if (t.type === "start") {
      for (const d of t.dups) err(t.at, `<${t.name}> repeats the attribute ${d}`);
      if (!VOID.has(t.name) && !t.selfClosing && !RAW_TEXT.has(t.name)) push(t);
      if (t.selfClosing && !VOID.has(t.name) && !["svg", "path", "circle", "rect", "line", "polyline", "polygon", "ellipse", "stop", "use", "g", "text"].includes(t.name)) {
        err(t.at, `<${t.name} /> is not a void element; write <${t.name}></${t.name}>`);
      }
    } else if (t.type === "end" && !RAW_TEXT.has(t.name) && !VOID.has(t.name)) {
      if (!openCount.get(t.name)) { err(t.at, `</${t.name}> closes nothing`); continue; }
      let k = stack.length - 1;
      while (stack[k].name !== t.name) k--;
      for (const open of popTo(k).slice(1)) {
        if (!OPTIONAL_END.has(open.name)) err(open.at, `<${open.name}> is never closed (found </${t.name}> first)`);
      }
    }
  }
  for (const open of stack) if (!OPTIONAL_END.has(open.name)) err(open.at, `<${open.name}> is never closed`);

  // Identifiers and anchors.
  const ids = new Map();
  for (const t of starts) {
    if (t.attrs.id === undefined) continue;
    if (ids.has(t.attrs.id)) err(t.at, `the id "${t.attrs.id}" is used twice (first on line ${lineOf(ids.get(t.attrs.id))})`);
    else ids.set(t.attrs.id, t.at);
  }
  const names = new Set(starts.filter((t) => t.name === "a" && t.attrs.name).map((t) => t.attrs.name));
  const target = (h) => { try { return decodeURIComponent(h); } catch { return h; } };
  for (const t of starts) {
    const href = t.name === "a" ? t.attrs.href : undefined;
    if (href && href.startsWith("#") && href.length > 1 && !ids.has(target(href.slice(1))) && !names.has(href.slice(1))) {
      err(t.at, `the link ${href} has no target on the page`);
    }
    if (href && /^javascript:/i.test(href)) warn(t.at, "a javascript: link; use a button with a script instead");
  }

  // Self-containment.
  const resource = (at, url, what) => {
    if (isRemote(url)) { if (!allowRemote) err(at, `${what} loads ${url} from the network; inline it, or pass --allow-remote when the user allows it`); }
    else if (isLocalFile(url)) err(at, `${what} refers to the local file ${url}; the page must stand alone (inline it as a data: URL)`);
  };
  for (const t of starts) {
    for (const attr of RESOURCE_ATTRS[t.name] ?? []) {
      const v = t.attrs[attr];
      if (v === undefined) continue;
      for (const url of attr === "srcset" ? v.split(",").map((s) => s.trim().split(/\s+/)[0]) : [v]) resource(t.at, url, `<${t.name} ${attr}>`);
    }
    if (t.name === "link" && /\b(stylesheet|icon|preload|modulepreload|manifest)\b/i.test(t.attrs.rel ?? "") && t.attrs.href) resource(t.at, t.attrs.href, `<link rel="${t.attrs.rel}">`);
    if (t.name === "base" && t.attrs.href) err(t.at, "<base href> changes every relative link; remove it");
    if (t.attrs.style) {
      for (const url of cssUrls(t.attrs.style)) resource(t.at, url, "a style attribute");
    }
    if (t.name === "img") {
      stats.images++;
      if (t.attrs.alt === undefined) warn(t.at, "<img> without alt; describe it, or alt=\"\" when it is decorative");
    }
    if (t.name === "table") stats.tables++;
    if (t.name === "canvas" || t.name === "svg") stats.charts++;
    if (/^h[1-6]$/.test(t.name)) stats.headings++;
  }

  // Scripts and styles.
  for (const t of tokens.filter((x) => x.type === "raw")) {
    if (t.name === "style") {
      stats.styles++;
      const problem = cssBraces(t.text);
      if (problem) err(t.at, `style sheet: ${problem}`);
      for (const url of cssUrls(t.text)) resource(t.at, url, "the style sheet");
    }
    if (t.name !== "script" || t.attrs.src !== undefined) {
      if (t.name === "script") stats.scripts++;
      continue;
    }
    stats.scripts++;
    const type = (t.attrs.type ?? "").toLowerCase();
    if (type === "" || type === "text/javascript" || type === "application/javascript") {
      try { new vm.Script(t.text, { filename: `line ${lineOf(t.at)}` }); } catch (e) { err(t.at, `script does not compile: ${e.message}`); }
      if (/\bfetch\s*\(\s*["'`]https?:/.test(t.text) && !allowRemote) err(t.at, "script fetches from the network; embed the data in the page");
    } else if (type === "module") {
      if (/^\s*import\s[^;]*from\s*["'](https?:)?\/\//m.test(t.text) && !allowRemote) err(t.at, "module script imports from the network; inline the code");
    } else if (type.endsWith("json")) {
      try { JSON.parse(t.text); } catch (e) { err(t.at, `embedded JSON does not parse: ${e.message}`); }
    }
  }

  // Structure and accessibility.
  const headings = starts.filter((t) => /^h[1-6]$/.test(t.name));
  const h1 = headings.filter((t) => t.name === "h1").length;
  if (kind !== "slides" && h1 !== 1) warn(null, `${h1} <h1> elements; a page has exactly one`);
  let last = 0;
  for (const h of headings) {
    const level = Number(h.name[1]);
    if (last && level > last + 1 && kind !== "slides") warn(h.at, `<${h.name}> follows <h${last}>; a heading level is skipped`);
    last = level;
  }
  const tableHasTh = new Map();
  let openTable = null;
  for (const t of tokens) {
    if (t.type === "start" && t.name === "table") { openTable = t; tableHasTh.set(t, false); }
    if (t.type === "start" && t.name === "th" && openTable) tableHasTh.set(openTable, true);
  }
  for (const [t, has] of tableHasTh) if (!has) warn(t.at, "a table without <th> header cells");
  if (stats.bytes > 5 * 1024 * 1024) warn(null, `the file is ${(stats.bytes / 1048576).toFixed(1)} MB; compress or shrink embedded pictures`);

  // What each kind of deliverable needs.
  const css = tokens.filter((t) => t.type === "raw" && t.name === "style").map((t) => t.text).join("\n");
  const js = tokens.filter((t) => t.type === "raw" && t.name === "script").map((t) => t.text).join("\n");
  if (kind === "report" && !/@media\s+print/i.test(css)) warn(null, "a report without @media print rules; printing will break layout");
  if (kind === "dashboard" && stats.charts + stats.tables === 0) warn(null, "a dashboard without any chart (<svg>, <canvas>) or table");
  if (kind === "slides") {
    const slides = starts.filter((t) => /(^|\s)slide(\s|$)/.test(t.attrs.class ?? ""));
    stats.slides = slides.length;
    if (!slides.length) err(null, "no slides: each slide is an element with class=\"slide\"");
    if (!/key(down|up)/.test(js)) warn(null, "no keyboard handler: slides should move with the arrow keys");
    if (!/@media\s+print/i.test(css)) warn(null, "no @media print rules: printing should give one slide per page");
  }
  return { errors, warnings, stats };
}

function main(argv) {
  let kind = "page";
  const k = argv.indexOf("--kind");
  if (k >= 0) kind = argv[k + 1];
  const file = argv.find((a, i) => !a.startsWith("--") && argv[i - 1] !== "--kind");
  if (!file || !KINDS.has(kind)) {
    console.error("usage: node validate.mjs FILE.html [--kind page|dashboard|report|slides] [--allow-remote] [--json]");
    return 2;
  }
  let html;
  try {
    const st = statSync(file);
    if (!st.isFile()) throw new Error("not a regular file");
    if (st.size > MAX_BYTES) throw new Error(`larger than ${MAX_BYTES / 1048576} MB`);
    html = new TextDecoder("utf-8", { fatal: true }).decode(readFileSync(file));
  } catch (e) {
    console.error(`cannot read ${file}: ${e.code === "ERR_ENCODING_INVALID_ENCODED_DATA" ? "not valid UTF-8" : e.message}`);
    return 2;
  }
  const report = validateHtml(html, { kind, allowRemote: argv.includes("--allow-remote") });
  if (argv.includes("--json")) console.log(JSON.stringify({ file, kind, ok: report.errors.length === 0, ...report }, null, 2));
  else {
    // The first problems are the ones to fix; thousands of lines help nobody.
    const SHOWN = 50;
    for (const e of report.errors.slice(0, SHOWN)) console.log(`error: ${e}`);
    if (report.errors.length > SHOWN) console.log(`error: ... and ${report.errors.length - SHOWN} more errors`);
    for (const w of report.warnings.slice(0, SHOWN)) console.log(`warning: ${w}`);
    if (report.warnings.length > SHOWN) console.log(`warning: ... and ${report.warnings.length - SHOWN} more warnings`);
    const s = report.stats;
    const extra = kind === "slides" ? `${s.slides} slides, ` : "";
    console.log(report.errors.length
      ? `FAILED: ${file}: ${report.errors.length} error(s), ${report.warnings.length} warning(s)`
      : `OK: ${file} (${kind}): ${extra}${(s.bytes / 1024).toFixed(0)} KB, ${s.headings} headings, ${s.tables} tables, ${s.charts} charts, ${s.images} images, ${report.warnings.length} warning(s)`);
  }
  return report.errors.length ? 1 : 0;
}

const runAsProgram = (() => {
  try { return realpathSync(process.argv[1]) === fileURLToPath(import.meta.url); } catch { return false; }
})();
if (runAsProgram) process.exitCode = main(process.argv.slice(2));
