// Reading the parts of an Office Open XML package as its readers do, for the
// docx and pptx skills' validators; each engine carries it as PackageReader.
// Every part is read within limits (a small file can hold a part of many
// gigabytes) and checked against the CRC-32 its ZIP directory gives; every
// XML part is parsed as lxml, python-docx and the office suites parse it
// (xml-reader.mjs). Every function takes time in proportion to its input.
import { createInflateRaw, inflateRawSync } from "node:zlib";
import crc32 from "jszip/lib/crc32.js";
import { XmlError, decodeXml, readXml } from "./xml-reader.mjs";

const MB = 1024 * 1024;
// What the XML parts may expand to: one part, and all of them together; and
// what every part together may expand to.
export const MAX_PART_BYTES = 200 * MB;
export const MAX_XML_BYTES = 400 * MB;
export const MAX_PACKAGE_BYTES = 1024 * MB;

// A package whose parts cannot be read: past the limits above, or damaged
// (data that does not inflate, a CRC-32 that differs from the ZIP
// directory's).
export class UnreadablePackage extends Error {}

// Parses one XML part, calling onStart(name, attributes, depth, uriOf) for
// each element, onEnd(name) when it closes and, when given, onText(text) for
// its character data (see xml-reader.mjs); returns null, or "line N: what is
// wrong".
export function scanXml(text, onStart = () => {}, onEnd = () => {}, onText = null) {
  try {
    readXml(text, { onStart, onEnd: (name) => onEnd(name), onText });
    return null;
  } catch (e) {
    if (e instanceof XmlError) return e.message;
    throw e;
  }
}

// The part's bytes, inflated when it is compressed; `keep` false checks them
// without holding them. Throws UnreadablePackage when the data is damaged or
// its CRC-32 differs from the ZIP directory's, or when it expands past the
// size the directory gives (a shorter part whose CRC-32 holds is read, as
// zipfile and the office suites read it).
async function readPart(name, stored, keep) {
  const size = stored.uncompressedSize;
  const method = stored.compression?.magic === "\x00\x00" ? "stored" : "deflated";
  const raw = stored.compressedContent;
  const chunks = [];
  let length = 0;
  let crc = 0;
  const take = (chunk) => {
    length += chunk.length;
    if (length > size) throw new UnreadablePackage(`${name} expands past the ${size} bytes its ZIP directory gives`);
    crc = crc32(chunk, crc);
    if (keep) chunks.push(chunk);
  };
  if (method === "stored") take(raw);
  else if (keep) {
    let out;
    try {
      out = inflateRawSync(raw, { maxOutputLength: Math.max(1, size) });
    } catch (e) {
      if (e.code === "ERR_BUFFER_TOO_LARGE") throw new UnreadablePackage(`${name} expands past the ${size} bytes its ZIP directory gives`);
      throw new UnreadablePackage(`${name}: damaged compressed data (${e.message})`);
    }
    take(out);
  } else {
    await new Promise((resolve, reject) => {
      const inflate = createInflateRaw();
      inflate.on("data", (chunk) => {
        try { take(chunk); } catch (e) { inflate.destroy(); reject(e); }
      });
      inflate.on("error", (e) => reject(new UnreadablePackage(`${name}: damaged compressed data (${e.message})`)));
      inflate.on("end", resolve);
      inflate.end(raw);
    });
  }
  if ((crc >>> 0) !== (stored.crc32 >>> 0)) throw new UnreadablePackage(`${name} fails its CRC-32 check: the data is damaged`);
  return keep ? Buffer.concat(chunks.map((c) => Buffer.from(c.buffer, c.byteOffset, c.length)), length) : null;
}

const XML_NAME = /\.(xml|rels)$/i;
const XML_TYPE = /^(application|text)\/([\w.+-]+\+)?xml$/i;

// Reads a loaded JSZip package as its readers do: the content types, then
// every part. Gives { names, has, xml, contentTypeOf }: the part names (not
// folders), their set, the text of every XML part (named .xml or .rels, or of
// an XML content type) by name, and the content type of a part (undefined
// when none is declared). A part that is not well-formed XML, or a part
// without a content type, is reported in `errors`; an XML part that does not
// decode is left out of `xml`. Throws UnreadablePackage when a part cannot be
// read (see readPart) or the parts expand past the limits.
export async function readPackage(zip, errors) {
  const names = Object.keys(zip.files).filter((n) => !zip.files[n].dir);
  const has = new Set(names);
  const stored = (name) => {
    const data = zip.file(name)._data;
    const size = data?.uncompressedSize;
    if (!data?.compressedContent || !Number.isSafeInteger(size) || size < 0) throw new UnreadablePackage(`${name} cannot be read from the ZIP package`);
    return data;
  };
  let total = 0;
  for (const name of names) {
    total += stored(name).uncompressedSize;
    if (total > MAX_PACKAGE_BYTES) throw new UnreadablePackage(`the parts expand to more than ${MAX_PACKAGE_BYTES / MB} MB together`);
  }
  const xml = {};
  const decode = async (name) => {
    try {
      xml[name] = decodeXml(await readPart(name, stored(name), true));
    } catch (e) {
      if (!(e instanceof XmlError)) throw e;
      errors.push(`${name}: not well-formed XML, ${e.message}`);
    }
  };

  const CT = "[Content_Types].xml";
  const defaults = new Map();
  const overrides = new Map();
  const sizeOf = (name) => stored(name).uncompressedSize;
  if (!has.has(CT)) errors.push(`${CT} is missing`);
  else if (sizeOf(CT) > MAX_PART_BYTES) throw new UnreadablePackage(`${CT} expands to more than ${MAX_PART_BYTES / MB} MB`);
  else {
    await decode(CT);
    if (xml[CT] !== undefined) {
      const err = scanXml(xml[CT], (el, a) => {
        if (el === "Default" && a.Extension) defaults.set(a.Extension.toLowerCase(), a.ContentType);
        if (el === "Override" && a.PartName) overrides.set(a.PartName.replace(/^\//, ""), a.ContentType);
      });
      if (err) errors.push(`${CT}: not well-formed XML, ${err}`);
    }
  }
  const extension = (name) => (/\.([^./]*)$/.exec(name)?.[1] ?? "").toLowerCase();
  const contentTypeOf = (name) => (overrides.has(name) ? overrides.get(name) : defaults.get(extension(name)));
  for (const name of names) {
    if (name !== CT && !overrides.has(name) && !defaults.has(extension(name))) errors.push(`${name}: no content type declared for this part`);
  }

  const isXml = (name) => name !== CT && (XML_NAME.test(name) || XML_TYPE.test(contentTypeOf(name) ?? ""));
  let xmlTotal = 0;
  for (const name of names.filter(isXml)) {
    const size = sizeOf(name);
    if (size > MAX_PART_BYTES) throw new UnreadablePackage(`${name} expands to more than ${MAX_PART_BYTES / MB} MB`);
    xmlTotal += size;
    if (xmlTotal > MAX_XML_BYTES) throw new UnreadablePackage(`the XML parts expand to more than ${MAX_XML_BYTES / MB} MB together`);
  }
  for (const name of names) {
    if (isXml(name)) await decode(name);
    else if (name !== CT) await readPart(name, stored(name), false);
  }
  return { names, has, xml, contentTypeOf, overrides };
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
