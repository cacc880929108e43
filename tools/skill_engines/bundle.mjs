// Bundles one entry into a single ES module with esbuild and puts the
// licence notice of every package that went into it at the top:
//   node bundle.mjs <entry.mjs> <output.mjs> <title> <licence folder>
// Runs in a folder where `npm ci` has installed the pinned packages. A
// package's published build may itself inline other packages (marked by
// `//#region node_modules/<name>/` lines); their notices come from the
// installed package of that name or else from <licence folder>/<name>/package,
// where build.sh unpacks the packages of inlined-packages.txt.
import { build } from "esbuild";
import { readFileSync, writeFileSync, existsSync } from "node:fs";
import path from "node:path";

const [entry, output, title, licenceDir] = process.argv.slice(2);
if (!entry || !output || !title || !licenceDir) {
  console.error("usage: node bundle.mjs <entry.mjs> <output.mjs> <title> <licence folder>");
  process.exit(2);
}

const result = await build({
  entryPoints: [entry],
  bundle: true,
  format: "esm",
  platform: "node",
  target: "node18",
  minify: true,
  // Short lines: Node prints the whole source line of an uncaught error, and
  // a minified bundle on one line would fill the terminal with its code.
  lineLimit: 160,
  legalComments: "none",
  metafile: true,
  write: false,
  logLevel: "warning",
  // CommonJS code inside an ES module still calls require() for Node's own
  // modules; give it a real one.
  banner: { js: 'import { createRequire as __engineRequire } from "node:module"; const require = __engineRequire(import.meta.url);' },
});

// Every package folder that contributed input, found from the input paths.
const packages = new Map();
for (const input of Object.keys(result.metafile.inputs)) {
  const parts = input.split("/");
  const at = parts.lastIndexOf("node_modules");
  if (at < 0) continue;
  const nameParts = parts[at + 1].startsWith("@") ? parts.slice(at + 1, at + 3) : parts.slice(at + 1, at + 2);
  const dir = parts.slice(0, at + 1).concat(nameParts).join("/");
  if (!packages.has(dir)) packages.set(dir, nameParts.join("/"));
}

// Packages inlined into the published builds of the packages above.
const installed = new Set(packages.values());
const inlined = new Map();
for (const input of Object.keys(result.metafile.inputs)) {
  if (!input.includes("node_modules/")) continue;
  const text = readFileSync(input, "utf8");
  for (const m of text.matchAll(/^\/\/#region node_modules\/((?:@[^/\s]+\/)?[^/\s]+)\//gm)) {
    const name = m[1];
    if (installed.has(name) || inlined.has(name)) continue;
    const local = path.join("node_modules", name);
    const packed = path.join(licenceDir, name, "package");
    const dir = existsSync(path.join(local, "package.json")) ? local : packed;
    if (!existsSync(path.join(dir, "package.json"))) {
      throw new Error(`${input} inlines ${name}; add it to inlined-packages.txt for its licence notice`);
    }
    inlined.set(name, dir);
  }
}
for (const [name, dir] of inlined) packages.set(dir, name);

// A package without a licence file states it in its README's licence section,
// or else its notice is in notices/<name>.txt (see notices/README.md).
function readmeLicence(dir, name) {
  const kept = path.join("notices", `${name}.txt`);
  if (existsSync(kept)) return readFileSync(kept, "utf8");
  const readme = ["README.md", "readme.md", "Readme.md"].map((f) => path.join(dir, f)).find((f) => existsSync(f));
  const lines = readme ? readFileSync(readme, "utf8").split(/\r?\n/) : [];
  const start = lines.findIndex((l) => /^#+\s*licen[cs]e\b/i.test(l));
  if (start < 0) throw new Error(`${name} states no licence text; add its notice by hand before shipping it`);
  const level = lines[start].match(/^#+/)[0].length;
  let end = lines.findIndex((l, i) => i > start && /^#+\s/.test(l) && l.match(/^#+/)[0].length <= level);
  if (end < 0) end = lines.length;
  return lines.slice(start + 1, end).join("\n").replace(/&lt;/g, "<").replace(/&gt;/g, ">");
}

const licenceFiles = ["LICENSE", "LICENSE.md", "LICENSE.txt", "LICENCE", "license", "license.md", "LICENSE.markdown"];
const notices = [];
for (const [dir, name] of [...packages].sort((a, b) => (a[1] < b[1] ? -1 : a[1] > b[1] ? 1 : 0))) {
  const meta = JSON.parse(readFileSync(path.join(dir, "package.json"), "utf8"));
  const file = licenceFiles.find((f) => existsSync(path.join(dir, f)));
  const text = (file ? readFileSync(path.join(dir, file), "utf8") : readmeLicence(dir, name)).replace(/\r\n/g, "\n").trim();
  const how = inlined.has(name) && !installed.has(name) ? ", inlined in a package's own published build" : "";
  notices.push(`${name} ${meta.version} (${meta.license}${how})\n\n${text}`);
}

const jszip = installed.has("jszip")
  ? ` * npm packages below, at the versions shown. JSZip is used under the MIT licence\n` +
    ` * (it is offered under MIT or GPL-3.0). The licence notices of every package\n`
  : ` * npm packages below, at the versions shown. The licence notices of every package\n`;
const header =
  `/*! ${title}\n` +
  ` * A single-file build made by tools/skill_engines/build.sh with esbuild from the\n` +
  jszip +
  ` * in this file follow.\n *\n` +
  notices
    .join("\n\n----------------------------------------------------------------\n\n")
    .replace(/\*\//g, "* /")
    .split("\n")
    .map((l) => (l ? ` * ${l}` : " *"))
    .join("\n") +
  `\n */\n`;

const code = result.outputFiles[0].text;
writeFileSync(output, header + code);
console.log(`${output}: ${(header.length + code.length).toLocaleString("en")} bytes from ${packages.size} packages`);
