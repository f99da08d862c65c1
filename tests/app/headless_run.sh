#!/usr/bin/env bash
# Checks of the game run as a player of the command line sees it.
#   headless_run.sh clock|bad-input|game-over|win|no-display <path of shardline>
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
no-display)
  # Without a display the window is refused at once instead of running unseen on SDL's
  # offscreen driver (the timeout only stops a run that did not refuse).
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 60 "$app" >"$work/out" 2>"$work/err"
  rc=$?
  expect_exit 1
  expect_error "cannot open a window (no display found: SDL offers only its "
  expect_error "Run 'make demo' to play headless."
  ;;
*)
  fail "unknown check '$check'"
  ;;
esac
