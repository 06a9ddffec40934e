#!/usr/bin/env bash
# The file types as the source defines them, without installing anything:
# an XDG data folder of its own holds the system's shared-mime-info types
# with qel's added and the desktop entry, its databases built as the
# package's triggers build them, and check_file_types.sh asks it what qel's
# disks are. Without qel's types the images are no floppy images, so that
# is checked too. Usage: file_types_test.sh SOURCE
set -euo pipefail
source="$1"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

make_data() {  # FOLDER [MIME_XML...]
  local data="$1"
  shift
  mkdir -p "$data/mime/packages" "$data/applications"
  cp /usr/share/mime/packages/freedesktop.org.xml "$@" "$data/mime/packages/"
  cp "$source/share/applications/qel.desktop" "$data/applications/"
  XDG_DATA_DIRS="$data" update-mime-database "$data/mime"
  update-desktop-database "$data/applications"
}

make_data "$work/with" "$source/share/mime/packages/qel.xml"
"$here/check_file_types.sh" "$work/with"

make_data "$work/without"
if "$here/check_file_types.sh" "$work/without" >/dev/null 2>&1; then
  echo "file types: without qel's types the disks are known all the same; the check checks nothing" >&2
  exit 1
fi
