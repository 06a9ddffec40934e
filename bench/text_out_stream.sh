#!/usr/bin/env bash
# The text out of a large stream: SIZE MiB (default 1024) of text through a
# pipe into tavrex --utf8 - and tavrex --html -, written to /dev/null; prints
# the time, the rate and the most memory tavrex took, which stays the same
# whatever the size (the text is streamed, never held):
#
#   bench/text_out_stream.sh [SIZE-MIB [BUILD-DIR]]   (defaults: 1024, build)
#
# Two texts: code page 437 with every byte but Ctrl-Z (the UTF-8 rule is
# decided at its first byte above 127) and UTF-8 (decided only at the end,
# so its bytes wait in a nameless file in $TMPDIR meanwhile).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
mib="${1:-1024}"
build="$(cd "${2:-$root/build}" && pwd)"
tavrex="$build/tavrex"
[ -x "$tavrex" ] || { echo "missing $tavrex (build it first)" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "GNU time (/usr/bin/time, Debian's time) is needed" >&2; exit 1; }

work="$(mktemp -d /tmp/text_out_stream.XXXXXX)"
trap 'rm -rf "$work"' EXIT
# One line of each text; repeated by yes, cut by head.
awk 'BEGIN { for (b = 1; b < 256; b++) if (b != 10 && b != 13 && b != 26) printf "%c", b; printf "\r\n" }' > "$work/cp437"
printf 'Regel \xe2\x94\x80\xe2\x94\x80 caf\xc3\xa9 financi\xc3\xable \xe2\x96\x91\xe2\x96\x92\xe2\x96\x93\r\n' > "$work/utf8"

printf '%-6s %-7s %9s %9s %12s\n' text form seconds "MiB/s" "peak KiB"
for text in cp437 utf8; do
  for form in utf8 html; do
    line="$(cat "$work/$text")"
    /usr/bin/time -o "$work/time" -f '%e %M' bash -c \
      'yes "$1" | head -c "$2" | "$3" --"$4" - > /dev/null' _ "$line" "$((mib * 1048576))" "$tavrex" "$form"
    read -r seconds peak < "$work/time"
    rate="$(awk -v m="$mib" -v s="$seconds" 'BEGIN { printf "%.0f", (s > 0 ? m / s : 0) }')"
    printf '%-6s %-7s %9s %9s %12s\n' "$text" "$form" "$seconds" "$rate" "$peak"
  done
done
