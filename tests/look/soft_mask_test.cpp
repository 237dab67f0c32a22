// The kit's soft masks for shapes that reach far past the picture: the mask is built only around the surface being
// painted, and the bevels, soft shapes and recess shadows it gives are the same wherever the surface's edges fall.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cstdlib>

#include "kit/field.h"
#include "kit/shading.h"
#include "kit/shadow.h"

namespace {

using art::Canvas;
using art::Color;

// Roof boards and a round boss seen very close: each shape is many times the size of the picture.
void closeScene(Canvas& cv) {
  for (double y = -260; y < 300; y += 16)
    art::shade(cv, art::polygon({{-10, y}, {240, 140}, {-10, y + 16}}), Color::hex(0x8a6a4a), {.bevel = .6});
  art::shade(cv, art::ellipse(60, 40, 70), Color::hex(0xb08a3a), {.bevel = -2, .gloss = .4});
  art::softShape(cv, art::ellipse(30, 30, 90, 60), Color::hex(0x3a2a3a, .5), 3);
  art::innerShadow(cv, art::roundRect({-200, 20, 600, 400}), 4, 5, .7);
}

// Paints the close view with its origin `origin` device pixels in from the canvas's corner.
void paint(Canvas& cv, double origin) {
  cv.at(origin / art::kPixelsPerUnit, origin / art::kPixelsPerUnit, 0, 6, [&] { closeScene(cv); });
  cairo_surface_flush(cv.surface());
}

TEST(KitSoftMask, IsBuiltAroundTheSurfaceNotTheWholeShape) {
  Canvas cv(120, 80, 1);
  cv.at(0, 0, 0, 6, [&] {
    const art::Field f = art::shapeMask(cv, art::polygon({{-10, -260}, {240, 140}, {-10, -244}}), 10);
    // The board spans thousands of device pixels; its mask keeps the picture and a margin for the blur.
    EXPECT_LE(f.w, 120 + 2 * 40);
    EXPECT_LE(f.h, 80 + 2 * 40);
    EXPECT_LE(f.x, -10);
    EXPECT_LE(f.y, -10);
  });
}

TEST(KitSoftMask, PaintsTheSameWhereverTheSurfaceEnds) {
  // The same view painted on a small canvas and in the middle of a larger one: the larger one's masks are cut at
  // other places, so any edge of a cut mask that showed would make the two differ.
  constexpr int w = 120, h = 80, margin = 120;
  Canvas small(w, h, 1), large(w + 2 * margin, h + 2 * margin, 1);
  paint(small, 0);
  paint(large, margin);
  const auto* a = cairo_image_surface_get_data(small.surface());
  const auto* b = cairo_image_surface_get_data(large.surface());
  const int sa = cairo_image_surface_get_stride(small.surface()), sb = cairo_image_surface_get_stride(large.surface());
  int worst = 0;
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w * 4; ++i)
      worst = std::max(worst, std::abs(a[j * sa + i] - b[(j + margin) * sb + margin * 4 + i]));
  EXPECT_LE(worst, 2);
}

}  // namespace
