#include "kit/shading.h"

#include <algorithm>
#include <cmath>

#include "kit/field.h"
#include "kit/random.h"

namespace art {

namespace {

// Shapes at least this many device pixels across both ways carry the soft darkening along their lower and far
// edges; the mottle is for broad fills alone, never for small parts or lettering.
constexpr double kOccludedFrom = 16;
constexpr double kMottledFrom = 150;

// The mottle's seed comes from where the shape lies, so that it is the same on every run and draws nothing from the
// picture's own random sequence (which seeds the planks, books and leaves).
double placeSeed(Rect b) {
  uint32_t h = 2166136261u;
  for (double v : {b.x, b.y, b.w, b.h}) h = (h ^ static_cast<uint32_t>(std::lround(v))) * 16777619u;
  return (h % 9973) * .731;
}

// Darkening inside the shape where it turns away from the key light and meets what it stands on: strongest at the
// lower and right edges, fading inwards over `reach` device pixels.
void occlude(Canvas& cv, const Field& mask, Color ink, double reach) {
  Field near = mask;
  near.blur(reach * .45);
  const int o = std::max(1, static_cast<int>(std::lround(reach * .55)));
  Field dark = mask;
  for (int j = 0; j < mask.h; j++)
    for (int i = 0; i < mask.w; i++) {
      const size_t k = static_cast<size_t>(j) * mask.w + i;
      if (!mask.v[k]) continue;
      const int si = i + o, sj = j + o;  // a little way towards the lower right
      const float inside = si < mask.w && sj < mask.h ? near.v[static_cast<size_t>(sj) * mask.w + si] : 0.f;
      const float edge = std::clamp(1.f - inside, 0.f, 1.f);
      dark.v[k] = mask.v[k] * edge * edge * .5f;
    }
  stampField(cv, dark, ink);
}

// A faint painted unevenness over a broad fill: two octaves of value noise, 50 and 22 units across, lifting and
// sinking the colour by up to about three per cent.
void mottle(Canvas& cv, const Field& mask, Color c, double seed) {
  const double z = cv.zoom();
  const int step = 8;  // noise is smooth at this scale: sample it on a coarse grid and interpolate
  const int gw = mask.w / step + 2, gh = mask.h / step + 2;
  std::vector<float> grid(static_cast<size_t>(gw) * gh);
  for (int gj = 0; gj < gh; gj++)
    for (int gi = 0; gi < gw; gi++) {
      const double x = (mask.x + gi * step) / z, y = (mask.y + gj * step) / z;
      grid[static_cast<size_t>(gj) * gw + gi] =
          static_cast<float>(.65 * valueNoise(seed + x / 50, y / 50) + .35 * valueNoise(seed * 1.7 + x / 22, y / 22));
    }
  Field up = mask, down = mask;
  for (int j = 0; j < mask.h; j++) {
    const int gj = j / step;
    const float fy = static_cast<float>(j % step) / step;
    for (int i = 0; i < mask.w; i++) {
      const size_t k = static_cast<size_t>(j) * mask.w + i;
      if (!mask.v[k]) {
        up.v[k] = down.v[k] = 0;
        continue;
      }
      const int gi = i / step;
      const float fx = static_cast<float>(i % step) / step;
      const float* g0 = &grid[static_cast<size_t>(gj) * gw + gi];
      const float* g1 = g0 + gw;
      const float n = (g0[0] * (1 - fx) + g0[1] * fx) * (1 - fy) + (g1[0] * (1 - fx) + g1[1] * fx) * fy;
      up.v[k] = mask.v[k] * std::max(0.f, n) * .16f;
      down.v[k] = mask.v[k] * std::max(0.f, -n) * .16f;
    }
  }
  stampField(cv, up, lighten(c, .45));
  stampField(cv, down, darken(c, .45));
}

}  // namespace

void shade(Canvas& cv, const Shape& s, Color c, Finish finish, const Fn& texture) {
  Rect b = cv.deviceBounds(s);
  double z = cv.zoom();
  // The gradient runs from the upper left to the lower right of the shape's box, in device space: the lit side
  // and the shade side of the thing, read at a glance.
  Point from = cv.toUser({b.x + b.w * .3, b.y});
  Point to = cv.toUser({b.x + b.w * .3 + std::min(b.w, b.h) * .3, b.bottom()});
  cv.fill(s, Paint::linear(from, to, {{0, lighten(c, .12)}, {.42, c}, {1, darken(c, .25)}}));
  if (texture) cv.clip(s, texture);
  if (cv.hasGlow()) cv.markGlow(s, false);
  const double across = std::min(b.w, b.h);
  const bool occluded = across >= kOccludedFrom, mottled = across >= kMottledFrom;
  // A few units of occlusion, never more than a sixth of the shape.
  const double band = std::min(3.0 * z, across / 6);
  double sigma = std::max(.6, std::abs(finish.bevel) * z * .6);
  Field mask;
  if (finish.bevel != 0 || occluded) mask = shapeMask(cv, s, std::max(sigma * 2, band * 1.6));
  if (mottled) mottle(cv, mask, c, placeSeed(b));
  if (occluded) occlude(cv, mask, darken(c, .55), band);
  if (finish.bevel != 0) {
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
  // Ink in the shape's own deepest tone, warm and never black.
  if (finish.outline) cv.stroke(s, darken(c, .75).alpha(.8), std::min(z * .5, .85 + z * .2) / z);
}

void form(Canvas& cv, const Shape& s) {
  const Rect b = cv.deviceBounds(s);
  const double across = std::min(b.w, b.h);
  const Point from = cv.toUser({b.x + b.w * .3, b.y});
  const Point to = cv.toUser({b.x + b.w * .3 + across * .3, b.bottom()});
  cv.fill(s, Paint::linear(from, to,
                           {{0, palette::kCream.alpha(.1)}, {.42, palette::kCream.alpha(0)}, {1, palette::kPlum.alpha(.2)}}));
  if (across < kOccludedFrom) return;
  const double band = std::min(3.0 * cv.zoom(), across / 6);
  occlude(cv, shapeMask(cv, s, band * 1.6), palette::kPlum.alpha(.45), band);
}

void tube(Canvas& cv, const Shape& path, Color c, double width) {
  cv.stroke(path, darken(c, .75), width * 1.1 + .4);
  cv.stroke(path, darken(c, .1), width);
  cv.at(-width * .14, -width * .18, 0, 1, [&] { cv.stroke(path, lighten(c, .5).alpha(.75), width * .32); });
}

}  // namespace art
