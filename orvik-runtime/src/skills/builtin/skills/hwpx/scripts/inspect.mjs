#!/usr/bin/env node
// Shows what an HWPX document holds, so that a form can be filled without
// guessing:
//   node inspect.mjs FILE.hwpx [--json] [--max-chars N]
//   node inspect.mjs --engine
// Prints each section's paragraphs (P numbers), every table with its cells
// (T1R2C3: table, row, column, counted from 1 across the document), the
// click-here fields, and the fill keys that author-fill.mjs accepts for this
// document: field:NAME, cell:LABEL for label cells with an empty neighbour,
// and placeholder texts such as {{name}}, ○○○ or ____.
// --engine reports whether the HWP engine for binary .hwp files is installed.
// Exit status 0, or 2 when the file cannot be read as HWPX.
import { HwpxError, fieldsOf, findAll, innerText, loadEngine, locateEngine, normalizeLabel, openHwpx, paragraphTexts, parseXml, readPackageFile, tablesOf } from "./hwpx-lib.mjs";

const PLACEHOLDER = /\{\{[^{}]{1,40}\}\}|\[[^\[\]]{1,20}\]|[○◯●□]{2,}|_{3,}|＿{2,}/g;

export function describe(bytes, maxChars = 80) {
  const pkg = openHwpx(bytes);
  const out = { sections: [], tables: [], fields: [], keys: [] };
  const placeholders = new Map();
  let tableNo = 0;
  let paraNo = 0;
  for (const name of pkg.sections()) {
    const xml = pkg.text(name);
    const doc = parseXml(xml);
    const section = { part: name, paragraphs: [] };
    for (const p of doc.root.children.filter((c) => c.name === "hp:p")) {
      const text = paragraphTexts(p).map((t) => innerText(xml, t)).join("");
      const hasTable = findAll(p, "hp:tbl").length > 0;
      paraNo++;
      if (text.trim() || hasTable) section.paragraphs.push({ n: paraNo, text: text.slice(0, maxChars), table: hasTable });
    }
    for (const p of findAll(doc.root, "hp:p")) {
      const text = paragraphTexts(p).map((t) => innerText(xml, t)).join("");
      for (const m of text.matchAll(PLACEHOLDER)) placeholders.set(m[0], (placeholders.get(m[0]) ?? 0) + 1);
    }
    for (const t of tablesOf(xml, doc)) {
      tableNo++;
      const cells = t.cells.map((c) => ({ address: `T${tableNo}R${c.row + 1}C${c.col + 1}`, text: c.text.slice(0, maxChars), rowSpan: c.rowSpan, colSpan: c.colSpan }));
      out.tables.push({ n: tableNo, part: name, rows: t.rows, cols: t.cols, cells });
      for (const c of t.cells) {
        const label = normalizeLabel(c.text);
        if (!label || label.length > 20) continue;
        const right = t.cells.find((x) => x.row === c.row && x.col === c.col + c.colSpan);
        const below = t.cells.find((x) => x.col === c.col && x.row === c.row + c.rowSpan);
        if (right && !right.text.trim()) out.keys.push({ key: `cell:${c.text.trim().replace(/[\s:：]+$/, "")}`, target: `T${tableNo}R${right.row + 1}C${right.col + 1}` });
        else if (below && !below.text.trim() && !(right && right.text.trim() === "")) out.keys.push({ key: `cell:${c.text.trim().replace(/[\s:：]+$/, "")}@below`, target: `T${tableNo}R${below.row + 1}C${below.col + 1}` });
      }
    }
    for (const f of fieldsOf(xml, doc)) {
      out.fields.push({ name: f.name, type: f.type, value: f.value });
      if (f.name) out.keys.push({ key: `field:${f.name}`, target: f.value ? `now "${f.value}"` : "empty" });
    }
    out.sections.push(section);
  }
  for (const [text, n] of placeholders) out.keys.push({ key: text, target: `${n} place${n > 1 ? "s" : ""}` });
  return out;
}

function print(file, d) {
  const paragraphs = d.sections.reduce((n, s) => n + s.paragraphs.length, 0);
  console.log(`${file}: ${d.sections.length} section(s), ${paragraphs} paragraphs with text, ${d.tables.length} tables, ${d.fields.length} fields`);
  for (const s of d.sections) {
    console.log(`\n== ${s.part}`);
    for (const p of s.paragraphs) console.log(`P${p.n}${p.table ? " [table]" : ""} ${p.text}`);
  }
  for (const t of d.tables) {
    console.log(`\n== T${t.n}: ${t.rows} rows x ${t.cols} columns (${t.part})`);
    for (const c of t.cells) {
      const span = c.rowSpan > 1 || c.colSpan > 1 ? ` (spans ${c.rowSpan}x${c.colSpan})` : "";
      console.log(`  ${c.address}${span}: ${c.text ? JSON.stringify(c.text) : "(empty)"}`);
    }
  }
  if (d.fields.length) {
    console.log("\n== Fields");
    for (const f of d.fields) console.log(`  ${f.name || "(no name)"} [${f.type}]: ${f.value ? JSON.stringify(f.value) : "(empty)"}`);
  }
  console.log("\n== Fill keys for author-fill.mjs");
  if (!d.keys.length) console.log("  (none found: use cell:T<n>R<r>C<c> addresses from the tables above)");
  for (const k of d.keys) console.log(`  ${JSON.stringify(k.key)} -> ${k.target}`);
}

async function engineReport() {
  try {
    const script = locateEngine();
    const engine = await loadEngine();
    console.log(`HWP engine: ${script}`);
    console.log(`exports: ${Object.keys(engine).sort().join(", ") || "(none)"}`);
    return 0;
  } catch (e) {
    console.log(`HWP engine: not available (${e.message})`);
    return 1;
  }
}

const argv = process.argv.slice(2);
if (argv.includes("--engine")) {
  process.exitCode = await engineReport();
} else {
  const file = argv.find((a, i) => !a.startsWith("--") && argv[i - 1] !== "--max-chars");
  const at = argv.indexOf("--max-chars");
  const maxChars = at >= 0 ? Math.max(10, Number(argv[at + 1]) || 80) : 80;
  if (!file) {
    console.error("usage: node inspect.mjs FILE.hwpx [--json] [--max-chars N] | --engine");
    process.exit(2);
  }
  try {
    const d = describe(readPackageFile(file), maxChars);
    if (argv.includes("--json")) console.log(JSON.stringify({ file, ...d }, null, 2));
    else print(file, d);
  } catch (e) {
    if (!(e instanceof HwpxError)) throw e;
    console.error(e.message);
    process.exitCode = 2;
  }
}
