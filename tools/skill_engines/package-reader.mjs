// Reading an Office Open XML package as its readers do, for the docx and
// pptx skills' validators; each engine carries it as PackageReader. The
// package is read from its file as it streams (zip-reader.mjs): every entry
// is read once and checked against the CRC-32 its ZIP directory gives, and
// every XML part is parsed as lxml and python-docx parse it
// (xml-reader.mjs), with the validator's checks running on the parse, so
// that memory does not grow with the parts. The content types and the
// relationships are read as python-docx reads them: by namespace, whatever
// prefix is bound to it. Every function takes time in proportion to its
// input.
import { XmlError, XmlLimit, XmlPartReader, readXml } from "./xml-reader.mjs";
import { NotAZip, ZipDamaged, openZip, readEntryThrough } from "./zip-reader.mjs";
import { Report, Unreadable, entriesByName, runValidator } from "./report.mjs";

export { Report, runValidator };

const MB = 1024 * 1024;
// What the XML parts may expand to: one part, and all of them together; and
// what every part together may expand to. More entries than MAX_ENTRIES, or
// relationships than MAX_RELATIONSHIPS, are not read either.
export const MAX_PART_BYTES = 200 * MB;
export const MAX_XML_BYTES = 400 * MB;
export const MAX_PACKAGE_BYTES = 1024 * MB;
export const MAX_ENTRIES = 50000;
export const MAX_RELATIONSHIPS = 1000000;

// A package whose parts cannot be read: past the limits above, or damaged
// (ZIP data that cannot be read, data that does not inflate, a CRC-32 that
// differs from the ZIP directory's).
export const UnreadablePackage = Unreadable;

const CT = "[Content_Types].xml";
const CT_NS = "http://schemas.openxmlformats.org/package/2006/content-types";
const RELS_NS = "http://schemas.openxmlformats.org/package/2006/relationships";
const XML_NAME = /\.(xml|rels)$/i;
const XML_TYPE = /^(application|text)\/([\w.+-]+\+)?xml$/i;
// The plain XML types of parts no reader opens as a document (custom XML
// items): such a part of zero bytes is empty data, not a broken document.
const PLAIN_XML_TYPE = /^(application|text)\/xml$/i;

export const localName = (name) => name.slice(name.indexOf(":") + 1);
// Whether the element `name` is `local` in namespace `uri`.
const isElement = (name, uriOf, uri, local) => localName(name) === local && uriOf(name) === uri;

// Opens the package at `path` and reads its content types. Gives a Package;
// what is wrong with its structure goes to `report`. Throws NotAZip for a
// file that is no ZIP package at all, UnreadablePackage for one that cannot
// be read.
export async function openPackage(path, report) {
  let zip;
  try {
    zip = openZip(path, { maxEntries: MAX_ENTRIES });
  } catch (e) {
    if (e instanceof ZipDamaged) throw new UnreadablePackage(e.message);
    throw e;
  }
  const pkg = new Package(zip, report);
  try {
    await pkg.readContentTypes();
  } catch (e) {
    zip.close();
    throw e;
  }
  return pkg;
}

export { NotAZip };

class Package {
  constructor(zip, report) {
    this.zip = zip;
    this.report = report;
    this.read = new Set();
    this.relationships = 0;
    this.defaults = new Map();
    // Part name (without its leading '/', in lower case) -> content type.
    this.overrides = new Map();
    // The part names of the overrides as written, without their leading '/'.
    this.overrideNames = [];
    // The first entry of each name, and the further ones, read only for
    // damage.
    ({ byName: this.entries, copies: this.copies } = entriesByName(zip.entries, report));
    // The part names, folders left out.
    this.names = [...this.entries.keys()].filter((n) => !this.entries.get(n).folder);
    this.has = new Set(this.names);
    let total = 0;
    for (const entry of zip.entries) {
      total += entry.size;
      if (total > MAX_PACKAGE_BYTES) throw new UnreadablePackage(`the parts expand to more than ${MAX_PACKAGE_BYTES / MB} MB together`);
    }
  }

  close() {
    this.zip.close();
  }

  // The content type of a part, or undefined when none is declared.
  contentTypeOf(name) {
    const override = this.overrides.get(name.toLowerCase());
    if (override !== undefined) return override;
    return this.defaults.get((/\.([^./]*)$/.exec(name)?.[1] ?? "").toLowerCase());
  }

  isXml(name) {
    return name !== CT && (XML_NAME.test(name) || XML_TYPE.test(this.contentTypeOf(name) ?? ""));
  }

  // An XML part that readers parse: not an empty part of a plain XML type
  // (a custom XML item), which they keep as data.
  isParsedXml(name) {
    if (!this.isXml(name)) return false;
    const entry = this.entries.get(name);
    return !(entry && entry.size === 0 && !name.endsWith(".rels") && PLAIN_XML_TYPE.test(this.contentTypeOf(name) ?? ""));
  }

  async readContentTypes() {
    const { report } = this;
    if (!this.has.has(CT)) {
      report.error(`${CT} is missing`);
    } else {
      if (this.entries.get(CT).size > MAX_PART_BYTES) throw new UnreadablePackage(`${CT} expands to more than ${MAX_PART_BYTES / MB} MB`);
      let root = null; // true, or the name of a root that is not <Types>
      await this.readXml(CT, (el, a, depth, uriOf) => {
        if (depth === 0) root = isElement(el, uriOf, CT_NS, "Types") || el;
        if (depth !== 1 || root !== true) return;
        if (isElement(el, uriOf, CT_NS, "Default") && a.Extension !== undefined) {
          this.defaults.set(a.Extension.toLowerCase(), a.ContentType);
        } else if (isElement(el, uriOf, CT_NS, "Override") && a.PartName !== undefined) {
          if (!a.PartName.startsWith("/")) report.error(`${CT}: the override part name ${a.PartName} does not start with "/"`);
          else {
            this.overrides.set(a.PartName.slice(1).toLowerCase(), a.ContentType);
            this.overrideNames.push(a.PartName.slice(1));
          }
        }
      });
      if (root !== null && root !== true) report.error(`${CT}: the root element <${root}> is not <Types> of the namespace ${CT_NS}`);
    }
    for (const name of this.names) {
      if (name !== CT && this.contentTypeOf(name) === undefined) report.error(`${name}: no content type declared for this part`);
    }
    let xmlTotal = 0;
    for (const name of this.names.filter((n) => this.isXml(n))) {
      const size = this.entries.get(name).size;
      if (size > MAX_PART_BYTES) throw new UnreadablePackage(`${name} expands to more than ${MAX_PART_BYTES / MB} MB`);
      xmlTotal += size;
      if (xmlTotal > MAX_XML_BYTES) throw new UnreadablePackage(`the XML parts expand to more than ${MAX_XML_BYTES / MB} MB together`);
    }
  }

  // Reads the XML part `name` once, calling onStart, onEnd and onText as
  // XmlPartReader does; a part that is not well-formed is reported, and the
  // handlers see it only up to the fault. Gives whether it was well-formed.
  // Throws UnreadablePackage when its data is damaged or past the limits.
  async readXml(name, onStart = () => {}, onEnd = () => {}, onText = null) {
    const fault = await this.readEntry(name, new XmlPartReader({ onStart, onEnd, onText }));
    if (fault) this.report.error(`${name}: not well-formed XML, ${fault}`);
    return !fault;
  }

  // Reads the relationships part `rels` as python-docx reads it: the
  // <Relationship> children of a <Relationships> root, both in the
  // relationships namespace. Gives [{ id, type, target, external }] (what an
  // element lacks is undefined), or null when the part is not well-formed or
  // has the wrong root (both reported).
  async readRelationships(rels) {
    const list = [];
    let root = null; // true, or the name of a root that is not <Relationships>
    const ok = await this.readXml(rels, (el, a, depth, uriOf) => {
      if (depth === 0) root = isElement(el, uriOf, RELS_NS, "Relationships") || el;
      if (depth !== 1 || root !== true || !isElement(el, uriOf, RELS_NS, "Relationship")) return;
      if (++this.relationships > MAX_RELATIONSHIPS) {
        throw new XmlLimit(`the package holds more than ${MAX_RELATIONSHIPS} relationships`);
      }
      list.push({ id: a.Id, type: a.Type, target: a.Target, external: a.TargetMode === "External" });
    });
    if (!ok) return null;
    if (root !== true) {
      this.report.error(`${rels}: the root element <${root}> is not <Relationships> of the namespace ${RELS_NS}`);
      return null;
    }
    return list;
  }

  // Reads every entry not read yet: XML parts that readers parse are parsed
  // (and reported when not well-formed), the others checked against their
  // CRC-32, and so is each further copy of a name (which readers may take
  // instead of the first).
  async readRest() {
    for (const [name, entry] of this.entries) {
      if (this.read.has(name)) continue;
      if (!entry.folder && this.isParsedXml(name)) await this.readXml(name);
      else await this.readEntry(name, null);
    }
    for (const copy of this.copies) await this.readEntry(copy.name, null, copy);
  }

  // Reads one entry (the first of its name, or `entry`), its bytes given to
  // `xml` (an XmlPartReader) when there is one, to its end even after an
  // XML fault. Gives the XML fault's message, or null.
  async readEntry(name, xml, entry = this.entries.get(name)) {
    this.read.add(name);
    let thrown;
    try {
      thrown = await readEntryThrough(this.zip, entry, xml && { write: (b) => xml.writeBytes(b), end: () => xml.endBytes() });
    } catch (e) {
      if (e instanceof ZipDamaged) throw new UnreadablePackage(e.message);
      throw e;
    }
    if (thrown instanceof XmlLimit) throw new UnreadablePackage(`${name}: ${thrown.message}`);
    if (thrown && !(thrown instanceof XmlError)) throw thrown;
    return thrown?.message ?? null;
  }
}

// The report on the package at `path`: { report, stats }, where
// check(package, report, stats) is a validator's own checks. A file that is
// no ZIP package at all is reported; throws UnreadablePackage when the
// package cannot be read.
export async function checkPackage(path, stats, check) {
  const report = new Report();
  let pkg;
  try {
    pkg = await openPackage(path, report);
  } catch (e) {
    if (!(e instanceof NotAZip)) throw e;
    report.error(`not a ZIP package (${e.message})`);
    return { report, stats };
  }
  try {
    await check(pkg, report, stats);
  } finally {
    pkg.close();
  }
  return { report, stats };
}

// Parses the text of one XML part whole, calling onStart(name, attributes,
// depth, uriOf) for each element, onEnd(name) and, when given, onText(text);
// returns null, or "line N: what is wrong". For tests and tools that hold
// a part's text.
export function scanXml(text, onStart = () => {}, onEnd = () => {}, onText = null) {
  try {
    readXml(text, { onStart, onEnd: (name) => onEnd(name), onText });
    return null;
  } catch (e) {
    if (e instanceof XmlError || e instanceof XmlLimit) return e.message;
    throw e;
  }
}

// "word/_rels/document.xml.rels" -> "word/document.xml"; "_rels/.rels" -> "".
export const sourceOf = (rels) => rels.replace(/(^|\/)_rels\/([^/]*)\.rels$/, "$1$2");
// The inverse: "word/document.xml" -> "word/_rels/document.xml.rels".
export const relsOf = (part) => part.replace(/([^/]*)$/, "_rels/$1.rels");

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
