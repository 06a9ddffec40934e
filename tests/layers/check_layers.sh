#!/usr/bin/env bash
# The layer rule, checked on the sources: each room may include the
# project's headers only from the rooms listed for it, so the platform
# knows nothing of the programs, the toolkit nothing of the viewer and the
# intro nothing of the toolkit. A room is a top folder, or one folder of
# platform/ (platform/text, platform/pc, ...). Only the hosts (what a
# program runs on), the applications over them, the tests, the benchmarks
# and the fuzzing harnesses choose a console, so only they may include one.
# The portable rooms serve every display, the web page's included (platform/
# text, pc, pixels, web): they use neither curses, nor the libraries of one
# display (SDL, FreeType, zlib, libpng), nor the calls that start, wait for
# or signal processes. No layer ends the process (exit, std::exit,
# quick_exit, _Exit): a program run inside another's process returns its
# outcome, and only a main in apps/ turns it into an exit code; _exit stays,
# the end of a forked child or of a signal's last resort. The rooms, what each may include and which are
# portable are the build's list of layers (cmake/layers.cmake), read from
# LAYERS_FILE. Prints every line that breaks a rule and fails when there is
# one. Usage: check_layers.sh SOURCE_DIR LAYERS_FILE
set -u
root="${1:?source directory}"
layers="${2:?layers.txt of the build}"
[ -r "$layers" ] || { echo "no list of layers: $layers"; exit 2; }
cd "$root" || exit 2

# room: the rooms whose headers it may include (besides its own)
declare -A allowed=()
portable=""
free=""
while IFS= read -r line; do
  case "$line" in
    "room "*)
      entry="${line#room }"
      allowed["${entry%%:*}"]="${entry#*:}"
      ;;
    portable:*) portable="${line#portable:}" ;;
    free:*) free="${line#free:}" ;;
  esac
done <"$layers"
# The top folders of ours: an include of another path is not the check's.
project_dirs="$free"
for room in "${!allowed[@]}"; do
  top="${room%%/*}"
  case " $project_dirs " in *" $top "*) ;; *) project_dirs="$project_dirs $top" ;; esac
done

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

# Comments are left out here too.
ends='(^|[^A-Za-z0-9_.>])(std::|::)?(exit|quick_exit|_Exit)[[:space:]]*\('
for room in "${!allowed[@]}"; do
  [ -d "$room" ] || continue
  while IFS= read -r hit; do
    file="${hit%%:*}"; rest="${hit#*:}"; line="${rest%%:*}"; text="${rest#*:}"
    code="${text%%//*}"
    grep -qE "$ends" <<<"$code" || continue
    echo "$file:$line: $room/ ends no process, it returns an outcome: $text"
    status=1
  done < <(sources "$ends" "$room")
done
exit $status
