#!/usr/bin/env bash
# Whole-process search: the time from the key that starts a search to the hit
# on screen, for tavrex beside less and vim -R, each run in the same tmux
# (80 x 25) on the same 64000-line file with the word only near its end.
#
#   bench/search_peers.sh [RUNS]      (default 10; TAVREX=path overrides build/tavrex)
#
# Each program is started and left to show the file; the search text is typed
# and its echo awaited. Then the last key goes (J for the viewer's case
# question, Enter for less and vim) and the pane is read until the word shows
# above the bottom row. (The output a tmux control client streams is not used
# for the stop: tmux paces it, about 10 ms per screenful, which would hide the
# programs' own times.) Medians in ms. PROGRAMS="tavrex vim" runs only those.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
tavrex="${TAVREX:-$root/build/tavrex}"
runs="${1:-10}"
word="zoekwoord"
work="$(mktemp -d /tmp/search_peers.XXXXXX)"
tmx=(tmux -L "search_peers_$$" -f /dev/null)
cleanup() { "${tmx[@]}" kill-server 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT

[ -x "$tavrex" ] || { echo "no viewer at $tavrex (build it first)" >&2; exit 1; }
for tool in tmux less vim; do
  command -v "$tool" >/dev/null || { echo "$tool is needed" >&2; exit 1; }
done

# 64000 lines of 70 to 90 characters; the word only in line 63990.
file="$work/groot.txt"
awk -v word="$word" 'BEGIN {
  srand(1991); split("de het een zaken van tekst bestand regel scherm kolom printer QEL blad lezers programma diskette", w, " ")
  for (i = 1; i <= 64000; i++) {
    n = 70 + int(rand() * 21); line = ""
    while (length(line) < n) line = line w[1 + int(rand() * 16)] " "
    line = substr(line, 1, n)
    if (i == 63990) line = substr(line, 1, 30) word substr(line, 31)
    printf "%s\r\n", line
  }
}' > "$file"

# Microseconds of the real-time clock, without starting a process.
now_us() { local t=${EPOCHREALTIME/[.,]/}; echo $(( 10#$t )); }
stamp() { stamp_us=${EPOCHREALTIME/[.,]/}; stamp_us=$(( 10#$stamp_us )); }
pane() { "${tmx[@]}" capture-pane -p -t bench:prog; }
# True when the pane, without its bottom row when asked, shows text.
shows() {
  local out; out="$(pane)"
  [ -n "${2:-}" ] && out="${out%$'\n'*}"
  [[ "$out" == *"$1"* ]]
}
# Waits (at most 10 s) until the pane shows text.
wait_for() {
  local deadline=$(( $(now_us) + 10000000 ))
  while [ "$(now_us)" -lt "$deadline" ]; do shows "$@" && return 0; done
  echo "timed out waiting for '$1'" >&2
  pane >&2
  return 1
}

# One tmux server and session for the whole run, with a window that only
# waits; each program runs in a fresh 80 x 25 window of its own. The timed
# key goes through a control client (without the pane output it could
# stream): tmux acts on its commands at once, where a tmux client started for
# the key would put its own start-up into the figure.
"${tmx[@]}" new-session -d -s bench -x 80 -y 25 -n idle "sleep 100000"
"${tmx[@]}" set-option -g default-size 80x25 >/dev/null
coproc CTL { exec "${tmx[@]}" -C attach-session -f no-output -t bench; }
# Windows are made only once the control client is attached: tmux 3.3a can
# die when one is made while a control client attaches.
while IFS= read -r -t 5 -u "${CTL[0]}" line; do [[ "$line" == %session-changed* ]] && break; done
start() { "${tmx[@]}" new-window -t bench -n prog "$@"; }
stop() { sleep 0.1; "${tmx[@]}" kill-window -t bench:prog 2>/dev/null || true; }
# Reads what the control client has said so far.
drain() { while IFS= read -r -t "${1:-0.05}" -u "${CTL[0]}" line; do :; done; }

# Sends key and prints the milliseconds until the pane shows text above its
# bottom row. The clock starts as the key goes to the control client; the
# pane is then read back to back (a tmux client each, a few ms), and the clock
# stops when the first reading that shows the text has ended. That is an
# upper bound: the pane was read somewhere inside that last reading.
timed_key() {
  local key="$1" text="$2" t0 t1
  drain
  stamp; t0=$stamp_us
  printf 'send-keys -t bench:prog %s\n' "$key" >&"${CTL[1]}"
  while :; do
    shows "$text" above_bottom && { stamp; t1=$stamp_us; break; }
    stamp
    if [ $(( stamp_us - t0 )) -gt 10000000 ]; then echo "no hit for $key" >&2; pane >&2; return 1; fi
  done
  drain 0.01
  awk -v d=$(( t1 - t0 )) 'BEGIN { printf "%.1f\n", d / 1000 }'
}

# One run of a program: prints the milliseconds from the last key to the hit.
run_tavrex() {
  start "env TERM=screen-256color '$tavrex' '$file' '$work/'"
  wait_for "Totaal:64000"
  "${tmx[@]}" send-keys -t bench:prog Z
  wait_for "Zoek:"
  "${tmx[@]}" send-keys -t bench:prog -l "$word"
  "${tmx[@]}" send-keys -t bench:prog Enter
  wait_for "Zowel hoofd- als kleine letters?"
  timed_key J "$word"
  if [ -z "${marked_checked:-}" ]; then
    # The hit is marked bright white on red: the red background shows in the pane.
    if "${tmx[@]}" capture-pane -e -p -t bench:prog | grep -F -- "$word" | grep -qE $'\e\\[[0-9;]*(41|48;5;1)[;m]'; then
      echo "tavrex: the hit is marked on red" >&2
    else
      echo "tavrex: the hit was NOT seen on red" >&2
    fi
    marked_checked=1
  fi
  "${tmx[@]}" send-keys -t bench:prog Escape
  stop
}

run_less() {
  start "env LESSHISTFILE=- less '$file'"
  wait_for "groot.txt"
  "${tmx[@]}" send-keys -t bench:prog -l "/$word"
  wait_for "/$word"
  timed_key Enter "$word"
  "${tmx[@]}" send-keys -t bench:prog q
  stop
}

run_vim() {
  start "vim -R -N -u NONE -i NONE -n -c 'set noincsearch' '$file'"
  wait_for "64000"
  "${tmx[@]}" send-keys -t bench:prog -l "/$word"
  wait_for "/$word"
  timed_key Enter "$word"
  "${tmx[@]}" send-keys -t bench:prog Escape ":qa!" Enter
  stop
}

median() { sort -g | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }

declare -A result
for program in ${PROGRAMS:-tavrex less vim}; do
  times=()
  for ((i = 0; i < runs; i++)); do times+=("$("run_$program")"); done
  result[$program]="$(printf '%s\n' "${times[@]}" | median)"
  echo "$program: median ${result[$program]} ms over $runs runs (${times[*]})"
done
[ -n "${result[tavrex]:-}" ] && [ -n "${result[vim]:-}" ] && [ -n "${result[less]:-}" ] &&
  awk -v t="${result[tavrex]}" -v l="${result[less]}" -v v="${result[vim]}" 'BEGIN {
  printf "ratios: tavrex/vim %.2f, tavrex/less %.2f (goal: tavrex/vim at most 0.25)\n", t / v, t / l
}'
