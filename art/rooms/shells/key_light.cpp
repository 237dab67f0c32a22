// The key light of a wall: where its one source stands, its colour and reach; and the shade away from it.
#include <cmath>

#include "kit/canvas.h"
#include "kit/light.h"
#include "kit/shadow.h"
#include "rooms/shells/shells.h"

namespace art {
namespace {

struct SourceLight {
  Color c;
  double wallRx, wallRy;    // the pool on the wall around the source
  double floorRx, floorRy;  // the pool on the floor before it
  double k;
};

SourceLight lightOf(KeySource s) {
  switch (s) {
    case KeySource::Window:
      return {Color::hex(0xfff0d6), 150, 120, 170, 42, .42};
    case KeySource::Lamp:
      return {palette::kLamplight, 105, 85, 120, 34, .5};
    case KeySource::Fire:
      return {Color::hex(0xffb070), 120, 70, 150, 40, .55};
  }
  return {};
}

}  // namespace

void keyLight(Canvas& cv, const KeyLight& key) {
  SourceLight l = lightOf(key.source);
  double k = l.k * key.strength;
  // Daylight falls in and down, so a window's pool on the floor lies further into the room than a lamp's.
  double floorY = key.source == KeySource::Window ? 282 : 262;
  lightPool(cv, key.at.x, key.at.y, l.wallRx, l.wallRy, l.c, k);
  lightPool(cv, key.at.x, floorY, l.floorRx, l.floorRy, l.c, k * .8);
  markFloorPool(cv, {key.at.x - l.floorRx * .3, floorY - l.floorRy * .3, l.floorRx * .6, l.floorRy * .6});
  // The fall-off: the whole wall is a little lifted towards the source.
  lightPool(cv, key.at.x, (key.at.y + floorY) / 2, l.wallRx * 2.4, 190, l.c, k * .35);
}

void markFloorPool(Canvas& cv, Rect pool) { DrawnHere here(cv, "key light", pool); }

void fallOff(Canvas& cv, const FallOff& f) {
  using palette::kPlum;
  const FallOff::Away& a = f.away;
  if (a.far > 0) {
    // Next to nothing close by, then a steady deepening out to the reach.
    const Paint away = Paint::radial({0, 0}, a.reach,
                                     {{0, kPlum.alpha(0)},
                                      {.25, kPlum.alpha(.02 * a.far)},
                                      {.5, kPlum.alpha(.3 * a.far)},
                                      {.75, kPlum.alpha(.66 * a.far)},
                                      {1, kPlum.alpha(a.far)}});
    cv.clip(roundRect({-40, -20, 560, f.foot + 20}), [&] {
      cv.place(a.source.x, a.source.y, a.aspect, 1, [&] {
        const double h = 400 + std::abs(a.source.y), w = (600 + std::abs(a.source.x)) / a.aspect;
        cv.fill(roundRect({-w, -h, 2 * w, 2 * h}), away);
      });
    });
  }
  const FallOff::Ceiling& c = f.ceiling;
  if (c.strength > 0) {
    const Rect band{f.wallLeft, c.top, f.wallRight - f.wallLeft, c.depth};
    cv.fill(roundRect(band), Paint::vertical(band, {{0, kPlum.alpha(c.strength)}, {1, kPlum.alpha(0)}}));
  }
  const double w = f.corners.width;
  const double corners[][2] = {{f.wallLeft, f.corners.left}, {f.wallRight, f.corners.right}};
  for (const auto& [x, k] : corners)
    if (k > 0) softShape(cv, roundRect({x - w / 2, c.top, w, f.foot - c.top}), kPlum.alpha(k), w * .7);
}

}  // namespace art
