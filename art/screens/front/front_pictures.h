// The logo and the title screen.
#pragma once

#include "kit/canvas.h"

namespace art {

// The storybook room both share: a parlour with its door, window, lamp and plant, lit warm.
void paintStorybookRoom(Canvas& cv, bool doorAjar);
// The name of the game on a hanging sign centred on x 240, its top at y.
void paintNameSign(Canvas& cv, double y, double scale);

}  // namespace art
