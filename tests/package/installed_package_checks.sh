#!/usr/bin/env bash
# The checks of package_test.sh on the installed packages, with the system's
# own paths only: the installed programs run (qel --version, tavrex --utf8
# on the sample disk's article, qel --web on the installed sample disk),
# the desktop entry and the AppStream metadata validate, the manual pages
# are compressed, the file types and their opener are what a file manager
# sees (the MIME database as the package's trigger built it), and bash
# completes qel and tavrex from the installed completion.
# Usage: installed_package_checks.sh WORK SOURCE
set -euo pipefail
work="$1"
source="$2"
here="$(cd "$(dirname "$0")" && pwd)"
fail() { echo "package test: $*" >&2; exit 1; }
export PATH=/usr/sbin:/usr/bin:/sbin:/bin

version="$(dpkg-query -W -f='${Version}' qel)"
line="$(qel --version)"
echo "package test: qel --version: $line"
[[ $line == "qel $version "* ]] || fail "qel --version says '$line', not version $version"

text="$(tavrex --utf8 /usr/share/qel/disk/KLOK.TXT)" || fail "tavrex --utf8 failed"
[ "$(head -2 <<<"$text")" = $'EEN DIGITAAL/ANALOGE KLOK\n═════════════════════════' ] ||
  fail "tavrex --utf8 wrote: $(head -2 <<<"$text")"
echo "package test: tavrex --utf8 KLOK.TXT: $(head -1 <<<"$text")"

tmp="$work/tmp"
mkdir -p "$tmp"
TMPDIR="$tmp" qel --web /usr/share/qel/disk "$work/site" || fail "qel --web failed"
for f in index.html qel-player.wasm qel-player.js font.psf disk/R.ASC; do
  [ -f "$work/site/$f" ] || fail "qel --web wrote no $f"
done
[ -z "$(ls -A "$tmp")" ] || fail "qel --web left its private folder behind"
echo "package test: qel --web /usr/share/qel/disk: index.html, the player and the disk written"

for page in qel tavrex; do
  [ -f "/usr/share/man/man1/$page.1.gz" ] || fail "no compressed manual page $page.1.gz"
done
desktop-file-validate /usr/share/applications/qel.desktop || fail "the desktop entry does not validate"
for metainfo in /usr/share/metainfo/*.metainfo.xml; do
  grep -q '<launchable type="desktop-id">qel.desktop</launchable>' "$metainfo" || continue
  echo "package test: appstreamcli validate --no-net ${metainfo##*/}"
  appstreamcli validate --no-net "$metainfo" || fail "the AppStream metadata does not validate"
  found=1
done
[ -n "${found:-}" ] || fail "no AppStream metadata of qel installed"
for size in 16 22 24 32 48 64 128 256; do
  [ -f "/usr/share/icons/hicolor/${size}x${size}/apps/qel.png" ] || fail "no icon of ${size}x${size}"
done

"$here/check_file_types.sh" /usr/share
"$here/completion_test.sh" /usr/share/bash-completion/completions /usr/bin/qel /usr/bin/tavrex
