// Light. Plain colours are painted first; light is gathered in a coloured map (ambient, pools, sun patches) that
// multiplies them when the picture is developed, which also adds bloom around glowing shapes, a vignette and grain.
#pragma once

#include "kit/canvas.h"

namespace art {

// Set the whole light map to one colour (the light of the room before any lamp).
void ambient(Canvas& cv, Color c);
// A soft elliptic pool of light centred on (x, y).
void lightPool(Canvas& cv, double x, double y, double rx, double ry, Color c, double strength);
// Light through a shape (a sun patch on the floor, a window's beam), blurred by `blur` units.
void lightPatch(Canvas& cv, const Shape& s, Color c, double strength, double blur);
// The shape is a light of the room (a lamp's shade, a flame, a stove's window, a daylit pane): the light map does not
// dim it and it blooms. Every light lays a pool on the wall around it (`lightPool`, `lightPatch`); the look's checks
// measure that pool on every wall.
void glow(Canvas& cv, const Shape& s);
// The shape shines by itself as `glow` does, but lights nothing around it: a screen's display, a night sky, distant
// windows in a view, a painted sun.
void shine(Canvas& cv, const Shape& s);
// The dark body that holds a light (a stove round its fire door, a hearth round its flames): nothing is drawn; the
// look's checks measure the light's pool around the fitting, on the wall and floor beyond it.
void lightFitting(Canvas& cv, const Shape& s);
// Luminous air over the developed picture (a lamp's halo, a shaft of sunlight).
void haze(Canvas& cv, const Shape& s, const Paint& p, double blur);
// The warm air round a lit shade centred on c, radius r, at strength a: a haze over the developed picture.
void lampAir(Canvas& cv, Point c, double r, double a);
// Dust motes caught in the light, scattered over `r`.
void motes(Canvas& cv, Rect r, int count);

struct Develop {
  double vignette = .4;
  double grain = 1;  // paper texture strength
  double bloom = 1;
  double ink = .8;  // contour ink where plain colours change sharply
};
// Ink the contours of the plain colours in each shape's own dark, multiply by the light map (half its overall warm
// cast taken away, so a warm light lights rather than tints), add bloom, lift local contrast, lay a tone curve, deepen
// grey darks and lift colour that stands out of its ground while keeping the mean grey, add vignette and grain, keep
// highlights soft, then run the deferred haze. Alpha is kept and every blur is weighted by it, so sprites with a clear
// ground develop as well as opaque backgrounds.
void develop(Canvas& cv, Develop options = {});

}  // namespace art
