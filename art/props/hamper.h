// A wicker picnic hamper: a woven willow box with a hinged lid, leather straps and a carrying handle, shut or with
// its lid up behind it and its lining showing. Any room with a picnic, a larder or a beach can take it.
#pragma once

#include "kit/canvas.h"

namespace art {

// The hamper fills r (the lid up behind the box takes the upper third when `open`); `inside` paints what lies in
// the open box, clipped to its mouth.
void picnicHamper(Canvas& cv, Rect r, bool open, Color lining, const Fn& inside = {});

}  // namespace art
