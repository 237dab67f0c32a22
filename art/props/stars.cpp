/*
 * Paints a raised gold star and the sunk slot for it from one shared outline. starPoint places a
 * single corner, starOutline joins ten of them, and both pictures use that outline in the same 100
 * x 100 box, so a change to the radii or the centre moves star and slot together.
 */
#include "props/stars.h"

#include <cmath>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"

namespace art {
namespace {

using namespace palette;

// Both are designed in a 100 x 100 box around one five-pointed outline.
constexpr double kOuter = 44;
constexpr double kInner = 20;
constexpr Point kMid{50, 53};

// i counts clockwise in steps of 36 degrees from the top: 0 points straight up, 5 straight down.
Point starPoint(int i, double radius) {
  double a = -M_PI / 2 + i * M_PI / 5;
  return {kMid.x + radius * std::cos(a), kMid.y + radius * std::sin(a)};
}

Shape starOutline(double grow) {
  std::vector<Point> p;
  for (int i = 0; i < 10; i++) p.push_back(starPoint(i, (i % 2 ? kInner : kOuter) + grow));
  return polygon(p);
}

}  // namespace

void goldStar(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "gold star", r);
  cv.fit(r, 100, 100, [&] {
    softShape(cv, ellipse(kMid.x, kMid.y, 40), Color::hex(0xffd870, .45), 8);
    castShadow(cv, 1, 3, 2.5, .55, [&] {
      cv.fill(starOutline(3.2), darken(kBrass, .5));
      shade(cv, starOutline(0), kGold, {.bevel = 2.4, .gloss = .5});
      // Facets: the half of each point turned away from the light is a shade deeper.
      for (int i = 0; i < 10; i += 2) {
        // Each facet joins the centre, a tip and the next inner corner clockwise; the slightly
        // smaller radii keep it inside the outline.
        Shape facet = polygon({kMid, starPoint(i, kOuter - 1), starPoint(i + 1, kInner - .5)});
        cv.fill(facet, Color::hex(0xc77a18, .32));
      }
      cv.fill(ellipse(kMid.x - 9, kMid.y - 12, 7, 4.5), kHighlight.alpha(.55));
    });
    glow(cv, starOutline(0));
  });
}

void starSlot(Canvas& cv, Rect r) {
  const DrawnHere drawn(cv, "star slot", r);
  cv.fit(r, 100, 100, [&] {
    cv.stroke(starOutline(2.5), lighten(kBrass, .2).alpha(.9), 3);
    shade(cv, starOutline(0), Color::hex(0x3a2530), {.bevel = -2.2});
    innerShadow(cv, starOutline(0), 3, 3, .7);
  });
}

}  // namespace art
