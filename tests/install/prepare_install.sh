#!/usr/bin/env bash
# Builds the programs afresh from a copy of the source, installs them into a
# prefix, and moves the copy and its build folder away, so that what is
# tried afterwards can only use what was installed:
#   prepare_install.sh SOURCE WORK [PLAYER]   (the prefix is WORK/prefix)
# PLAYER: the web player the build made (its folder), installed with the
# rest instead of being built again; without it the install has none.
# Checks the layout, the version lines, the manual pages, the desktop entry
# and the AppStream metadata, and that no installed file names the source or
# the build folder.
set -euo pipefail
source="$1"
work="$2"
player="${3:-}"
rm -rf "$work"
mkdir -p "$work/src"
tar -C "$source" --exclude='./build*' --exclude='./.git' -cf - . | tar -C "$work/src" -xf -
targets=(qel tavrex intro qel-menu qel-window desktop_files)
web=(-DQEL_WEB=OFF)
if [ -n "$player" ]; then
  web=(-DQEL_WEB=ON "-DQEL_WEB_PLAYER_DIR=$player")
  targets+=(qel-web web_player)
fi
cmake -S "$work/src" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQEL_BENCHMARKS=OFF "${web[@]}" >/dev/null
cmake --build "$work/build" --target "${targets[@]}" -j6 >/dev/null
cmake --install "$work/build" --prefix "$work/prefix" >/dev/null
mv "$work/build" "$work/build-gone"
mv "$work/src" "$work/src-gone"

prefix="$work/prefix"
fail() { echo "install check: $*" >&2; exit 1; }
for f in bin/qel bin/tavrex libexec/qel/intro libexec/qel/qel-menu libexec/qel/qel-window \
         share/applications/qel.desktop share/qel/disk/R.ASC \
         share/qel/disk/REMS.ASC share/qel/disk/MENU.IDX share/man/man1/qel.1 share/man/man1/tavrex.1 \
         share/mime/packages/qel.xml share/icons/hicolor/16x16/apps/qel.png share/icons/hicolor/256x256/apps/qel.png \
         share/metainfo/org.example.qel.metainfo.xml share/qel/screenshots/titelscherm.png \
         share/bash-completion/completions/qel share/bash-completion/completions/tavrex; do
  [ -e "$prefix/$f" ] || fail "$f is not installed"
done
if [ -n "$player" ]; then
  for f in libexec/qel/qel-web share/qel/web/qel-player.js share/qel/web/qel-player.wasm \
           share/qel/web/player_page.js share/qel/web/player_page.css; do
    [ -e "$prefix/$f" ] || fail "$f is not installed"
  done
fi
[ -x "$prefix/share/qel/disk/MAIN.TBC" ] || fail "the sample disk's MAIN.TBC is not executable"
[ "$("$prefix/bin/qel" --version)" = "qel 1.0 (QEL, september 1991)" ] || fail "qel --version"
[ "$("$prefix/bin/tavrex" --version)" = "tavrex 1.0 (QEL, september 1991)" ] || fail "tavrex --version"
[ "$("$prefix/libexec/qel/qel-menu" --version)" = "qel-menu 1.0 (QEL, september 1991)" ] || fail "qel-menu --version"
desktop-file-validate "$prefix/share/applications/qel.desktop" || fail "qel.desktop does not validate"
appstreamcli validate --no-net "$prefix/share/metainfo/org.example.qel.metainfo.xml" >/dev/null ||
  fail "the AppStream metadata does not validate"
for page in qel tavrex; do
  warnings="$(groff -man -Tutf8 -ww -z "$prefix/share/man/man1/$page.1" 2>&1)"
  [ -z "$warnings" ] || fail "$page.1: $warnings"
done
if grep -rlF -e "$work/src" -e "$work/build" "$prefix" >/dev/null; then
  fail "installed files name the source or the build folder: $(grep -rlF -e "$work/src" -e "$work/build" "$prefix")"
fi
echo "install check: $prefix ready"
