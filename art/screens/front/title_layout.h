// The title screen's buttons, in the game's units (x1..x2 by y1..y2, inclusive). The title screen tests these and the
// painter paints the buttons on them, so a button sits on its hotspot by construction. A room's layout header under
// src/rooms/ works the same way: the room painter includes it and fits each prop to its named rectangle.
#pragma once

namespace title_layout {

struct Spot {
  int x1, x2, y1, y2;
};

inline constexpr Spot kStart{176, 310, 70, 171};
inline constexpr Spot kExit{440, 480, 0, 40};

}  // namespace title_layout
