#!/usr/bin/env node
// Checks a .pptx package and its slide geometry without PowerPoint:
//   node validate.mjs FILE.pptx [--json]
// Exit status 0: no errors (warnings may remain); 1: errors found; 2: the file
// could not be read (damaged ZIP data, a part that fails its CRC-32 check,
// missing, not a regular file, larger than 500 MB, or with
// XML parts that expand past 200 MB each or 400 MB together, or all parts
// past 1024 MB) or the arguments are wrong; with --json, a report says so.
// Errors are broken packages (missing parts, relationships to nothing,
// XML that readers refuse: malformed, holding characters XML does not allow,
// or using undeclared namespace prefixes; slides the presentation does not
// list) and shapes that leave the slide, tables whose rows need more room
// than the slide has included; warnings are
// likely layout faults: text that probably overflows its box, overlapping
// text boxes, pictures without alternative text, slides without notes.
import { readFileSync, realpathSync, statSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { JSZip, PackageReader } from "./pptx-engine.mjs";

const { UnreadablePackage, readPackage, relsOf, resolveTarget, scanXml, sourceOf } = PackageReader;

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

// Package-level checks shared by every OOXML part: content types,
// relationships, well-formedness, relationship ids used by each part.
async function checkPackage(zip, errors, warnings) {
  const { names, has, xml, contentTypeOf } = await readPackage(zip, errors);
  const parse = (name, onStart, onEnd) => {
    if (xml[name] === undefined) return false; // not text; already reported
    const err = scanXml(xml[name], onStart, onEnd);
    if (err) errors.push(`${name}: not well-formed XML, ${err}`);
    return !err;
  };
  // An override naming a part that is absent is harmless (the engine writes
  // one per slide master it might have used), so it is not reported.
  const rels = new Map(); // source part -> Map(id -> {type, target, external})
  let mainPart = null;
  if (!has.has("_rels/.rels")) errors.push("_rels/.rels is missing");
  for (const relsPart of names.filter((n) => n.endsWith(".rels"))) {
    const map = new Map();
    parse(relsPart, (el, a) => {
      if (el !== "Relationship") return;
      if (!a.Id || !a.Type || a.Target === undefined) return errors.push(`${relsPart}: a relationship lacks Id, Type or Target`);
      if (map.has(a.Id)) errors.push(`${relsPart}: the id ${a.Id} is used twice`);
      const external = a.TargetMode === "External";
      const target = external ? a.Target : resolveTarget(relsPart, a.Target);
      map.set(a.Id, { type: a.Type, target, external });
      if (!external && !has.has(target)) errors.push(`${relsPart}: ${a.Id} points to ${target}, which is not in the package`);
      if (relsPart === "_rels/.rels" && a.Type === OFFICE_DOC) mainPart = target;
    });
    rels.set(sourceOf(relsPart), map);
  }
  if (has.has("_rels/.rels") && !mainPart) errors.push("_rels/.rels: no officeDocument relationship to the main part");
  for (const name of Object.keys(xml)) {
    if (name === "[Content_Types].xml" || name.endsWith(".rels")) continue;
    const ids = rels.get(name) ?? new Map();
    parse(name, (el, a, depth, uriOf) => {
      for (const [k, v] of Object.entries(a)) {
        if (k.includes(":") && uriOf(k) === REL_NS && v && !ids.has(v)) {
          errors.push(`${name}: <${el}> refers to relationship ${v}, which ${relsOf(name)} does not define`);
        }
      }
    });
  }
  if (mainPart && has.has(mainPart) && !MAIN_TYPE.test(contentTypeOf(mainPart) ?? "")) {
    errors.push(`the presentation part ${mainPart} has the content type ${contentTypeOf(mainPart) ?? "(none)"}, not a presentation's`);
    mainPart = null;
  }
  return { has, xml, rels, mainPart };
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

// Rough height of a text body in EMU: the text's width in ems against the
// box width at the font size, 1.2 line spacing. Good enough to flag clear
// overflows.
function textHeight(paragraphs, widthEmu) {
  let height = 0;
  for (const p of paragraphs) {
    const size = (p.size || 18) * 12700; // points -> EMU
    const emsPerLine = Math.max(1, widthEmu / size);
    const lines = Math.max(1, Math.ceil(p.ems / emsPerLine));
    height += lines * size * 1.2;
  }
  return height;
}

// The least height a table's rows take: each row at least its own height
// and at least what its tallest cell needs for one line per paragraph or
// line break at the font size, plus the cell's top and bottom margins. Text
// that wraps only adds to this, so a table beyond it surely leaves the slide.
function tableHeight(table) {
  let height = 0;
  for (const row of table.rows) {
    let least = 0;
    for (const cell of row.cells) {
      if (cell.merged) continue;
      const text = cell.paragraphs.reduce((sum, p) => sum + p.lines * (p.size || 18) * 12700, 0);
      least = Math.max(least, cell.marT + cell.marB + text);
    }
    height += Math.max(row.h, least);
  }
  return height;
}

function checkSlide(name, xml, slideW, slideH, errors, warnings, stats) {
  // Shapes directly in the slide's shape tree (inside a group, coordinates
  // are the group's own and the group's frame is what is checked).
  let groupDepth = 0;
  let shape = null;
  let inText = false;
  let table = null; // the table of the current graphic frame, while inside it
  const shapes = [];
  const kinds = new Set(["p:sp", "p:pic", "p:graphicFrame", "p:cxnSp", "p:grpSp"]);
  scanXml(xml, (el, a) => {
    if (el === "p:grpSp") groupDepth++;
    const nested = groupDepth > 1 || (groupDepth === 1 && el !== "p:grpSp");
    if (nested) return;
    if (kinds.has(el)) {
      shape = { kind: el, name: "", id: "", paragraphs: [], text: false };
      shapes.push(shape);
    }
    if (!shape) return;
    if (table) {
      const row = table.rows[table.rows.length - 1];
      const cell = row?.cells[row.cells.length - 1];
      const para = cell?.paragraphs[cell.paragraphs.length - 1];
      const on = (v) => v === "1" || v === "true";
      if (el === "a:tr") table.rows.push({ h: Number(a.h) || 0, cells: [] });
      else if (el === "a:tc" && row) {
        row.cells.push({ merged: on(a.hMerge) || on(a.vMerge) || Number(a.rowSpan) > 1, paragraphs: [], marT: 45720, marB: 45720 });
      } else if (el === "a:tcPr" && cell) {
        if (Number(a.marT) >= 0) cell.marT = Number(a.marT);
        if (Number(a.marB) >= 0) cell.marB = Number(a.marB);
      } else if (el === "a:p" && cell) cell.paragraphs.push({ lines: 1, size: 0 });
      else if (el === "a:br" && para) para.lines++;
      else if ((el === "a:rPr" || el === "a:endParaRPr") && a.sz && para) para.size = Math.max(para.size, Number(a.sz) / 100);
      return;
    }
    if (el === "p:cNvPr" && !shape.id) {
      shape.name = a.name ?? "";
      shape.id = a.id ?? "";
      if (shape.kind === "p:pic" && !(a.descr ?? "").trim()) warnings.push(`${name}: picture "${shape.name}" has no alternative text (descr)`);
      else if (shape.kind === "p:pic" && /^[^\s]+\.(png|jpe?g|gif|bmp|svg|webp|tiff?)$/i.test(a.descr)) {
        warnings.push(`${name}: picture "${shape.name}" has only its file name as alternative text`);
      }
    }
    if (el === "a:off" && shape.x === undefined) { shape.x = Number(a.x); shape.y = Number(a.y); }
    if (el === "a:ext" && shape.cx === undefined && shape.x !== undefined) { shape.cx = Number(a.cx); shape.cy = Number(a.cy); }
    if (el === "p:txBody") shape.text = true;
    if (el === "a:p") shape.paragraphs.push({ ems: 0, size: 0 });
    if (el === "a:t") inText = true;
    if ((el === "a:rPr" || el === "a:endParaRPr") && a.sz && shape.paragraphs.length) {
      const p = shape.paragraphs[shape.paragraphs.length - 1];
      p.size = Math.max(p.size, Number(a.sz) / 100);
    }
    if (el === "a:tbl") {
      stats.tables++;
      table = shape.table = { rows: [] };
    }
    if (el === "c:chart") stats.charts++;
    if (el === "p:pic") stats.pictures++;
  }, (el) => {
    if (el === "a:t") inText = false;
    if (el === "a:tbl") table = null;
    if (el === "p:grpSp") groupDepth--;
    if (shape && el === shape.kind && groupDepth === 0) shape = null;
  }, (text) => {
    if (inText && shape && !table && shape.paragraphs.length) shape.paragraphs[shape.paragraphs.length - 1].ems += textEms(text);
  });
  for (const s of shapes) {
    if (s.x === undefined || s.cx === undefined) continue; // placeholder: position from the layout
    const label = `shape "${s.name}" (id ${s.id})`;
    if ([s.x, s.y, s.cx, s.cy].some((v) => !Number.isFinite(v))) {
      errors.push(`${name}: ${label} has a position or size that is not a number`);
      continue;
    }
    if (s.x < -TOLERANCE || s.y < -TOLERANCE) {
      errors.push(`${name}: ${label} starts off the slide at (${inches(s.x)} in, ${inches(s.y)} in)`);
    }
    if (s.x + s.cx > slideW + TOLERANCE) {
      errors.push(`${name}: ${label} runs off the slide: its right edge is at ${inches(s.x + s.cx)} in, the slide is ${inches(slideW)} in wide`);
    }
    if (s.y + s.cy > slideH + TOLERANCE) {
      errors.push(`${name}: ${label} runs off the slide: its bottom edge is at ${inches(s.y + s.cy)} in, the slide is ${inches(slideH)} in high`);
    } else if (s.table && s.y + tableHeight(s.table) > slideH + TOLERANCE) {
      const need = tableHeight(s.table);
      errors.push(`${name}: ${label} runs off the slide: its ${s.table.rows.length} rows need at least ${inches(need)} in, ` +
                  `so its bottom edge is at ${inches(s.y + need)} in, the slide is ${inches(slideH)} in high`);
    }
    if (s.kind !== "p:cxnSp" && (s.cx <= 0 || s.cy <= 0)) warnings.push(`${name}: ${label} has no area`);
    if (s.text && s.cy > 0) {
      const need = textHeight(s.paragraphs.filter((p) => p.ems > 0), s.cx);
      if (need > s.cy * 1.15 && need - s.cy > 12700 * 6) {
        warnings.push(`${name}: text of ${label} probably overflows: about ${inches(need)} in of text in a ${inches(s.cy)} in box`);
      }
    }
  }
  const boxes = shapes.filter((s) => s.text && s.cx > 0 && s.cy > 0 && s.paragraphs.some((p) => p.ems > 0));
  for (let i = 0; i < boxes.length; i++) {
    for (let j = i + 1; j < boxes.length; j++) {
      const a = boxes[i];
      const b = boxes[j];
      const w = Math.min(a.x + a.cx, b.x + b.cx) - Math.max(a.x, b.x);
      const h = Math.min(a.y + a.cy, b.y + b.cy) - Math.max(a.y, b.y);
      if (w > 0 && h > 0 && w * h > 0.2 * Math.min(a.cx * a.cy, b.cx * b.cy)) {
        warnings.push(`${name}: text boxes "${a.name}" and "${b.name}" overlap`);
      }
    }
  }
}

// Speaker notes count when the notes page's body placeholder holds text (the
// engine writes an empty notes page for every slide).
function hasNotesText(xml) {
  for (const shape of xml.split(/<p:sp>/).slice(1)) {
    if (/<p:ph [^>]*type="body"/.test(shape) && /<a:t>[^<]*\S[^<]*<\/a:t>/.test(shape)) return true;
  }
  return false;
}

export async function validatePptx(bytes) {
  const errors = [];
  const warnings = [];
  const stats = { slides: 0, notes: 0, charts: 0, tables: 0, pictures: 0, width_in: 0, height_in: 0 };
  let zip;
  try {
    zip = await JSZip.loadAsync(bytes);
  } catch (e) {
    return { errors: [`not a ZIP package (${e.message})`], warnings, stats };
  }
  const { has, xml, rels, mainPart } = await checkPackage(zip, errors, warnings);
  if (!mainPart || !has.has(mainPart) || xml[mainPart] === undefined) {
    if (mainPart && !has.has(mainPart)) errors.push(`the presentation part ${mainPart} is missing`);
    return { errors, warnings, stats };
  }
  let slideW = 0;
  let slideH = 0;
  const slideIds = [];
  const err = scanXml(xml[mainPart], (el, a) => {
    if (el === "p:sldSz") { slideW = Number(a.cx); slideH = Number(a.cy); }
    if (el === "p:sldId") slideIds.push(a["r:id"]);
  });
  if (err) return { errors, warnings, stats };
  if (!(slideW > 0 && slideH > 0)) {
    errors.push(`${mainPart}: no slide size (<p:sldSz cx=".." cy="..">)`);
    return { errors, warnings, stats };
  }
  stats.width_in = Number(inches(slideW));
  stats.height_in = Number(inches(slideH));
  const presRels = rels.get(mainPart) ?? new Map();
  const listed = new Set();
  for (const id of slideIds) {
    const rel = presRels.get(id);
    if (!rel) continue; // reported by the package check
    listed.add(rel.target);
    stats.slides++;
    if (!xml[rel.target]) continue;
    checkSlide(rel.target, xml[rel.target], slideW, slideH, errors, warnings, stats);
    const slideRels = rels.get(rel.target) ?? new Map();
    const types = [...slideRels.values()].map((r) => r.type.replace(/^.*\//, ""));
    if (!types.includes("slideLayout")) errors.push(`${rel.target}: no slide layout relationship`);
    const notes = [...slideRels.values()].find((r) => r.type.endsWith("/notesSlide"));
    if (notes && hasNotesText(xml[notes.target] ?? "")) stats.notes++;
  }
  for (const name of has) {
    if (/^ppt\/slides\/slide\d+\.xml$/.test(name) && !listed.has(name)) {
      errors.push(`${name} is in the package but ${mainPart} does not list it`);
    }
  }
  if (stats.slides === 0) errors.push(`${mainPart}: the presentation has no slides`);
  else if (stats.notes < stats.slides) warnings.push(`${stats.slides - stats.notes} of ${stats.slides} slides have no speaker notes`);
  return { errors, warnings, stats };
}

async function main(argv) {
  const file = argv.find((a) => !a.startsWith("--"));
  const json = argv.includes("--json");
  if (!file) {
    console.error("usage: node validate.mjs FILE.pptx [--json]");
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
    report = await validatePptx(bytes);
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
      : `OK: ${file}: ${s.slides} slides (${s.width_in} x ${s.height_in} in), ${s.charts} charts, ${s.tables} tables, ${s.pictures} pictures, ${s.notes} with notes, ${report.warnings.length} warning(s)`);
  }
  return report.errors.length ? 1 : 0;
}

const runAsProgram = (() => {
  try { return realpathSync(process.argv[1]) === fileURLToPath(import.meta.url); } catch { return false; }
})();
if (runAsProgram) {
  process.exitCode = await main(process.argv.slice(2));
}
