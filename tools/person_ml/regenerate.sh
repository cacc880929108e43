#!/usr/bin/env bash
# Regenerates the person-name model and its common characters from scratch:
#   tools/person_ml/regenerate.sh [build folder]
# Needs python3, node, the npm package crfsuite (npm install in tests/node)
# and the Debian package hunspell-ko (scripts/deps.sh installs it).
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
"$tool" --lists > "$work/lists.json"
for set in train heldout; do "$tool" < "$work/$set.jsonl" > "$work/$set.x.jsonl"; done
# Hand-written sentences: the tuning set, and the everyday set the tests
# judge the model by (printed here only; training never reads either).
python3 "$root/tools/person_ml/marked.py" "$root"/tools/person_ml/dev/*.txt | "$tool" > "$work/dev.x.jsonl"
python3 "$root/tools/person_ml/marked.py" "$root"/tests/privacy/person_ml/everyday/*.txt | "$tool" > "$work/everyday.x.jsonl"
node "$root/tools/person_ml/train.js" "$work/train.x.jsonl" "$out/kr_person.crfsuite" "$work/lists.json" \
  "$work/heldout.x.jsonl" "$work/dev.x.jsonl" "$work/everyday.x.jsonl"
