/*
 * Paints flat artwork into an off-screen surface, then carries each screen pixel back through a
 * projective map to fetch its colour there. FloorPlane turns floor coordinates into four screen
 * corners and hands them to the warp, which converts them to device pixels, clips to the canvas
 * and blits the result. Corners must run a, b, c, d around the quad, since u is measured from a to
 * b and v from a to d.
 */
#include "kit/warp.h"

#include <algorithm>
#include <cmath>

namespace art {

void warpInto(Canvas& cv, Point a, Point b, Point c, Point d, double w, double h, const Fn& paintFlat) {
  Rect box = cv.deviceBounds(polygon({a, b, c, d}));
  int x0 = static_cast<int>(std::max(0.0, box.x - 1));
  int y0 = static_cast<int>(std::max(0.0, box.y - 1));
  int outW = static_cast<int>(std::min<double>(cv.width(), box.right() + 2)) - x0;
  int outH = static_cast<int>(std::min<double>(cv.height(), box.bottom() + 2)) - y0;
  if (outW <= 0 || outH <= 0) return;
  const double texScale = 2.6;  // texture pixels per flat unit: a little finer than the screen
  int tw = static_cast<int>(w * texScale);
  int th = static_cast<int>(h * texScale);
  Surface tex = cv.paintAside(tw, th, cairo_matrix_t{texScale, 0, 0, texScale, 0, 0}, paintFlat);
  const uint32_t* t = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(tex.get()));
  a = cv.toDevice(a);
  b = cv.toDevice(b);
  c = cv.toDevice(c);
  d = cv.toDevice(d);
  // The projective map from the unit square to the quad, inverted per sample.
  double sx = a.x - b.x + c.x - d.x, sy = a.y - b.y + c.y - d.y;
  double den = (b.x - c.x) * (d.y - c.y) - (d.x - c.x) * (b.y - c.y);
  double g = (sx * (d.y - c.y) - (d.x - c.x) * sy) / den;
  double k = ((b.x - c.x) * sy - sx * (b.y - c.y)) / den;
  double ma = b.x - a.x + g * b.x, mb = d.x - a.x + k * d.x, me = b.y - a.y + g * b.y, mf = d.y - a.y + k * d.y;
  Surface out(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, outW, outH));
  uint32_t* o = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(out.get()));
  int stride = cairo_image_surface_get_stride(out.get()) / 4;
  for (int j = 0; j < outH; j++)
    for (int i = 0; i < outW; i++) {
      uint32_t rb = 0, ag = 0;
      for (int n = 0; n < 8; n++) {  // eight samples a pixel
        // 3 shares no factor with 8, so the x offsets run 0, 3, 6, 1, 4, 7, 2, 5 and each eighth
        // of the pixel's width and height is sampled once.
        double x = x0 + i + (n * 3 % 8 + .5) / 8, y = y0 + j + (n + .5) / 8;
        double p = ma - g * x, q = mb - k * x, r = me - g * y, s = mf - k * y, det = 1 / (p * s - q * r);
        double u = ((x - a.x) * s - q * (y - a.y)) * det, v = (p * (y - a.y) - r * (x - a.x)) * det;
        if (u < 0 || u >= 1 || v < 0 || v >= 1) continue;
        uint32_t px = t[static_cast<int>(v * th) * tw + static_cast<int>(u * tw)];
        rb += px & 0xff00ff;
        ag += (px >> 8) & 0xff00ff;
      }
      // Eight samples sum to at most 2040, which fits a 16-bit lane. Samples outside the quad add
      // nothing yet count in the division, so edges fade by coverage.
      o[j * stride + i] = ((rb >> 3) & 0xff00ff) | (((ag >> 3) & 0xff00ff) << 8);
    }
  cairo_surface_mark_dirty(out.get());
  cv.blit(out.get(), x0, y0);
}

Point FloorPlane::at(double x, double depth) const {
  // Depth 0 lies on the wall line, depth 1 on the bottom edge; nearer rows spread wider.
  double spread = (bottomY - horizonY) / (wallY - horizonY);
  // With the defaults spread is 1.8, so depth 1 gives k 1.8 and y 140 + 100 * 1.8 = 320, while
  // depth .5 gives k 1.29 and y about 269.
  double k = 1 / (1 - depth * (1 - 1 / spread));
  return {240 + (x - 240) * k, horizonY + (wallY - horizonY) * k};
}

void FloorPlane::paint(Canvas& cv, double x1, double x2, double depth1, double depth2, const Fn& f) const {
  warpInto(cv, at(x1, depth1), at(x2, depth1), at(x2, depth2), at(x1, depth2), x2 - x1, (depth2 - depth1) * 190, f);
}

}  // namespace art
