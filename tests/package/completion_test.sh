#!/usr/bin/env bash
# The bash completion of qel and tavrex, loaded as bash-completion loads
# it (from COMPLETIONS, a completions folder, when the command is first
# completed): every option that qel --help and tavrex --help name is
# completed, disks by their extensions for qel, the character sets of
# iconv for -c, the values of --aspect, and the target after qel --web's
# disk. Usage: completion_test.sh COMPLETIONS QEL TAVREX
set -uo pipefail
completions="$(realpath "$1")"
qel="$(realpath "$2")"
tavrex="$(realpath "$3")"
. /usr/share/bash-completion/bash_completion || exit 1
# bash-completion looks for a command's file in the completions folders
# under XDG_DATA_DIRS: the one given first.
BASH_COMPLETION_USER_DIR="$(mktemp -d)"
mkdir -p "$BASH_COMPLETION_USER_DIR"
ln -s "$completions" "$BASH_COMPLETION_USER_DIR/completions"
work="$(mktemp -d)"
trap 'rm -rf "$work" "$BASH_COMPLETION_USER_DIR"' EXIT
cd "$work" || exit 1
touch QEL9109.IMA qel9109.imz QEL9109.ARJ LEESMIJ.TXT
mkdir QEL9109

# Prints the completions of the words given, the last one being completed.
completes() {
  COMP_WORDS=("$@")
  COMP_CWORD=$(($# - 1))
  COMP_LINE="$*"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  complete -p "$1" >/dev/null 2>&1 || _completion_loader "$1"
  local function
  function=$(complete -p "$1" | sed -n 's/.*-F \([^ ]*\).*/\1/p')
  "$function" "$1" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  printf '%s\n' "${COMPREPLY[@]}" | sort
}

failures=0
expect() {  # WHAT WANT LINE...: WANT must be among the completions of LINE
  local what="$1" want="$2"
  shift 2
  if ! completes "$@" | grep -qxF -- "$want"; then
    echo "completion: $what: '$*' does not offer $want (offers: $(completes "$@" | tr '\n' ' '))" >&2
    failures=$((failures + 1))
  fi
}
refuse() {  # WHAT UNWANTED LINE...
  local what="$1" unwanted="$2"
  shift 2
  if completes "$@" | grep -qxF -- "$unwanted"; then
    echo "completion: $what: '$*' offers $unwanted" >&2
    failures=$((failures + 1))
  fi
}

# The options a program's help names: words starting with - or -- after a
# blank or a bracket.
options_of() { "$1" --help | grep -oE '(^|[[:space:][])--?[a-z][a-z0-9-]*' | sed 's/^[[:space:][]*//' | sort -u; }

for program in "$qel" "$tavrex"; do
  options="$(options_of "$program")"
  [ -n "$options" ] || { echo "completion: $program --help names no option" >&2; exit 1; }
  for option in $options; do expect "${program##*/}'s option" "$option" "${program##*/}" -; done
done

expect "a floppy image" QEL9109.IMA qel ''
expect "a zipped image" qel9109.imz qel ''
expect "an archive" QEL9109.ARJ qel ''
expect "a folder" QEL9109 qel ''
refuse "a text is no disk" LEESMIJ.TXT qel ''
expect "the disk of --kind" QEL9109.IMA qel --kind ''
expect "the target of --web" LEESMIJ.TXT qel --web QEL9109.IMA ''
expect "--aspect" 4:3 qel --window --aspect ''
expect "a text to show" LEESMIJ.TXT tavrex ''
expect "the line store's folder" QEL9109 tavrex LEESMIJ.TXT ''
refuse "the line store's folder" QEL9109.IMA tavrex LEESMIJ.TXT ''
expect "a character set" cp850 tavrex -c cp85
expect "a character set in capitals" CP850 tavrex --tekenset CP85
expect "a character set" latin1 tavrex --utf8 -c lat
expect "--aspect" 1:1 tavrex --aspect ''

[ "$failures" -eq 0 ] || exit 1
echo "completion: qel and tavrex complete as they should"
