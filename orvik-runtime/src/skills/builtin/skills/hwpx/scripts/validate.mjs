#!/usr/bin/env node
// Checks an HWPX package without the word processor:
//   node validate.mjs FILE.hwpx [--json]
// Checks the mimetype entry, container, manifest and spine, that every XML
// part is well-formed, that tables hold the rows they declare, and that every
// character, paragraph, style and border reference of the sections is defined
// in Contents/header.xml. XML that readers refuse is an error: malformed,
// holding characters XML does not allow, or using undeclared namespace
// prefixes, or past lxml's limits. Every entry is read as the package
// streams, pictures and the preview included, and must appear once, under
// a name without ".", ".." or empty segments. Exit status 0: no errors; 1:
// errors; 2: unreadable (missing, not a regular file, larger than 300 MB,
// with entries that expand past 200 MB each or 500 MB together, more than
// 20,000 entries or 1,000,000 items, shapes, styles and borders, or damaged:
// cut short, an encrypted entry, a compression other than deflate, an entry
// whose data does not inflate, fails its CRC-32 check, overlaps another
// entry (as in a zip bomb, or listed twice at one local header) or whose
// local header names another entry, a stored entry whose two sizes
// disagree, an extra field that runs past its block, or an entry name
// holding a NUL byte); with --json, a report that says so. The first 1,000 errors and
// warnings are shown, and all are counted.
import { realpathSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { checkHwpxFile, runValidator } from "./hwpx-lib.mjs";

// The command line as a function: its exit status, for a caller that runs
// the validator on many files in one process.
export const main = (argv) => runValidator(argv, {
  usage: "node validate.mjs FILE.hwpx [--json]",
  maxBytes: 300 * 1024 * 1024,
  validate: checkHwpxFile,
  summary: (s, report) => `${s.sections} section(s), ${s.paragraphs} paragraphs, ${s.tables} tables, ${s.fields} fields, ${report.warningCount} warning(s)`,
});

const runAsProgram = (() => {
  try { return realpathSync(process.argv[1]) === fileURLToPath(import.meta.url); } catch { return false; }
})();
if (runAsProgram) {
  process.exitCode = await main(process.argv.slice(2));
}
