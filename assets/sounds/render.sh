#!/usr/bin/env bash
# Renders the game's sounds from the scores in scores/ into this folder.
# Needs abc2midi (abcmidi), fluidsynth, fluid-soundfont-gm, sox with libsox-fmt-mp3, and lame;
# the normal build never runs this: the rendered files are committed.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="${1:-$here}"
font="${SOUNDFONT:-/usr/share/sounds/sf2/FluidR3_GM.sf2}"
rate=44100
target_rms=-20   # dBFS, the loudness every file is brought to
peak_ceiling=-1.5 # dBFS, before encoding; the check below wants the decoded peak under -1

for tool in abc2midi fluidsynth sox lame; do
  command -v "$tool" >/dev/null || { echo "render.sh: $tool is missing" >&2; exit 1; }
done
[[ -f "$font" ]] || { echo "render.sh: sound font $font is missing" >&2; exit 1; }

mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# stat FILE NAME: one value of `sox stats` (overall column).
stat() { sox "$1" -n stats 2>&1 | awk -v k="$2" 'index($0, k) == 1 { print $(NF > 3 && k ~ /dB/ ? 4 : NF) ; exit }'; }

# synth NAME: score -> MIDI -> float samples -> wav at $rate (chorus off: its sweep would differ between passes).
synth() {
  abc2midi "$here/scores/$1.abc" -o "$work/$1.mid" >/dev/null
  fluidsynth -q -n -i -C0 -R1 -g 0.6 -r "$rate" -O float -T raw -F "$work/$1.f32" "$font" "$work/$1.mid" >/dev/null
  sox -t raw -e float -b 32 -c 2 -r "$rate" "$work/$1.f32" "$work/$1.raw.wav"
}

# level IN OUT [channels]: bring IN to the target RMS (or lower, to keep the peak under the ceiling), 16-bit.
level() {
  local rms pk gain
  rms="$(stat "$1" 'RMS lev dB')"
  pk="$(stat "$1" 'Pk lev dB')"
  gain="$(awk -v t="$target_rms" -v r="$rms" -v p="$pk" -v c="$peak_ceiling" \
    'BEGIN { g = t - r; if (p + g > c) g = c - p; printf "%.2f", g }')"
  sox -R "$1" -b 16 "$2" ${3:+channels $3} gain "$gain"
}

# loop NAME SAMPLES: the score plays its loop twice; keep the second pass, whose start already
# carries the ringing tails of the end, so the file joins itself without a fade or a gap.
# SAMPLES is the loop's exact length; it is a whole number of fluidsynth's 64-sample blocks,
# so both passes are scheduled alike and the second equals the music played on for ever.
loop() {
  synth "$1"
  sox "$work/$1.raw.wav" "$work/$1.cut.wav" trim "$2s" "$2s"
  level "$work/$1.cut.wav" "$work/$1.wav"
  # CBR with the LAME info tag: the decoder drops the encoder delay and padding (gapless).
  lame --quiet -q 2 -b 112 "$work/$1.wav" "$out/$1.mp3"
}

loop title 2116800 # 32 bars of 3/4 at 120
loop game 2257920  # 16 bars of 4/4 at 75
loop win 169344    # 2 bars of 4/4 at 125
loop alarm 169344  # 2 bars of 4/4 at 125

# The chime: a one-shot, cut where its ring has died away.
synth hint
sox "$work/hint.raw.wav" "$work/hint.cut.wav" trim 0 1.6 fade t 0 1.6 0.4
level "$work/hint.cut.wav" "$out/hint.wav" 1

# The click: a soft 35 ms wooden tick, a falling sine under a quick decay.
sox -n -r "$rate" -c 1 -b 32 -e float "$work/button.raw.wav" synth 0.035 sine 1300-600 \
  fade h 0.0008 0.035 0.032 lowpass 3000
level "$work/button.raw.wav" "$out/button.wav"

echo "rendered into $out"
