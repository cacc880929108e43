// The WHATWG URL parser of Node, used by the tests as a peer: reads a JSON
// array of URL texts on standard input and prints a JSON array with, for
// each, {"href": serialised URL} or {"error": true}.
'use strict';
const input = JSON.parse(require('node:fs').readFileSync(0, 'utf8'));
const out = input.map((text) => {
  try {
    return { href: new URL(text).href };
  } catch (e) {
    return { error: true };
  }
});
process.stdout.write(JSON.stringify(out));
