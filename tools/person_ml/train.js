#!/usr/bin/env node
// Trains the person-name model with CRFsuite and reports how it does on
// held-out sentences.
//
//   node train.js <train features.jsonl> <model out> <lists.json> [<held-out features.jsonl>...]
//   node train.js --evaluate <model> <lists.json> [<held-out features.jsonl>...]
//
// The feature files come from orvik-person-ml-features, the lists from its
// --lists. CRFsuite is the npm package "crfsuite" installed in tests/node
// (npm install there).
//
// For every held-out file it prints span precision and recall, and the two
// figures users feel: the share of name-free sentences that get any
// detection, and the share of names found with their exact span (a
// detection is a labelled run that holds Hangul, is at most 24 bytes and is
// not a stop word, as the detector keeps them).
'use strict';
const fs = require('fs');
const path = require('path');
const { Trainer, Tagger } = require(path.join(__dirname, '../../tests/node/node_modules/crfsuite'));

// Training parameters. L1 keeps the model small; the rest are CRFsuite's
// L-BFGS defaults apart from the iteration cap, which bounds the run time.
const PARAMS = { c1: '0.5', c2: '0.01', max_iterations: '200', 'feature.possible_transitions': '1' };

function read(file) {
  return fs.readFileSync(file, 'utf8').split('\n').filter((l) => l).map((l) => JSON.parse(l));
}

function spans(labels) {
  const out = [];
  let open = false, start = 0;
  labels.forEach((l, k) => {
    if (l === 'I') { if (!open) { open = true; start = k; } }
    else if (l === 'B') { if (open) out.push([start, k]); open = true; start = k; }
    else if (open) { out.push([start, k]); open = false; }
  });
  if (open) out.push([start, labels.length]);
  return out;
}

function detections(text, labels, stopWords) {
  const chars = Array.from(text);
  return spans(labels).filter(([a, b]) => {
    const piece = chars.slice(a, b).join('');
    return Buffer.byteLength(piece) <= 24 && !stopWords.has(piece) && /[\uAC00-\uD7A3]/.test(piece);
  }).map(([a, b]) => a + ':' + b);
}

function evaluate(tagger, file, stopWords) {
  let tp = 0, fp = 0, fn = 0;
  let clean = 0, cleanHit = 0, names = 0, namesFound = 0;
  const misses = [];
  for (const rec of read(file)) {
    const got = tagger.tag(rec.x);
    const labels = Array.isArray(got) ? got : got.result;
    const want = spans(rec.y).map(([a, b]) => a + ':' + b);
    const have = detections(rec.text, labels, stopWords);
    const haveSet = new Set(have), wantSet = new Set(want);
    for (const s of have) (wantSet.has(s) ? tp++ : fp++);
    for (const s of want) if (!haveSet.has(s)) fn++;
    if (want.length === 0) {
      clean++;
      if (have.length) cleanHit++;
    }
    names += want.length;
    namesFound += want.filter((s) => haveSet.has(s)).length;
    if (have.join() !== want.join()) {
      const chars = Array.from(rec.text);
      const show = (l) => l.map((s) => chars.slice(...s.split(':').map(Number)).join('')).join('|');
      misses.push(`  ${rec.text}  want [${show(want)}] got [${show(have)}]`);
    }
  }
  const p = tp / (tp + fp || 1), r = tp / (tp + fn || 1);
  console.log(`${path.basename(file)}: spans precision ${p.toFixed(4)} recall ${r.toFixed(4)}; ` +
              `name-free sentences with a detection ${cleanHit}/${clean} (${(100 * cleanHit / (clean || 1)).toFixed(2)}%), ` +
              `names found exactly ${namesFound}/${names} (${(100 * namesFound / (names || 1)).toFixed(2)}%)`);
  if (process.env.PERSON_ML_SHOW_MISSES) console.log(misses.join('\n'));
}

const args = process.argv.slice(2);
let modelFile, listsFile, heldoutFiles;
if (args[0] === '--evaluate') {
  [, modelFile, listsFile, ...heldoutFiles] = args;
} else {
  let trainFile;
  [trainFile, modelFile, listsFile, ...heldoutFiles] = args;
  const trainer = new Trainer();
  trainer.set_params(PARAMS);
  for (const rec of read(trainFile)) trainer.append(rec.x, rec.y);
  trainer.train(modelFile);
  console.log('model', modelFile, fs.statSync(modelFile).size, 'bytes');
}
const stopWords = new Set(JSON.parse(fs.readFileSync(listsFile, 'utf8')).stop_words);
const tagger = new Tagger();
if (!tagger.open(modelFile)) throw new Error('cannot open model ' + modelFile);
for (const file of heldoutFiles) evaluate(tagger, file, stopWords);
