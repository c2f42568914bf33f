#!/usr/bin/env bash
# cmake --install into a temporary prefix gives the installed layout, and a program in
# its bin/ finds its data in share/trovik/ and its settings under $XDG_CONFIG_HOME.
#   install_layout.sh BUILD_DIR PLATFORM_PROBE
set -euo pipefail
build=$1 probe=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$prefix/usr" >/dev/null
for file in share/trovik/trovik.txt share/applications/trovik.desktop \
            share/icons/hicolor/scalable/apps/trovik.svg; do
  [[ -f $prefix/usr/$file ]] || fail "$file not installed"
done
for program in trovik trovik-cli trovik-import; do
  if [[ -x $build/$program ]]; then
    [[ -x $prefix/usr/bin/$program ]] || fail "bin/$program not installed"
  fi
done

mkdir -p "$prefix/usr/bin"
cp "$probe" "$prefix/usr/bin/"
mapfile -t paths < <(XDG_CONFIG_HOME="$prefix/config" "$prefix/usr/bin/$(basename "$probe")" paths)
expected=("$prefix/usr/share/trovik" "$prefix/usr/share/trovik/trovik.txt"
          "$prefix/config/trovik/trovik.ini" "file://$prefix/usr/share/trovik/trovik.txt")
for i in 0 1 2 3; do
  [[ ${paths[i]} == "${expected[i]}" ]] || fail "line $((i + 1)): ${paths[i]}, expected ${expected[i]}"
done
# Without XDG_CONFIG_HOME the settings live in ~/.config.
mapfile -t paths < <(env -u XDG_CONFIG_HOME HOME="$prefix/home" "$prefix/usr/bin/$(basename "$probe")" paths)
[[ ${paths[2]} == "$prefix/home/.config/trovik/trovik.ini" ]] || fail "settings without XDG_CONFIG_HOME: ${paths[2]}"
# Nothing was written beside the installed programs.
[[ -z $(find "$prefix/usr/bin" -newer "$prefix/usr/bin/$(basename "$probe")" -not -type d) ]] \
  || fail "something was written into bin/"
echo "ok: installed layout"
