// Light: every wall has its key light, and the pool that light lays on the floor still shows in the finished wall,
// brighter than the same floor to either side of it, once the props stand in the room and the wall is developed.
// Each key light records where its floor pool lies (the painter's records, model "key light").
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "tests/look/look.h"

namespace {

constexpr double kUnit = 2;                           // pixels a unit
constexpr double kAside = 110;                        // units from the pool to the floor it is compared with
constexpr double kPoolLift = 6;                       // how much brighter, in grey levels of 255, the pool stands
constexpr double kFloorLeft = 40, kFloorRight = 440;  // the back wall's floor, inside the arrows
constexpr double kTopBarUnits = 66;                   // the top bar and its tab
constexpr double kLeastLight = 30;                    // square units: smaller shining shapes are glints, not lights
constexpr double kNear[] = {12, 36};                  // units around a light that its pool should brighten
constexpr double kSkip = .3;                          // of that reach, next to the light, left to its fitting
constexpr double kFar[] = {2.5, 3.5};                 // the wall farther off, in reaches
constexpr double kJoin = 6;                           // units between shining shapes taken as one light
constexpr double kThinnest = 3;                       // units: a thinner shining shape is a glint along an edge
constexpr double kLampLift = 8;  // grey levels the wall near a light stands above the wall farther off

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

// The mean grey of the ring between box b grown by `inner` and by `outer` units, below the top bar; -1 where
// nothing of it lies in the picture.
double ringGrey(const engine::Pixmap& p, const look::Drawn& b, double inner, double outer) {
  double sum = 0;
  long n = 0;
  const double x0 = b.x - outer, x1 = b.x + b.w + outer, y0 = std::max(kTopBarUnits, b.y - outer),
               y1 = b.y + b.h + outer;
  for (int py = std::max(0, static_cast<int>(y0 * kUnit)); py < std::min(p.height, static_cast<int>(y1 * kUnit)); ++py)
    for (int px = std::max(0, static_cast<int>(x0 * kUnit)); px < std::min(p.width, static_cast<int>(x1 * kUnit));
         ++px) {
      const double ux = px / kUnit, uy = py / kUnit;
      if (ux > b.x - inner && ux < b.x + b.w + inner && uy > b.y - inner && uy < b.y + b.h + inner) continue;
      const uint8_t* c = &p.rgba[(static_cast<size_t>(py) * p.width + px) * 4];
      sum += .299 * c[0] + .587 * c[1] + .114 * c[2];
      ++n;
    }
  return n ? sum / n : -1;
}

// The lights of one wall: its shining shapes, those that touch or nearly touch taken as one light (a fire's
// tongues, a chandelier's candles), leaving out glints: thin lines and specks. A light whose centre lies in a
// fitting (a stove round its fire door) is taken as the whole fitting, so that its pool is looked for beyond it.
std::vector<look::Drawn> lightsOf(const std::vector<look::Drawn>& shining, const std::vector<look::Drawn>& fittings,
                                  const std::string& wall) {
  std::vector<look::Drawn> lights;
  for (const look::Drawn& d : shining) {
    if (d.picture != wall || d.y + d.h <= kTopBarUnits) continue;
    look::Drawn light = d;
    const double cx = d.x + d.w / 2, cy = d.y + d.h / 2;
    for (const look::Drawn& f : fittings)
      if (f.picture == wall && cx > f.x && cx < f.x + f.w && cy > f.y && cy < f.y + f.h) {
        light.x = f.x, light.y = f.y, light.w = f.w, light.h = f.h;
      }
    lights.push_back(light);
  }
  auto touch = [](const look::Drawn& a, const look::Drawn& b) {
    return a.x - kJoin < b.x + b.w && b.x - kJoin < a.x + a.w && a.y - kJoin < b.y + b.h && b.y - kJoin < a.y + a.h;
  };
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < lights.size() && !merged; ++i)
      for (size_t j = i + 1; j < lights.size() && !merged; ++j)
        if (touch(lights[i], lights[j])) {
          look::Drawn& a = lights[i];
          const look::Drawn& b = lights[j];
          const double x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
          a.w = std::max(a.x + a.w, b.x + b.w) - x0;
          a.h = std::max(a.y + a.h, b.y + b.h) - y0;
          a.x = x0;
          a.y = y0;
          lights.erase(lights.begin() + static_cast<long>(j));
          merged = true;
        }
  }
  std::erase_if(lights, [](const look::Drawn& d) { return std::min(d.w, d.h) < kThinnest || d.w * d.h < kLeastLight; });
  return lights;
}

TEST(LookLight, EveryLightBrightensTheWallAroundIt) {
  look::KnownFailures known("lamps.txt");
  int measured = 0;
  for (const look::RoomWalls& room : look::rooms()) {
    const std::vector<look::Drawn> shining = look::shiningShapes(room), fittings = look::lightFittings(room);
    for (const char* wall : room.walls) {
      std::optional<engine::Pixmap> p = look::readPicture(wall);
      ASSERT_TRUE(p) << wall << " is missing or cannot be read";
      int k = 0;
      for (const look::Drawn& d : lightsOf(shining, fittings, wall)) {
        const double reach = std::clamp(std::max(d.w, d.h) * .75, kNear[0], kNear[1]);
        const double near = ringGrey(*p, d, kSkip * reach, reach * (1 + kSkip)),
                     far = ringGrey(*p, d, kFar[0] * reach, kFar[1] * reach);
        if (near < 0 || far < 0) continue;
        const double lift = near - far;
        char subject[200];
        std::snprintf(subject, sizeof subject, "%s@%d", wall, k++);
        std::printf("%-8s %-48s at %3.0f,%3.0f %3.0fx%-3.0f lift %+5.1f\n", room.name, subject, d.x, d.y, d.w, d.h,
                    lift);
        std::string a = known.check(subject, "lamp-pool", lift, lift >= kLampLift);
        EXPECT_TRUE(a.empty()) << room.name << ": " << a;
        ++measured;
      }
    }
  }
  for (const std::string& stale : known.unmeasured()) ADD_FAILURE() << stale;
  EXPECT_GT(measured, 0);
}

}  // namespace
