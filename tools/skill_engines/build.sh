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
# a build must not need the network. Run this after changing a source or a
# pin and commit the results together with the sources, package.json and
# package-lock.json.
#
# The two halves can run apart, the second without the network:
#   tools/skill_engines/build.sh prepare FOLDER
#       installs the pinned packages and the licence notices into FOLDER;
#       nothing is done when FOLDER was prepared for the same pins already.
#       A failure says on standard error which step failed and leaves
#       FOLDER unprepared (bundle refuses it).
#   tools/skill_engines/build.sh bundle FOLDER OUT
#       bundles the sources as they are now with FOLDER's packages, writing
#       OUT/docx/scripts/docx-engine.mjs, OUT/pptx/scripts/pptx-engine.mjs
#       and OUT/hwpx/scripts/package-reader.mjs
# A test rebuilds the bundles this way and compares them with the ones the
# program embeds.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"

# What a prepared folder is made from: it must be prepared again when one of
# these changes.
pins() {
  (cd "$here" && sha256sum package.json package-lock.json inlined-packages.txt)
}

# Says on standard error which step of preparing a folder failed.
prepare_failed() {
  echo "build.sh prepare: $*" >&2
}

# Every command is checked here by hand: prepare runs as the left side of
# `||`, where bash does not stop at a failure by itself.
prepare() {
  local folder="$1"
  mkdir -p "$folder" && folder="$(cd "$folder" && pwd)" || { prepare_failed "cannot make the folder $1"; return 1; }
  if [ -f "$folder/pins" ] && [ "$(cat "$folder/pins")" = "$(pins)" ]; then
    return 0
  fi
  rm -rf "$folder/node_modules" "$folder/licences" "$folder/pins" &&
    cp "$here"/package.json "$here"/package-lock.json "$folder"/ ||
    { prepare_failed "cannot clear $folder or copy the pins into it"; return 1; }
  # An npm that runs this script hands on its settings through npm_config_*
  # and NODE_ENV: an install that leaves development packages out (--omit=dev,
  # --production, NODE_ENV=production) must not leave out esbuild.
  (cd "$folder" && npm ci --include=dev --ignore-scripts --no-audit --no-fund) ||
    { prepare_failed "npm ci of the pinned packages failed in $folder"; return 1; }
  # What bundle needs: each pinned package, and an esbuild whose program for
  # this machine runs.
  local name
  for name in $(cd "$here" && node -e 'const p = require("./package.json");
      console.log(Object.keys({ ...p.dependencies, ...p.devDependencies }).join("\n"))'); do
    [ -f "$folder/node_modules/$name/package.json" ] ||
      { prepare_failed "npm ci left out the package $name in $folder/node_modules"; return 1; }
  done
  (cd "$folder" && node -e 'require("esbuild").transformSync("")') ||
    { prepare_failed "esbuild does not run from $folder/node_modules"; return 1; }
  # Notices of the packages that a published build inlines.
  local spec tarball
  mkdir -p "$folder/licences" || { prepare_failed "cannot make $folder/licences"; return 1; }
  for spec in $(grep -v '^#' "$here/inlined-packages.txt"); do
    name="${spec%@*}"
    mkdir -p "$folder/licences/$name" &&
      tarball="$(cd "$folder/licences" && npm pack --silent "$spec")" &&
      tar -xzf "$folder/licences/$tarball" -C "$folder/licences/$name" &&
      [ -f "$folder/licences/$name/package/package.json" ] ||
      { prepare_failed "npm pack $spec gave no package in $folder/licences/$name"; return 1; }
  done
  pins > "$folder/pins" || { prepare_failed "cannot write $folder/pins"; return 1; }
}

# In a subshell of its own: its working folder and its clean-up stay in it.
bundle() (
  folder="$(cd "$1" && pwd)"
  out="$2"
  if [ ! -f "$folder/pins" ] || [ "$(cat "$folder/pins")" != "$(pins)" ]; then
    echo "build.sh: $folder is not prepared for the pins in $here; run: build.sh prepare $folder" >&2
    return 1
  fi
  mkdir -p "$out/docx/scripts" "$out/pptx/scripts" "$out/hwpx/scripts"
  out="$(cd "$out" && pwd)"
  # The sources as they are now, beside the prepared packages.
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
  cp "$here"/bundle.mjs "$here"/*-entry.mjs "$here"/xml-text.mjs "$here"/package-reader.mjs \
     "$here"/xml-reader.mjs "$here"/zip-reader.mjs "$here"/report.mjs "$work"/
  cp -r "$here"/notices "$work"/
  ln -s "$folder/node_modules" "$work/node_modules"
  ln -s "$folder/licences" "$work/licences"
  cd "$work"
  node bundle.mjs docx-entry.mjs "$out/docx/scripts/docx-engine.mjs" \
    "docx engine: docx 9.7.1, jszip 3.10.1 and saxes 6.0.0 in one ES module" licences
  node bundle.mjs pptx-entry.mjs "$out/pptx/scripts/pptx-engine.mjs" \
    "pptx engine: pptxgenjs 4.0.1, jszip 3.10.1 and saxes 6.0.0 in one ES module" licences
  node bundle.mjs hwpx-entry.mjs "$out/hwpx/scripts/package-reader.mjs" \
    "package reader: ZIP entries, XML parts with saxes 6.0.0, and the validators' report in one ES module" licences
)

case "${1:-}" in
  prepare)
    [ $# -eq 2 ] || { echo "usage: build.sh prepare FOLDER" >&2; exit 2; }
    prepare "$2" || {
      echo "build.sh prepare: $(realpath -m "$2") is not prepared; the engines cannot be built with it until this succeeds" >&2
      exit 1
    }
    ;;
  bundle)
    [ $# -eq 3 ] || { echo "usage: build.sh bundle FOLDER OUT" >&2; exit 2; }
    bundle "$2" "$3"
    ;;
  "")
    prepared="$(mktemp -d)"
    trap 'rm -rf "$prepared"' EXIT
    prepare "$prepared" || exit 1
    bundle "$prepared" "$root/orvik-runtime/src/skills/builtin/skills"
    ;;
  *)
    echo "usage: build.sh [prepare FOLDER | bundle FOLDER OUT]" >&2
    exit 2
    ;;
esac
