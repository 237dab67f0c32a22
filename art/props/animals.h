// Animals that keep a room company. Dressing only: they never hold a clue.
#pragma once

#include "kit/canvas.h"

namespace art {

// A cat asleep, curled with its tail round its paws, filling r (about twice as wide as tall).
void sleepingCat(Canvas& cv, Rect r, Color fur);

}  // namespace art
