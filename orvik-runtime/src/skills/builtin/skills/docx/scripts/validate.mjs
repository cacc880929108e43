#!/usr/bin/env node
// Checks a .docx package without Word:
//   node validate.mjs FILE.docx [--json]
// Exit status 0: no errors (warnings may remain); 1: errors found; 2: the file
// could not be read or the arguments are wrong. Each problem names the part
// and what is wrong with it, e.g.
//   error: word/_rels/document.xml.rels: rId7 points to word/media/image1.png, which is not in the package
import { readFileSync, realpathSync, statSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { JSZip } from "./docx-engine.mjs";

const MAX_BYTES = 200 * 1024 * 1024;
const REL_NS = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const OFFICE_DOC = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";

// Well-formedness in one linear pass. Calls onStart(name, attributes) for each
// element; returns null, or "line N: what is wrong".
export function scanXml(text, onStart = () => {}) {
  const fail = (at, msg) => `line ${text.slice(0, at).split("\n").length}: ${msg}`;
  const badRef = /&(?!(?:amp|lt|gt|quot|apos|#[0-9]+|#x[0-9a-fA-F]+);)/;
  const nameRe = /[A-Za-z_][\w.:-]*/y;
  const attrRe = /\s+([A-Za-z_][\w.:-]*)\s*=\s*("[^"<]*"|'[^'<]*')/y;
  const closeRe = /\s*(\/?)>/y;
  const endRe = /<\/([A-Za-z_][\w.:-]*)\s*>/y;
  const decode = (v) =>
    v.replace(/&(lt|gt|quot|apos|amp|#x[0-9a-fA-F]+|#[0-9]+);/g, (_, e) =>
      ({ lt: "<", gt: ">", quot: '"', apos: "'", amp: "&" })[e] ??
      String.fromCodePoint(e[1] === "x" ? parseInt(e.slice(2), 16) : parseInt(e.slice(1), 10)));
  const stack = [];
  let rootSeen = false;
  let i = text.charCodeAt(0) === 0xfeff ? 1 : 0;
  while (i < text.length) {
    const lt = text.indexOf("<", i);
    const chunk = lt < 0 ? text.slice(i) : text.slice(i, lt);
    if (!stack.length && chunk.trim()) return fail(i, "text outside the root element");
    if (badRef.test(chunk)) return fail(i, "a '&' that starts no entity");
    if (lt < 0) break;
    const skip = (open, close, what) => {
      const end = text.indexOf(close, lt + open.length);
      if (end < 0) return fail(lt, `unclosed ${what}`);
      i = end + close.length;
      return null;
    };
    let err = null;
    if (text.startsWith("<!--", lt)) err = skip("<!--", "-->", "comment");
    else if (text.startsWith("<![CDATA[", lt)) err = stack.length ? skip("<![CDATA[", "]]>", "CDATA section") : fail(lt, "CDATA outside the root element");
    else if (text.startsWith("<?", lt)) err = skip("<?", "?>", "processing instruction");
    else if (text.startsWith("<!", lt)) err = fail(lt, "document type declarations are not allowed in a package part");
    else if (text[lt + 1] === "/") {
      endRe.lastIndex = lt;
      const m = endRe.exec(text);
      if (!m) return fail(lt, "malformed end tag");
      const open = stack.pop();
      if (open !== m[1]) return fail(lt, open ? `</${m[1]}> closes <${open}>` : `</${m[1]}> closes nothing`);
      i = endRe.lastIndex;
    } else {
      nameRe.lastIndex = lt + 1;
      const m = nameRe.exec(text);
      if (!m) return fail(lt, "a '<' that starts no tag");
      if (!stack.length && rootSeen) return fail(lt, `a second root element <${m[0]}>`);
      const attrs = {};
      let at = nameRe.lastIndex;
      for (;;) {
        attrRe.lastIndex = at;
        const a = attrRe.exec(text);
        if (!a) break;
        if (a[1] in attrs) return fail(lt, `<${m[0]}> repeats the attribute ${a[1]}`);
        const raw = a[2].slice(1, -1);
        if (badRef.test(raw)) return fail(lt, `<${m[0]}> ${a[1]}: a '&' that starts no entity`);
        attrs[a[1]] = decode(raw);
        at = attrRe.lastIndex;
      }
      closeRe.lastIndex = at;
      const c = closeRe.exec(text);
      if (!c) return fail(lt, `<${m[0]}> is not closed properly`);
      rootSeen = true;
      onStart(m[0], attrs, stack.length);
      if (!c[1]) stack.push(m[0]);
      i = closeRe.lastIndex;
    }
    if (err) return err;
  }
  if (stack.length) return fail(text.length, `<${stack[stack.length - 1]}> is never closed`);
  return rootSeen ? null : "no root element";
}

// "word/_rels/document.xml.rels" -> "word/document.xml"; "_rels/.rels" -> "".
const sourceOf = (rels) => rels.replace(/(^|\/)_rels\/([^/]*)\.rels$/, "$1$2");
// The inverse: "word/document.xml" -> "word/_rels/document.xml.rels".
const relsOf = (part) => part.replace(/([^/]*)$/, "_rels/$1.rels");

export function resolveTarget(relsPath, target) {
  let path = target.startsWith("/") ? target.slice(1) : sourceOf(relsPath).replace(/[^/]*$/, "") + target;
  try { path = decodeURIComponent(path); } catch { /* keep it as written */ }
  const out = [];
  for (const seg of path.split("/")) {
    if (seg === "..") out.pop();
    else if (seg !== "." && seg !== "") out.push(seg);
  }
  return out.join("/");
}

export async function validateDocx(bytes) {
  const errors = [];
  const warnings = [];
  const stats = { parts: 0, paragraphs: 0, tables: 0, images: 0, headings: 0 };
  let zip;
  try {
    zip = await JSZip.loadAsync(bytes);
  } catch (e) {
    return { errors: [`not a ZIP package (${e.message})`], warnings, stats };
  }
  const names = Object.keys(zip.files).filter((n) => !zip.files[n].dir);
  stats.parts = names.length;
  const has = new Set(names);
  const xml = {};
  for (const name of names.filter((n) => /\.(xml|rels)$/i.test(n))) {
    xml[name] = await zip.file(name).async("string");
  }
  const parse = (name, onStart) => {
    const err = scanXml(xml[name], onStart);
    if (err) errors.push(`${name}: not well-formed XML, ${err}`);
    return !err;
  };

  // Content types: every part needs one, every override needs its part.
  const defaults = new Set();
  const overrides = new Map();
  if (!has.has("[Content_Types].xml")) errors.push("[Content_Types].xml is missing");
  else parse("[Content_Types].xml", (el, a) => {
    if (el === "Default" && a.Extension) defaults.add(a.Extension.toLowerCase());
    if (el === "Override" && a.PartName) overrides.set(a.PartName.replace(/^\//, ""), a.ContentType);
  });
  for (const name of names) {
    if (name === "[Content_Types].xml") continue;
    const ext = name.includes(".") ? name.slice(name.lastIndexOf(".") + 1).toLowerCase() : "";
    if (!overrides.has(name) && !defaults.has(ext)) errors.push(`${name}: no content type declared for this part`);
  }
  for (const part of overrides.keys()) {
    if (!has.has(part)) warnings.push(`[Content_Types].xml names /${part}, which is not in the package`);
  }

  // Relationships: unique ids, internal targets that exist.
  const relIds = new Map();
  let mainPart = null;
  if (!has.has("_rels/.rels")) errors.push("_rels/.rels is missing");
  for (const rels of names.filter((n) => n.endsWith(".rels"))) {
    const ids = new Set();
    parse(rels, (el, a) => {
      if (el !== "Relationship") return;
      if (!a.Id || !a.Type || a.Target === undefined) return errors.push(`${rels}: a relationship lacks Id, Type or Target`);
      if (ids.has(a.Id)) errors.push(`${rels}: the id ${a.Id} is used twice`);
      ids.add(a.Id);
      if (a.TargetMode === "External") return;
      const target = resolveTarget(rels, a.Target);
      if (!has.has(target)) errors.push(`${rels}: ${a.Id} points to ${target}, which is not in the package`);
      if (rels === "_rels/.rels" && a.Type === OFFICE_DOC) mainPart = target;
    });
    relIds.set(sourceOf(rels), ids);
  }
  if (has.has("_rels/.rels") && !mainPart) errors.push("_rels/.rels: no officeDocument relationship to the main document");

  // Every XML part is well-formed; story parts use only ids their .rels defines.
  for (const name of Object.keys(xml)) {
    if (name === "[Content_Types].xml" || name.endsWith(".rels")) continue;
    const ids = relIds.get(name) ?? new Set();
    const relPrefixes = new Set();
    let root = null;
    const isMain = name === mainPart;
    parse(name, (el, a, depth) => {
      if (depth === 0) {
        root = el;
        for (const [k, v] of Object.entries(a)) if (k.startsWith("xmlns:") && v === REL_NS) relPrefixes.add(k.slice(6));
      }
      for (const [k, v] of Object.entries(a)) {
        const colon = k.indexOf(":");
        if (colon > 0 && relPrefixes.has(k.slice(0, colon)) && !ids.has(v)) {
          errors.push(`${name}: <${el}> refers to relationship ${v}, which ${relsOf(name)} does not define`);
        }
      }
      if (!isMain) return;
      if (el === "w:p") stats.paragraphs++;
      else if (el === "w:tbl") stats.tables++;
      else if (el === "wp:docPr") {
        stats.images++;
        if (!a.descr) warnings.push(`${name}: image "${a.name ?? a.id}" has no alternative text (descr)`);
      } else if (el === "w:pStyle" && /^(Heading|Title)/i.test(a["w:val"] ?? "")) stats.headings++;
    });
    if (isMain && root && root !== "w:document") errors.push(`${name}: the root element is <${root}>, not <w:document>`);
    if (isMain && !/<w:body[\s>]/.test(xml[name])) errors.push(`${name}: the document has no <w:body>`);
  }
  if (mainPart && !has.has(mainPart)) errors.push(`the main document ${mainPart} is missing`);
  if (mainPart && has.has(mainPart) && stats.paragraphs === 0 && stats.tables === 0) warnings.push("the document body is empty");
  return { errors, warnings, stats };
}

async function main(argv) {
  const file = argv.find((a) => !a.startsWith("--"));
  const json = argv.includes("--json");
  if (!file) {
    console.error("usage: node validate.mjs FILE.docx [--json]");
    return 2;
  }
  let bytes;
  try {
    const st = statSync(file);
    if (!st.isFile()) throw new Error("not a regular file");
    if (st.size > MAX_BYTES) throw new Error(`larger than ${MAX_BYTES / 1024 / 1024} MB`);
    bytes = readFileSync(file);
  } catch (e) {
    console.error(`cannot read ${file}: ${e.message}`);
    return 2;
  }
  const report = await validateDocx(bytes);
  if (json) console.log(JSON.stringify({ file, ok: report.errors.length === 0, ...report }, null, 2));
  else {
    for (const e of report.errors) console.log(`error: ${e}`);
    for (const w of report.warnings) console.log(`warning: ${w}`);
    const s = report.stats;
    console.log(report.errors.length
      ? `FAILED: ${file}: ${report.errors.length} error(s), ${report.warnings.length} warning(s)`
      : `OK: ${file}: ${s.paragraphs} paragraphs, ${s.tables} tables, ${s.images} images, ${s.headings} headings, ${report.warnings.length} warning(s)`);
  }
  return report.errors.length ? 1 : 0;
}

const runAsProgram = (() => {
  try { return realpathSync(process.argv[1]) === fileURLToPath(import.meta.url); } catch { return false; }
})();
if (runAsProgram) {
  process.exitCode = await main(process.argv.slice(2));
}
