// Shadows: soft blurred shapes, shadows inside recesses, the cast shadow of a whole prop and the contact shadow
// under its feet. All are plum, never black.
#pragma once

#include "kit/canvas.h"

namespace art {

// A shape blurred by `blur` units (a soft shadow, a glow or a highlight).
void softShape(Canvas& cv, const Shape& s, Color c, double blur);
// Darkness inside a shape along its upper edge, as in a recess lit from above.
void innerShadow(Canvas& cv, const Shape& s, double dy, double blur, double alpha);
// Paint `f` over a soft shadow of its own silhouette, offset by (dx, dy) units.
void castShadow(Canvas& cv, double dx, double dy, double blur, double alpha, const Fn& f);
// The dark patch where a prop touches the floor, a warm dark brown a little wider than `rx` and never thinner than a
// seventh of it.
void contactShadow(Canvas& cv, double cx, double y, double rx, double ry);
// The shadow a free-standing prop throws along the floor from its foot at (cx, y), `width` wide there: a soft wedge
// reaching `length` units towards the viewer and away from a light standing over the floor at x `lightX`.
void floorShadow(Canvas& cv, double cx, double y, double width, double length, double lightX, double alpha = .32);
// Paint `f` as a flat silhouette of colour `c`.
void silhouette(Canvas& cv, Color c, const Fn& f);
// A band that darkens downwards from the top of `r`: the shade under a rail, shelf or table top.
void shadeBelow(Canvas& cv, Rect r, double alpha);

}  // namespace art
