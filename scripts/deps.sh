#!/usr/bin/env bash
# Installs everything the build, the tests and the demo need on a fresh
# Debian 12 machine, each package by name (nothing is left to Recommends,
# which --no-install-recommends skips). Safe to run again.
#   python3-venv       `python3 -m venv` (ensurepip) for the pip install tests
#   cargo, librust-regex-dev
#                      the pattern dialect's engine (the regex crate), built
#                      offline from Debian's crate sources into the privacy
#                      library, and the tests' reference programs over it;
#                      regex's std and unicode features only
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends \
  build-essential cmake ninja-build pkg-config git ca-certificates tzdata \
  libsqlite3-dev sqlite3 libcurl4-openssl-dev libssl-dev openssl zlib1g-dev \
  libsodium-dev minisign libarchive-dev nlohmann-json3-dev libyaml-cpp-dev \
  libre2-dev libhowardhinnant-date-dev libcpp-httplib-dev \
  libgtest-dev libgmock-dev libbenchmark-dev \
  python3 python3-venv \
  cargo librust-regex-dev
# Node.js and npm are test peers; a machine that already has them keeps its own.
# Debian's Node.js keeps its headers in libnode-dev: the CRF peer is compiled
# against them when it is installed.
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  $SUDO apt-get install -y --no-install-recommends nodejs npm libnode-dev
fi
