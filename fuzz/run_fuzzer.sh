#!/usr/bin/env bash
# Runs one libFuzzer harness for a bounded time:
#   run_fuzzer.sh PROGRAM SEEDS WORK
# SEEDS is the corpus in the tree, only read; the inputs the run adds go to
# WORK/corpus (kept for the next run), a finding's input to WORK/findings/.
# $QEL_FUZZ_SECONDS is the time (default 10), $QEL_FUZZ_MAX_LEN the longest
# input (default 4096). Prints the executions; fails
# with the fuzzer's report on a finding.
set -uo pipefail
program="$1" seeds="$2" work="$3"
seconds="${QEL_FUZZ_SECONDS:-10}"
max_len="${QEL_FUZZ_MAX_LEN:-4096}"
name="$(basename "$work")"
mkdir -p "$work/corpus" "$work/findings"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
"$program" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -max_len="$max_len" -print_final_stats=1 \
  -artifact_prefix="$work/findings/" "$work/corpus" "$seeds" >"$work/log" 2>&1
status=$?
runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log")"
if [ $status -ne 0 ]; then
  tail -n 60 "$work/log"
  echo "$name: a finding after ${runs:-?} executions; its input is in $work/findings/" >&2
  exit 1
fi
echo "$name: ${runs:-?} executions in $seconds s, corpus of $(ls "$work/corpus" | wc -l) inputs"
