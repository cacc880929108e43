// Reading the parts of an Office Open XML package as its readers do, for the
// docx and pptx skills' validators; each engine carries it as PackageReader.
// Parts are read within limits (a small file can hold a part of many
// gigabytes) and their XML is judged as lxml, python-docx and the office
// suites judge it: well-formed, only characters XML allows, every namespace
// prefix declared. Every function takes time in proportion to its input.

import { FORBIDDEN, codePoint } from "./xml-text.mjs";

const MB = 1024 * 1024;
// What the XML parts may expand to: one part, and all of them together.
export const MAX_PART_BYTES = 200 * MB;
export const MAX_XML_BYTES = 400 * MB;
const XML_NS = "http://www.w3.org/XML/1998/namespace";

// A package whose parts cannot be read within the limits above.
export class UnreadablePackage extends Error {}

const isXmlChar = (c) => c === 0x9 || c === 0xa || c === 0xd || (c >= 0x20 && c <= 0xd7ff) ||
  (c >= 0xe000 && c <= 0xfffd) || (c >= 0x10000 && c <= 0x10ffff);
// The first character XML does not allow (xml-text.mjs). Decoded text holds
// no lone surrogate, so these are all there can be.
const FORBIDDEN_CHAR = new RegExp(FORBIDDEN.source);
const CHAR_REF = /&#(x[0-9a-fA-F]+|[0-9]+);/g;
const NONE = Object.freeze([]);

// Well-formedness, namespace prefixes included, in one linear pass. Calls
// onStart(name, attributes, depth, uriOf) for each element, where uriOf(name)
// gives the namespace of a prefixed name in that element's scope, onEnd(name)
// when it closes and, when given, onText(text) for the character data between
// tags; returns null, or "line N: what is wrong".
export function scanXml(text, onStart = () => {}, onEnd = () => {}, onText = null) {
  const fail = (at, msg) => `line ${text.slice(0, at).split("\n").length}: ${msg}`;
  const badRef = /&(?!(?:amp|lt|gt|quot|apos|#[0-9]+|#x[0-9a-fA-F]+);)/;
  const nameRe = /[A-Za-z_][\w.:-]*/y;
  const attrRe = /\s+([A-Za-z_][\w.:-]*)\s*=\s*("[^"<]*"|'[^'<]*')/y;
  const closeRe = /\s*(\/?)>/y;
  const endRe = /<\/([A-Za-z_][\w.:-]*)\s*>/y;
  const badCharRef = (s) => {
    if (!s.includes("&#")) return null;
    for (const m of s.matchAll(CHAR_REF)) {
      const c = m[1][0] === "x" ? parseInt(m[1].slice(1), 16) : parseInt(m[1], 10);
      if (!isXmlChar(c)) return m[0];
    }
    return null;
  };
  const decode = (v) =>
    v.replace(/&(lt|gt|quot|apos|amp|#x[0-9a-fA-F]+|#[0-9]+);/g, (_, e) =>
      ({ lt: "<", gt: ">", quot: '"', apos: "'", amp: "&" })[e] ??
      String.fromCodePoint(e[1] === "x" ? parseInt(e.slice(2), 16) : parseInt(e.slice(1), 10)));
  const forbidden = FORBIDDEN_CHAR.exec(text);
  if (forbidden) return fail(forbidden.index, `a character that XML does not allow (${codePoint(forbidden[0].charCodeAt(0))})`);
  const stack = [];
  // Namespaces in scope: prefix -> the URIs bound to it, innermost last; and
  // for each open element the prefixes it declared, undone when it closes.
  // Every lookup and every change takes constant time.
  const bound = new Map([["xml", [XML_NS]]]);
  const declared = [];
  const undeclare = (prefixes) => { for (const p of prefixes) bound.get(p).pop(); };
  const uriOf = (name) => {
    const colon = name.indexOf(":");
    const uris = bound.get(colon > 0 ? name.slice(0, colon) : "");
    return uris?.[uris.length - 1];
  };
  // Why a name of element `el` cannot be resolved, or null.
  const nameError = (name, el) => {
    const colon = name.indexOf(":");
    if (colon < 0) return null;
    if (colon === 0 || colon === name.length - 1 || name.indexOf(":", colon + 1) >= 0) return `${name} is not a valid qualified name`;
    if (uriOf(name) !== undefined) return null;
    return `the prefix ${name.slice(0, colon)} of ${name === el ? `<${el}>` : `${name} on <${el}>`} is not declared`;
  };
  let rootSeen = false;
  let i = text.charCodeAt(0) === 0xfeff ? 1 : 0;
  while (i < text.length) {
    const lt = text.indexOf("<", i);
    const chunk = lt < 0 ? text.slice(i) : text.slice(i, lt);
    if (!stack.length && chunk.trim()) return fail(i, "text outside the root element");
    if (badRef.test(chunk)) return fail(i, "a '&' that starts no entity");
    const ref = badCharRef(chunk);
    if (ref) return fail(i, `${ref} refers to a character that XML does not allow`);
    if (chunk.includes("]]>")) return fail(i, "']]>' in text");
    if (onText && chunk) onText(decode(chunk));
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
      undeclare(declared.pop());
      onEnd(m[1]);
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
        const ref = badCharRef(raw);
        if (ref) return fail(lt, `<${m[0]}> ${a[1]}: ${ref} refers to a character that XML does not allow`);
        attrs[a[1]] = decode(raw);
        at = attrRe.lastIndex;
      }
      closeRe.lastIndex = at;
      const c = closeRe.exec(text);
      if (!c) return fail(lt, `<${m[0]}> is not closed properly`);
      // The element's own declarations come into scope for it and its content.
      let mine = NONE;
      for (const k in attrs) {
        if (k !== "xmlns" && !k.startsWith("xmlns:")) continue;
        const v = attrs[k];
        const prefix = k === "xmlns" ? "" : k.slice(6);
        if (prefix && !v) return fail(lt, `<${m[0]}> binds the prefix ${prefix} to an empty namespace`);
        if (prefix === "xmlns" || (prefix === "xml") !== (v === XML_NS)) return fail(lt, `<${m[0]}> rebinds a reserved prefix or namespace (${k})`);
        if (!bound.has(prefix)) bound.set(prefix, []);
        bound.get(prefix).push(v);
        if (mine === NONE) mine = [];
        mine.push(prefix);
      }
      let unresolved = nameError(m[0], m[0]);
      for (const k in attrs) {
        if (unresolved) break;
        if (k !== "xmlns" && !k.startsWith("xmlns:")) unresolved = nameError(k, m[0]);
      }
      if (unresolved) return fail(lt, unresolved);
      rootSeen = true;
      onStart(m[0], attrs, stack.length, uriOf);
      if (!c[1]) {
        stack.push(m[0]);
        declared.push(mine);
      } else {
        undeclare(mine);
        onEnd(m[0]);
      }
      i = closeRe.lastIndex;
    }
    if (err) return err;
  }
  if (stack.length) return fail(text.length, `<${stack[stack.length - 1]}> is never closed`);
  return rootSeen ? null : "no root element";
}

// The bytes of one part, decompressed up to `limit` bytes; a part that
// expands further is not read.
function readPartBytes(file, limit, tooLarge) {
  return new Promise((resolve, reject) => {
    const chunks = [];
    let size = 0;
    let done = false;
    const stream = file.internalStream("uint8array");
    stream.on("data", (chunk) => {
      if (done) return;
      size += chunk.length;
      if (size > limit) {
        done = true;
        stream.pause();
        reject(new UnreadablePackage(tooLarge()));
        return;
      }
      chunks.push(chunk);
    });
    stream.on("error", (e) => { if (!done) { done = true; reject(e); } });
    stream.on("end", () => { if (!done) { done = true; resolve(Buffer.concat(chunks, size)); } });
    stream.resume();
  });
}

// The text of every XML part by name. A part that is not UTF-8 (or UTF-16
// with a byte order mark) is reported in `errors` and left out. Throws
// UnreadablePackage when a part, or the parts together, would expand past
// the limits, or when a part expands past the size its ZIP directory gives.
export async function readXmlParts(zip, names, errors) {
  const declared = new Map();
  let total = 0;
  for (const name of names) {
    const size = zip.file(name)._data?.uncompressedSize;
    const known = Number.isSafeInteger(size) && size >= 0;
    if (!known || size > MAX_PART_BYTES) throw new UnreadablePackage(`${name} expands to more than ${MAX_PART_BYTES / MB} MB`);
    total += size;
    if (total > MAX_XML_BYTES) throw new UnreadablePackage(`the XML parts expand to more than ${MAX_XML_BYTES / MB} MB together`);
    declared.set(name, size);
  }
  const xml = {};
  for (const [name, size] of declared) {
    const bytes = await readPartBytes(zip.file(name), size, () => `${name} expands past the ${size} bytes its ZIP directory gives`);
    const utf16 = bytes[0] === 0xff && bytes[1] === 0xfe ? "utf-16le" : bytes[0] === 0xfe && bytes[1] === 0xff ? "utf-16be" : null;
    try {
      xml[name] = new TextDecoder(utf16 ?? "utf-8", { fatal: true }).decode(bytes);
    } catch {
      errors.push(`${name}: not well-formed XML, the text is not ${utf16 ? "UTF-16" : "UTF-8"}`);
    }
  }
  return xml;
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
