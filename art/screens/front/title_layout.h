// The title screen's buttons come from the screen's own layout, so the painter paints each button on the very
// rectangle that the title screen tests. A room's layout header under src/rooms/ works the same way: the room painter
// includes it and fits each prop to its named rectangle.
#pragma once

#include "screens/layout.h"

namespace title_layout = screens_layout::title;
