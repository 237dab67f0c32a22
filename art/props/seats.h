// Seats and storage furniture that stand on the floor. Each fills its rectangle, feet on the bottom edge.
#pragma once

#include "kit/canvas.h"
#include "kit/theme.h"

namespace art {

void armchair(Canvas& cv, const Theme& t, Rect r, Color upholstery);
void stool(Canvas& cv, const Theme& t, Rect r);
// A chest of `drawers` drawers; drawer `open` (0-based, or -1 for none) stands pulled out, its inside dark.
void drawerChest(Canvas& cv, const Theme& t, Rect r, int drawers, int open = -1);
// An armchair put away under a dust sheet: the back and arms show only as humps in the cloth, which falls in folds
// to the floor and hangs in a crumpled hem.
void sheetedChair(Canvas& cv, Rect r, Color sheet);

}  // namespace art
