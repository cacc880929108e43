// Times one of the document skills' XML readers on a generated part, for
// xml_scan_bench.cpp:
//   node xml_scan.mjs <module> <export, e.g. PackageReader.scanXml> <shape> <bytes>
// Prints the milliseconds one read took, after one untimed read.
//   shape "declarations": elements nested as deep as the size allows, each
//     declaring a prefix of its own and using the outermost one (what the
//     namespace bookkeeping costs on hostile input)
//   shape "paragraphs": a flat run of ordinary paragraphs with text
import { pathToFileURL } from "node:url";

const [module, name, shape, bytes] = process.argv.slice(2);
const read = name.split(".").reduce((value, key) => value[key], await import(pathToFileURL(module)));

function generate() {
  const size = Number(bytes);
  if (shape === "declarations") {
    const open = [];
    let length = 0;
    for (let i = 1; length < size / 2; i++) {
      const tag = `<a:e xmlns:p${i}="urn:p${i}" p0:n="${i}">`;
      open.push(tag);
      length += tag.length + 6;
    }
    return '<a:r xmlns:a="urn:a" xmlns:p0="urn:p0">' + open.join("") + "</a:e>".repeat(open.length) + "</a:r>";
  }
  const para = '<a:p><a:pPr a:val="Normal"/><a:r><a:t xml:space="preserve">Revenue &amp; margin grew in the quarter &#8212; </a:t></a:r></a:p>';
  return '<a:r xmlns:a="urn:a">' + para.repeat(Math.ceil(size / para.length)) + "</a:r>";
}

const text = generate();
read(text);
const start = process.hrtime.bigint();
read(text);
console.log(Number(process.hrtime.bigint() - start) / 1e6);
