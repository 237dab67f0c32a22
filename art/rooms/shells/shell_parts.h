// Parts that several shells build with: dressed stone or brick in courses, and the outdoors seen through glass.
#pragma once

#include "kit/canvas.h"
#include "kit/theme.h"

namespace art {

// Courses of blocks filling `area` (in the current clip): each block `course` high and about `length` long, its own
// tone of `stone`, bevelled, the joints of `mortar`, every other course set half a block along.
void masonry(Canvas& cv, Rect area, Color stone, Color mortar, double course, double length, double bevel = 1);
// Sky, a far line of hills and near trees of `green`, filling `r`: what a window or a glass wall looks out on.
void outdoors(Canvas& cv, Rect r, Color green);
// The same view under snow: a pale sky warm at the horizon, white lawns, bare trees and a hedge capped with snow.
void snowyOutdoors(Canvas& cv, Rect r);

}  // namespace art
