// Things that can be carried. Each is designed in a 100 x 100 box and fills the square it is given; item pictures are
// 360 x 360 with a clear ground and read at scale 0.1 to 0.3 too, so silhouettes are bold.
#pragma once

#include "kit/canvas.h"
#include "props/symbols.h"

namespace art {

// Trefoil: the brass key with its clover bow cast as one piece, one outline round the three lobes.
enum class KeyStyle { Brass, Iron, Skeleton, Trefoil };
void key(Canvas& cv, Rect r, KeyStyle style = KeyStyle::Brass);
// A gold coin with a star struck into it.
void coin(Canvas& cv, Rect r);
void hammer(Canvas& cv, Rect r);
// A pair of combination pliers lying open, jaws to the upper right, rubber grips in `grips`.
void pliers(Canvas& cv, Rect r, Color grips);
void scissors(Canvas& cv, Rect r);
void potion(Canvas& cv, Rect r, Color liquid);
// A ticket card with an emblem; `digits` may be empty.
void card(Canvas& cv, Rect r, Emblem e, const char* digits);
void magnifier(Canvas& cv, Rect r);
void hourglass(Canvas& cv, Rect r);
// A light bulb, lit or not.
void bulb(Canvas& cv, Rect r, bool lit);
// A round cell lying on its side in a 100 x 100 box, its printed body in `body`: a steel cap and terminal at the plus
// end, a flat disc at the minus end, a plus and a minus printed by their ends.
void cellBattery(Canvas& cv, Color body);
// A hand brush for dust or grime lying on its side: a turned wooden back with a hanging hole and a thick block of
// pale bristles along its length.
void handBrush(Canvas& cv, Rect r);

}  // namespace art
