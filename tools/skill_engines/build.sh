#!/usr/bin/env bash
# Rebuilds the two document engines that the docx and pptx skills carry, and
# the package reader (ZIP entries, XML parts, the validators' report) that
# the hwpx skill carries (the engines hold it too):
#   tools/skill_engines/build.sh
# Installs the packages pinned by package-lock.json from the npm registry into
# a temporary folder (`npm ci`: exact versions, integrity-checked), bundles
# each with the pinned esbuild, and writes it into its skill's scripts
# folder with the licence notice of every package it holds at the top. The
# same lock file gives the same bytes, so a rebuild that changes nothing
# leaves `git status` clean.
#
# The built files are checked in: the program embeds them at build time, and
# a build must not need the network. Run this after changing a pin and commit
# the results together with package.json and package-lock.json.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
out="$root/orvik-runtime/src/skills/builtin/skills"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cp "$here"/package.json "$here"/package-lock.json "$here"/bundle.mjs "$here"/*-entry.mjs "$here"/xml-text.mjs "$here"/package-reader.mjs \
   "$here"/xml-reader.mjs "$here"/zip-reader.mjs "$here"/report.mjs "$here"/inlined-packages.txt "$work"/
cp -r "$here"/notices "$work"/
cd "$work"
npm ci --ignore-scripts --no-audit --no-fund

# Notices of the packages that a published build inlines.
mkdir -p licences
grep -v '^#' inlined-packages.txt | while read -r spec; do
  [ -n "$spec" ] || continue
  name="${spec%@*}"
  mkdir -p "licences/$name"
  tarball="$(cd licences && npm pack --silent "$spec")"
  tar -xzf "licences/$tarball" -C "licences/$name"
done

node bundle.mjs docx-entry.mjs "$out/docx/scripts/docx-engine.mjs" \
  "docx engine: docx 9.7.1, jszip 3.10.1 and saxes 6.0.0 in one ES module" licences
node bundle.mjs pptx-entry.mjs "$out/pptx/scripts/pptx-engine.mjs" \
  "pptx engine: pptxgenjs 4.0.1, jszip 3.10.1 and saxes 6.0.0 in one ES module" licences
node bundle.mjs hwpx-entry.mjs "$out/hwpx/scripts/package-reader.mjs" \
  "package reader: ZIP entries, XML parts with saxes 6.0.0, and the validators' report in one ES module" licences
