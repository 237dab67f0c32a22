// A photographer's things that any room with a studio corner can stand on its floor.
#pragma once

#include "kit/canvas.h"

namespace art {

// A studio lamp: a deep reflector bowl on a tilting yoke, on a telescopic pole over three splayed legs, standing on
// the bottom of r with its contact shadow; `shell` colours the bowl, `lit` turns its lamp on (the bowl's mouth then
// glows and adds its light).
void studioLamp(Canvas& cv, Rect r, Color shell, bool lit);

}  // namespace art
