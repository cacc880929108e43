// What a validator found, and its command line, for the document skills'
// validators: errors and warnings, each kept up to MAX_SHOWN and counted
// beyond, so that a part holding millions of faults costs no more memory
// than one holding a thousand.
import { statSync } from "node:fs";

export const MAX_SHOWN = 1000;

export class Report {
  constructor() {
    this.errors = [];
    this.warnings = [];
    this.errorCount = 0;
    this.warningCount = 0;
  }

  error(message) {
    if (this.errorCount++ < MAX_SHOWN) this.errors.push(message);
  }

  warning(message) {
    if (this.warningCount++ < MAX_SHOWN) this.warnings.push(message);
  }

  // The report as a validator prints it with --json.
  toJSON() {
    const out = { errors: this.errors, warnings: this.warnings };
    if (this.errorCount > this.errors.length) out.errors_not_shown = this.errorCount - this.errors.length;
    if (this.warningCount > this.warnings.length) out.warnings_not_shown = this.warningCount - this.warnings.length;
    return out;
  }

  // The lines a validator prints, without its last line.
  lines() {
    const out = [...this.errors.map((e) => `error: ${e}`)];
    if (this.errorCount > this.errors.length) out.push(`(${this.errorCount - this.errors.length} more errors not shown)`);
    out.push(...this.warnings.map((w) => `warning: ${w}`));
    if (this.warningCount > this.warnings.length) out.push(`(${this.warningCount - this.warnings.length} more warnings not shown)`);
    return out;
  }
}

// A name that readers can look up as a part: no leading '/', no empty, "."
// or ".." segment, no backslash.
const isPartName = (name) => !name.split("/").some((s) => s === "" || s === "." || s === "..") && !name.includes("\\");

// The entries of a ZIP package by name, as a validator takes them: `byName`
// holds the first entry of each name, `copies` every further entry of a
// name, which readers may take instead of the first (so each is read for
// damage too). A name listed more than once, and an entry name that is no
// part name (folders aside), are errors in `report`, in the entries' order.
export function entriesByName(entries, report) {
  const byName = new Map();
  const copies = [];
  const twice = new Set();
  for (const entry of entries) {
    if (byName.has(entry.name)) {
      if (!twice.has(entry.name)) report.error(`${entry.name} is in the ZIP package twice; readers may take either copy`);
      twice.add(entry.name);
      copies.push(entry);
      continue;
    }
    byName.set(entry.name, entry);
    if (!entry.folder && !isPartName(entry.name)) {
      report.error(`the entry name ${JSON.stringify(entry.name)} is not a part name (it has an empty, "." or ".." segment, or a backslash)`);
    }
  }
  return { byName, copies };
}

// A file that cannot be read: missing, not a regular file, past a limit, or
// damaged. `whole`: the message is the whole line, not a reason.
export class Unreadable extends Error {
  constructor(message, { whole = false } = {}) {
    super(message);
    this.whole = whole;
  }
}

// A validator's command line: `node validate.mjs FILE [--json]`. Checks that
// FILE is a regular file of at most `maxBytes`, then `validate(file)` gives
// { report, stats }, and `summary(stats, report)` the text of its OK line.
// Prints the report, or with --json the report as JSON; anything that stops
// the reading is one "cannot read FILE: why" line on standard error (and a
// JSON report that says so). Gives the exit status: 0 no errors, 1 errors,
// 2 unreadable or wrong arguments.
export async function runValidator(argv, { usage, maxBytes, validate, summary }) {
  const file = argv.find((a) => !a.startsWith("--"));
  const json = argv.includes("--json");
  if (!file) {
    console.error(`usage: ${usage}`);
    return 2;
  }
  const unreadable = (why, whole = false) => {
    console.error(whole ? why : `cannot read ${file}: ${why}`);
    if (json) console.log(JSON.stringify({ file, ok: false, unreadable: why }, null, 2));
    return 2;
  };
  let result;
  try {
    const st = statSync(file);
    if (!st.isFile()) return unreadable("not a regular file");
    if (st.size > maxBytes) return unreadable(`larger than ${maxBytes / 1024 / 1024} MB`);
    result = await validate(file);
  } catch (e) {
    if (e instanceof Unreadable) return unreadable(e.message, e.whole);
    return unreadable(e?.code === "ENOENT" ? "no such file" : `${e?.message ?? e}`);
  }
  const { report, stats } = result;
  const ok = report.errorCount === 0;
  if (json) {
    console.log(JSON.stringify({ file, ok, ...report.toJSON(), stats }, null, 2));
  } else {
    for (const line of report.lines()) console.log(line);
    console.log(ok
      ? `OK: ${file}: ${summary(stats, report)}`
      : `FAILED: ${file}: ${report.errorCount} error(s), ${report.warningCount} warning(s)`);
  }
  return ok ? 0 : 1;
}
