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
import { checkHwpxFile, runValidator } from "./hwpx-lib.mjs";

process.exitCode = await runValidator(process.argv.slice(2), {
  usage: "node validate.mjs FILE.hwpx [--json]",
  maxBytes: 300 * 1024 * 1024,
  validate: checkHwpxFile,
  summary: (s, report) => `${s.sections} section(s), ${s.paragraphs} paragraphs, ${s.tables} tables, ${s.fields} fields, ${report.warningCount} warning(s)`,
});
