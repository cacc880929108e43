#!/usr/bin/env node
// Checks an HWPX package without the word processor:
//   node validate.mjs FILE.hwpx [--json]
// Checks the mimetype entry, container, manifest and spine, that every XML
// part is well-formed, that tables hold the rows they declare, and that every
// character, paragraph, style and border reference of the sections is defined
// in Contents/header.xml. XML that readers refuse is an error: malformed,
// holding characters XML does not allow, or using undeclared namespace
// prefixes. Exit status 0: no errors; 1: errors; 2: unreadable (missing, not
// a regular file, larger than 300 MB, with entries that expand past 200 MB
// each or 500 MB together, or with damaged entries: data that does not
// inflate or fails its CRC-32 check); with --json, a report that says so.
import { HwpxError, checkHwpx, readPackageFile } from "./hwpx-lib.mjs";

const argv = process.argv.slice(2);
const file = argv.find((a) => !a.startsWith("--"));
const json = argv.includes("--json");
if (!file) {
  console.error("usage: node validate.mjs FILE.hwpx [--json]");
  process.exit(2);
}
// Anything that stops the reading (the file, the ZIP data, a limit) is
// "cannot read", status 2, and with --json also a report that says so.
function unreadable(line) {
  console.error(line);
  if (json) console.log(JSON.stringify({ file, ok: false, unreadable: line.replace(/^cannot read .*?: /, "") }, null, 2));
  process.exit(2);
}
let bytes;
try {
  bytes = readPackageFile(file);
} catch (e) {
  // Its errors say "cannot read FILE: why", or what else the file is.
  unreadable(e instanceof HwpxError ? e.message : `cannot read ${file}: ${e.message}`);
}
let report;
try {
  report = checkHwpx(bytes);
} catch (e) {
  unreadable(`cannot read ${file}: ${e.message ?? e}`);
}
if (json) {
  console.log(JSON.stringify({ file, ok: report.errors.length === 0, ...report }, null, 2));
} else {
  for (const e of report.errors) console.log(`error: ${e}`);
  for (const w of report.warnings) console.log(`warning: ${w}`);
  const s = report.stats;
  console.log(report.errors.length
    ? `FAILED: ${file}: ${report.errors.length} error(s), ${report.warnings.length} warning(s)`
    : `OK: ${file}: ${s.sections} section(s), ${s.paragraphs} paragraphs, ${s.tables} tables, ${s.fields} fields, ${report.warnings.length} warning(s)`);
}
process.exitCode = report.errors.length ? 1 : 0;
