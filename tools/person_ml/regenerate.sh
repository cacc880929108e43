#!/usr/bin/env bash
# Regenerates the person-name model and its common characters from scratch:
#   tools/person_ml/regenerate.sh [build folder]
# Needs python3, node and the npm package crfsuite (npm install in tests/node).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$root/build}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
tool="$build/tools/person_ml/orvik-person-ml-features"
out="$root/orvik-runtime/src/privacy/detectors/person_ml"

cmake --build "$build" --target orvik-person-ml-features
# The corpus decides the common characters, and the features depend on them:
# rebuild the tool after writing them.
python3 "$root/tools/person_ml/gen_corpus.py" --tool "$tool" --out "$work" --chars "$out/common_chars.inc"
cmake --build "$build" --target orvik-person-ml-features
for set in train heldout novel; do "$tool" < "$work/$set.jsonl" > "$work/$set.x.jsonl"; done
node "$root/tools/person_ml/train.js" "$work/train.x.jsonl" "$out/kr_person.crfsuite" \
  "$work/heldout.x.jsonl" "$work/novel.x.jsonl"
