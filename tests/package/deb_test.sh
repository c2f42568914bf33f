#!/usr/bin/env bash
# The Debian package for real: made by scripts/package.sh, checked by lintian, installed
# with dpkg -i, used by an ordinary user account made for the test (as_user.sh: trovik-cli
# on a few words, the window under Xvfb showing an entry, settings in ~/.config/trovik/),
# removed with dpkg -r, and nothing of it left in /usr.
# Usage: tests/package/deb_test.sh [BUILD_DIR]
# Needs root (skipped otherwise). One run at a time per machine, and the package stays
# installed only while the checks run: other developers share the machine.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
here=tests/package
user=trovik-pkgtest
marker=/var/tmp/trovik-package-test.installed  # "installed by this test", for a run cut short
fail() { echo "FAIL: package: $*" >&2; exit 1; }
# dpkg ARG...: dpkg, waiting up to two minutes while another install holds its lock.
dpkg() {
  local out
  for _ in $(seq 60); do
    out=$(command dpkg "$@" 2>&1) && return 0
    grep -q 'lock' <<<"$out" || { echo "$out" >&2; return 1; }
    sleep 2
  done
  echo "$out" >&2
  return 1
}

[[ $(id -u) == 0 ]] || { echo "package test skipped: needs root"; exit 0; }
deb=$(./scripts/package.sh "$build" | tail -1)
echo "package: $deb, $(du -k "$deb" | cut -f1) KB"

# lintian: no errors; the warnings it gives are listed and known (README).
lintian_log=$(mktemp)
work=$(mktemp -d)
installed='' made_user=''
cleanup() {
  if [[ -n $installed ]]; then dpkg -r trovik || true; rm -f "$marker"; fi
  if [[ -n $made_user ]]; then userdel -r "$user" 2>/dev/null || true; fi
  rm -rf "$lintian_log" "$work"
}
trap cleanup EXIT
if command -v lintian >/dev/null; then
  lintian_status=0
  lintian --fail-on error "$deb" >"$lintian_log" 2>&1 || lintian_status=$?
  grep -v '^running with root privileges' "$lintian_log" || true
  [[ $lintian_status == 0 ]] || fail "lintian found errors"
fi

exec 9>/var/tmp/trovik-package-test.lock
flock -w 600 9 || fail "another package test holds the lock"
if dpkg-query -W -f='${db:Status-Status}' trovik 2>/dev/null | grep -qx installed; then
  [[ -f $marker ]] || { echo "package test skipped: a trovik package is installed here"; exit 0; }
  dpkg -r trovik || fail "dpkg -r of the package a cut-short run left"
fi

# What of the package's folders is there before it (shared folders stay after it).
dpkg-deb -c "$deb" | awk '{print substr($6, 2)}' >"$work/paths"
while read -r path; do
  if [[ -e $path ]]; then echo "$path"; fi
done <"$work/paths" >"$work/there_before"

touch "$marker"
installed=yes
dpkg -i "$deb" || fail "dpkg -i"

if id "$user" >/dev/null 2>&1; then userdel -r "$user" 2>/dev/null || true; fi  # left by a cut-short run
useradd --create-home --shell /bin/bash "$user"
made_user=yes
home=$(getent passwd "$user" | cut -d: -f6)
install -o "$user" -m 0755 "$here/as_user.sh" "$home/as_user.sh"
runuser -u "$user" -- env -i HOME="$home" USER="$user" LOGNAME="$user" PATH=/usr/bin:/bin LANG=C.UTF-8 \
  bash "$home/as_user.sh" || fail "as $user"

dpkg -r trovik || fail "dpkg -r"
installed=''
rm -f "$marker"
while read -r path; do
  if [[ -e $path ]] && ! grep -qxF "$path" "$work/there_before"; then fail "left after dpkg -r: $path"; fi
done <"$work/paths"
echo "package test ok: installed, used by $user, removed, nothing left in /usr"
