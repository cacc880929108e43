#!/usr/bin/env node
// Checks a .docx package without Word:
//   node validate.mjs FILE.docx [--json]
// Exit status 0: no errors (warnings may remain); 1: errors found; 2: the file
// could not be read, or the arguments are wrong; with --json, a report says
// so. It cannot be read when it is missing, not a regular file, larger than
// 200 MB, with XML parts that expand past 200 MB each or 400 MB together, all
// parts past 1024 MB, more than 50,000 entries, or more than 1,000,000
// relationships, or damaged: cut short, an encrypted entry, a compression
// other than deflate, an entry whose data does not inflate, fails its CRC-32
// check, overlaps another entry (as in a zip bomb, or listed twice at one
// local header) or whose local header names another entry, a stored entry
// whose two sizes disagree, an extra field that runs past its block, or an
// entry name holding a NUL byte. The package is read as it streams, every
// entry once, as python-docx and lxml read it: the content types and
// relationships by their namespace, each entry under one name that has no
// ".", ".." or empty segment, one main document. Every XML part must
// be well-formed as readers require: only characters XML allows, every
// namespace prefix declared, within lxml's limits. Each problem names the
// part and what is wrong with it, e.g.
//   error: word/_rels/document.xml.rels: rId7 points to word/media/image1.png, which is not in the package
// The first 1,000 errors and warnings are shown, and all are counted.
import { realpathSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { PackageReader } from "./docx-engine.mjs";

const { checkPackage, localName, relsOf, resolveTarget, runValidator, sourceOf } = PackageReader;

const MB = 1024 * 1024;
const MAX_BYTES = 200 * MB;
const W_NS = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
const WP_NS = "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing";
const REL_NS = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const OFFICE_DOC = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
const STRICT_OFFICE_DOC = "http://purl.oclc.org/ooxml/officeDocument/relationships/officeDocument";
// The content type of a Word document's main part, the only one python-docx opens.
const MAIN_TYPE = "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";

// The value of the attribute `local` in namespace `uri`, whatever its prefix.
const attrIn = (attrs, uriOf, uri, local) => {
  for (const k in attrs) if (k.includes(":") && localName(k) === local && uriOf(k) === uri) return attrs[k];
  return undefined;
};

// The report on the package at `path`: { report, stats }. Throws
// UnreadablePackage when it cannot be read.
export function validateDocx(path) {
  return checkPackage(path, { parts: 0, paragraphs: 0, tables: 0, images: 0, headings: 0 }, checkDocument);
}

async function checkDocument(pkg, report, stats) {
  const { names, has } = pkg;
  stats.parts = names.length;
  const lowerNames = new Set(names.map((n) => n.toLowerCase()));
  for (const part of pkg.overrideNames) {
    if (!lowerNames.has(part.toLowerCase())) report.warning(`[Content_Types].xml names /${part}, which is not in the package`);
  }

  // Relationships: unique ids, internal targets that exist.
  const relIds = new Map();
  const mainParts = [];
  let strict = false;
  if (!has.has("_rels/.rels")) report.error("_rels/.rels is missing");
  for (const rels of names.filter((n) => n.endsWith(".rels"))) {
    const list = await pkg.readRelationships(rels);
    if (!list) continue;
    const ids = new Set();
    for (const r of list) {
      if (!r.id || !r.type || r.target === undefined) {
        report.error(`${rels}: a relationship lacks Id, Type or Target`);
        continue;
      }
      if (ids.has(r.id)) report.error(`${rels}: the id ${r.id} is used twice`);
      ids.add(r.id);
      if (r.external) continue;
      const target = resolveTarget(rels, r.target);
      if (!has.has(target)) report.error(`${rels}: ${r.id} points to ${target}, which is not in the package`);
      if (rels === "_rels/.rels" && r.type === OFFICE_DOC) mainParts.push(target);
      if (rels === "_rels/.rels" && r.type === STRICT_OFFICE_DOC) strict = true;
    }
    relIds.set(sourceOf(rels), ids);
  }
  const mainPart = mainParts[0] ?? null;
  if (mainParts.length > 1) {
    report.error(`_rels/.rels: ${mainParts.length} officeDocument relationships; readers open one of them, which one is undefined`);
  }
  if (strict && !mainPart) {
    report.error("_rels/.rels: the document is in Strict Open XML, which this skill does not support " +
                 "(see references/existing-files.md)");
  } else if (has.has("_rels/.rels") && !mainPart) report.error("_rels/.rels: no officeDocument relationship to the main document");

  // Every XML part is well-formed; story parts use only ids their .rels defines.
  for (const name of names) {
    if (name === "[Content_Types].xml" || name.endsWith(".rels") || !pkg.isParsedXml(name)) continue;
    const ids = relIds.get(name) ?? new Set();
    let root = null;
    let body = false;
    const isMain = name === mainPart;
    await pkg.readXml(name, (el, a, depth, uriOf) => {
      for (const k in a) {
        if (k.includes(":") && uriOf(k) === REL_NS && !ids.has(a[k])) {
          report.error(`${name}: <${el}> refers to relationship ${a[k]}, which ${relsOf(name)} does not define`);
        }
      }
      if (!isMain) return;
      const kind = `${uriOf(el)} ${localName(el)}`;
      if (depth === 0) root = kind === `${W_NS} document` ? "document" : el;
      else if (depth === 1 && kind === `${W_NS} body`) body = true;
      if (kind === `${W_NS} p`) stats.paragraphs++;
      else if (kind === `${W_NS} tbl`) stats.tables++;
      else if (kind === `${WP_NS} docPr`) {
        stats.images++;
        if (!a.descr) report.warning(`${name}: image "${a.name ?? a.id}" has no alternative text (descr)`);
      } else if (kind === `${W_NS} pStyle` && /^(Heading|Title)/i.test(attrIn(a, uriOf, W_NS, "val") ?? "")) stats.headings++;
    });
    if (isMain && root && root !== "document") report.error(`${name}: the root element is <${root}>, not <w:document>`);
    if (isMain && root === "document" && !body) report.error(`${name}: the document has no <w:body>`);
  }
  await pkg.readRest();
  if (mainPart && !has.has(mainPart)) report.error(`the main document ${mainPart} is missing`);
  else if (mainPart && pkg.contentTypeOf(mainPart) !== MAIN_TYPE) {
    report.error(`the main document ${mainPart} has the content type ${pkg.contentTypeOf(mainPart) ?? "(none)"}, not ${MAIN_TYPE}`);
  }
  if (mainPart && has.has(mainPart) && !report.errorCount && stats.paragraphs === 0 && stats.tables === 0) {
    report.warning("the document body is empty");
  }
}

// The command line as a function: its exit status, for a caller that runs
// the validator on many files in one process.
export const main = (argv) => runValidator(argv, {
  usage: "node validate.mjs FILE.docx [--json]",
  maxBytes: MAX_BYTES,
  validate: validateDocx,
  summary: (s, report) => `${s.paragraphs} paragraphs, ${s.tables} tables, ${s.images} images, ${s.headings} headings, ${report.warningCount} warning(s)`,
});

const runAsProgram = (() => {
  try { return realpathSync(process.argv[1]) === fileURLToPath(import.meta.url); } catch { return false; }
})();
if (runAsProgram) {
  process.exitCode = await main(process.argv.slice(2));
}
