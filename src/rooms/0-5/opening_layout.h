#pragma once
// What the opening rooms' layout headers share. Standard library and the room layout vocabulary only, so that the
// painters can include it.

#include "rooms/framework/layout.h"

namespace opening {

// A socket that takes any of its items, a wrong one too: its tap rectangle, where the item in it is drawn, and the
// place an item holds while it sits here and this is not its own socket (its own gives kOwnPlace).
struct Socket {
  room::Rect spot;
  room::Point at;
  int code = 0;
};
inline constexpr int kOwnPlace = 2;

}  // namespace opening
