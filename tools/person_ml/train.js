#!/usr/bin/env node
// Trains the person-name model with CRFsuite and reports span precision and
// recall on held-out sentences.
//
//   node train.js <train features.jsonl> <model out> [<held-out features.jsonl>...]
//
// The feature files come from orvik-person-ml-features. CRFsuite is the npm
// package "crfsuite" installed in tests/node (npm install there).
'use strict';
const fs = require('fs');
const path = require('path');
const { Trainer, Tagger } = require(path.join(__dirname, '../../tests/node/node_modules/crfsuite'));

function read(file) {
  return fs.readFileSync(file, 'utf8').split('\n').filter((l) => l).map((l) => JSON.parse(l));
}

function spans(labels) {
  const out = [];
  let open = false, start = 0;
  labels.forEach((l, k) => {
    if (l === 'I') { if (!open) { open = true; start = k; } }
    else if (l === 'B') { if (open) out.push(start + ':' + k); open = true; start = k; }
    else if (open) { out.push(start + ':' + k); open = false; }
  });
  if (open) out.push(start + ':' + labels.length);
  return out;
}

const [trainFile, modelFile, ...heldoutFiles] = process.argv.slice(2);
const trainer = new Trainer();
// L1 keeps the model small; the rest are CRFsuite's L-BFGS defaults.
trainer.set_params({ c1: '0.1', c2: '0.01', max_iterations: '200', 'feature.possible_transitions': '1' });
for (const rec of read(trainFile)) trainer.append(rec.x, rec.y);
trainer.train(modelFile);
console.log('model', modelFile, fs.statSync(modelFile).size, 'bytes');

const tagger = new Tagger();
tagger.open(modelFile);
for (const heldoutFile of heldoutFiles) {
  let tp = 0, fp = 0, fn = 0, sentences = 0, exact = 0;
  for (const rec of read(heldoutFile)) {
    const got = tagger.tag(rec.x);
    const labels = Array.isArray(got) ? got : got.result;
    const want = new Set(spans(rec.y));
    const have = new Set(spans(labels));
    for (const s of have) (want.has(s) ? tp++ : fp++);
    for (const s of want) if (!have.has(s)) fn++;
    sentences++;
    if (labels.join() === rec.y.join()) exact++;
  }
  const p = tp / (tp + fp), r = tp / (tp + fn);
  console.log(`${path.basename(heldoutFile)}: ${sentences} sentences, spans precision ${p.toFixed(4)} recall ${r.toFixed(4)}` +
              ` (tp ${tp}, fp ${fp}, fn ${fn}), sentences labelled exactly ${(exact / sentences).toFixed(4)}`);
}
