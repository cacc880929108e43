#!/usr/bin/env bash
# Installs everything the build, the tests and the demo need on a fresh
# Debian 12 machine, each package by name (nothing is left to Recommends,
# which --no-install-recommends skips). Safe to run again.
#   python3-venv       `python3 -m venv` (ensurepip) for the pip install tests
#   libidn2-dev        international domain names in URLs, mapped to ASCII
#                      (UTS #46) as the WHATWG URL Standard does
#   cargo, librust-regex-dev
#                      the pattern dialect's engine (the regex crate), built
#                      offline from Debian's crate sources into the privacy
#                      library, and the tests' reference programs over it;
#                      regex's std and unicode features only
#   hunspell-ko        Korean word list that tools/person_ml draws everyday
#                      words from when it regenerates the person-name model
#   python3-lxml, python3-docx
#                      independent readers of the document skills' files: the
#                      tests check each validator against what they accept
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends \
  build-essential cmake ninja-build pkg-config git ca-certificates tzdata \
  libsqlite3-dev sqlite3 libcurl4-openssl-dev libssl-dev openssl zlib1g-dev \
  libsodium-dev minisign libarchive-dev libidn2-dev nlohmann-json3-dev libyaml-cpp-dev \
  libre2-dev libhowardhinnant-date-dev libcpp-httplib-dev \
  libgtest-dev libgmock-dev libbenchmark-dev \
  python3 python3-venv python3-lxml python3-docx \
  cargo librust-regex-dev \
  hunspell-ko
# Node.js and npm are test peers; a machine that already has them keeps its own.
# Debian's Node.js keeps its headers in libnode-dev: the CRF peer is compiled
# against them when it is installed.
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  $SUDO apt-get install -y --no-install-recommends nodejs npm libnode-dev
fi
