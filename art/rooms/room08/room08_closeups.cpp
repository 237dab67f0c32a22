// Close-ups: each paints its wall's scene again through a camera that brings the prop near, then relights it; the
// lock's plate, its digits and the box's insides are painted at full size.
#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "props/door.h"
#include "props/lock.h"
#include "props/word_lock.h"
#include "rooms/room08/room08.h"

namespace art::room08 {

using namespace level08;
using namespace palette;

namespace {

const char* fileOf(int id) {
  return kPictures[id - kIconBattery].file;
}

// The wall `wall` seen so that `onWall` fills the screen, lit by its lamps and a pool on the subject.
void nearWall(Canvas& cv, int wall, Rect onWall, Point subject) {
  seenFrom(cv, kScreen, onWall, [&] {
    wallScene(cv, wall);
    wallLight(cv, wall);
  });
  lightPool(cv, subject.x, subject.y, 220, 150, kLamplight, .35);
}

// The regions of the walls that the close-ups show: each puts the resting place of its item under it.
constexpr Rect kSofaNear{150, 106, 200, 133.3};
constexpr Rect kStoveNear{40, 147, 200, 133.3};
constexpr Rect kDeskNear{129.5, 132.5, 120, 80};
constexpr Rect kLockNear{205, 95, 150, 100};
constexpr Rect kDoorNear{345, 60, 120, 80};
// The lock's plate in its close-up: its windows centred on the two wheels' digits.
constexpr Rect kPlateNear{110, 120, 250, 164};

Picture closeup(int id, std::function<void(Canvas&)> paint) {
  return {fileOf(id), 960, 640, [paint](Canvas& cv) {
            paint(cv);
            develop(cv, {.vignette = .55});
          }};
}

// The open lock: the plate swung aside on its hinge, a recess behind it with a hook; the key lies on its sill.
void openLock(Canvas& cv) {
  const Rect r = kPlateNear;
  Rect recess = r.inset(14);
  shade(cv, roundRect(recess, 3), Color::hex(0x3a2a2a), {.bevel = -3});
  innerShadow(cv, roundRect(recess, 3), 10, 10, .8);
  wood(cv, roundRect({recess.x, kKeyInLock.drawAt.y + 34, recess.w, 8}, 1), {recess.x, 0, recess.w, 8},
       lighten(kBoatTheme.timber, .1), Grain::Across, 1);
  cv.fit({r.x - r.w * .28, r.y - 6, r.w * .3, r.h + 12}, 30, 100, [&] {
    shade(cv, polygon({{0, 10}, {30, 0}, {30, 100}, {0, 90}}), kBrass, {.bevel = 1.2, .gloss = .5});
  });
}

}  // namespace

std::vector<Picture> closeUpPictures() {
  std::vector<Picture> all;
  all.push_back(closeup(kSofaBg, [](Canvas& cv) { nearWall(cv, 1, kSofaNear, {369, 200}); }));
  all.push_back(closeup(kStoveBg, [](Canvas& cv) { nearWall(cv, 2, kStoveNear, {297, 214}); }));
  all.push_back(closeup(kDeskBg, [](Canvas& cv) { nearWall(cv, 3, kDeskNear, {221, 116}); }));
  all.push_back(closeup(kDoorBg, [](Canvas& cv) {
    nearWall(cv, 3, kDoorNear, {354, 214});
    const Rect hole = fromSpot(kKeyhole);
    keyholePlate(cv, {hole.centerX() - 16, hole.centerY() - 30, 32, 60});
  }));
  all.push_back(closeup(kLockClosedBg, [](Canvas& cv) {
    nearWall(cv, 3, kLockNear, kPlateNear.center());
    lockPlate(cv, kPlateNear);
  }));
  all.push_back(closeup(kLockOpenBg, [](Canvas& cv) {
    nearWall(cv, 3, kLockNear, kPlateNear.center());
    openLock(cv);
  }));
  // The tray under the box's lid: a recess for each block's shape, where each block sits at half scale.
  const BoxSlot* slots[] = {&kSlotA, &kSlotB, &kSlotC};
  all.push_back(closeup(kBoxSlotsBg, [slots](Canvas& cv) {
    cv.fill(roundRect(kScreen), darken(kBoatTheme.timber, .5));
    Rect tray{30, 60, 420, 250};
    wood(cv, roundRect(tray, 10), tray, kBoatTheme.timber, Grain::Across, 4);
    fabric(cv, roundRect(tray.inset(14), 6), Color::hex(0x2f5a46), -2);
    for (int b = 1; b <= 3; ++b) {
      const Point c{slots[b - 1]->blockAt.x + 45, slots[b - 1]->blockAt.y + 45};
      shade(cv, blockShape(shapeOf(b), c, 62), darken(Color::hex(0x2f5a46), .45), {.bevel = -2.5});
      cv.stroke(blockShape(shapeOf(b), c, 62), kCream.alpha(.75), 2);
    }
    ambient(cv, kBoatTheme.ambient);
    lightPool(cv, 240, 180, 260, 180, kLamplight, .5);
  }));
  all.push_back(closeup(kBoxOpenBg, [](Canvas& cv) {
    cv.fill(roundRect(kScreen), darken(kBoatTheme.timber, .5));
    Rect tray{30, 60, 420, 250};
    wood(cv, roundRect(tray, 10), tray, kBoatTheme.timber, Grain::Across, 4);
    fabric(cv, roundRect(tray.inset(14), 6), Color::hex(0x7a2a2a), -2);
    // The bed where the flashlight lies, under the three blocks, now pressed down and level.
    const Rect bed = fromSpot(kFlashlightInBox);
    shade(cv, roundRect(bed.inset(-6), 8), Color::hex(0x5a1e22), {.bevel = -2});
    for (int b = 1; b <= 3; ++b)
      shade(cv, blockShape(shapeOf(b), {120.0 + (b - 1) * 120, 110}, 40), colorOf(b), {.bevel = 1.5});
    ambient(cv, kBoatTheme.ambient);
    lightPool(cv, 280, 220, 220, 140, kLamplight, .55);
  }));
  // The wheels' digits: a cream drum with the digit in the room's segmented strokes.
  for (int wheel = 0; wheel < 2; ++wheel) {
    for (int d = 0; d < 10; ++d) {
      const int id = (wheel == 0 ? kFirstWheelDigit : kSecondWheelDigit) + d;
      all.push_back({fileOf(id), 100, 150, [d](Canvas& cv) {
                       Shape drum = roundRect({0, 0, 50, 75}, 6);
                       cv.fill(drum, Color::hex(0xefe2c0));
                       segmentDigit(cv, {25, 37.5}, 46, segmentsOf(d), Color::hex(0x3a2a34));
                       drumCurve(cv, drum, {0, 0, 50, 75});
                     }});
    }
  }
  return all;
}

}  // namespace art::room08
