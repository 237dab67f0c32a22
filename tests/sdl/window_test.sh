#!/usr/bin/env bash
# The game in a real window, played with the mouse: from the title into room 37, where the board on wall 1 is
# picked up; then the board on wall 2 in a wide window and the phone on wall 3 in a tall one. An item picked up fills its inventory slot.
# Usage: window_test.sh GAME X_PROBE
GAME="$1"
PROBE="$2"
source "$(dirname "${BASH_SOURCE[0]}")/x_game.sh"

# expect_slot N MIN MAX: the part of slot N that changed since it was remembered lies within MIN..MAX percent.
# A change that is wanted may take a few more frames on a busy machine.
expect_slot() {
  local rect part tries=1
  rect="$(slot "$1")"
  [ "$2" -gt 0 ] && tries=20
  for _ in $(seq "$tries"); do
    # shellcheck disable=SC2086
    part="$(changed "slot$1" $rect)"
    [ "$part" -ge "$2" ] && [ "$part" -le "$3" ] && return
    sleep 0.25
  done
  fail "$4 (slot $1: ${part}% changed)"
}
# Once the game has drawn what the last click did: a frame still to come would count as the next click's change.
remember_slot() {
  idle
  # shellcheck disable=SC2086
  remember "slot$1" $(slot "$1")
}

start_x
start_game
click 200 100  # title: start
wait_for_screens 3
click 440 200  # room list: from the tutorial page to page 1
click 240 200  # open its room
wait_for_screens 4

click 460 160  # to wall 1
remember_slot 0
click 240 60  # bare wall
expect_slot 0 0 2 "a tap on the bare wall filled the first slot"
click 277 186  # the board
expect_slot 0 30 100 "the board on wall 1 was not picked up"

# Wider than 3:2: the picture stands between two bars at the sides.
resize 1400 600
click 277 186  # closes the board's panel
click 460 160  # to wall 2
remember_slot 1
read -r px py <<<"$(at 361 213)"
read -r left _ <<<"$(at 0 0)"
click_pixel $((left / 2)) "$py" none  # on the bar, level with the board
expect_slot 1 0 2 "a click on the bar beside the picture filled the second slot"
click 361 213  # the board
expect_slot 1 30 100 "the board on wall 2 was not picked up in the resized window"

# Taller than 3:2: bars above and below.
resize 800 900
click 361 213  # closes the board's panel
click 460 160  # to wall 3
remember_slot 2
click 291 189  # the phone
expect_slot 2 30 100 "the phone on wall 3 was not picked up in the tall window"
stop_game
echo "picked up three items in three window shapes"
