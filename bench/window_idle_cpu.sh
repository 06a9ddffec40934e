#!/usr/bin/env bash
# The window's idle CPU on a desktop without a GPU: an X server of its own
# (Xvfb, WIDTHxHEIGHT, so the window is drawn at the largest whole multiple
# that fits), the window as a user starts it (SDL's own choices), measured
# over SECONDS: the CPU time of the program and everything it started, as a
# share of one core.
#
#   bench/window_idle_cpu.sh [BUILD-DIR [SECONDS [WIDTHxHEIGHT]]]   (build, 10, 1920x1080)
#
# Measured: qel --window on the sample disk waiting on the title panel (the
# logo twinkling: 20 cells every 20 ms, the prompt blinking), goal at most
# 3 %; tavrex --window with an article open (the cursor blinking), kept at
# about 0.1 %; and, beside them where it is installed, DOSBox at its DOS
# prompt (the cursor blinking), a PC emulator waiting as a PC waits.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
seconds="${2:-10}"
size="${3:-1920x1080}"
for tool in Xvfb xwininfo; do command -v "$tool" >/dev/null || { echo "$tool is needed" >&2; exit 1; }; done
work="$(mktemp -d /tmp/window_idle.XXXXXX)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# An X display number no server holds.
display=90
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=":$display"
for _ in $(seq 100); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.1; done

# The process and its descendants.
tree() { echo "$1"; local child; for child in $(cat /proc/"$1"/task/*/children 2>/dev/null); do tree "$child"; done; }
ticks() {
  local total=0 pid fields
  for pid in $(tree "$1"); do
    read -r -a fields < <(sed 's/^.*) //' /proc/"$pid"/stat 2>/dev/null) || continue
    total=$((total + fields[11] + fields[12]))
  done
  echo "$total"
}
# cpu PID: the share of a core PID's tree took over the measured seconds.
cpu() {
  local before after
  before="$(ticks "$1")"
  sleep "$seconds"
  after="$(ticks "$1")"
  awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$seconds" 'BEGIN { printf "%.2f", t / hz / s * 100 }'
}
# Waits until a window whose name holds text is mapped.
wait_window() {
  for _ in $(seq 300); do xwininfo -root -tree 2>/dev/null | grep -q "$1" && return 0; sleep 0.1; done
  echo "no window \"$1\"" >&2
  return 1
}
report() { printf '%-46s %6s %% of a core   %s\n' "$1" "$2" "$3"; }

echo "Xvfb $size, ${seconds} s each"
cp -rL "$build/share/qel/disk" "$work/disk"
(cd "$work/disk" && exec "$build/qel" --window . >/dev/null 2>&1) &
pids+=($!)
wait_window "intro"
sleep 14  # the opening screens (about ten seconds) to the title panel
report "qel --window, the title panel" "$(cpu "${pids[-1]}")" "goal <= 3 %"
kill "${pids[-1]}"

(cd "$work/disk" && exec "$build/tavrex" --window VOORWRD.TXT >/dev/null 2>&1) &
pids+=($!)
wait_window "VOORWRD"
sleep 2
report "tavrex --window, an article open" "$(cpu "${pids[-1]}")" "keep about 0.1 %"
kill "${pids[-1]}"

if command -v dosbox >/dev/null; then
  mkdir -p "$work/dosbox"
  (cd "$work/dosbox" && HOME="$work/dosbox" SDL_AUDIODRIVER=dummy exec dosbox >/dev/null 2>&1) &
  pids+=($!)
  wait_window "DOSBox"
  sleep 3
  report "DOSBox at its DOS prompt" "$(cpu "${pids[-1]}")" "(the peer)"
fi
