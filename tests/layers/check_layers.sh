#!/usr/bin/env bash
# The layer rule, checked on the sources: each folder may include the
# project's headers only from the folders listed for it, so the platform
# knows nothing of the programs, the toolkit nothing of the viewer and the
# intro nothing of the toolkit. Prints every include that breaks the rule
# and fails when there is one. Usage: check_layers.sh SOURCE_DIR
set -u
root="${1:?source directory}"
cd "$root" || exit 2

# folder: the folders whose headers it may include (besides its own)
declare -A allowed=(
  [platform]=""
  [toolkit]="platform"
  [viewer]="platform toolkit"
  [intro]="platform"
  [launcher]="platform"
  [menu]="platform toolkit"
  [rig]=""
)
project_dirs="platform toolkit viewer intro launcher menu rig apps tests bench"

status=0
for layer in "${!allowed[@]}"; do
  [ -d "$layer" ] || continue
  while IFS= read -r hit; do
    file="${hit%%:*}"
    rest="${hit#*:}"; line="${rest%%:*}"; text="${rest#*:}"
    target=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^/"]+)\/.*$/\1/' <<<"$text")
    [ "$target" = "$layer" ] && continue
    case " $project_dirs " in *" $target "*) ;; *) continue ;; esac
    case " ${allowed[$layer]} " in *" $target "*) continue ;; esac
    echo "$file:$line: $layer/ may not include $target/: $text"
    status=1
  done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^/"]+/' "$layer" --include='*.hpp' --include='*.cpp' --include='*.h')
done
exit $status
