// Things of water and the sea that any room can keep: a goldfish bowl.
#pragma once

#include "kit/canvas.h"

namespace art {

// A round goldfish bowl of clear glass with a flared lip, half a hand of water below it, pebbles, a sprig of weed
// and one goldfish; fills r (designed in a box 100 x 90). `inWater` paints what else lies in the water, in the same
// box, before the glass's sheen.
void fishbowl(Canvas& cv, Rect r, const Fn& inWater = {});

}  // namespace art
