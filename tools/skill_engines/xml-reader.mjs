// Reading one XML part as lxml and the office suites read it, for the
// document skills' validators and the hwpx scripts. The parsing itself is
// saxes, a conformant XML 1.0 parser with namespaces: the declaration, names,
// comments, processing instructions, references and namespace bindings are
// its to judge. On top of it come the rules of a package part that a plain
// parser does not know: the bytes are UTF-8 or UTF-16 as the declaration
// says, no document type declaration, no character that XML does not allow,
// and lxml's own limits (nesting, name and value lengths). A part can be
// read as it streams (XmlPartReader): nothing of it is kept but what the
// caller keeps, so memory does not grow with the part. Time is in proportion
// to the input; nothing here recurses.
import { SaxesParser } from "saxes";

// lxml (libxml2 without its "huge" option) reads a root and 256 levels below
// it, names of up to 50,000 bytes, and attribute values, comments,
// processing instructions, CDATA sections and text nodes of up to 10,000,000
// bytes, and refuses more with the messages below.
export const MAX_DEPTH = 257;
export const MAX_NAME_BYTES = 50000;
export const MAX_VALUE_BYTES = 10000000;
const DEPTH_MESSAGE = "Excessive depth in document: 256 use XML_PARSE_HUGE option";
// What the reader holds for the elements open at one point: their attributes
// and namespace declarations together. lxml has no such limit; past it a
// part is not read (XmlLimit).
export const MAX_OPEN_ATTRIBUTES = 100000;

// A part that is not well-formed; the message reads "line N: what is wrong"
// or "the text is not UTF-8".
export class XmlError extends Error {}
// A part past what the reader holds (MAX_OPEN_ATTRIBUTES).
export class XmlLimit extends Error {}

const FORBIDDEN = /[\u0000-\u0008\u000B\u000C\u000E-\u001F\uFFFE\uFFFF]/;
const NON_ASCII = /[^\x00-\x7f]/;
// The attributes of an element without any; never changed.
const NO_ATTRIBUTES = Object.freeze(Object.create(null));
const codePoint = (code) => `U+${code.toString(16).toUpperCase().padStart(4, "0")}`;
const isXmlChar = (c) => c === 0x9 || c === 0xa || c === 0xd || (c >= 0x20 && c <= 0xd7ff) ||
  (c >= 0xe000 && c <= 0xfffd) || (c >= 0x10000 && c <= 0x10ffff);
const utf8Length = (s) => Buffer.byteLength(s, "utf8");
// Whether `s` is longer than `max` bytes in UTF-8, measuring only when it
// could be.
const overBytes = (s, max) => s.length > max || (s.length * 3 > max && utf8Length(s) > max);

// The parser's states that this reader looks into between chunks (saxes
// 6.0.0): while a construct is still open, the parser collects it.
const S_DOCTYPE_FIRST = 2;
const S_DOCTYPE_LAST = 12;
const S_TEXT = 13;
const S_ENTITY = 14;
const S_COMMENT = [17, 18, 19];
const S_CDATA = [20, 21, 22];
const S_PI_BODY = [25, 26];
const S_ATTRIB_VALUE = [40, 42];

// The encoding label of an XML declaration, read from the text as it
// arrives, however many blanks the declaration holds. `label` is undefined
// until the declaration ends, then the label or null.
class DeclarationLabel {
  constructor() {
    this.state = "prefix";
    this.prefix = "";
    this.name = "";
    this.quote = "";
    this.value = "";
    this.label = undefined;
  }

  get done() {
    return this.state === "done";
  }

  // Reads on in `text`; gives whether the declaration is over.
  feed(text) {
    for (let i = 0; i < text.length && this.state !== "done"; i++) this.step(text[i]);
    return this.state === "done";
  }

  finish(label = this.label ?? null) {
    this.label = label;
    this.state = "done";
  }

  step(c) {
    const blank = c === " " || c === "\t" || c === "\r" || c === "\n";
    switch (this.state) {
      case "prefix":
        if (this.prefix.length < 5) {
          this.prefix += c;
          if (!"<?xml".startsWith(this.prefix)) this.finish(null);
        } else if (blank) this.state = "between";
        else this.finish(null);
        return;
      case "between":
        if (blank) return;
        if (c === "?") this.state = "ending";
        else if (/[A-Za-z]/.test(c)) { this.name = c; this.state = "name"; }
        else this.finish();
        return;
      case "ending":
        this.finish();
        return;
      case "name":
        if (/[A-Za-z]/.test(c)) { if (this.name.length < 16) this.name += c; return; }
        this.state = "eq";
      // falls through
      case "eq":
        if (blank) return;
        if (c === "=") this.state = "quote";
        else this.finish();
        return;
      case "quote":
        if (blank) return;
        if (c === '"' || c === "'") { this.quote = c; this.value = ""; this.state = "value"; }
        else this.finish();
        return;
      case "value":
        if (c === this.quote) {
          if (this.name === "encoding") this.label = this.value;
          this.state = "between";
        } else if (this.name === "encoding" && this.value.length <= 64) this.value += c;
        return;
    }
  }
}

const LABEL_NAMES = { "utf-8": "UTF-8", "utf-16le": "UTF-16LE", "utf-16be": "UTF-16BE" };

// Whether the label may stand on text in `encoding`; else why not.
function labelProblem(label, encoding) {
  const l = label.toLowerCase();
  const ascii = l === "us-ascii" || l === "ascii";
  if (encoding === "utf-8") {
    if (l === "utf-8" || l === "utf8" || ascii) return null;
    return /^utf-?16/.test(l) ? "but its bytes are UTF-8" : "but a package part must be UTF-8 or UTF-16";
  }
  const ok = l === "utf-8" || l === "utf8" || l === "utf-16" || l === "utf16" ||
    l === encoding || l === encoding.replace("-", "");
  if (ok) return null;
  return /^utf-?16/.test(l) || ascii ? `but its bytes are ${LABEL_NAMES[encoding]}` : "but a package part must be UTF-8 or UTF-16";
}

// Turns a part's bytes, given in pieces, into its text: UTF-16 when they
// start with its byte order mark, else UTF-8 (a UTF-8 byte order mark taken
// off). The encoding the declaration names must be the one the bytes are in
// (US-ASCII is UTF-8 without other characters). Throws XmlError.
class XmlDecoder {
  constructor() {
    this.head = Buffer.alloc(0);
    this.decoder = null;
    this.encoding = null;
    this.declaration = new DeclarationLabel();
    this.ascii = false;
    this.first = true;
  }

  // The text of the next piece of bytes ("" while the start is not known).
  push(bytes) {
    if (!this.decoder) {
      this.head = Buffer.concat([this.head, bytes]);
      if (this.head.length < 4) return "";
      bytes = this.start();
    }
    return this.decode(bytes, true);
  }

  // The rest of the text; throws XmlError when the bytes end inside a character.
  end() {
    let text = "";
    if (!this.decoder) text = this.decode(this.start(), true);
    text += this.decode(new Uint8Array(0), false);
    if (!this.declaration.done) {
      this.declaration.finish();
      this.check(this.declaration.label);
    }
    return text;
  }

  start() {
    const b = this.head;
    if (b[0] === 0xff && b[1] === 0xfe) this.encoding = "utf-16le";
    else if (b[0] === 0xfe && b[1] === 0xff) this.encoding = "utf-16be";
    else this.encoding = "utf-8";
    if (this.encoding === "utf-8" && b.length >= 2 && ((b[0] === 0x3c && b[1] === 0) || (b[0] === 0 && b[1] === 0x3c))) {
      throw new XmlError("line 1: the text is UTF-16 without a byte order mark, which a UTF-16 part must start with");
    }
    const skip = this.encoding !== "utf-8" ? 2 : b[0] === 0xef && b[1] === 0xbb && b[2] === 0xbf ? 3 : 0;
    this.decoder = new TextDecoder(this.encoding, { fatal: true, ignoreBOM: true });
    return b.subarray(skip);
  }

  decode(bytes, stream) {
    let text;
    try {
      text = this.decoder.decode(bytes, { stream });
    } catch {
      throw new XmlError(`the text is not ${this.encoding === "utf-8" ? "UTF-8" : "UTF-16"}`);
    }
    if (!this.declaration.done && this.declaration.feed(text)) this.check(this.declaration.label);
    if (this.ascii && NON_ASCII.test(text)) {
      throw new XmlError(`line 1: the declaration names the encoding ${this.declaration.label}, but holds other characters`);
    }
    return text;
  }

  check(label) {
    if (!label) return;
    const problem = labelProblem(label, this.encoding);
    if (problem) throw new XmlError(`line 1: the declaration names the encoding ${label}, ${problem}`);
    this.ascii = /^(us-)?ascii$/i.test(label);
  }
}

// The text of a part's bytes, checked as XmlDecoder checks it. Throws XmlError.
export function decodeXml(bytes) {
  const decoder = new XmlDecoder();
  return decoder.push(bytes) + decoder.end();
}

// Parses a part given in pieces, calling in document order
//   onStart(name, attributes, depth, uriOf, at)  for each element, where
//     attributes maps each qualified name to its value, and uriOf(name)
//     gives the namespace of a qualified name in the element's scope
//     (while onStart runs); attributes is not to be changed
//   onEnd(name, at)  when it closes
//   onText(text)  for character data, references resolved, CDATA included;
//     a long run of text may come in several pieces.
// With `source` (the whole text, for readXml), `at` gives the offsets of an
// element in it: at.start of its '<', at.innerStart just after its start
// tag, at.innerEnd of its end tag's '<' (innerStart for an empty element)
// and at.end after it; `at` is the same object for an element's onStart and
// onEnd. write() and close() throw XmlError, or XmlLimit.
export class XmlPartReader {
  constructor({ onStart = () => {}, onEnd = () => {}, onText = null } = {}, { source = null } = {}) {
    this.decoder = null;
    this.started = false;
    this.closing = false;
    // Per open element: how many attributes it holds, and with `source` its `at`.
    this.openCounts = [];
    this.openAt = [];
    this.openAttributes = 0;
    this.run = { start: 0, chars: 0, bytes: 0, nonAscii: false };
    const parser = new SaxesParser({ xmlns: true, position: true, defaultXMLVersion: "1.0", forceXMLVersion: true });
    this.parser = parser;
    const stop = (msg) => this.stop(msg);
    const markupEnded = () => { this.run.start = parser.position; };
    let starting = null;
    parser.on("doctype", () => stop("document type declarations are not allowed in a package part"));
    // The namespace of a qualified name in the scope of the element being
    // started; valid during onStart.
    const uriOf = (name) => {
      const colon = name.indexOf(":");
      return parser.resolve(colon > 0 ? name.slice(0, colon) : "") || undefined;
    };
    parser.on("opentagstart", (tag) => {
      if (this.openCounts.length >= MAX_DEPTH) stop(DEPTH_MESSAGE);
      if (overBytes(tag.name, MAX_NAME_BYTES)) stop("Name too long");
      if (source !== null) starting = { start: source.lastIndexOf("<", parser.position - 1) };
    });
    parser.on("opentag", (tag) => {
      let attrs = NO_ATTRIBUTES;
      let count = 0;
      for (const name in tag.attributes) {
        const value = tag.attributes[name].value;
        if (overBytes(name, MAX_NAME_BYTES)) stop("Name too long");
        if (overBytes(value, MAX_VALUE_BYTES)) stop("AttValue length too long");
        if (count++ === 0) attrs = Object.create(null);
        attrs[name] = value;
      }
      if (count) {
        this.holdAttributes(count);
        // The parser keeps an open element's tag; only its name and
        // namespace bindings are needed from here on.
        tag.attributes = NO_ATTRIBUTES;
      }
      let at = null;
      if (source !== null) {
        at = starting;
        at.innerStart = at.innerEnd = at.end = parser.position;
        this.openAt.push(at);
      }
      onStart(tag.name, attrs, this.openCounts.length, uriOf, at);
      this.openCounts.push(count);
      this.run.start = parser.position;
    });
    parser.on("closetag", (tag) => {
      this.openAttributes -= this.openCounts.pop();
      let at = null;
      if (source !== null) {
        at = this.openAt.pop();
        at.end = parser.position;
        if (!tag.isSelfClosing) at.innerEnd = source.lastIndexOf("<", parser.position - 1);
      }
      onEnd(tag.name, at);
      this.run.start = parser.position;
    });
    parser.on("text", (text) => {
      this.textPiece(text, onText);
      this.endRun();
    });
    parser.on("cdata", (text) => {
      if (overBytes(text, MAX_VALUE_BYTES)) stop("CData section too big found");
      onText?.(text);
      markupEnded();
    });
    parser.on("comment", (text) => {
      if (overBytes(text, MAX_VALUE_BYTES)) stop("Comment too big found");
      markupEnded();
    });
    parser.on("processinginstruction", ({ target, body }) => {
      if (overBytes(target, MAX_NAME_BYTES)) stop("Name too long");
      if (overBytes(body, MAX_VALUE_BYTES)) stop(`PI ${target} too big found`);
      markupEnded();
    });
    parser.on("xmldecl", markupEnded);
    parser.on("error", (e) => this.parserError(e));
    // The reference the parser is resolving, for the words of its errors.
    this.entity = null;
    const parseEntity = parser.parseEntity.bind(parser);
    parser.parseEntity = (entity) => {
      this.entity = entity;
      const parsed = parseEntity(entity);
      this.entity = null;
      return parsed;
    };
    this.onText = onText;
  }

  stop(msg) {
    throw new XmlError(`line ${this.parser.line}: ${msg}`);
  }

  holdAttributes(count) {
    if (this.openAttributes + count > MAX_OPEN_ATTRIBUTES) {
      throw new XmlLimit(`line ${this.parser.line}: more than ${MAX_OPEN_ATTRIBUTES} attributes and namespace declarations on the elements open at one point`);
    }
    this.openAttributes += count;
  }

  // One piece of a run of text; the run's length is what lxml limits when it
  // builds the node from more than one piece (a reference, or characters
  // outside ASCII, which it reads apart).
  textPiece(text, onText) {
    const run = this.run;
    run.chars += text.length;
    if (!run.nonAscii && NON_ASCII.test(text)) run.nonAscii = true;
    run.bytes += run.nonAscii ? utf8Length(text) : text.length;
    if (run.nonAscii && run.bytes > MAX_VALUE_BYTES) this.stop("xmlSAX2Characters: huge text node");
    onText?.(text);
  }

  endRun() {
    const run = this.run;
    const rawEnd = this.closing ? this.parser.position : this.parser.position - 1;
    const pieced = run.nonAscii || rawEnd - run.start !== run.chars;
    if (pieced && run.bytes > MAX_VALUE_BYTES) this.stop("xmlSAX2Characters: huge text node");
    run.start = this.parser.position;
    run.chars = run.bytes = 0;
    run.nonAscii = false;
  }

  parserError(e) {
    const parser = this.parser;
    // "3:17: unbound namespace prefix: \"zz\"." -> the words readers use.
    const msg = e.message.replace(/^\d+:\d+: /, "");
    const prefix = /^unbound namespace prefix: "(.*)"\.$/.exec(msg)?.[1];
    const tag = parser.tag;
    if (prefix !== undefined && tag) {
      // The attributes are still in the parser's list while it resolves them.
      const names = [...Object.keys(tag.attributes), ...(parser.attribList ?? []).map((a) => a.name)];
      const attr = tag.prefix === prefix ? null : names.find((n) => n.startsWith(`${prefix}:`));
      this.stop(`the prefix ${prefix} of ${attr ? `${attr} on <${tag.name}>` : `<${tag.name}>`} is not declared`);
    }
    const entity = this.entity;
    if (entity !== null) {
      const m = /^#(x[0-9a-fA-F]+|[0-9]+)$/.exec(entity);
      if (m && !isXmlChar(m[1][0] === "x" ? parseInt(m[1].slice(1), 16) : parseInt(m[1], 10))) {
        this.stop(`&${entity}; refers to a character that XML does not allow`);
      }
      // A bare '&' makes the parser read on to the next ';' as an entity name.
      if (/[\s<>&"']/.test(entity)) this.stop("a '&' that starts no entity");
    }
    if (parser.entity) this.stop("a '&' that starts no entity");
    this.stop(msg.replace(/\.$/, ""));
  }

  // The next piece of the part's bytes.
  writeBytes(bytes) {
    this.decoder ??= new XmlDecoder();
    this.writeText(this.decoder.push(bytes));
  }

  // After the last bytes: the part ends.
  endBytes() {
    this.decoder ??= new XmlDecoder();
    this.writeText(this.decoder.end());
    this.close();
  }

  // The next piece of the part's text (without a byte order mark).
  writeText(text) {
    if (!text) return;
    // The byte order mark is the decoder's to take off; another is text
    // before the root.
    if (!this.started) {
      this.started = true;
      if (text.charCodeAt(0) === 0xfeff) throw new XmlError("line 1: text data outside of root node");
    }
    const forbidden = FORBIDDEN.exec(text);
    if (forbidden) {
      // Whatever is wrong before it is reported first.
      this.parser.write(text.slice(0, forbidden.index));
      this.stop(`a character that XML does not allow (${codePoint(forbidden[0].charCodeAt(0))})`);
    }
    this.parser.write(text);
    this.checkOpenConstruct();
  }

  close() {
    this.closing = true;
    this.parser.close();
  }

  // Between pieces, what the parser is still collecting: a run of text is
  // handed on in pieces; anything else past lxml's limits stops the reading
  // now, before it is held whole.
  checkOpenConstruct() {
    const p = this.parser;
    const state = p.state;
    if (state >= S_DOCTYPE_FIRST && state <= S_DOCTYPE_LAST) this.stop("document type declarations are not allowed in a package part");
    if ((state === S_TEXT || (state === S_ENTITY && p.entityReturnState === S_TEXT)) && p.text.length > 65536) {
      const text = p.text;
      p.text = "";
      this.textPiece(text, this.onText);
    }
    if (p.text.length > MAX_VALUE_BYTES) {
      if (S_COMMENT.includes(state)) this.stop("Comment too big found");
      if (S_CDATA.includes(state)) this.stop("CData section too big found");
      if (S_PI_BODY.includes(state)) this.stop(`PI ${p.piTarget} too big found`);
      if (S_ATTRIB_VALUE.includes(state)) this.stop("AttValue length too long");
    }
    if (p.name.length > MAX_NAME_BYTES || p.piTarget.length > MAX_NAME_BYTES) this.stop("Name too long");
    if (p.entity.length > MAX_NAME_BYTES) this.stop(/^[^\s<&;]*$/.test(p.entity) ? "Name too long" : "a '&' that starts no entity");
    const pending = p.attribList?.length ?? 0;
    if (pending) {
      this.holdAttributes(pending);
      this.openAttributes -= pending;
    }
  }
}

// Parses the whole text of a part (without a byte order mark) with the
// handlers of XmlPartReader, `at` included. Throws XmlError or XmlLimit.
export function readXml(text, handlers = {}) {
  const reader = new XmlPartReader(handlers, { source: text });
  reader.writeText(text);
  reader.close();
}
