// Lamps and candles. A lamp that is on glows, blooms and adds its pool of light to the room.
#pragma once

#include "kit/canvas.h"
#include "kit/theme.h"

namespace art {

// Cone: an amber cloth cone; Enamel: a white enamel dish with a dark rim and the bulb showing under it.
enum class PendantStyle { Cone, Enamel };
void pendantLamp(Canvas& cv, Rect r, PendantStyle style = PendantStyle::Cone);  // hangs from the top of r
void wallSconce(Canvas& cv, Rect r);
// The table lamp's body under its shade: a glazed urn in the theme's accent, or a slim turned bronze column.
enum class LampBase { Urn, Column };
void tableLamp(Canvas& cv, const Theme& t, Rect r, bool on, LampBase base = LampBase::Urn);
void candle(Canvas& cv, Rect r);
void lantern(Canvas& cv, Rect r, bool on);  // a ship's lantern on a hook

}  // namespace art
