// The inside of an opened drawer, box or cupboard, seen from slightly above and in front: a back wall, two side
// walls leaning in and a floor, each lit as it faces the light from the upper left, darkest at the back and top.
#pragma once

#include "kit/canvas.h"
#include "kit/materials.h"

namespace art {

// The opening's rim: its far edge (seen higher and narrower) and its near edge, and how far below the rim the
// floor lies at the back. The caller paints the near board (and any lid) afterwards, over the floor's front edge.
struct Opening {
  Point backLeft, backRight, frontRight, frontLeft;
  double depth = 30;
  double lean = .35;  // how far the side walls lean in, as a part of the depth
};

// The floor's far edge, to stand or lay things on the floor between it and the near edge.
double openingFloorBack(const Opening& o);
// Paints the walls and floor in `lining`, with wood grain running across unless `grain` is off.
void openInterior(Canvas& cv, const Opening& o, Color lining, bool grain = true);
// A niche in a wall seen from in front and a little above: its mouth and its back wall inside it. The ceiling,
// sides and floor join their edges, the floor the lightest and the ceiling in the deepest shade.
void recess(Canvas& cv, Rect mouth, Rect back, Color lining, bool grain = true);

}  // namespace art
