// The hwpx skill's package reader: the ZIP entries, the XML parts and the
// validators' report that the docx and pptx engines carry too, for
// hwpx-lib.mjs.
export * from "./xml-reader.mjs";
export * from "./zip-reader.mjs";
export * from "./report.mjs";
