// The key light of a wall: where its one source stands, its colour and reach; and the shade away from it.
#include <cmath>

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
  // The fall-off: the whole wall is a little lifted towards the source.
  lightPool(cv, key.at.x, (key.at.y + floorY) / 2, l.wallRx * 2.4, 190, l.c, k * .35);
}

void fallOff(Canvas& cv, const FallOff& f) {
  using palette::kPlum;
  if (f.far > 0) {
    // Next to nothing close by, then a steady deepening out to the reach.
    const Paint away = Paint::radial({0, 0}, f.reach,
                                     {{0, kPlum.alpha(0)},
                                      {.25, kPlum.alpha(.02 * f.far)},
                                      {.5, kPlum.alpha(.3 * f.far)},
                                      {.75, kPlum.alpha(.66 * f.far)},
                                      {1, kPlum.alpha(f.far)}});
    cv.clip(roundRect({-40, -20, 560, f.foot + 20}), [&] {
      cv.place(f.source.x, f.source.y, f.aspect, 1, [&] {
        const double h = 400 + std::abs(f.source.y), w = (600 + std::abs(f.source.x)) / f.aspect;
        cv.fill(roundRect({-w, -h, 2 * w, 2 * h}), away);
      });
    });
  }
  if (f.ceiling > 0) {
    const Rect band{f.left, f.top, f.right - f.left, f.ceilingDepth};
    cv.fill(roundRect(band), Paint::vertical(band, {{0, kPlum.alpha(f.ceiling)}, {1, kPlum.alpha(0)}}));
  }
  const double corners[][2] = {{f.left, f.leftCorner}, {f.right, f.rightCorner}};
  for (const auto& [x, k] : corners)
    if (k > 0)
      softShape(cv, roundRect({x - f.cornerWidth / 2, f.top, f.cornerWidth, f.foot - f.top}), kPlum.alpha(k),
                f.cornerWidth * .7);
}

}  // namespace art
