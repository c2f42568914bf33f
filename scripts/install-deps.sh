#!/usr/bin/env bash
# Installs the Debian packages Trovik needs to build, test, package and run
# (dpkg-dev and file: the package's Depends; lintian: its check).
# Packages already present are left alone, so a second run costs nothing.
set -euo pipefail
pkgs=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  zlib1g-dev nlohmann-json3-dev
  qt6-base-dev libx11-dev
  libespeak-ng-dev espeak-ng-data
  clang libclang-rt-14-dev
  xvfb xauth xdotool xclip x11-xkb-utils x11-utils imagemagick fonts-dejavu-core openbox
  hyperfine
  libxdamage-dev sdcv  # benchmarks: the window timer's X Damage, the terminal peer
  mueller7-dict
  hunspell-en-us hunspell-ru   # word forms for trovik-import
  libhunspell-dev              # only to check our expansion against libhunspell in a test
  dpkg-dev file lintian
)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
