#!/usr/bin/env node
// Checks a .docx package without Word:
//   node validate.mjs FILE.docx [--json]
// Exit status 0: no errors (warnings may remain); 1: errors found; 2: the file
// could not be read (damaged ZIP data, a part that fails its CRC-32 check,
// missing, not a regular file, larger than 200 MB, or with
// XML parts that expand past 200 MB each or 400 MB together, or all parts
// past 1024 MB) or the arguments are wrong; with --json, a report says so. Every XML part must be well-formed as readers require: only
// characters XML allows, every namespace prefix declared. Each problem names
// the part and what is wrong with it, e.g.
//   error: word/_rels/document.xml.rels: rId7 points to word/media/image1.png, which is not in the package
import { readFileSync, realpathSync, statSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { JSZip, PackageReader } from "./docx-engine.mjs";

const { UnreadablePackage, readPackage, relsOf, resolveTarget, scanXml, sourceOf } = PackageReader;

const MB = 1024 * 1024;
const MAX_BYTES = 200 * MB;
const W_NS = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
const WP_NS = "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing";
const REL_NS = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const OFFICE_DOC = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
const STRICT_OFFICE_DOC = "http://purl.oclc.org/ooxml/officeDocument/relationships/officeDocument";
// The content type of a Word document's main part, the only one python-docx opens.
const MAIN_TYPE = "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";

const localName = (name) => name.slice(name.indexOf(":") + 1);
// The value of the attribute `local` in namespace `uri`, whatever its prefix.
const attrIn = (attrs, uriOf, uri, local) => {
  for (const [k, v] of Object.entries(attrs)) if (k.includes(":") && localName(k) === local && uriOf(k) === uri) return v;
  return undefined;
};

// The report on one package: { errors, warnings, stats }. Throws
// UnreadablePackage when its parts expand past the limits.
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
  const { names, has, xml, contentTypeOf, overrides } = await readPackage(zip, errors);
  stats.parts = names.length;
  const parse = (name, onStart) => {
    if (xml[name] === undefined) return false; // not text; already reported
    const err = scanXml(xml[name], onStart);
    if (err) errors.push(`${name}: not well-formed XML, ${err}`);
    return !err;
  };
  for (const part of overrides.keys()) {
    if (!has.has(part)) warnings.push(`[Content_Types].xml names /${part}, which is not in the package`);
  }

  // Relationships: unique ids, internal targets that exist.
  const relIds = new Map();
  let mainPart = null;
  let strict = false;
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
      if (rels === "_rels/.rels" && a.Type === STRICT_OFFICE_DOC) strict = true;
    });
    relIds.set(sourceOf(rels), ids);
  }
  if (strict && !mainPart) {
    errors.push("_rels/.rels: the document is in Strict Open XML, which this skill does not support " +
                "(see references/existing-files.md)");
  } else if (has.has("_rels/.rels") && !mainPart) errors.push("_rels/.rels: no officeDocument relationship to the main document");

  // Every XML part is well-formed; story parts use only ids their .rels defines.
  for (const name of Object.keys(xml)) {
    if (name === "[Content_Types].xml" || name.endsWith(".rels")) continue;
    const ids = relIds.get(name) ?? new Set();
    let root = null;
    let body = false;
    const isMain = name === mainPart;
    parse(name, (el, a, depth, uriOf) => {
      for (const [k, v] of Object.entries(a)) {
        if (k.includes(":") && uriOf(k) === REL_NS && !ids.has(v)) {
          errors.push(`${name}: <${el}> refers to relationship ${v}, which ${relsOf(name)} does not define`);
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
        if (!a.descr) warnings.push(`${name}: image "${a.name ?? a.id}" has no alternative text (descr)`);
      } else if (kind === `${W_NS} pStyle` && /^(Heading|Title)/i.test(attrIn(a, uriOf, W_NS, "val") ?? "")) stats.headings++;
    });
    if (isMain && root && root !== "document") errors.push(`${name}: the root element is <${root}>, not <w:document>`);
    if (isMain && root === "document" && !body) errors.push(`${name}: the document has no <w:body>`);
  }
  if (mainPart && !has.has(mainPart)) errors.push(`the main document ${mainPart} is missing`);
  else if (mainPart && contentTypeOf(mainPart) !== MAIN_TYPE) {
    errors.push(`the main document ${mainPart} has the content type ${contentTypeOf(mainPart) ?? "(none)"}, not ${MAIN_TYPE}`);
  }
  if (mainPart && has.has(mainPart) && !errors.length && stats.paragraphs === 0 && stats.tables === 0) warnings.push("the document body is empty");
  return { errors, warnings, stats };
}

async function main(argv) {
  const file = argv.find((a) => !a.startsWith("--"));
  const json = argv.includes("--json");
  if (!file) {
    console.error("usage: node validate.mjs FILE.docx [--json]");
    return 2;
  }
  // Anything that stops the reading (the file, the ZIP data, a limit) is
  // "cannot read", status 2, and with --json also a report that says so.
  const unreadable = (why) => {
    console.error(`cannot read ${file}: ${why}`);
    if (json) console.log(JSON.stringify({ file, ok: false, unreadable: why }, null, 2));
    return 2;
  };
  let bytes;
  try {
    const st = statSync(file);
    if (!st.isFile()) throw new Error("not a regular file");
    if (st.size > MAX_BYTES) throw new Error(`larger than ${MAX_BYTES / 1024 / 1024} MB`);
    bytes = readFileSync(file);
  } catch (e) {
    return unreadable(e.message);
  }
  let report;
  try {
    report = await validateDocx(bytes);
  } catch (e) {
    return unreadable(e instanceof UnreadablePackage ? e.message : `${e.message ?? e}`);
  }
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
