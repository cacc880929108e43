// CRFsuite as an independent peer of the CRF tagger tests.
//   node crf_peer.js <node_modules> train <sequences.json> <model file>
//     sequences.json: [{"x": [[attribute, ...], ...], "y": [label, ...]}, ...]
//   node crf_peer.js <node_modules> tag <model file> <sequences.json>
//     sequences.json: [[[attribute, ...], ...], ...]; prints one JSON array of
//     label arrays.
'use strict';
const fs = require('fs');
const path = require('path');
const [modules, command, a, b] = process.argv.slice(2);
const { Trainer, Tagger } = require(path.join(modules, 'crfsuite'));

if (command === 'train') {
  const trainer = new Trainer();
  trainer.set_params({ max_iterations: '50', 'feature.possible_transitions': '1', 'feature.possible_states': '1' });
  for (const s of JSON.parse(fs.readFileSync(a, 'utf8'))) trainer.append(s.x, s.y);
  trainer.train(b);
} else if (command === 'tag') {
  const tagger = new Tagger();
  if (!tagger.open(a)) throw new Error('cannot open ' + a);
  const out = [];
  for (const x of JSON.parse(fs.readFileSync(b, 'utf8'))) {
    if (x.length === 0) { out.push([]); continue; }
    const r = tagger.tag(x);
    out.push(Array.isArray(r) ? r : r.result);
  }
  process.stdout.write(JSON.stringify(out));
} else {
  throw new Error('unknown command ' + command);
}
