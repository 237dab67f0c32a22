#include "kit/shading.h"

#include <algorithm>
#include <cmath>

#include "kit/field.h"

namespace art {

void shade(Canvas& cv, const Shape& s, Color c, Finish finish, const Fn& texture) {
  Rect b = cv.deviceBounds(s);
  double z = cv.zoom();
  // The gradient runs from the upper left to the lower right of the shape's box, in device space.
  Point from = cv.toUser({b.x + b.w * .35, b.y});
  Point to = cv.toUser({b.x + b.w * .35 + std::min(b.w, b.h) * .25, b.bottom()});
  cv.fill(s, Paint::linear(from, to, {{0, lighten(c, .07)}, {.45, c}, {1, darken(c, .14)}}));
  if (texture) cv.clip(s, texture);
  if (cv.hasGlow()) cv.markGlow(s, false);
  if (finish.bevel != 0) {
    double sigma = std::max(.6, std::abs(finish.bevel) * z * .6);
    Field mask = shapeMask(cv, s, sigma * 2);
    Field height = mask;
    height.blur(sigma);
    Field light = mask;
    Field dark = mask;
    float k = static_cast<float>(sigma * 1.3 * (finish.bevel > 0 ? 1 : -1));
    float gloss = static_cast<float>(finish.gloss);
    for (int i = mask.w; i < mask.w * (mask.h - 1); i++) {
      if (!mask.v[i]) continue;
      // Slope of the blurred coverage towards the light in the upper left.
      float d = ((height.v[i + 1] - height.v[i - 1]) * .55f + (height.v[i + mask.w] - height.v[i - mask.w]) * .83f) * k;
      float shine = gloss ? gloss * (std::exp(-(d - .55f) * (d - .55f) * 55) + .5f * std::max(0.f, -d - .72f) * 3) : 0;
      light.v[i] *= std::max(0.f, d) * .55f + shine;
      dark.v[i] *= std::max(0.f, -d) * .55f + (1 - height.v[i]) * .15f;
    }
    stampField(cv, dark, darken(c, .9));
    stampField(cv, light, lighten(c, gloss ? .92 : .7));
    // A raised shape of some size catches a thin rim of light along the edges that face the light: the pixels
    // within a pixel and a half of its upper left silhouette. Small parts keep their bevel alone.
    if (finish.bevel > 0 && std::min(b.w, b.h) >= 24) {
      Field rim = mask;
      int reach = mask.w + 1;  // one pixel up and one to the left
      for (int i = 2 * reach; i < mask.w * mask.h; i++) {
        float outside = 1 - .5f * (mask.v[i - reach] + mask.v[i - 2 * reach]);
        rim.v[i] = mask.v[i] * std::max(0.f, outside) * .4f;
      }
      for (int i = 0; i < std::min(2 * reach, mask.w * mask.h); i++) rim.v[i] = 0;
      stampField(cv, rim, lighten(c, .6));
    }
  }
  if (finish.outline) cv.stroke(s, darken(c, .9).alpha(.72), std::min(z * .5, .85 + z * .2) / z);
}

void tube(Canvas& cv, const Shape& path, Color c, double width) {
  cv.stroke(path, darken(c, .75), width * 1.1 + .4);
  cv.stroke(path, darken(c, .1), width);
  cv.at(-width * .14, -width * .18, 0, 1, [&] { cv.stroke(path, lighten(c, .5).alpha(.75), width * .32); });
}

}  // namespace art
