#!/usr/bin/env bash
# The Debian packages as a user meets them: built by scripts/package from
# a copy of the source, checked by lintian (no error, no warning), installed
# on this machine with apt-get, tried (the installed qel --version, tavrex
# --utf8 on the sample disk's article, qel --web on the installed sample
# disk, the desktop entry and the AppStream metadata validated, the file
# types and their opener as a file manager sees them, the completion as
# bash-completion loads it), and removed again, leaving nothing of theirs.
# Usage: package_test.sh SOURCE WORK
#
# Installing is for the whole machine: it needs root (else the test is
# skipped, exit code 77), one run at a time holds /tmp/qel-package.lock
# while the packages are in, and a trap removes them whatever ends the run.
# The lock file says "installed" while they are, so a run that was killed
# with them in is tidied up by the next. Packages of qel installed by
# anyone else are left alone (the test is skipped).
set -euo pipefail
source="$1"
work="$2"
here="$(cd "$(dirname "$0")" && pwd)"
packages=(qel qel-window qel-web)
lock=/tmp/qel-package.lock
apt=(apt-get -o DPkg::Lock::Timeout=600 -y -q)
export DEBIAN_FRONTEND=noninteractive

fail() { echo "package test: $*" >&2; exit 1; }
installed() { dpkg-query -W -f='${db:Status-Status}\n' "${packages[@]}" 2>/dev/null | grep -qvx 'not-installed'; }

if [ "$(id -u)" -ne 0 ]; then
  echo "package test: skipped, installing packages on this machine needs root"
  exit 77
fi

rm -rf "$work"
mkdir -p "$work"
echo "package test: building the packages (scripts/package)"
"$source/scripts/package" "$work" >"$work/build.log" 2>&1 || { tail -40 "$work/build.log"; fail "the build failed"; }
debs=()
for p in "${packages[@]}"; do debs+=("$(ls "$work/${p}_"*.deb)"); done

echo "package test: lintian --display-info --show-overrides (an error or a warning fails)"
report="$(lintian --display-info --show-overrides "$work"/qel_*.changes 2>&1)" || { echo "$report"; fail "lintian failed"; }
report="$(grep -v '^running with root privileges' <<<"$report" || true)"
echo "${report:-lintian: no tags}"
! grep -qE '^[EW]: ' <<<"$report" || fail "lintian reports an error or a warning"

exec 9>>"$lock"
flock -w 1800 9 || fail "another package test holds $lock"
if [ "$(cat "$lock")" = installed ]; then
  echo "package test: a run killed before it ended left the packages in; removing them"
  "${apt[@]}" purge "${packages[@]}" >/dev/null
  : >"$lock"
fi
if installed; then
  echo "package test: skipped, qel's packages are installed on this machine and are left as they are"
  exit 77
fi

# The packages' own paths: those that are not there before they are installed.
own="$work/own-paths"
for deb in "${debs[@]}"; do dpkg-deb -c "$deb"; done | awk '{print $6}' | sed 's#^\.##; s#/$##' | sort -u |
  while read -r path; do [ -e "$path" ] || echo "$path"; done >"$own"

remove() {
  if "${apt[@]}" purge "${packages[@]}" >"$work/remove.log" 2>&1; then
    : >"$lock"
  else
    cat "$work/remove.log" >&2
  fi
}
trap remove EXIT
echo installed >"$lock"
"${apt[@]}" install --no-install-recommends "${debs[@]}" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; fail "apt-get install failed"; }
echo "package test: installed ${debs[*]##*/}"
"$here/installed_package_checks.sh" "$work" "$source"

trap - EXIT
remove
installed && fail "apt-get purge left packages installed"
left="$(while read -r path; do [ -e "$path" ] && echo "$path"; done <"$own" || true)"
[ -z "$left" ] || fail "removed, but these are still there: $left"
mformat -C -f 1440 -i "$work/QEL9109.IMA" ::
type="$(env -i PATH="$PATH" HOME="$work" XDG_DATA_DIRS=/usr/share gio info -a standard::content-type "$work/QEL9109.IMA" |
  sed -n 's/^ *standard::content-type: //p')"
[ "$type" != application/x-raw-floppy-disk-image ] || fail "removed, but the MIME database still knows qel's types"
echo "package test: removed, nothing of the packages is left"
