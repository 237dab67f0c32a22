# Sourced by the window tests: runs the desktop game on a private X server and plays it with the mouse. Points are
# in the picture's 480x320 units; the picture is letterboxed into whatever size the window has, so every click is
# placed from the window's current size. The caller sets GAME (the game binary) and PROBE (x_probe).
# Everything lives in one temporary folder, HOME and the XDG folders included: no user's saves are touched.
# Nothing waits a fixed time for the game: a click waits for the picture to hold still with no transition between two
# scenes under way (the game takes no touches in one), then for the game's log to show the touch taken, so a slow
# machine (or a sanitized build) only makes the test slower.

set -euo pipefail
WORK="$(mktemp -d "${TMPDIR:-/tmp}/latchkey-window.XXXXXX")"
GAP=0.6  # seconds at least between two clicks, beyond the game's double-tap interval
xvfb=""
game=""
wid=""

cleanup() {
  set +e  # a process already gone must not keep the others alive
  [ -n "$game" ] && kill -KILL "$game" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 1' TERM INT  # a test runner's time limit still cleans up

fail() {
  echo "FAIL: $*" >&2
  if [ -s "$WORK/game.err" ]; then tail -n 40 "$WORK/game.err" | sed 's/^/  game: /' >&2; fi
  if [ -n "$xvfb" ]; then
    kill -0 "$xvfb" 2>/dev/null || echo "  the X server on ${DISPLAY:-no display} has gone" >&2
    if [ -s "$WORK/xvfb.err" ]; then tail -n 10 "$WORK/xvfb.err" | sed 's/^/  X server: /' >&2; fi
  fi
  exit 1
}

start_x() {
  for tool in Xvfb xdotool; do command -v "$tool" >/dev/null || fail "$tool is not installed"; done
  # The game has once found no server on the display a just-started one had named. The server is asked to answer
  # before the game starts (and started again if it does not), and it never resets between clients: by default it
  # does so when its last client leaves, which can meet the game's first connection still being set up.
  local attempt
  for attempt in 1 2 3; do
    : >"$WORK/display"
    Xvfb -displayfd 3 -screen 0 2400x1600x24 -nolisten tcp -noreset 3>"$WORK/display" >/dev/null 2>"$WORK/xvfb.err" &
    xvfb=$!
    for _ in $(seq 100); do
      [ -s "$WORK/display" ] && break
      kill -0 "$xvfb" 2>/dev/null || break
      sleep 0.1
    done
    if [ -s "$WORK/display" ]; then
      export DISPLAY=":$(head -n 1 "$WORK/display")"
      xdotool getdisplaygeometry >/dev/null 2>&1 && kill -0 "$xvfb" 2>/dev/null && break
    fi
    echo "note: the X server's start $attempt failed: $(tail -n 3 "$WORK/xvfb.err" | tr '\n' ' ')"
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    xvfb=""
  done
  [ -n "$xvfb" ] || fail "Xvfb did not start: $(cat "$WORK/xvfb.err")"
  if [ -n "${SDL_RENDER_DRIVER:-}" ]; then echo "note: the window is drawn by SDL's $SDL_RENDER_DRIVER renderer"; fi
}

# start_game [OPTION...]: the game in a 960x640 window, found by its title, with its log on; returns once the title
# screen has come and holds still. The binary may be a copy beside its own asset folder.
start_game() {
  mkdir -p "$WORK/home" "$WORK/data" "$WORK/config" "$WORK/cache"
  HOME="$WORK/home" XDG_DATA_HOME="$WORK/data" XDG_CONFIG_HOME="$WORK/config" XDG_CACHE_HOME="$WORK/cache" \
    SDL_AUDIODRIVER=dummy "$GAME" --size 960x640 --language en --verbose "$@" >/dev/null 2>"$WORK/game.err" &
  game=$!
  # The window is looked for once the game has drawn its first screen: until its renderer is set up, SDL can close
  # the window it opened and open another. A search that meets a window closing under it ends with an X error; the
  # next one looks again. Only this game's windows count: one of a game just ended on the same server can stay a
  # moment after its process has gone.
  for _ in $(seq 600); do
    alive
    [ "$(screens)" -ge 1 ] && break
    sleep 0.1
  done
  for _ in $(seq 600); do
    alive
    wid="$(xdotool search --onlyvisible --pid "$game" --name '^Latchkey$' 2>/dev/null | head -n 1)" || true
    [ -n "$wid" ] && break
    sleep 0.1
  done
  [ -n "$wid" ] || fail "no game window appeared"
  wait_for_screens 2  # the logo, then the title
}

# How many screens the game has drawn whole (past any transition) since it started, each its first time on show
# (the game logs this line), and how many touches it has taken.
screens() { grep -c "^scene shown$" "$WORK/game.err" || true; }
touches() { grep -cE "^(isDoubleTouch|touch)\.\.\.$" "$WORK/game.err" || true; }

# wait_for_screens N: until the Nth screen has been drawn and the game is idle.
wait_for_screens() {
  for _ in $(seq 300); do
    alive
    [ "$(screens)" -ge "$1" ] && break
    sleep 0.1
  done
  [ "$(screens)" -ge "$1" ] || fail "screen $1 did not come ($(screens) so far)"
  idle
}

# Whether the game's last word on transitions is that one began: the picture is then between two scenes. A starved
# game can draw none of its frames for longer than settle looks, so a still picture alone does not tell.
in_transition() {
  grep -E "^transition ([0-9]+ begins, [0-9]+ frames|over)$" "$WORK/game.err" | tail -n 1 | grep -q " begins, "
}

# Until no transition is under way and the picture holds still.
idle() {
  for _ in $(seq 300); do
    settle
    in_transition || return 0
    sleep 0.1
  done
  fail "a transition between two scenes does not end"
}

# Until two looks at the picture below the top bar, a moment apart, find it the same (the bar shows the time).
settle() {
  local rect a b c d
  for _ in $(seq 300); do
    alive
    read -r a b <<<"$(at 0 56)"
    read -r c d <<<"$(at 480 320)"
    rect="$a $b $((c - a)) $((d - b))"
    # shellcheck disable=SC2086
    remember still $rect
    sleep 0.3
    # shellcheck disable=SC2086
    [ "$(changed still $rect)" -eq 0 ] && return
  done
  fail "the picture does not hold still"
}

store_file() { echo "$WORK/data/latchkey/store.db"; }

alive() {
  kill -0 "$game" 2>/dev/null || fail "the game ended by itself"
}

# Ends the game as the window system would (SDL turns SIGTERM into a quit) and wants a clean exit.
stop_game() {
  alive
  kill -TERM "$game"
  for _ in $(seq 300); do
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$game" 2>/dev/null && fail "the game did not end when asked"
  local status=0
  wait "$game" || status=$?
  game=""
  [ "$status" -eq 0 ] || fail "the game exited with status $status"
  if grep -qE "runtime error|AddressSanitizer|LeakSanitizer" "$WORK/game.err"; then fail "a sanitizer reported"; fi
}

resize() {
  timeout 10 xdotool windowsize --sync "$wid" "$1" "$2" || fail "the window was not resized"
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  [ "$WIDTH" -eq "$1" ] && [ "$HEIGHT" -eq "$2" ] || fail "the window is ${WIDTH}x$HEIGHT, not $1x$2"
}

# at X Y: the window pixel of picture point (X, Y), through the letterbox of the window's size.
at() {
  local geometry
  geometry="$(xdotool getwindowgeometry --shell "$wid" 2>&1)" || fail "cannot read the window's size: $geometry"
  eval "$geometry"
  awk -v w="$WIDTH" -v h="$HEIGHT" -v x="$1" -v y="$2" 'BEGIN {
    s = w / 960 < h / 640 ? w / 960 : h / 640
    aw = int(960 * s + 0.5); ah = int(640 * s + 0.5)
    printf "%d %d\n", int((w - aw) / 2) + x * aw / 480, int((h - ah) / 2) + y * ah / 320 }'
}

# click_pixel X Y [none]: a click at a window pixel once the game is idle; waits until the game has taken
# it as one touch, or with "none" makes sure that it takes none.
click_pixel() {
  idle
  local before
  before="$(touches)"
  timeout 10 xdotool mousemove --window "$wid" "$1" "$2" click 1 || fail "cannot click"
  sleep "$GAP"
  if [ "${3:-}" = none ]; then
    [ "$(touches)" -eq "$before" ] || fail "a click at pixel $1,$2 was taken as a touch"
    return
  fi
  # A loaded machine can take seconds over a frame: the limit only guards against a game that never answers.
  for _ in $(seq 300); do
    alive
    [ "$(touches)" -gt "$before" ] && break
    sleep 0.1
  done
  [ "$(touches)" -eq $((before + 1)) ] || fail "a click at pixel $1,$2 made $(($(touches) - before)) touches, not one"
}

# click X Y: a click at picture point (X, Y).
click() {
  local px py
  alive
  read -r px py <<<"$(at "$1" "$2")"
  click_pixel "$px" "$py"
}

# slot N: the window rectangle "X Y W H" of the middle of inventory slot N (slots are 35 units apart), inside the
# selection frame, which pulses.
slot() {
  local x1 y1 x2 y2
  read -r x1 y1 <<<"$(at $((35 * $1 + 62)) 13)"
  read -r x2 y2 <<<"$(at $((35 * $1 + 75)) 27)"
  echo "$x1 $y1 $((x2 - x1)) $((y2 - y1))"
}

# remember NAME X Y W H / changed NAME X Y W H: a rectangle's pixels, and how much of it (in percent) changed since.
remember() {
  local name="$1"
  shift
  "$PROBE" grab "$wid" "$@" >"$WORK/$name.rgb" || fail "cannot read the window"
}
changed() {
  local name="$1"
  shift
  "$PROBE" changed "$WORK/$name.rgb" "$wid" "$@" || fail "cannot read the window"
}
