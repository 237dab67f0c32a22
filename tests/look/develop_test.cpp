// The kit's developing step and its contact shadow on small fixtures: a warm light lights without tinting everything
// (a cool one keeps its mood), contour ink lies two pixels wide on the darker side in that side's own colour, colour
// that stands out of its ground gains on it, and a shadow asked thin under a wide prop still grounds it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>

#include "kit/light.h"
#include "kit/shadow.h"
#include "kit/shape.h"

namespace {

using namespace art;

using Rgb = std::array<double, 3>;

// The pixel at (x, y) in 0..1; the fixtures are opaque, so premultiplied colour is the colour.
Rgb at(Canvas& cv, int x, int y) {
  cairo_surface_flush(cv.surface());
  const auto* px = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(cv.surface()));
  uint32_t v = px[static_cast<size_t>(y) * cv.width() + x];
  return {((v >> 16) & 255) / 255., ((v >> 8) & 255) / 255., (v & 255) / 255.};
}

// Mean colour over a box of pixels.
Rgb mean(Canvas& cv, int x0, int y0, int x1, int y1) {
  Rgb sum{};
  for (int y = y0; y < y1; y++)
    for (int x = x0; x < x1; x++) {
      Rgb c = at(cv, x, y);
      for (int k = 0; k < 3; k++) sum[k] += c[k];
    }
  for (double& s : sum) s /= (x1 - x0) * (y1 - y0);
  return sum;
}

double luma(const Rgb& c) { return .299 * c[0] + .587 * c[1] + .114 * c[2]; }

double saturation(const Rgb& c) {
  double mx = std::max({c[0], c[1], c[2]}), mn = std::min({c[0], c[1], c[2]});
  double l = (mx + mn) / 2, d = 1 - std::abs(2 * l - 1);
  return d > 1e-3 ? (mx - mn) / d : 0;
}

// Plain areas of colour under one light, developed with no vignette, grain or bloom.
struct Area {
  Rect r;
  Color c;
};
void developed(Canvas& cv, Color light, std::initializer_list<Area> areas) {
  ambient(cv, light);
  for (const Area& a : areas) cv.fill(roundRect(a.r), a.c);
  develop(cv, {.vignette = 0, .grain = 0, .bloom = 0});
}

TEST(Develop, AWarmLightLightsWithoutTintingButACoolOneKeepsItsMood) {
  struct Case {
    const char* name;
    Color light;
    bool warm;
  } cases[] = {{"lamplight", Color::hex(0xffd898), true}, {"moonlight", Color::hex(0xa8c0ff), false}};
  // A grey wall over a row of plain red, teal, navy and ochre things.
  const Color grey = Color::hex(0x9a9a9a);
  const Color things[] = {Color::hex(0xb83a30), Color::hex(0x2f8a84), Color::hex(0x2c3f6b), Color::hex(0xd0a040)};
  for (const Case& c : cases) {
    Canvas cv(480, 320, 1);
    developed(cv, c.light,
              {{{0, 0, 240, 160}, grey},
               {{0, 90, 60, 70}, things[0]},
               {{60, 90, 60, 70}, things[1]},
               {{120, 90, 60, 70}, things[2]},
               {{180, 90, 60, 70}, things[3]}});
    Rgb wall = mean(cv, 60, 40, 420, 140);
    // The cast a plain multiply by the light would leave on the grey, red against blue.
    double plainCast = grey.r * (c.light.r - c.light.b);
    double cast = wall[0] - wall[2];
    std::printf("%s: cast %.3f, a plain multiply's %.3f\n", c.name, cast, plainCast);
    if (c.warm) {
      EXPECT_GT(cast, .05 * plainCast) << c.name << ": the light still reads warm";
      // Half the light's cast is taken away; the step's own lift of colour gives a little of it back.
      EXPECT_LT(cast, .85 * plainCast) << c.name << ": the warm cast is largely taken away";
    } else {
      EXPECT_LT(cast, .85 * plainCast) << c.name << ": a cool light stays cool";
    }
  }
}

TEST(Develop, ContourInkLiesTwoPixelsWideOnTheDarkerSideInItsOwnColour) {
  // On a wall-sized picture a deep red area meets a cream one at x = 120 pixels.
  Canvas cv(960, 120, 2);
  developed(cv, Color::hex(0xffffff), {{{0, 0, 60, 60}, Color::hex(0xa83028)}, {{60, 0, 420, 60}, Color::hex(0xf4ead6)}});
  const int y = 60;
  Rgb inside = at(cv, 100, y), edge = at(cv, 119, y), behind = at(cv, 118, y), beyond = at(cv, 117, y);
  Rgb lightSide = at(cv, 120, y), lightInside = at(cv, 140, y);
  EXPECT_LT(luma(edge), .85 * luma(inside)) << "the pixel at the step is inked";
  EXPECT_LT(luma(behind), .92 * luma(inside)) << "and the one behind it: the line is two pixels wide";
  EXPECT_GT(luma(beyond), luma(behind)) << "the line stops there";
  EXPECT_GT(luma(lightSide), .95 * luma(lightInside)) << "no ink spills onto the lighter shape";
  // The inked red stays red: it is darkened in its own hue, not pulled towards one brown.
  auto redShare = [](const Rgb& c) { return c[0] / std::max(c[0] + c[1] + c[2], 1e-3); };
  EXPECT_GT(redShare(edge), .93 * redShare(inside));
}

TEST(Develop, ColourThatStandsOutOfItsGroundGainsOnIt) {
  // A small red door on a wide muted green ground.
  Canvas cv(480, 320, 3);
  const Color ground = Color::hex(0x8fa896), door = Color::hex(0xb84a3c);
  developed(cv, Color::hex(0xfff4e4), {{{0, 0, 240, 160}, ground}, {{110, 60, 20, 40}, door}});
  const double before = saturation({door.r, door.g, door.b}) / saturation({ground.r, ground.g, ground.b});
  const double after = saturation(mean(cv, 228, 128, 252, 192)) / saturation(mean(cv, 20, 20, 120, 120));
  EXPECT_GT(after, 1.1 * before) << "before " << before << ", after " << after;
}

TEST(ContactShadow, AShadowAskedThinUnderAWidePropStillGroundsIt) {
  // A prop 120 units wide whose caller asks for a patch one unit deep, on a cream floor.
  Canvas cv(400, 160, 4);
  const Color floor = Color::hex(0xe8d8b8);
  cv.fill(roundRect({0, 0, 200, 80}), floor);
  contactShadow(cv, 100, 30, 60, 1);
  const int x = 200;
  const double bare = luma(at(cv, x, 150));
  // Six units (twelve pixels) before the feet the floor is still plainly shaded, and the shade is a warm one.
  Rgb ahead = at(cv, x, 60 + 12);
  EXPECT_LT(luma(ahead), .85 * bare);
  EXPECT_GT(ahead[0] - ahead[2], 0.);
  // Beyond the prop's own width and far before it the floor is bare.
  EXPECT_GT(luma(at(cv, 396, 60)), .97 * bare);
  EXPECT_GT(luma(at(cv, x, 140)), .97 * bare);
}

}  // namespace
