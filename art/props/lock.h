// Locks and their moving parts. A part that turns always shows its direction; open and closed look different.
#pragma once

#include "kit/canvas.h"
#include "props/symbols.h"

namespace art {

enum class LockState { Closed, Open };

void padlock(Canvas& cv, Rect r, LockState state, Color body = palette::kBrass);
// A keyhole escutcheon filling r (taller than wide).
void keyholePlate(Canvas& cv, Rect r);
// The light on a turning drum seen from the front: dark where it curves away at the top and bottom, a sheen above
// the middle. Lay it over what the drum shows, inside `drum` (a shape within `box`).
void drumCurve(Canvas& cv, const Shape& drum, Rect box);
// One drum of a combination lock showing `digit` (0-9), with the neighbours rolling away above and below.
void digitDrum(Canvas& cv, Rect r, int digit);
// A lock's drum as a wall sees it across the room: `digit` alone in the window r, `digitShare` of its height, the drum
// curving away above and below. It is a part of the lock it sits in, which is the prop, so it records no model.
void wallDrum(Canvas& cv, Rect r, int digit, double digitShare = .47);
// A drum as a wall sees it from across the room, rolled between two of its faces: the seam of the blank band between
// them in the window r, in the shadow of the bezel, so that it reads as a lock at whatever value the player set.
void turnedDrum(Canvas& cv, Rect r);
// The same shadow and seam laid over a face that is already painted (a window of its own prop).
void turnedDrumVeil(Canvas& cv, Rect r);
// A drum showing an emblem instead of a digit.
void emblemDrum(Canvas& cv, Rect r, Emblem e);
// A round dial with numbered ticks and a pointer at `turn` (0..1 of a revolution).
void dial(Canvas& cv, Rect r, double turn);

}  // namespace art
