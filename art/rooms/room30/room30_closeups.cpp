// Close-ups: each paints its wall's scene again nearer through a camera, or the wall's prop in its own
// coordinates, then relights it.
#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "props/lock.h"
#include "props/word_lock.h"
#include "rooms/room30/room30.h"

namespace art::room30 {

using namespace level30;
using namespace palette;

namespace {

const char* fileOf(int id) {
  return kPictures[id - kBigBook].file;
}

// The wall `wall` seen so that `onWall` fills `near`, lit by its lamps and a pool on the subject.
void nearWall(Canvas& cv, int wall, Rect near, Rect onWall, Point subject) {
  wallSeenNear(cv, kRoom, wall, near, onWall);
  lightPool(cv, subject.x, subject.y, 190, 130, kLamplight, .3);
}

// An overlay with a clear ground, lit like the close-up under it.
Picture overlay(int id, void (*paint)(Canvas&)) {
  return litOverlay(fileOf(id), paint, {.ambient = kChalet.ambient, .vignette = 0});
}

void drawerInside(Canvas& cv) {
  nearWall(cv, 3, {40, 140, 400, 180}, fromSpot(kDrawerOnWall), {240, 200});
  // The drawer pulled out towards the viewer: its box seen from above, lined with felt, nothing in it but the key.
  const Shape box = polygon({{90, 130}, {390, 130}, {430, 300}, {50, 300}});
  castShadow(cv, 0, 6, 6, .5, [&] { wood(cv, box, {50, 130, 380, 170}, kChalet.timber, Grain::Across, 2.4); });
  const Shape inside = polygon({{104, 140}, {376, 140}, {404, 262}, {76, 262}});
  fabric(cv, inside, darken(kChalet.accent, .35), 1.2);
  innerShadow(cv, inside, 10, 8, .6);
  wood(cv, polygon({{50, 262}, {430, 262}, {430, 300}, {50, 300}}), {50, 262, 380, 38}, kChalet.timber, Grain::Across,
       2);
  metal(cv, ellipse(240, 281, 9), kBrass, 2);
  lightPool(cv, fromSpot(kYellowKeyInDrawer).centerX(), fromSpot(kYellowKeyInDrawer).centerY(), 70, 50, kLamplight,
            .35);
}

void snowySeat(Canvas& cv) {
  // Nearer, the window and the seat under it; the snow blown in lies deep on the cushion.
  wallSeenNear(cv, kRoomSnowmanApart, 3, kScreen, {150, 120, 161, 107.3});
  castShadow(cv, 0, 4, 6, .35, [&] { snowDrift(cv, {90, 232, 320, 80}); });
  lightPool(cv, 260, 220, 200, 120, kMoonlight, .25);
  lightPool(cv, 260, 230, 160, 90, kLamplight, .25);
}

}  // namespace

std::vector<Picture> closeUpPictures() {
  std::vector<Picture> pictures{
      {fileOf(kDoorBg),
       960,
       640,
       [](Canvas& cv) {
         nearWall(cv, 1, {150, 10, 240, 300}, fromSpot(kDoorOnWall), {280, 150});
         develop(cv, {.vignette = .45});
       },
       {{"door", fromSpot(kDoorLatch)}}},
      {fileOf(kDrawerBg),
       960,
       640,
       [](Canvas& cv) {
         drawerInside(cv);
         develop(cv, {.vignette = .45});
       },
       {{"yellow key", fromSpot(kYellowKeyInDrawer)}}},
      {fileOf(kNumLockBg),
       960,
       640,
       [](Canvas& cv) {
         // Nearer, the box would take the wall's end with it, so the camera looks at a bare stretch of the logs.
         seenFrom(cv, kScreen, {120, 150, 180, 120}, [&] { chaletShell(cv, kChalet); });
         lockBox(cv);
         ambient(cv, kChalet.ambient);
         lightPool(cv, 240, 170, 220, 160, kLamplight, .55);
         develop(cv, {.vignette = .45});
       },
       {{"top wheel", fromSpot(kNumLock.wheels[0])},
        {"middle wheel", fromSpot(kNumLock.wheels[1])},
        {"bottom wheel", fromSpot(kNumLock.wheels[2])},
        {"purple key", fromSpot(kPurpleKeyInBox)}}},
      overlay(kNumLockOpen, lockBoxOpen),
      {fileOf(kSnowBg),
       960,
       640,
       [](Canvas& cv) {
         snowySeat(cv);
         develop(cv, {.vignette = .45});
       },
       {{"snowman", fromSpot(kSnowmanOnSill)}}},
      {fileOf(kWallLockBg),
       960,
       640,
       [](Canvas& cv) {
         nearWall(cv, 2, kPlateNear, fromSpot(kWallLockOnWall), {250, 150});
         wallPlate(cv);
         ambient(cv, kChalet.ambient);
         lightPool(cv, 250, 150, 220, 150, kLamplight, .55);
         develop(cv, {.vignette = .45});
       },
       {{"green hole", fromSpot(kKeyholes[0].spot)},
        {"yellow hole", fromSpot(kKeyholes[1].spot)},
        {"purple hole", fromSpot(kKeyholes[2].spot)},
        {"card", fromSpot(kCardInNiche)}}},
      overlay(kWallLockOpen, wallPlateOpen),
      {fileOf(kKeyInHole), 20, 64,
       [](Canvas& cv) {
         // A key turned in its hole, seen end on: the bow upright above the hole.
         metal(cv, roundRect({1, 0, 8, 24}, 3), kBrass, 1.2);
         metal(cv, ellipse(4, 15, 3.5), darken(kBrass, .2), .8);
         develop(cv, {.vignette = 0, .grain = 0});
       }},
  };
  for (int d = 0; d <= 9; d++)
    pictures.push_back({fileOf(kTopDigit + d), 96, 112, [d](Canvas& cv) { digitDrum(cv, {0, 0, 48, 56}, d); }});
  return pictures;
}

}  // namespace art::room30
