#!/usr/bin/env bash
# Whole-process check that files with LF line ends cost tavrex no more than
# the same files with CR LF: the same 64000-line files (short lines, and lines
# of 125 characters, within the 128 a line keeps, so no notice stands) in both
# line ends, each measured as bench/compare_peers.sh measures
# (build-dir/bench/peer_run in an 80 x 25 pseudo-terminal): first screen, End
# to the last screen, 100 page-downs. less on the LF files is the yardstick.
#
#   bench/compare_line_ends.sh [RUNS [BUILD-DIR]]   (defaults: 5, build)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-5}"
build="$(cd "${2:-$root/build}" && pwd)"
tavrex="$build/tavrex"
peer="$build/bench/peer_run"
for f in "$tavrex" "$peer"; do [ -x "$f" ] || { echo "missing $f (build it first)" >&2; exit 1; }; done
command -v less >/dev/null || { echo "less is needed" >&2; exit 1; }

work="$(mktemp -d /tmp/compare_line_ends.XXXXXX)"
trap 'rm -rf "$work"' EXIT
cd "$work"
for end in crlf lf; do
  eol='\r\n'; [ "$end" = lf ] && eol='\n'
  awk -v eol="$eol" 'BEGIN { for (i = 1; i <= 64000; i++) printf "Regel %05d" eol, i }' > "short-$end.txt"
  awk -v eol="$eol" 'BEGIN { for (i = 1; i <= 64000; i++) { line = sprintf("Regel %05d", i)
                       for (k = 0; k < 19; k++) line = line sprintf(" %05d", i)
                       printf "%s" eol, line } }' > "long-$end.txt"
done

median() { sort -n | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }

# run PROGRAM MEASURE FILE: one measurement on standard output.
run() {
  local name="$1" measure="$2" file="$3" mark="Regel 00020" endkey=End opts=() cmd=()
  case "$file" in long*) mark="Regel 00005" ;; esac
  case "$name" in
    tavrex) opts=(--quit Esc); cmd=("$tavrex" "$file") ;;
    less)   opts=(--quit q --env LESSHISTFILE=-); cmd=("$(command -v less)" "$file"); endkey=G ;;
  esac
  case "$measure" in
    first) "$peer" "${opts[@]}" first "$mark" -- "${cmd[@]}" ;;
    end)   "$peer" "${opts[@]}" end "$mark" "$endkey" "Regel 64000" -- "${cmd[@]}" ;;
    pages) "$peer" "${opts[@]}" pages "$mark" PgDn 100 -- "${cmd[@]}" ;;
  esac
}

echo "medians of $runs runs, milliseconds"
printf '%-24s %10s %10s %10s\n' "program, file" first end pages
for size in short long; do
  for entry in "tavrex crlf" "tavrex lf" "less lf"; do
    set -- $entry
    file="$size-$2.txt"
    row=()
    for measure in first end pages; do
      values=()
      for ((i = 0; i < runs; i++)); do values+=("$(run "$1" "$measure" "$file")"); done
      row+=("$(printf '%s\n' "${values[@]}" | median)")
    done
    printf '%-24s %10s %10s %10s\n' "$1, $file" "${row[@]}"
  done
done
