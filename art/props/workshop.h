// Workshop props: machines and tools of a craftsman's bench that any workroom can stand about.
#pragma once

#include "kit/canvas.h"

namespace art {

// A treadle-less grinding wheel on a cast-iron frame, its stone wheel under a curved guard, a drip can over it and
// a crank handle at the side; designed in a 90 x 60 box and fitted to r, its foot on r's bottom.
void grindingWheel(Canvas& cv, Rect r);

}  // namespace art
