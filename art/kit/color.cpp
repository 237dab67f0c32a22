#include "kit/color.h"

namespace art {

Color mix(Color from, Color to, double t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

Color lighten(Color c, double t) {
  return mix(c, palette::kHighlight.alpha(c.a), t);
}

Color darken(Color c, double t) {
  // Red and blue fall slower than green, so deep shadows turn plum instead of grey.
  Color plum{c.r * 0.30, c.g * 0.17, c.b * 0.26 + 0.04, c.a};
  return mix(c, plum, t);
}

}  // namespace art
