#!/usr/bin/env bash
# ANSI pictures to PNG, whole processes: tavrex --png beside ansilove (where
# it is installed: apt-get install ansilove) on two pictures, a dense 1 MB
# one (a colour change every few cells) and one of 64000 rows; prints the
# median seconds of RUNS runs, the most memory, the exit code and the size
# and height of the PNG each wrote (a picture of 0 bytes with exit code 0
# is a failure reported as success):
#
#   bench/art_peers.sh [RUNS [BUILD-DIR]]   (defaults: 5, build)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-5}"
build="$(cd "${2:-$root/build}" && pwd)"
tavrex="$build/tavrex"
[ -x "$tavrex" ] || { echo "missing $tavrex (build it first)" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "GNU time (/usr/bin/time, Debian's time) is needed" >&2; exit 1; }

work="$(mktemp -d /tmp/art_peers.XXXXXX)"
trap 'rm -rf "$work"' EXIT
LC_ALL=C awk 'BEGIN {
  srand(1991); split("219 220 223 221 222 176 177 178 32", glyph, " ")
  printf "\033[0m\033[2J"
  while (bytes < 1048576) {
    line = ""
    for (c = 1; c < 80; c++) {
      if (rand() < 0.33) line = line sprintf("\033[%d;%d;%dm", int(rand() * 2), 30 + int(rand() * 8), 40 + int(rand() * 8))
      line = line sprintf("%c", glyph[1 + int(rand() * 9)])
    }
    printf "%s\r\n", line; bytes += length(line) + 2
  }
}' > "$work/dense.ans"
awk 'BEGIN { for (r = 1; r <= 64000; r++) printf "\033[%d;4%dmRij %d\033[K\r\n", 31 + r % 7, r % 8, r }' > "$work/tall.ans"

# The height of a PNG from its header (bytes 20-23, big-endian).
png_height() { [ -s "$1" ] && od -An -tu1 -j20 -N4 "$1" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 }' || echo -; }

# run NAME PICTURE COMMAND...: the median time of the runs and what the last one left in $work/out.png.
run() {
  local name="$1" picture="$2"
  shift 2
  local times=() peak=0 code=0
  for ((i = 0; i < runs; i++)); do
    rm -f "$work/out.png"
    code=0
    /usr/bin/time -o "$work/time" -f '%e %M' "$@" > /dev/null 2>&1 || code=$?
    read -r seconds kib < "$work/time"
    times+=("$seconds")
    ((kib > peak)) && peak=$kib
  done
  local median
  median="$(printf '%s\n' "${times[@]}" | sort -n | awk '{ t[NR] = $1 } END { print t[int((NR + 1) / 2)] }')"
  local size=0
  [ -e "$work/out.png" ] && size="$(stat -c %s "$work/out.png")"
  printf '%-9s %-6s %9s %10s %5s %11s %9s\n' "$name" "$picture" "$median" "$peak" "$code" "$size" "$(png_height "$work/out.png")"
}

printf '%-9s %-6s %9s %10s %5s %11s %9s\n' program file seconds "peak KiB" exit "PNG bytes" height
for picture in dense tall; do
  run tavrex "$picture" "$tavrex" --png "$work/$picture.ans" "$work/out.png"
  if command -v ansilove > /dev/null; then
    run ansilove "$picture" ansilove -q -o "$work/out.png" "$work/$picture.ans"
  fi
done
command -v ansilove > /dev/null || echo "(ansilove is not installed: apt-get install ansilove)"
