#!/usr/bin/env bash
# Whole-process comparison of tavrex with less and vim -R on the same 64000-line
# files in the same run, each program in an 80 x 25 pseudo-terminal behind the
# end-to-end rig's terminal emulator (build-dir/bench/peer_run):
#
#   first   start to first screen (line 20, or 5 for long lines, on screen)
#   end     start to the last screen: End (G for less and vim) once the first
#           screen shows, until line 64000 is on screen; for tavrex without
#           the growth of its window before the loading message (peer_run
#           --growth), the animation its specification asks for
#   pages   100 page-downs, each awaited until the screen has moved on
#   down    bytes written to the terminal for one line down (Down; j for less
#           and Ctrl-E for vim, their keys that scroll the view by one line)
#   pgdn    bytes written for one page down (PgDn)
#   bdown   200 line-downs typed at once, until the screen shows where they end
#   bpages  100 page-downs typed at once, until the screen shows where they end
#
#   bench/compare_peers.sh [RUNS [BUILD-DIR [TERM]]]   (defaults: 5, build, xterm-256color)
#
# TERM is the terminal type every program is told (tmux-256color measures the
# bytes a program sends inside tmux, which has no back-colour erase); the
# files are short.txt (11 characters a line), medium.txt (60 to 80, words
# drawn at random, as articles have them) and long.txt (300).
#
# tavrex runs twice: with its store in memory and with TAVREX_RAM_BYTES=262144,
# which pages the store through its backing file; on long.txt it notes once
# loaded that lines were cut at 128 characters, and that notice is put away
# first (peer_run --notice; the end time includes it). less runs plain and with a
# code-page-437 filter (LESSOPEN through iconv), as a reader of these files
# would need it. Medians in milliseconds (bytes for down and pgdn). Where a
# burst ends differs: a page is 23 lines in tavrex, 24 in less and 22 in vim,
# and less counts a long line's wrapped rows as lines.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-5}"
build="$(cd "${2:-$root/build}" && pwd)"
term="${3:-xterm-256color}"
tavrex="$build/tavrex"
peer="$build/bench/peer_run"
for f in "$tavrex" "$peer"; do [ -x "$f" ] || { echo "missing $f (build it first)" >&2; exit 1; }; done
for tool in less vim iconv; do command -v "$tool" >/dev/null || { echo "$tool is needed" >&2; exit 1; }; done

work="$(mktemp -d /tmp/compare_peers.XXXXXX)"
trap 'rm -rf "$work"' EXIT
cd "$work"
awk 'BEGIN { for (i = 1; i <= 64000; i++) printf "Regel %05d\r\n", i }' > short.txt
# 60 to 80 characters of words drawn at random, so every row of a page differs.
awk 'BEGIN { srand(1991); n = split("de het een en van in op te dat is voor met niet zijn aan er ook als bij " \
               "door maar om nog wel dan uit zo over naar tekst regel schijf programma bestand lezer diskette " \
               "magazine computer toetsenbord scherm geheugen", w, " ")
             for (i = 1; i <= 64000; i++) { len = 60 + int(rand() * 21); line = sprintf("Regel %05d", i)
               while (length(line) < len) line = line " " w[1 + int(rand() * n)]
               printf "%s\r\n", substr(line, 1, len) } }' > medium.txt
# 300 characters: the line number again and again, so every wrapped row differs.
awk 'BEGIN { for (i = 1; i <= 64000; i++) { line = sprintf("Regel %05d", i)
               for (k = 0; k < 48; k++) line = line sprintf(" %05d", i)
               printf "%s\r\n", line } }' > long.txt

median() { sort -n | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }

# The row and the text that show where a burst ends: burst_end PROGRAM FILE KEYS.
burst_end() {
  local name="$1" file="$2" keys="$3" row=1 top
  case "$name,$file,$keys" in
    tavrex*,*,downs)        row=2; top=00201 ;;
    tavrex*,*,pages)        row=2; top=02301 ;;
    less*,short.txt,downs|less*,medium.txt,downs)  top=00201 ;;
    less*,short.txt,pages|less*,medium.txt,pages)  top=02401 ;;
    less*,long.txt,downs)   top=00051 ;;
    less*,long.txt,pages)   top=00601 ;;
    vim,short.txt,downs|vim,medium.txt,downs)    top=00201 ;;
    vim,short.txt,pages|vim,medium.txt,pages)    top=02201 ;;
    vim,long.txt,downs)     top=00201 ;;
    vim,long.txt,pages)     top=00401 ;;
  esac
  echo "$row" "Regel $top"
}

# run PROGRAM-NAME MEASURE FILE: one measurement, the number on standard output.
run() {
  local name="$1" measure="$2" file="$3" mark="Regel 00020" endkey=G downkey=j opts=() cmd=() end=()
  [ "$file" = long.txt ] && mark="Regel 00005"
  local own=(--term "$term")
  [ "$file" = long.txt ] && own+=(--notice "ingekort tot 128")
  case "$name" in
    tavrex)     opts=(--quit Esc "${own[@]}"); cmd=("$tavrex" "$file"); endkey=End; downkey=Down ;;
    tavrex-256k) opts=(--quit Esc --env TAVREX_RAM_BYTES=262144 "${own[@]}"); cmd=("$tavrex" "$file"); endkey=End; downkey=Down ;;
    less)       opts=(--term "$term" --quit q --env LESSHISTFILE=-); cmd=("$(command -v less)" "$file") ;;
    less-cp437) opts=(--term "$term" --quit q --env LESSHISTFILE=- --env "LESSOPEN=|iconv -f CP437 -t UTF-8 %s")
                cmd=("$(command -v less)" "$file") ;;
    vim)        downkey=C-e; opts=(--term "$term" --quit Esc --quit ":qa!" --quit Enter)
                cmd=("$(command -v vim)" -R -N -u NONE -i NONE -n "$file") ;;
  esac
  # tavrex's window grows before the text loads: that is left out of its end.
  if [[ "$name" == tavrex* && "$measure" == end ]]; then opts+=(--growth "Lezen "); fi
  case "$measure" in
    first)  "$peer" "${opts[@]}" first "$mark" -- "${cmd[@]}" ;;
    end)    "$peer" "${opts[@]}" end "$mark" "$endkey" "Regel 64000" -- "${cmd[@]}" ;;
    pages)  "$peer" "${opts[@]}" pages "$mark" PgDn 100 -- "${cmd[@]}" ;;
    down)   "$peer" "${opts[@]}" bytes "$mark" "$downkey" -- "${cmd[@]}" ;;
    pgdn)   "$peer" "${opts[@]}" bytes "$mark" PgDn -- "${cmd[@]}" ;;
    bdown)  read -r -a end <<< "$(burst_end "$name" "$file" downs)"
            "$peer" "${opts[@]}" burst "$mark" "$downkey" 200 "${end[0]}" "${end[*]:1}" -- "${cmd[@]}" ;;
    bpages) read -r -a end <<< "$(burst_end "$name" "$file" pages)"
            "$peer" "${opts[@]}" burst "$mark" PgDn 100 "${end[0]}" "${end[*]:1}" -- "${cmd[@]}" ;;
  esac
}

programs=(tavrex tavrex-256k less less-cp437 vim)
measures=(first end pages down pgdn bdown bpages)
declare -A result
for file in short.txt medium.txt long.txt; do
  echo "== $file ($(stat -c %s "$file") bytes, 64000 lines), TERM=$term, medians of $runs runs"
  printf '%-12s %9s %9s %9s %9s %9s %9s %9s\n' program "first ms" "end ms" "pages ms" "down B" "pgdn B" \
    "bdown ms" "bpages ms"
  for name in "${programs[@]}"; do
    row=()
    for measure in "${measures[@]}"; do
      values=()
      for ((i = 0; i < runs; i++)); do values+=("$(run "$name" "$measure" "$file")"); done
      result[$file,$name,$measure]="$(printf '%s\n' "${values[@]}" | median)"
      row+=("${result[$file,$name,$measure]}")
    done
    printf '%-12s %9s %9s %9s %9s %9s %9s %9s\n' "$name" "${row[@]}"
  done
  r() { echo "${result[$file,$1,$2]}"; }
  awk -v tf="$(r tavrex first)" -v lf="$(r less first)" \
      -v te="$(r tavrex end)" -v ve="$(r vim end)" -v le="$(r less-cp437 end)" \
      -v tp="$(r tavrex pages)" -v lp="$(r less pages)" -v vp="$(r vim pages)" \
      -v td="$(r tavrex down)" -v ld="$(r less down)" -v tg="$(r tavrex pgdn)" -v lg="$(r less pgdn)" \
      -v tbd="$(r tavrex bdown)" -v lbd="$(r less bdown)" -v vbd="$(r vim bdown)" \
      -v tbp="$(r tavrex bpages)" -v lbp="$(r less bpages)" -v vbp="$(r vim bpages)" 'BEGIN {
    fast = lp < vp ? lp : vp; fbd = lbd < vbd ? lbd : vbd; fbp = lbp < vbp ? lbp : vbp
    printf "ratios: first tavrex/less %.2f (goal <= 1); end tavrex/vim %.2f (goal <= 0.5), tavrex/less-cp437 %.2f (goal <= 0.2);\n", tf / lf, te / ve, te / le
    printf "        pages tavrex/fastest %.2f (goal <= 1); down bytes tavrex/less %.2f (goal <= 1.3); pgdn bytes tavrex/less %.2f (goal <= 1)\n", tp / fast, td / ld, tg / lg
    printf "        burst downs tavrex/fastest %.2f (goal <= 1); burst pages tavrex/fastest %.2f (goal <= 0.8)\n", tbd / fbd, tbp / fbp
  }'
done
