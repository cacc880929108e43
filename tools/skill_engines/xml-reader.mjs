// Reading one XML part as lxml and the office suites read it, for the
// document skills' validators and the hwpx scripts. The parsing itself is
// saxes, a conformant XML 1.0 parser with namespaces: the declaration, names,
// comments, processing instructions, references and namespace bindings are
// its to judge. On top of it come the rules of a package part that a plain
// parser does not know: the bytes are UTF-8 or UTF-16 as the declaration
// says, no document type declaration, no character that XML does not allow,
// and no deeper nesting than lxml reads. Time is in proportion to the input;
// nothing here recurses.
import { SaxesParser } from "saxes";

// lxml (libxml2 without its "huge" option) reads a root and 256 levels below
// it, and refuses one more with this message.
export const MAX_DEPTH = 257;
const DEPTH_MESSAGE = "Excessive depth in document: 256 use XML_PARSE_HUGE option";

// A part that is not well-formed; the message reads "line N: what is wrong"
// or "the text is not UTF-8".
export class XmlError extends Error {}

const FORBIDDEN = /[\u0000-\u0008\u000B\u000C\u000E-\u001F\uFFFE\uFFFF]/;
const codePoint = (code) => `U+${code.toString(16).toUpperCase().padStart(4, "0")}`;
const isXmlChar = (c) => c === 0x9 || c === 0xa || c === 0xd || (c >= 0x20 && c <= 0xd7ff) ||
  (c >= 0xe000 && c <= 0xfffd) || (c >= 0x10000 && c <= 0x10ffff);
const lineAt = (text, at) => {
  let line = 1;
  for (let i = text.indexOf("\n"); i >= 0 && i < at; i = text.indexOf("\n", i + 1)) line++;
  return line;
};

// The text of a part's bytes: UTF-16 when they start with its byte order
// mark, else UTF-8. The encoding the declaration names must be the one the
// bytes are in (a package part is UTF-8 or UTF-16; US-ASCII is UTF-8 without
// other characters). Throws XmlError.
export function decodeXml(bytes) {
  const utf16 = bytes[0] === 0xff && bytes[1] === 0xfe ? "utf-16le" : bytes[0] === 0xfe && bytes[1] === 0xff ? "utf-16be" : null;
  let text;
  try {
    text = new TextDecoder(utf16 ?? "utf-8", { fatal: true, ignoreBOM: true }).decode(bytes);
  } catch {
    throw new XmlError(`the text is not ${utf16 ? "UTF-16" : "UTF-8"}`);
  }
  const start = text.charCodeAt(0) === 0xfeff ? 1 : 0;
  // The declaration's own syntax is the parser's to judge; this reads only
  // the label.
  const declared = /^<\?xml[\x20\t\r\n][^>]*?\bencoding[\x20\t\r\n]*=[\x20\t\r\n]*(["'])([^"'>]*)\1/.exec(text.slice(start, start + 200));
  if (declared) {
    const label = declared[2].toLowerCase();
    const ascii = label === "us-ascii" || label === "ascii";
    const ok = utf16 ? /^utf-?(8|16(le|be)?)$/.test(label)
                     : label === "utf-8" || label === "utf8" || (ascii && !/[^\x00-\x7f]/.test(text));
    if (!ok) {
      const why = ascii ? "but holds other characters"
        : /^utf-?16/.test(label) ? "but its bytes are UTF-8"
        : "but a package part must be UTF-8 or UTF-16";
      throw new XmlError(`line 1: the declaration names the encoding ${declared[2]}, ${why}`);
    }
  }
  return text.slice(start);
}

// Parses `text` (without a byte order mark) and calls, in document order,
//   onStart(name, attributes, depth, uriOf, at)  for each element, where
//     attributes maps each qualified name to its value, uriOf(name) gives the
//     namespace of a qualified name in the element's scope, and at.start and
//     at.innerStart are the offsets of its '<' and just after its start tag
//   onEnd(name, at)  when it closes, with at.innerEnd (the offset of its end
//     tag's '<', or innerStart for an empty element) and at.end after it
//   onText(text)  for character data, references resolved, CDATA included.
// `at` is the same object for an element's onStart and onEnd. Throws XmlError.
export function readXml(text, { onStart = () => {}, onEnd = () => {}, onText = null } = {}) {
  // The byte order mark is decodeXml's to take off; another is text before
  // the root.
  if (text.charCodeAt(0) === 0xfeff) throw new XmlError("line 1: text data outside of root node");
  const forbidden = FORBIDDEN.exec(text);
  if (forbidden) {
    throw new XmlError(`line ${lineAt(text, forbidden.index)}: a character that XML does not allow (${codePoint(forbidden[0].charCodeAt(0))})`);
  }
  const parser = new SaxesParser({ xmlns: true, position: true, defaultXMLVersion: "1.0", forceXMLVersion: true });
  const stop = (msg) => { throw new XmlError(`line ${parser.line}: ${msg}`); };
  const open = []; // the `at` of each open element
  let starting = null;
  parser.on("doctype", () => stop("document type declarations are not allowed in a package part"));
  parser.on("opentagstart", () => {
    if (open.length >= MAX_DEPTH) stop(DEPTH_MESSAGE);
    starting = { start: text.lastIndexOf("<", parser.position - 1) };
  });
  parser.on("opentag", (tag) => {
    const attrs = Object.create(null);
    for (const name in tag.attributes) attrs[name] = tag.attributes[name].value;
    const at = starting;
    at.innerStart = at.innerEnd = at.end = parser.position;
    const uriOf = (name) => {
      const colon = name.indexOf(":");
      return parser.resolve(colon > 0 ? name.slice(0, colon) : "") || undefined;
    };
    onStart(tag.name, attrs, open.length, uriOf, at);
    open.push(at);
  });
  parser.on("closetag", (tag) => {
    const at = open.pop();
    at.end = parser.position;
    if (!tag.isSelfClosing) at.innerEnd = text.lastIndexOf("<", parser.position - 1);
    onEnd(tag.name, at);
  });
  if (onText) {
    parser.on("text", onText);
    parser.on("cdata", onText);
  }
  parser.on("error", (e) => {
    // "3:17: unbound namespace prefix: \"zz\"." -> the words readers use.
    const msg = e.message.replace(/^\d+:\d+: /, "");
    const prefix = /^unbound namespace prefix: "(.*)"\.$/.exec(msg)?.[1];
    const tag = parser.tag;
    if (prefix !== undefined && tag) {
      // The attributes are still in the parser's list while it resolves them.
      const names = [...Object.keys(tag.attributes), ...(parser.attribList ?? []).map((a) => a.name)];
      const attr = tag.prefix === prefix ? null : names.find((n) => n.startsWith(`${prefix}:`));
      stop(`the prefix ${prefix} of ${attr ? `${attr} on <${tag.name}>` : `<${tag.name}>`} is not declared`);
    }
    if (msg === "malformed character entity.") {
      const ref = text.slice(text.lastIndexOf("&", parser.position - 1), parser.position);
      const m = /^&#(x[0-9a-fA-F]+|[0-9]+);$/.exec(ref);
      if (m && !isXmlChar(m[1][0] === "x" ? parseInt(m[1].slice(1), 16) : parseInt(m[1], 10))) {
        stop(`${ref} refers to a character that XML does not allow`);
      }
    }
    // A bare '&' makes the parser read on to the next ';' as an entity name.
    if (parser.entity) stop("a '&' that starts no entity");
    stop(msg.replace(/\.$/, ""));
  });
  parser.write(text).close();
}
