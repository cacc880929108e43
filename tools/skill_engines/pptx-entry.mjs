// The pptx skill's engine: PptxGenJS as the default export and by name,
// plus JSZip for reading and revising existing packages.
import PptxGenJS from "pptxgenjs";
export { default as JSZip } from "jszip";
export { PptxGenJS };
export default PptxGenJS;
