// The docx skill's engine: the whole docx library, plus JSZip for reading
// and revising existing packages.
export * from "docx";
export { default as JSZip } from "jszip";
