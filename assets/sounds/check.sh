#!/usr/bin/env bash
# Measures the rendered sounds: length, peak and RMS of what the game plays, and the joins of
# the looping music as SDL2_mixer plays it (through tools/loopcheck.cpp, built here on the fly).
# Needs a C++ compiler, SDL2_mixer's development files and sox with libsox-fmt-mp3.
set -euo pipefail

dir="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)}"
tools="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/tools"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# shellcheck disable=SC2046
c++ -std=c++20 -O2 -Wall -Wextra -Werror "$tools/loopcheck.cpp" -o "$work/loopcheck" $(pkg-config --cflags --libs SDL2_mixer)

failed=0
row() {  # row FILE PLAYED.wav: length, peak and RMS of what is played
  sox "$2" -n stats 2>&1 | awk -v f="$(basename "$1")" -v kb="$(($(stat -c %s "$1") / 1024))" '
    /^Pk lev dB/ { pk = $4 } /^RMS lev dB/ { rms = $4 } /^Length s/ { len = $3 }
    END { printf "%-11s %8.3f s  peak %6.2f dBFS  rms %6.2f dBFS  %5d KiB\n", f, len, pk, rms, kb
          exit (pk >= -1) }' || { echo "  peak is not below -1 dBFS"; failed=1; }
}

for f in "$dir"/*.mp3; do
  name="$(basename "$f" .mp3)"
  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null SDL_DISKAUDIODELAY=0 \
    "$work/loopcheck" "$f" "$work/$name.raw" >"$work/$name.log" 2>/dev/null || failed=1
  sox -t raw -e signed -b 16 -c 2 -r 44100 "$work/$name.raw" "$work/$name.wav"
  row "$f" "$work/$name.wav"
  sed 's/^/  /' "$work/$name.log"
done
for f in "$dir"/*.wav; do row "$f" "$f"; done

total=$(cat "$dir"/*.mp3 "$dir"/*.wav | wc -c)
echo "all six: $((total / 1024)) KiB"
[[ $total -lt 2621440 ]] || { echo "  larger than 2.5 MiB"; failed=1; }
exit $failed
