// Small emblems that tie a clue to its lock: sun, moon, star, leaf, heart, drop. Each fills a square.
#pragma once

#include "kit/canvas.h"

namespace art {

enum class Emblem { Sun, Moon, Star, Leaf, Heart, Drop };

void emblem(Canvas& cv, Emblem e, Rect r);
// A green leaf with veins, growing up from the origin (also used by plants).
void veinedLeaf(Canvas& cv, double length, double width, Color c);
// A five-petal flower centred on (x, y).
void flower(Canvas& cv, double x, double y, double r, Color petals, Color eye);
// A leafy brass flourish 30 units long growing right from the origin.
void flourish(Canvas& cv, Color c, double width);

}  // namespace art
