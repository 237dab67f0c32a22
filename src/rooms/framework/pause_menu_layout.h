#pragma once
// Where the pause menu takes taps, in the game's units (x1..x2 by y1..y2, inclusive): the rooms' menu state and the
// pause menu that is a screen of its own both test these, and draw each button with its top left at its spot's.
// Standard library only, so that the painter can include it; the screens' layout takes its spots from here.

namespace pause_menu_layout {

struct Spot {
  int x1, x2, y1, y2;
};

// The top bar's back button, where every screen has it.
inline constexpr Spot kBack{0, 60, 0, 60};
inline constexpr Spot kSelect{212, 272, 88, 148};
inline constexpr Spot kOption{134, 194, 179, 239};
inline constexpr Spot kHelp{292, 352, 179, 239};

}  // namespace pause_menu_layout
