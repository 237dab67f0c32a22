// The kit's path reader: relative and shorthand commands trace what their absolute spelling traces, arcs reach
// their end point on the side the sweep flag says, and bad data ends the path instead of hanging the painter.
#include <gtest/gtest.h>

#include <cairo.h>

#include <vector>

#include "kit/shape.h"

namespace {

// The flattened points a shape traces.
std::vector<double> traced(const art::Shape& shape) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4);
  cairo_t* cr = cairo_create(surface);
  shape(cr);
  cairo_path_t* path = cairo_copy_path_flat(cr);
  std::vector<double> points;
  for (int i = 0; i < path->num_data; i += path->data[i].header.length)
    for (int j = 1; j < path->data[i].header.length; ++j) {
      points.push_back(path->data[i + j].point.x);
      points.push_back(path->data[i + j].point.y);
    }
  cairo_path_destroy(path);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return points;
}

TEST(KitPath, RelativeAndShorthandCommandsTraceTheirAbsoluteSpelling) {
  struct Case {
    const char* spelt;
    const char* absolute;
  };
  const Case cases[] = {
      {"M10 10 l5 0 l0 5 z", "M10 10 L15 10 L15 15 Z"},
      {"M0 0 h10 v10 H0 V0", "M0 0 L10 0 L10 10 L0 10 L0 0"},
      {"M0 0 10 0 10 10", "M0 0 L10 0 L10 10"},                   // pairs after a move are lines
      {"m5 5 l1 1 m2 2 3 0", "M5 5 L6 6 M8 8 L11 8"},             // and relative after a relative move
      {"M252 166 q8 -2 9 4", "M252 166 Q260 164 261 170"},
      {"M0 0 Q10 10 20 0 T40 0", "M0 0 Q10 10 20 0 Q30 -10 40 0"},  // T mirrors the last control point
      {"M5 5 c0 5 5 5 5 0 s5 -5 5 0", "M5 5 C5 10 10 10 10 5 C10 0 15 0 15 5"},
      {"M0,0 L4,0 z M1 1 l2 0", "M0 0 L4 0 Z M1 1 L3 1"},           // after z the pen is back at the start
  };
  for (const Case& c : cases) {
    const auto got = traced(art::svgPath(c.spelt)), want = traced(art::svgPath(c.absolute));
    ASSERT_EQ(got.size(), want.size()) << c.spelt;
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-6) << c.spelt << " at " << i;
  }
}

TEST(KitPath, ArcsSweepToTheirEndOnTheSideTheFlagsSay) {
  struct Case {
    const char* path;
    double top, bottom;  // the arc's reach in y
  };
  const Case cases[] = {
      {"M0 10 A10 10 0 0 1 20 10", 0, 10},   // clockwise on screen: over the top
      {"M0 10 A10 10 0 0 0 20 10", 10, 20},  // anticlockwise: under
      {"M0 10 A2 2 0 0 1 20 10", 0, 10},     // radii too short are grown to reach
      {"M0 10 a10 10 0 0 1 20 0", 0, 10},
  };
  for (const Case& c : cases) {
    const auto p = traced(art::svgPath(c.path));
    ASSERT_GE(p.size(), 4u) << c.path;
    EXPECT_NEAR(p[p.size() - 2], 20, 1e-6) << c.path;
    EXPECT_NEAR(p.back(), 10, 1e-6) << c.path;
    double top = 1e9, bottom = -1e9;
    for (size_t i = 1; i < p.size(); i += 2) top = std::min(top, p[i]), bottom = std::max(bottom, p[i]);
    EXPECT_NEAR(top, c.top, .05) << c.path;
    EXPECT_NEAR(bottom, c.bottom, .05) << c.path;
  }
}

TEST(KitPath, BadDataEndsThePathWhereItStands) {
  EXPECT_EQ(traced(art::svgPath("M0 0 L5 5 L6 # 7 L9 9")), traced(art::svgPath("M0 0 L5 5")));
  EXPECT_EQ(traced(art::svgPath("M0 0 L5 5 X 3 4")), traced(art::svgPath("M0 0 L5 5")));
  EXPECT_TRUE(traced(art::svgPath("L")).empty());
}

}  // namespace
