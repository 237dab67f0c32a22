// Cellar and workshop props: an oak cask standing on its end, a wicker waste-paper basket, a group of clay
// storage jars and a stack of sorting trays. Each is designed in its
// own box and fitted to the rectangle it is given.
#pragma once

#include <cstdint>

#include "kit/canvas.h"

namespace art {

// An oak cask on its end, seen a little from above: bellied staves, four iron hoops, the head's boards and a bung.
void barrel(Canvas& cv, Rect r);
// A round wicker basket for waste paper, a little wider at the mouth, crumpled paper showing over its rim; its
// mouth's ellipse spans the top tenth of r.
void wasteBasket(Canvas& cv, Rect r);

// Two or three clay storage jars standing together on the floor, filling r: round-bellied terracotta with a glazed
// shoulder, lug handles and a wooden lid or a cloth tied over the mouth. Their sizes, glazes and lids come from the
// seed, so that two rooms' jars differ. `settled` sets them down harder: a broad shade on the ground under the group,
// and each jar's shade on the one it stands before.
void storageJars(Canvas& cv, Rect r, uint32_t seed, bool settled = false);

// Two to four shallow wooden trays stacked on the floor, filling r, a little askew, each with a blank card tag tied
// to its front and the top one holding a few sherds and pebbles. Their count, skew and woods come from the seed.
void trayStack(Canvas& cv, Rect r, uint32_t seed);

// An open slatted pine crate on the floor, filling r, seen a little from above: three slats a side, dark gaps
// between them, corner posts, and the rims of a few seeded round things (balls, rolled cloth) showing over its top.
void slattedCrate(Canvas& cv, Rect r, uint32_t seed);
// Cardboard boxes stacked off square, their flaps taped, one lid left ajar: a different stack for each seed.
void cardboardBoxes(Canvas& cv, Rect r, uint32_t seed);

}  // namespace art
