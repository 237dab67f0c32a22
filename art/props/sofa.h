// A sofa for any sitting room: a long upholstered seat with a low back, arms and cushions, on short turned feet.
#pragma once

#include "kit/canvas.h"
#include "kit/theme.h"

namespace art {

enum class SofaArms { Rolled, Square };
struct SofaLook {
  Color upholstery;
  SofaArms arms = SofaArms::Rolled;
  int seats = 3;        // seat cushions, 2 or 3
  bool throwCushion = true;  // a loose cushion in the theme's accent against the left arm
};
// Fills r (about 2.2 : 1), its feet on r's bottom edge.
void sofa(Canvas& cv, const Theme& t, Rect r, const SofaLook& look);

}  // namespace art
