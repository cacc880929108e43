// The docx skill's engine: the whole docx library, plus JSZip for reading
// and revising existing packages. Every XML part the engine writes, and every
// XML part a script writes through this JSZip, is cleaned of characters that
// XML does not allow (see xml-text.mjs), and the styles part always has the
// default paragraph style "Normal" that the built-in styles are based on.
import JSZip from "jszip";
import { Packer } from "docx";
import { cleanXmlPart, cleanXmlWrittenThrough } from "./xml-text.mjs";

export * from "docx";
export { JSZip };
// For the skill's validator (scripts/validate.mjs).
export * as PackageReader from "./package-reader.mjs";

const ENGINE = "docx engine";
cleanXmlWrittenThrough(JSZip, ENGINE);

// The library's headings and title are based on "Normal" but it defines no
// such style, so body paragraphs, which name no style, have none that a
// reader can report. Gives the styles part a default paragraph style: an
// existing "Normal" becomes the default when no paragraph style is; else an
// empty "Normal", which changes no formatting (the document defaults still
// apply), goes before the first style.
const NORMAL_STYLE = '<w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/><w:qFormat/></w:style>';
function withNormalStyle(xml) {
  const paragraphStyles = (xml.match(/<w:style\s[^>]*>/g) ?? []).filter((tag) => /\sw:type="paragraph"/.test(tag));
  if (paragraphStyles.some((tag) => /\sw:default="(1|true|on)"/.test(tag))) return xml;
  const normal = paragraphStyles.find((tag) => /\sw:styleId="Normal"/.test(tag));
  if (normal) return xml.replace(normal, normal.replace(/^<w:style/, '<w:style w:default="1"'));
  const first = xml.search(/<w:style[\s>]/);
  const at = first >= 0 ? first : xml.lastIndexOf("</w:styles>");
  return at < 0 ? xml : xml.slice(0, at) + NORMAL_STYLE + xml.slice(at);
}

// Packer turns a document into its parts here, before zipping them.
const xmlifyFile = Packer.compiler.xmlifyFile;
Packer.compiler.xmlifyFile = function (file, prettify) {
  const parts = xmlifyFile.call(this, file, prettify);
  for (const entry of Object.values(parts)) {
    for (const part of Array.isArray(entry) ? entry : [entry]) {
      part.data = cleanXmlPart(ENGINE, part.path, part.data);
      if (part.path === "word/styles.xml") part.data = withNormalStyle(part.data);
    }
  }
  return parts;
};
