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

// What a chalet drawer keeps beside the key: a ball of cream yarn with its needles through it, a folded checked
// napkin and a candle stub in a tin saucer; none of them in the room's signs or colours of keys.
void drawerOddments(Canvas& cv) {
  // The napkin, folded in four, in the drawer's front left corner.
  const Shape napkin = polygon({{104, 214}, {178, 206}, {190, 250}, {112, 256}});
  castShadow(cv, 2, 4, 4, .45, [&] { fabric(cv, napkin, Color::hex(0xd8cdb4), 1.4); });
  cv.clip(napkin, [&] {
    for (double x = 96; x < 196; x += 12) cv.stroke(segment(x, 200, x + 8, 260), Color::hex(0x8a5a4a, .35), 3);
    for (double y = 204; y < 260; y += 12) cv.stroke(segment(100, y + 4, 196, y - 4), Color::hex(0x8a5a4a, .25), 3);
  });
  cv.stroke(segment(146, 210, 152, 253), kPlum.alpha(.3), 1.2);
  // The yarn ball at the back, its strands wound round it, the needles crossing through.
  const Point b{168, 176};
  contactShadow(cv, b.x + 4, b.y + 20, 26, 5);
  shade(cv, ellipse(b.x, b.y, 24, 22), Color::hex(0xd8c6a0), {.bevel = 2.4}, [&] {
    for (int k = 0; k < 12; k++)
      cv.at(b.x, b.y, k * 15.0, 1, [&] {
        cv.stroke(ellipse(0, 0, 23, 5 + k % 4 * 4), Color::hex(0x7a6446, .5), 1.3);
        cv.stroke(ellipse(0, -1, 23, 5 + k % 4 * 4), Color::hex(0xfff4dc, .25), .7);
      });
    softShape(cv, ellipse(b.x + 8, b.y + 8, 20, 18), kPlum.alpha(.35), 6);
  });
  for (double t : {-24.0, 18.0})
    cv.at(b.x, b.y, t, 1, [&] {
      castShadow(cv, 1, 2, 1.5, .4, [&] {
        metal(cv, roundRect({-40, -1.6, 80, 3.2}, 1.6), Color::hex(0xb8b4b0), .6);
        metal(cv, ellipse(-40, 0, 3.4), Color::hex(0x8a6a4a), .6);
      });
    });
  cv.stroke(svgPath("M190 186 C210 200 206 226 228 236"), Color::hex(0xd8c8a8), 1.6);
  // A candle stub in its tin saucer at the back right, where the lamp catches the tin.
  const Point c{236, 166};
  contactShadow(cv, c.x + 3, c.y + 6, 20, 4);
  metal(cv, ellipse(c.x, c.y, 18, 6), Color::hex(0x9aa0a6), 1);
  tube(cv, svgPath("M252 166 q8 -2 9 4"), Color::hex(0x9aa0a6), 2.4);  // its ring handle
  shade(cv, roundRect({c.x - 6, c.y - 16, 12, 16}, 3), Color::hex(0xf0e2c4), {.bevel = 1});
  cv.stroke(segment(c.x, c.y - 16, c.x + .6, c.y - 21), Color::hex(0x2a1a14), 1.2);
}

void drawerInside(Canvas& cv) {
  nearWall(cv, kRoomNear, 3, {40, 140, 400, 180}, kDrawerOnWall, {240, 200});
  // The drawer pulled out towards the viewer: its box seen from above, lined with red wool, a knitter's odds and ends
  // at its left and the key on the right.
  const Shape box = polygon({{90, 130}, {390, 130}, {430, 300}, {50, 300}});
  castShadow(cv, 0, 6, 6, .5, [&] { wood(cv, box, {50, 130, 380, 170}, kChalet.timber, Grain::Across, 2.4); });
  const Shape inside = polygon({{104, 140}, {376, 140}, {404, 262}, {76, 262}});
  fabric(cv, inside, Color::hex(0x5e3430), 1.2);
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
  drawerOddments(cv);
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
                // The stove stands off to the right: the box throws its shadow left along the logs and the boards.
                softShape(cv, polygon({{150, 90}, {100, 110}, {84, 300}, {150, 306}}), kPlum.alpha(.35), 14);
                softShape(cv, ellipse(200, 310, 150, 14), kPlum.alpha(.4), 8);
                lockBox(cv);
                ambient(cv, kChalet.ambient);
                lightPool(cv, 240, 170, 220, 160, kLamplight, .5);
                // The fire's glow from the right, warm on the box's side and the boards before it.
                lightPatch(cv, ellipse(480, 220, 170, 170), Color::hex(0xffa060), .35, 40);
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
