// Doors. Each is designed in its own box and fills the rectangle it is given; the rectangle is the door's hotspot.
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
};

void door(Canvas& cv, const Theme& t, Rect r, DoorLook look = {});

}  // namespace art
