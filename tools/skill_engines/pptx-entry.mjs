// The pptx skill's engine: PptxGenJS as the default export and by name,
// plus JSZip for reading and revising existing packages. Every XML part
// written through this JSZip, the engine's own included, is cleaned of
// characters that XML does not allow (see xml-text.mjs); the texts that the
// library writes into XML as they are (the company and revision of the
// document properties, and every font face) are escaped
// while the deck is written; and a deck that names a remote image is refused
// when it is written: the engine reads only local files and data it is
// given, and never fetches a URL.
import PptxGenJSLibrary from "pptxgenjs";
import JSZip from "jszip";
import { cleanXmlWrittenThrough } from "./xml-text.mjs";

cleanXmlWrittenThrough(JSZip, "pptx engine");

const REMOTE = /^https?:\/\//i;

// Media that the library would fetch over the network when it writes the
// deck: pictures and backgrounds of slides, layouts and the master given by
// URL. Fails with one error that lists them.
function refuseRemoteMedia(deck) {
  const remote = new Set();
  for (const layout of [...deck.slides, ...deck.slideLayouts, deck.masterSlide]) {
    for (const rel of layout?._relsMedia ?? []) {
      if (rel.type !== "online" && !rel.data && typeof rel.path === "string" && REMOTE.test(rel.path)) remote.add(rel.path);
    }
  }
  if (remote.size) {
    throw new Error(`remote image URLs are not fetched: ${[...remote].join(", ")}; download the file first and pass ` +
                    `its local path as "path", or its bytes as "data" ("image/png;base64,...")`);
  }
}

const escapeXml = (s) =>
  s.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;").replace(/'/g, "&apos;");
// Options whose text the library puts into XML without escaping it: every
// font face (of text, tables, charts, the slide number and the theme).
const RAW_OPTION = /FontFace$/i;

// Escapes the texts the library writes raw, in the deck's own objects, and
// gives the function that puts them back. The walk keeps a stack of its
// own, so deep option objects cannot exhaust the call stack.
function escapeRawTexts(deck) {
  const changed = [];
  const escape = (obj, key) => {
    const value = obj[key];
    if (typeof value !== "string") return;
    changed.push([obj, key, value]);
    obj[key] = escapeXml(value);
  };
  escape(deck, "_company");
  escape(deck, "_revision");
  const seen = new Set();
  const stack = [deck._theme, deck.masterSlide, ...deck.slides, ...deck.slideLayouts];
  while (stack.length) {
    const obj = stack.pop();
    if (!obj || typeof obj !== "object" || seen.has(obj) || ArrayBuffer.isView(obj)) continue;
    seen.add(obj);
    for (const key of Object.keys(obj)) {
      if (key === "_presLayout" || key === "_setSlideNum") continue;
      if (RAW_OPTION.test(key)) escape(obj, key);
      else if (obj[key] && typeof obj[key] === "object") stack.push(obj[key]);
    }
  }
  return () => { for (const [obj, key, value] of changed.reverse()) obj[key] = value; };
}

class PptxGenJS extends PptxGenJSLibrary {
  constructor(...args) {
    super(...args);
    const exportPresentation = this.exportPresentation;
    this.exportPresentation = async (props) => {
      refuseRemoteMedia(this);
      const restore = escapeRawTexts(this);
      try {
        return await exportPresentation(props);
      } finally {
        restore();
      }
    };
  }
}

export { JSZip, PptxGenJS };
// For the skill's validator (scripts/validate.mjs).
export * as PackageReader from "./package-reader.mjs";
export default PptxGenJS;
