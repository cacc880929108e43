// Makes a document package with very many elements or attributes, and runs
// one of the document skills' validators on it in this process, for
// validator_memory_bench.cpp:
//   node validate_peak.mjs make <skills folder> <docx|pptx|hwpx> <shape> <count> <file>
//   node validate_peak.mjs check <skills folder> <docx|pptx|hwpx> <file>
// "make" writes a small valid package whose main part (the document, the
// slide, the section) holds, besides its own content,
//   shape "elements": <count> empty elements
//   shape "attributes": elements of ten attributes each, <count> in all
// "check" prints the milliseconds the validator took, this process's peak
// resident memory in KB, and the number of errors it reported.
import { writeFileSync } from "node:fs";
import path from "node:path";
import { pathToFileURL } from "node:url";

const [mode, skills, row, ...rest] = process.argv.slice(2);
const load = (file) => import(pathToFileURL(path.join(skills, row, "scripts", file)).href);

function payload(shape, count) {
  if (shape === "elements") return "<q/>".repeat(count);
  let element = "<q";
  for (let i = 0; i < 10; i++) element += ` a${i}=""`;
  return (element + "/>").repeat(Math.ceil(count / 10));
}

const DECL = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>';
const RELS = "http://schemas.openxmlformats.org/package/2006/relationships";
const DOC_RELS = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const rels = (list) => `${DECL}<Relationships xmlns="${RELS}">` +
  list.map(([id, type, target]) => `<Relationship Id="${id}" Type="${DOC_RELS}/${type}" Target="${target}"/>`).join("") + "</Relationships>";
const types = (overrides) => `${DECL}<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">` +
  '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>' +
  '<Default Extension="xml" ContentType="application/xml"/>' +
  overrides.map(([part, type]) => `<Override PartName="/${part}" ContentType="${type}"/>`).join("") + "</Types>";

async function make(shape, count, file) {
  const { writeZip, buildHwpx, openHwpx, savePackage } = await import(pathToFileURL(path.join(skills, "hwpx/scripts/hwpx-lib.mjs")).href);
  const extra = payload(shape, Number(count));
  const parts = {};
  if (row === "docx") {
    const W = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
    parts["[Content_Types].xml"] = types([["word/document.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"]]);
    parts["_rels/.rels"] = rels([["rId1", "officeDocument", "word/document.xml"]]);
    parts["word/document.xml"] = `${DECL}<w:document xmlns:w="${W}"><w:body><w:p><w:r><w:t>Text</w:t></w:r></w:p>${extra}</w:body></w:document>`;
  } else if (row === "pptx") {
    const P = 'xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" xmlns:r="' + DOC_RELS +
      '" xmlns:p="http://schemas.openxmlformats.org/presentationml/2006/main"';
    const PML = "application/vnd.openxmlformats-officedocument.presentationml";
    parts["[Content_Types].xml"] = types([["ppt/presentation.xml", `${PML}.presentation.main+xml`], ["ppt/slides/slide1.xml", `${PML}.slide+xml`],
      ["ppt/slideLayouts/slideLayout1.xml", `${PML}.slideLayout+xml`]]);
    parts["_rels/.rels"] = rels([["rId1", "officeDocument", "ppt/presentation.xml"]]);
    parts["ppt/presentation.xml"] = `${DECL}<p:presentation ${P}><p:sldIdLst><p:sldId id="256" r:id="rId1"/></p:sldIdLst>` +
      '<p:sldSz cx="12192000" cy="6858000"/></p:presentation>';
    parts["ppt/_rels/presentation.xml.rels"] = rels([["rId1", "slide", "slides/slide1.xml"]]);
    parts["ppt/slides/slide1.xml"] = `${DECL}<p:sld ${P}><p:cSld><p:spTree>${extra}</p:spTree></p:cSld></p:sld>`;
    parts["ppt/slides/_rels/slide1.xml.rels"] = rels([["rId1", "slideLayout", "../slideLayouts/slideLayout1.xml"]]);
    parts["ppt/slideLayouts/slideLayout1.xml"] = `${DECL}<p:sldLayout ${P}><p:cSld><p:spTree/></p:cSld></p:sldLayout>`;
  } else {
    const pkg = openHwpx(buildHwpx({ blocks: [{ type: "paragraph", text: "Text" }] }));
    const section = pkg.text("Contents/section0.xml");
    pkg.setText("Contents/section0.xml", section.replace(/<\/hs:sec>$/, `${extra}</hs:sec>`));
    writeFileSync(file, savePackage(pkg));
    return;
  }
  writeFileSync(file, writeZip(Object.entries(parts).map(([name, text]) => ({ name, data: Buffer.from(text) }))));
}

async function check(file) {
  const validate = row === "docx" ? (await load("validate.mjs")).validateDocx
    : row === "pptx" ? (await load("validate.mjs")).validatePptx
    : (await load("hwpx-lib.mjs")).checkHwpxFile;
  const start = process.hrtime.bigint();
  const { report } = await validate(file);
  const ms = Number(process.hrtime.bigint() - start) / 1e6;
  console.log(`${ms} ${process.resourceUsage().maxRSS} ${report.errorCount}`);
}

if (mode === "make") await make(...rest);
else await check(...rest);
