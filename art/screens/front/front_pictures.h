// The logo and the title screen.
#pragma once

#include "kit/canvas.h"

namespace art {

enum class RoomCentre { Door, ClearWall };
// The storybook room both share: a parlour with its window, lamps and plant, lit warm; its centre holds the door
// (the logo) or stays clear for the start button (the title).
void paintStorybookRoom(Canvas& cv, RoomCentre centre);
// The name of the game on a hanging sign centred on x 240, its top at y.
void paintNameSign(Canvas& cv, double y, double scale);

}  // namespace art
