#!/usr/bin/env bash
# Runs every fuzz target briefly over its kept corpus; a crash fails the run.
set -euo pipefail
dir="$1"
seconds="${FUZZ_SECONDS:-15}"
root="$(cd "$(dirname "$0")/.." && pwd)"
shopt -s nullglob
for target in "$dir"/fuzz_*; do
  [ -x "$target" ] || continue
  name="$(basename "$target")"
  corpus="$root/fuzz/corpus/${name#fuzz_}"
  work="$(mktemp -d)"
  dirs=("$work")
  [ -d "$corpus" ] && dirs+=("$corpus")
  echo "fuzzing $name for ${seconds}s"
  if ! "$target" -max_total_time="$seconds" -print_final_stats=0 -artifact_prefix="$work/" "${dirs[@]}" >"$work.log" 2>&1; then
    tail -40 "$work.log"
    echo "fuzz target $name failed; the crashing input is in $work" >&2
    exit 1
  fi
  rm -rf "$work" "$work.log"
done
