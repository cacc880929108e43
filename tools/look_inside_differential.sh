#!/usr/bin/env bash
# Compares what two builds of the detectors find in the generated texts of
# the look inside's properties and in slices of the hostile benchmark
# texts: a change of structure must print the same, line for line.
#
# Usage: tools/look_inside_differential.sh <old build dir> <new build dir> [texts per generator]
# Each build dir is a CMake build of this tree (at its own revision) in
# which the target detections_dump is built. Exits 1 and shows the first
# differences when the outputs differ.
set -euo pipefail
old=$1 new=$2 count=${3:-20000}
dump=tests/privacy/detection/detections_dump
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$old/$dump" "$count" > "$out/old"
"$new/$dump" "$count" > "$out/new"
echo "$(wc -l < "$out/new") texts compared"
if ! cmp -s "$out/old" "$out/new"; then
  diff "$out/old" "$out/new" | head -40
  echo "$(diff "$out/old" "$out/new" | grep -c '^>') texts differ"
  exit 1
fi
echo "no difference"
