#!/usr/bin/env node
// Writes HWPX documents: a new one from a JSON outline, or a filled copy of a
// form that keeps the form's layout.
//   node author-fill.mjs author SPEC.json -o OUT.hwpx [--base BASE.hwpx] [--force]
//   node author-fill.mjs fill FORM.hwpx VALUES.json -o OUT.hwpx [--allow-missing] [--force]
// VALUES.json maps fill keys to texts:
//   "field:NAME"       the click-here field (누름틀) named NAME
//   "cell:LABEL"       the table cell right of the cell reading LABEL (blanks and colons ignored)
//   "cell:LABEL@below" the cell below it
//   "cell:T1R2C3"      table 1, row 2, column 3 of the document (as inspect.mjs numbers them)
//   any other key      that literal text wherever it appears ({{date}}, ○○○, ...)
// Only the text of the matched places changes; every other part is copied
// byte for byte. Characters that XML does not allow are taken out of every
// text given (a vertical tab or form feed, as pasted from a PDF, becomes a
// blank; others such as NUL are dropped), with a warning line naming the key
// or block. Exit status 0 on success, 1 when a key matches nothing (the
// output is then not written) or the result fails the package check, 2 for
// unusable arguments or input.
import { existsSync, readFileSync, realpathSync, writeFileSync } from "node:fs";
import { resolve } from "node:path";
import {
  HwpxError, HwpxUnreadable, Unreadable, buildHwpx, checkHwpxFile, cleanXmlText, escapeXml, fieldsOf, find, findAll, innerText, normalizeLabel, openHwpx,
  paragraphTexts, parseXml, readPackageFile, savePackage, splice, tablesOf,
} from "./hwpx-lib.mjs";

const USAGE = "usage: node author-fill.mjs author SPEC.json -o OUT.hwpx [--base BASE.hwpx] [--force]\n" +
  "       node author-fill.mjs fill FORM.hwpx VALUES.json -o OUT.hwpx [--allow-missing] [--force]";
const tText = (s) => escapeXml(s).replace(/\n/g, "<hp:lineBreak/>");

function readJson(path) {
  try {
    return JSON.parse(readFileSync(path, "utf8"));
  } catch (e) {
    throw new HwpxError(`cannot read ${path}: ${e.message}`);
  }
}

// A paragraph whose text changed loses its cached line layout, so that the
// word processor lays it out again instead of drawing stale lines.
function dropLayout(p, edits) {
  const segs = p.children.find((c) => c.name === "hp:linesegarray");
  if (segs) edits.push([segs.start, segs.end, ""]);
}

// Puts `value` into a paragraph: into its first own text element (emptying
// the others), or into a new text element in its first run.
function setParagraph(xml, p, value, edits, charId) {
  const texts = paragraphTexts(p);
  if (texts.length) {
    texts.forEach((t, i) => {
      if (t.innerStart === t.end) edits.push([t.start, t.end, i ? "<hp:t/>" : `<hp:t>${tText(value)}</hp:t>`]);
      else edits.push([t.innerStart, t.innerEnd, i ? "" : tText(value)]);
    });
  } else {
    const run = p.children.find((c) => c.name === "hp:run");
    if (!run) edits.push([p.innerStart, p.innerStart, `<hp:run charPrIDRef="${charId}"><hp:t>${tText(value)}</hp:t></hp:run>`]);
    else if (run.innerStart === run.end) edits.push([run.start, run.end, xml.slice(run.start, run.end).replace(/\s*\/>$/, ">") + `<hp:t>${tText(value)}</hp:t></hp:run>`]);
    else edits.push([run.innerEnd, run.innerEnd, `<hp:t>${tText(value)}</hp:t>`]);
  }
  dropLayout(p, edits);
}

// Replaces every occurrence of `literal` in each paragraph's joined text,
// also when the word processor split it over several runs.
function replaceLiteral(xml, doc, literal, value, edits) {
  let count = 0;
  if (!literal) return 0;
  for (const p of findAll(doc.root, "hp:p")) {
    const texts = paragraphTexts(p).map((t) => ({ t, s: innerText(xml, t) }));
    const joined = texts.map((x) => x.s).join("");
    if (!joined.includes(literal)) continue;
    const out = texts.map((x) => x.s);
    const owner = (pos) => { let k = 0; while (pos >= texts[k].s.length && k < texts.length - 1) { pos -= texts[k].s.length; k++; } return [k, pos]; };
    const hits = [];
    for (let at = joined.indexOf(literal); at >= 0; at = joined.indexOf(literal, at + literal.length)) hits.push(at);
    // From the last hit back, so that earlier offsets stay valid.
    for (const at of hits.reverse()) {
      const [k1, o1] = owner(at);
      const [k2, o2] = owner(at + literal.length - 1);
      if (k1 === k2) out[k1] = out[k1].slice(0, o1) + value + out[k1].slice(o2 + 1);
      else {
        out[k2] = out[k2].slice(o2 + 1);
        for (let k = k1 + 1; k < k2; k++) out[k] = "";
        out[k1] = out[k1].slice(0, o1) + value;
      }
      count++;
    }
    texts.forEach((x, k) => {
      if (out[k] === x.s) return;
      if (x.t.innerStart === x.t.end) edits.push([x.t.start, x.t.end, `<hp:t>${tText(out[k])}</hp:t>`]);
      else edits.push([x.t.innerStart, x.t.innerEnd, tText(out[k])]);
    });
    dropLayout(p, edits);
  }
  return count;
}

// One key applied to one section; gives the number of places filled.
function applyKey(xml, doc, key, value, tableBase, charId, edits) {
  if (key.startsWith("field:")) {
    const name = key.slice(6);
    const fields = fieldsOf(xml, doc).filter((f) => f.name === name);
    for (const f of fields) {
      if (f.texts.length) f.texts.forEach((t, i) => edits.push(t.innerStart === t.end ? [t.start, t.end, i ? "<hp:t/>" : `<hp:t>${tText(value)}</hp:t>`] : [t.innerStart, t.innerEnd, i ? "" : tText(value)]));
      else {
        let run = f.begin;
        while (run && run.name !== "hp:run") run = run.parent;
        if (!run) continue;
        edits.push([run.end, run.end, `<hp:run charPrIDRef="${run.attrs.charPrIDRef ?? charId}"><hp:t>${tText(value)}</hp:t></hp:run>`]);
      }
      dropLayout(f.paragraph, edits);
    }
    return fields.length;
  }
  if (key.startsWith("cell:")) {
    const target = key.slice(5);
    const tables = tablesOf(xml, doc);
    const cells = [];
    const address = target.match(/^T(\d+)R(\d+)C(\d+)$/);
    if (address) {
      const table = tables[Number(address[1]) - 1 - tableBase];
      const cell = table?.cells.find((c) => c.row === Number(address[2]) - 1 && c.col === Number(address[3]) - 1);
      if (cell) cells.push(cell);
    } else {
      const [label, where] = target.split("@");
      for (const table of tables) {
        for (const c of table.cells.filter((x) => normalizeLabel(x.text) === normalizeLabel(label))) {
          const next = where === "below"
            ? table.cells.find((x) => x.col === c.col && x.row === c.row + c.rowSpan)
            : table.cells.find((x) => x.row === c.row && x.col === c.col + c.colSpan);
          if (next) cells.push(next);
        }
      }
    }
    for (const cell of cells) {
      const p = find(cell.node, "hp:p");
      if (p) setParagraph(xml, p, value, edits, charId);
    }
    return cells.length;
  }
  return replaceLiteral(xml, doc, key.startsWith("text:") ? key.slice(5) : key, value, edits);
}

// Characters that XML does not allow are taken out of each value
// (cleanXmlText), and `warn` is told which key lost which.
function fill(formPath, values, warn) {
  const pkg = openHwpx(readPackageFile(formPath));
  const charId = findAll(parseXml(pkg.text("Contents/header.xml")).root, "hh:charPr")[0]?.attrs.id ?? "0";
  const counts = Object.fromEntries(Object.keys(values).map((k) => [k, 0]));
  for (const [key, raw] of Object.entries(values)) {
    const { text: value, changes } = cleanXmlText(raw === null || raw === undefined ? "" : String(raw));
    if (changes) warn(`${key}: took out characters that XML does not allow: ${changes}`);
    let tableBase = 0;
    for (const name of pkg.sections()) {
      const xml = pkg.text(name);
      const doc = parseXml(xml);
      const edits = [];
      counts[key] += applyKey(xml, doc, key, value, tableBase, charId, edits);
      tableBase += tablesOf(xml, doc).length;
      if (edits.length) pkg.setText(name, splice(xml, edits));
    }
  }
  return { bytes: savePackage(pkg), counts };
}

function parseArgs(argv) {
  const out = { positional: [], flags: new Set() };
  for (let i = 0; i < argv.length; i++) {
    if (argv[i] === "-o" || argv[i] === "--base") out[argv[i]] = argv[++i];
    else if (argv[i].startsWith("--")) out.flags.add(argv[i]);
    else out.positional.push(argv[i]);
  }
  return out;
}

async function main(argv) {
  const args = parseArgs(argv);
  const [mode, first, second] = args.positional;
  const output = args["-o"];
  if (!output || !(mode === "author" && first && !second) && !(mode === "fill" && first && second)) {
    console.error(USAGE);
    return 2;
  }
  const inputs = [first, second, args["--base"]].filter(Boolean);
  if (inputs.some((p) => existsSync(p) && existsSync(output) && realpathSync(p) === realpathSync(output))) {
    console.error(`refusing to write over the input ${output}; choose a new file name`);
    return 2;
  }
  if (existsSync(output) && !args.flags.has("--force")) {
    console.error(`${output} exists; pass --force to replace it`);
    return 2;
  }
  const warn = (message) => console.log(`warning: ${message}`);
  let bytes;
  try {
    if (mode === "author") {
      const spec = readJson(first);
      if (!spec || !Array.isArray(spec.blocks)) throw new HwpxError(`${first}: expected an object with a "blocks" array`);
      bytes = buildHwpx(spec, args["--base"] ? readPackageFile(args["--base"]) : null, warn);
    } else {
      const values = readJson(second);
      if (!values || typeof values !== "object" || Array.isArray(values)) throw new HwpxError(`${second}: expected an object of fill keys and texts`);
      const result = fill(first, values, warn);
      const missing = Object.entries(result.counts).filter(([, n]) => n === 0).map(([k]) => k);
      for (const [k, n] of Object.entries(result.counts)) if (n) console.log(`filled ${k} (${n} place${n > 1 ? "s" : ""})`);
      for (const k of missing) console.log(`not found: ${k}`);
      if (missing.length && !args.flags.has("--allow-missing")) {
        console.log(`FAILED: ${missing.length} key(s) matched nothing; ${output} was not written (run inspect.mjs to see the form's keys)`);
        return 1;
      }
      bytes = result.bytes;
    }
  } catch (e) {
    if (!(e instanceof HwpxError)) throw e;
    console.error(e instanceof HwpxUnreadable ? `cannot read the input: ${e.message}` : e.message);
    return 2;
  }
  writeFileSync(resolve(output), bytes);
  let checked;
  try {
    checked = await checkHwpxFile(resolve(output));
  } catch (e) {
    if (!(e instanceof Unreadable)) throw e;
    console.log(`FAILED: ${output} cannot be read back: ${e.message}`);
    return 1;
  }
  const { report, stats: s } = checked;
  for (const line of report.lines()) console.log(line);
  console.log(report.errorCount ? `FAILED: ${output} does not pass the package check` : `OK: wrote ${output} (${s.sections} section(s), ${s.paragraphs} paragraphs, ${s.tables} tables)`);
  return report.errorCount ? 1 : 0;
}

process.exitCode = await main(process.argv.slice(2));
