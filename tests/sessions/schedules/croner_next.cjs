// Reads cases (one JSON object a line: expr, tz, after) from the file named by
// argv[3] and prints, for each, croner's next run strictly after `after`:
// an ISO time in UTC, "none", or "error: <message>".
// argv[2] is the folder whose node_modules holds croner.
"use strict";
const fs = require("fs");
const { Cron } = require(require.resolve("croner", { paths: [process.argv[2]] }));

const lines = fs.readFileSync(process.argv[3], "utf8").split("\n").filter((l) => l.length > 0);
const out = [];
for (const line of lines) {
  const c = JSON.parse(line);
  try {
    const job = new Cron(c.expr, {
      mode: "6-or-7-parts",        // seconds first, optional year
      alternativeWeekdays: true,   // 1 = Sunday ... 7 = Saturday
      domAndDow: true,             // both day fields must match
      sloppyRanges: true,          // "a/n" steps from a
      timezone: c.tz,
      paused: true,
    });
    const next = job.nextRun(new Date(c.after));
    out.push(next ? next.toISOString() : "none");
  } catch (e) {
    out.push("error: " + String(e && e.message ? e.message : e).replace(/\n/g, " "));
  }
}
process.stdout.write(out.join("\n") + "\n");
