#!/usr/bin/env bash
# Runs every fuzz target briefly over its kept corpus; a crash fails the run.
set -euo pipefail
dir="$1"
seconds="${FUZZ_SECONDS:-15}"
root="$(cd "$(dirname "$0")/.." && pwd)"
# Memory limits. AddressSanitizer keeps freed blocks in quarantine for a while; with its default
# of 256 MB the formula engine's string churn (a string grown and dropped again and again, see
# corpus/formula/churn-through-a-string.txt) took a fuzzer's RSS to about 1.8 GB. With 32 MB it
# stays under 600 MB, far below the RSS limit, which a real leak still reaches; no allocation
# of the fuzzed code comes near the single-allocation limit.
rss_limit_mb=1536
malloc_limit_mb=256
export ASAN_OPTIONS="quarantine_size_mb=32${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
shopt -s nullglob
for target in "$dir"/fuzz_*; do
  [ -x "$target" ] || continue
  name="$(basename "$target")"
  corpus="$root/fuzz/corpus/${name#fuzz_}"
  work="$(mktemp -d)"
  dirs=("$work")
  [ -d "$corpus" ] && dirs+=("$corpus")
  echo "fuzzing $name for ${seconds}s"
  if ! "$target" -max_total_time="$seconds" -rss_limit_mb="$rss_limit_mb" -malloc_limit_mb="$malloc_limit_mb" \
      -print_final_stats=0 -artifact_prefix="$work/" "${dirs[@]}" >"$work.log" 2>&1; then
    tail -40 "$work.log"
    echo "fuzz target $name failed; the crashing input is in $work" >&2
    exit 1
  fi
  rm -rf "$work" "$work.log"
done
