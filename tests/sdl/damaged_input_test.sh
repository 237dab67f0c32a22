#!/usr/bin/env bash
# The game meets damaged files and still plays: settings holding numbers it never writes, and pictures, sounds or
# text tables cut short or full of noise. It starts, shows the room list, enters room 37 (or continues it from the
# damaged snapshot) and takes a few taps, then ends cleanly with nothing reported by the sanitizers.
# Usage: damaged_input_test.sh CASE GAME X_PROBE
CASE="$1"
GAME="$2"
PROBE="$3"
source "$(dirname "${BASH_SOURCE[0]}")/x_game.sh"
command -v sqlite3 >/dev/null || fail "sqlite3 is not installed"

# Every key the game reads holds VALUE (an SQL literal): the progress record, kinds, counters, every room's hint
# record and the room snapshot. With CONTINUE, the title's corner goes on with room 37 from that snapshot.
fill_store() {
  local value="$1" continue="${2:-}"
  mkdir -p "$(dirname "$(store_file)")"
  rm -f "$(store_file)"*
  sqlite3 "$(store_file)" <<SQL || fail "cannot write the store"
CREATE TABLE settings (key TEXT PRIMARY KEY, value);
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 199)
INSERT OR REPLACE INTO settings
  SELECT 'data' || i, $value FROM n UNION ALL SELECT 'kind' || i, $value FROM n WHERE i < 40
  UNION ALL SELECT 'game' || i, $value FROM n UNION ALL SELECT CAST(i AS TEXT), $value FROM n;
WITH RECURSIVE room(s) AS (SELECT 0 UNION ALL SELECT s + 1 FROM room WHERE s < 49),
               entry(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM entry WHERE k < 99)
INSERT OR REPLACE INTO settings
  SELECT CAST(10000 + 100 * s + k AS TEXT), $value FROM room, entry
  UNION ALL SELECT CAST(100000 + 100 * s AS TEXT), $value FROM room;
INSERT OR REPLACE INTO settings VALUES ('coin', $value), ('tooltime', $value), ('toolsearch', $value),
  ('save', $value);
${EXTRA_SQL:-}
SQL
  if [ -n "$continue" ]; then
    sqlite3 "$(store_file)" "INSERT OR REPLACE INTO settings VALUES ('data1', 1), ('data27', 37)" ||
      fail "cannot write the store"
  fi
}

# A copy of the game beside a tree of links to its assets; a damaged file replaces its link, so the build's own
# files are never touched and the copy costs next to no room in the temporary folder.
copy_game() {
  mkdir -p "$WORK/game"
  cp "$GAME" "$WORK/game/latchkey"
  cp -rs "$(cd "$(dirname "$GAME")/assets" && pwd)" "$WORK/game/assets"
  GAME="$WORK/game/latchkey"
}

# replace FILE COMMAND...: the link FILE becomes a file of its own holding what COMMAND prints.
replace() {
  local file="$1"
  shift
  "$@" >"$file.new" || fail "cannot damage $file"
  rm -f "$file"
  mv "$file.new" "$file"
}

# halve PATTERN...: every asset file matching one of the patterns keeps only its first half.
halve() {
  local found=0 size
  while IFS= read -r -d '' file; do
    size=$(stat -L -c %s "$file")
    replace "$file" head -c $((size / 2)) "$file"
    found=$((found + 1))
  done < <(find "$WORK/game/assets" \( -type f -o -type l \) \( -name "$1" "${@:2}" \) -print0)
  [ "$found" -gt 0 ] || fail "no asset matches $1"
}

# The room list, room 37's walls, a pick-up, the hints and a bought one, the pause menu, then time passing.
play_from_title() {
  click 200 100  # start
  wait_for_screens 3
  click 440 200  # page 1
  click 240 200  # its room
  wait_for_screens 4
  play_in_room
}
play_in_room() {
  click 460 160
  click 277 186
  click 277 186
  click 460 160
  click 460 20  # hints
  click 450 290
  click 30 30
  click 30 30
  click 20 20  # pause
  click 240 160
  click 20 20
  sleep 3  # time passing: the clock, coins and the hint timer run
  settle
}

# expect_logged PATTERN: the game said, at least once, that it could not load a matching file.
expect_logged() {
  grep -qE "^latchkey: cannot load .*$1" "$WORK/game.err" || fail "no line says a damaged $1 file was not loaded"
}

start_x
case "$CASE" in
  store-*)
    declare -A values=([store-int64-max]=9223372036854775807 [store-int64-min]=-9223372036854775808
      [store-minus-one]=-1 [store-int32-max]=2147483647 [store-int32-min]=-2147483648 [store-huge-real]=1e300
      [store-huge-text]="printf('%.1000c', 'x')")
    # and one value of 16 MB
    [ "$CASE" = store-huge-text ] && EXTRA_SQL="UPDATE settings SET value = printf('%.16000000c', 'y') WHERE key = 'coin';"
    [ -n "${values[$CASE]:-}" ] || fail "no such case: $CASE"
    fill_store "${values[$CASE]}"
    start_game
    play_from_title
    stop_game
    fill_store "${values[$CASE]}" continue
    start_game
    click 0 0  # continue the saved room
    wait_for_screens 3
    play_in_room
    stop_game
    ;;
  png-half | jpg-half | sound-half)
    copy_game
    case "$CASE" in
      png-half) halve "*.png" ;;
      jpg-half) halve "*.jpg" ;;
      sound-half) halve "*.mp3" -o -name "*.wav" ;;
    esac
    start_game
    play_from_title
    stop_game
    # A picture cut short cannot be read; a JPEG or a sound cut short decodes as far as it goes.
    if [ "$CASE" = png-half ]; then expect_logged "\.png"; fi
    ;;
  text-half)
    copy_game
    halve "*.csv"
    start_game
    play_from_title
    stop_game
    ;;
  text-garbage)
    copy_game
    noise="$(find -L "$WORK/game/assets" -name "*.png" -size +20k | sort)"
    noise="${noise%%$'\n'*}"  # the first picture by name: the same noise every run
    [ -n "$noise" ] || fail "no picture to take noise from"
    while IFS= read -r -d '' file; do
      replace "$file" cat "$noise"
    done < <(find "$WORK/game/assets" \( -type f -o -type l \) -name "*.csv" -print0)
    start_game
    play_from_title
    stop_game
    ;;
  *) fail "no such case: $CASE" ;;
esac
echo "$CASE: played on"
