#!/usr/bin/env bash
# The layer check itself: on small trees that break one rule each it fails
# and names the line; on a tree that keeps the rules it passes; without
# the build's list of layers it refuses to say anything.
# Usage: check_layers_refuses.sh CHECK_SCRIPT LAYERS_FILE
set -u
check="${1:?check_layers.sh}"
layers="${2:?layers.txt of the build}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# expect NAME STATUS PATTERN FILE CONTENT: a tree holding FILE with CONTENT.
expect() {
  local name="$1" want="$2" pattern="$3" file="$4" content="$5"
  local tree="$work/$name"
  mkdir -p "$tree/$(dirname "$file")"
  printf '%s\n' "$content" >"$tree/$file"
  local out status
  out=$(bash "$check" "$tree" "$layers" 2>&1); status=$?
  if [ "$status" -ne "$want" ] || ! grep -qE "$pattern" <<<"$out"; then
    echo "FAIL $name: status $status (want $want), output: $out"
    failures=$((failures + 1))
  fi
}

expect pc_includes_terminal 1 'platform/pc/video.cpp:1: platform/pc/ may not include platform/terminal/' \
  platform/pc/video.cpp '#include "platform/terminal/terminal_console.hpp"'
expect viewer_opens_terminal 1 'viewer/ may not include platform/terminal/' \
  viewer/startup.cpp '#include "platform/terminal/terminal_console.hpp"'
expect system_includes_terminal 1 'platform/system/ may not include platform/terminal/' \
  platform/system/signals.cpp '#include "platform/terminal/terminal_guard.hpp"'
expect text_starts_process 1 'platform/text/x.cpp:2: platform/text/ starts, waits for and signals no process' \
  platform/text/x.cpp $'int Run() {\n  return fork();\n}'
expect text_waits_for_child 1 'platform/text/ starts, waits for and signals no process' \
  platform/text/y.cpp $'#include <sys/wait.h>'
expect pc_uses_curses 1 'platform/pc/ builds without curses' \
  platform/pc/z.cpp $'#include <curses.h>'
expect pixels_use_sdl 1 'platform/pixels/r.cpp:1:.*: platform/pixels/ builds without the libraries of one display' \
  platform/pixels/r.cpp $'#include <SDL.h>'
expect pixels_use_zlib 1 'platform/pixels/ builds without the libraries of one display' \
  platform/pixels/p.cpp $'#include <zlib.h>'
expect pixels_include_window 1 'platform/pixels/ may not include platform/window/' \
  platform/pixels/q.cpp '#include "platform/window/window_console.hpp"'
expect web_includes_system 1 'platform/web/w.cpp:1: platform/web/ may not include platform/system/' \
  platform/web/w.cpp '#include "platform/system/signals.hpp"'
expect window_uses_sdl 0 '^$' \
  platform/window/w.cpp $'#include <SDL.h>\n#include "platform/pixels/rasterizer.hpp"'
expect comment_is_no_call 0 '^$' \
  platform/text/w.cpp $'// no fork() here\nint Wait(int x) { return x; }'
expect reading_includes_viewer 1 'reading/ may not include viewer/' \
  reading/line_reader.cpp '#include "viewer/viewer_state.hpp"'
expect text_out_includes_viewer 1 'text_out/ may not include viewer/' \
  text_out/text_export.cpp '#include "viewer/screen.hpp"'
expect site_includes_viewer 1 'site/ may not include viewer/' \
  site/article_text.cpp '#include "viewer/load_file.hpp"'
expect session_opens_window 1 'session/ may not include hosts/' \
  session/disk_session.cpp '#include "hosts/window_disk.hpp"'
expect hosts_open_terminal 0 '^$' \
  hosts/runner.cpp '#include "platform/terminal/terminal_console.hpp"'
expect apps_open_terminal 0 '^$' \
  apps/main.cpp '#include "platform/terminal/terminal_console.hpp"'
expect viewer_exits 1 'viewer/messages.cpp:2: viewer/ ends no process, it returns an outcome' \
  viewer/messages.cpp $'void Fatal() {\n  std::exit(1);\n}'
expect hosts_exit_quickly 1 'hosts/run.cpp:1: hosts/ ends no process' \
  hosts/run.cpp $'void End() { quick_exit(2); }'
expect child_ends_with_underscore_exit 0 '^$' \
  platform/system/spawn.cpp $'void Child() { _exit(127); }\nbool registered = std::atexit(Leave) == 0;'
expect apps_main_exits 0 '^$' \
  apps/main.cpp $'int main() { std::exit(0); }'
out=$(bash "$check" "$work" "$work/no-layers.txt" 2>&1); status=$?
if [ "$status" -ne 2 ] || ! grep -q "no list of layers" <<<"$out"; then
  echo "FAIL without a list of layers: status $status, output: $out"
  failures=$((failures + 1))
fi
exit $((failures > 0))
