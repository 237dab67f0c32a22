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

// The regions of the walls that the close-ups show: each puts the resting place of its item under it, and the
// stove and the desk stand whole and near the middle, their tops below the top bar.
constexpr Rect kSofaNear{150, 112, 200, 133.3};
constexpr Rect kStoveNear{2, 126, 216, 144};         // the block on the hearth at the stove's right foot
constexpr Rect kDeskNear{88.8, 96.4, 220.8, 147.2};  // the block in the middle pigeonhole
constexpr Rect kLockNear{205, 95, 150, 100};
// The lock's plate in its close-up: its windows centred on the two wheels' digits.
constexpr Rect kPlateNear{110, 120, 250, 164};

// The close-ups, the walls seen so that a region fills the screen, are developed a little darker at the edges.
const Finishing kCloseUpLight{.develop = {.vignette = .55}};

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

// The box's tray seen from above on the cabin's table: the wooden rim round its felt.
constexpr Rect kTray{30, 60, 420, 250};
constexpr Color kTrayFelt = Color::hex(0x4a8a68);
void boxFrame(Canvas& cv) {
  wood(cv, roundRect(kScreen), kScreen, darken(kBoatTheme.timber, .15), Grain::Across, 3);
  castShadow(cv, 3, 5, 6, .45, [&] { wood(cv, roundRect(kTray, 10), kTray, kBoatTheme.timber, Grain::Across, 4); });
}
void boxLight(Canvas& cv, Point pool) {
  ambient(cv, kBoatTheme.ambient);
  lightPool(cv, pool.x, pool.y, 260, 180, kLamplight, .45);
}

}  // namespace

std::vector<Picture> closeUpPictures() {
  std::vector<Picture> all;
  // A close-up that is its wall alone, seen so that a region fills the screen.
  auto wallNear = [](int id, int wall, Rect onWall, Point subject) {
    return closeUp(
        kPictures, id, [=](Canvas& cv) { nearWall(cv, kRoom, wall, kScreen, onWall, subject); }, kCloseUpLight);
  };
  all.push_back(wallNear(kSofaBg, 1, kSofaNear, {369, 200}));
  all.push_back(wallNear(kStoveBg, 2, kStoveNear, {297, 214}));
  all.push_back(wallNear(kDeskBg, 3, kDeskNear, {221, 116}));
  all.push_back(closeUp(
      kPictures, kDoorBg,
      [](Canvas& cv) {
        nearWall(cv, kRoom, 3, kScreen, kDoorNear, Rect(kKeyhole).center());
        doorPlate(cv, kDoorPlateNear);
      },
      kCloseUpLight));
  all.push_back(closeUp(
      kPictures, kLockClosedBg,
      [](Canvas& cv) {
        nearWall(cv, kRoom, 3, kScreen, kLockNear, kPlateNear.center());
        lockPlate(cv, kPlateNear);
      },
      kCloseUpLight));
  all.push_back(closeUp(
      kPictures, kLockOpenBg,
      [](Canvas& cv) {
        nearWall(cv, kRoom, 3, kScreen, kLockNear, kPlateNear.center());
        openLock(cv);
      },
      kCloseUpLight));
  // The tray under the box's lid: a recess for each block's shape, where each block sits at half scale.
  const BoxSlot* slots[] = {&kSlotA, &kSlotB, &kSlotC};
  all.push_back(closeUp(
      kPictures, kBoxSlotsBg,
      [slots](Canvas& cv) {
        boxFrame(cv);
        fabric(cv, roundRect(kTray.inset(14), 6), kTrayFelt, -2);
        for (int b = 1; b <= 3; ++b) {
          const Point c{slots[b - 1]->blockAt.x + 45, slots[b - 1]->blockAt.y + 45};
          shade(cv, blockShape(shapeOf(b), c, 62), darken(kTrayFelt, .5), {.bevel = -2.5});
          cv.stroke(blockShape(shapeOf(b), c, 62), kCream.alpha(.85), 2);
        }
        boxLight(cv, {240, 180});
      },
      kCloseUpLight));
  all.push_back(closeUp(
      kPictures, kBoxOpenBg,
      [](Canvas& cv) {
        boxFrame(cv);
        fabric(cv, roundRect(kTray.inset(14), 6), Color::hex(0xa84a42), -2);
        // The bed where the flashlight lies, under the three blocks, now pressed down and level.
        const Rect bed = kFlashlightInBox;
        shade(cv, roundRect(bed.inset(-6), 8), Color::hex(0x7a3034), {.bevel = -2});
        for (int b = 1; b <= 3; ++b)
          shade(cv, blockShape(shapeOf(b), {120.0 + (b - 1) * 120, 110}, 40), colorOf(b), {.bevel = 1.5});
        boxLight(cv, {280, 220});
      },
      kCloseUpLight));
  // The wheels' digits: a cream drum with the digit in the room's segmented strokes.
  for (int wheel = 0; wheel < 2; ++wheel) {
    for (int d = 0; d < 10; ++d) {
      const int id = (wheel == 0 ? kFirstWheelDigit : kSecondWheelDigit) + d;
      all.push_back({fileOf(kPictures, id), 100, 150, [d](Canvas& cv) {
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
