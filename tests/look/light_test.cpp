// Light: every wall has its key light, and the pool that light lays on the floor still shows in the finished wall,
// brighter than the same floor to either side of it, once the props stand in the room and the wall is developed.
// Each key light records where its floor pool lies (the painter's records, model "key light").
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "tests/look/look.h"

namespace {

constexpr double kUnit = 2;          // pixels a unit
constexpr double kAside = 110;       // units from the pool to the floor it is compared with
constexpr double kPoolLift = 6;      // how much brighter, in grey levels of 255, the pool stands
constexpr double kFloorLeft = 40, kFloorRight = 440;  // the back wall's floor, inside the arrows

// The mean grey of a box of the picture in units, clipped to the picture; -1 where nothing of it lies inside.
double meanGrey(const engine::Pixmap& p, double x, double y, double w, double h) {
  const int x0 = std::max(0, static_cast<int>(x * kUnit)), x1 = std::min(p.width, static_cast<int>((x + w) * kUnit));
  const int y0 = std::max(0, static_cast<int>(y * kUnit)), y1 = std::min(p.height, static_cast<int>((y + h) * kUnit));
  double sum = 0;
  long n = 0;
  for (int py = y0; py < y1; ++py)
    for (int px = x0; px < x1; ++px) {
      const uint8_t* c = &p.rgba[(static_cast<size_t>(py) * p.width + px) * 4];
      sum += .299 * c[0] + .587 * c[1] + .114 * c[2];
      ++n;
    }
  return n ? sum / n : -1;
}

TEST(LookLight, EveryWallHasItsKeyLightAndItsPoolShowsOnTheFloor) {
  look::KnownFailures known("light.txt");
  int measured = 0;
  for (const look::RoomWalls& room : look::rooms()) {
    std::vector<look::Drawn> drawn = look::drawnProps(room);
    for (const char* wall : room.walls) {
      std::vector<look::Drawn> pools;
      for (const look::Drawn& d : drawn)
        if (d.model == "key light" && d.picture == wall) pools.push_back(d);
      std::string a = known.check(wall, "key-light", static_cast<double>(pools.size()), !pools.empty());
      EXPECT_TRUE(a.empty()) << room.name << ": " << a;
      if (pools.empty()) continue;
      std::optional<engine::Pixmap> p = look::readPicture(wall);
      ASSERT_TRUE(p) << wall << " is missing or cannot be read";
      // The brightest of the wall's pools, against the floor to either side of it along the same line.
      double best = -1e9;
      for (const look::Drawn& d : pools) {
        const double pool = meanGrey(*p, d.x, d.y, d.w, d.h);
        double aside = 0;
        int sides = 0;
        for (double dx : {-kAside, kAside}) {
          const double x = std::clamp(d.x + dx, kFloorLeft, kFloorRight - d.w);
          if (std::abs(x - d.x) < d.w) continue;  // no floor that far aside on this wall
          aside += meanGrey(*p, x, d.y, d.w, d.h);
          ++sides;
        }
        if (sides) best = std::max(best, pool - aside / sides);
      }
      std::printf("%-8s %-44s pool %+5.1f\n", room.name, wall, best);
      std::string b = known.check(wall, "floor-pool", best, best >= kPoolLift);
      EXPECT_TRUE(b.empty()) << room.name << ": " << b;
      ++measured;
    }
  }
  for (const std::string& stale : known.unmeasured()) ADD_FAILURE() << stale;
  EXPECT_GT(measured, 0);
}

}  // namespace
