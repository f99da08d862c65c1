#!/usr/bin/env bash
# Runs every benchmark binary in the given folder.
set -euo pipefail
shopt -s nullglob
for b in "$1"/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" --benchmark_counters_tabular=true
done
