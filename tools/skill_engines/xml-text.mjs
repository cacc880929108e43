// Text bound for an XML part may hold characters that XML 1.0 does not allow
// anywhere in a document: the C0 controls other than tab, line feed and
// carriage return, and U+FFFE and U+FFFF. Text copied from a PDF often carries
// a vertical tab, a form feed or a NUL. Readers refuse the whole part over one
// such character (Word and LibreOffice cannot open the file, python-docx and
// lxml stop with "PCDATA invalid Char value 11"), so the engines take them out
// before a part is written: a vertical tab or a form feed, which stand for a
// line or page break in the source, becomes a blank; every other one is
// dropped; and a warning on standard error says what was changed where.
//
// Markup never contains these characters, so cleaning a whole part changes
// only the text and the attribute values in it.

export const FORBIDDEN = /[\u0000-\u0008\u000B\u000C\u000E-\u001F\uFFFE\uFFFF]/g;
const AS_BLANK = new Set([0x0b, 0x0c]);

export const codePoint = (code) => `U+${code.toString(16).toUpperCase().padStart(4, "0")}`;

// The text without forbidden characters, and how many of each were taken
// out (code point -> count; empty when nothing changed).
export function cleanXmlText(text) {
  const counts = new Map();
  const cleaned = text.replace(FORBIDDEN, (c) => {
    const code = c.charCodeAt(0);
    counts.set(code, (counts.get(code) ?? 0) + 1);
    return AS_BLANK.has(code) ? " " : "";
  });
  return { text: cleaned, counts };
}

// "U+000B x2 (now a blank), U+0000 x1 (dropped)", in code point order.
export function describeCleaning(counts) {
  return [...counts]
    .sort((a, b) => a[0] - b[0])
    .map(([code, n]) => `${codePoint(code)} x${n} (${AS_BLANK.has(code) ? "now a blank" : "dropped"})`)
    .join(", ");
}

// Cleans one part's text and warns on standard error when anything changed.
export function cleanXmlPart(engine, part, text) {
  const { text: cleaned, counts } = cleanXmlText(text);
  if (counts.size) {
    console.warn(`warning: ${engine}: ${part}: took out characters that XML does not allow: ${describeCleaning(counts)}`);
  }
  return cleaned;
}

// Every XML part written as text through this JSZip (`zip.file(name, text)`
// for a name ending in .xml or .rels) is cleaned first: the parts an engine
// writes itself, and the parts a script edits in an existing package.
export function cleanXmlWrittenThrough(JSZip, engine) {
  const file = JSZip.prototype.file;
  // JSZip tells reading a file from writing one by the number of arguments.
  JSZip.prototype.file = function (name, data, options) {
    const args = [...arguments];
    if (typeof name === "string" && typeof data === "string" && /\.(xml|rels)$/i.test(name) &&
        !(options && (options.base64 || options.binary))) {
      args[1] = cleanXmlPart(engine, (this.root ?? "") + name, data);
    }
    return file.apply(this, args);
  };
}
