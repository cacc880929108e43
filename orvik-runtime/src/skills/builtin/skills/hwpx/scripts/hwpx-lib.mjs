// HWPX packages for the hwpx skill's scripts: reading and writing the ZIP
// container (untouched parts are copied byte for byte), an XML reader that
// keeps every element's position so that edits change only what they must,
// the document model that inspect and fill use, the package check, a builder
// for new documents, and the way to the HWP engine for binary .hwp files.
// Needs Node's own modules and package-reader.mjs, the package reader the
// skill carries (ZIP entries as they stream, and XML parts parsed by the
// saxes package, in one single-file build), which the check reads with.
import { closeSync, existsSync, openSync, readFileSync, readSync, statSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { deflateRawSync, inflateRawSync } from "node:zlib";
import {
  MAX_SHOWN, NotAZip, Report, Unreadable, XmlError, XmlLimit, XmlPartReader, ZipDamaged, crc32, decodeXml, entriesByName, openZip,
  readEntryThrough, readXml,
} from "./package-reader.mjs";

export { Unreadable, crc32, runValidator } from "./package-reader.mjs";

export const MIMETYPE = "application/hwp+zip";
const MAX_FILE = 300 * 1024 * 1024;
const MAX_PART = 200 * 1024 * 1024;
// What all entries together may expand to.
const MAX_TOTAL = 500 * 1024 * 1024;
const MAX_ENTRIES = 20000;

export class HwpxError extends Error {}
// A package that cannot be read: within the limits above (a small file can
// hold entries that expand to many gigabytes), or at all (data that does not
// inflate, a CRC-32 that differs from the ZIP directory's).
export class HwpxUnreadable extends HwpxError {}

// ---------------------------------------------------------------- ZIP

export function readZip(buf) {
  let eocd = -1;
  for (let i = buf.length - 22; i >= Math.max(0, buf.length - 65557); i--) {
    if (buf.readUInt32LE(i) === 0x06054b50) { eocd = i; break; }
  }
  if (eocd < 0) throw new HwpxError("not a ZIP package (no end of central directory)");
  const count = buf.readUInt16LE(eocd + 10);
  const cdOffset = buf.readUInt32LE(eocd + 16);
  if (count === 0xffff || cdOffset === 0xffffffff) throw new HwpxError("ZIP64 packages are not supported");
  if (count > MAX_ENTRIES) throw new HwpxError(`more than ${MAX_ENTRIES} entries`);
  const entries = [];
  let total = 0;
  let p = cdOffset;
  for (let k = 0; k < count; k++) {
    if (p + 46 > buf.length || buf.readUInt32LE(p) !== 0x02014b50) throw new HwpxError("damaged ZIP central directory");
    const e = {
      flags: buf.readUInt16LE(p + 8), method: buf.readUInt16LE(p + 10),
      time: buf.readUInt16LE(p + 12), date: buf.readUInt16LE(p + 14), crc: buf.readUInt32LE(p + 16),
      csize: buf.readUInt32LE(p + 20), usize: buf.readUInt32LE(p + 24),
    };
    const nlen = buf.readUInt16LE(p + 28);
    const local = buf.readUInt32LE(p + 42);
    e.name = buf.toString("utf8", p + 46, p + 46 + nlen);
    p += 46 + nlen + buf.readUInt16LE(p + 30) + buf.readUInt16LE(p + 32);
    if (local + 30 > buf.length || buf.readUInt32LE(local) !== 0x04034b50) throw new HwpxError(`${e.name}: damaged local header`);
    const start = local + 30 + buf.readUInt16LE(local + 26) + buf.readUInt16LE(local + 28);
    if (start + e.csize > buf.length) throw new HwpxError(`${e.name}: data runs past the end of the file`);
    if (e.flags & 1) throw new HwpxError(`${e.name}: encrypted entries are not supported`);
    if (e.usize > MAX_PART) throw new HwpxUnreadable(`${e.name} expands to more than ${MAX_PART / 1048576} MB`);
    total += e.usize;
    if (total > MAX_TOTAL) throw new HwpxUnreadable(`the entries expand to more than ${MAX_TOTAL / 1048576} MB together`);
    e.raw = buf.subarray(start, start + e.csize);
    entries.push(e);
  }
  return entries;
}

// The entry's bytes, checked against the CRC-32 of the directory; past the
// size the directory gives, they are not read.
export function entryBytes(e) {
  if (e.data) return e.data;
  let out;
  if (e.method === 0) out = e.raw;
  else if (e.method !== 8) throw new HwpxError(`${e.name}: compression method ${e.method} is not supported`);
  else {
    try {
      out = inflateRawSync(e.raw, { maxOutputLength: Math.max(1, e.usize) });
    } catch (err) {
      if (err.code === "ERR_BUFFER_TOO_LARGE") throw new HwpxUnreadable(`${e.name} expands past the ${e.usize} bytes its ZIP directory gives`);
      throw new HwpxUnreadable(`${e.name}: damaged compressed data (${err.message})`);
    }
  }
  if (crc32(out) !== e.crc) throw new HwpxUnreadable(`${e.name} fails its CRC-32 check: the data is damaged`);
  return out;
}

// Entries with `data` are (re)compressed; the others are copied as they were.
export function writeZip(entries) {
  const chunks = [];
  const central = [];
  let offset = 0;
  for (const e of entries) {
    const name = Buffer.from(e.name, "utf8");
    let { method, crc, csize, usize, raw, time = 0, date = 0x21 } = e;
    if (e.data) {
      method = e.store ? 0 : 8;
      crc = crc32(e.data);
      usize = e.data.length;
      raw = method === 8 ? deflateRawSync(e.data) : e.data;
      csize = raw.length;
    }
    const flags = /[^\x20-\x7e]/.test(e.name) ? 0x800 : 0;
    const head = Buffer.alloc(30);
    head.writeUInt32LE(0x04034b50, 0); head.writeUInt16LE(20, 4); head.writeUInt16LE(flags, 6);
    head.writeUInt16LE(method, 8); head.writeUInt16LE(time, 10); head.writeUInt16LE(date, 12);
    head.writeUInt32LE(crc, 14); head.writeUInt32LE(csize, 18); head.writeUInt32LE(usize, 22);
    head.writeUInt16LE(name.length, 26);
    const dir = Buffer.alloc(46);
    dir.writeUInt32LE(0x02014b50, 0); dir.writeUInt16LE(20, 4); dir.writeUInt16LE(20, 6);
    head.copy(dir, 8, 6, 30);
    dir.writeUInt32LE(offset, 42);
    chunks.push(head, name, raw);
    central.push(dir, name);
    offset += 30 + name.length + raw.length;
  }
  const cd = Buffer.concat(central);
  const end = Buffer.alloc(22);
  end.writeUInt32LE(0x06054b50, 0); end.writeUInt16LE(entries.length, 8); end.writeUInt16LE(entries.length, 10);
  end.writeUInt32LE(cd.length, 12); end.writeUInt32LE(offset, 16);
  return Buffer.concat([...chunks, cd, end]);
}

// ---------------------------------------------------------------- XML

// Characters XML does not allow anywhere: C0 controls but tab, line feed and
// carriage return; U+FFFE and U+FFFF. (Decoded text holds no lone surrogate.)
const FORBIDDEN = /[\u0000-\u0008\u000B\u000C\u000E-\u001F\uFFFE\uFFFF]/g;
const AS_BLANK = new Set([0x0b, 0x0c]);
const codePoint = (c) => `U+${c.toString(16).toUpperCase().padStart(4, "0")}`;

// Text copied from a PDF often holds a vertical tab, a form feed or a NUL,
// which no reader accepts in XML. Gives the text without them (a vertical tab
// or form feed, a line or page break in the source, becomes a blank; the
// others are dropped) and, when anything changed, what: "U+000B x2 (now a
// blank), U+0000 x1 (dropped)"; else "".
export function cleanXmlText(text) {
  const counts = new Map();
  const cleaned = String(text).replace(FORBIDDEN, (c) => {
    const code = c.charCodeAt(0);
    counts.set(code, (counts.get(code) ?? 0) + 1);
    return AS_BLANK.has(code) ? " " : "";
  });
  const changes = [...counts].sort((a, b) => a[0] - b[0])
    .map(([code, n]) => `${codePoint(code)} x${n} (${AS_BLANK.has(code) ? "now a blank" : "dropped"})`).join(", ");
  return { text: cleaned, changes };
}

export const escapeXml = (s) => String(s).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");
const unescapeXml = (s) => s.replace(/&(lt|gt|quot|apos|amp|#x[0-9a-fA-F]+|#[0-9]+);/g, (_, e) =>
  ({ lt: "<", gt: ">", quot: '"', apos: "'", amp: "&" })[e] ??
  String.fromCodePoint(e[1] === "x" ? parseInt(e.slice(2), 16) : parseInt(e.slice(1), 10)));

// A tree of elements with offsets into the text: start/end cover the whole
// element, innerStart/innerEnd its content (equal for an empty element).
// Throws HwpxError("line N: ...") on markup that readers refuse, and
// HwpxUnreadable on a part past what the reader holds (see package-reader.mjs).
export function parseXml(text) {
  const doc = { name: "#document", children: [], start: 0, end: text.length };
  const stack = [doc];
  try {
    readXml(text, {
      onStart(name, attrs, depth, uriOf, at) {
        const parent = stack[stack.length - 1];
        const node = { name, attrs, parent, children: [], start: at.start, innerStart: at.innerStart, innerEnd: at.innerEnd, end: at.end };
        parent.children.push(node);
        stack.push(node);
      },
      onEnd(name, at) {
        const node = stack.pop();
        node.innerEnd = at.innerEnd;
        node.end = at.end;
      },
    });
  } catch (e) {
    if (e instanceof XmlError) throw new HwpxError(e.message);
    if (e instanceof XmlLimit) throw new HwpxUnreadable(e.message);
    throw e;
  }
  doc.root = doc.children[0];
  return doc;
}

// Elements below `node` in document order; `stop(el)` keeps a walk out of an
// element's content (the element itself is still given). The walk keeps a
// stack of its own: a tree of any depth cannot exhaust the call stack.
export function* walk(node, stop = () => false) {
  const stack = [{ children: node.children, next: 0 }];
  while (stack.length) {
    const level = stack[stack.length - 1];
    if (level.next === level.children.length) {
      stack.pop();
      continue;
    }
    const c = level.children[level.next++];
    yield c;
    if (c.children.length && !stop(c)) stack.push({ children: c.children, next: 0 });
  }
}
export const find = (node, name, stop) => { for (const e of walk(node, stop)) if (e.name === name) return e; return null; };
export const findAll = (node, name, stop) => [...walk(node, stop)].filter((e) => e.name === name);
export const innerText = (xml, el) => unescapeXml(xml.slice(el.innerStart, el.innerEnd).replace(/<hp:lineBreak\s*\/>/g, "\n").replace(/<hp:tab[^>]*\/>/g, "\t").replace(/<[^>]*>/g, ""));

// Applies [start, end, replacement] edits (not overlapping) to a text.
export function splice(text, edits) {
  let out = text;
  for (const [s, e, r] of [...edits].sort((a, b) => b[0] - a[0])) out = out.slice(0, s) + r + out.slice(e);
  return out;
}

// ---------------------------------------------------------------- package

export function readPackageFile(path) {
  let st;
  try { st = statSync(path); } catch (e) { throw new HwpxError(`cannot read ${path}: ${e.code === "ENOENT" ? "no such file" : e.message}`); }
  if (!st.isFile()) throw new HwpxError(`cannot read ${path}: not a regular file`);
  if (st.size > MAX_FILE) throw new HwpxError(`cannot read ${path}: larger than ${MAX_FILE / 1048576} MB`);
  const buf = readFileSync(path);
  if (buf.length >= 8 && buf.readUInt32BE(0) === 0xd0cf11e0) {
    throw new HwpxError(`${path} is a binary HWP (or other OLE) file, not HWPX; convert it first (references/existing-files.md)`);
  }
  return buf;
}

export function openHwpx(buf) {
  const entries = readZip(buf);
  const byName = new Map(entries.map((e) => [e.name, e]));
  const text = (name) => {
    const e = byName.get(name);
    if (!e) throw new HwpxError(`${name} is missing`);
    if (e.text === undefined) {
      try {
        e.text = decodeXml(entryBytes(e));
      } catch (err) {
        if (!(err instanceof XmlError)) throw err;
        throw new HwpxError(`${name}: not well-formed XML, ${err.message}`);
      }
    }
    return e.text;
  };
  const setText = (name, value) => { const e = byName.get(name); e.text = value; e.data = Buffer.from(value, "utf8"); };
  return { entries, byName, text, setText, sections: () => sectionParts(byName, text) };
}

// Section parts in reading order: the spine of Contents/content.hpf, or the
// section files by number when the spine names none.
function sectionParts(byName, text) {
  const isSection = (n) => /(^|\/)section\d+\.xml$/i.test(n);
  try {
    const hpf = parseXml(text("Contents/content.hpf"));
    const items = new Map(findAll(hpf, "opf:item").map((i) => [i.attrs.id, i.attrs.href]));
    const spine = findAll(hpf, "opf:itemref").map((r) => items.get(r.attrs.idref)).filter((h) => h && isSection(h));
    if (spine.length) return spine;
  } catch { /* fall back to the file names */ }
  return [...byName.keys()].filter(isSection).sort((a, b) => Number(a.match(/\d+/g).pop()) - Number(b.match(/\d+/g).pop()));
}

// The whole package as bytes: mimetype first and stored, changed parts
// recompressed, everything else copied unchanged.
export function savePackage(pkg) {
  const ordered = [...pkg.entries].sort((a, b) => (a.name === "mimetype" ? -1 : b.name === "mimetype" ? 1 : 0));
  return writeZip(ordered.map((e) => (e.name === "mimetype" ? { ...e, data: entryBytes(e), store: true } : e)));
}

// ---------------------------------------------------------------- document model

// Paragraph text without the text of tables nested in it.
const inNested = (el) => el.name === "hp:subList" || el.name === "hp:tbl";
export const paragraphTexts = (p) => findAll(p, "hp:t", inNested);

export function tablesOf(xml, doc) {
  return findAll(doc.root, "hp:tbl").map((tbl) => ({
    node: tbl,
    rows: Number(tbl.attrs.rowCnt), cols: Number(tbl.attrs.colCnt),
    cells: findAll(tbl, "hp:tc", (e) => e.name === "hp:tbl" && e !== tbl).map((tc) => {
      const addr = find(tc, "hp:cellAddr", (e) => e.name === "hp:tbl") ?? { attrs: {} };
      const span = find(tc, "hp:cellSpan", (e) => e.name === "hp:tbl") ?? { attrs: {} };
      return {
        node: tc, row: Number(addr.attrs.rowAddr ?? 0), col: Number(addr.attrs.colAddr ?? 0),
        rowSpan: Number(span.attrs.rowSpan ?? 1), colSpan: Number(span.attrs.colSpan ?? 1),
        text: findAll(tc, "hp:t").map((t) => innerText(xml, t)).join(""),
      };
    }),
  }));
}

// Click-here fields: a fieldBegin, the text runs up to its fieldEnd.
export function fieldsOf(xml, doc) {
  const out = [];
  for (const p of findAll(doc.root, "hp:p")) {
    let open = null;
    for (const el of walk(p, inNested)) {
      if (el.name === "hp:fieldBegin") open = { name: el.attrs.name ?? "", type: el.attrs.type ?? "", id: el.attrs.id, begin: el, texts: [], paragraph: p };
      else if (el.name === "hp:fieldEnd" && open) { out.push(open); open = null; }
      else if (el.name === "hp:t" && open) open.texts.push(el);
    }
  }
  for (const f of out) f.value = f.texts.map((t) => innerText(xml, t)).join("");
  return out;
}

export const normalizeLabel = (s) => s.replace(/[\s\u3000:：]+/g, "");

// ---------------------------------------------------------------- check

// What the check keeps of the definitions it looks references up in: the
// items of the manifest and the shapes, styles and borders of the header.
const MAX_DEFINITIONS = 1000000;
const isSectionName = (n) => /(^|\/)section\d+\.xml$/i.test(n);

// The report on the package at `path`, read as it streams: every entry is
// read once and checked against its CRC-32, every XML part parsed, and only
// what the checks need is kept. Gives { report, stats }. Throws Unreadable
// when the package cannot be read (damaged, or past the limits).
export async function checkHwpxFile(path) {
  const report = new Report();
  const stats = { sections: 0, paragraphs: 0, tables: 0, fields: 0 };
  let zip;
  try {
    zip = openZip(path, { maxEntries: MAX_ENTRIES });
  } catch (e) {
    if (e instanceof ZipDamaged) throw new Unreadable(e.message);
    if (!(e instanceof NotAZip)) throw e;
    const head = Buffer.alloc(4);
    const fd = openSync(path, "r");
    try { readSync(fd, head, 0, 4, 0); } finally { closeSync(fd); }
    if (head.readUInt32BE(0) === 0xd0cf11e0) {
      throw new Unreadable(`${path} is a binary HWP (or other OLE) file, not HWPX; convert it first (references/existing-files.md)`, { whole: true });
    }
    report.error(`not a ZIP package (${e.message})`);
    return { report, stats };
  }
  try {
    await checkEntries(zip, report, stats);
  } catch (e) {
    if (e instanceof ZipDamaged) throw new Unreadable(e.message);
    throw e;
  } finally {
    zip.close();
  }
  return { report, stats };
}

async function checkEntries(zip, report, stats) {
  if (zip.zip64) {
    report.error("ZIP64 packages are not supported");
    return;
  }
  let total = 0;
  for (const e of zip.entries) {
    if (e.size > MAX_PART) throw new Unreadable(`${e.name} expands to more than ${MAX_PART / 1048576} MB`);
    total += e.size;
    if (total > MAX_TOTAL) throw new Unreadable(`the entries expand to more than ${MAX_TOTAL / 1048576} MB together`);
  }
  // The first entry of each name, and the further ones, read only for
  // damage.
  const { byName, copies } = entriesByName(zip.entries, report);
  const read = new Set();
  let definitions = 0;
  const define = (set, value) => {
    if (++definitions > MAX_DEFINITIONS) throw new XmlLimit(`the package defines more than ${MAX_DEFINITIONS} items, shapes, styles and borders`);
    set.add(value);
  };
  // Reads one entry whole, its bytes to `xml` (an XmlPartReader) and to
  // onBytes when given; the XML fault's message, or null.
  const readEntry = async (name, xml, onBytes) => {
    read.add(name);
    const sink = xml && { write: (b) => xml.writeBytes(b), end: () => xml.endBytes() };
    const thrown = await readEntryThrough(zip, byName.get(name), sink, onBytes);
    if (thrown instanceof XmlLimit) throw new Unreadable(`${name}: ${thrown.message}`);
    if (thrown && !(thrown instanceof XmlError)) throw thrown;
    return thrown?.message ?? null;
  };
  // Parses one XML part with the handlers; gives whether it is well-formed.
  const parse = async (name, onStart = () => {}, onEnd = () => {}) => {
    const fault = await readEntry(name, new XmlPartReader({ onStart, onEnd }));
    if (fault) report.error(`${name}: not well-formed XML, ${fault}`);
    return !fault;
  };
  const need = (name) => {
    if (byName.has(name)) return true;
    report.error(`${name} is missing`);
    return false;
  };

  const first = zip.entries[0];
  let mimetype = "";
  if (first?.name === "mimetype" && first.method === 0) {
    await readEntry("mimetype", null, (chunk) => { if (mimetype.length <= MIMETYPE.length) mimetype += chunk.toString("latin1"); });
  }
  if (mimetype !== MIMETYPE) report.error(`mimetype must be the first entry, stored uncompressed, reading ${MIMETYPE}`);

  if (need("META-INF/container.xml")) {
    let rootfile = null;
    const ok = await parse("META-INF/container.xml", (el, a) => { if (el === "ocf:rootfile" && rootfile === null) rootfile = a["full-path"]; });
    if (ok && (rootfile === null || !byName.has(rootfile))) report.error("META-INF/container.xml: its rootfile is not in the package");
  }

  // The manifest: its items, and the sections its spine names.
  const HPF = "Contents/content.hpf";
  let binIds = null;
  let spine = [];
  if (need(HPF)) {
    const ids = new Set();
    const items = new Map();
    const refs = [];
    const ok = await parse(HPF, (el, a) => {
      if (el === "opf:item") {
        define(ids, a.id);
        items.set(a.id, a.href);
        if (!byName.has(a.href)) report.error(`${HPF}: item ${a.id} points to ${a.href}, which is not in the package`);
      } else if (el === "opf:itemref") {
        if (refs.length < MAX_DEFINITIONS) refs.push(a.idref);
      }
    });
    if (ok) {
      for (const idref of refs) if (!ids.has(idref)) report.error(`${HPF}: the spine names ${idref}, which the manifest lacks`);
      binIds = ids;
      spine = refs.map((r) => items.get(r)).filter((h) => h && isSectionName(h));
    }
  }
  if (!byName.has("version.xml")) report.warning("version.xml is missing");

  const defined = { charPrIDRef: "hh:charPr", paraPrIDRef: "hh:paraPr", styleIDRef: "hh:style", borderFillIDRef: "hh:borderFill" };
  let known = null;
  if (need("Contents/header.xml")) {
    const sets = Object.fromEntries(Object.keys(defined).map((ref) => [ref, new Set()]));
    const kinds = new Map(Object.entries(defined).map(([ref, el]) => [el, sets[ref]]));
    const ok = await parse("Contents/header.xml", (el, a) => {
      const set = kinds.get(el);
      if (set) define(set, a.id);
    });
    if (ok) known = sets;
  }

  // Sections in reading order: the spine's, or the section files by number.
  const sections = spine.length ? spine
    : [...byName.keys()].filter(isSectionName).sort((a, b) => Number(a.match(/\d+/g).pop()) - Number(b.match(/\d+/g).pop()));
  if (!sections.length) report.error("the package has no section (Contents/section0.xml)");
  for (const name of sections) {
    // A section the spine names is read whatever its name.
    if (!byName.has(name)) { report.error(`${name} is missing`); continue; }
    if (read.has(name)) continue;
    const counts = { paragraphs: 0, tables: 0, fields: 0 };
    const tables = []; // the open tables: { rowCnt, rows }
    const reported = new Set();
    const ok = await parse(name, (el, a) => {
      if (el === "hp:p") counts.paragraphs++;
      if (el === "hp:tbl") {
        counts.tables++;
        tables.push({ rowCnt: a.rowCnt, rows: 0 });
      }
      if (el === "hp:tr" && tables.length) tables[tables.length - 1].rows++;
      if (el === "hp:fieldBegin") counts.fields++;
      if (known) for (const ref in defined) {
        const v = a[ref];
        if (v === undefined || known[ref].has(v)) continue;
        const key = `${ref}=${v}`;
        if (reported.has(key)) continue;
        if (reported.size < MAX_SHOWN) reported.add(key);
        report.error(`${name}: ${ref} ${v} is not defined in Contents/header.xml`);
      }
      const bin = a.binaryItemIDRef;
      if (bin !== undefined && binIds && !binIds.has(bin)) report.error(`${name}: picture data ${bin} is not in ${HPF}`);
    }, (el) => {
      if (el !== "hp:tbl") return;
      const t = tables.pop();
      if (String(t.rows) !== t.rowCnt) report.error(`${name}: a table declares rowCnt ${t.rowCnt} but has ${t.rows} rows`);
    });
    if (!ok) continue;
    stats.sections++;
    stats.paragraphs += counts.paragraphs;
    stats.tables += counts.tables;
    stats.fields += counts.fields;
  }

  // Every other entry: XML parts parsed, the rest checked against their
  // CRC-32, and so is each further copy of a name (which readers may take
  // instead of the first).
  for (const name of byName.keys()) {
    if (read.has(name)) continue;
    if (/\.(xml|hpf)$/i.test(name) && !byName.get(name).folder) await parse(name);
    else await readEntry(name, null);
  }
  for (const copy of copies) await readEntryThrough(zip, copy, null);
}

// ---------------------------------------------------------------- builder

const NS = {
  hh: "http://www.hancom.co.kr/hwpml/2011/head", hp: "http://www.hancom.co.kr/hwpml/2011/paragraph",
  hs: "http://www.hancom.co.kr/hwpml/2011/section", hc: "http://www.hancom.co.kr/hwpml/2011/core",
};
const XMLDECL = '<?xml version="1.0" encoding="UTF-8" standalone="yes" ?>';
const LANGS = ["HANGUL", "LATIN", "HANJA", "JAPANESE", "OTHER", "SYMBOL", "USER"];
const perLang = (v) => ["hangul", "latin", "hanja", "japanese", "other", "symbol", "user"].map((l) => `${l}="${v}"`).join(" ");
const border = (type) => ["left", "right", "top", "bottom"].map((s) => `<hh:${s}Border type="${type}" width="0.12 mm" color="#000000"/>`).join("");
const margin = (v = 0) => ["intent", "left", "right", "prev", "next"].map((m) => `<hc:${m} value="${v}" unit="HWPUNIT"/>`).join("");

// The smallest package the builder starts from when no base document is
// given: A4 portrait, 20 mm side margins, one font, one character and one
// paragraph shape, a plain and a ruled border, the style 바탕글 (Normal).
function skeleton(title) {
  const header = `${XMLDECL}<hh:head xmlns:hh="${NS.hh}" xmlns:hp="${NS.hp}" xmlns:hc="${NS.hc}" version="1.4" secCnt="1">` +
    `<hh:beginNum page="1" footnote="1" endnote="1" pic="1" tbl="1" equation="1"/><hh:refList>` +
    `<hh:fontfaces itemCnt="7">${LANGS.map((l) => `<hh:fontface lang="${l}" fontCnt="1"><hh:font id="0" face="맑은 고딕" type="TTF" isEmbedded="0"/></hh:fontface>`).join("")}</hh:fontfaces>` +
    `<hh:borderFills itemCnt="2">${[["1", "NONE"], ["2", "SOLID"]].map(([id, t]) => `<hh:borderFill id="${id}" threeD="0" shadow="0" centerLine="NONE" breakCellSeparateLine="0"><hh:slash type="NONE" Crooked="0" isCounter="0"/><hh:backSlash type="NONE" Crooked="0" isCounter="0"/>${border(t)}<hh:diagonal type="SOLID" width="0.1 mm" color="#000000"/></hh:borderFill>`).join("")}</hh:borderFills>` +
    `<hh:charProperties itemCnt="1"><hh:charPr id="0" height="1000" textColor="#000000" shadeColor="none" useFontSpace="0" useKerning="0" symMark="NONE" borderFillIDRef="1"><hh:fontRef ${perLang(0)}/><hh:ratio ${perLang(100)}/><hh:spacing ${perLang(0)}/><hh:relSz ${perLang(100)}/><hh:offset ${perLang(0)}/><hh:underline type="NONE" shape="SOLID" color="#000000"/><hh:strikeout shape="NONE" color="#000000"/><hh:outline type="NONE"/><hh:shadow type="NONE" color="#B2B2B2" offsetX="10" offsetY="10"/></hh:charPr></hh:charProperties>` +
    `<hh:tabProperties itemCnt="1"><hh:tabPr id="0" autoTabLeft="0" autoTabRight="0"/></hh:tabProperties>` +
    `<hh:paraProperties itemCnt="1"><hh:paraPr id="0" tabPrIDRef="0" condense="0" fontLineHeight="0" snapToGrid="1" suppressLineNumbers="0" checked="0"><hh:align horizontal="JUSTIFY" vertical="BASELINE"/><hh:heading type="NONE" idRef="0" level="0"/><hh:breakSetting breakLatinWord="KEEP_WORD" breakNonLatinWord="KEEP_WORD" widowOrphan="0" keepWithNext="0" keepLines="0" pageBreakBefore="0" lineWrap="BREAK"/><hh:autoSpacing eAsianEng="0" eAsianNum="0"/><hh:margin>${margin()}</hh:margin><hh:lineSpacing type="PERCENT" value="160" unit="HWPUNIT"/><hh:border borderFillIDRef="1" offsetLeft="0" offsetRight="0" offsetTop="0" offsetBottom="0" connect="0" ignoreMargin="0"/></hh:paraPr></hh:paraProperties>` +
    `<hh:styles itemCnt="1"><hh:style id="0" type="PARA" name="바탕글" engName="Normal" paraPrIDRef="0" charPrIDRef="0" nextStyleIDRef="0" langID="1042" lockForm="0"/></hh:styles>` +
    `</hh:refList><hh:compatibleDocument targetProgram="HWP201X"><hh:layoutCompatibility/></hh:compatibleDocument><hh:docOption><hh:linkinfo path="" pageInherit="0" footnoteInherit="0"/></hh:docOption></hh:head>`;
  const note = (len, place) => `<hp:autoNumFormat type="DIGIT" userChar="" prefixChar="" suffixChar=")" supscript="0"/><hp:noteLine length="${len}" type="SOLID" width="0.12 mm" color="#000000"/><hp:noteSpacing betweenNotes="283" belowLine="567" aboveLine="850"/><hp:numbering type="CONTINUOUS" newNum="1"/><hp:placement place="${place}" beneathText="0"/>`;
  const section = `${XMLDECL}<hs:sec xmlns:hs="${NS.hs}" xmlns:hp="${NS.hp}" xmlns:hc="${NS.hc}" xmlns:hh="${NS.hh}">` +
    `<hp:p id="0" paraPrIDRef="0" styleIDRef="0" pageBreak="0" columnBreak="0" merged="0"><hp:run charPrIDRef="0">` +
    `<hp:secPr id="" textDirection="HORIZONTAL" spaceColumns="1134" tabStop="8000" tabStopVal="4000" tabStopUnit="HWPUNIT" outlineShapeIDRef="0" memoShapeIDRef="0" textVerticalWidthHead="0" masterPageCnt="0">` +
    `<hp:grid lineGrid="0" charGrid="0" wonggojiFormat="0"/><hp:startNum pageStartsOn="BOTH" page="0" pic="0" tbl="0" equation="0"/>` +
    `<hp:visibility hideFirstHeader="0" hideFirstFooter="0" hideFirstMasterPage="0" border="SHOW_ALL" fill="SHOW_ALL" hideFirstPageNum="0" hideFirstEmptyLine="0" showLineNumber="0"/>` +
    `<hp:lineNumberShape restartType="0" countBy="0" distance="0" startNumber="0"/>` +
    `<hp:pagePr landscape="WIDELY" width="59528" height="84186" gutterType="LEFT_ONLY"><hp:margin header="4252" footer="4252" gutter="0" left="5669" right="5669" top="5669" bottom="4252"/></hp:pagePr>` +
    `<hp:footNotePr>${note(-1, "EACH_COLUMN")}</hp:footNotePr><hp:endNotePr>${note(14692344, "END_OF_DOCUMENT")}</hp:endNotePr>` +
    `<hp:pageBorderFill type="BOTH" borderFillIDRef="1" textBorder="PAPER" headerInside="0" footerInside="0" fillArea="PAPER"><hp:offset left="1417" right="1417" top="1417" bottom="1417"/></hp:pageBorderFill>` +
    `</hp:secPr><hp:ctrl><hp:colPr id="" type="NEWSPAPER" layout="LEFT" colCount="1" sameSz="1" sameGap="0"/></hp:ctrl></hp:run></hp:p></hs:sec>`;
  const files = {
    mimetype: MIMETYPE,
    "version.xml": `${XMLDECL}<hv:HCFVersion xmlns:hv="http://www.hancom.co.kr/hwpml/2011/version" tagetApplication="WORDPROCESSOR" major="5" minor="1" micro="0" buildNumber="0" os="1" xmlVersion="1.4" application="Orvik" appVersion="1.0"/>`,
    "META-INF/container.xml": `${XMLDECL}<ocf:container xmlns:ocf="urn:oasis:names:tc:opendocument:xmlns:container"><ocf:rootfiles><ocf:rootfile full-path="Contents/content.hpf" media-type="application/hwpml-package+xml"/></ocf:rootfiles></ocf:container>`,
    "META-INF/manifest.xml": `${XMLDECL}<odf:manifest xmlns:odf="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0"/>`,
    "Contents/content.hpf": `${XMLDECL}<opf:package xmlns:opf="http://www.idpf.org/2007/opf/" version="" unique-identifier="" id=""><opf:metadata><opf:title>${escapeXml(title ?? "")}</opf:title><opf:language>ko</opf:language></opf:metadata><opf:manifest><opf:item id="header" href="Contents/header.xml" media-type="application/xml"/><opf:item id="section0" href="Contents/section0.xml" media-type="application/xml"/><opf:item id="settings" href="settings.xml" media-type="application/xml"/></opf:manifest><opf:spine><opf:itemref idref="header" linear="yes"/><opf:itemref idref="section0" linear="yes"/></opf:spine></opf:package>`,
    "Contents/header.xml": header,
    "Contents/section0.xml": section,
    "settings.xml": `${XMLDECL}<ha:HWPApplicationSetting xmlns:ha="http://www.hancom.co.kr/hwpml/2011/app"><ha:CaretPosition listIDRef="0" paraIDRef="0" pos="0"/></ha:HWPApplicationSetting>`,
  };
  return writeZip(Object.entries(files).map(([name, text]) => ({ name, data: Buffer.from(text), store: name === "mimetype" })));
}

// New shapes are copies of the document's first character and paragraph
// shapes with one thing changed, so they keep the base's fonts and spacing.
function shapeMaker(header) {
  const doc = parseXml(header);
  const added = { "hh:charProperties": [], "hh:paraProperties": [], "hh:borderFills": [] };
  const made = new Map();
  const nextId = (el) => Math.max(-1, ...findAll(doc.root, el).map((e) => Number(e.attrs.id) || 0)) + 1;
  const counters = { "hh:charPr": nextId("hh:charPr"), "hh:paraPr": nextId("hh:paraPr"), "hh:borderFill": nextId("hh:borderFill") };
  const clone = (el, list, key, change) => {
    if (made.has(key)) return made.get(key);
    const base = findAll(doc.root, el)[0];
    if (!base) throw new HwpxError(`Contents/header.xml has no <${el}> to derive shapes from`);
    const id = String(counters[el]++);
    list.push(change(header.slice(base.start, base.end).replace(/\bid="[^"]*"/, `id="${id}"`)));
    made.set(key, id);
    return id;
  };
  const first = (el) => findAll(doc.root, el)[0]?.attrs.id ?? "0";
  return {
    style: first("hh:style"),
    char({ bold = false, size = 0 } = {}) {
      if (!bold && !size) return first("hh:charPr");
      return clone("hh:charPr", added["hh:charProperties"], `c${bold}${size}`, (x) => {
        if (size) x = x.replace(/\bheight="\d+"/, `height="${Math.round(size * 100)}"`);
        if (bold && !/<hh:bold\s*\/>/.test(x)) x = x.replace(/(<hh:underline|<\/hh:charPr>)/, "<hh:bold/>$1");
        return x;
      });
    },
    para(align = "") {
      if (!align) return first("hh:paraPr");
      return clone("hh:paraPr", added["hh:paraProperties"], `p${align}`, (x) => x.replace(/(<hh:align[^>]*\bhorizontal=")[A-Z_]+"/, `$1${align}"`));
    },
    ruled() {
      const solid = findAll(doc.root, "hh:borderFill").find((b) => /<hh:leftBorder[^>]*type="SOLID"/.test(header.slice(b.start, b.end)));
      if (solid) return solid.attrs.id;
      return clone("hh:borderFill", added["hh:borderFills"], "ruled", (x) => x.replace(/(<hh:(left|right|top|bottom)Border[^>]*type=")[A-Z_]+"/g, '$1SOLID"'));
    },
    header() {
      let out = header;
      for (const [list, items] of Object.entries(added)) {
        if (!items.length) continue;
        const el = find(parseXml(out).root, list);
        const count = Number(el.attrs.itemCnt ?? 0) + items.length;
        out = out.slice(0, el.start) + out.slice(el.start, el.innerEnd).replace(/itemCnt="\d+"/, `itemCnt="${count}"`) + items.join("") + out.slice(el.innerEnd);
      }
      return out;
    },
  };
}

const ALIGN = { left: "LEFT", center: "CENTER", right: "RIGHT", justify: "JUSTIFY" };
const tText = (s) => escapeXml(s).replace(/\t/g, '<hp:tab width="4000" leader="NONE" type="LEFT"/>').replace(/\n/g, "<hp:lineBreak/>");

// Builds an HWPX document from blocks:
//   { type: "title" | "heading" (level 1-3) | "paragraph" | "bullets" | "table" | "pagebreak", ... }
// on the page set-up, fonts and styles of `base` (HWPX bytes) or of the
// built-in A4 skeleton. Characters that XML does not allow are taken out of
// the texts (cleanXmlText); `warn` is told which block lost which.
export function buildHwpx(spec, base = null, warn = () => {}) {
  const clean = (text, where) => {
    const { text: cleaned, changes } = cleanXmlText(text);
    if (changes) warn(`${where}: took out characters that XML does not allow: ${changes}`);
    return cleaned;
  };
  const pkg = openHwpx(base ?? skeleton(spec.title === undefined ? undefined : clean(spec.title, "title")));
  const shapes = shapeMaker(pkg.text("Contents/header.xml"));
  const sectionName = pkg.sections()[0];
  if (!sectionName) throw new HwpxError("the base document has no section");
  const sectionXml = pkg.text(sectionName);
  const sec = parseXml(sectionXml);
  const firstP = find(sec.root, "hp:p");
  if (!firstP) throw new HwpxError(`${sectionName} has no paragraph`);
  const pagePr = find(firstP, "hp:pagePr");
  const pageMargin = pagePr && find(pagePr, "hp:margin");
  const textWidth = pagePr ? Number(pagePr.attrs.width) - Number(pageMargin?.attrs.left ?? 0) - Number(pageMargin?.attrs.right ?? 0) : 48190;
  // The first paragraph keeps the runs that carry the section and column set-up.
  const setup = firstP.children.filter((r) => r.name === "hp:run" && (find(r, "hp:secPr") || find(r, "hp:ctrl")))
    .map((r) => sectionXml.slice(r.start, r.end).replace(/<hp:t>[\s\S]*?<\/hp:t>|<hp:t\s*\/>/g, "")).join("");
  let tableId = 1000;
  const para = (runs, { align = "", pageBreak = false } = {}) =>
    `<hp:p id="0" paraPrIDRef="${shapes.para(ALIGN[align] ?? "")}" styleIDRef="${shapes.style}" pageBreak="${pageBreak ? 1 : 0}" columnBreak="0" merged="0">${runs}</hp:p>`;
  const run = (text, look = {}) => `<hp:run charPrIDRef="${shapes.char(look)}"><hp:t>${tText(text)}</hp:t></hp:run>`;
  const table = (rows, header) => {
    const cols = Math.max(...rows.map((r) => r.length));
    const w = Math.floor(textWidth / cols);
    const bf = shapes.ruled();
    const tr = rows.map((r, ri) => `<hp:tr>${Array.from({ length: cols }, (_, ci) =>
      `<hp:tc name="" header="${header && ri === 0 ? 1 : 0}" hasMargin="0" protect="0" editable="0" dirty="0" borderFillIDRef="${bf}">` +
      `<hp:subList id="" textDirection="HORIZONTAL" lineWrap="BREAK" vertAlign="CENTER" linkListIDRef="0" linkListNextIDRef="0" textWidth="0" textHeight="0" hasTextRef="0" hasNumRef="0">` +
      para(run(String(r[ci] ?? ""), { bold: header && ri === 0 })) + `</hp:subList>` +
      `<hp:cellAddr colAddr="${ci}" rowAddr="${ri}"/><hp:cellSpan colSpan="1" rowSpan="1"/><hp:cellSz width="${w}" height="1800"/><hp:cellMargin left="510" right="510" top="141" bottom="141"/></hp:tc>`).join("")}</hp:tr>`).join("");
    return `<hp:run charPrIDRef="${shapes.char()}"><hp:tbl id="${tableId++}" zOrder="0" numberingType="TABLE" textWrap="TOP_AND_BOTTOM" textFlow="BOTH_SIDES" lock="0" dropcapstyle="None" pageBreak="CELL" repeatHeader="${header ? 1 : 0}" rowCnt="${rows.length}" colCnt="${cols}" cellSpacing="0" borderFillIDRef="${bf}" noAdjust="0">` +
      `<hp:sz width="${w * cols}" widthRelTo="ABSOLUTE" height="${1800 * rows.length}" heightRelTo="ABSOLUTE" protect="0"/>` +
      `<hp:pos treatAsChar="1" affectLSpacing="0" flowWithText="1" allowOverlap="0" holdAnchorAndSO="0" vertRelTo="PARA" horzRelTo="COLUMN" vertAlign="TOP" horzAlign="LEFT" vertOffset="0" horzOffset="0"/>` +
      `<hp:outMargin left="283" right="283" top="283" bottom="283"/><hp:inMargin left="510" right="510" top="141" bottom="141"/>${tr}</hp:tbl><hp:t/></hp:run>`;
  };
  const sizes = { title: 2000, 1: 1600, 2: 1300, 3: 1100 };
  const paragraphs = [];
  let pendingBreak = false;
  for (const [index, block] of (spec.blocks ?? []).entries()) {
    const where = `block ${index + 1} (${block?.type})`;
    const b = { ...block };
    if (b.text !== undefined) b.text = clean(b.text, where);
    if (Array.isArray(b.items)) b.items = b.items.map((item) => clean(item, where));
    if (Array.isArray(b.rows)) b.rows = b.rows.map((r) => (Array.isArray(r) ? r.map((c) => clean(c ?? "", where)) : r));
    const opts = { align: b.align, pageBreak: pendingBreak };
    pendingBreak = false;
    if (b.type === "pagebreak") { pendingBreak = true; continue; }
    if (b.type === "title") paragraphs.push(para(run(b.text, { bold: true, size: sizes.title / 100 }), { ...opts, align: b.align ?? "center" }));
    else if (b.type === "heading") paragraphs.push(para(run(b.text, { bold: true, size: sizes[b.level ?? 1] / 100 }), opts));
    else if (b.type === "paragraph") paragraphs.push(para(run(b.text ?? "", { bold: !!b.bold, size: b.size ?? 0 }), opts));
    else if (b.type === "bullets") for (const [k, item] of (b.items ?? []).entries()) paragraphs.push(para(run(`• ${item}`), k ? {} : opts));
    else if (b.type === "table") paragraphs.push(para(table(b.rows ?? [[""]], b.header !== false), opts));
    else throw new HwpxError(`unknown block type ${JSON.stringify(b.type)}`);
  }
  if (!paragraphs.length) paragraphs.push(para(""));
  // The set-up runs go into the first paragraph, ahead of its content.
  paragraphs[0] = paragraphs[0].replace(/^(<hp:p [^>]*>)/, `$1${setup}`);
  pkg.setText(sectionName, sectionXml.slice(0, firstP.start) + paragraphs.join("") + sectionXml.slice(sec.root.innerEnd));
  pkg.setText("Contents/header.xml", shapes.header());
  return savePackage(pkg);
}

// ---------------------------------------------------------------- HWP engine

const here = dirname(fileURLToPath(import.meta.url));

// The bundled HWP engine's script, named by scripts/rhwp-dir.txt, which the
// application writes when it installs the skill.
export function locateEngine() {
  const pointer = join(here, "rhwp-dir.txt");
  if (!existsSync(pointer)) throw new HwpxError("the HWP engine is not installed (scripts/rhwp-dir.txt is missing); binary .hwp files cannot be read until the application installs it");
  const script = join(readFileSync(pointer, "utf8").trim(), "rhwp.js");
  if (!existsSync(script)) throw new HwpxError(`the HWP engine is missing at ${script}`);
  return script;
}
export async function loadEngine() {
  return import(pathToFileURL(locateEngine()).href);
}
