#!/usr/bin/env bash
# The PC's pixels inside real terminals under a real X server: a page of an
# article in tavrex after a page and some lines down and up, shown in xterm
# -ti vt340 (Sixel) and in kitty (its graphics protocol), taken with xwd and compared with the picture the
# window's PrtSc saves of the same screen, the rasterizer's own: no pixel
# may differ beyond Sixel's 1 % steps (kitty's by nothing), so no cell
# differs. Run under xvfb-run. Usage: pixels_in_terminals.sh BUILD_DIR
set -euo pipefail
build="$(cd "${1:?build directory}" && pwd)"
work="${PIXELS_KEEP:-$(mktemp -d)}"; mkdir -p "$work"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  [ -n "${PIXELS_KEEP:-}" ] || rm -rf "$work"
}
trap cleanup EXIT
cd "$work"
awk 'BEGIN { for (i = 1; i <= 300; i++) printf "Regel %d van een artikel \x01\xb0\xb1\xb2\xdb \xc4\xcd\r\n", i }' > A.TXT
fail() { echo "pixels in terminals: $*" >&2; exit 1; }

# The keys: a page down, then lines down and up, which kitty's rows follow
# by moving their images.
keys="Next Down Down Down Up"

# The rasterizer's picture of the screen after them: the window's screenshot.
"$build/tavrex" --window --scale 1 A.TXT > window.log 2>&1 & pids+=($!)
window=""
for _ in $(seq 50); do window=$(xdotool search --name "tavrex A.TXT" 2>/dev/null | head -1) && [ -n "$window" ] && break; sleep 0.2; done
[ -n "$window" ] || fail "no window"
sleep 0.5
xdotool windowfocus --sync "$window" key --window "$window" --delay 150 $keys
sleep 0.5
xdotool key --window "$window" Print
for _ in $(seq 50); do ls tavrex-*.png >/dev/null 2>&1 && break; sleep 0.1; done
mv tavrex-*.png expected.png || fail "the window saved no screenshot"
xdotool key --window "$window" Escape
wait "${pids[-1]}" || true

# One terminal: started on the file, the keys, its window taken, the picture
# found at the top left of its text area (within its border or padding) and compared.
check() {
  local name="$1" fuzz="$2"; shift 2
  "$@" & local pid=$!; pids+=("$pid")
  local id=""
  for _ in $(seq 50); do id=$(xdotool search --pid "$pid" 2>/dev/null | tail -1) && [ -n "$id" ] && break; sleep 0.2; done
  [ -n "$id" ] || fail "$name: no window"
  sleep 2
  xdotool windowfocus --sync "$id" 2>/dev/null || true
  xdotool key --window "$id" --delay 150 $keys
  sleep 1.5
  xwd -silent -id "$id" | convert xwd:- "$name.png"
  local best=""
  # kitty centres its cells in the window, xterm keeps a border of 2 or 3.
  for y in $(seq 0 12); do
    for x in $(seq 0 12); do
      local differ
      convert "$name.png" -crop "720x400+$x+$y" +repage crop.png
      differ=$(compare -metric AE -fuzz "$fuzz" crop.png expected.png null: 2>&1 || true)
      if [ "$differ" = 0 ]; then best="$x,$y"; break 2; fi
    done
  done
  [ -n "$best" ] || fail "$name: its picture differs from the rasterizer's (kept in $name.png)"
  echo "$name: the picture at $best equals the rasterizer's"
  xdotool key --window "$id" Escape
  sleep 0.5
}
check xterm-vt340 1.5% xterm -ti vt340 -geometry 130x36+0+0 -e "$build/tavrex" A.TXT
check kitty 0 kitty -o remember_window_size=no -o initial_window_width=820 -o initial_window_height=500 "$build/tavrex" A.TXT
