// The shells' side-wall painter puts a flat prop on the side wall it is asked for, and only there.
#include <gtest/gtest.h>

#include <cairo.h>

#include "rooms/shells/shells.h"

namespace {

using art::Canvas;
using art::Side;

// How much red lies on the picture's left and right thirds after a red board is painted on the given side wall(s).
std::pair<int, int> redOnEachSide(Side side) {
  Canvas cv(960, 640, 1);  // the whole wall, two pixels a unit
  art::onSideWall(cv, side, [&] { cv.fill(art::roundRect({10, 90, 60, 80}), art::Color::hex(0xff0000)); });
  cairo_surface_flush(cv.surface());
  const unsigned char* data = cairo_image_surface_get_data(cv.surface());
  const int stride = cairo_image_surface_get_stride(cv.surface());
  const int w = cairo_image_surface_get_width(cv.surface()), h = cairo_image_surface_get_height(cv.surface());
  int left = 0, right = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const unsigned char* px = data + y * stride + x * 4;  // premultiplied BGRA
      if (px[2] < 128 || px[1] > 60) continue;
      if (x < w / 3) ++left;
      if (x >= 2 * w / 3) ++right;
    }
  return {left, right};
}

TEST(ShellsSideWall, PaintsOnlyTheSideAskedFor) {
  const auto [leftOnly, rightOfLeft] = redOnEachSide(Side::Left);
  EXPECT_GT(leftOnly, 100);
  EXPECT_EQ(rightOfLeft, 0);
  const auto [leftOfRight, rightOnly] = redOnEachSide(Side::Right);
  EXPECT_EQ(leftOfRight, 0);
  EXPECT_GT(rightOnly, 100);
  const auto [bothLeft, bothRight] = redOnEachSide(Side::Both);
  EXPECT_GT(bothLeft, 100);
  EXPECT_GT(bothRight, 100);
}

}  // namespace
