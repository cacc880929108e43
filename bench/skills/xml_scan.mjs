// Times one of the document skills' XML readers on a generated part, for
// xml_scan_bench.cpp:
//   node xml_scan.mjs <module> <export, e.g. PackageReader.scanXml> <shape> <bytes>
// Prints the milliseconds one read took, after one untimed read; a read that
// refuses the part counts as a read.
//   shape "declarations": runs of 200 nested elements, each declaring a
//     prefix of its own and using the outermost one (what the namespace
//     bookkeeping costs on hostile input)
//   shape "nesting": elements nested as deep as the size allows, which the
//     readers refuse past 256 levels
//   shape "attributes": one tag with as many attributes as the size allows
//   shape "paragraphs": a flat run of ordinary paragraphs with text
import { pathToFileURL } from "node:url";

const [module, name, shape, bytes] = process.argv.slice(2);
const read = name.split(".").reduce((value, key) => value[key], await import(pathToFileURL(module)));

function generate() {
  const size = Number(bytes);
  if (shape === "declarations") {
    const open = [];
    for (let i = 1; i <= 200; i++) open.push(`<a:e xmlns:p${i}="urn:p${i}" p0:n="${i}">`);
    const run = open.join("") + "</a:e>".repeat(open.length);
    return '<a:r xmlns:a="urn:a" xmlns:p0="urn:p0">' + run.repeat(Math.ceil(size / run.length)) + "</a:r>";
  }
  if (shape === "nesting") {
    const levels = Math.ceil(size / 13);
    return '<a:r xmlns:a="urn:a">' + "<a:e>".repeat(levels) + "</a:e>".repeat(levels) + "</a:r>";
  }
  if (shape === "attributes") {
    const attributes = [];
    for (let i = 0, length = 0; length < size; i++) {
      const attribute = ` n${i}="${i}"`;
      attributes.push(attribute);
      length += attribute.length;
    }
    return '<a:r xmlns:a="urn:a"' + attributes.join("") + "/>";
  }
  const para = '<a:p><a:pPr a:val="Normal"/><a:r><a:t xml:space="preserve">Revenue &amp; margin grew in the quarter &#8212; </a:t></a:r></a:p>';
  return '<a:r xmlns:a="urn:a">' + para.repeat(Math.ceil(size / para.length)) + "</a:r>";
}

const text = generate();
const attempt = () => { try { read(text); } catch { /* refused: still a read */ } };
attempt();
const start = process.hrtime.bigint();
attempt();
console.log(Number(process.hrtime.bigint() - start) / 1e6);
