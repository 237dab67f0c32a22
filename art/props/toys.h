// Toys for a nursery, a playroom or an attic: a dappled rocking horse on its bow rockers.
#pragma once

#include "kit/canvas.h"
#include "kit/theme.h"

namespace art {

// A rocking horse facing left on bow rockers, fitted to r (designed in a 120 x 90 box): a dappled body, a dark mane
// and tail, a red saddle and bridle, turned legs set into the rockers. `coat` is the body's colour.
void rockingHorse(Canvas& cv, const Theme& t, Rect r, Color coat);

}  // namespace art
