#!/usr/bin/env bash
# The size of many tavrex --html pages written to one place: 8000 texts (of
# 1 to 20 KB, lines of words as articles have them) written as standalone
# pages (each with the VGA font embedded, the default) and as pages that
# refer to one shared font file (--font-file, the file written once beside
# them), each total beside the texts' own size.
#
#   bench/html_pages_size.sh [BUILD-DIR [TEXTS]]   (build, 8000)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
count="${2:-8000}"
tavrex="$build/tavrex"
font=/usr/share/fonts/pc/Px_IBM_VGA9.ttf
[ -x "$tavrex" ] || { echo "missing $tavrex (build it first)" >&2; exit 1; }
[ -f "$font" ] || { echo "the VGA font of fonts-pc is needed ($font)" >&2; exit 1; }
work="$(mktemp -d /tmp/html_pages.XXXXXX)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/texts" "$work/alone" "$work/shared/pages"

awk -v n="$count" -v dir="$work/texts" 'BEGIN { srand(1991)
  split("de het een en van in op te dat is voor met niet zijn tekst regel schijf programma bestand diskette", w, " ")
  for (t = 1; t <= n; t++) { file = sprintf("%s/T%05d.TXT", dir, t); size = 1000 + int(rand() * 19000)
    for (written = 0; written < size;) { line = ""
      while (length(line) < 60 + int(rand() * 15)) line = line w[1 + int(rand() * 20)] " "
      printf "%s\r\n", line > file; written += length(line) + 2 }
    close(file) } }'
export tavrex work
ls "$work/texts" | xargs -P 4 -I{} sh -c '"$tavrex" --html "$work/texts/{}" > "$work/alone/{}.html"'
cp "$font" "$work/shared/qel-vga.ttf"
ls "$work/texts" | xargs -P 4 -I{} sh -c '"$tavrex" --html --font-file ../qel-vga.ttf "$work/texts/{}" > "$work/shared/pages/{}.html"'

bytes() { du -sb --apparent-size "$1" | cut -f1; }
texts="$(bytes "$work/texts")"
alone="$(bytes "$work/alone")"
shared="$(bytes "$work/shared")"
awk -v n="$count" -v t="$texts" -v a="$alone" -v s="$shared" 'BEGIN {
  printf "%d texts, %.1f MB in all\n", n, t / 1e6
  printf "standalone pages (the font in each)      %8.1f MB   %.2f x the texts\n", a / 1e6, a / t
  printf "pages sharing one font file (--font-file) %7.1f MB   %.2f x the texts\n", s / 1e6, s / t
}'
