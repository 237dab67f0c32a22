// Perspective: paint a floor, rug or side wall flat in a w x h box, then lay it into the quad a-b-c-d (top left, top
// right, bottom right, bottom left).
#pragma once

#include "kit/canvas.h"

namespace art {

void warpInto(Canvas& cv, Point a, Point b, Point c, Point d, double w, double h, const Fn& paintFlat);

// The floor of a room shell: x along the back wall, depth 0 at the wall line (y 240 by default) to 1 at the bottom
// edge of the screen. A point on it, in screen units.
struct FloorPlane {
  double wallY = 240;
  double bottomY = 320;
  double horizonY = 140;
  Point at(double x, double depth) const;
  // Paint `f` flat (x2 - x1 wide, depth-span * 190 deep) and lay it on the floor between the given x and depths.
  void paint(Canvas& cv, double x1, double x2, double depth1, double depth2, const Fn& f) const;
};

}  // namespace art
