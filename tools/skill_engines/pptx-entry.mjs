// The pptx skill's engine: PptxGenJS as the default export and by name,
// plus JSZip for reading and revising existing packages. Every XML part
// written through this JSZip, the engine's own included, is cleaned of
// characters that XML does not allow (see xml-text.mjs), and a deck that
// names a remote image is refused when it is written: the engine reads only
// local files and data it is given, and never fetches a URL.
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

class PptxGenJS extends PptxGenJSLibrary {
  constructor(...args) {
    super(...args);
    const exportPresentation = this.exportPresentation;
    this.exportPresentation = async (props) => {
      refuseRemoteMedia(this);
      return exportPresentation(props);
    };
  }
}

export { JSZip, PptxGenJS };
// For the skill's validator (scripts/validate.mjs).
export * as PackageReader from "./package-reader.mjs";
export default PptxGenJS;
