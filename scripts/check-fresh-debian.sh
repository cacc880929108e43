#!/usr/bin/env bash
# Checks that the README's two commands work on a new Debian 12 machine: makes
# a minimal Debian 12 root with debootstrap, copies the project in (what git
# tracks, as committed and as changed in the work tree), and runs
# scripts/test.sh (and, with --demo, scripts/demo.sh) inside it with chroot.
# Nothing is installed inside by hand: the project's own scripts must bring
# everything. The root has only Debian's own cargo, node and npm.
#
# Usage (as root): scripts/check-fresh-debian.sh [--demo] [--keep] [root-folder]
#   --demo  also run scripts/demo.sh
#   --keep  leave the root folder in place afterwards (for a look inside)
# Environment: MIRROR (default: the first deb.debian.org-style URI in
# /etc/apt/sources.list.d/*.sources, else http://deb.debian.org/debian).
#
# A machine whose HTTPS traffic passes a TLS-inspecting gateway keeps the
# gateway's CA in /usr/local/share/ca-certificates/; those certificates are
# copied into the root and trusted there (system bundle, Node and npm), as on
# the machine itself. This is the machine's set-up, not the project's.
set -euo pipefail
cd "$(dirname "$0")/.."
project=$(pwd)
demo=0
keep=0
while [ $# -gt 0 ]; do
  case "$1" in
    --demo) demo=1 ;;
    --keep) keep=1 ;;
    *) break ;;
  esac
  shift
done
[ "$(id -u)" -eq 0 ] || { echo "run as root (debootstrap and chroot need it)" >&2; exit 1; }
root=${1:-$(mktemp -d /var/tmp/orvik-fresh-debian.XXXXXX)}
# mktemp makes its folder 0700; a machine's / is 0755, and tests that run
# part of their work as an ordinary user must reach the system's files.
chmod 755 "$root"

if [ -z "${MIRROR:-}" ]; then
  MIRROR=$(sed -n 's/^URIs: *\([^ ]*\/debian\)$/\1/p' /etc/apt/sources.list.d/*.sources 2>/dev/null | head -n 1)
  MIRROR=${MIRROR:-http://deb.debian.org/debian}
fi
command -v debootstrap >/dev/null || { apt-get update -q && apt-get install -y -q debootstrap; }

mounted=()
cleanup() {
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[$i]}" 2>/dev/null || true; done
  if [ "$keep" -eq 0 ]; then rm -rf --one-file-system "$root"; else echo "root kept at $root"; fi
}
trap cleanup EXIT

start=$(date +%s)
echo "== debootstrap --variant=minbase bookworm $root $MIRROR"
debootstrap --variant=minbase bookworm "$root" "$MIRROR" >"$root.debootstrap.log" 2>&1 ||
  { tail -n 30 "$root.debootstrap.log"; exit 1; }
rm -f "$root.debootstrap.log"
cat >"$root/etc/apt/sources.list" <<SOURCES
deb $MIRROR bookworm main
deb $MIRROR bookworm-updates main
deb ${MIRROR%/debian}/debian-security bookworm-security main
SOURCES
cp /etc/resolv.conf "$root/etc/resolv.conf"
for m in proc dev dev/pts; do
  mkdir -p "$root/$m"
  mount --bind "/$m" "$root/$m"
  mounted+=("$root/$m")
done

# The machine's own extra CAs (TLS-inspecting gateway), trusted as on the host.
extra_ca=0
if compgen -G "/usr/local/share/ca-certificates/*.crt" >/dev/null; then
  extra_ca=1
  mkdir -p "$root/usr/local/share/ca-certificates"
  cp /usr/local/share/ca-certificates/*.crt "$root/usr/local/share/ca-certificates/"
fi

echo "== copying the project"
mkdir -p "$root/root/project"
git ls-files -z --cached --others --exclude-standard | (cd "$project" && tar --null -T - -cf -) |
  tar -C "$root/root/project" -xf -

ca_env=()
if [ "$extra_ca" -eq 1 ]; then
  ca_env=(NODE_EXTRA_CA_CERTS=/etc/ssl/certs/ca-certificates.crt npm_config_cafile=/etc/ssl/certs/ca-certificates.crt)
fi
run_in_root() {
  chroot "$root" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" LANG=C.UTF-8 \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    "${ca_env[@]}" /bin/bash -c "$1"
}
if [ "$extra_ca" -eq 1 ]; then
  run_in_root "apt-get update -q >/dev/null && apt-get install -y -q --no-install-recommends ca-certificates >/dev/null && update-ca-certificates >/dev/null"
fi

echo "== scripts/test.sh in the new root"
t0=$(date +%s)
set +e
run_in_root "cd /root/project && scripts/test.sh" 2>&1 | tee "$root.test.log"
rc=${PIPESTATUS[0]}
set -e
echo "== scripts/test.sh: exit $rc after $(($(date +%s) - t0)) s (log: $root.test.log)"
skips=$(grep -E '\*\*\*(Skipped|Not Run)' "$root.test.log" || true)
[ -z "$skips" ] || { echo "== skipped or not run:"; echo "$skips"; }
if [ "$demo" -eq 1 ] && [ "$rc" -eq 0 ]; then
  echo "== scripts/demo.sh in the new root"
  run_in_root "cd /root/project && scripts/demo.sh" || rc=$?
fi
echo "== cargo in the root: $(run_in_root 'command -v cargo; cargo --version')"
echo "== total $(($(date +%s) - start)) s"
exit "$rc"
