// Materials: each is the shading function with a texture that belongs to the stuff.
#pragma once

#include "kit/shading.h"

namespace art {

enum class Grain { Along, Across };  // Along: the grain runs down (vertical planks); Across: left to right

// Wood grain lines filling `box` (with knots), drawn in the current clip.
void woodGrain(Canvas& cv, Rect box, Color c, Grain grain);
void wood(Canvas& cv, const Shape& s, Rect grainBox, Color c, Grain grain, double bevel = 1);
// Polished metal: banded reflections and a glossy bevel.
void metal(Canvas& cv, const Shape& s, Color c, double bevel = 1);
void brass(Canvas& cv, const Shape& s, double bevel = 1);
// Worn, brushed brass for large plates: a duller body, fine strokes across, edges darkened by handling, so that a
// plate the size of a panel reads as metal and does not outshine the wall.
void brushedBrass(Canvas& cv, const Shape& s, double bevel = 1);
// A brass dome nail or stud with its own little shadow.
void stud(Canvas& cv, double x, double y, double r, Color c = palette::kBrass);
// A slotted screw: a stud of `head` with its slot across it turned by `degrees`, cut in `slot`.
void screw(Canvas& cv, double x, double y, double r, double degrees, Color head = palette::kBrass,
           Color slot = darken(palette::kBrass, .6));
// Glass: a tinted body, a rim and two highlights; `Fn inside` draws what is seen through it before the sheen.
void glass(Canvas& cv, const Shape& s, Color tint, const Fn& inside = {});
// Cloth: a soft bevel and a fine weave.
void fabric(Canvas& cv, const Shape& s, Color c, double bevel = 2);
// Velvet: a deep pile that drinks the light, with a sheen where the nap faces the light from the upper left, a few
// soft crush marks where something lay, and no weave to be seen.
void velvet(Canvas& cv, const Shape& s, Color c, double bevel = 2);
// Marbled paper, as books and boxes are lined with: combed veins of `vein` drifting across `c`.
void marbledPaper(Canvas& cv, const Shape& s, Color c, Color vein);
// Paper or card: nearly flat, fine fibres, a pale edge.
void paper(Canvas& cv, const Shape& s, Color c);
// Plaster: a flat wall with soft mottling over `r`.
void plaster(Canvas& cv, Rect r, Color c);
// The finish of an oil painting in r: an amber varnish that warms and darkens it towards its edges, a fine
// craquelure and a soft gloss across it from the upper left.
void varnish(Canvas& cv, Rect r);

}  // namespace art
