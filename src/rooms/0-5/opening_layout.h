#pragma once
// What the opening rooms' layout headers share. Standard library and the room layout vocabulary only, so that the
// painters can include it.

#include "rooms/framework/layout.h"

namespace opening {

// An item that lies on a wall until it is picked up: its spot (strict: every bound exclusive), where its picture is
// drawn (sliding with the wall) and at what scale, and the wall's state while its panel shows the item's big picture.
struct Lying {
  int wall = 0;
  room::Rect spot;
  bool strict = false;
  room::Point drawAt;
  float scale = 1;
  int picture = 0;
  int panel = 1;
  int panelPicture = 0;
  room::Point panelAt{150, 60};
};

// A socket that takes any of its items, a wrong one too: its tap rectangle, where the item in it is drawn, and the
// place an item holds while it sits here and this is not its own socket (its own gives kOwnPlace).
struct Socket {
  room::Rect spot;
  room::Point at;
  int code = 0;
};
inline constexpr int kOwnPlace = 2;

}  // namespace opening
