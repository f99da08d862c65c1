#!/usr/bin/env bash
# Checks of the headless game run as a player of the command line sees it.
#   headless_run.sh clock|bad-input|game-over|win|deliver <path of shardline>
set -uo pipefail

check=$1
app=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Runs the app; its exit code, output and errors land in $rc, $work/out and $work/err.
run() {
  "$app" "$@" >"$work/out" 2>"$work/err"
  rc=$?
}

expect_exit() {
  [ "$rc" -eq "$1" ] || fail "exit code $rc, expected $1 ($(head -c 400 "$work/err"))"
}

expect_error() {
  grep -qF -- "$1" "$work/err" || fail "no error saying '$1' in: $(head -c 400 "$work/err")"
}

case $check in
clock)
  # The clock ticks at once, so 65 seconds into the battle it reads 1 : 6.
  run --headless --seconds 66
  expect_exit 0
  [ "$(grep -c '^status t=' "$work/out")" -eq 66 ] || fail "expected 66 status lines"
  grep -q '^status t=65 clock="1 : 6" level=1 paused=0 over=0 ' "$work/out" ||
    fail "t=65 line: $(grep '^status t=65 ' "$work/out")"
  ;;
bad-input)
  run --headless --seconds 5 --input "$work/missing.txt"
  expect_exit 2
  expect_error "cannot read the input script '$work/missing.txt'"

  run --headless --seconds 5 --input "$work"
  expect_exit 2
  expect_error "'$work' is a folder"

  printf '0.5 stick 1 0\n1.0 jump\n' >"$work/typo.txt"
  run --headless --seconds 5 --input "$work/typo.txt"
  expect_exit 2
  expect_error "$work/typo.txt: line 2: unknown command 'jump'"

  run --headless --seconds 5 --input
  expect_exit 2
  expect_error "--input needs a value"

  [ ! -s "$work/out" ] || fail "a refused run printed status lines"
  ;;
game-over)
  # Won or lost, the battle ends by 300 s: the last line shows it and the run stops there.
  run --headless --seconds 400 --fps 20
  expect_exit 0
  last=$(tail -n 1 "$work/out")
  [[ $last == *" paused=1 over=1 "* ]] || fail "last line: $last"
  t=${last#status t=}
  t=${t%% *}
  [ "$t" -lt 400 ] || fail "the run went on to t=$t"
  ;;
win)
  # Circling the whole battle survives it: the clock runs out at 300 s with the character alive.
  run --headless --seconds 301 --input "$SHARDLINE_RESOURCES/demo/circles-battle.txt"
  expect_exit 0
  last=$(tail -n 1 "$work/out")
  [[ $last == 'status t=300 clock="5 : 0" '*' over=1 '* ]] || fail "last line: $last"
  [[ $last != *' hp=0/'* ]] || fail "the character fell: $last"
  ;;
deliver)
  # The README's delivery demo: the train gains experience and reaches level 2, and the script
  # closes the upgrade page that pauses the battle, so the run goes on to its end.
  run --headless --seconds 120 --seed 1 --input "$SHARDLINE_RESOURCES/demo/deliver.txt"
  expect_exit 0
  [ "$(grep -c '^status t=' "$work/out")" -eq 120 ] || fail "expected 120 status lines"
  grep -q ' train=1 trainexp=[1-9][0-9]*/7$' "$work/out" || fail "the train never gained experience at level 1"
  last=$(tail -n 1 "$work/out")
  [[ $last == 'status t=120 '*' paused=0 over=0 '*' train=2 trainexp='* ]] || fail "last line: $last"
  ;;
*)
  fail "unknown check '$check'"
  ;;
esac
