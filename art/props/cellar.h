// Cellar and workshop props: an oak cask standing on its end and a wicker waste-paper basket. Each is designed in its
// own box and fitted to the rectangle it is given.
#pragma once

#include "kit/canvas.h"

namespace art {

// An oak cask on its end, seen a little from above: bellied staves, four iron hoops, the head's boards and a bung.
void barrel(Canvas& cv, Rect r);
// A round wicker basket for waste paper, a little wider at the mouth, crumpled paper showing over its rim; its
// mouth's ellipse spans the top tenth of r.
void wasteBasket(Canvas& cv, Rect r);

}  // namespace art
