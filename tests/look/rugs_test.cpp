// The kit's rugs: every pattern is a rug of its own, told apart by more than its seed, and each records itself under
// its pattern's model so that the variety check counts it; a rug left to choose is woven alike wherever it is seen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "rooms/shells/shells.h"

namespace {

using namespace art;

constexpr double kX1 = 130, kX2 = 350, kD1 = .15, kD2 = .8;
const Color kField = Color::hex(0x8a4034), kTrim = Color::hex(0xd8c090);

// The rug's part of the picture, its grey averaged into 8 x 8 pixel cells: the pattern as seen from across a room,
// with the fine nap and tufts averaged away.
std::vector<double> cellsOf(Canvas& cv) {
  cairo_surface_flush(cv.surface());
  const auto* px = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(cv.surface()));
  const int stride = cairo_image_surface_get_stride(cv.surface()) / 4;
  std::vector<double> cells;
  for (int y = 2 * 246; y + 8 <= 2 * 290; y += 8)
    for (int x = 2 * 60; x + 8 <= 2 * 420; x += 8) {
      double sum = 0;
      for (int j = 0; j < 8; j++)
        for (int i = 0; i < 8; i++) {
          const uint32_t p = px[(y + j) * stride + x + i];
          sum += .3 * ((p >> 16) & 255) + .59 * ((p >> 8) & 255) + .11 * (p & 255);
        }
      cells.push_back(sum / 64);
    }
  return cells;
}

struct Painted {
  std::vector<double> cells;
  std::vector<DrawnProp> drawn;
};

Painted paint(RugPattern pattern, uint32_t seed, bool round = false) {
  Canvas cv(960, 640, seed);
  cv.fill(roundRect({0, 0, 480, 320}), Color::hex(0x7a5a3a));
  rug(cv, pattern, themes::kParlour, kX1, kX2, kD1, kD2, kField, kTrim, round);
  return {cellsOf(cv), cv.drawnProps()};
}

double difference(const std::vector<double>& a, const std::vector<double>& b) {
  double sum = 0;
  for (size_t i = 0; i < a.size(); i++) sum += std::abs(a[i] - b[i]);
  return sum / static_cast<double>(a.size());
}

TEST(KitRugs, EachPatternDiffersFromEveryOtherMoreThanFromItselfReseeded) {
  std::vector<Painted> first, second;
  for (RugPattern p : kRugPatterns) {
    first.push_back(paint(p, 1));
    second.push_back(paint(p, 2));
  }
  // A pattern whose layout is seeded (bands of chosen widths) changes with its seed; another pattern must change
  // the rug by a quarter more than either does.
  std::vector<double> within;
  for (size_t i = 0; i < first.size(); i++) within.push_back(difference(first[i].cells, second[i].cells));
  for (size_t i = 0; i < first.size(); i++)
    for (size_t j = i + 1; j < first.size(); j++)
      EXPECT_GT(difference(first[i].cells, first[j].cells), 1.25 * std::max(within[i], within[j]))
          << rugModel(kRugPatterns[i]) << " and " << rugModel(kRugPatterns[j]) << " read as one rug";
}

TEST(KitRugs, EachPatternRecordsItsOwnModelOverTheRugItLaid) {
  std::set<std::string> models;
  const Point nearLeft = kShellFloor.at(kX1, kD2), farLeft = kShellFloor.at(kX1, kD1);
  for (RugPattern p : kRugPatterns) {
    const Painted painted = paint(p, 1);
    ASSERT_EQ(painted.drawn.size(), 1u) << rugModel(p);
    const DrawnProp& d = painted.drawn[0];
    EXPECT_EQ(d.model, rugModel(p));
    EXPECT_EQ(d.model.rfind("rug ", 0), 0u) << d.model;
    EXPECT_EQ(d.depth, 0);
    EXPECT_NEAR(d.box.x, nearLeft.x, 1) << d.model;
    EXPECT_NEAR(d.box.y, farLeft.y, 1) << d.model;
    EXPECT_NEAR(d.box.bottom(), nearLeft.y, 1) << d.model;
    models.insert(d.model);
  }
  EXPECT_EQ(models.size(), std::size(kRugPatterns));
}

TEST(KitRugs, AChosenRugIsWovenAlikeWhereverItIsSeen) {
  // A wall and its close-up: other pictures, other places on the floor, the same rug.
  for (bool round : {false, true}) {
    Canvas wall(960, 640, 11), closeup(960, 640, 12);
    rug(wall, themes::kParlour, kX1, kX2, kD1, kD2, kField, kTrim, round);
    rug(closeup, themes::kParlour, 20, 460, .1, 1, kField, kTrim, round);
    ASSERT_EQ(wall.drawnProps().size(), 1u);
    EXPECT_EQ(wall.drawnProps()[0].model, closeup.drawnProps()[0].model);
    EXPECT_NE(wall.drawnProps()[0].model, "");
  }
}

}  // namespace
