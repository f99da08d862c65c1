#!/usr/bin/env bash
# Checks of the game run as a player of the command line sees it.
#   headless_run.sh clock|bad-input|game-over|win|no-display|screenshot-late|deliver|upgrade|prototype|start|full-game <path of shardline>
#   headless_run.sh deterministic <path of shardline> <file that keeps the trace>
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

# Runs the app with the arguments after the first: it must refuse them with exit code 2,
# say the first argument on stderr and print no status line.
expect_refusal() {
  local error=$1
  shift
  run "$@"
  expect_exit 2
  expect_error "$error"
  [ ! -s "$work/out" ] || fail "a refused run printed status lines: $*"
}

case $check in
clock)
  # The clock ticks at once, so 65 seconds into the battle it reads 1 : 6.
  run --headless --seconds 66 --scene "2 Demo"
  expect_exit 0
  [ "$(grep -c '^status t=' "$work/out")" -eq 66 ] || fail "expected 66 status lines"
  grep -q '^status t=65 clock="1 : 6" level=1 paused=0 over=0 ' "$work/out" ||
    fail "t=65 line: $(grep '^status t=65 ' "$work/out")"
  ;;
bad-input)
  expect_refusal "cannot read the input script '$work/missing.txt'" --headless --seconds 5 --input "$work/missing.txt"
  expect_refusal "'$work' is a folder" --headless --seconds 5 --input "$work"

  printf '0.5 stick 1 0\n1.0 jump\n' >"$work/typo.txt"
  expect_refusal "$work/typo.txt: line 2: unknown command 'jump'" --headless --seconds 5 --input "$work/typo.txt"

  printf '0.5 stick 1 0\n1.0 tap Space\n0.75 stick 0 0\n' >"$work/order.txt"
  expect_refusal "$work/order.txt: line 3: the time 0.75 comes before the time of line 2" \
    --headless --seconds 5 --input "$work/order.txt"

  printf '1 \033[2J\n' >"$work/escape.txt"
  expect_refusal "line 1: unknown command '\\x1B[2J'" --headless --seconds 5 --input "$work/escape.txt"

  # An endless file is refused once it passes the cap, not read until memory runs out.
  expect_refusal "the input script '/dev/zero' is larger than 64 MB" --headless --seconds 5 --input /dev/zero

  expect_refusal "--input needs a value" --headless --seconds 5 --input
  expect_refusal "--screenshot-run needs TIME:PATH, not '5'" --headless --seconds 5 --screenshot-run 5
  expect_refusal "--seed needs a whole number from 0 to 18446744073709551615, not '-1'" --headless --seconds 5 --seed -1

  run --headless --seconds 5 --scene "3 Moon"
  expect_exit 1
  expect_error "no scene named '3 Moon' in the build list; the scenes to start in are '0 Menu', '1 Loading', '2 Demo', '3 Prototype'"
  run --headless --seconds 5 --scene 9
  expect_exit 1
  expect_error "no scene named '9' in the build list"
  # An empty name is no name for the main menu: it is refused like any other.
  run --headless --seconds 5 --scene ""
  expect_exit 1
  expect_error "no scene named '' in the build list; the scenes to start in are '0 Menu', "
  [ ! -s "$work/out" ] || fail "a refused scene printed status lines"
  ;;
game-over)
  # Won or lost, the battle ends by 300 s: the last line shows it and the run stops there, with
  # no script as with one whose last command came before the end (running into a corner).
  printf '0.5 stick -1 -1\n' >"$work/corner.txt"
  for script in "" "$work/corner.txt"; do
    run --headless --seconds 400 --fps 20 --scene "2 Demo" ${script:+--input "$script"}
    expect_exit 0
    last=$(tail -n 1 "$work/out")
    [[ $last == *" paused=1 over=1 "* ]] || fail "last line${script:+ with $script}: $last"
    t=${last#status t=}
    t=${t%% *}
    [ "$t" -lt 400 ] || fail "the run${script:+ with $script} went on to t=$t"
  done
  ;;
win)
  # Circling the whole battle survives it on the README's seed 2: the clock runs out at 300 s
  # with the character alive, its health a real number above 0 (a broken record reads hp=?).
  run --headless --seconds 301 --seed 2 --scene "2 Demo" --input "$SHARDLINE_RESOURCES/demo/circles-battle.txt"
  expect_exit 0
  last=$(tail -n 1 "$work/out")
  [[ $last == 'status t=300 clock="5 : 0" '*' over=1 '* ]] || fail "last line: $last"
  [[ $last =~ \ hp=([0-9]+)/[0-9]+\  ]] && [ "${BASH_REMATCH[1]}" -gt 0 ] || fail "the character is not alive: $last"
  ;;
screenshot-late)
  # A screenshot after the run's end is never taken: the run says so and fails.
  run --headless --seconds 3 --screenshot 1:"$work/early.png" --screenshot 10:"$work/late.png"
  expect_exit 1
  expect_error "no screenshot for '$work/late.png': the run ended at 3 s, before 10 s"
  [ -s "$work/early.png" ] || fail "the screenshot inside the run was not written"
  [ ! -e "$work/late.png" ] || fail "a screenshot after the end was written"

  run --headless --seconds 3 --screenshot-run 30:"$work/late.png"
  expect_exit 1
  expect_error "no screenshot for '$work/late.png': the run ended at 3 s of run time, before 30 s"
  ;;
deterministic)
  # The same seeded battle with the same input, run twice, prints the same lines and draws the
  # same frames. The lines are kept in the given file, so that builds can be compared.
  trace=$3
  for round in 1 2; do
    run --headless --seconds 40 --seed 42 --scene "2 Demo" --input "$SHARDLINE_RESOURCES/demo/circles.txt" \
      --screenshot 25:"$work/frame$round.png"
    expect_exit 0
    mv "$work/out" "$work/trace$round.txt"
  done
  [ "$(grep -c '^status t=' "$work/trace1.txt")" -eq 40 ] || fail "expected 40 status lines"
  cmp -s "$work/trace1.txt" "$work/trace2.txt" || fail "the two runs differ: $(diff "$work/trace1.txt" "$work/trace2.txt" | head -4)"
  cmp -s "$work/frame1.png" "$work/frame2.png" || fail "the two runs drew different frames at 25 s"
  cp "$work/trace1.txt" "$trace"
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
deliver)
  # The README's delivery demo: the train gains experience and reaches level 2, and the script
  # closes the upgrade page that pauses the battle, so the run goes on to its end.
  run --headless --seconds 120 --seed 1 --scene "2 Demo" --input "$SHARDLINE_RESOURCES/demo/deliver.txt"
  expect_exit 0
  [ "$(grep -c '^status t=' "$work/out")" -eq 120 ] || fail "expected 120 status lines"
  grep -q ' train=1 trainexp=[1-9][0-9]*/7 ' "$work/out" || fail "the train never gained experience at level 1"
  last=$(tail -n 1 "$work/out")
  [[ $last == 'status t=120 '*' paused=0 over=0 '*' train=2 trainexp='* ]] || fail "last line: $last"
  ;;
upgrade)
  # The README's upgrade demo: two train level-ups, a card taken on each page, and the second
  # card's bonus in the line (Vital Heart: 20 more maximum health). The run-time screenshot
  # catches the second page dealt while it holds the game paused.
  run --headless --seconds 140 --seed 1 --scene "2 Demo" --input "$SHARDLINE_RESOURCES/demo/upgrade.txt" \
    --screenshot-run 122:"$work/dealt.png"
  expect_exit 0
  [ "$(grep -c '^status t=' "$work/out")" -eq 140 ] || fail "expected 140 status lines"
  grep -q ' hp=[0-9]*/230 .* train=2 .* upgrades=1 scene=2$' "$work/out" || fail "no line after the first card"
  last=$(tail -n 1 "$work/out")
  [[ $last == 'status t=140 '*' paused=0 over=0 '*' hp='*'/250 '*' train=3 '*' page=HUD upgrades=2 scene=2' ]] ||
    fail "last line: $last"
  [ "$(head -c 8 "$work/dealt.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "no PNG of the dealt page"
  ;;
prototype)
  # The README's prototype demo: the walker stands at first and is shot down, the hero takes no
  # damage and keeps level 1, and the screenshot shows the level.
  run --headless --scene "3 Prototype" --seconds 20 --input "$SHARDLINE_RESOURCES/demo/prototype.txt" \
    --screenshot 7:"$work/goal.png"
  expect_exit 0
  [ "$(grep -c '^status t=' "$work/out")" -eq 20 ] || fail "expected 20 status lines"
  grep -q '^status t=1 .* proto_hp=100/100 proto_lv=1 proto_exp=0/10 proto_enemies=1 scene=3$' "$work/out" ||
    fail "t=1 line: $(grep '^status t=1 ' "$work/out")"
  last=$(tail -n 1 "$work/out")
  [[ $last == 'status t=20 clock="0 : 21" '*' page=none upgrades=0 proto_hp=100/100 proto_lv=1 proto_exp=0/10 proto_enemies=0 scene=3' ]] ||
    fail "last line: $last"
  ! grep -qv '^\[message\] ' "$work/err" || fail "errors: $(head -c 400 "$work/err")"
  [ "$(head -c 8 "$work/goal.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "no PNG of the level"

  # Walking left from the start enters the restart zone: the level loads again and again, each
  # time with its clock from the start and its walker standing.
  printf '0.2 key down A\n' >"$work/left.txt"
  run --headless --scene "3 Prototype" --seconds 6 --input "$work/left.txt"
  expect_exit 0
  last=$(tail -n 1 "$work/out")
  [[ $last == 'status t=6 clock="0 : '[01]'" '*' proto_hp=100/100 '*' proto_enemies=1 scene=3' ]] || fail "last line: $last"
  ! grep -qv '^\[message\] ' "$work/err" || fail "errors: $(head -c 400 "$work/err")"
  ;;
start)
  # A game starts in the main menu, and stays there without a player; --scene starts elsewhere,
  # by name or by build index.
  run --headless --seconds 3
  expect_exit 0
  [ "$(cat "$work/out")" = "$(printf 'status t=%s nogame=1 scene=0\n' 1 2 3)" ] || fail "menu lines: $(cat "$work/out")"
  expect_error "AnalyticsStartup: this build has no attribution-analytics SDK; nothing is started or sent"
  run --headless --seconds 1 --scene 2
  expect_exit 0
  grep -q '^status t=1 clock="0 : 2" .* page=HUD upgrades=0 scene=2$' "$work/out" || fail "battle line: $(cat "$work/out")"
  # The menu's QUIT button ends the game at once, with exit code 0.
  printf '0.5 pointer down 1 540 540\n0.6 pointer up 1 540 540\n' >"$work/quit.txt"
  run --headless --seconds 30 --input "$work/quit.txt"
  expect_exit 0
  [ ! -s "$work/out" ] || fail "the game went on after QUIT: $(cat "$work/out")"
  ;;
full-game)
  # The README's whole game: the menu, the loading screen, a battle lost, a retry straight into a
  # second battle, lost too, and back to the main menu, where the script quits.
  run --headless --seconds 600 --input "$SHARDLINE_RESOURCES/demo/full-game.txt"
  expect_exit 0
  out=$work/out
  [ "$(head -n 1 "$out")" = "status t=1 nogame=1 scene=0" ] || fail "first line: $(head -n 1 "$out")"
  grep -q '^status t=[0-9]* nogame=1 scene=1 loading=1$' "$out" || fail "no line of the loading screen held full"
  [ "$(grep -c ' over=1 .* page=Death upgrades=0 scene=2$' "$out")" -eq 2 ] || fail "expected two lines of a battle lost"
  # After each loss the line that follows is of what the button led to: a new battle, then the menu.
  after=$(grep -A1 ' page=Death ' "$out" | grep -v -e ' page=Death ' -e '^--$')
  [[ $(sed -n 1p <<<"$after") == *' clock="0 : 1" '*' over=0 '*' scene=2' ]] || fail "no new battle after the retry: $after"
  [[ $(sed -n 2p <<<"$after") == *' nogame=1 scene=0' ]] || fail "not in the menu after the second loss: $after"
  [[ $(tail -n 1 "$out") == *' nogame=1 scene=0' ]] || fail "last line: $(tail -n 1 "$out")"
  if grep -q '^\[error\]\|^\[exception\]' "$work/err"; then fail "errors: $(grep -m 3 '^\[e' "$work/err")"; fi
  # Into one file with the log (make demo > file 2>&1) the status lines still come whole.
  "$app" --headless --seconds 600 --input "$SHARDLINE_RESOURCES/demo/full-game.txt" >"$work/both" 2>&1
  broken=$(grep -v -e '^status t=' -e '^\[' "$work/both" | head -n 2)
  [ -z "$broken" ] || fail "status lines broken by the log: $broken"
  ;;
*)
  fail "unknown check '$check'"
  ;;
esac
