// The stars a room is won with: a gold star and the sunk slot that waits for it. Both fill the square they are given,
// so a star sprite laid on its slot's square covers it exactly.
#pragma once

#include "kit/canvas.h"

namespace art {

void goldStar(Canvas& cv, Rect r);
void starSlot(Canvas& cv, Rect r);

}  // namespace art
