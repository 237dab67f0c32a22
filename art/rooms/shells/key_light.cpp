// The key light of a wall: where its one source stands, its colour and reach.
#include "kit/light.h"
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

}  // namespace art
