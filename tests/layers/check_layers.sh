#!/usr/bin/env bash
# The layer rule, checked on the sources: each room may include the
# project's headers only from the rooms listed for it, so the platform
# knows nothing of the programs, the toolkit nothing of the viewer and the
# intro nothing of the toolkit. A room is a top folder, or one folder of
# platform/ (platform/text, platform/pc, ...). Only the applications, the
# tests, the benchmarks and the fuzzing harnesses choose a console, so only
# they may include one.
# platform/text, platform/pc, platform/pixels and art/ serve every display,
# the web page's included, and platform/web builds for the page: they use
# neither curses, nor the libraries of one display (SDL, FreeType, zlib,
# libpng), nor the calls that start, wait for or signal processes. Prints
# every line that breaks a rule and fails when there is one. Usage:
# check_layers.sh SOURCE_DIR
set -u
root="${1:?source directory}"
cd "$root" || exit 2

ground="platform/text platform/pc platform/system"
# room: the rooms whose headers it may include (besides its own)
declare -A allowed=(
  [platform/text]=""
  [platform/pc]="platform/text"
  [platform/system]="platform/text"
  [platform/terminal]="$ground"
  [platform/pixels]="platform/text platform/pc"
  [platform/pixel_files]="$ground platform/pixels"
  [platform/window]="$ground platform/pixels platform/pixel_files"
  [platform/web]="platform/text platform/pc platform/pixels"
  [toolkit]="$ground"
  [art]="$ground"
  [viewer]="$ground toolkit art"
  [intro]="$ground"
  [launcher]="$ground"
  [menu]="$ground toolkit art"
  [session]="$ground toolkit art viewer intro launcher menu"
  [site]="$ground platform/pixels launcher menu art viewer"
  [desktop]="$ground platform/pixels platform/pixel_files intro menu toolkit"
  [rig]=""
)
# Rooms that must build for any display.
portable="platform/text platform/pc platform/pixels platform/web art"
project_dirs="platform toolkit art viewer intro launcher menu session site desktop rig apps tests bench fuzz"

# The room an include path or a file path belongs to.
room_of() {
  local path="$1" top="${1%%/*}"
  if [ "$top" = platform ]; then
    local rest="${path#platform/}"
    case "$rest" in */*) echo "platform/${rest%%/*}" ;; *) echo platform ;; esac
  else
    echo "$top"
  fi
}

sources() { grep -rnE "$1" "$2" --include='*.hpp' --include='*.cpp' --include='*.h'; }

status=0
for room in "${!allowed[@]}"; do
  [ -d "$room" ] || continue
  while IFS= read -r hit; do
    file="${hit%%:*}"
    rest="${hit#*:}"; line="${rest%%:*}"; text="${rest#*:}"
    path=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)".*$/\1/' <<<"$text")
    target=$(room_of "$path")
    [ "$target" = "$room" ] && continue
    case " $project_dirs " in *" ${path%%/*} "*) ;; *) continue ;; esac
    case " ${allowed[$room]} " in *" $target "*) continue ;; esac
    echo "$file:$line: $room/ may not include $target/: $text"
    status=1
  done < <(sources '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^/"]+/' "$room")
done

curses='^[[:space:]]*#[[:space:]]*include[[:space:]]*<(n?curses|term|ncursesw/[a-z]+)\.h>'
native='^[[:space:]]*#[[:space:]]*include[[:space:]]*<(SDL2?/[^>]+|SDL[^>]*\.h|ft2build\.h|freetype/[^>]+|zlib\.h|png\.h)>'
process_headers='^[[:space:]]*#[[:space:]]*include[[:space:]]*<(spawn\.h|sys/wait\.h|signal\.h|csignal)>'
process_calls='(^|[^A-Za-z0-9_.>:])(fork|vfork|exec[lv]p?e?|fexecve|posix_spawnp?|waitpid|waitid|wait|kill|killpg|raise|sigaction|signal|popen|pclose|system)[[:space:]]*\('
for room in $portable; do
  [ -d "$room" ] || continue
  while IFS= read -r hit; do
    echo "$hit: $room/ builds without curses"
    status=1
  done < <(sources "$curses" "$room")
  while IFS= read -r hit; do
    echo "$hit: $room/ builds without the libraries of one display"
    status=1
  done < <(sources "$native" "$room")
  while IFS= read -r hit; do
    echo "$hit: $room/ starts, waits for and signals no process"
    status=1
  done < <(sources "$process_headers" "$room")
  # Comments are left out of the call check.
  while IFS= read -r hit; do
    file="${hit%%:*}"; rest="${hit#*:}"; line="${rest%%:*}"; text="${rest#*:}"
    code="${text%%//*}"
    grep -qE "$process_calls" <<<"$code" || continue
    echo "$file:$line: $room/ starts, waits for and signals no process: $text"
    status=1
  done < <(sources "$process_calls" "$room")
done
exit $status
