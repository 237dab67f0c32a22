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

// An overlay with a clear ground, lit like the close-up under it.
const Finishing kOverlayLight = overlayLight(kChalet.ambient, {240, 170}, 0);

void drawerInside(Canvas& cv) {
  nearWall(cv, kRoomNear, 3, {40, 140, 400, 180}, kDrawerOnWall, {240, 200});
  // The drawer pulled out towards the viewer: its box seen from above, lined with felt, nothing in it but the key.
  const Shape box = polygon({{90, 130}, {390, 130}, {430, 300}, {50, 300}});
  castShadow(cv, 0, 6, 6, .5, [&] { wood(cv, box, {50, 130, 380, 170}, kChalet.timber, Grain::Across, 2.4); });
  const Shape inside = polygon({{104, 140}, {376, 140}, {404, 262}, {76, 262}});
  fabric(cv, inside, darken(kChalet.accent, .35), 1.2);
  // The drawer's own sides and back rising from the felt, so that it reads as a box and not a tray.
  wood(cv, polygon({{104, 140}, {376, 140}, {370, 156}, {110, 156}}), {104, 140, 272, 16}, darken(kChalet.timber, .25),
       Grain::Across, .8);
  wood(cv, polygon({{104, 140}, {110, 156}, {92, 262}, {76, 262}}), {76, 140, 34, 122}, darken(kChalet.timber, .15),
       Grain::Along, .8);
  wood(cv, polygon({{376, 140}, {370, 156}, {388, 262}, {404, 262}}), {370, 140, 34, 122}, darken(kChalet.timber, .3),
       Grain::Along, .8);
  innerShadow(cv, inside, 10, 8, .6);
  wood(cv, polygon({{50, 262}, {430, 262}, {430, 300}, {50, 300}}), {50, 262, 380, 38}, kChalet.timber, Grain::Across,
       2);
  metal(cv, roundRect({222, 276, 36, 10}, 4), darken(kBrass, .35), 1);
  metal(cv, ellipse(240, 281, 8), darken(kBrass, .15), 2);
  // The key lies on the felt: a soft shadow under where it is drawn.
  softShape(cv, ellipse(kYellowKeyInDrawer.drawAt.x + 21, kYellowKeyInDrawer.drawAt.y + 27, 18, 4), kPlum.alpha(.5), 3);
  lightPool(cv, Rect(kYellowKeyInDrawer.spot).centerX(), Rect(kYellowKeyInDrawer.spot).centerY(), 70, 50, kLamplight,
            .35);
}

void snowySeat(Canvas& cv) {
  // Nearer, the whole window centred on its mullion, its shutter swung open at the right, the seat under it; the
  // snow blown in lies deep on the cushion.
  wallSeenNear(cv, kRoomNear, 3, kScreen, {106, 92, 204, 136});
  // A bank blown along the sill behind the snowman and lower drifts in front on the cushion, each sitting on what
  // it fell on.
  castShadow(cv, 0, 3, 5, .35, [&] { snowDrift(cv, {104, 222, 290, 42}); });
  castShadow(cv, 0, 3, 5, .35, [&] { snowDrift(cv, {92, 252, 130, 30}); });
  castShadow(cv, 0, 3, 5, .35, [&] { snowDrift(cv, {300, 256, 96, 26}); });
  // Only a little lamplight from the room behind: the snow is lit by the day outside and stands out by its shading.
  lightPool(cv, 260, 230, 120, 70, kLamplight, .15);
}

}  // namespace

std::vector<Picture> closeUpPictures() {
  std::vector<Picture> pictures{
      closeUp(kPictures, kDoorBg,
              [](Canvas& cv) {
                // The door stands whole below the top bar.
                nearWall(cv, kRoom, 1, {150.5, 76, 179, 234}, kDoorOnWall, {240, 180});
                develop(cv, {.vignette = .45});
              },
              {{"door", kDoorLatch}}),
      closeUp(kPictures, kDrawerBg,
              [](Canvas& cv) {
                drawerInside(cv);
                develop(cv, {.vignette = .45});
              },
              {{"yellow key", kYellowKeyInDrawer.spot}}),
      closeUp(kPictures, kNumLockBg,
              [](Canvas& cv) {
                // Nearer, the box would take the wall's end with it, so the camera looks at a bare stretch of the logs.
                seenFrom(cv, kScreen, {120, 150, 180, 120}, [&] { chaletShell(cv, kChaletStyle); });
                lockBox(cv);
                ambient(cv, kChalet.ambient);
                lightPool(cv, 240, 170, 220, 160, kLamplight, .55);
                develop(cv, {.vignette = .45});
              },
              {{"top wheel", kNumLock.wheels[0]},
               {"middle wheel", kNumLock.wheels[1]},
               {"bottom wheel", kNumLock.wheels[2]},
               {"purple key", kPurpleKeyInBox.spot}}),
      overlay(kPictures, kNumLockOpen, lockBoxOpen, kOverlayLight),
      closeUp(kPictures, kSnowBg,
              [](Canvas& cv) {
                snowySeat(cv);
                develop(cv, {.vignette = .45});
              },
              {{"snowman", kSnowmanOnSill.spot}}),
      closeUp(kPictures, kWallLockBg,
              [](Canvas& cv) {
                nearWall(cv, kRoomNear, 2, kPlateNear, kWallLockOnWall, {250, 150});
                wallPlate(cv);
                ambient(cv, kChalet.ambient);
                lightPool(cv, 250, 150, 220, 150, kLamplight, .55);
                develop(cv, {.vignette = .45});
              },
              {{"green hole", kKeyholes[0].spot},
               {"yellow hole", kKeyholes[1].spot},
               {"purple hole", kKeyholes[2].spot},
               {"card", kCardInNiche.spot}}),
      overlay(kPictures, kWallLockOpen, wallPlateOpen, kOverlayLight),
      {fileOf(kPictures, kKeyInHole), 20, 64,
       [](Canvas& cv) {
         // A key turned in its hole, seen end on: the bow upright above the hole.
         metal(cv, roundRect({1, 0, 8, 24}, 3), kBrass, 1.2);
         metal(cv, ellipse(4, 15, 3.5), darken(kBrass, .2), .8);
         develop(cv, {.vignette = 0, .grain = 0});
       }},
  };
  for (int d = 0; d <= 9; d++)
    pictures.push_back({fileOf(kPictures, kTopDigit + d), 96, 112, [d](Canvas& cv) {
                          digitDrum(cv, {0, 0, 48, 56}, d);
                        }});
  return pictures;
}

}  // namespace art::room30
