// A word lock: two drums of symbols in a frame that carries the motif of its clue (a papered plate, a lamp box, a
// clock face, a window). The drums' symbol windows stay empty: the game draws the symbols over them as sprites.
// The same call paints the lock on its wall and in its close-up, so the close-up is the wall's prop, nearer.
#pragma once

#include "kit/canvas.h"
#include "props/symbols.h"

namespace art {

enum class LockFrame { Plate, LampBox, ClockFace, Window };

struct WordLockLook {
  LockFrame frame = LockFrame::Plate;
  Color body = Color::hex(0x5a3424);  // wood of the case
  Color face = palette::kNavy;        // the field behind the drums
  Fn motif = {};                      // Plate: the pattern printed on the plate (clipped to it)
};

// Where a lock's moving parts sit in its close-up: both drums side by side, the centres of their symbol windows
// (under the symbol sprites) and the lamp that the open mark covers.
struct WordLockSpots {
  Rect drums;
  Point windows[2];
  Rect mark;
};

// The outer box of the lock whose drums fill `drums`.
Rect wordLockFrame(LockFrame frame, Rect drums);
// Paints the lock as its close-up shows it, shut (red lamp), symbol windows empty.
void wordLock(Canvas& cv, const WordLockLook& look, const WordLockSpots& spots);
// The same lock fitted into a wall rectangle.
void wordLockOnWall(Canvas& cv, const WordLockLook& look, const WordLockSpots& spots, Rect onWall);

// The mark of an open lock: a green lamp with a tick, filling r.
void openMark(Canvas& cv, Rect r);
// The red lamp of a closed lock that the open mark covers.
void closedMark(Canvas& cv, Rect r);
// The same lamp unlit, as a wall sees it from across the room: smoked glass in its ring, neither shut nor open.
void unlitMark(Canvas& cv, Rect r);
// One dot for the first drum, two for the second: how every clue of the room tells left from right.
void orderPips(Canvas& cv, double cx, double y, int count, double r, Color c = palette::kBrass);

// The rectangle into which `from` fits uniformly and centred inside `onto`: where fitCentered puts it.
Rect fitted(Rect from, Rect onto);
// Camera: run `f` drawn in the coordinates of `from` so that it appears fitted (uniformly, centred) into `onto`.
void fitCentered(Canvas& cv, Rect from, Rect onto, const Fn& f);
// The inverse camera: run `f` drawn in the coordinates of `onto`, as it appears from inside `from`'s close-up.
void seenFrom(Canvas& cv, Rect from, Rect onto, const Fn& f);

}  // namespace art
