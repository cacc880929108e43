#!/usr/bin/env node
// Checks a .pptx package and its slide geometry without PowerPoint:
//   node validate.mjs FILE.pptx [--json]
// Exit status 0: no errors (warnings may remain); 1: errors found; 2: the file
// could not be read, or the arguments are wrong; with --json, a report says
// so. It cannot be read when it is missing, not a regular file, larger than
// 500 MB, with XML parts that expand past 200 MB each or 400 MB together, all
// parts past 1024 MB, more than 50,000 entries, or more than 1,000,000
// relationships, or damaged: cut short, an encrypted entry, a compression
// other than deflate, an entry whose data does not inflate, fails its CRC-32
// check, overlaps another entry (as in a zip bomb, or listed twice at one
// local header) or whose local header names another entry, a stored entry
// whose two sizes disagree, an extra field that runs past its block, or an
// entry name holding a NUL byte. The package is read as it streams, every
// entry once, its content types and relationships by their namespace; the
// first 1,000 errors and warnings are shown, and all counted.
// Errors are broken packages (missing parts, relationships to nothing,
// XML that readers refuse: malformed, holding characters XML does not allow,
// or using undeclared namespace prefixes; slides the presentation does not
// list) and shapes that leave the slide, tables whose rows need more room
// than the slide has included; warnings are
// likely layout faults: text that probably overflows its box, overlapping
// text boxes (among a slide's first 1,000), pictures without alternative
// text, slides without notes.
import { realpathSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { PackageReader } from "./pptx-engine.mjs";

const { checkPackage, relsOf, resolveTarget, runValidator, sourceOf } = PackageReader;

const MB = 1024 * 1024;
const MAX_BYTES = 500 * MB;
const REL_NS = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const OFFICE_DOC = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
// The content types of a presentation's main part: a deck, a show or a
// template, with or without macros.
const MAIN_TYPE = /^application\/vnd\.(openxmlformats-officedocument\.presentationml\.(presentation|slideshow|template)|ms-powerpoint\.(presentation|slideshow|template)\.macroEnabled)\.main\+xml$/;
const EMU_PER_INCH = 914400;
const TOLERANCE = 12700; // one point: rounding in authoring tools
const inches = (emu) => (emu / EMU_PER_INCH).toFixed(2);
// Text boxes of one slide that are compared for overlaps, each with each.
const MAX_COMPARED_BOXES = 1000;

// Package-level checks shared by every OOXML part: content types,
// relationships. Gives the relationships of every part (source part ->
// Map(id -> {type, target, external})) and the main part (null when there
// is none that is a presentation).
async function checkRelationships(pkg, report) {
  const { names, has } = pkg;
  // An override naming a part that is absent is harmless (the engine writes
  // one per slide master it might have used), so it is not reported.
  const rels = new Map();
  const mainParts = [];
  if (!has.has("_rels/.rels")) report.error("_rels/.rels is missing");
  for (const relsPart of names.filter((n) => n.endsWith(".rels"))) {
    const list = await pkg.readRelationships(relsPart);
    if (!list) continue;
    const map = new Map();
    for (const r of list) {
      if (!r.id || !r.type || r.target === undefined) {
        report.error(`${relsPart}: a relationship lacks Id, Type or Target`);
        continue;
      }
      if (map.has(r.id)) report.error(`${relsPart}: the id ${r.id} is used twice`);
      const target = r.external ? r.target : resolveTarget(relsPart, r.target);
      map.set(r.id, { type: r.type, target, external: r.external });
      if (!r.external && !has.has(target)) report.error(`${relsPart}: ${r.id} points to ${target}, which is not in the package`);
      if (relsPart === "_rels/.rels" && r.type === OFFICE_DOC) mainParts.push(target);
    }
    rels.set(sourceOf(relsPart), map);
  }
  let mainPart = mainParts[0] ?? null;
  if (mainParts.length > 1) {
    report.error(`_rels/.rels: ${mainParts.length} officeDocument relationships; readers open one of them, which one is undefined`);
  }
  if (has.has("_rels/.rels") && !mainPart) report.error("_rels/.rels: no officeDocument relationship to the main part");
  if (mainPart && has.has(mainPart) && !MAIN_TYPE.test(pkg.contentTypeOf(mainPart) ?? "")) {
    report.error(`the presentation part ${mainPart} has the content type ${pkg.contentTypeOf(mainPart) ?? "(none)"}, not a presentation's`);
    mainPart = null;
  }
  if (mainPart && !has.has(mainPart)) {
    report.error(`the presentation part ${mainPart} is missing`);
    mainPart = null;
  }
  return { rels, mainPart };
}

// Handlers that report every attribute in the relationships namespace whose
// id the part's relationships do not define.
function relationshipRefs(name, ids, report) {
  return (el, a, depth, uriOf) => {
    for (const k in a) {
      if (k.includes(":") && uriOf(k) === REL_NS && a[k] && !ids.has(a[k])) {
        report.error(`${name}: <${el}> refers to relationship ${a[k]}, which ${relsOf(name)} does not define`);
      }
    }
  };
}

// Full-width characters (Hangul, kana, CJK ideographs, full-width forms) are
// about one em wide; other letters average about 0.55 em.
const FULL_WIDTH = /[\u1100-\u115F\u2E80-\u303E\u3040-\u33FF\u3400-\u4DBF\u4E00-\u9FFF\uA960-\uA97F\uAC00-\uD7FF\uF900-\uFAFF\uFE30-\uFE4F\uFF00-\uFF60\uFFE0-\uFFE6\u{20000}-\u{3FFFD}]/gu;
function textEms(text) {
  let chars = 0;
  for (const _ of text) chars++;
  const full = text.match(FULL_WIDTH)?.length ?? 0;
  return full + 0.55 * (chars - full);
}

// Rough height in EMU of one paragraph of a text body: the text's width in
// ems against the box width at the font size, 1.2 line spacing. Good enough
// to flag clear overflows.
function paragraphHeight(p, widthEmu) {
  const size = (p.size || 18) * 12700; // points -> EMU
  const emsPerLine = Math.max(1, widthEmu / size);
  const lines = Math.max(1, Math.ceil(p.ems / emsPerLine));
  return lines * size * 1.2;
}

// The handlers that check one slide as it is read, and finish() that
// reports what needs the whole slide. Shapes directly in the slide's shape
// tree are checked (inside a group, coordinates are the group's own and the
// group's frame is what is checked), each when it ends; only the frames of
// text boxes are kept, to find overlaps.
function slideChecker(name, slideW, slideH, report, stats) {
  let groupDepth = 0;
  let shape = null;
  let inText = false;
  let table = null; // the table of the current graphic frame, while inside it
  const boxes = [];
  let uncompared = 0;
  const kinds = new Set(["p:sp", "p:pic", "p:graphicFrame", "p:cxnSp", "p:grpSp"]);
  const on = (v) => v === "1" || v === "true";

  // A paragraph ends: its height counts when the box's width is known (the
  // frame comes before the text in a shape).
  const endParagraph = () => {
    const p = shape?.paragraph;
    if (!p) return;
    shape.paragraph = null;
    if (p.ems > 0) {
      shape.hasText = true;
      if (shape.cx > 0) shape.need += paragraphHeight(p, shape.cx);
    }
  };
  // A table cell ends: the least height of its row is at least what its
  // paragraphs need, one line each plus their breaks, and its margins.
  const endCell = () => {
    const cell = table.cell;
    if (!cell) return;
    table.cell = null;
    if (cell.paragraph) cell.text += cell.paragraph.lines * (cell.paragraph.size || 18) * 12700;
    if (!cell.merged && table.row) table.row.least = Math.max(table.row.least, cell.marT + cell.marB + cell.text);
  };
  const endRow = () => {
    endCell();
    const row = table.row;
    if (!row) return;
    table.row = null;
    table.rows++;
    table.height += Math.max(row.h, row.least);
  };

  const checkShape = (s) => {
    if (s.x === undefined || s.cx === undefined) return; // placeholder: position from the layout
    const label = `shape "${s.name}" (id ${s.id})`;
    if ([s.x, s.y, s.cx, s.cy].some((v) => !Number.isFinite(v))) {
      report.error(`${name}: ${label} has a position or size that is not a number`);
      return;
    }
    if (s.x < -TOLERANCE || s.y < -TOLERANCE) {
      report.error(`${name}: ${label} starts off the slide at (${inches(s.x)} in, ${inches(s.y)} in)`);
    }
    if (s.x + s.cx > slideW + TOLERANCE) {
      report.error(`${name}: ${label} runs off the slide: its right edge is at ${inches(s.x + s.cx)} in, the slide is ${inches(slideW)} in wide`);
    }
    if (s.y + s.cy > slideH + TOLERANCE) {
      report.error(`${name}: ${label} runs off the slide: its bottom edge is at ${inches(s.y + s.cy)} in, the slide is ${inches(slideH)} in high`);
    } else if (s.table && s.y + s.table.height > slideH + TOLERANCE) {
      const need = s.table.height;
      report.error(`${name}: ${label} runs off the slide: its ${s.table.rows} rows need at least ${inches(need)} in, ` +
                   `so its bottom edge is at ${inches(s.y + need)} in, the slide is ${inches(slideH)} in high`);
    }
    if (s.kind !== "p:cxnSp" && (s.cx <= 0 || s.cy <= 0)) report.warning(`${name}: ${label} has no area`);
    if (s.text && s.cy > 0 && s.need > s.cy * 1.15 && s.need - s.cy > 12700 * 6) {
      report.warning(`${name}: text of ${label} probably overflows: about ${inches(s.need)} in of text in a ${inches(s.cy)} in box`);
    }
    if (s.text && s.cx > 0 && s.cy > 0 && s.hasText) {
      if (boxes.length < MAX_COMPARED_BOXES) boxes.push({ name: s.name, x: s.x, y: s.y, cx: s.cx, cy: s.cy });
      else uncompared++;
    }
  };

  const onStart = (el, a) => {
    if (el === "p:grpSp") groupDepth++;
    const nested = groupDepth > 1 || (groupDepth === 1 && el !== "p:grpSp");
    if (nested) return;
    if (kinds.has(el)) {
      shape = { kind: el, name: "", id: "", text: false, hasText: false, need: 0, paragraph: null, table: null };
    }
    if (!shape) return;
    if (table) {
      if (el === "a:tr") {
        endRow();
        table.row = { h: Number(a.h) || 0, least: 0 };
      } else if (el === "a:tc" && table.row) {
        endCell();
        table.cell = { merged: on(a.hMerge) || on(a.vMerge) || Number(a.rowSpan) > 1, text: 0, paragraph: null, marT: 45720, marB: 45720 };
      } else if (el === "a:tcPr" && table.cell) {
        if (Number(a.marT) >= 0) table.cell.marT = Number(a.marT);
        if (Number(a.marB) >= 0) table.cell.marB = Number(a.marB);
      } else if (el === "a:p" && table.cell) {
        const cell = table.cell;
        if (cell.paragraph) cell.text += cell.paragraph.lines * (cell.paragraph.size || 18) * 12700;
        cell.paragraph = { lines: 1, size: 0 };
      } else if (el === "a:br" && table.cell?.paragraph) table.cell.paragraph.lines++;
      else if ((el === "a:rPr" || el === "a:endParaRPr") && a.sz && table.cell?.paragraph) {
        table.cell.paragraph.size = Math.max(table.cell.paragraph.size, Number(a.sz) / 100);
      }
      return;
    }
    if (el === "p:cNvPr" && !shape.id) {
      shape.name = a.name ?? "";
      shape.id = a.id ?? "";
      if (shape.kind === "p:pic" && !(a.descr ?? "").trim()) report.warning(`${name}: picture "${shape.name}" has no alternative text (descr)`);
      else if (shape.kind === "p:pic" && /^[^\s]+\.(png|jpe?g|gif|bmp|svg|webp|tiff?)$/i.test(a.descr)) {
        report.warning(`${name}: picture "${shape.name}" has only its file name as alternative text`);
      }
    }
    if (el === "a:off" && shape.x === undefined) { shape.x = Number(a.x); shape.y = Number(a.y); }
    if (el === "a:ext" && shape.cx === undefined && shape.x !== undefined) { shape.cx = Number(a.cx); shape.cy = Number(a.cy); }
    if (el === "p:txBody") shape.text = true;
    if (el === "a:p") {
      endParagraph();
      shape.paragraph = { ems: 0, size: 0 };
    }
    if (el === "a:t") inText = true;
    if ((el === "a:rPr" || el === "a:endParaRPr") && a.sz && shape.paragraph) {
      shape.paragraph.size = Math.max(shape.paragraph.size, Number(a.sz) / 100);
    }
    if (el === "a:tbl") {
      stats.tables++;
      table = shape.table = { rows: 0, height: 0, row: null, cell: null };
    }
    if (el === "c:chart") stats.charts++;
    if (el === "p:pic") stats.pictures++;
  };
  const onEnd = (el) => {
    if (el === "a:t") inText = false;
    if (table && el === "a:tc") endCell();
    if (table && el === "a:tr") endRow();
    if (el === "a:tbl" && table) {
      endRow();
      table = null;
    }
    if (el === "a:p" && shape && !table) endParagraph();
    if (el === "p:grpSp") groupDepth--;
    if (shape && el === shape.kind && groupDepth === 0) {
      endParagraph();
      checkShape(shape);
      shape = null;
    }
  };
  const onText = (text) => {
    if (inText && shape?.paragraph && !table) shape.paragraph.ems += textEms(text);
  };
  const finish = () => {
    for (let i = 0; i < boxes.length; i++) {
      for (let j = i + 1; j < boxes.length; j++) {
        const a = boxes[i];
        const b = boxes[j];
        const w = Math.min(a.x + a.cx, b.x + b.cx) - Math.max(a.x, b.x);
        const h = Math.min(a.y + a.cy, b.y + b.cy) - Math.max(a.y, b.y);
        if (w > 0 && h > 0 && w * h > 0.2 * Math.min(a.cx * a.cy, b.cx * b.cy)) {
          report.warning(`${name}: text boxes "${a.name}" and "${b.name}" overlap`);
        }
      }
    }
    if (uncompared) {
      report.warning(`${name}: ${boxes.length + uncompared} text boxes; overlaps are checked among the first ${MAX_COMPARED_BOXES} only`);
    }
  };
  return { onStart, onEnd, onText, finish };
}

// Whether a notes page has speaker notes: text in its body placeholder (the
// engine writes an empty notes page for every slide). Handlers, and has()
// once the part is read.
function notesTextFinder() {
  let shape = null;
  let inText = false;
  let found = false;
  return {
    onStart(el, a) {
      if (el === "p:sp" && !shape) shape = { body: false, text: false, depth: 0 };
      if (!shape) return;
      if (el === "p:sp") shape.depth++;
      if (el === "p:ph" && a.type === "body") shape.body = true;
      if (el === "a:t") inText = true;
    },
    onEnd(el) {
      if (el === "a:t") inText = false;
      if (shape && el === "p:sp" && --shape.depth === 0) {
        if (shape.body && shape.text) found = true;
        shape = null;
      }
    },
    onText(text) {
      if (inText && shape && /\S/.test(text)) shape.text = true;
    },
    has: () => found,
  };
}

// Calls each of `handlers` ({onStart, onEnd, onText}, any may be missing).
function allOf(...handlers) {
  const list = handlers.filter(Boolean);
  return [
    (...args) => { for (const h of list) h.onStart?.(...args); },
    (...args) => { for (const h of list) h.onEnd?.(...args); },
    (...args) => { for (const h of list) h.onText?.(...args); },
  ];
}

// The report on the package at `path`: { report, stats }. Throws
// UnreadablePackage when it cannot be read.
export function validatePptx(path) {
  return checkPackage(path, { slides: 0, notes: 0, charts: 0, tables: 0, pictures: 0, width_in: 0, height_in: 0 }, checkPresentation);
}

async function checkPresentation(pkg, report, stats) {
  const { rels, mainPart } = await checkRelationships(pkg, report);
  const refs = (name) => ({ onStart: relationshipRefs(name, rels.get(name) ?? new Map(), report) });
  let slideW = 0;
  let slideH = 0;
  const slideIds = [];
  let mainRead = false;
  if (mainPart && pkg.isXml(mainPart)) {
    mainRead = await pkg.readXml(mainPart, ...allOf(refs(mainPart), {
      onStart(el, a) {
        if (el === "p:sldSz") { slideW = Number(a.cx); slideH = Number(a.cy); }
        if (el === "p:sldId") slideIds.push(a["r:id"]);
      },
    }));
  }
  const sized = mainRead && slideW > 0 && slideH > 0;
  if (mainRead && !sized) report.error(`${mainPart}: no slide size (<p:sldSz cx=".." cy="..">)`);

  // The slides the presentation lists, and their notes pages.
  const listed = new Set();
  const notesOf = new Map();
  if (sized) {
    stats.width_in = Number(inches(slideW));
    stats.height_in = Number(inches(slideH));
    const presRels = rels.get(mainPart) ?? new Map();
    for (const id of slideIds) {
      const rel = presRels.get(id);
      if (!rel) continue; // reported with the part's references
      listed.add(rel.target);
      stats.slides++;
    }
    for (const slide of listed) {
      const notes = [...(rels.get(slide) ?? new Map()).values()].find((r) => r.type.endsWith("/notesSlide"));
      if (notes) notesOf.set(slide, notes.target);
    }
  }
  const notesParts = new Set(notesOf.values());
  const notesText = new Map();
  for (const name of pkg.names) {
    if (name === "[Content_Types].xml" || name.endsWith(".rels") || name === mainPart || !pkg.isParsedXml(name)) continue;
    const slide = listed.has(name) ? slideChecker(name, slideW, slideH, report, stats) : null;
    const notes = notesParts.has(name) ? notesTextFinder() : null;
    const ok = await pkg.readXml(name, ...allOf(refs(name), slide, notes));
    if (ok) slide?.finish();
    if (notes) notesText.set(name, notes.has());
  }
  await pkg.readRest();
  if (!sized) return;

  for (const slide of listed) {
    if (!pkg.has.has(slide)) continue;
    const types = [...(rels.get(slide) ?? new Map()).values()].map((r) => r.type.replace(/^.*\//, ""));
    if (!types.includes("slideLayout")) report.error(`${slide}: no slide layout relationship`);
    if (notesText.get(notesOf.get(slide))) stats.notes++;
  }
  for (const name of pkg.names) {
    if (/^ppt\/slides\/slide\d+\.xml$/.test(name) && !listed.has(name)) {
      report.error(`${name} is in the package but ${mainPart} does not list it`);
    }
  }
  if (stats.slides === 0) report.error(`${mainPart}: the presentation has no slides`);
  else if (stats.notes < stats.slides) report.warning(`${stats.slides - stats.notes} of ${stats.slides} slides have no speaker notes`);
}

// The command line as a function: its exit status, for a caller that runs
// the validator on many files in one process.
export const main = (argv) => runValidator(argv, {
  usage: "node validate.mjs FILE.pptx [--json]",
  maxBytes: MAX_BYTES,
  validate: validatePptx,
  summary: (s, report) => `${s.slides} slides (${s.width_in} x ${s.height_in} in), ${s.charts} charts, ${s.tables} tables, ` +
    `${s.pictures} pictures, ${s.notes} with notes, ${report.warningCount} warning(s)`,
});

const runAsProgram = (() => {
  try { return realpathSync(process.argv[1]) === fileURLToPath(import.meta.url); } catch { return false; }
})();
if (runAsProgram) {
  process.exitCode = await main(process.argv.slice(2));
}
