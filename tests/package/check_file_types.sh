#!/usr/bin/env bash
# What a file manager makes of qel's disks, by the MIME database and the
# desktop entries under DATA (an XDG data folder, /usr/share for what is
# installed): gio names each disk's type, and xdg-mime names qel.desktop as
# the program that opens it. The disks are made here with the tools that
# make them (mtools, zip, arj, lha, arc), among them a 1.44 MB image under
# its usual extensions and under none (known by its boot sector). Prints a
# line a disk; fails on the first that is wrong. Usage:
#   check_file_types.sh DATA
set -euo pipefail
data="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/files"
cd "$work/files"

mformat -C -f 1440 -i QEL9109.IMA ::
cp QEL9109.IMA QEL9109.144
cp QEL9109.IMA QEL9109.VFD
cp QEL9109.IMA diskette
zip -q QEL9109.IMZ QEL9109.IMA
printf 'QEL\r\n' > LEESMIJ.TXT
arj a -y QEL9109.ARJ LEESMIJ.TXT >/dev/null
lha a QEL9109.LZH LEESMIJ.TXT >/dev/null
arc a QEL9109.ARC LEESMIJ.TXT >/dev/null
zip -q QEL9109.ZIP LEESMIJ.TXT

# Only DATA and an empty home: neither the user's own settings nor another
# data folder can change the answer.
in_data() {
  env -i PATH="$PATH" HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" \
    XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_DIRS="$data" "$@"
}

status=0
while read -r file type; do
  got="$(in_data gio info -a standard::content-type "$file" | sed -n 's/^ *standard::content-type: //p')"
  opener="$(in_data xdg-mime query default "$got")"
  echo "$file: $got, opened by $opener"
  if [ "$got" != "$type" ]; then
    echo "file types: $file is $got, not $type" >&2
    status=1
  elif [ "$opener" != qel.desktop ]; then
    echo "file types: $type is opened by '$opener', not qel.desktop" >&2
    status=1
  fi
done <<'TABLE'
QEL9109.IMA application/x-raw-floppy-disk-image
QEL9109.144 application/x-raw-floppy-disk-image
QEL9109.VFD application/x-raw-floppy-disk-image
diskette application/x-raw-floppy-disk-image
QEL9109.IMZ application/x-raw-floppy-disk-image-zip-compressed
QEL9109.ARJ application/x-arj
QEL9109.LZH application/x-lha
QEL9109.ARC application/x-arc
QEL9109.ZIP application/zip
TABLE
exit $status
