// The one shading function. Every solid thing in every picture goes through `shade`: a gradient lit from the upper
// left, an optional texture clipped to the shape, a bevel (raised or sunk) and an outline tinted from its own colour.
#pragma once

#include "kit/canvas.h"

namespace art {

struct Finish {
  double bevel = 1;  // width of the relief in units; negative: sunk into the surface
  double gloss = 0;  // 0 matt .. 1 polished (a sharp highlight on the lit edge)
  bool outline = true;
};

void shade(Canvas& cv, const Shape& s, Color c, Finish finish = {}, const Fn& texture = {});

// The form that `shade` gives, laid over what is already painted in the shape: for a thing built of flat fills (a
// rug's rings and medallion), the light-to-shade gradient and the darkening along its lower and far edges.
void form(Canvas& cv, const Shape& s);

// A rod or cord along a path: dark rim, body and a highlight.
void tube(Canvas& cv, const Shape& path, Color c, double width);

}  // namespace art
