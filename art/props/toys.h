// Toys for a nursery, a playroom or an attic: a dappled rocking horse on its bow rockers, a dartboard, a kite, a
// stack of boxed games and a travelling trunk.
#pragma once

#include "kit/canvas.h"
#include "kit/theme.h"

namespace art {

// A rocking horse facing left on bow rockers, fitted to r (designed in a 120 x 90 box): a dappled body, a dark mane
// and tail, a red saddle and bridle, turned legs set into the rockers. `coat` is the body's colour.
void rockingHorse(Canvas& cv, const Theme& t, Rect r, Color coat);

// A dartboard hung on a nail, fitted to the square r: sectors without numbers and two darts in it.
void dartboard(Canvas& cv, Rect r);
// A diamond kite pinned by its nose to the top of r, its tail of bows swinging down to r's foot. `sail` is the
// colour of two of its four panes; the seed swings the tail.
void kite(Canvas& cv, Rect r, Color sail, int seed);
// Boxed games stacked flat on the foot of r, each box a different size and colour from the seed, their lids
// patterned and no two alike.
void gameBoxes(Canvas& cv, Rect r, int seed);
// A domed travelling trunk on the floor, filling r: boards in its timber, iron bands, a hasp without a lock.
void trunk(Canvas& cv, const Theme& t, Rect r, Color body);

}  // namespace art
