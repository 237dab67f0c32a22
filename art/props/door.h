// Doors. Each is designed in its own box and fills the rectangle it is given; the rectangle is the door's hotspot.
// The box is 70 wide and leafHeight + 20 high: the frame round the leaf 7 wide, the threshold 13 under it.
#pragma once

#include "kit/canvas.h"
#include "kit/theme.h"

namespace art {

// Ledged: upright boards held by two ledges and a diagonal brace, the door of a loft, a shed or a cellar.
enum class DoorStyle { Arched, Panelled, Ledged };

struct DoorLook {
  DoorStyle style = DoorStyle::Arched;
  bool porthole = true;      // a round window in the leaf
  bool keyholeGlow = false;  // light shines through the keyhole (an open way, a title scene)
  bool knobKeyhole = true;   // a keyhole under the knob (off where the lock sits on a plate of its own)
  double leafHeight = 130;   // the leaf's height in a design 70 wide (56 of it the leaf): lower for a squat door
};

void door(Canvas& cv, const Theme& t, Rect r, DoorLook look = {});

}  // namespace art
